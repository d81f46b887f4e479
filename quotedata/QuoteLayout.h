// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two layouts a quote file is read in: the suite's own, where two empty lines end a quote, and
// that of the fortune collections most Linux systems carry, where a line holding just "%" does.

#include <cstddef>
#include <string_view>

namespace vq {

enum class QuoteLayout { Suite, Fortune };

inline bool isFortuneSeparator(std::string_view line) {
    return line == "%";
}

// Tells a file's layout from its lines, given one by one from the first, so that a reader that
// streams the file decides exactly as one that holds it whole.
//
// A file is a fortune file when its "%" lines outnumber its runs of two or more empty lines. So a
// file of the suite's layout stays one even when a quote holds a lone "%" line, a file with "%"
// lines and no such run is a fortune file, and a fortune file is still one when a few of its
// quotes hold a run of empty lines (some of Debian's do, in drawings and in long texts).
class LayoutDetector {
  public:
    void addLine(std::string_view line) {
        if (line.empty()) {
            if (++emptyInRow_ == 2)
                ++emptyRuns_;
            return;
        }
        emptyInRow_ = 0;
        if (isFortuneSeparator(line))
            ++separators_;
    }
    QuoteLayout layout() const {
        return separators_ > emptyRuns_ ? QuoteLayout::Fortune : QuoteLayout::Suite;
    }
    // Takes in the counts of `later`, the detector of the lines that follow these. Exact when the
    // last line given here was neither empty nor "%": no run of empty lines then spans the two.
    void addCountsOf(const LayoutDetector& later) {
        emptyInRow_ = later.emptyInRow_;
        emptyRuns_ += later.emptyRuns_;
        separators_ += later.separators_;
    }

  private:
    std::size_t emptyInRow_ = 0;
    std::size_t emptyRuns_ = 0;
    std::size_t separators_ = 0;
};

template <typename Lines> QuoteLayout detectLayout(const Lines& lines) {
    LayoutDetector detector;
    for (std::size_t i = 0; i < lines.size(); ++i)
        detector.addLine(lines[i]);
    return detector.layout();
}

} // namespace vq
