// SPDX-License-Identifier: GPL-3.0-or-later
#include "quotedata/CaseFold.h"

#include "quotedata/AsciiCase.h"
#include "quotedata/Windows1252Characters.h"

#include <unicode/bytestream.h>
#include <unicode/normalizer2.h>
#include <unicode/stringpiece.h>
#include <unicode/ucasemap.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace vq {

struct CaseFolder::Icu {
    UCaseMap* caseMap = nullptr;
    const icu::Normalizer2* nfc = nullptr;
    ~Icu() { ucasemap_close(caseMap); }
};

bool isAscii(std::string_view bytes) {
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    // Eight bytes at a time: quote files are mostly ASCII, and a search looks at all of a file.
    for (; end - p >= 8; p += 8) {
        std::uint64_t chunk;
        std::memcpy(&chunk, p, 8);
        if (chunk & 0x8080808080808080ULL)
            return false;
    }
    for (; p < end; ++p)
        if (static_cast<unsigned char>(*p) >= 0x80)
            return false;
    return true;
}

CaseFolder::CaseFolder() : icu_(std::make_unique<Icu>()) {
    UErrorCode status = U_ZERO_ERROR;
    icu_->caseMap = ucasemap_open("", U_FOLD_CASE_DEFAULT, &status);
    icu_->nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status))
        throw std::runtime_error(withArgument(CaseFoldFailure, u_errorName(status)));
}

CaseFolder::~CaseFolder() = default;

std::string_view CaseFolder::fold(std::string_view text, TextEncoding encoding) {
    if (isAscii(text)) {
        folded_.resize(text.size());
        for (std::size_t i = 0; i < text.size(); ++i)
            folded_[i] = lowerAscii(text[i]);
        return folded_;
    }
    if (encoding == TextEncoding::Windows1252) {
        utf8_.clear();
        appendWindows1252AsUtf8(utf8_, text);
        text = utf8_;
    }
    // Folding makes a text at most three times as long ("ΐ", two bytes, folds to six).
    UErrorCode status = U_ZERO_ERROR;
    for (std::size_t room = text.size() * 3 + 16;;) {
        folded_.resize(room);
        const int32_t length =
            ucasemap_utf8FoldCase(icu_->caseMap, folded_.data(), static_cast<int32_t>(folded_.size()),
                                  text.data(), static_cast<int32_t>(text.size()), &status);
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            status = U_ZERO_ERROR;
            room = static_cast<std::size_t>(length);
            continue;
        }
        if (U_FAILURE(status))
            throw std::runtime_error(withArgument(CaseFoldFailure, u_errorName(status)));
        folded_.resize(static_cast<std::size_t>(length));
        break;
    }
    // Folded text is nearly always in NFC already; checking costs a fraction of normalizing.
    const icu::StringPiece piece(folded_.data(), static_cast<int32_t>(folded_.size()));
    if (icu_->nfc->isNormalizedUTF8(piece, status) || U_FAILURE(status))
        return folded_;
    normalized_.clear();
    icu::StringByteSink<std::string> sink(&normalized_, static_cast<int32_t>(folded_.size()));
    icu_->nfc->normalizeUTF8(0, piece, sink, nullptr, status);
    if (U_FAILURE(status))
        return folded_;
    return normalized_;
}

std::string foldCase(std::string_view utf8) {
    CaseFolder folder;
    return std::string(folder.fold(utf8, TextEncoding::Utf8));
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    if (isAscii(a) && isAscii(b))
        return equalIgnoringAsciiCase(a, b);
    if (!isValidUtf8(a) || !isValidUtf8(b))
        return equalIgnoringAsciiCase(a, b);
    // The first text is copied before the second is folded: both folds use the folder's buffers,
    // and the operands of == are evaluated in no fixed order.
    CaseFolder folder;
    const std::string foldedA(folder.fold(a, TextEncoding::Utf8));
    return foldedA == folder.fold(b, TextEncoding::Utf8);
}

} // namespace vq
