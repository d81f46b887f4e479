// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one place where a failure that no command handles is shown to the user: a message box with a
// stop icon and OK, captioned with the application title. The program goes on afterwards.

#include <QString>
#include <QStringList>

#include <exception>
#include <functional>

namespace vq {

// Adds a full stop when the message is not empty and its last character sorts after "." in byte
// order, so "Cannot open file x.txt" gains one and "Cannot open file " does not.
QString withFullStop(const QString& message);

// A failure as the box shows it: the message with the full-stop rule, the file it names shown as
// windows show names (DisplayText.h); for a file that could not be read or written (FileFailure),
// the reason on a line of its own below it, as the system words it.
QString failureText(const std::exception& failure);

void showFailure(const QString& message);
void showFailure(const std::exception& failure);

// A failure box that offers a choice: `text` as it is shown (see failureText), and the buttons from
// left to right, the first the default. Gives the number of the button pressed, or -1 when the box
// is left with Esc or its close button.
int askAfterFailure(const QString& text, const QStringList& buttons);

// A question before a step that cannot be undone: a warning icon, `text`, and the buttons from left
// to right, `defaultButton` the one Enter presses. Gives the number of the button pressed, or -1
// when the box is left with Esc or its close button. The recorder of the tests gets it too.
int askBeforeStep(const QString& text, const QStringList& buttons, int defaultButton);

// Runs a handler and shows any failure it raises. Every window handler runs through this, so no
// exception ever unwinds through the toolkit's own frames.
void guarded(const std::function<void()>& handler);

// Tests replace the message boxes with a recorder. It gets every box's title, text and buttons
// (none for the plain box with OK) and gives the answer to a box with buttons, as
// askAfterFailure does; pass nullptr to restore the boxes.
using FailureSink = std::function<int(const QString& title, const QString& text, const QStringList& buttons)>;
void setFailureSink(FailureSink sink);

} // namespace vq
