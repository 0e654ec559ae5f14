// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/gui/Desktop.h"
#include "platform/gui/Notifier.h"
#include "platform/gui/ScreenSaver.h"

#include <QStringList>
#include <functional>

// The whole desktop for a test, installed while it lives: a 1024 x 738 pixel work area at 15
// twips per pixel and a cursor the test moves; screen saver requests and sounds written down;
// no notification server unless the test gives one (notices); window hints and moves ignored.
class FakeDesktop : public Desktop
{
public:
    FakeDesktop();
    ~FakeDesktop() override;

    QRect workArea() const override { return area; }
    QPoint cursorPos() const override { return cursor; }
    double twipsPerPixelX() const override { return twipsPerPixel; }
    double twipsPerPixelY() const override { return twipsPerPixel; }
    double pixelRatio() const override { return 1.0; }

    bool windowOpacitySupported() const override { return true; }
    void setWindowOpacity(QWidget *window, double opacity) override;
    void setSkipTaskbar(QWidget *, bool) override {}
    void startWindowMove(QWidget *, const QPoint &, Qt::MouseButton) override {}

    Notifier &notifier() override;
    ScreenSaver &screenSaver() override { return m_screenSaver; }
    void playSound(const QString &path) override { sounds << path; }

    QRect area{0, 0, 1024, 738};
    QPoint cursor{-500, -500};
    // Twips per pixel: a font scale makes it a fraction.
    double twipsPerPixel = 15.0;
    // The notification server; none (every notice refused) while null.
    Notifier *notices = nullptr;
    // The screen saver: whether it runs, how often it was asked, and each request ("start",
    // "stop") with what screenSaverNote says at that moment.
    bool screenSaverRunning = false;
    int screenSaverQuestions = 0;
    QStringList screenSaverRequests;
    std::function<QString()> screenSaverNote;
    // The sound files played.
    QStringList sounds;

private:
    class Saver : public ScreenSaver
    {
    public:
        explicit Saver(FakeDesktop &desktop)
            : m_desktop(desktop)
        {
        }
        bool isRunning() override;
        bool setRunning(bool running) override;

    private:
        FakeDesktop &m_desktop;
    };
    class NoServer : public Notifier
    {
    public:
        // Refused from the event loop, as a bus without a server answers.
        quint64 show(const Notice &) override
        {
            const quint64 request = ++m_lastRequest;
            QMetaObject::invokeMethod(this, [this, request] { emit refused(request); }, Qt::QueuedConnection);
            return request;
        }
        void replace(uint, const Notice &) override {}
        void close(uint) override {}

    private:
        quint64 m_lastRequest = 0;
    };

    Saver m_screenSaver{*this};
    NoServer m_noServer;
};
