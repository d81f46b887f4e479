// SPDX-License-Identifier: GPL-3.0-or-later
// File names between bytes and text: every name comes back as the very bytes it was.
#include "text/FileNameText.h"
#include "files/AtomicFile.h"
#include "files/FileFailure.h"
#include "quotedata/TextEncoding.h"

#include <QDir>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

TEST(FileNameText, TurnsBackIntoItsVeryBytes) {
    for (const std::string bytes :
         {"plain", "caf\xc3\xa9", "\xf0\x9f\x98\x80 emoji", "\xe2\x80\x9cquoted\xe2\x80\x9d", "caf\xe9",
          "\xff\xfe", "cut \xc3", "overlong \xc0\xaf", "surrogate \xed\xa0\x80", "beyond \xf4\x90\x80\x80",
          "\xe9\xf0\x9f\x98\x80\xe9", "\x80", "\xef\xbb\xbfmarked", "mark \xef\xbb\xbf inside"}) {
        EXPECT_EQ(vq::fileNameBytes(vq::fileNameText(bytes)), bytes) << bytes;
        if (vq::isValidUtf8(bytes)) {
            const QString text =
                QStringDecoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom)
                    .decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
            EXPECT_EQ(vq::fileNameText(bytes), text) << "valid text reads as itself";
        }
    }
}

// Qt's file functions spell a name as UTF-8, so a Windows-1252 name would be replaced under
// another name; replacements go by the name's bytes, so the file itself gets the new bytes and no
// other file appears.
TEST(FileNameText, AFileTheToolkitCannotNameIsReplacedByItsBytes) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = vq::fileNameBytes(dir.path()) + "/caf\xe9.txt";
    std::ofstream(path, std::ios::binary) << "old";
    vq::writeFileAtomically(path, "new");
    std::ifstream kept(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "new");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path().toStdString()), {}), 1)
        << "no file of another name";
}

} // namespace
