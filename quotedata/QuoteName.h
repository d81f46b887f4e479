#pragma once
// Quote names: the label of a quote in the lists, "cleaned first line [number]".

#include <optional>
#include <string>
#include <string_view>

namespace vq {

// The name of quote `number` whose first line is `firstLine`: leading characters that are not ASCII
// letters or digits are dropped while the text is longer than 2 characters, square brackets become
// round ones, then " [number]" is appended.
std::string quoteName(std::string_view firstLine, int number);

// The number between the first "[" and the first "]" of a name, read as a decimal integer;
// nothing when a bracket is missing or the text between them is not a whole integer.
std::optional<int> quoteNumberFromName(std::string_view name);

} // namespace vq
