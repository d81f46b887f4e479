// SPDX-License-Identifier: GPL-3.0-or-later
// The text codec: telling UTF-16 (by its byte order mark), UTF-8 and Windows-1252 apart, decoding
// each for the screen, and turning typed text (search text, an edited favourite) back into a file's
// bytes. Checked against a plain reading of the UTF-8 byte rules, against ICU's Windows-1252 tables,
// which Qt reaches by name, and against a plain reading of UTF-16 and Qt's own UTF-16.

#include "fuzz/FuzzSupport.h"
#include "quotedata/Utf16Text.h"
#include "text/TextCodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

// Well-formed UTF-8 byte sequences, as the Unicode standard tables them: no overlong forms, no
// surrogates, nothing above U+10FFFF.
bool referenceUtf8(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    const auto tail = [&](std::size_t at, unsigned char low, unsigned char high) {
        return at < n && p[at] >= low && p[at] <= high;
    };
    while (i < n) {
        const unsigned char c = p[i];
        if (c <= 0x7F) {
            i += 1;
        } else if (c >= 0xC2 && c <= 0xDF && tail(i + 1, 0x80, 0xBF)) {
            i += 2;
        } else if (c == 0xE0 && tail(i + 1, 0xA0, 0xBF) && tail(i + 2, 0x80, 0xBF)) {
            i += 3;
        } else if (((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) && tail(i + 1, 0x80, 0xBF) &&
                   tail(i + 2, 0x80, 0xBF)) {
            i += 3;
        } else if (c == 0xED && tail(i + 1, 0x80, 0x9F) && tail(i + 2, 0x80, 0xBF)) {
            i += 3;
        } else if (c == 0xF0 && tail(i + 1, 0x90, 0xBF) && tail(i + 2, 0x80, 0xBF) &&
                   tail(i + 3, 0x80, 0xBF)) {
            i += 4;
        } else if (c >= 0xF1 && c <= 0xF3 && tail(i + 1, 0x80, 0xBF) && tail(i + 2, 0x80, 0xBF) &&
                   tail(i + 3, 0x80, 0xBF)) {
            i += 4;
        } else if (c == 0xF4 && tail(i + 1, 0x80, 0x8F) && tail(i + 2, 0x80, 0xBF) &&
                   tail(i + 3, 0x80, 0xBF)) {
            i += 4;
        } else {
            return false;
        }
    }
    return true;
}

QStringDecoder& icuWindows1252Decoder() {
    static QStringDecoder decoder("windows-1252", QStringDecoder::Flag::Stateless);
    FUZZ_CHECK(decoder.isValid());
    return decoder;
}

// The byte Windows-1252 has for one UTF-16 unit, or nothing. ICU puts its substitute byte 0x1A
// for a unit the code page lacks and nothing for a lone surrogate (the encoder's error flag stays
// set once raised, so it cannot tell one unit from the next).
std::optional<char> icuWindows1252Byte(QChar unit) {
    static QStringEncoder encoder("windows-1252", QStringEncoder::Flag::Stateless);
    FUZZ_CHECK(encoder.isValid());
    const QByteArray bytes = encoder.encode(QStringView(&unit, 1));
    if (bytes.size() != 1 || (bytes[0] == '\x1A' && unit.unicode() != 0x1A))
        return std::nullopt;
    return bytes[0];
}

bool hasLoneSurrogate(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return true;
    }
    return false;
}

vq::TextEncoding utf16Encoding(vq::Utf16Order order) {
    return order == vq::Utf16Order::LittleEndian ? vq::TextEncoding::Utf16LittleEndian
                                                 : vq::TextEncoding::Utf16BigEndian;
}

// The bytes read as UTF-16 of either order, as a file's text after its mark: whole, in the pieces
// `cuts` gives, and through the codec, against the plain reading; against Qt where the units are
// whole and pair up; and back to the same bytes where they are.
void checkUtf16(std::string_view bytes, const std::vector<std::size_t>& cuts) {
    for (const auto order : {vq::Utf16Order::LittleEndian, vq::Utf16Order::BigEndian}) {
        const std::string expected = vqfuzz::referenceUtf16ToUtf8(bytes, order);
        FUZZ_CHECK(vq::isValidUtf8(expected));
        FUZZ_CHECK(vq::utf16ToUtf8<std::string>(bytes, order) == expected);

        vq::Utf16Decoder decoder(order);
        std::string pieces;
        std::size_t at = 0;
        for (std::size_t cut : cuts) {
            cut = std::min(std::max(cut, at), bytes.size());
            std::string out(vq::Utf16Decoder::maxOutput(cut - at), '\0');
            out.resize(
                static_cast<std::size_t>(decoder.feed(bytes.substr(at, cut - at), out.data()) - out.data()));
            pieces += out;
            at = cut;
        }
        std::string out(vq::Utf16Decoder::maxOutput(bytes.size() - at), '\0');
        char* end = decoder.finish(decoder.feed(bytes.substr(at), out.data()));
        pieces.append(out.data(), static_cast<std::size_t>(end - out.data()));
        FUZZ_CHECK(pieces == expected);

        const vq::TextEncoding encoding = utf16Encoding(order);
        const QString text = vq::decodeText(bytes, encoding);
        FUZZ_CHECK(text == vq::decodeText(expected, vq::TextEncoding::Utf8));
        if (bytes.size() % 2 == 0) {
            QString units;
            for (std::size_t i = 0; i < bytes.size(); i += 2)
                units += QChar(vq::utf16UnitAt(bytes.data() + i, order));
            if (!hasLoneSurrogate(units)) {
                const auto qtOrder = order == vq::Utf16Order::LittleEndian ? QStringConverter::Utf16LE
                                                                           : QStringConverter::Utf16BE;
                QStringDecoder qt(qtOrder, QStringConverter::Flag::Stateless |
                                               QStringConverter::Flag::ConvertInitialBom);
                FUZZ_CHECK(text == units);
                FUZZ_CHECK(text == qt.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size()))));
                FUZZ_CHECK(vq::encodeText(text, encoding) == bytes);
            }
        }
    }
}

void checkBytes(std::string_view bytes) {
    const bool utf8 = vq::isValidUtf8(bytes);
    FUZZ_CHECK(utf8 == referenceUtf8(bytes));
    const std::optional<vq::Utf16Order> utf16 = vqfuzz::referenceUtf16Mark(bytes);
    FUZZ_CHECK(vq::utf16OrderMark(bytes) == utf16);
    FUZZ_CHECK(vq::detectEncoding(bytes) == (utf16  ? utf16Encoding(*utf16)
                                             : utf8 ? vq::TextEncoding::Utf8
                                                    : vq::TextEncoding::Windows1252));

    // Windows-1252 gives every byte a character of its own, so the bytes come back unchanged.
    const QString western = vq::decodeText(bytes, vq::TextEncoding::Windows1252);
    FUZZ_CHECK(western ==
               icuWindows1252Decoder().decode(QByteArrayView(bytes.data(), qsizetype(bytes.size()))));
    FUZZ_CHECK(vq::encodeText(western, vq::TextEncoding::Windows1252) == bytes);

    // Valid UTF-8 comes back unchanged too, a byte-order mark included: a line of a file is shown,
    // copied and written back as it is.
    const QString text = vq::decodeText(bytes, vq::TextEncoding::Utf8);
    if (utf8)
        FUZZ_CHECK(vq::encodeText(text, vq::TextEncoding::Utf8) == bytes);
}

void checkTyped(const QString& typed) {
    // Windows-1252: one byte a unit, "?" for what it cannot hold. The search looks only for text
    // that survives the way there and back, which is exactly text the code page can hold.
    const std::string western = vq::encodeText(typed, vq::TextEncoding::Windows1252);
    FUZZ_CHECK(western.size() == static_cast<std::size_t>(typed.size()));
    bool representable = true;
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const std::optional<char> byte = icuWindows1252Byte(typed[i]);
        representable = representable && byte.has_value();
        FUZZ_CHECK(western[static_cast<std::size_t>(i)] == byte.value_or('?'));
    }
    FUZZ_CHECK((vq::decodeText(western, vq::TextEncoding::Windows1252) == typed) == representable);

    // UTF-8: always valid bytes, and the same text back unless the text held a lone surrogate.
    const std::string utf8 = vq::encodeText(typed, vq::TextEncoding::Utf8);
    FUZZ_CHECK(vq::isValidUtf8(utf8));
    FUZZ_CHECK((vq::decodeText(utf8, vq::TextEncoding::Utf8) == typed) == !hasLoneSurrogate(typed));

    // UTF-16: the text's own units, in the file's byte order.
    const QByteArray little = QStringEncoder(QStringConverter::Utf16LE).encode(typed);
    const QByteArray big = QStringEncoder(QStringConverter::Utf16BE).encode(typed);
    FUZZ_CHECK(vq::encodeText(typed, vq::TextEncoding::Utf16LittleEndian) == little.toStdString());
    FUZZ_CHECK(vq::encodeText(typed, vq::TextEncoding::Utf16BigEndian) == big.toStdString());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    checkBytes(bytes);

    // The same bytes read as UTF-16 units stand for text typed into a window, and some of them, from
    // the end, say where to cut the bytes into pieces for the UTF-16 decoder.
    FuzzedDataProvider input(data, size);
    std::vector<std::size_t> cuts;
    for (int i = 0; i < 3 && input.remaining_bytes() > 0; ++i)
        cuts.push_back(input.ConsumeIntegralInRange<std::size_t>(0, size));
    std::sort(cuts.begin(), cuts.end());
    checkUtf16(bytes, cuts);
    QString typed;
    while (input.remaining_bytes() >= 2)
        typed += QChar(input.ConsumeIntegral<char16_t>());
    checkTyped(typed);
    return 0;
}
