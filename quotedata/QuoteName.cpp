// SPDX-License-Identifier: GPL-3.0-or-later
#include "quotedata/QuoteName.h"

#include "quotedata/Windows1252Characters.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <utility>

namespace vq {

namespace {
bool isAsciiAlnum(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// One character of a line: where it ends, and whether the name rule keeps it at the start.
struct Character {
    std::size_t end;
    bool letterOrDigit;
};

// The character at `at`, which lies before the end of `text`.
Character characterAt(std::string_view text, std::size_t at, TextEncoding encoding) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte < 0x80)
        return {at + 1, isAsciiAlnum(byte)};
    UChar32 c = 0;
    std::size_t end = at + 1;
    if (encoding == TextEncoding::Windows1252) {
        c = windows1252Character(byte);
    } else {
        auto i = static_cast<std::int32_t>(at);
        // A line may run to the end of a file of gigabytes; a character is at most 4 bytes.
        const auto length = static_cast<std::int32_t>(std::min(text.size(), at + 4));
        U8_NEXT(text.data(), i, length, c);
        end = static_cast<std::size_t>(i);
    }
    return {end, c >= 0 && (U_GET_GC_MASK(c) & (U_GC_L_MASK | U_GC_N_MASK)) != 0};
}

// How many leading bytes of the line that `text` begins with the name rule drops: characters that
// are no letter or digit, while at least two more characters follow. `lineEnds(i)` tells whether
// the line holds no byte at i, so the line need not be found first.
template <typename LineEnds>
std::size_t droppedBytes(std::string_view text, TextEncoding encoding, LineEnds lineEnds) {
    std::size_t skip = 0;
    while (!lineEnds(skip)) {
        const Character first = characterAt(text, skip, encoding);
        if (first.letterOrDigit || lineEnds(first.end))
            break;
        const Character second = characterAt(text, first.end, encoding);
        if (lineEnds(second.end))
            break;
        skip = first.end;
    }
    return skip;
}
} // namespace

template <typename String>
void appendQuoteName(String& out, std::string_view firstLine, int number, TextEncoding encoding) {
    const std::size_t skip =
        droppedBytes(firstLine, encoding, [&](std::size_t i) { return i >= firstLine.size(); });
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

template void appendQuoteName(std::string&, std::string_view, int, TextEncoding);
template void appendQuoteName(BigString&, std::string_view, int, TextEncoding);

std::string quoteName(std::string_view firstLine, int number, TextEncoding encoding) {
    std::string name;
    name.reserve(firstLine.size() + 16); // one allocation
    appendQuoteName(name, firstLine, number, encoding);
    return name;
}

void appendListName(std::string& out, std::string_view text, int number, TextEncoding encoding,
                    std::size_t limit) {
    // CR and LF are never part of a longer character, in either encoding.
    const auto lineEnds = [&](std::size_t i) {
        return i >= text.size() || text[i] == '\r' || text[i] == '\n';
    };
    const std::size_t skip = droppedBytes(text, encoding, lineEnds);
    // What is left of the line, looked at no further than one byte past the limit: enough to tell
    // whether the list cuts it.
    std::string_view rest = text.substr(skip, limit + 1);
    // LF first: in a file of LF or CR LF line ends it is soon found, and the search for a CR then
    // looks only at the line.
    for (const char end : {'\n', '\r'})
        if (const auto at = rest.find(end); at != std::string_view::npos)
            rest = rest.substr(0, at);
    if (rest.size() > limit)
        rest = rest.substr(0, cutAt(rest, limit, encoding));
    appendQuoteName(out, rest, number, encoding);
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

std::size_t cutAt(std::string_view text, std::size_t limit, TextEncoding encoding) {
    return encoding == TextEncoding::Windows1252 ? std::min(text.size(), limit) : utf8CutAt(text, limit);
}

std::string listName(std::string_view name, std::size_t limit, TextEncoding encoding) {
    const auto number = name.rfind(" [");
    if (number == std::string_view::npos || number <= limit)
        return std::string(name);
    std::string shown(name.substr(0, cutAt(name, limit, encoding)));
    shown.append(name.substr(number));
    return shown;
}

} // namespace vq
