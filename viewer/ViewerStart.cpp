// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/ViewerStart.h"

namespace vq {

ViewerStart::ViewerStart(const std::string& named) : firstBook(named, settings.quoteFile()) {}

} // namespace vq
