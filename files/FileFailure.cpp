// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FileFailure.h"

#include <cstring>

namespace vq {

std::string systemReason(int error) {
    // In the user's language once the program has set its locale, as the other programs on the
    // desktop word it.
    return std::strerror(error);
}

} // namespace vq
