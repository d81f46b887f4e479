// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/IniFile.h"

#include "files/AtomicFile.h"
#include "files/FileFailure.h"
#include "files/FileLocation.h"
#include "files/FileLock.h"
#include "files/FileRead.h"
#include "files/RegularFile.h"
#include "files/TranslatableText.h"
#include "quotedata/AsciiCase.h"
#include "quotedata/LineEnds.h"
#include "quotedata/LineList.h"

#include <algorithm>
#include <charconv>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <system_error>

namespace vq {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// One physical line of the file, kept with its own line end so that a rewrite reproduces it.
struct RawLine {
    std::string_view text;  // without line end
    std::string_view whole; // with line end
};

std::vector<RawLine> rawLines(std::string_view bytes) {
    std::vector<RawLine> lines;
    detail::forEachLine(bytes, ByteUnits{}, [&](const char* begin, const char* end, const char* next) {
        lines.push_back({std::string_view(begin, static_cast<std::size_t>(end - begin)),
                         std::string_view(begin, static_cast<std::size_t>(next - begin))});
    });
    return lines;
}

std::optional<std::string_view> sectionName(std::string_view line) {
    line = trim(line);
    if (line.empty() || line.front() != '[')
        return std::nullopt;
    const auto close = line.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return trim(line.substr(1, close - 1));
}

struct KeyLine {
    std::string_view key;
    std::string_view value;
};

std::optional<KeyLine> keyLine(std::string_view line) {
    const auto trimmed = trim(line);
    if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '[')
        return std::nullopt;
    const auto eq = trimmed.find('=');
    if (eq == std::string_view::npos)
        return std::nullopt;
    return KeyLine{trim(trimmed.substr(0, eq)), trim(trimmed.substr(eq + 1))};
}

// Where a section lies among the raw lines: its header, the last key line in it, and the end.
struct SectionSpan {
    std::size_t header = 0;
    std::size_t lastKey = 0; // header when the section holds no key
    std::size_t end = 0;     // first line after the section
};

std::optional<SectionSpan> findSection(const std::vector<RawLine>& lines, std::string_view section) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto name = sectionName(lines[i].text);
        if (!name || !equalIgnoringAsciiCase(*name, section))
            continue;
        SectionSpan span{i, i, lines.size()};
        for (std::size_t j = i + 1; j < lines.size(); ++j) {
            if (sectionName(lines[j].text)) {
                span.end = j;
                break;
            }
            if (keyLine(lines[j].text))
                span.lastKey = j;
        }
        return span;
    }
    return std::nullopt;
}

std::optional<std::size_t> findKey(const std::vector<RawLine>& lines, const SectionSpan& span,
                                   std::string_view key) {
    for (std::size_t j = span.header + 1; j < span.end; ++j) {
        const auto kv = keyLine(lines[j].text);
        if (kv && equalIgnoringAsciiCase(kv->key, key))
            return j;
    }
    return std::nullopt;
}

std::vector<std::string> keysOf(const std::string& bytes, const std::string& section) {
    const auto lines = rawLines(bytes);
    std::vector<std::string> keys;
    if (const auto span = findSection(lines, section))
        for (std::size_t j = span->header + 1; j < span->end; ++j)
            if (const auto kv = keyLine(lines[j].text))
                keys.emplace_back(kv->key);
    return keys;
}

std::string fileBytesOrEmpty(const std::string& path) {
    try {
        return readFileBytes(path);
    } catch (const std::exception&) {
        return {};
    }
}

std::string stripQuotes(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::string(value.substr(0, IniFile::MaxValueLength));
}

// Appends one piece of the rewritten file. A lone CR line end followed straight by an LF would read
// back as one CR LF and swallow the empty line after it; that only happens where a write or a
// delete joins lines that were not neighbours, and then the CR gets its LF, so every line reads
// back as it was.
void appendPiece(std::string& out, std::string_view piece) {
    if (!out.empty() && out.back() == '\r' && !piece.empty() && piece.front() == '\n')
        out += '\n';
    out += piece;
}

std::string lineEndOf(const std::vector<RawLine>& lines) {
    for (const auto& line : lines)
        if (line.whole.size() > line.text.size())
            return std::string(line.whole.substr(line.text.size()));
    return "\r\n";
}

} // namespace

bool parseIniInteger(const std::string& text, std::int32_t& value) {
    std::string_view s = trim(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    int base = 10;
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        base = 16;
        s.remove_prefix(2);
    }
    // One sign at most, and only before the digits: from_chars would take a second "-".
    if (s.empty() || s.front() == '-')
        return false;
    std::int64_t magnitude = 0;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), magnitude, base);
    if (ec != std::errc{} || ptr != s.data() + s.size() || magnitude < 0)
        return false;
    const std::int64_t signedValue = negative ? -magnitude : magnitude;
    // Hexadecimal spells a 32-bit pattern: 0xFFFFFFFF is -1, as the platform reads it.
    if (base == 16 && !negative && signedValue <= 0xFFFFFFFFLL) {
        value = static_cast<std::int32_t>(static_cast<std::uint32_t>(signedValue));
        return true;
    }
    if (signedValue < INT32_MIN || signedValue > INT32_MAX)
        return false;
    value = static_cast<std::int32_t>(signedValue);
    return true;
}

IniFile::Snapshot IniFile::snapshot() const {
    return Snapshot(fileBytesOrEmpty(path_));
}

std::string IniFile::readString(const std::string& section, const std::string& key,
                                const std::string& def) const {
    return snapshot().readString(section, key, def);
}

std::int32_t IniFile::readInteger(const std::string& section, const std::string& key,
                                  std::int32_t def) const {
    return snapshot().readInteger(section, key, def);
}

bool IniFile::readBool(const std::string& section, const std::string& key, bool def) const {
    return snapshot().readBool(section, key, def);
}

std::string IniFile::Snapshot::readString(const std::string& section, const std::string& key,
                                          const std::string& def) const {
    const auto lines = rawLines(bytes_);
    const auto span = findSection(lines, section);
    if (!span)
        return def;
    const auto at = findKey(lines, *span, key);
    if (!at)
        return def;
    return stripQuotes(keyLine(lines[*at].text)->value);
}

std::int32_t IniFile::Snapshot::readInteger(const std::string& section, const std::string& key,
                                            std::int32_t def) const {
    std::int32_t value = def;
    return parseIniInteger(readString(section, key, {}), value) ? value : def;
}

bool IniFile::Snapshot::readBool(const std::string& section, const std::string& key, bool def) const {
    return readInteger(section, key, def ? 1 : 0) != 0;
}

namespace {

bool holdsLineBreak(const std::string& text) {
    return text.find_first_of("\r\n") != std::string::npos || text.find('\0') != std::string::npos;
}

// The file's bytes with the key set: replaced on its own line, else added after the section's last
// key, else added in a new section at the end.
std::string withKeyWritten(const std::string& bytes, const std::string& section, const std::string& key,
                           const std::string& value) {
    const auto lines = rawLines(bytes);
    const std::string eol = lineEndOf(lines);
    const std::string entry = key + "=" + value;

    std::string out;
    out.reserve(bytes.size() + entry.size() + section.size() + 8);
    const auto span = findSection(lines, section);
    constexpr std::size_t none = static_cast<std::size_t>(-1);
    const std::size_t replace = span ? findKey(lines, *span, key).value_or(none) : none;
    const std::size_t insertAfter = (span && replace == none) ? span->lastKey : none;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i == replace) {
            appendPiece(out, entry);
            appendPiece(out, lines[i].whole.substr(lines[i].text.size())); // the key's own line end, or none
            continue;
        }
        appendPiece(out, lines[i].whole);
        if (i == insertAfter) {
            if (lines[i].whole.size() == lines[i].text.size())
                appendPiece(out, eol);
            appendPiece(out, entry + eol);
        }
    }
    if (!span) {
        if (!lines.empty() && lines.back().whole.size() == lines.back().text.size())
            appendPiece(out, eol);
        appendPiece(out, "[" + section + "]" + eol + entry + eol);
    }
    return out;
}

// The file's bytes without the key's line, or nothing when the key is not there.
std::optional<std::string> withKeyDeleted(const std::string& bytes, const std::string& section,
                                          const std::string& key) {
    const auto lines = rawLines(bytes);
    const auto span = findSection(lines, section);
    const auto at = span ? findKey(lines, *span, key) : std::nullopt;
    if (!at)
        return std::nullopt;
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (i != *at)
            appendPiece(out, lines[i].whole);
    return out;
}

} // namespace

void IniFile::rewrite(const std::function<bool(std::string&)>& change, bool createsFile) {
    const std::string failure = "Unable to write to " + path_;
    if (createsFile) {
        // The settings folder is made on the first write; the reason it cannot be is the reason.
        std::error_code madeFolder;
        if (const auto folder = std::filesystem::path(path_).parent_path(); !folder.empty())
            std::filesystem::create_directories(folder, madeFolder);
        if (madeFolder)
            throw FileFailure(failure, madeFolder.message());
    }
    const FileLocation location(path_, failure);
    struct stat st {};
    if (!createsFile && ::fstatat(location.folder(), location.name().c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return; // nothing to delete from, and no lock file made for nothing
    // Another program may be changing the same file: its change goes in before this one is read.
    const FileLock lock(location);
    if (!lock.acquired())
        throw FileFailure(failure, FileLock::HeldElsewhere);

    // Read again under the lock, through the folder the file was found in.
    RegularFile file(location.folder(), location.name(), path_);
    std::string bytes;
    if (file.problem() != FileProblem::Missing) {
        try {
            bytes = detail::readOpenedFile<std::string>(file);
        } catch (const FileFailure& unreadable) {
            // An existing file we cannot read is never replaced; a delete finds no key in it.
            if (createsFile)
                throw FileFailure(failure, unreadable.reason());
            return;
        }
    }
    if (change(bytes))
        replaceFile(location, bytes);
}

void IniFile::writeString(const std::string& section, const std::string& key, const std::string& value) {
    writeStrings(section, {{key, value}});
}

void IniFile::writeStrings(const std::string& section,
                           const std::vector<std::pair<std::string, std::string>>& entries) {
    change([&](Change& file) {
        for (const auto& [key, value] : entries)
            file.writeString(section, key, value);
    });
}

void IniFile::writeInteger(const std::string& section, const std::string& key, std::int32_t value) {
    writeString(section, key, std::to_string(value));
}

void IniFile::writeBool(const std::string& section, const std::string& key, bool value) {
    writeString(section, key, value ? "1" : "0");
}

void IniFile::deleteKey(const std::string& section, const std::string& key) {
    rewrite(
        [&](std::string& bytes) {
            auto changed = withKeyDeleted(bytes, section, key);
            if (changed)
                bytes = std::move(*changed);
            return changed.has_value();
        },
        false);
}

std::vector<std::string> IniFile::sectionKeys(const std::string& section) const {
    return keysOf(fileBytesOrEmpty(path_), section);
}

void IniFile::change(const std::function<void(Change&)>& change) {
    rewrite(
        [&](std::string& bytes) {
            Change file(bytes, path_);
            change(file);
            return file.changed_;
        },
        true);
}

std::vector<std::string> IniFile::Change::sectionKeys(const std::string& section) const {
    return keysOf(bytes_, section);
}

void IniFile::Change::writeString(const std::string& section, const std::string& key,
                                  const std::string& value) {
    if (holdsLineBreak(section) || holdsLineBreak(key) || holdsLineBreak(value))
        throw FileFailure("Unable to write to " + path_,
                          VQ_TRANSLATE_NOOP("vq::FileFailure", "A settings line cannot hold a line break"));
    bytes_ = withKeyWritten(bytes_, section, key, value);
    changed_ = true;
}

void IniFile::Change::deleteKey(const std::string& section, const std::string& key) {
    if (auto changed = withKeyDeleted(bytes_, section, key)) {
        bytes_ = std::move(*changed);
        changed_ = true;
    }
}

} // namespace vq
