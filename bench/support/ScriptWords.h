// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Words of other scripts for the benchmarks' files: Greek, Cyrillic and CJK quotes, written with
// the same fixed random generator (BenchWords.h) so that every run measures the same files.

#include "bench/support/BenchWords.h"

#include <cstddef>
#include <string>

namespace vqbench {

inline constexpr const char* GreekWords[] = {
    "χρόνος", "ζωή",   "αγάπη",  "αλήθεια", "νους",  "κόσμος", "άνθρωπος", "καρδιά", "ημέρα", "φίλος",
    "ελπίδα", "φόβος", "δρόμος", "φως",     "νερό",  "λόγος",  "σιωπή",    "βιβλίο", "ψυχή",  "θάλασσα",
    "και",    "το",    "της",    "δεν",     "είναι", "ο",      "η",        "με",     "για",   "στο"};
inline constexpr const char* CyrillicWords[] = {
    "время",   "жизнь", "любовь", "правда", "ум",   "мир",   "человек", "сердце", "день", "друг",
    "надежда", "страх", "дорога", "свет",   "вода", "слово", "тишина",  "книга",  "душа", "море",
    "и",       "не",    "в",      "на",     "что",  "он",    "как",     "это",    "все",  "так"};
inline constexpr const char* CjkWords[] = {"時間", "人生", "愛",   "真理", "心", "世界", "人々", "日",
                                           "友",   "希望", "恐れ", "道",   "光", "水",   "言葉", "沈黙",
                                           "本",   "学ぶ", "教え", "の",   "は", "を",   "に",   "が",
                                           "と",   "学而", "時習", "知識", "山", "川"};
inline constexpr int ScriptWordCount = 30;

// A line of words of `script` (0 Greek, 1 Cyrillic, 2 CJK) of at least `bytes` bytes, its first
// letter a capital where the script has them.
inline std::string scriptLine(Random& random, int script, std::size_t bytes) {
    const char* const* words = script == 0 ? GreekWords : script == 1 ? CyrillicWords : CjkWords;
    std::string line;
    while (line.size() < bytes) {
        if (!line.empty() && script != 2)
            line += ' ';
        line += words[random.below(ScriptWordCount)];
    }
    return line;
}

} // namespace vqbench
