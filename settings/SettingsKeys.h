// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names of the files, sections and keys the suite keeps its settings under.

namespace vq::keys {

// Fixes the names by which settings are found again from one run to the next, so a changed value
// leaves whatever was stored under the old name unread.
inline constexpr const char* SettingsFile = "vekquote.ini";
inline constexpr const char* StorageFile = "VekQuote";
inline constexpr const char* ControlFile = "control.ini";

inline constexpr const char* QuoteFileSection = "quotefile";
// Callers may match this one without regard to case: settingsNameQuoteFile finds "FileName" as
// well as "filename".
inline constexpr const char* FileName = "filename";
inline constexpr const char* InstallDir = "InstallDir";
inline constexpr const char* FontSize = "FontSize";

inline constexpr const char* LastQuoteSection = "lastquote";
inline constexpr const char* PositionSection = "Position";
inline constexpr const char* FormStorageSection = "FormStorage";
inline constexpr const char* MarqueeSection = "Screen Saver.Marquee";
inline constexpr const char* MarqueeText = "Text";

// The keys below belong to the section named here and stand for the fields of PopupSettings, one
// key to a field.
inline constexpr const char* PopupSection = "popup";
inline constexpr const char* PopupShowAtLogin = "ShowAtLogin";
inline constexpr const char* PopupRepeatMinutes = "RepeatMinutes";
inline constexpr const char* PopupQuietFrom = "QuietFrom";
inline constexpr const char* PopupQuietTo = "QuietTo";
inline constexpr const char* PopupShowAs = "ShowAs";
inline constexpr const char* PopupQuoteOfTheDay = "QuoteOfTheDay";
inline constexpr const char* PopupMaxLength = "MaxLength";
inline constexpr const char* PopupFolderDraw = "FolderDraw";
inline constexpr const char* PopupLeaveOut = "LeaveOut";

// The two defaults differ by one letter, so each program has to pass its own to startQuoteFile.
inline constexpr const char* ViewerDefaultQuoteFile = "Quote.txt";
inline constexpr const char* PopupDefaultQuoteFile = "Quotes.txt";
inline constexpr int DefaultFontSize = 8;

} // namespace vq::keys
