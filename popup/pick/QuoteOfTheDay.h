// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The quote of the day needs no memory of what was shown: its draws come from a generator seeded
// from the day and the path alone, so that each showing on one day repeats the first and any other
// day, or another file, draws afresh.

#include "popup/pick/PopupDrawRules.h"
#include "popup/pick/PopupQuote.h"

#include <string>

namespace vq {

// A draw (RandomDraw) whose sequence of numbers follows from `day` and the bytes of `path` alone,
// the same in every run of the program and on every build of it, each number exactly uniform
// below n.
RandomDraw quoteOfTheDayDraw(CalendarDay day, const std::string& path);

} // namespace vq
