// SPDX-License-Identifier: GPL-3.0-or-later
// The popup's draw from a folder under the user's rules: files left out, every file equally likely
// against every quote, and the cap on the length across the folder's files.

#include "popup/pick/PopupDraw.h"
#include "popup/pick/PopupFolderQuote.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <stdexcept>

namespace {

vq::PopupDrawRules drawRules(std::size_t maxLength, bool everyFileEqually = false,
                             std::vector<std::string> leaveOut = {}) {
    vq::PopupDrawRules rules;
    rules.maxLength = maxLength;
    rules.everyFileEqually = everyFileEqually;
    rules.leaveOut = std::move(leaveOut);
    return rules;
}

class FolderRules : public testing::Test {
  protected:
    FolderRules() { std::filesystem::create_directory(folder_); }
    void write(const std::string& name, const std::string& bytes) {
        vqtest::writeBytes(folder_ + "/" + name, bytes);
    }
    const std::string& folder() const { return folder_; }

    // The captions of every number the draw may give, the draw asked for how many it gave.
    std::vector<std::string> everyCaption(const vq::PopupDrawRules& rules) const {
        std::size_t askedFor = 1;
        std::vector<std::string> captions;
        for (std::size_t k = 0; k < askedFor; ++k) {
            captions.push_back(vq::choosePopupFolderQuote(folder_, rules, [&](std::size_t n) {
                                   askedFor = n;
                                   return k;
                               }).caption);
        }
        return captions;
    }

  private:
    vqtest::TempHome home_;
    std::string folder_ = home_.file("quotes");
};

TEST_F(FolderRules, FilesLeftOutAreNeverDrawnFromAndAllLeftOutFailsAsAFolderWithoutQuotes) {
    write("a.txt", "Alpha\r\n\r\n\r\nAlpha two\r\n");
    write("b", "Beta\n%\nBeta two\n%\n");
    write("c.txt", "Gamma\r\n");
    EXPECT_EQ(everyCaption(drawRules(0, false, {"b"})),
              (std::vector<std::string>{"\n\rAlpha\n\r", "\n\rAlpha two", "\n\rGamma"}));
    EXPECT_EQ(everyCaption(drawRules(0, false, {"a.txt", "c.txt", "not-there"})),
              (std::vector<std::string>{"\n\rBeta", "\n\rBeta two"}));
    // Counted and numbered among the files drawn from: Gamma follows Alpha's two, not Beta's too.
    const vq::PopupFolderChoice gamma = vq::choosePopupFolderQuote(
        folder(), drawRules(0, false, {"b"}), [](std::size_t) { return std::size_t{2}; });
    EXPECT_EQ(gamma.caption, "\n\rGamma");
    EXPECT_EQ(gamma.quoteCount, 3u);
    EXPECT_EQ(gamma.number, 2u);

    const vq::PopupDrawRules allOut = drawRules(0, false, {"a.txt", "b", "c.txt"});
    EXPECT_EQ(vq::choosePopupFolderQuote(folder(), allOut,
                                         [](std::size_t) -> std::size_t { throw std::logic_error("drawn"); })
                  .quoteCount,
              0u);
    try {
        vq::drawPopupQuote(folder(), allOut, [](std::size_t) { return std::size_t{0}; });
        ADD_FAILURE() << "no failure";
    } catch (const std::runtime_error& failure) {
        EXPECT_EQ(std::string(failure.what()), "Cannot open file " + folder());
    }
}

// A folder's quote of the suite's layout counts by what the popup shows of it, its first block;
// each quote short enough in any file is drawn once, and with none short enough the shortest of
// the folder, in its file's encoding.
TEST_F(FolderRules, TheCapReachesAcrossTheFilesByWhatThePopupShows) {
    write("a.txt", "Short\r\n\r\nbut its second block is long\r\n\r\n\r\nA quote too long\r\n");
    write("b", "Tiny\n%\nMuch too long\n%\n");
    write("c.txt", "Caf\xE9\r\n");
    EXPECT_EQ(everyCaption(drawRules(5)),
              (std::vector<std::string>{"\n\rShort\n\r", "\n\rTiny", "\n\rCaf\xE9"}));

    const vq::PopupFolderChoice shortest =
        vq::choosePopupFolderQuote(folder(), drawRules(3), [](std::size_t) -> std::size_t {
            throw std::logic_error("nothing to draw among");
        });
    EXPECT_EQ(shortest.caption, "\n\rTiny") << "four characters, before Caf\xE9 of four";
    EXPECT_EQ(shortest.quoteCount, 5u);
    EXPECT_EQ(shortest.number, 2u);

    const vq::PopupFolderChoice cafe =
        vq::choosePopupFolderQuote(folder(), drawRules(5), [](std::size_t) { return std::size_t{2}; });
    EXPECT_EQ(cafe.file, folder() + "/c.txt");
    EXPECT_EQ(cafe.encoding, vq::TextEncoding::Windows1252);
    EXPECT_EQ(cafe.number, 4u);
}

// Every file equally likely draws among the files with a quote short enough, then among those
// quotes of the file drawn.
TEST_F(FolderRules, EveryFileEquallyLikelyDrawsAFileThenAQuoteShortEnough) {
    write("a", "Long one\n%\nA\n%\nLong two\n%\nB\n%\n");
    write("b", "Much too long\n%\n");
    write("c", "C\n%\n");
    std::vector<std::size_t> asked;
    const auto drawLast = [&asked](std::size_t n) {
        asked.push_back(n);
        return n - 1;
    };
    const vq::PopupFolderChoice choice = vq::choosePopupFolderQuote(folder(), drawRules(1, true), drawLast);
    EXPECT_EQ(asked, (std::vector<std::size_t>{2, 1})) << "files a and c, then C alone";
    EXPECT_EQ(choice.caption, "\n\rC");
    asked.clear();
    EXPECT_EQ(vq::choosePopupFolderQuote(folder(), drawRules(1, true),
                                         [&](std::size_t n) {
                                             asked.push_back(n);
                                             return asked.size() == 1 ? std::size_t{0} : n - 1;
                                         })
                  .caption,
              "\n\rB");
    EXPECT_EQ(asked, (std::vector<std::size_t>{2, 2}));
}

TEST_F(FolderRules, OverManyDrawsEachFileIsNearlyAsLikelyAsTheOtherOrEachQuote) {
    write("one", "The one\n%\n");
    std::string many;
    for (int i = 0; i < 99; ++i)
        many += "Quote " + std::to_string(i) + "\n%\n";
    write("many", many);

    struct Case {
        vq::PopupDrawRules rules;
        int lowest, highest; // times the one quote is shown in 2000 draws
    };
    // Each file equally likely: binomial with p = 1/2, 1000 expected, 22 standard deviation; 850
    // and 1150 lie seven out. Each quote equally likely: p = 1/100, 20 expected, 4.4 deviation.
    for (const Case& c : {Case{drawRules(0, true), 850, 1150}, Case{drawRules(0), 0, 60}}) {
        std::mt19937_64 engine(20270103);
        const vq::RandomDraw seeded = [&engine](std::size_t n) {
            return std::uniform_int_distribution<std::size_t>(0, n - 1)(engine);
        };
        int theOne = 0;
        std::set<std::string> manyShown;
        for (int i = 0; i < 2000; ++i) {
            const std::string caption = vq::choosePopupFolderQuote(folder(), c.rules, seeded).caption;
            if (caption == "\n\rThe one")
                ++theOne;
            else
                manyShown.insert(caption);
        }
        EXPECT_GE(theOne, c.lowest) << c.rules.everyFileEqually;
        EXPECT_LE(theOne, c.highest) << c.rules.everyFileEqually;
        EXPECT_GE(manyShown.size(), 90u) << "the quotes of the large file all come up";
    }
}

} // namespace
