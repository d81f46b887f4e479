// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small folder of quote files with one of each kind of entry a folder of collections can hold:
// files in both layouts and in UTF-8, Windows-1252 and UTF-16, a name that sorts first only in byte
// order, a hidden file, strfile's index beside its file and a .dat file alone, links to a file
// already taken and to files outside, a subfolder, a file no one may read, an empty file and a
// link to nothing.

#include "tests/support/StrangePaths.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Utf16Bytes.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace vqtest {

// What the folder's quotes are, in the order the collection numbers them.
struct FolderQuote {
    const char* file;
    std::string firstLine;
};

inline const std::vector<FolderQuote>& folderQuotes() {
    static const std::vector<FolderQuote> quotes = {
        {"Zeta.txt", "Zeta"},           {"a-suite.txt", "Alpha one"},
        {"a-suite.txt", "Alpha two"},   {"a-suite.txt", "Alpha three"},
        {"b-fortune", "Beta one"},      {"b-fortune", "Beta two"},
        {"b-fortune", "Beta three"},    {"c-1252.txt", "Caf\xE9 one"},
        {"c-1252.txt", "Caf\xE9 two"},  {"d-utf16.txt", "Delta \xC3\xA9 one"},
        {"d-utf16.txt", "Delta two"},   {"e-sayings.dat", "Epsilon"},
        {"g-outside", "Gamma outside"},
    };
    return quotes;
}

class QuoteFolderFixture {
  public:
    QuoteFolderFixture() : folder_(home_.file("quotes")) {
        namespace fs = std::filesystem;
        fs::create_directory(folder_);
        write("Zeta.txt", "Zeta\n"); // "Z" sorts before "a" in byte order
        write("a-suite.txt",
              "Alpha one\r\n\r\n\r\nAlpha two\r\ncaf\xC3\xA9 line\r\n\r\n\r\n\r\nAlpha three\r\n");
        write("b-fortune", "Beta one\n%\nBeta two\n\nsecond part\n%\n\nBeta three\n%\n");
        write("c-1252.txt", "Caf\xE9 one\r\n\r\n\r\nCaf\xE9 two\r\n");
        write("d-utf16.txt",
              utf16File(u"Delta \u00E9 one\r\n%\r\nDelta two\r\n%\r\n", vq::Utf16Order::LittleEndian));
        write("e-sayings.dat", "Epsilon\n"); // no "e-sayings" beside it: quotes like any file
        write("f-orphan.dat", std::string("\0\0\0\2\0\0\0\1", 8) + "x"); // an index whose file has gone
        write(".hidden", "Hidden\n");
        write("b-fortune.dat", std::string("\0\0\0\2\0\0\0\3", 8) + "Index\n");
        write("j-empty.txt", "");
        write("i-locked.txt", "Locked\n");
        fs::create_directory(path("sub"));
        write("sub/inside.txt", "Inside\n");
        vqtest::writeBytes(home_.file("outside.txt"), "Gamma outside\n");
        fs::create_symlink("a-suite.txt", path("a-suite.txt.u8"));
        fs::create_symlink("b-fortune", path("0-link-first")); // sorts first, yet the file's own name stays
        fs::create_symlink(home_.file("outside.txt"), path("g-outside"));
        fs::create_symlink(home_.file("outside.txt"), path("h-outside-again"));
        fs::create_symlink("nothing-here", path("k-dangling"));
        fs::create_symlink("sub", path("l-link-to-folder"));
        // An ordinary user reading the folder reaches every file but the one locked, whatever the umask.
        for (const std::string& open : {home_.path(), folder_, path("sub")})
            ::chmod(open.c_str(), 0755);
        for (const auto& entry : fs::recursive_directory_iterator(home_.path()))
            if (entry.is_regular_file() && !entry.is_symlink())
                ::chmod(entry.path().c_str(), 0644);
        ::chmod(path("i-locked.txt").c_str(), 0);
    }

    const std::string& folder() const { return folder_; }
    std::string path(const std::string& name) const { return folder_ + "/" + name; }
    TempHome& home() { return home_; }

    // The names a listing keeps, in order.
    static std::vector<std::string> quoteFileNames() {
        return {"Zeta.txt",      "a-suite.txt",  "b-fortune", "c-1252.txt",   "d-utf16.txt",
                "e-sayings.dat", "f-orphan.dat", "g-outside", "i-locked.txt", "j-empty.txt"};
    }

  private:
    void write(const std::string& name, const std::string& bytes) { writeBytes(path(name), bytes); }

    TempHome home_;
    std::string folder_;
};

} // namespace vqtest
