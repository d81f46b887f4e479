// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Quote names: the label of a quote in the lists, "cleaned first line [number]".

#include "quotedata/HugePageAllocator.h"
#include "quotedata/TextEncoding.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vq {

// The name of quote `number` whose first line is `firstLine`, in `encoding` (the text of a UTF-16
// file is held as UTF-8): leading characters that are neither letters nor digits (Unicode's general
// categories L and N) are dropped while the text is longer than 2 characters, square brackets
// become round ones, then " [number]" is appended. Characters, not bytes: a name never begins
// inside one. On ASCII this drops whatever is not A to Z, a to z or 0 to 9; a byte that is no
// UTF-8 in a UTF-8 text counts as one character that is no letter.
std::string quoteName(std::string_view firstLine, int number, TextEncoding encoding = TextEncoding::Utf8);
// The same name, appended to `out`.
template <typename String>
void appendQuoteName(String& out, std::string_view firstLine, int number, TextEncoding encoding);
extern template void appendQuoteName(std::string&, std::string_view, int, TextEncoding);
extern template void appendQuoteName(BigString&, std::string_view, int, TextEncoding);

// The number between the first "[" and the first "]" of a name, read as a decimal integer;
// nothing when a bracket is missing or the text between them is not a whole integer.
std::optional<int> quoteNumberFromName(std::string_view name);

// A quote name as the lists show it: the text before its number cut to at most `limit` bytes, the
// " [number]" kept, so the number can still be read back. A name of a megabyte would stall the
// list's text layout; nobody reads that far. Cuts fall between characters of `encoding`.
inline constexpr std::size_t ListNameLimit = 1'000;
std::string listName(std::string_view name, std::size_t limit = ListNameLimit,
                     TextEncoding encoding = TextEncoding::Utf8);

// Appends listName(quoteName(firstLine, number), limit) to `out`, where the first line is `text`
// up to its first CR or LF. Only what the name shows is read: a line of a hundred megabytes costs
// no more than one of a thousand bytes (unless it opens with that many characters to drop).
void appendListName(std::string& out, std::string_view text, int number, TextEncoding encoding,
                    std::size_t limit = ListNameLimit);

// The longest prefix of `text` of at most `limit` bytes that does not split a UTF-8 sequence. In a
// Windows-1252 text this may end a few bytes early, which nobody can see.
std::size_t utf8CutAt(std::string_view text, std::size_t limit);
// The same cut in a text of `encoding`: in Windows-1252, where every byte is a character, at `limit`.
std::size_t cutAt(std::string_view text, std::size_t limit, TextEncoding encoding);

} // namespace vq
