// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/FileNameText.h"

#include "quotedata/TextEncoding.h"

namespace vq {

namespace {
constexpr char16_t EscapedByte = 0xDC00;
} // namespace

QString fileNameText(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    while (!bytes.empty()) {
        const std::size_t length = utf8SequenceLength(bytes);
        if (length == 0) {
            text += QChar(static_cast<char16_t>(EscapedByte + static_cast<unsigned char>(bytes.front())));
            bytes.remove_prefix(1);
        } else {
            // Decoded here rather than by QString::fromUtf8, which drops a U+FEFF at the start of
            // what it decodes: a name may hold one anywhere.
            const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
            char32_t code = length == 1 ? byte(0) : byte(0) & (0x7F >> length);
            for (std::size_t i = 1; i < length; ++i)
                code = (code << 6) | (byte(i) & 0x3F);
            if (QChar::requiresSurrogates(code)) {
                text += QChar(QChar::highSurrogate(code));
                text += QChar(QChar::lowSurrogate(code));
            } else {
                text += QChar(static_cast<char16_t>(code));
            }
            bytes.remove_prefix(length);
        }
    }
    return text;
}

std::string fileNameBytes(const QString& text) {
    std::string bytes;
    qsizetype runStart = 0;
    const auto flushRun = [&](qsizetype end) { bytes += text.mid(runStart, end - runStart).toStdString(); };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text.at(i).unicode();
        // Only a lone low surrogate: as half of a pair it is part of a character.
        const bool paired = i > 0 && text.at(i - 1).isHighSurrogate();
        if (unit >= EscapedByte + 0x80 && unit <= EscapedByte + 0xFF && !paired) {
            flushRun(i);
            bytes += static_cast<char>(unit - EscapedByte);
            runStart = i + 1;
        }
    }
    flushRun(text.size());
    return bytes;
}

} // namespace vq
