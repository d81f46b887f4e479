// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/CommandLine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

namespace {

// The two descriptions differ in what matters to the tests: the last field tells about the file,
// and null there means the program takes none. Its help then leaves out [FILE], and the first
// plain argument is already an error.
const vq::ProgramDescription TakesAFile{"quoteprog", "org.example.quoteprog", "Shows quotes.", "Opens FILE."};
const vq::ProgramDescription TakesNone{"popprog", "org.example.popprog", "Pops up.", nullptr};

// Puts a full program path in front, as a shell would, so the arguments under test start at index
// 1. The list is taken by value, so the caller's table entry stays unchanged. Names that are no
// valid UTF-8 cannot go this way, since a QString would not keep their bytes; those tests call the
// argc and argv form directly.
vq::CommandLine read(const vq::ProgramDescription& program, QStringList arguments) {
    arguments.prepend(QStringLiteral("/usr/bin/") + QString::fromLatin1(program.command));
    return vq::readCommandLine(program, arguments);
}

struct RunCase {
    const char* name;
    QStringList arguments;
    std::string file;
};

// GoogleTest finds this through the type's namespace and prints the case's name in place of a dump
// of the object's bytes.
void PrintTo(const RunCase& c, std::ostream* out) {
    *out << c.name;
}

class CommandLineThatRuns : public testing::TestWithParam<RunCase> {};

// Output and error must both stay empty here: a program that goes on to run has nothing to print
// about its command line.
TEST_P(CommandLineThatRuns, StartsTheProgramWithItsFile) {
    const vq::CommandLine line = read(TakesAFile, GetParam().arguments);
    EXPECT_TRUE(line.run);
    EXPECT_EQ(line.file, GetParam().file);
    EXPECT_EQ(line.output, "");
    EXPECT_EQ(line.error, "");
}

// The rows with Qt options check that an option's value is not taken for the file. In -style
// Fusion -reverse a.txt, Fusion belongs to -style and -reverse takes no value, so a.txt is the one
// file left; were Fusion counted, a.txt would be refused as a second file. The case names become
// part of the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineThatRuns,
    testing::Values(RunCase{"no_arguments", {}, ""}, RunCase{"a_file", {"quotes.txt"}, "quotes.txt"},
                    RunCase{"a_name_with_blanks", {"my quotes.txt"}, "my quotes.txt"},
                    RunCase{"a_name_like_an_option_after_double_dash", {"--", "-x.txt"}, "-x.txt"},
                    RunCase{"qt_options_are_left_for_qt", {"-style", "Fusion", "-reverse", "a.txt"}, "a.txt"},
                    RunCase{"qt_options_with_two_dashes", {"--platform", "xcb", "a.txt"}, "a.txt"},
                    RunCase{"x11_options_are_left_for_qt",
                            {"-title", "My title", "-name", "fish", "-icon", "fish.png", "-visual", "0x21",
                             "a.txt"},
                            "a.txt"},
                    RunCase{"qt_options_with_their_value_after_an_equals_sign",
                            {"-style=Fusion", "-stylesheet=look.qss", "-qmljsdebugger=port:1234", "a.txt"},
                            "a.txt"},
                    RunCase{"every_other_option_of_qt",
                            {"-platformpluginpath",
                             "p",
                             "-platformtheme",
                             "t",
                             "-plugin",
                             "p",
                             "-qwindowgeometry",
                             "1x1",
                             "-qwindowicon",
                             "i",
                             "-qwindowtitle",
                             "t",
                             "-session",
                             "s",
                             "-geometry",
                             "1x1",
                             "-display",
                             ":1",
                             "-testability",
                             "-widgetcount",
                             "-qdevel",
                             "-qdebug",
                             "-nograb",
                             "-dograb",
                             "a.txt"},
                            "a.txt"}),
    [](const auto& info) { return info.param.name; });

// A file name from a file manager or a terminal may be any bytes: an old file's Windows-1252 name
// is no valid UTF-8, and must still name that very file.
TEST(CommandLine, AFileNameKeepsItsVeryBytes) {
    // The value of -title is no valid UTF-8 either: it has to be passed over without changing
    // which argument is found to be the file. The strings are variables because argv needs
    // writable characters, which literals do not give.
    std::string program = "/usr/bin/quoteprog", title = "-title", titleValue = "\xff title",
                file = "caf\xe9 \xc3.txt";
    // The count passed below is 4, without the closing null pointer, as main() receives it.
    char* argv[] = {program.data(), title.data(), titleValue.data(), file.data(), nullptr};
    const vq::CommandLine line = vq::readCommandLine(TakesAFile, 4, argv);
    EXPECT_TRUE(line.run);
    EXPECT_EQ(line.file, file);
}

// The test creates none of these files: the path is worked out from the text, with the current
// directory put before a relative name. So ./a/../b.txt loses its a and .. without a directory a
// being there, and a lone - is an ordinary file name.
TEST(CommandLine, AFileNameBecomesAFullPathByItsNameAlone) {
    const std::string here = std::filesystem::current_path().string();
    EXPECT_EQ(vq::absoluteFileName("caf\xe9.txt"), here + "/caf\xe9.txt");
    EXPECT_EQ(vq::absoluteFileName("./a/../b.txt"), here + "/b.txt");
    EXPECT_EQ(vq::absoluteFileName("-"), here + "/-");
    EXPECT_EQ(vq::absoluteFileName("/x//y/./z.txt"), "/x/y/z.txt");
}

TEST(CommandLine, HelpAndVersionGoToStandardOutputAndEndTheProgram) {
    for (const char* option : {"--help", "-h", "-?"}) {
        // The file beside the option must not start the program: help wins over a valid file name.
        const vq::CommandLine line = read(TakesAFile, {option, "a.txt"});
        EXPECT_FALSE(line.run) << option;
        EXPECT_EQ(line.exitStatus, 0);
        EXPECT_EQ(line.error, "");
        // With a start position of 0, rfind can match only at the very beginning, so a result of 0
        // means the output starts with this text and anything else gives npos.
        EXPECT_EQ(line.output.rfind("Usage: quoteprog [OPTION]... [FILE]\nShows quotes.\n", 0), 0u)
            << line.output;
        EXPECT_NE(line.output.find("Opens FILE."), std::string::npos);
    }
    EXPECT_EQ(read(TakesNone, {"--help"}).output.rfind("Usage: popprog [OPTION]...\nPops up.\n", 0), 0u);
    EXPECT_EQ(read(TakesNone, {"--help"}).output.find("FILE"), std::string::npos);

    // The whole output has to match, so an extra or missing line fails. The version needs at least
    // two numbers joined by dots: 1.2 and 1.2.3 match, a bare 1 does not.
    for (const char* option : {"--version", "-v"}) {
        const vq::CommandLine line = read(TakesNone, {option});
        EXPECT_FALSE(line.run);
        EXPECT_EQ(line.exitStatus, 0);
        EXPECT_EQ(line.error, "");
        // The version, then the copyright and licence lines in the form GNU programs use.
        EXPECT_TRUE(std::regex_match(
            line.output,
            std::regex(
                R"(popprog \(VEK Quote\) \d+(\.\d+)+\n)"
                R"(Copyright \(C\) 2026 The VEK Quote developers\n)"
                R"(License GPLv3\+: GNU GPL version 3 or later <https://gnu\.org/licenses/gpl\.html>\.\n)"
                R"(This is free software: you are free to change and redistribute it\.\n)"
                R"(There is NO WARRANTY, to the extent permitted by law\.\n)")))
            << line.output;
    }
}

// The description is held by pointer, so each row picks one of the two constants above, which live
// as long as the test program.
struct ErrorCase {
    const char* name;
    const vq::ProgramDescription* program;
    QStringList arguments;
    const char* error;
};

void PrintTo(const ErrorCase& c, std::ostream* out) {
    *out << c.name;
}

class CommandLineError : public testing::TestWithParam<ErrorCase> {};

// The error is compared whole, with its closing line break, and standard output must stay empty so
// that a script reading it gets no part of a message.
TEST_P(CommandLineError, IsOneLineOnStandardErrorAndStatusTwo) {
    const vq::CommandLine line = read(*GetParam().program, GetParam().arguments);
    EXPECT_FALSE(line.run);
    EXPECT_EQ(line.exitStatus, 2);
    EXPECT_EQ(line.output, "");
    EXPECT_EQ(line.error, GetParam().error);
}

// Where several things could be reported, the rows fix which one is: an unknown option beats
// --help, and the first argument too many is named. For a.txt b.txt that is b.txt when one file is
// allowed and a.txt when none is. Escapes are written per UTF-8 byte, so the single character
// U+202E comes out as \xE2\x80\xAE, while the ] after an escaped \x1B stays as it is.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineError,
    testing::Values(ErrorCase{"unknown_long_option",
                              &TakesAFile,
                              {"--bogus"},
                              "quoteprog: Unknown option 'bogus'; try 'quoteprog --help'\n"},
                    ErrorCase{"unknown_short_option",
                              &TakesAFile,
                              {"-x", "a.txt"},
                              "quoteprog: Unknown option 'x'; try 'quoteprog --help'\n"},
                    ErrorCase{"unknown_option_beside_help",
                              &TakesAFile,
                              {"--help", "--bogus"},
                              "quoteprog: Unknown option 'bogus'; try 'quoteprog --help'\n"},
                    ErrorCase{"qt_option_without_its_value",
                              &TakesAFile,
                              {"-style"},
                              "quoteprog: Missing value after '-style'; try 'quoteprog --help'\n"},
                    ErrorCase{"second_file",
                              &TakesAFile,
                              {"a.txt", "b.txt"},
                              "quoteprog: unexpected argument 'b.txt'; try 'quoteprog --help'\n"},
                    ErrorCase{"empty_file_name",
                              &TakesAFile,
                              {""},
                              "quoteprog: the file name is empty; try 'quoteprog --help'\n"},
                    ErrorCase{"file_for_a_program_that_takes_none",
                              &TakesNone,
                              {"a.txt", "b.txt"},
                              "popprog: unexpected argument 'a.txt'; try 'popprog --help'\n"},
                    // What the terminal would obey (a new title, a line break, text turned round)
                    // is printed as escapes, and the one line stays one line.
                    ErrorCase{"option_holding_a_terminal_command",
                              &TakesAFile,
                              {"--\x1b]0;TITLE\x07"},
                              "quoteprog: Unknown option '\\x1B]0;TITLE\\x07'; try 'quoteprog --help'\n"},
                    ErrorCase{"argument_holding_a_line_break_and_an_override",
                              &TakesNone,
                              {QString::fromUtf16(u"evil\n\u202etxt.exe")},
                              "popprog: unexpected argument 'evil\\x0A\\xE2\\x80\\xAEtxt.exe'; try 'popprog "
                              "--help'\n"}),
    [](const auto& info) { return info.param.name; });

// A name that is no UTF-8 is printed as the bytes it was, each escaped, never a raw byte that an
// eight-bit terminal would take for a control.
TEST(CommandLine, AnArgumentThatIsNoUtf8IsPrintedAsEscapedBytes) {
    // 0xE9 opens a three-byte UTF-8 sequence that the lone 0x9B does not complete, so neither byte
    // is part of a character. On an eight-bit terminal 0x9B starts a control sequence by itself.
    std::string program = "/usr/bin/popprog", argument = "caf\xe9\x9b";
    char* argv[] = {program.data(), argument.data(), nullptr};
    EXPECT_EQ(vq::readCommandLine(TakesNone, 2, argv).error,
              "popprog: unexpected argument 'caf\\xE9\\x9B'; try 'popprog --help'\n");
}

} // namespace
