#include "QuoteName.h"

#include <charconv>

namespace vq {

namespace {
bool isAsciiAlnum(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}
} // namespace

std::string quoteName(std::string_view firstLine, int number) {
    std::size_t skip = 0;
    while (firstLine.size() - skip > 2 && !isAsciiAlnum(static_cast<unsigned char>(firstLine[skip])))
        ++skip;
    char digits[16];
    const auto digitsEnd = std::to_chars(digits, digits + sizeof digits, number).ptr;
    std::string name;
    name.reserve(firstLine.size() - skip + 3 +
                 static_cast<std::size_t>(digitsEnd - digits)); // one allocation
    name.append(firstLine.substr(skip));
    for (char& c : name) {
        if (c == '[')
            c = '(';
        else if (c == ']')
            c = ')';
    }
    name += " [";
    name.append(digits, digitsEnd);
    name += ']';
    return name;
}

std::optional<int> quoteNumberFromName(std::string_view name) {
    const auto open = name.find('[');
    const auto close = name.find(']');
    if (open == std::string_view::npos || close == std::string_view::npos || close <= open)
        return std::nullopt;
    std::string_view digits = name.substr(open + 1, close - open - 1);
    // Like the platform's integer conversion: an optional sign, and a leading "+" accepted.
    if (!digits.empty() && digits.front() == '+')
        digits.remove_prefix(1);
    if (digits.empty())
        return std::nullopt;
    int value = 0;
    const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc{} || ptr != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

} // namespace vq
