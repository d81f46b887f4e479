// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The quote as a notification's body: the text the popup's window would draw, as plain lines.

#include "quotedata/QuoteLayout.h"

#include <QString>

namespace vq {

// The lines of `caption` as the window draws them (MnemonicText.h): one line break each, a prefix
// "&" undone except in a fortune, whose "&" is the author's; empty lines before the first line
// of text and after the last dropped. With `markup`, the server reads the body as markup, so "&",
// "<" and ">" are written as entities and a quote is never taken for markup.
QString notificationBody(const QString& caption, QuoteLayout layout, bool markup);

} // namespace vq
