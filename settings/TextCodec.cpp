// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextCodec.h"

#include "Utf16Text.h"

#include <QStringDecoder>

#include <array>
#include <optional>

namespace vq {

namespace {
// Windows-1252 differs from Latin-1 only in 0x80-0x9F; its five unassigned bytes map to the C1
// controls of the same value, as Windows' own conversion does.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Gives nothing for the two byte encodings, so callers use the result both as the test for UTF-16
// and as its byte order.
std::optional<Utf16Order> utf16Order(TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Utf16LittleEndian:
        return Utf16Order::LittleEndian;
    case TextEncoding::Utf16BigEndian:
        return Utf16Order::BigEndian;
    default:
        return std::nullopt;
    }
}
} // namespace

// Checks form and value of each sequence; empty input is valid. For C3 A9 the lead byte gives 3
// and the next adds six bits: 3 * 64 + 0x29 = 0xE9.
bool isValidUtf8(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    while (p < end) {
        // Skip ASCII eight bytes at a time: quote files are mostly ASCII.
        while (end - p >= 8) {
            std::uint64_t chunk;
            // Copied rather than read through a cast pointer, since p may stand at any alignment.
            __builtin_memcpy(&chunk, p, 8);
            // One set top bit among the eight bytes means a non-ASCII byte, left to the checks
            // below.
            if (chunk & 0x8080808080808080ULL)
                break;
            p += 8;
        }
        if (p == end)
            break;
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int extra;
        // The smallest value that needs this sequence length; a lower one is an overlong form.
        std::uint32_t min;
        std::uint32_t cp;
        if ((c & 0xE0) == 0xC0) {
            extra = 1, min = 0x80, cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2, min = 0x800, cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3, min = 0x10000, cp = c & 0x07;
        } else {
            return false;
        }
        // A sequence cut off by the end: a lone C3 leaves one byte where two are needed.
        if (end - p <= extra)
            return false;
        for (int i = 1; i <= extra; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (p[i] & 0x3F);
        }
        // Turns down overlong forms (C0 80 gives 0, below 0x80), values past Unicode's end and
        // surrogates (ED A0 80 gives 0xD800).
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        p += extra + 1;
    }
    return true;
}

TextEncoding detectEncoding(std::string_view bytes) {
    // The mark must be looked for first: FF and FE occur in no valid UTF-8, so such a file would
    // pass for Windows-1252.
    if (const auto order = utf16OrderMark(bytes))
        return *order == Utf16Order::LittleEndian ? TextEncoding::Utf16LittleEndian
                                                  : TextEncoding::Utf16BigEndian;
    return isValidUtf8(bytes) ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

QString decodeText(std::string_view bytes, TextEncoding encoding) {
    // UTF-16 goes through UTF-8 and one further call, which also keeps a leading U+FEFF.
    if (const auto order = utf16Order(encoding))
        return decodeText(utf16ToUtf8<std::string>(bytes, *order), TextEncoding::Utf8);
    if (encoding == TextEncoding::Utf8) {
        // QString::fromUtf8 would drop a leading U+FEFF; it belongs to the line, and a line must
        // come back unchanged when it is copied or searched for.
        QStringDecoder decoder(QStringConverter::Utf8,
                               QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless);
        return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    }
    // One unit for each byte, so the length is known and every place gets filled below.
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        *out++ = (c >= 0x80 && c < 0xA0) ? QChar(kHighControls[c - 0x80]) : QChar(c);
    }
    return text;
}

std::string encodeText(const QString& text, TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8)
        return text.toUtf8().toStdString();
    if (const auto order = utf16Order(encoding)) {
        std::string bytes;
        bytes.reserve(static_cast<std::size_t>(text.size()) * 2);
        for (const QChar ch : text) {
            const char16_t u = ch.unicode();
            const char high = static_cast<char>(u >> 8), low = static_cast<char>(u & 0xFF);
            // "A", U+0041, becomes 41 00 in little endian order and 00 41 in big endian.
            bytes += *order == Utf16Order::LittleEndian ? low : high;
            bytes += *order == Utf16Order::LittleEndian ? high : low;
        }
        return bytes;
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            bytes += static_cast<char>(u);
            continue;
        }
        // Stays "?" unless the table holds the unit: U+20AC at index 0 gives byte 0x80. The loop
        // goes by UTF-16 units, so a character outside the basic plane becomes two question marks.
        char mapped = '?';
        for (std::size_t i = 0; i < kHighControls.size(); ++i)
            if (kHighControls[i] == u)
                mapped = static_cast<char>(0x80 + i);
        bytes += mapped;
    }
    return bytes;
}

} // namespace vq
