// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A desktop entry file (the freedesktop.org format of .desktop files) as the bytes it is: keys of its
// [Desktop Entry] group read and changed while every other line, comments and translations
// included, stays byte for byte as it was. Keys are matched exactly, so a translated key ("Name[de]")
// is a key of its own; space around "=" is no part of a key or a value, as the format says.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vq {

class DesktopEntryText {
  public:
    explicit DesktopEntryText(std::string bytes) : bytes_(std::move(bytes)) {}

    const std::string& bytes() const { return bytes_; }
    bool hasMainGroup() const;

    // The value of the first line of `key` in the [Desktop Entry] group.
    std::optional<std::string> value(std::string_view key) const;
    // A boolean value ("true" or "false"; GLib reads "1" and "0" too); `absent` for none or another.
    bool isTrue(std::string_view key) const;
    bool isFalse(std::string_view key) const;

    // Gives the first line of `key` the value and drops any later ones; a key the group lacks is added
    // at the group's end, and a group the file lacks at its start.
    void set(std::string_view key, std::string_view value);
    // Drops every line of `key` from the group.
    void remove(std::string_view key);

  private:
    struct Line {
        std::size_t start = 0;
        std::size_t end = 0;  // where the line end begins
        std::size_t next = 0; // where the next line begins
    };
    // Calls `each` for every line of the group, from its header on; stops when `each` gives true.
    template <typename Each> void forEachLine(Each each) const;
    // The main group's lines that set `key`, in the order of the file.
    std::vector<Line> linesOf(std::string_view key) const;
    std::optional<std::size_t> groupEnd() const;
    std::string lineEnd() const;

    std::string bytes_;
};

} // namespace vq
