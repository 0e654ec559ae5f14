// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

// Counts the popup windows that are loaded and not yet unloaded (waiting ones included), so the
// program can end once its main window and the last popup have both closed.
class PopUpWindows : public QObject
{
    Q_OBJECT

public:
    static PopUpWindows &instance();
    int openCount() const { return m_open; }

signals:
    // The count has just gone down to 0.
    void lastClosed();

private:
    PopUpWindows() = default;
    void opened() { ++m_open; }
    void closed();

    friend class frmPopUpMessage;
    int m_open = 0;
};
