// SPDX-License-Identifier: GPL-3.0-or-later
// Programs of the suite writing the same file at the same moment, as real processes let go from one
// start line: every append to the favourites file and every key written to a settings file must be
// there afterwards. And a lock that another program keeps too long gives the write's own failure
// message after a few seconds, never a hang.

#include "ChildProcess.h"
#include "FavouritesAppend.h"
#include "FileLock.h"
#include "IniFile.h"
#include "LineList.h"
#include "PlacementRecord.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <sys/wait.h>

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
                record.NormPos = {program, k, program + 100, k + 100};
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
        EXPECT_EQ(vq::readPlacementRecord(ini, "Position" + std::to_string(program), 1920, 1080).NormPos,
                  (vq::PlacementRect{program, 8, program + 100, 108}));
    std::cout << "[two programs] settings file: " << attempted << " keys written by " << programs
              << " processes at once, " << lost << " lost" << std::endl;
    EXPECT_EQ(lost, 0);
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
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().message + path);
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
