// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Initialization files with the rules Windows programs expect of them.
//
// Sections and keys are matched without regard to case; the first section and the first key of a
// name win; one pair of matching outer quotes is stripped from a value; lines starting with ";" are
// comments. Every read looks at the file as it is now; every write rewrites the whole file
// atomically and keeps each line it does not change byte for byte, unknown lines included. The one
// exception: a lone CR that a write or delete brings right before an LF becomes CR LF, since the
// two would otherwise read back as one line end and an empty line would be lost.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vq {

class IniFile {
  public:
    explicit IniFile(std::string path) : path_(std::move(path)) {}

    const std::string& fileName() const { return path_; }

    std::string readString(const std::string& section, const std::string& key, const std::string& def) const;
    // Decimal, or hexadecimal after "0x", within 32 bits; anything else gives `def`.
    std::int32_t readInteger(const std::string& section, const std::string& key, std::int32_t def) const;
    bool readBool(const std::string& section, const std::string& key, bool def) const;

    // The file as it is now, read once, for the reads of several keys that belong together (each
    // read of IniFile's own reads the file again). Reads as IniFile's reads do.
    class Snapshot {
      public:
        std::string readString(const std::string& section, const std::string& key,
                               const std::string& def) const;
        std::int32_t readInteger(const std::string& section, const std::string& key, std::int32_t def) const;
        bool readBool(const std::string& section, const std::string& key, bool def) const;

      private:
        friend class IniFile;
        explicit Snapshot(std::string bytes) : bytes_(std::move(bytes)) {}
        std::string bytes_;
    };
    Snapshot snapshot() const;

    // Writes create the file, the section and the key as needed. A write that cannot be done, or a
    // name or value holding a line break, throws FileFailure("Unable to write to " + path, reason).
    // So does a write that another program of the suite keeps waiting longer than FileLock allows:
    // each write reads, changes and replaces the file under the file's lock, so writes of two
    // programs at once both land.
    void writeString(const std::string& section, const std::string& key, const std::string& value);
    // Several keys of one section, as writeString one after the other would write them, but in one
    // replacement of the file: a crash leaves all of them written or none.
    void writeStrings(const std::string& section,
                      const std::vector<std::pair<std::string, std::string>>& entries);
    void writeInteger(const std::string& section, const std::string& key, std::int32_t value);
    void writeBool(const std::string& section, const std::string& key, bool value);

    // Removes the key's line; a missing key is no error.
    void deleteKey(const std::string& section, const std::string& key);

    // The key names of the section, in the order of the file.
    std::vector<std::string> sectionKeys(const std::string& section) const;

    // The file's text while a change is being made: what it lists is the file as the change finds
    // it, and what it writes and deletes reaches the file in one replacement when the change ends.
    class Change {
      public:
        std::vector<std::string> sectionKeys(const std::string& section) const;
        // As IniFile::writeString; a name or value holding a line break throws before anything is
        // written.
        void writeString(const std::string& section, const std::string& key, const std::string& value);
        void deleteKey(const std::string& section, const std::string& key);

      private:
        friend class IniFile;
        Change(std::string& bytes, const std::string& path) : bytes_(bytes), path_(path) {}
        std::string& bytes_;
        const std::string& path_;
        bool changed_ = false;
    };
    // Runs `change` on the file as it is now and replaces the file once with the result, all under
    // the file's lock: a crash leaves every change made or none, and another program's change of
    // the same file comes wholly before or wholly after. Throws as writeString does.
    void change(const std::function<void(Change&)>& change);

    // Longest value a read returns.
    static constexpr std::size_t MaxValueLength = 2047;

  private:
    // Under the file's lock: reads the file (empty when missing), lets `change` edit the bytes and
    // replaces the file when it returns true. A file that exists but cannot be read is refused
    // when `createsFile` (a write), and left alone otherwise (a delete finds nothing in it).
    void rewrite(const std::function<bool(std::string&)>& change, bool createsFile);

    std::string path_;
};

// Parses an integer by the rules of readInteger; false when the text is no integer.
bool parseIniInteger(const std::string& text, std::int32_t& value);

} // namespace vq
