// SPDX-License-Identifier: GPL-3.0-or-later
// A name from outside as the windows and the terminal show it. In a window: valid UTF-16 in which
// no control, direction command or line separator is left, each unit of the name in its place or
// the mark that stands for it, printable ASCII as it is; and, checked by ICU's bidirectional
// algorithm, the words on either side keep their places, whatever the name holds. On the
// terminal: nothing that acts, and every byte of the name read back from what is printed.

#include "fuzz/FuzzSupport.h"
#include "quotedata/OutsideText.h"
#include "quotedata/TextEncoding.h"
#include "text/DisplayText.h"
#include "text/FileNameText.h"

#include <unicode/ubidi.h>

#include <cstdint>
#include <memory>
#include <optional>

namespace {

constexpr char16_t FirstStrongIsolate = 0x2068;
constexpr char16_t PopDirectionalIsolate = 0x2069;

bool isPrintableAscii(std::string_view bytes) {
    for (const char c : bytes)
        if (c < 0x20 || c > 0x7E)
            return false;
    return true;
}

// "A name: " before and " 1 of 2." after the name, as a caption or a message puts words round it:
// each of those characters must stand where it would stand without the name's text.
void checkWordsAroundKeepTheirPlaces(const QString& shown) {
    const QString before = QStringLiteral("A name: "), after = QStringLiteral(" 1 of 2.");
    const QString line = before + shown + after;
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UBiDi, decltype(&ubidi_close)> bidi(ubidi_open(), ubidi_close);
    ubidi_setPara(bidi.get(), reinterpret_cast<const UChar*>(line.utf16()), static_cast<int32_t>(line.size()),
                  UBIDI_LTR, nullptr, &status);
    FUZZ_CHECK(U_SUCCESS(status));
    const auto size = static_cast<int32_t>(line.size());
    for (int32_t i = 0; i < static_cast<int32_t>(before.size()); ++i)
        FUZZ_CHECK(ubidi_getVisualIndex(bidi.get(), i, &status) == i);
    for (int32_t i = size - static_cast<int32_t>(after.size()); i < size; ++i)
        FUZZ_CHECK(ubidi_getVisualIndex(bidi.get(), i, &status) == i);
    FUZZ_CHECK(U_SUCCESS(status));
}

void checkShown(const QString& outside) {
    const QString shown = vq::displayText(outside);
    // An isolate the helper puts round the name, and nothing else of its own.
    QString inner = shown;
    if (!shown.isEmpty() && shown.front() == QChar(FirstStrongIsolate)) {
        FUZZ_CHECK(shown.size() >= 2 && shown.back() == QChar(PopDirectionalIsolate));
        inner = shown.mid(1, shown.size() - 2);
    }
    FUZZ_CHECK(inner.size() == outside.size());
    for (qsizetype i = 0; i < inner.size(); ++i) {
        const char16_t in = outside.at(i).unicode(), out = inner.at(i).unicode();
        const bool paired =
            (QChar::isHighSurrogate(in) && i + 1 < outside.size() && outside.at(i + 1).isLowSurrogate()) ||
            (QChar::isLowSurrogate(in) && i > 0 && outside.at(i - 1).isHighSurrogate());
        if (QChar::isSurrogate(in) && !paired)
            FUZZ_CHECK(out == QChar::ReplacementCharacter);
        else if (in < 0x20)
            FUZZ_CHECK(out == 0x2400 + in);
        else if (in == 0x7F)
            FUZZ_CHECK(out == 0x2421);
        else if (vq::isDisplayControl(in))
            FUZZ_CHECK(out == QChar::ReplacementCharacter);
        else
            FUZZ_CHECK(out == in);
        FUZZ_CHECK(!vq::isDisplayControl(out));
        if (QChar::isSurrogate(out))
            FUZZ_CHECK(QChar::isHighSurrogate(out) ? i + 1 < inner.size() && inner.at(i + 1).isLowSurrogate()
                                                   : i > 0 && inner.at(i - 1).isHighSurrogate());
    }
    checkWordsAroundKeepTheirPlaces(shown);
}

// The bytes as terminalText escapes them, read back; nothing when the text is no such escape.
std::optional<std::string> unescape(std::string_view printed) {
    std::string bytes;
    for (std::size_t i = 0; i < printed.size(); ++i) {
        if (printed[i] != '\\') {
            bytes += printed[i];
        } else if (i + 1 < printed.size() && printed[i + 1] == '\\') {
            bytes += '\\';
            ++i;
        } else if (i + 3 < printed.size() && printed[i + 1] == 'x') {
            const auto digit = [](char c) { return c >= 'A' ? c - 'A' + 10 : c - '0'; };
            bytes += static_cast<char>(digit(printed[i + 2]) * 16 + digit(printed[i + 3]));
            i += 3;
        } else {
            return std::nullopt;
        }
    }
    return bytes;
}

void checkPrinted(std::string_view bytes) {
    const std::string printed = vq::terminalText(bytes);
    FUZZ_CHECK(vq::isValidUtf8(printed));
    FUZZ_CHECK(unescape(printed) == std::string(bytes));
    const QString text = vq::fileNameText(printed);
    for (qsizetype i = 0; i < text.size(); ++i)
        FUZZ_CHECK(!vq::isDisplayControl(text.at(i).unicode()));
    if (isPrintableAscii(bytes) && bytes.find('\\') == std::string_view::npos)
        FUZZ_CHECK(printed == bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // A file name's bytes, as the suite reads every name.
    checkShown(vq::fileNameText(bytes));
    if (isPrintableAscii(bytes))
        FUZZ_CHECK(vq::displayFileName(bytes) ==
                   QString::fromLatin1(bytes.data(), static_cast<qsizetype>(size)));
    checkPrinted(bytes);
    // The same bytes as UTF-16 units, lone surrogates and all, as text from any other source.
    QString units;
    for (std::size_t i = 0; i + 1 < size; i += 2)
        units += QChar(static_cast<char16_t>(data[i] | data[i + 1] << 8));
    checkShown(units);
    return 0;
}
