// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the quote pane and the window caption show, as bytes of the quote file.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace vq {

// How much of a quote the pane is given. The pane has no scroll bars, so it never shows more than a
// screenful; the limits only keep absurd input (a megabyte line, a million lines) from stalling the
// text layout, which wraps a long unbroken run in quadratic time. Cuts fall on UTF-8 character
// boundaries.
struct TextLimits {
    std::size_t line = std::numeric_limits<std::size_t>::max();
    std::size_t total = std::numeric_limits<std::size_t>::max();
};
inline constexpr TextLimits PaneLimits{10'000, 200'000};

// The lines of a quote's bytes (split by the rules of splitLines) that are not empty, each
// followed by "\n"; with `keepEmptyLines`, the empty ones too. A line longer than limits.line is
// cut; lines that would pass limits.total are left out.
std::string shownQuoteText(std::string_view quote, TextLimits limits = {}, bool keepEmptyLines = false);

// The file-name part of a path: the text after its last "/" or "\", else after its last ":",
// else the whole path.
std::string nameFromFilename(std::string_view path);

} // namespace vq
