// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The converter's one command: a quote file converted in place on disk, with a copy of it as read.

#include "quotedata/QuoteConversion.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace vq {

// Called after each piece of the file has been read and converted, whatever the lines held, so a
// window can take its events during a long conversion even where no progress is reported.
using ConversionPieceDone = std::function<void()>;

// Converts the file at `path` in place, as convertQuoteText does: its lines as read go to
// path + ".bak", the converted lines replace the file. Returns the quote counter. The file is read
// and both files are written in pieces of `chunkSize` bytes, so memory does not grow with the file.
//
// Failures: "Cannot open file " + path when it cannot be read (nothing is written);
// "Cannot create file " + path + ".bak" when the copy cannot be written (nothing is written);
// "Cannot create file " + path when the file cannot be replaced (the copy is written, the file is
// left whole); the two writes are FileFailures, which carry the system's reason. Both files are
// replaced atomically, so a crash or a full disk never leaves half of one.
inline constexpr std::size_t kConversionChunkSize = std::size_t{1} << 20;
std::int64_t convertQuoteFile(const std::string& path, InputLayout layout,
                              const ConversionProgress& progress = {},
                              std::size_t chunkSize = kConversionChunkSize,
                              const ConversionPieceDone& pieceDone = {});

} // namespace vq
