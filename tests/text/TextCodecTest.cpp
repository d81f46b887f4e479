// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/TextCodec.h"

#include <gtest/gtest.h>

namespace {

// A line shown on screen and then copied, searched for or written to the favourites must come back
// as the same bytes.
TEST(TextCodec, ValidUtf8ComesBackUnchangedWithALeadingByteOrderMark) {
    for (const std::string bytes :
         {"\xEF\xBB\xBFquote", "a \xEF\xBB\xBF b", "\xEF\xBB\xBF", "caf\xC3\xA9 \xE2\x82\xAC"}) {
        ASSERT_TRUE(vq::isValidUtf8(bytes));
        const QString text = vq::decodeText(bytes, vq::TextEncoding::Utf8);
        EXPECT_EQ(vq::encodeText(text, vq::TextEncoding::Utf8), bytes) << bytes;
    }
    EXPECT_EQ(vq::decodeText("\xEF\xBB\xBFx", vq::TextEncoding::Utf8), QString(QChar(0xFEFF)) + u'x');
}

TEST(TextCodec, EveryWindows1252ByteComesBackUnchanged) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const QString text = vq::decodeText(all, vq::TextEncoding::Windows1252);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(text[0x80], QChar(0x20AC));
    EXPECT_EQ(text[0x81], QChar(0x81)) << "an unassigned byte keeps its C1 control";
    EXPECT_EQ(vq::encodeText(text, vq::TextEncoding::Windows1252), all);
    EXPECT_EQ(vq::encodeText(QString(QChar(0x0100)) + QChar(0xD83D), vq::TextEncoding::Windows1252), "??");
}

} // namespace
