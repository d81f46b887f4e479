// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening a web or mail address with the desktop's own program for it (browser, mail program).

#include <QString>

#include <functional>

namespace vq {

// Hands the text, unchanged, to the desktop. Whether anything opens is not looked at.
void openAddress(const QString& address);

// Tests replace the desktop with a recorder; pass nullptr to restore it.
using AddressOpener = std::function<void(const QString& address)>;
void setAddressOpener(AddressOpener opener);

} // namespace vq
