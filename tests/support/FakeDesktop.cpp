// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FakeDesktop.h"

#include <QWidget>

// Installs itself as the program's desktop until the destructor clears it.
FakeDesktop::FakeDesktop()
{
    Desktop::setCurrent(this);
}

FakeDesktop::~FakeDesktop()
{
    Desktop::setCurrent(nullptr);
}

void FakeDesktop::setWindowOpacity(QWidget *window, double opacity)
{
    // Opacity is the window's own property; offscreen windows keep it as set.
    window->setWindowOpacity(opacity);
}

Notifier &FakeDesktop::notifier()
{
    // With no server given, NoServer answers, refusing each notice from the event loop.
    return notices ? *notices : m_noServer;
}

bool FakeDesktop::Saver::isRunning()
{
    // Each question is counted so tests can check how often the saver was polled.
    ++m_desktop.screenSaverQuestions;
    return m_desktop.screenSaverRunning;
}

bool FakeDesktop::Saver::setRunning(bool running)
{
    QString request = running ? QStringLiteral("start") : QStringLiteral("stop");
    // The note is appended only when set, making a request such as "start" followed by the note.
    if (m_desktop.screenSaverNote)
        request += m_desktop.screenSaverNote();
    m_desktop.screenSaverRequests << request;
    m_desktop.screenSaverRunning = running;
    // Every request succeeds and changes the running state.
    return true;
}
