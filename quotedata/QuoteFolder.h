// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which files of a folder are its quote files, as `fortune` takes a folder of collections: its
// regular files (links followed), not those in its subfolders, in byte order of their names, which
// is the same for every user and every locale. Left out without a word, as no quote files:
// - hidden files, whose names start with ".";
// - strfile's index files: NAME.dat where NAME is a quote file of the folder too. strfile writes
//   its index there, and fortune looks for it there. A NAME.dat alone is read like any other file:
//   it may be someone's quotes, and an index whose NAME has gone begins with a NUL byte (its version
//   number, big-endian), so it holds no text and is passed over as holding no quote;
// - every name of a file already taken under another name (Debian's NAME.u8 are links to NAME):
//   of the names of one file, the one that is no link is kept, else the first in order. A link to
//   a file outside the folder is a quote file of the folder.
// Subfolders, devices, named pipes and sockets are no quote files either.

#include <cstdint>
#include <string>
#include <vector>

namespace vq {

// A file of a collection that adds no quote to it, and why.
struct PassedOverFile {
    enum class Why {
        Unreadable, // a link to nothing, no permission, a read that failed
        NoQuote,    // read, but empty or without any quote
    };
    std::string name; // its name in the folder
    Why why;
    std::string reason; // for an unreadable file the system's words ("Permission denied")
};

struct QuoteFolder {
    // The folder as it was named.
    std::string path;
    // The quote files' names, in byte order.
    std::vector<std::string> names;
    // Entries that could not even be looked at, such as links to nothing, in byte order.
    std::vector<PassedOverFile> passedOver;
    // The quote files' sizes when they were listed, added up: the room their texts take together.
    std::uint64_t bytes = 0;

    // The path of a file of the folder.
    std::string pathOf(const std::string& name) const;
};

// Throws FileFailure("Cannot open file " + path, reason) when the folder cannot be read.
QuoteFolder listQuoteFolder(const std::string& path);

// Whether `path` names a folder, links followed.
bool isFolder(const std::string& path);

// The one check a path passes before it is taken as quotes: nothing when it is a folder this user
// can list or a quote file that can be read (quoteFileProblem, RegularFile.h), else the reason.
// Nothing is read, and nothing that might block is opened.
std::string quoteSourceProblem(const std::string& path);

} // namespace vq
