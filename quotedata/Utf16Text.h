// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// UTF-16 quote files, as Windows' Notepad saves them ("Unicode"): told by their byte order mark and
// turned into UTF-8, so that every reader finds lines, names and text as in any other file.

#include <cstddef>
#include <optional>
#include <string_view>

namespace vq {

enum class Utf16Order { LittleEndian, BigEndian };

// The byte order mark's size: the text of a UTF-16 file begins after it.
inline constexpr std::size_t Utf16MarkSize = 2;

// The byte order that a mark at the start of `bytes` names: FF FE little endian, FE FF big endian;
// nothing when the bytes start with neither.
std::optional<Utf16Order> utf16OrderMark(std::string_view bytes);

// The 16-bit unit whose two bytes start at `at`.
inline char16_t utf16UnitAt(const char* at, Utf16Order order) {
    const auto first = static_cast<unsigned char>(at[0]);
    const auto second = static_cast<unsigned char>(at[1]);
    return static_cast<char16_t>(order == Utf16Order::LittleEndian ? first | second << 8
                                                                   : first << 8 | second);
}

// UTF-16 bytes, given in pieces of any size, as UTF-8 for the screen. A surrogate pair is one
// character; a lone surrogate, and an odd byte at the very end, each become U+FFFD, the character
// that stands for what cannot be read; U+0000 becomes a NUL byte, which ends the text for whoever
// shows it. A byte order mark is text here: the caller leaves out the one that starts the file.
class Utf16Decoder {
  public:
    explicit Utf16Decoder(Utf16Order order) : order_(order) {}

    // The most UTF-8 bytes that one call of feed with `size` bytes writes, together with a call of
    // finish right after it: three for every unit, three for a character held back from before and
    // three for an odd last byte.
    static constexpr std::size_t maxOutput(std::size_t size) { return (size + 1) / 2 * 3 + 6; }

    // Writes the UTF-8 of the characters that `bytes` completes at `out`, which has room for
    // maxOutput(bytes.size()); returns the end of what it wrote. A last odd byte and a last high
    // surrogate are held back for the next piece.
    char* feed(std::string_view bytes, char* out);
    // The end of the text: what was held back is written as U+FFFD.
    char* finish(char* out);

  private:
    char* unit(char16_t u, char* out);

    Utf16Order order_;
    std::optional<char> oddByte_;
    char16_t highSurrogate_ = 0; // 0: none held
};

// The UTF-8 length of the UTF-16 bytes `bytes`, decoded whole as Utf16Decoder does.
std::size_t utf8LengthOfUtf16(std::string_view bytes, Utf16Order order);

// The UTF-16 bytes `bytes` decoded whole into a string of type Text, allocated once at its size.
template <typename Text> Text utf16ToUtf8(std::string_view bytes, Utf16Order order) {
    Text text;
    text.resize(utf8LengthOfUtf16(bytes, order));
    Utf16Decoder decoder(order);
    decoder.finish(decoder.feed(bytes, text.data()));
    return text;
}

} // namespace vq
