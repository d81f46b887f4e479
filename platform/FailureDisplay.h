// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one place where a failure that no command handles is shown to the user: a message box with a
// stop icon and OK, captioned with the application title. The program goes on afterwards.

#include <QString>

#include <exception>
#include <functional>

namespace vq {

// Adds a full stop when the message is not empty and its last character sorts after "." in byte
// order, so "Cannot open file x.txt" gains one and "Cannot open file " does not.
QString withFullStop(const QString& message);

void showFailure(const QString& message);
void showFailure(const std::exception& failure);

// Runs a handler and shows any failure it raises. Every window handler runs through this, so no
// exception ever unwinds through the toolkit's own frames.
void guarded(const std::function<void()>& handler);

// Tests replace the message box with a recorder; pass nullptr to restore the box.
using FailureSink = std::function<void(const QString& title, const QString& text)>;
void setFailureSink(FailureSink sink);

} // namespace vq
