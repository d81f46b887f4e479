// SPDX-License-Identifier: GPL-3.0-or-later
#include "nameorder/Collation.h"

#include <QByteArray>
#include <QLocale>

#include <unicode/ucol.h>
#include <unicode/uset.h>
#include <unicode/utf16.h>

#include <map>
#include <mutex>
#include <utility>

namespace vq {

namespace {

// Builds the collation that name lists are sorted by, once as a QCollator and once as an ICU
// collator, and answers questions about its weights and special strings. Both collators start from
// the locale chosen here, with US English standing in for C, so that their orders agree. Sort keys
// come from the ICU collator; a single character's key is cut down to its first level to give the
// weights that ranks are made from. The tailored characters and contractions tell the rank
// builders which characters may weigh differently beside others. Failures come back as null,
// false, nothing or a fully marked table.
QLocale listLocale() {
    // The C locale collates by code point, case first; lists on screen want the language-neutral
    // order there instead.
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

} // namespace

// The settings here have their counterparts in openListCollator; changing one side alone would
// make qtOrder disagree with the sorts that use ICU's keys.
QCollator listCollator() {
    QCollator collator{listLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(false);
    return collator;
}

void CollatorCloser::operator()(UCollator* c) const {
    ucol_close(c);
}

IcuCollator openListCollator() {
    UErrorCode status = U_ZERO_ERROR;
    // ICU locale names part their subtags with underscores: "de-AT" becomes "de_AT".
    const QByteArray name = listLocale().bcp47Name().replace('-', '_').toLatin1();
    IcuCollator collator(ucol_open(name.constData(), &status));
    if (U_FAILURE(status))
        return nullptr;
    // ICU calls do nothing once status holds a failure, so the single check at the end covers all
    // four settings.
    ucol_setAttribute(collator.get(), UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
    // Secondary strength still tells accents apart but leaves out the third level, where case
    // differs.
    ucol_setAttribute(collator.get(), UCOL_STRENGTH, UCOL_SECONDARY, &status);
    ucol_setAttribute(collator.get(), UCOL_NUMERIC_COLLATION, UCOL_OFF, &status);
    ucol_setAttribute(collator.get(), UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
    return U_FAILURE(status) ? nullptr : std::move(collator);
}

// Keys can be gathered one after another in one buffer: bytes already there stay as they are, and
// on failure the buffer returns to its old length.
bool appendSortKey(const UCollator* collator, const QString& text, std::vector<std::uint8_t>& buffer) {
    const auto* units = reinterpret_cast<const UChar*>(text.utf16());
    const auto length = static_cast<std::int32_t>(text.size());
    const std::size_t offset = buffer.size();
    // A first guess that usually spares a second call: 10 UTF-16 units get 72 bytes.
    std::size_t room = 32 + 4 * static_cast<std::size_t>(length);
    buffer.resize(offset + room);
    auto size = static_cast<std::size_t>(
        ucol_getSortKey(collator, units, length, buffer.data() + offset, static_cast<std::int32_t>(room)));
    // ICU returns the size the key needs even when it did not fit, so the second call has exactly
    // enough room.
    if (size > room) {
        room = size;
        buffer.resize(offset + room);
        size = static_cast<std::size_t>(ucol_getSortKey(collator, units, length, buffer.data() + offset,
                                                        static_cast<std::int32_t>(room)));
    }
    // The size includes the zero byte that ends the key.
    buffer.resize(offset + size);
    return size > 0;
}

// A key of bytes 2A 01 05 00 would give just 2A; one starting with 01 gives an empty result. The
// closing zero also stops the search, so a key without a separator loses its terminator.
std::optional<std::vector<std::uint8_t>> primaryWeights(const UCollator* collator, char32_t c) {
    QString one;
    one += QChar::fromUcs4(c);
    std::vector<std::uint8_t> key;
    if (!appendSortKey(collator, one, key))
        return std::nullopt;
    // The first level is what comes before the first level separator (byte 1).
    key.erase(std::find_if(key.begin(), key.end(), [](std::uint8_t b) { return b <= 1; }), key.end());
    return key;
}

std::array<bool, 128> tailoredAscii(const UCollator* collator) {
    std::array<bool, 128> touched{};
    UErrorCode status = U_ZERO_ERROR;
    USet* tailored = ucol_getTailoredSet(collator, &status);
    if (U_FAILURE(status)) {
        // With every character marked, AsciiRanks ranks none of them.
        touched.fill(true);
        return touched;
    }
    const std::int32_t items = uset_getItemCount(tailored);
    for (std::int32_t i = 0; i < items; ++i) {
        UChar32 first = 0, last = 0;
        UChar text[64];
        const std::int32_t length = uset_getItem(tailored, i, &first, &last, text, 64, &status);
        if (U_FAILURE(status)) {
            touched.fill(true); // a string too long to look at: trust no character
            break;
        }
        // Length 0 means a range of single characters, otherwise the item is a string: "ch" marks
        // both 99 and 104.
        if (length == 0) {
            for (UChar32 c = first; c <= last && c < 128; ++c)
                touched[static_cast<std::size_t>(c)] = true;
        } else {
            for (std::int32_t k = 0; k < length; ++k)
                if (text[k] < 128)
                    touched[text[k]] = true;
        }
    }
    uset_close(tailored);
    return touched;
}

const std::vector<std::u32string>* contractionsOf(const UCollator* collator) {
    static std::mutex lock;
    static std::map<std::string, std::optional<std::vector<std::u32string>>> known;
    UErrorCode status = U_ZERO_ERROR;
    const char* locale = ucol_getLocaleByType(collator, ULOC_VALID_LOCALE, &status);
    // Held while the strings are built, so threads asking at the same time wait for one answer.
    // The pointer returned outlives the lock because map entries do not move and none is erased or
    // changed once filled.
    const std::lock_guard guard(lock);
    auto [at, added] = known.try_emplace(U_SUCCESS(status) && locale ? locale : "");
    if (added) {
        std::vector<std::u32string> strings;
        USet* contractions = uset_openEmpty();
        // The true argument adds prefix rules, each as the prefix followed by its character.
        ucol_getContractionsAndExpansions(collator, contractions, nullptr, true, &status);
        USet* tailored = ucol_getTailoredSet(collator, &status);
        for (const USet* set : {static_cast<const USet*>(contractions), static_cast<const USet*>(tailored)}) {
            const std::int32_t items = U_SUCCESS(status) ? uset_getItemCount(set) : 0;
            for (std::int32_t item = 0; item < items && U_SUCCESS(status); ++item) {
                UChar32 first = 0, last = 0;
                std::array<UChar, 64> string{};
                // A string too long for the room fails the status, and no answer is given.
                const std::int32_t length =
                    uset_getItem(set, item, &first, &last, string.data(), string.size(), &status);
                std::u32string characters;
                for (std::int32_t k = 0; k < length;) {
                    UChar32 c = 0;
                    // U16_NEXT moves k on itself and joins surrogate pairs, so one character
                    // beyond the BMP counts as one and is dropped by the size check below.
                    U16_NEXT(string.data(), k, length, c);
                    characters += static_cast<char32_t>(c);
                }
                if (characters.size() > 1)
                    strings.push_back(std::move(characters));
            }
        }
        uset_close(contractions);
        if (tailored)
            uset_close(tailored);
        // After a failure the entry stays without a value, and later calls for that locale return
        // null without asking ICU again.
        if (U_SUCCESS(status))
            at->second = std::move(strings);
    }
    return at->second ? &*at->second : nullptr;
}

} // namespace vq
