// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include "VersionInfo.h"

#include <QCommandLineParser>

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

// Bytes in a valid UTF-8 sequence at the start of `s`, 0 when none starts there.
std::size_t utf8SequenceLength(std::string_view s) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const auto continues = [&](std::size_t from, std::size_t count) {
        if (s.size() < from + count)
            return false;
        for (std::size_t i = from; i < from + count; ++i)
            if ((byte(i) & 0xC0) != 0x80)
                return false;
        return true;
    };
    const unsigned char first = byte(0);
    if (first < 0x80)
        return 1;
    if (first >= 0xC2 && first <= 0xDF)
        return continues(1, 1) ? 2 : 0;
    if (first >= 0xE0 && first <= 0xEF) {
        if (!continues(1, 2))
            return 0;
        // No overlong forms and no UTF-16 surrogates.
        if ((first == 0xE0 && byte(1) < 0xA0) || (first == 0xED && byte(1) > 0x9F))
            return 0;
        return 3;
    }
    if (first >= 0xF0 && first <= 0xF4) {
        if (!continues(1, 3))
            return 0;
        // No overlong forms and nothing beyond U+10FFFF.
        if ((first == 0xF0 && byte(1) < 0x90) || (first == 0xF4 && byte(1) > 0x8F))
            return 0;
        return 4;
    }
    return 0;
}

constexpr char16_t EscapedByte = 0xDC00;

std::string helpText(const ProgramDescription& program) {
    std::string text = std::string("Usage: ") + program.command + " [OPTION]..." +
                       (program.fileHelp ? " [FILE]" : "") + "\n" + program.summary + "\n\nOptions:\n" +
                       "  -h, --help     show this help and exit\n"
                       "  -v, --version  show the version and exit\n";
    if (program.fileHelp)
        text += std::string("\nFILE: ") + program.fileHelp + "\n";
    text += "\nQt's own options, such as -style and -platform, are accepted too.\n";
    return text;
}

// The version, then the copyright and licence lines as GNU programs print them.
std::string versionText(const ProgramDescription& program) {
    const VersionInfo& info = programVersionInfo();
    return std::string(program.command) + " (" + info.productName.toStdString() + ") " +
           info.fileVersion.toStdString() + "\n" + "Copyright (C) " + info.legalCopyright.toStdString() +
           "\n" +
           "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

CommandLine usageError(const ProgramDescription& program, const QString& problem) {
    CommandLine result;
    result.run = false;
    result.exitStatus = UsageErrorStatus;
    result.error = std::string(program.command) + ": " + argumentBytes(problem) + "; try '" +
                   program.command + " --help'\n";
    return result;
}

} // namespace

QString argumentText(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    while (!bytes.empty()) {
        const std::size_t length = utf8SequenceLength(bytes);
        if (length == 0) {
            text += QChar(static_cast<char16_t>(EscapedByte + static_cast<unsigned char>(bytes.front())));
            bytes.remove_prefix(1);
        } else {
            text += QString::fromUtf8(bytes.data(), static_cast<qsizetype>(length));
            bytes.remove_prefix(length);
        }
    }
    return text;
}

std::string argumentBytes(const QString& text) {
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
        return usageError(program, QStringLiteral("unexpected argument '%1'").arg(files.at(allowed)));
    if (!files.isEmpty()) {
        if (files.first().isEmpty())
            return usageError(program, QStringLiteral("the file name is empty"));
        result.file = argumentBytes(files.first());
    }
    return result;
}

CommandLine readCommandLine(const ProgramDescription& program, int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << argumentText(argv[i]);
    return readCommandLine(program, arguments);
}

int answerCommandLine(const CommandLine& commandLine) {
    std::fputs(commandLine.output.c_str(), stdout);
    std::fputs(commandLine.error.c_str(), stderr);
    return commandLine.exitStatus;
}

} // namespace vq
