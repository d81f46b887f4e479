// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/PopupSettings.h"

#include "settings/SettingsKeys.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace vq {

namespace {

// Converts the popup's settings between one section of the settings file and a PopupSettings
// value. Reading takes a single snapshot and replaces text it cannot understand with a default, so
// a hand-edited entry does not stop the others from being read. Writing clamps the numbers, leaves
// out names the list cannot hold and passes all the keys on in one call, so they reach the file
// together.
bool sameWord(const std::string& text, const char* word) {
    return std::equal(
        text.begin(), text.end(), word, word + std::char_traits<char>::length(word), [](char a, char b) {
            // The casts matter because tolower is undefined for a negative char, which bytes above
            // 127 can be.
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
}

// A number out of range counts as 0 here and is not pulled to the nearest limit, unlike in
// writePopupSettings, which clamps.
int readBounded(const IniFile::Snapshot& file, const char* key, int most) {
    std::int32_t value = 0;
    if (!parseIniInteger(file.readString(keys::PopupSection, key, {}), value) || value < 0 || value > most)
        return 0;
    return value;
}

PopupShowAs readShowAs(const IniFile::Snapshot& file) {
    const std::string text = file.readString(keys::PopupSection, keys::PopupShowAs, {});
    if (sameWord(text, "notification"))
        return PopupShowAs::Notification;
    if (sameWord(text, "automatic"))
        return PopupShowAs::Automatic;
    // A missing or unknown word ends up here too.
    return PopupShowAs::Window;
}

const char* showAsWord(PopupShowAs showAs) {
    switch (showAs) {
    case PopupShowAs::Notification:
        return "notification";
    case PopupShowAs::Automatic:
        return "automatic";
    case PopupShowAs::Window:
        break;
    }
    return "window";
}

std::vector<std::string> splitNames(const std::string& text) {
    std::vector<std::string> names;
    std::size_t start = 0;
    // The search finds no slash in the last name, so its end becomes the text's length and the
    // next start passes it, ending the loop. Empty pieces are dropped: "a//b/" gives "a" and "b".
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('/', start), text.size());
        if (end > start)
            names.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

// An empty result is read back by splitNames as an empty list.
std::string joinNames(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        // A name that cannot be stored in the list is left out of it rather than breaking it up.
        if (name.empty() || name.find('/') != std::string::npos)
            continue;
        if (!text.empty())
            text += '/';
        text += name;
    }
    return text;
}

} // namespace

std::optional<MinuteOfDay> parseMinuteOfDay(const std::string& text) {
    const auto digit = [&](std::size_t i) { return std::isdigit(static_cast<unsigned char>(text[i])) != 0; };
    // The length is tested first, since the digit checks index up to 4. Both parts need two
    // digits: "08:30" passes and "8:30" does not.
    if (text.size() != 5 || text[2] != ':' || !digit(0) || !digit(1) || !digit(3) || !digit(4))
        return std::nullopt;
    const int hour = (text[0] - '0') * 10 + (text[1] - '0');
    const int minute = (text[3] - '0') * 10 + (text[4] - '0');
    if (hour > 23 || minute > 59)
        return std::nullopt;
    // "08:30" becomes 8 * 60 + 30 = 510.
    return MinuteOfDay{hour * 60 + minute};
}

// Expects 0 to 1439 minutes, because each character is built from a single digit: 510 gives
// "08:30", while an hour of 100 or more would run past '9'.
std::string formatMinuteOfDay(MinuteOfDay time) {
    const int hour = time.minutes / 60;
    const int minute = time.minutes % 60;
    return {static_cast<char>('0' + hour / 10), static_cast<char>('0' + hour % 10), ':',
            static_cast<char>('0' + minute / 10), static_cast<char>('0' + minute % 10)};
}

PopupSettings readPopupSettings(const IniFile& settingsFile) {
    // One look at the file for all the keys: they are read before every showing.
    const IniFile::Snapshot file = settingsFile.snapshot();
    PopupSettings s;
    s.showAtLogin = file.readBool(keys::PopupSection, keys::PopupShowAtLogin, false);
    s.repeatMinutes = readBounded(file, keys::PopupRepeatMinutes, MaxRepeatMinutes);
    const auto from = parseMinuteOfDay(file.readString(keys::PopupSection, keys::PopupQuietFrom, {}));
    const auto to = parseMinuteOfDay(file.readString(keys::PopupSection, keys::PopupQuietTo, {}));
    // Half a quiet time says nothing about when it ends or begins.
    if (from && to) {
        s.quietFrom = from;
        s.quietTo = to;
    }
    s.showAs = readShowAs(file);
    s.quoteOfTheDay = file.readBool(keys::PopupSection, keys::PopupQuoteOfTheDay, false);
    s.maxLength = readBounded(file, keys::PopupMaxLength, MaxQuoteLength);
    // Only the word "file", in any case, selects File; a missing or different word means Quote.
    s.folderDraw = sameWord(file.readString(keys::PopupSection, keys::PopupFolderDraw, {}), "file")
                       ? PopupFolderDraw::File
                       : PopupFolderDraw::Quote;
    s.leaveOut = splitNames(file.readString(keys::PopupSection, keys::PopupLeaveOut, {}));
    return s;
}

void writePopupSettings(IniFile& file, const PopupSettings& s) {
    // Both times are stored or both are blanked, and the dereferences below depend on this test. A
    // blank text is no valid time when read, so the quiet time is then unset.
    const bool quiet = s.quietFrom && s.quietTo;
    file.writeStrings(
        keys::PopupSection,
        {{keys::PopupShowAtLogin, s.showAtLogin ? "1" : "0"},
         {keys::PopupRepeatMinutes, std::to_string(std::clamp(s.repeatMinutes, 0, MaxRepeatMinutes))},
         {keys::PopupQuietFrom, quiet ? formatMinuteOfDay(*s.quietFrom) : std::string()},
         {keys::PopupQuietTo, quiet ? formatMinuteOfDay(*s.quietTo) : std::string()},
         {keys::PopupShowAs, showAsWord(s.showAs)},
         {keys::PopupQuoteOfTheDay, s.quoteOfTheDay ? "1" : "0"},
         {keys::PopupMaxLength, std::to_string(std::clamp(s.maxLength, 0, MaxQuoteLength))},
         {keys::PopupFolderDraw, s.folderDraw == PopupFolderDraw::File ? "file" : "quote"},
         {keys::PopupLeaveOut, joinNames(s.leaveOut)}});
}

} // namespace vq
