// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/TextCodec.h"

#include "quotedata/Utf16Text.h"
#include "quotedata/Windows1252Characters.h"

#include <QStringDecoder>

#include <array>
#include <optional>

namespace vq {

namespace {
// Empty for the encodings that are not UTF-16, so callers use the result both as the test and as
// the byte order.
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

QString decodeText(std::string_view bytes, TextEncoding encoding) {
    // UTF-16 takes one extra step through UTF-8 and ends in the branch below, which keeps a
    // leading U+FEFF.
    if (const auto order = utf16Order(encoding))
        return decodeText(utf16ToUtf8<std::string>(bytes, *order), TextEncoding::Utf8);
    if (encoding == TextEncoding::Utf8) {
        // QString::fromUtf8 would drop a leading U+FEFF; it belongs to the line, and a line must
        // come back unchanged when it is copied or searched for.
        QStringDecoder decoder(QStringConverter::Utf8,
                               QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless);
        return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    }
    // One byte gives exactly one unit here, so the string has its final size at once; the loop
    // must fill every place, as nothing is initialised.
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char ch : bytes) {
        // A plain char may be signed, and a byte from 0x80 up would then reach the lookup as a
        // negative number.
        const auto c = static_cast<unsigned char>(ch);
        *out++ = QChar(windows1252Character(c));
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
            // U+20AC is written as AC 20 in little-endian order and as 20 AC in big-endian.
            bytes += *order == Utf16Order::LittleEndian ? low : high;
            bytes += *order == Utf16Order::LittleEndian ? high : low;
        }
        return bytes;
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        // In these ranges the byte equals the character's code; 0x80 to 0x9F go through the table
        // instead.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            bytes += static_cast<char>(u);
            continue;
        }
        char mapped = '?';
        for (std::size_t i = 0; i < Windows1252From80To9F.size(); ++i)
            if (Windows1252From80To9F[i] == u)
                mapped = static_cast<char>(0x80 + i);
        bytes += mapped;
    }
    return bytes;
}

std::optional<std::string> encodeTextWhole(const QString& text, TextEncoding encoding) {
    std::string bytes = encodeText(text, encoding);
    // Decoding again finds any loss: a "?" put in for another character differs from the text, one
    // the user typed does not.
    if (decodeText(bytes, encoding) != text)
        return std::nullopt;
    return bytes;
}

} // namespace vq
