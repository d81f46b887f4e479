// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/CommandLine.h"

#include "desktop/VersionInfo.h"
#include "quotedata/OutsideText.h"
#include "text/FileNameText.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace vq {

namespace {

constexpr int UsageErrorStatus = 2;

// Every option Qt 6's application object and its X11 (xcb) plugin take from the command line; the
// first group with a value, as "-style Fusion" or "-style=Fusion". -geometry, -title and -icon are
// X11's names for -qwindowgeometry, -qwindowtitle and -qwindowicon; -display, -name and -visual
// are the xcb plugin's own, and -qdevel and -qdebug are old options QApplication still accepts.
constexpr const char* QtOptionsWithValue[] = {
    // QGuiApplication
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
    "qwindowtitle", "session", "style", "geometry", "title", "icon",
    // QApplication and QCoreApplication
    "stylesheet", "qmljsdebugger",
    // the xcb plugin
    "display", "name", "visual"};
constexpr const char* QtFlags[] = {"reverse", "testability", "widgetcount", "qdevel",
                                   "qdebug",  "nograb",      "dograb"};

std::string translated(const char* text) {
    return QCoreApplication::translate("vq::CommandLine", text).toStdString();
}

std::string helpText(const ProgramDescription& program) {
    //: --help: %1 is the program's command; [OPTION] and [FILE] are what may follow it.
    const char* usageWithFile = QT_TRANSLATE_NOOP("vq::CommandLine", "Usage: %1 [OPTION]... [FILE]");
    //: --help: %1 is the program's command; [OPTION] is what may follow it.
    const char* usageWithoutFile = QT_TRANSLATE_NOOP("vq::CommandLine", "Usage: %1 [OPTION]...");
    const char* usage = program.fileHelp ? usageWithFile : usageWithoutFile;
    std::string text =
        QCoreApplication::translate("vq::CommandLine", usage)
            .arg(QString::fromLatin1(program.command))
            .toStdString() +
        "\n" + QCoreApplication::translate("vq::ProgramDescription", program.summary).toStdString() + "\n\n" +
        translated(QT_TRANSLATE_NOOP("vq::CommandLine", "Options:")) + "\n" +
        //: --help: the option lines; keep the options and the column they start in.
        translated(QT_TRANSLATE_NOOP("vq::CommandLine", "  -h, --help     show this help and exit\n"
                                                        "  -v, --version  show the version and exit\n"));
    if (program.fileHelp)
        text += "\n" + translated(QT_TRANSLATE_NOOP("vq::CommandLine", "FILE:")) + " " +
                QCoreApplication::translate("vq::ProgramDescription", program.fileHelp).toStdString() + "\n";
    text += "\n" +
            translated(QT_TRANSLATE_NOOP(
                "vq::CommandLine", "Qt's own options, such as -style and -platform, are accepted too.")) +
            "\n";
    return text;
}

// The version, then the copyright and licence lines as GNU programs print them.
std::string versionText(const ProgramDescription& program) {
    const VersionInfo& info = programVersionInfo();
    return std::string(program.command) + " (" + info.productName.toStdString() + ") " +
           info.fileVersion.toStdString() + "\n" +
           //: --version: %1 is the year and the holders of the copyright.
           QCoreApplication::translate("vq::CommandLine", "Copyright (C) %1")
               .arg(info.legalCopyright)
               .toStdString() +
           "\n" +
           //: --version: the licence lines as GNU programs print them.
           translated(QT_TRANSLATE_NOOP(
               "vq::CommandLine",
               "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
               "This is free software: you are free to change and redistribute it.\n"
               "There is NO WARRANTY, to the extent permitted by law.\n"));
}

CommandLine usageError(const ProgramDescription& program, const QString& problem) {
    CommandLine result;
    result.run = false;
    result.exitStatus = UsageErrorStatus;
    // The problem quotes the argument as given, which may hold a terminal's commands.
    //: A wrong command line: %1 is the program's command, %2 what is wrong.
    result.error = QCoreApplication::translate("vq::CommandLine", "%1: %2; try '%1 --help'")
                       .arg(QString::fromLatin1(program.command),
                            QString::fromStdString(terminalText(fileNameBytes(problem))))
                       .toStdString() +
                   "\n";
    return result;
}

} // namespace

std::string absoluteFileName(const std::string& name) {
    std::error_code failed;
    const std::filesystem::path absolute = std::filesystem::absolute(name, failed);
    return failed ? name : absolute.lexically_normal().string();
}

CommandLine readCommandLine(const ProgramDescription& program, const QStringList& arguments) {
    QCommandLineParser parser;
    // Qt's options are single-dash words ("-style"), so no option is a bundle of one-letter ones.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({"h", "help", "?"}, {});
    const QCommandLineOption version({"v", "version"}, {});
    parser.addOption(help);
    parser.addOption(version);
    for (const char* name : QtOptionsWithValue)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name), {}, QStringLiteral("value")));
    for (const char* name : QtFlags)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));

    if (!parser.parse(arguments))
        return usageError(program, parser.errorText().chopped(parser.errorText().endsWith(u'.') ? 1 : 0));

    CommandLine result;
    if (parser.isSet(help) || parser.isSet(version)) {
        result.run = false;
        result.output = parser.isSet(help) ? helpText(program) : versionText(program);
        return result;
    }
    const QStringList files = parser.positionalArguments();
    if (const qsizetype allowed = program.fileHelp ? 1 : 0; files.size() > allowed)
        return usageError(program, QCoreApplication::translate("vq::CommandLine", "unexpected argument '%1'")
                                       .arg(files.at(allowed)));
    if (!files.isEmpty()) {
        if (files.first().isEmpty())
            return usageError(program,
                              QCoreApplication::translate("vq::CommandLine", "the file name is empty"));
        result.file = fileNameBytes(files.first());
    }
    return result;
}

CommandLine readCommandLine(const ProgramDescription& program, int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << fileNameText(argv[i]);
    return readCommandLine(program, arguments);
}

int answerCommandLine(const CommandLine& commandLine) {
    std::fputs(commandLine.output.c_str(), stdout);
    std::fputs(commandLine.error.c_str(), stderr);
    return commandLine.exitStatus;
}

} // namespace vq
