// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAction;
class QLineEdit;

// A clear button at the end of a line edit, shown while it holds text. Unlike the line edit's
// own, it appears and goes at once: that one fades in over the first key typed and repaints the
// field all through it.
namespace ClearAction {

QAction *add(QLineEdit *edit);

} // namespace ClearAction
