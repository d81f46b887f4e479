// SPDX-License-Identifier: GPL-3.0-or-later
// The text codec: telling UTF-8 from Windows-1252, decoding either for the screen, and turning typed
// text (search text, an edited favourite) back into a file's bytes. Checked against a plain reading
// of the UTF-8 byte rules and against ICU's Windows-1252 tables, which Qt reaches by name.

#include "FuzzSupport.h"
#include "TextCodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>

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

void checkBytes(std::string_view bytes) {
    const bool utf8 = vq::isValidUtf8(bytes);
    FUZZ_CHECK(utf8 == referenceUtf8(bytes));
    FUZZ_CHECK(vq::detectEncoding(bytes) == (utf8 ? vq::TextEncoding::Utf8 : vq::TextEncoding::Windows1252));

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
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    checkBytes(bytes);

    // The same bytes read as UTF-16 units stand for text typed into a window.
    FuzzedDataProvider input(data, size);
    QString typed;
    while (input.remaining_bytes() >= 2)
        typed += QChar(input.ConsumeIntegral<char16_t>());
    checkTyped(typed);
    return 0;
}
