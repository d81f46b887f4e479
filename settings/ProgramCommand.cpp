// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ProgramCommand.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace vq {

namespace {

bool isProgram(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

std::string baseName(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The first program called `name` along `searchPath`, as execvp looks for it; a relative folder of
// the PATH depends on the folder a program is started in and is passed over.
std::string firstOnPath(const std::string& name, const std::string& searchPath) {
    std::size_t start = 0;
    while (start <= searchPath.size()) {
        const auto colon = std::min(searchPath.find(':', start), searchPath.size());
        const std::string folder = searchPath.substr(start, colon - start);
        start = colon + 1;
        if (folder.empty() || folder.front() != '/')
            continue;
        const std::string candidate = folder + "/" + name;
        if (isProgram(candidate))
            return candidate;
    }
    return {};
}

// The folders that every log-in session's PATH holds, whatever the desktop. One the user's shell
// adds (~/bin, ~/.local/bin) may be missing from the session's PATH at log-in, where a bare name
// would then start nothing.
bool isSystemFolder(const std::string& folder) {
    const std::string normal = std::filesystem::path(folder + "/").lexically_normal().string();
    for (const char* system : {"/usr/bin/", "/usr/local/bin/", "/bin/", "/usr/games/"})
        if (normal == system)
            return true;
    return false;
}

} // namespace

std::string suiteProgramPath(const std::string& programFolder, SuiteProgram program) {
    const bool viewer = program == SuiteProgram::Viewer;
    const std::string file = viewer ? "vekquote" : "VEKQuoteDS";
    for (const std::string& beside : {std::string("/"), std::string(viewer ? "/../viewer/" : "/../popup/")}) {
        const std::string path = programFolder + beside + file;
        if (isProgram(path))
            return std::filesystem::path(path).lexically_normal().string();
    }
    return {};
}

std::string desktopExec(const std::string& program, const std::string& searchPath) {
    const std::string name = baseName(program);
    const std::string found = firstOnPath(name, searchPath);
    std::error_code error;
    if (!found.empty() && isSystemFolder(found.substr(0, found.rfind('/'))) &&
        std::filesystem::equivalent(found, program, error))
        return execArgument(name);
    return execArgument(program);
}

std::string execArgument(const std::string& argument) {
    constexpr std::string_view reserved = " \t\n\"'\\><~|&;$*?#()`";
    const bool quoted = argument.empty() || argument.find_first_of(reserved) != std::string::npos;
    // The Exec rules first: quoting, and "%" kept from reading as a field code.
    std::string exec;
    if (quoted)
        exec += '"';
    for (const char c : argument) {
        if (c == '%')
            exec += '%';
        else if (quoted && (c == '"' || c == '`' || c == '$' || c == '\\'))
            exec += '\\';
        exec += c;
    }
    if (quoted)
        exec += '"';
    // Then the rules of every string value of the file, which are undone before the Exec ones.
    std::string value;
    for (const char c : exec) {
        switch (c) {
        case '\\':
            value += "\\\\";
            break;
        case '\n':
            value += "\\n";
            break;
        case '\t':
            value += "\\t";
            break;
        case '\r':
            value += "\\r";
            break;
        default:
            value += c;
        }
    }
    return value;
}

} // namespace vq
