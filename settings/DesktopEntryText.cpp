// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/DesktopEntryText.h"

#include <vector>

namespace vq {

namespace {

// Reads and edits the keys of one group directly in the file's bytes, with no parsed copy kept
// beside them. Lookups walk the text afresh through forEachLine, which hands out byte offsets and
// views into the bytes. The editing methods therefore collect their offsets first and change the
// bytes only once the walk has ended.
constexpr std::string_view MainGroup = "[Desktop Entry]";

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The opening bracket alone decides, so a header without its closing bracket still ends the group
// before it.
bool isGroupHeader(std::string_view line) {
    return !line.empty() && line.front() == '[';
}

// The key and value of a line "Key = Value"; nothing for a comment, a blank line or a header.
std::optional<std::pair<std::string_view, std::string_view>> keyAndValue(std::string_view line) {
    if (line.empty() || line.front() == '#' || isGroupHeader(line))
        return std::nullopt;
    // Only the first "=" splits the line: "Exec=env A=1 popup" has the value "env A=1 popup".
    const auto equals = line.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    return std::pair{trimmed(line.substr(0, equals)), trimmed(line.substr(equals + 1))};
}

} // namespace

template <typename Each> void DesktopEntryText::forEachLine(Each each) const {
    bool inGroup = false;
    std::size_t at = 0;
    while (at < bytes_.size()) {
        Line line;
        line.start = at;
        line.end = bytes_.find('\n', at);
        line.next = line.end == std::string::npos ? bytes_.size() : line.end + 1;
        if (line.end == std::string::npos)
            line.end = bytes_.size();
        // The line end may be two bytes: "A=1\r\nB=2" gives the first line start 0, end 3 and next
        // 5.
        if (line.end > line.start && bytes_[line.end - 1] == '\r')
            --line.end;
        at = line.next;
        const std::string_view text =
            trimmed(std::string_view(bytes_).substr(line.start, line.end - line.start));
        if (isGroupHeader(text)) {
            // The one group that counts is the first of that name; a later one is another's.
            if (inGroup)
                return;
            inGroup = text == MainGroup;
        }
        // The header itself is passed on too, which is how hasMainGroup() finds a group without
        // keys.
        if (inGroup && each(line, text))
            return;
    }
}

bool DesktopEntryText::hasMainGroup() const {
    bool found = false;
    forEachLine([&](const Line&, std::string_view) { return found = true; });
    return found;
}

// A line "Key=" gives an empty string, which differs from the nullopt of a key that is absent.
std::optional<std::string> DesktopEntryText::value(std::string_view key) const {
    std::optional<std::string> found;
    forEachLine([&](const Line&, std::string_view text) {
        const auto pair = keyAndValue(text);
        if (pair && pair->first == key)
            found = std::string(pair->second);
        return found.has_value();
    });
    return found;
}

bool DesktopEntryText::isTrue(std::string_view key) const {
    const auto v = value(key);
    return v && (*v == "true" || *v == "1");
}

bool DesktopEntryText::isFalse(std::string_view key) const {
    const auto v = value(key);
    return v && (*v == "false" || *v == "0");
}

// The header counts as a line that is not blank, so the result is empty only when the group is
// missing; set() relies on that.
std::optional<std::size_t> DesktopEntryText::groupEnd() const {
    // After the group's last line that is not blank, so that a blank line before the next group
    // stays where it is.
    std::optional<std::size_t> end;
    forEachLine([&](const Line& line, std::string_view text) {
        if (!text.empty())
            end = line.next;
        return false;
    });
    return end;
}

// Taken from the file's first line, so that added lines match it; text without a line feed gets
// "\n".
std::string DesktopEntryText::lineEnd() const {
    const auto lf = bytes_.find('\n');
    return lf != std::string::npos && lf > 0 && bytes_[lf - 1] == '\r' ? "\r\n" : "\n";
}

std::vector<DesktopEntryText::Line> DesktopEntryText::linesOf(std::string_view key) const {
    std::vector<Line> lines;
    forEachLine([&](const Line& l, std::string_view text) {
        const auto pair = keyAndValue(text);
        if (pair && pair->first == key)
            lines.push_back(l);
        return false;
    });
    return lines;
}

void DesktopEntryText::set(std::string_view key, std::string_view value) {
    std::string line = std::string(key) + "=" + std::string(value);
    const std::vector<Line> lines = linesOf(key);
    if (!lines.empty()) {
        // From the last on, so that the places found before stay true.
        for (auto l = lines.rbegin(); l + 1 != lines.rend(); ++l)
            bytes_.erase(l->start, l->next - l->start);
        // Stops at `end`, not `next`, so the line keeps its own line end, or its lack of one at
        // the end of the file.
        bytes_.replace(lines.front().start, lines.front().end - lines.front().start, line);
        return;
    }
    const std::string end = lineEnd();
    if (const auto at = groupEnd()) {
        std::size_t place = *at;
        // Without this, a last line "Exec=a" that has no line end would become
        // "Exec=aHidden=true".
        if (place == bytes_.size() && !bytes_.empty() && bytes_.back() != '\n') {
            bytes_ += end;
            place = bytes_.size();
        }
        bytes_.insert(place, line + end);
        return;
    }
    bytes_.insert(0, std::string(MainGroup) + end + line + end);
}

void DesktopEntryText::remove(std::string_view key) {
    const std::vector<Line> lines = linesOf(key);
    // Erases up to `next`, so that no blank line stays behind; going backwards keeps the earlier
    // offsets valid.
    for (auto l = lines.rbegin(); l != lines.rend(); ++l)
        bytes_.erase(l->start, l->next - l->start);
}

} // namespace vq
