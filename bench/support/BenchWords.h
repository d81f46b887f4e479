// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words and the fixed random generator the benchmarks build their quote files from, so every
// run measures the same files.

#include <cstdint>

namespace vqbench {

inline constexpr const char* Words[] = {
    "time",    "people", "way",      "water",  "word",    "river",   "friend", "heart",   "mind",   "truth",
    "nothing", "every",  "never",    "always", "little",  "great",   "good",   "man",     "woman",  "child",
    "world",   "life",   "death",    "love",   "fear",    "hope",    "wise",   "fool",    "gold",   "silver",
    "bread",   "house",  "door",     "road",   "morning", "evening", "night",  "day",     "year",   "hand",
    "eye",     "tongue", "patience", "virtue", "honest",  "labour",  "rest",   "sleep",   "early",  "late",
    "stone",   "moss",   "bird",     "bush",   "fire",    "smoke",   "cloud",  "silence", "speech", "book",
    "learn",   "teach",  "give",     "take",   "keep",    "lose",    "find",   "seek",    "speak",  "hear",
    "is",      "the",    "of",       "and",    "a",       "to",      "in",     "that",    "who",    "not"};
inline constexpr int WordCount = sizeof Words / sizeof Words[0];

// A small fixed generator, so every run measures the same file.
struct Random {
    std::uint64_t state;
    int below(int n) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((state >> 33) % static_cast<std::uint64_t>(n));
    }
};

} // namespace vqbench
