// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/OpenAddress.h"

#include <QDesktopServices>
#include <QUrl>

namespace vq {

namespace {
// Empty unless a test watches what would be opened.
AddressOpener opener;
} // namespace

void openAddress(const QString& address) {
    if (opener) {
        opener(address);
        return;
    }
    QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}

void setAddressOpener(AddressOpener o) {
    opener = std::move(o);
}

} // namespace vq
