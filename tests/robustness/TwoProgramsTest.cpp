// SPDX-License-Identifier: GPL-3.0-or-later
// Programs of the suite writing the same file at the same moment, as real processes let go from one
// start line: every append to the favourites file and every key written to a settings file must be
// there afterwards. And a lock that another program keeps too long gives the write's own failure
// message after a few seconds, never a hang.

#include "converter/QuoteFileConversion.h"
#include "files/FileFailure.h"
#include "files/FileLock.h"
#include "quotedata/LineList.h"
#include "settings/IniFile.h"
#include "settings/PlacementRecord.h"
#include "settings/SettingsKeys.h"
#include "tests/robustness/ChildProcess.h"
#include "viewer/FavouritesAppend.h"
#include "viewer/ScreenSaverText.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <grp.h>
#include <map>
#include <memory>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using vqtest::Clock;

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Runs `programs` processes at once, `rounds` times over, each process given its number and the
// round; every process must end well within the time allowed.
void runTogether(int rounds, int programs, const std::function<void(int round, int program)>& work) {
    for (int round = 0; round < rounds; ++round) {
        vqtest::StartLine start;
        std::vector<std::unique_ptr<vqtest::ChildProcess>> children;
        for (int p = 0; p < programs; ++p)
            children.push_back(std::make_unique<vqtest::ChildProcess>([&, p] { work(round, p); }, &start));
        start.release();
        const auto deadline = Clock::now() + std::chrono::seconds(60);
        for (auto& child : children) {
            int status = 0;
            ASSERT_TRUE(child->waitUntil(deadline, status)) << "a writer hangs";
            ASSERT_TRUE(WIFEXITED(status)) << "a writer crashed";
            ASSERT_EQ(WEXITSTATUS(status), 0) << "a write failed";
        }
    }
}

TEST(TwoPrograms, AppendingFavouritesAtOnceLosesNoQuote) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const std::string path = temp.path().toStdString() + "/FavQuote.txt";
    constexpr int rounds = 8, programs = 3, appends = 10;
    runTogether(rounds, programs, [&](int round, int program) {
        for (int a = 0; a < appends; ++a)
            vq::appendToFavourites(path,
                                   QString::asprintf("round %d, viewer %d, quote %d\n", round, program, a));
    });

    const vq::LineList lines = vq::splitLines(readAll(path));
    int attempted = 0, lost = 0, doubled = 0;
    for (int round = 0; round < rounds; ++round)
        for (int program = 0; program < programs; ++program)
            for (int a = 0; a < appends; ++a) {
                ++attempted;
                const std::string quote = "round " + std::to_string(round) + ", viewer " +
                                          std::to_string(program) + ", quote " + std::to_string(a);
                const auto found = std::count(lines.begin(), lines.end(), quote);
                lost += found == 0;
                doubled += found > 1;
            }
    std::cout << "[two programs] favourites: " << attempted << " appends attempted by " << programs
              << " processes at once, " << lost << " lost" << std::endl;
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(doubled, 0);
    EXPECT_EQ(lines.size(), static_cast<std::size_t>(attempted) * 3)
        << "every quote followed by two empty lines";
}

// The converter rewriting the favourites file while a viewer appends to it: under one lock, the
// favourite goes in before the file is read or after it is replaced, and is in the result.
TEST(TwoPrograms, AConversionAndAnAppendAtOnceLoseNoQuote) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const std::string path = temp.path().toStdString() + "/FavQuote.txt";
    std::string quotes;
    for (int q = 0; q < 20000; ++q)
        quotes += "quote " + std::to_string(q) + " of a file laid out one quote a line\n";
    constexpr int rounds = 6;
    int lost = 0;
    for (int round = 0; round < rounds; ++round) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << quotes;
        const std::string favourite = "the favourite of round " + std::to_string(round);
        runTogether(1, 2, [&](int, int program) {
            if (program == 0)
                vq::convertQuoteFile(path, vq::InputLayout::OneQuotePerLine, {}, 4096);
            else
                vq::appendToFavourites(path, QString::fromStdString(favourite));
        });
        const vq::LineList lines = vq::splitLines(readAll(path));
        lost += std::count(lines.begin(), lines.end(), favourite) != 1;
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "quote 19999 of a file laid out one quote a line"),
                  1);
    }
    EXPECT_EQ(lost, 0) << "favourites lost in " << rounds << " rounds";
}

TEST(TwoPrograms, WritingKeysOfOneSettingsFileAtOnceKeepsEveryKey) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const std::string path = temp.path().toStdString() + "/vekquote.ini";
    constexpr int rounds = 4, programs = 3, keys = 12;
    runTogether(rounds, programs, [&](int round, int program) {
        vq::IniFile ini(path);
        for (int k = 0; k < keys; ++k) {
            const std::string key =
                "r" + std::to_string(round) + "p" + std::to_string(program) + "k" + std::to_string(k);
            ini.writeString("shared", key, "value of " + key);
            // A whole placement record now and then, as a closing viewer writes it, in one go.
            if (k % 4 == 0) {
                vq::PlacementRecord record;
                record.normalRect = {program, k, program + 100, k + 100};
                vq::writePlacementRecord(ini, "Position" + std::to_string(program), record, 1920, 1080,
                                         false);
            }
        }
    });

    const vq::IniFile ini(path);
    int attempted = 0, lost = 0;
    for (int round = 0; round < rounds; ++round)
        for (int program = 0; program < programs; ++program)
            for (int k = 0; k < keys; ++k) {
                ++attempted;
                const std::string key =
                    "r" + std::to_string(round) + "p" + std::to_string(program) + "k" + std::to_string(k);
                lost += ini.readString("shared", key, "<lost>") != "value of " + key;
            }
    for (int program = 0; program < programs; ++program)
        EXPECT_EQ(vq::readPlacementRecord(ini, "Position" + std::to_string(program), 1920, 1080).normalRect,
                  (vq::PlacementRect{program, 8, program + 100, 108}));
    std::cout << "[two programs] settings file: " << attempted << " keys written by " << programs
              << " processes at once, " << lost << " lost" << std::endl;
    EXPECT_EQ(lost, 0);
}

// Viewers setting their quotes as screen saver text at the same moment: control.ini, marquee.txt and
// the "lastquote" lines each end up holding one quote whole, never lines of two.
TEST(TwoPrograms, SettingTheScreenSaverTextAtOnceNeverMixesTwoQuotes) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const std::string folder = temp.path().toStdString();
    const vq::ScreenSaverFiles files{folder + "/control.ini", folder + "/marquee.txt"};
    const std::string settingsPath = folder + "/vekquote.ini";
    // Quotes of different lengths, so that a longer one's last lines would outlive a mix.
    constexpr int programs = 3;
    std::vector<std::vector<std::string>> quotes(programs);
    for (int p = 0; p < programs; ++p)
        for (int line = 0; line < 2 + 2 * p; ++line)
            quotes[p].push_back("viewer " + std::to_string(p) + " line " + std::to_string(line));

    int mixed = 0;
    constexpr int rounds = 15;
    for (int round = 0; round < rounds; ++round) {
        runTogether(1, programs, [&](int, int p) {
            vq::IniFile settings(settingsPath);
            for (int k = 0; k < 4; ++k)
                vq::setScreenSaverText(quotes[p], vq::TextEncoding::Utf8, settings, files);
        });
        const vq::IniFile settings(settingsPath);
        std::map<std::string, std::string> recorded;
        for (const std::string& key : settings.sectionKeys(vq::keys::LastQuoteSection))
            recorded[key] = settings.readString(vq::keys::LastQuoteSection, key, "");
        bool whole = false;
        for (const auto& quote : quotes) {
            std::map<std::string, std::string> expected;
            for (std::size_t i = 0; i < quote.size(); ++i)
                expected[std::to_string(i)] = quote[i];
            whole = whole || recorded == expected;
        }
        mixed += !whole;
        const auto control =
            vq::IniFile(files.controlFile).readString(vq::keys::MarqueeSection, vq::keys::MarqueeText, "");
        const auto text = readAll(files.textFile);
        bool controlWhole = false, textWhole = false;
        for (const auto& quote : quotes) {
            // The settings file gives its values without their leading blank.
            controlWhole = controlWhole || " " + control == vq::screenSaverLine(quote);
            textWhole = textWhole || text == vq::screenSaverLine(quote) + "\n";
        }
        EXPECT_TRUE(controlWhole) << control;
        EXPECT_TRUE(textWhole) << text;
    }
    std::cout << "[two programs] screen saver text: " << rounds << " rounds of " << programs
              << " viewers at once, " << mixed << " with the lines of two quotes" << std::endl;
    EXPECT_EQ(mixed, 0);
}

// Takes on an ordinary user's identity for good: the child runs as that user from here on.
void becomeUser(uid_t user) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(user) != 0 || ::setuid(user) != 0)
        ::_exit(9);
}

// Two users who share a folder (a favourites file in a common InstallDir) share its lock: the lock
// file one user makes lets the other in, who locks it through a read-only descriptor.
TEST(TwoPrograms, UsersSharingAFolderShareItsLocks) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "running processes as two users needs root";
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    ASSERT_EQ(::chmod(temp.path().toLocal8Bit().constData(), 0777), 0);
    const std::string path = temp.path().toStdString() + "/FavQuote.txt";
    const std::string lockPath = vq::lockFilePath(path);
    constexpr uid_t firstUser = 60001, secondUser = 60002;

    vqtest::StartLine letGo;
    vqtest::ChildProcess holder([&] {
        becomeUser(firstUser);
        ::umask(022);
        const vq::FileLock lock(path);
        if (!lock.held())
            ::_exit(2);
        letGo.closeInChild();
        letGo.wait();
    });
    holder.begun();
    struct stat st {};
    for (int i = 0; i < 500 && ::stat(lockPath.c_str(), &st) != 0; ++i)
        ::usleep(10 * 1000);
    ASSERT_EQ(::stat(lockPath.c_str(), &st), 0) << "the first user made no lock file";
    EXPECT_EQ(st.st_uid, firstUser);
    EXPECT_EQ(st.st_mode & 0777, 0644u) << "the permissions the umask allows";
    ::usleep(100 * 1000); // the holder has its lock by now

    const auto runAsSecondUser = [&](std::chrono::milliseconds wait, bool expectHeld) {
        vqtest::ChildProcess other([&] {
            becomeUser(secondUser);
            const vq::FileLock lock(path, wait);
            ::_exit(lock.held() == expectHeld && lock.acquired() == expectHeld ? 0 : 3);
        });
        int status = 0;
        EXPECT_TRUE(other.waitUntil(Clock::now() + std::chrono::seconds(20), status));
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << (expectHeld ? "the second user could not lock the file"
                           : "the second user went ahead unlocked");
    };
    runAsSecondUser(std::chrono::milliseconds(0), false);
    letGo.release();
    int status = 0;
    EXPECT_TRUE(holder.waitUntil(Clock::now() + std::chrono::seconds(20), status));
    runAsSecondUser(std::chrono::milliseconds(5000), true);
}

// The lock is released when its holder ends, however it ends: a write that waited goes ahead.
TEST(TwoPrograms, AWriteWaitsForAnotherProgramsWriteAndThenGoesAhead) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const std::string path = temp.path().toStdString() + "/vekquote.ini";
    vqtest::ChildProcess holder([&] {
        const vq::FileLock lock(path);
        ::sleep(1);
        ::_exit(0);
    });
    holder.begun();
    ::usleep(100 * 1000);
    EXPECT_EQ(vq::FileLock(path, std::chrono::milliseconds(0)).acquired(), false)
        << "the child holds the lock";
    vq::IniFile(path).writeString("quotefile", "FontSize", "12");
    EXPECT_EQ(vq::IniFile(path).readString("quotefile", "FontSize", ""), "12");
    int status = 0;
    EXPECT_TRUE(holder.waitUntil(Clock::now() + std::chrono::seconds(10), status));
}

struct HeldLockCase {
    const char* name;
    std::function<void(const std::string& path)> write;
    const char* message; // followed by the path
};

class HeldLock : public testing::TestWithParam<HeldLockCase> {};

TEST_P(HeldLock, GivesTheWritesOwnFailureAfterAFewSeconds) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const std::string path = temp.path().toStdString() + "/file";
    const std::string before = "[quotefile]\r\nfilename=Quote.txt\r\n\r\n\r\n";
    std::ofstream(path, std::ios::binary) << before;

    // Another program holds the lock and does not let go.
    vqtest::StartLine never;
    vqtest::ChildProcess holder([&] {
        const vq::FileLock lock(path);
        never.wait();
    });
    holder.begun();
    ::usleep(100 * 1000);

    const auto start = Clock::now();
    try {
        GetParam().write(path);
        ADD_FAILURE() << "the write went ahead";
    } catch (const vq::FileFailure& e) {
        EXPECT_EQ(e.message(), GetParam().message + path);
        EXPECT_EQ(e.reason(), vq::FileLock::HeldElsewhere);
    }
    const auto waited = Clock::now() - start;
    EXPECT_GE(waited, vq::FileLock::DefaultWait - std::chrono::milliseconds(50));
    EXPECT_LT(waited, vq::FileLock::DefaultWait + std::chrono::seconds(10)) << "no hang";
    EXPECT_EQ(readAll(path), before);
}

INSTANTIATE_TEST_SUITE_P(
    Writes, HeldLock,
    testing::Values(
        HeldLockCase{"settings_write",
                     [](const std::string& p) { vq::IniFile(p).writeString("s", "k", "v"); },
                     "Unable to write to "},
        HeldLockCase{"settings_delete",
                     [](const std::string& p) { vq::IniFile(p).deleteKey("quotefile", "filename"); },
                     "Unable to write to "},
        HeldLockCase{"favourites_append",
                     [](const std::string& p) { vq::appendToFavourites(p, QStringLiteral("new quote\n")); },
                     "Cannot create file "}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
