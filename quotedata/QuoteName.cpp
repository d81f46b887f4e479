// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuoteName.h"

#include <charconv>
#include <cstring>
#include <utility>

namespace vq {

namespace {
bool isAsciiAlnum(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}
} // namespace

template <typename String> void appendQuoteName(String& out, std::string_view firstLine, int number) {
    std::size_t skip = 0;
    while (firstLine.size() - skip > 2 && !isAsciiAlnum(static_cast<unsigned char>(firstLine[skip])))
        ++skip;
    const std::size_t begin = out.size();
    out.append(firstLine.substr(skip));
    // Brackets are rare: find them with memchr rather than looking at every character.
    char* const text = out.data() + begin;
    const std::size_t length = out.size() - begin;
    for (const auto& [bracket, round] : {std::pair{'[', '('}, std::pair{']', ')'}})
        for (void* hit = std::memchr(text, bracket, length); hit;
             hit =
                 std::memchr(hit, bracket, length - static_cast<std::size_t>(static_cast<char*>(hit) - text)))
            *static_cast<char*>(hit) = round;
    char digits[16];
    const auto digitsEnd = std::to_chars(digits, digits + sizeof digits, number).ptr;
    out += " [";
    out.append(digits, digitsEnd);
    out += ']';
}

template void appendQuoteName(std::string&, std::string_view, int);
template void appendQuoteName(BigString&, std::string_view, int);

std::string quoteName(std::string_view firstLine, int number) {
    std::string name;
    name.reserve(firstLine.size() + 16); // one allocation
    appendQuoteName(name, firstLine, number);
    return name;
}

void appendListName(std::string& out, std::string_view text, int number, std::size_t limit) {
    const auto lineEnds = [&](std::size_t i) {
        return i >= text.size() || text[i] == '\r' || text[i] == '\n';
    };
    // The first line's leading characters go while more than two remain: while the line holds the
    // characters skip, skip + 1 and skip + 2.
    std::size_t skip = 0;
    while (!lineEnds(skip) && !lineEnds(skip + 1) && !lineEnds(skip + 2) &&
           !isAsciiAlnum(static_cast<unsigned char>(text[skip])))
        ++skip;
    // What is left of the line, looked at no further than one byte past the limit: enough to tell
    // whether the list cuts it.
    std::string_view rest = text.substr(skip, limit + 1);
    // LF first: in a file of LF or CR LF line ends it is soon found, and the search for a CR then
    // looks only at the line.
    for (const char end : {'\n', '\r'})
        if (const auto at = rest.find(end); at != std::string_view::npos)
            rest = rest.substr(0, at);
    if (rest.size() > limit)
        rest = rest.substr(0, utf8CutAt(rest, limit));
    appendQuoteName(out, rest, number);
}

std::optional<int> quoteNumberFromName(std::string_view name) {
    const auto open = name.find('[');
    const auto close = name.find(']');
    if (open == std::string_view::npos || close == std::string_view::npos || close <= open)
        return std::nullopt;
    std::string_view digits = name.substr(open + 1, close - open - 1);
    // Like the platform's integer conversion: one optional sign. from_chars takes only "-", so a
    // "+" is passed over here, and must not be followed by a second sign.
    const bool plus = !digits.empty() && digits.front() == '+';
    if (plus)
        digits.remove_prefix(1);
    if (digits.empty() || (plus && digits.front() == '-'))
        return std::nullopt;
    int value = 0;
    const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc{} || ptr != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

std::size_t utf8CutAt(std::string_view text, std::size_t limit) {
    if (text.size() <= limit)
        return text.size();
    std::size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80 && limit - cut < 3)
        --cut;
    return cut;
}

std::string listName(std::string_view name, std::size_t limit) {
    const auto number = name.rfind(" [");
    if (number == std::string_view::npos || number <= limit)
        return std::string(name);
    std::string shown(name.substr(0, utf8CutAt(name, limit)));
    shown.append(name.substr(number));
    return shown;
}

} // namespace vq
