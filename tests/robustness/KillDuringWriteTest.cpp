// SPDX-License-Identifier: GPL-3.0-or-later
// Every file the suite replaces, written by the suite's own code in a child process that is killed
// with SIGKILL at a few hundred moments spread over the whole write. After every kill each file must
// be whole: exactly as it was before, or exactly as one of the writes left it, never missing, never
// cut off; anything else left in the folder must be a whole copy too, and must not stop the next
// write.

#include "converter/QuoteFileConversion.h"
#include "files/AtomicFile.h"
#include "settings/IniFile.h"
#include "settings/PlacementRecord.h"
#include "settings/SettingsKeys.h"
#include "tests/robustness/ChildProcess.h"
#include "viewer/FavouritesAppend.h"
#include "viewer/ScreenSaverText.h"
#include "viewer/ViewerSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <sys/wait.h>

namespace {

using vq::ViewerSettings;

using vqtest::Clock;

constexpr int KillsPerScenario = 220;

using FileState = std::optional<std::string>; // nothing: the file does not exist

FileState readState(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writePlain(const std::string& path, const FileState& state) {
    if (!state) {
        std::filesystem::remove(path);
        return;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << *state;
}

// Lines of a quote file, so that rewriting a file takes long enough for kills to land inside it.
std::string quoteFileText(const std::string& tag, int quotes) {
    std::string text;
    for (int q = 0; q < quotes; ++q)
        text += tag + " quote " + std::to_string(q) +
                ", a line of ordinary length for a quote\r\n"
                "  second line of it, also of ordinary length\r\n\r\n\r\n";
    return text;
}

// A settings file as the viewer leaves it, with a long comment a user put there: the comment must
// survive, and makes the write long enough for kills to land inside it.
std::string settingsText() {
    std::string text = "[quotefile]\r\nfilename=/home/user/quotes/Quote.txt\r\nFontSize=10\r\n"
                       "[lastquote]\r\n0=old first line\r\n1=old second line\r\n2=old third line\r\n";
    for (int i = 0; i < 1000; ++i)
        text += "; note " + std::to_string(i) + ": lines the suite does not understand are kept\r\n";
    return text;
}

vq::PlacementRecord closingPlacement() {
    vq::PlacementRecord record;
    record.showCommand = 1;
    record.pixelsPerInch = 96;
    record.normalRect = {120, 80, 920, 680};
    return record;
}

// One kind of write: the files it touches, their state before it, and its steps. The child runs
// `run`; `replay` runs the same writes step by step in this process so that the state after each
// step can be taken down (for most writes the two are the same).
struct Scenario {
    std::string name;
    std::vector<std::string> files;
    std::function<std::map<std::string, FileState>(const std::string& dir)> before;
    std::function<void(const std::string& dir)> run;
    std::vector<std::function<void(const std::string& dir)>> replay;
    // Whether the files' states fit together (a converted file with its copy, say).
    std::function<bool(const std::map<std::string, FileState>&,
                       const std::map<std::string, FileState>& after)>
        consistent;
};

std::vector<Scenario> scenarios() {
    std::vector<Scenario> all;

    // The viewer closing: its placement record into vekquote.ini and VekQuote, then the quote file's
    // name and the text size into vekquote.ini, in that order, by the calls the main window makes.
    {
        Scenario s;
        s.name = "viewer close";
        s.files = {"vekquote.ini", "VekQuote"};
        s.before = [](const std::string&) {
            return std::map<std::string, FileState>{
                {"vekquote.ini", settingsText()},
                {"VekQuote", "[FormStorage]\r\nFormVersion=0\r\nNormPos=1,1,500,400\r\n"}};
        };
        const std::vector<std::function<void(const std::string&)>> steps{
            [](const std::string& dir) {
                vq::IniFile ini(dir + "/vekquote.ini");
                vq::writePlacementRecord(ini, vq::keys::PositionSection, closingPlacement(), 1920, 1080,
                                         false);
            },
            [](const std::string& dir) {
                vq::IniFile ini(dir + "/VekQuote");
                vq::writePlacementRecord(ini, vq::keys::FormStorageSection, closingPlacement(), 1920, 1080,
                                         false);
            },
            [](const std::string& dir) {
                ViewerSettings settings(dir + "/vekquote.ini");
                settings.setTextSize(12);
                settings.save("/home/user/quotes/Other.txt");
            }};
        s.replay = steps;
        s.run = [steps](const std::string& dir) {
            for (const auto& step : steps)
                step(dir);
        };
        all.push_back(s);
    }

    // Set screen saver text: control.ini, marquee.txt, then the "lastquote" keys of vekquote.ini,
    // by the command's own function. Step by step that is one write of each of the first two and,
    // in vekquote.ini, the old keys deleted one by one and the new ones written one by one.
    {
        Scenario s;
        s.name = "screen saver text";
        s.files = {"control.ini", "marquee.txt", "vekquote.ini"};
        s.before = [](const std::string&) {
            return std::map<std::string, FileState>{
                {"control.ini", "[Screen Saver.Marquee]\r\nText= an older quote\r\n[Other]\r\nKeep=1\r\n"},
                {"marquee.txt", " an older quote\n"},
                {"vekquote.ini", settingsText()}};
        };
        const std::vector<std::string> lines{"Quote line one,", "  line two", "and three."};
        const auto files = [](const std::string& dir) {
            return vq::ScreenSaverFiles{dir + "/control.ini", dir + "/marquee.txt"};
        };
        s.run = [=](const std::string& dir) {
            vq::IniFile settings(dir + "/vekquote.ini");
            vq::setScreenSaverText(lines, vq::TextEncoding::Utf8, settings, files(dir));
        };
        const std::string text = vq::screenSaverLine(lines);
        s.replay.push_back([=](const std::string& dir) {
            vq::IniFile(dir + "/control.ini")
                .writeString(vq::keys::MarqueeSection, vq::keys::MarqueeText, text);
        });
        s.replay.push_back(
            [=](const std::string& dir) { vq::writeFileAtomically(dir + "/marquee.txt", text + "\n"); });
        for (int key = 0; key < 3; ++key)
            s.replay.push_back([=](const std::string& dir) {
                vq::IniFile(dir + "/vekquote.ini").deleteKey(vq::keys::LastQuoteSection, std::to_string(key));
            });
        const std::vector<std::string> recorded{"Quote line one,", "line two", "and three."};
        for (std::size_t key = 0; key < recorded.size(); ++key)
            s.replay.push_back([=](const std::string& dir) {
                vq::IniFile(dir + "/vekquote.ini")
                    .writeString(vq::keys::LastQuoteSection, std::to_string(key), recorded[key]);
            });
        all.push_back(s);
    }

    // Add to favourites, as the dialog's OK does it.
    {
        Scenario s;
        s.name = "favourites append";
        s.files = {"FavQuote.txt"};
        s.before = [](const std::string&) {
            return std::map<std::string, FileState>{{"FavQuote.txt", quoteFileText("favourite", 1500)}};
        };
        s.run = [](const std::string& dir) {
            vq::appendToFavourites(dir + "/FavQuote.txt",
                                   QStringLiteral("A new favourite,\nof two lines.\n"));
        };
        s.replay = {s.run};
        all.push_back(s);
    }

    // The converter: the copy first, then the file itself. A converted file never stands beside an
    // old copy, and no copy is there before the first conversion.
    {
        Scenario s;
        s.name = "conversion";
        s.files = {"quotes.txt", "quotes.txt.bak"};
        s.before = [](const std::string&) {
            std::string text;
            for (int q = 0; q < 4000; ++q)
                text += "one quote per line, number " + std::to_string(q) + " of a long file\n";
            return std::map<std::string, FileState>{{"quotes.txt", text}, {"quotes.txt.bak", std::nullopt}};
        };
        s.run = [](const std::string& dir) {
            vq::convertQuoteFile(dir + "/quotes.txt", vq::InputLayout::OneQuotePerLine, {}, 64 * 1024);
        };
        s.replay = {s.run};
        s.consistent = [](const std::map<std::string, FileState>& seen,
                          const std::map<std::string, FileState>& after) {
            return seen.at("quotes.txt") != after.at("quotes.txt") ||
                   seen.at("quotes.txt.bak") == after.at("quotes.txt.bak");
        };
        all.push_back(s);
    }
    return all;
}

std::set<std::string> folderNames(const std::string& dir) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.insert(entry.path().filename().string());
    return names;
}

void prepare(const std::string& dir, const std::map<std::string, FileState>& states) {
    for (const auto& [name, state] : states)
        writePlain(dir + "/" + name, state);
}

std::map<std::string, FileState> readAll(const std::string& dir, const std::vector<std::string>& files) {
    std::map<std::string, FileState> states;
    for (const auto& name : files)
        states[name] = readState(dir + "/" + name);
    return states;
}

class KillDuringWrite : public testing::TestWithParam<std::size_t> {};

TEST_P(KillDuringWrite, LeavesEveryFileWhole) {
    const Scenario scenario = scenarios()[GetParam()];
    // In memory where there is a memory file system: a SIGKILL leaves the page cache as it is, so
    // the disk adds nothing to what the test sees, while its flushes, of widely varying length,
    // would bunch the kills up in front of the moments where files are renamed into place.
    QTemporaryDir temp(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                           ? QStringLiteral("/dev/shm/vekquote-kill-XXXXXX")
                           : QDir::tempPath() + QStringLiteral("/vekquote-kill-XXXXXX"));
    ASSERT_TRUE(temp.isValid());
    const std::string dir = temp.path().toStdString();
    const auto before = scenario.before(dir);

    // Every state each file goes through: before, and after each step, taken down in this process.
    std::map<std::string, std::vector<FileState>> allowed;
    prepare(dir, before);
    for (const auto& name : scenario.files)
        allowed[name].push_back(before.at(name));
    for (const auto& step : scenario.replay) {
        step(dir);
        for (const auto& name : scenario.files)
            if (allowed[name].back() != readState(dir + "/" + name))
                allowed[name].push_back(readState(dir + "/" + name));
    }
    std::map<std::string, FileState> after;
    for (const auto& name : scenario.files)
        after[name] = allowed[name].back();

    // The child's own write, unkilled: it ends where the steps end, and the longest it takes sets
    // the moments of the kills. Taken again every so often, since a busy machine may slow it down.
    Clock::duration longest{};
    const auto timeUnkilled = [&] {
        prepare(dir, before);
        vqtest::ChildProcess child([&] { scenario.run(dir); });
        const auto start = child.begun();
        int status = 0;
        ASSERT_TRUE(child.waitUntil(start + std::chrono::seconds(30), status)) << "the write hangs";
        longest = std::max(longest, Clock::now() - start);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the write failed";
        ASSERT_EQ(readAll(dir, scenario.files), after) << "the child's write ends elsewhere than its steps";
    };
    for (int i = 0; i < 3; ++i) {
        ASSERT_NO_FATAL_FAILURE(timeUnkilled());
    }
    const std::set<std::string> expectedNames = [&] {
        std::set<std::string> names = folderNames(dir);
        for (const auto& name : scenario.files)
            names.insert(name);
        return names;
    }();

    // The kills, at moments spread evenly from the start of the write to a little past its end.
    std::map<std::string, std::map<std::size_t, int>> outcomes; // file -> index of state -> kills
    int torn = 0;
    int failedUnkilled = 0;
    std::set<std::string> leftovers;
    for (int k = 0; k < KillsPerScenario; ++k) {
        if (k % 20 == 19) {
            ASSERT_NO_FATAL_FAILURE(timeUnkilled());
        }
        const auto span = longest + longest / 4;
        prepare(dir, before);
        vqtest::ChildProcess child([&] { scenario.run(dir); });
        const auto start = child.begun();
        vqtest::sleepUntil(start + span * (2 * k + 1) / (2 * KillsPerScenario));
        child.kill();
        int status = 0;
        ASSERT_TRUE(child.waitUntil(Clock::now() + std::chrono::seconds(30), status));
        if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
            ++failedUnkilled;

        const auto seen = readAll(dir, scenario.files);
        for (const auto& name : scenario.files) {
            const auto& states = allowed[name];
            const auto at = std::find(states.begin(), states.end(), seen.at(name));
            if (at == states.end()) {
                ++torn;
                ADD_FAILURE() << scenario.name << ": " << name << " torn after kill " << k << " ("
                              << (seen.at(name) ? std::to_string(seen.at(name)->size()) + " bytes"
                                                : "missing")
                              << ")";
            } else {
                ++outcomes[name][static_cast<std::size_t>(at - states.begin())];
            }
        }
        if (scenario.consistent) {
            EXPECT_TRUE(scenario.consistent(seen, after)) << "files out of step after kill " << k;
        }

        // A kill between the temporary copy's creation and its rename leaves that copy behind, whole
        // or not. It must be recognisable as one (the file's name and a random suffix) and never
        // stand in the way of the next write, which is checked below. Its name is hidden, so that
        // a folder of quote files never reads it as one of them.
        for (const auto& name : folderNames(dir)) {
            if (expectedNames.count(name))
                continue;
            leftovers.insert(name);
            bool named = false;
            for (const auto& file : scenario.files)
                named = named || (name.size() == file.size() + 10 &&
                                  name.compare(0, file.size() + 2, "." + file + ".") == 0);
            EXPECT_TRUE(named) << "a stray file " << name << " was left behind";
        }
    }
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(failedUnkilled, 0) << "a write that was not killed failed";

    // The next write after all this, with whatever the kills left, goes through to the end.
    prepare(dir, before);
    vqtest::ChildProcess child([&] { scenario.run(dir); });
    int status = 0;
    ASSERT_TRUE(child.waitUntil(child.begun() + std::chrono::seconds(30), status)) << "the next write hangs";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(readAll(dir, scenario.files), after);

    // The kills must have met the write at both ends and, where there are steps between, inside.
    std::ostringstream summary;
    summary << "[kill -9] " << scenario.name << ": " << KillsPerScenario << " kills over up to "
            << std::chrono::duration_cast<std::chrono::microseconds>(longest + longest / 4).count() << " us;";
    for (const auto& name : scenario.files) {
        const auto& counts = outcomes[name];
        summary << " " << name << " [";
        for (std::size_t i = 0; i < allowed[name].size(); ++i)
            summary << (i ? " " : "") << (counts.count(i) ? counts.at(i) : 0);
        summary << "]";
        EXPECT_GT(counts.count(0) ? counts.at(0) : 0, 0) << name << ": no kill landed before the write";
        EXPECT_GT(counts.count(allowed[name].size() - 1) ? counts.at(allowed[name].size() - 1) : 0, 0)
            << name << ": no kill landed after the write";
    }
    summary << "; torn " << torn << ", left behind " << leftovers.size();
    for (const auto& name : leftovers)
        summary << " " << name;
    std::cout << summary.str() << std::endl;
    RecordProperty("summary", summary.str());
}

INSTANTIATE_TEST_SUITE_P(Files, KillDuringWrite, testing::Range<std::size_t>(0, 4), [](const auto& info) {
    std::string name = scenarios()[info.param].name;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
});

} // namespace
