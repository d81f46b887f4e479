// SPDX-License-Identifier: GPL-3.0-or-later
#include "quotedata/Utf16Lines.h"

#include <algorithm>

namespace vq {

// Writes UTF-16 lines back in their own byte order, copying each line's bytes undecoded and ending
// it with CR LF.
std::string_view utf16LineEnd(Utf16Order order) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the length; read as a C string, the big-endian text would end at its
    // first byte.
    return order == Utf16Order::LittleEndian ? "\r\0\n\0"sv : "\0\r\0\n"sv;
}

void appendUtf16Line(std::string& out, std::string_view line, Utf16Order order) {
    out.append(line);
    if (line.size() % 2 != 0)
        out += '\0';
    out.append(utf16LineEnd(order));
}

std::string utf16LinesWithCrLf(std::string_view bytes, Utf16Order order) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8 + 8);
    // Input shorter than a mark is copied whole, leaving no text to split.
    const std::size_t mark = std::min(bytes.size(), Utf16MarkSize);
    out.append(bytes.substr(0, mark));
    detail::forEachLine(
        bytes.substr(mark), Utf16Units(order), [&](const char* begin, const char* end, const char*) {
            appendUtf16Line(out, std::string_view(begin, static_cast<std::size_t>(end - begin)), order);
        });
    return out;
}

} // namespace vq
