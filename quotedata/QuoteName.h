// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Quote names: the label of a quote in the lists, "cleaned first line [number]".

#include "HugePageAllocator.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vq {

// The name of quote `number` whose first line is `firstLine`: leading characters that are not ASCII
// letters or digits are dropped while the text is longer than 2 characters, square brackets become
// round ones, then " [number]" is appended.
std::string quoteName(std::string_view firstLine, int number);
// The same name, appended to `out`.
template <typename String> void appendQuoteName(String& out, std::string_view firstLine, int number);
extern template void appendQuoteName(std::string&, std::string_view, int);
extern template void appendQuoteName(BigString&, std::string_view, int);

// The number between the first "[" and the first "]" of a name, read as a decimal integer;
// nothing when a bracket is missing or the text between them is not a whole integer.
std::optional<int> quoteNumberFromName(std::string_view name);

// A quote name as the lists show it: the text before its number cut to at most `limit` bytes, the
// " [number]" kept, so the number can still be read back. A name of a megabyte would stall the
// list's text layout; nobody reads that far. Cuts fall on UTF-8 character boundaries.
inline constexpr std::size_t ListNameLimit = 1'000;
std::string listName(std::string_view name, std::size_t limit = ListNameLimit);

// Appends listName(quoteName(firstLine, number), limit) to `out`, where the first line is `text`
// up to its first CR or LF. Only what the name shows is read: a line of a hundred megabytes costs
// no more than one of a thousand bytes (unless it opens with that many characters to drop).
void appendListName(std::string& out, std::string_view text, int number, std::size_t limit = ListNameLimit);

// The longest prefix of `text` of at most `limit` bytes that does not split a UTF-8 sequence. In a
// Windows-1252 text this may end a few bytes early, which nobody can see.
std::size_t utf8CutAt(std::string_view text, std::size_t limit);

} // namespace vq
