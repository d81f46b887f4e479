// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file module on any file: read a key, write a key, delete another, read again.
// Every line the write or the delete does not touch must come back byte for byte, the written line
// must stand where the rules put it, a second reader must see the write, and integers must read as
// a plain digit-by-digit reading of the rules gives.

#include "files/FileFailure.h"
#include "fuzz/FuzzSupport.h"
#include "settings/IniFile.h"
#include "settings/PlacementRecord.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace {

// ---- The file as the rules see it, written out independently of the module ----

struct Line {
    std::string text;
    std::string end; // "\r\n", "\r", "\n" or "" for a last line without one
};

std::vector<Line> rawLines(std::string_view bytes) {
    std::vector<Line> lines;
    std::size_t i = 0;
    while (i < bytes.size()) {
        Line line;
        while (i < bytes.size() && bytes[i] != '\r' && bytes[i] != '\n')
            line.text += bytes[i++];
        if (i < bytes.size()) {
            line.end = bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n' ? "\r\n"
                                                                                        : bytes.substr(i, 1);
            i += line.end.size();
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return std::string(s.substr(first, s.find_last_not_of(" \t") - first + 1));
}

std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 32);
    return s;
}

std::optional<std::string> sectionName(const std::string& text) {
    const std::string t = trim(text);
    const auto close = t.find(']');
    if (t.empty() || t.front() != '[' || close == std::string::npos)
        return std::nullopt;
    return trim(std::string_view(t).substr(1, close - 1));
}

struct KeyValue {
    std::string key;
    std::string value;
};

std::optional<KeyValue> keyLine(const std::string& text) {
    const std::string t = trim(text);
    const auto eq = t.find('=');
    if (t.empty() || t.front() == ';' || t.front() == '[' || eq == std::string::npos)
        return std::nullopt;
    return KeyValue{trim(std::string_view(t).substr(0, eq)), trim(std::string_view(t).substr(eq + 1))};
}

// The first section of the name: its header line and the first line after it.
struct Section {
    std::size_t header;
    std::size_t end;
    std::optional<std::size_t> lastKey;
};

std::optional<Section> findSection(const std::vector<Line>& lines, const std::string& name) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto found = sectionName(lines[i].text);
        if (!found || lower(*found) != lower(name))
            continue;
        Section section{i, lines.size(), std::nullopt};
        for (std::size_t j = i + 1; j < lines.size(); ++j) {
            if (sectionName(lines[j].text)) {
                section.end = j;
                break;
            }
            if (keyLine(lines[j].text))
                section.lastKey = j;
        }
        return section;
    }
    return std::nullopt;
}

std::optional<std::size_t> findKey(const std::vector<Line>& lines, const Section& section,
                                   const std::string& key) {
    for (std::size_t j = section.header + 1; j < section.end; ++j)
        if (const auto kv = keyLine(lines[j].text); kv && lower(kv->key) == lower(key))
            return j;
    return std::nullopt;
}

std::string unquoted(std::string value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return value.substr(0, vq::IniFile::MaxValueLength);
}

// Decimal or "0x" hexadecimal after at most one sign; hexadecimal without a sign spells a 32-bit
// pattern, everything else must lie in the range of a 32-bit integer.
std::optional<std::int32_t> referenceInteger(const std::string& value) {
    std::string_view s = value;
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    int base = 10;
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        base = 16;
        s.remove_prefix(2);
    }
    if (s.empty())
        return std::nullopt;
    std::int64_t magnitude = 0;
    for (const char c : s) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return std::nullopt;
        magnitude = magnitude * base + digit;
        if (magnitude > 0xFFFFFFFFLL)
            return std::nullopt;
    }
    if (base == 16 && !negative)
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(magnitude));
    const std::int64_t v = negative ? -magnitude : magnitude;
    if (v < INT32_MIN || v > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(v);
}

// Names the suite could use and read back: no blanks around them, no "]" in a section name, and a
// key that does not start a comment or a header nor holds "=". Other names are still written
// without harm to the file, but need not read back.
bool readableSection(const std::string& name) {
    return name == trim(name) && name.find(']') == std::string::npos;
}
bool readableKey(const std::string& name) {
    return name == trim(name) && name.find('=') == std::string::npos &&
           (name.empty() || (name.front() != ';' && name.front() != '['));
}

bool refusedText(const std::string& text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos;
}

// Takes a name either from the fuzzer or from a header or key line of the file, so that writes and
// deletes meet existing sections and keys often.
std::string pickName(FuzzedDataProvider& input, const std::vector<std::string>& present) {
    if (!present.empty() && input.ConsumeBool()) {
        std::string name = present[input.ConsumeIntegralInRange<std::size_t>(0, present.size() - 1)];
        if (input.ConsumeBool())
            for (char& c : name)
                if (c >= 'a' && c <= 'z')
                    c = static_cast<char>(c - 32); // names are matched without regard to case
        return name;
    }
    return input.ConsumeRandomLengthString(12);
}

void expectRefused(const std::string& path, const auto& action) {
    try {
        action();
    } catch (const vq::FileFailure& e) {
        FUZZ_CHECK(e.message() == "Unable to write to " + path);
        FUZZ_CHECK(!e.reason().empty());
        return;
    }
    FUZZ_CHECK(false && "the write was not refused");
}

void checkWrite(const std::vector<Line>& before, const std::vector<Line>& after, const std::string& section,
                const std::string& key, const std::string& value) {
    std::string eol = "\r\n";
    for (const Line& line : before)
        if (!line.end.empty()) {
            eol = line.end;
            break;
        }
    const std::string entry = key + "=" + value;
    // A last line without a line end gets the file's line end; a new line's lone CR line end
    // becomes CR LF when an LF follows it.
    const auto sameLine = [](const Line& was, const Line& is) {
        return was.text == is.text && was.end == is.end;
    };
    const auto endedLine = [&](const Line& was, const Line& is) {
        return was.text == is.text && (was.end == is.end || (was.end.empty() && is.end == eol));
    };
    const auto newLine = [&](const Line& is, const std::string& text) {
        return is.text == text && (is.end == eol || (eol == "\r" && is.end == "\r\n"));
    };

    const auto found = findSection(before, section);
    if (!found) {
        FUZZ_CHECK(after.size() == before.size() + 2);
        for (std::size_t i = 0; i < before.size(); ++i)
            FUZZ_CHECK(i + 1 == before.size() ? endedLine(before[i], after[i])
                                              : sameLine(before[i], after[i]));
        FUZZ_CHECK(newLine(after[before.size()], "[" + section + "]"));
        FUZZ_CHECK(newLine(after[before.size() + 1], entry));
        return;
    }
    if (const auto at = findKey(before, *found, key)) {
        FUZZ_CHECK(after.size() == before.size());
        for (std::size_t i = 0; i < before.size(); ++i)
            FUZZ_CHECK(i == *at ? after[i].text == entry && after[i].end == before[i].end
                                : sameLine(before[i], after[i]));
        return;
    }
    const std::size_t insertAfter = found->lastKey.value_or(found->header);
    FUZZ_CHECK(after.size() == before.size() + 1);
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (i < insertAfter)
            FUZZ_CHECK(sameLine(before[i], after[i]));
        else if (i == insertAfter)
            FUZZ_CHECK(endedLine(before[i], after[i]));
        else
            FUZZ_CHECK(sameLine(before[i], after[i + 1]));
    }
    FUZZ_CHECK(newLine(after[insertAfter + 1], entry));
}

void checkDelete(const std::vector<Line>& before, const std::vector<Line>& after, std::size_t deleted) {
    FUZZ_CHECK(after.size() + 1 == before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        const Line& was = before[i < deleted ? i : i + 1];
        FUZZ_CHECK(after[i].text == was.text);
        // The line before the gap keeps a lone CR unless an LF now follows straight after it.
        const bool joinsAnLf = i + 1 == deleted && deleted + 1 < before.size() &&
                               before[deleted + 1].text.empty() && before[deleted + 1].end.front() == '\n';
        FUZZ_CHECK(after[i].end == was.end || (joinsAnLf && was.end == "\r" && after[i].end == "\r\n"));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const bool fileExists = input.ConsumeIntegralInRange(0, 7) != 0;
    const std::string original = input.ConsumeRandomLengthString(2048);
    const std::vector<Line> lines = rawLines(original);
    std::vector<std::string> sections, keys;
    for (const Line& line : lines) {
        if (const auto name = sectionName(line.text))
            sections.push_back(*name);
        else if (const auto kv = keyLine(line.text))
            keys.push_back(kv->key);
    }
    const std::string section = pickName(input, sections);
    const std::string key = pickName(input, keys);
    const std::string otherSection = pickName(input, sections);
    const std::string otherKey = pickName(input, keys);
    const std::string value = input.ConsumeRemainingBytesAsString();

    const std::string path = vqfuzz::scratchFile("settings.ini");
    vqfuzz::removeFile(path);
    if (fileExists)
        vqfuzz::writeFile(path, original);
    const std::string before = fileExists ? original : std::string();

    // Reading: what the rules give, and integers as the digit-by-digit reading gives.
    vq::IniFile ini(path);
    const auto existing = findSection(lines, section);
    const auto existingKey = existing && fileExists ? findKey(lines, *existing, key) : std::nullopt;
    const std::string expectedRead =
        existingKey ? unquoted(keyLine(lines[*existingKey].text)->value) : "<none>";
    FUZZ_CHECK(ini.readString(section, key, "<none>") == expectedRead);
    if (existingKey)
        FUZZ_CHECK(ini.readInteger(section, key, -77) == referenceInteger(expectedRead).value_or(-77));

    // Writing a key.
    if (refusedText(section) || refusedText(key) || refusedText(value)) {
        expectRefused(path, [&] { ini.writeString(section, key, value); });
        FUZZ_CHECK(vqfuzz::readFile(path) == (fileExists ? std::optional(original) : std::nullopt));
        return 0;
    }
    ini.writeString(section, key, value);
    const std::string written = vqfuzz::readFile(path).value_or("<missing>");
    const std::vector<Line> afterWrite = rawLines(written);
    checkWrite(rawLines(before), afterWrite, section, key, value);
    // Nothing beside the file but the lock file that guards it.
    FUZZ_CHECK(vqfuzz::folderEntries(vqfuzz::scratchFolder()) ==
               (std::vector<std::string>{".settings.ini.lock", "settings.ini"}));
    const bool readable = readableSection(section) && readableKey(key);
    const std::string expectedValue = unquoted(trim(value));
    if (readable) {
        FUZZ_CHECK(vq::IniFile(path).readString(section, key, "<none>") == expectedValue);
        const auto listed = ini.sectionKeys(section);
        FUZZ_CHECK(std::find(listed.begin(), listed.end(), key) != listed.end());
    }

    // Deleting another key.
    const auto otherFound = findSection(afterWrite, otherSection);
    const auto deleted = otherFound ? findKey(afterWrite, *otherFound, otherKey) : std::nullopt;
    ini.deleteKey(otherSection, otherKey);
    const std::string afterDelete = vqfuzz::readFile(path).value_or("<missing>");
    if (deleted)
        checkDelete(afterWrite, rawLines(afterDelete), *deleted);
    else
        FUZZ_CHECK(afterDelete == written);
    const bool sameKey = lower(otherSection) == lower(section) && lower(otherKey) == lower(key);
    if (readable && !sameKey)
        FUZZ_CHECK(vq::IniFile(path).readString(section, key, "<none>") == expectedValue);

    // The window placement record comes from these files too: whatever its values, it gives a
    // rectangle the toolkit can take, or none.
    const vq::PlacementRecord record = vq::readPlacementRecord(ini, section, 1920, 1080);
    const std::vector<vq::PlacementRect> screens{{0, 0, 1920, 1080}, {1920, -200, 3200, 824}};
    if (const auto rect = vq::placementGeometry(record, record.pixelsPerInch, screens)) {
        FUZZ_CHECK(rect->left < rect->right && rect->top < rect->bottom);
        FUZZ_CHECK(rect->width() <= 16777215 && rect->height() <= 16777215);
    }
    return 0;
}
