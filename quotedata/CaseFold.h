// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text compared without regard to case, in every script: full Unicode case folding (so "ß", "SS"
// and "ss" are one, and so are final and plain sigma), then Unicode's composed normal form (NFC),
// so that a precomposed "é" and "e" with a combining accent are one too. On ASCII this is exactly
// lowering A to Z, done without ICU.

#include "files/TranslatableText.h"
#include "quotedata/TextEncoding.h"

#include <memory>
#include <string>
#include <string_view>

namespace vq {

// The failure thrown when ICU itself fails (out of memory, its data missing); %1 is ICU's own name
// of the error.
inline constexpr const char* CaseFoldFailure =
    VQ_TRANSLATE_NOOP("vq::FileFailure", "ICU cannot fold case: %1");

// Whether every byte is below 0x80.
bool isAscii(std::string_view bytes);

// Folds text again and again with the same buffers, as a search does for every piece of a file.
class CaseFolder {
  public:
    CaseFolder();
    ~CaseFolder();
    CaseFolder(const CaseFolder&) = delete;
    CaseFolder& operator=(const CaseFolder&) = delete;

    // The folded UTF-8 of `text`, read in `encoding` (UTF-8 or Windows-1252; the text of a UTF-16
    // file is held as UTF-8), valid until the next call. Folding and normalizing keep every CR and
    // LF of the text, in order, and make none.
    std::string_view fold(std::string_view text, TextEncoding encoding);

  private:
    struct Icu;
    std::unique_ptr<Icu> icu_;
    std::string utf8_, folded_, normalized_;
};

// The folded form of UTF-8 text, as CaseFolder gives it.
std::string foldCase(std::string_view utf8);

// Whether two texts are equal without regard to case, by folding both. Bytes that are no UTF-8
// (a file name can hold any) are compared as they are, only A to Z lowered.
bool equalIgnoringCase(std::string_view a, std::string_view b);

} // namespace vq
