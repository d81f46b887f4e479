// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/ViewerStart.h"

#include <utility>

namespace vq {

ViewerStart::ViewerStart(std::string namedFile)
    : named(std::move(namedFile)), firstBook(named.empty() ? settings.quoteFile() : named) {}

} // namespace vq
