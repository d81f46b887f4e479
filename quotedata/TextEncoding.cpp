// SPDX-License-Identifier: GPL-3.0-or-later
#include "quotedata/TextEncoding.h"

#include "quotedata/Utf16Text.h"
#include "quotedata/WorkInPieces.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace vq {

std::size_t utf8SequenceLength(std::string_view bytes) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    if (bytes.empty())
        return 0;
    const unsigned char first = byte(0);
    if (first < 0x80)
        return 1;
    // The lead byte tells the length and the range the second byte must lie in: narrower than
    // 0x80-0xBF where that keeps out overlong forms (E0, F0), UTF-16 surrogates (ED) and what lies
    // beyond U+10FFFF (F4).
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (first >= 0xC2 && first <= 0xDF)
        length = 2;
    else if (first >= 0xE0 && first <= 0xEF)
        length = 3, low = first == 0xE0 ? 0xA0 : 0x80, high = first == 0xED ? 0x9F : 0xBF;
    else if (first >= 0xF0 && first <= 0xF4)
        length = 4, low = first == 0xF0 ? 0x90 : 0x80, high = first == 0xF4 ? 0x8F : 0xBF;
    if (length == 0 || bytes.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
    return length;
}

namespace {

bool isValidUtf8InOneGo(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    const auto trail = [](unsigned char b) { return (b & 0xC0) == 0x80; };
    while (p < end) {
        // Skip ASCII eight bytes at a time: quote files are mostly ASCII.
        while (end - p >= 8) {
            std::uint64_t chunk;
            __builtin_memcpy(&chunk, p, 8);
            if (chunk & 0x8080808080808080ULL)
                break;
            p += 8;
        }
        if (p == end)
            break;
        const unsigned char first = *p;
        if (first < 0x80) {
            ++p;
            continue;
        }
        // Two-byte characters inline, as Greek, Cyrillic, Hebrew and Arabic text is made of them;
        // the rest as utf8SequenceLength tells them.
        if (first >= 0xC2 && first <= 0xDF && end - p >= 2 && trail(p[1])) {
            p += 2;
            continue;
        }
        const std::size_t length = utf8SequenceLength(
            std::string_view(reinterpret_cast<const char*>(p), static_cast<std::size_t>(end - p)));
        if (length == 0)
            return false;
        p += length;
    }
    return true;
}

} // namespace

bool isValidUtf8(std::string_view bytes) {
    // A file of megabytes in other scripts than ASCII takes milliseconds to check, and its reader
    // waits for the answer: pieces of it are checked side by side, each begun on a character's
    // first byte so that no sequence is cut.
    constexpr std::size_t PieceSize = 1 << 20;
    const std::size_t pieces = std::min<std::size_t>(bytes.size() / PieceSize, 8);
    if (pieces < 2)
        return isValidUtf8InOneGo(bytes);
    std::vector<std::size_t> cuts{0};
    for (std::size_t k = 1; k < pieces; ++k) {
        std::size_t cut = k * (bytes.size() / pieces);
        // At most three continuation bytes follow a first byte; past them a piece starts anyway,
        // and the stray byte there fails its check.
        for (int back = 0; back < 3 && (static_cast<unsigned char>(bytes[cut]) & 0xC0) == 0x80; ++back)
            --cut;
        cuts.push_back(cut);
    }
    cuts.push_back(bytes.size());
    std::vector<char> valid(pieces, 0);
    workInPieces(pieces, pieces, [&](std::size_t, std::size_t k, std::size_t) {
        valid[k] = isValidUtf8InOneGo(bytes.substr(cuts[k], cuts[k + 1] - cuts[k]));
    });
    return std::all_of(valid.begin(), valid.end(), [](char v) { return v != 0; });
}

TextEncoding detectEncoding(std::string_view bytes) {
    if (const auto order = utf16OrderMark(bytes))
        return *order == Utf16Order::LittleEndian ? TextEncoding::Utf16LittleEndian
                                                  : TextEncoding::Utf16BigEndian;
    return isValidUtf8(bytes) ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

} // namespace vq
