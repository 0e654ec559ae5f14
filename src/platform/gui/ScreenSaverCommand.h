// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/gui/ScreenSaver.h"

#include <QString>
#include <QStringList>
#include <optional>

// The X screen saver daemon driven through its command program (-time, -activate,
// -deactivate); nothing at all when that program is not installed. A run that does not end
// within timeoutMs is killed and counts as no answer.
class ScreenSaverCommand : public ScreenSaver
{
public:
    explicit ScreenSaverCommand(QString program = QStringLiteral("xscreensaver-command"), int timeoutMs = 1000);

    bool isRunning() override;
    bool setRunning(bool running) override;

    // What the program's -time report says: blanked or locked is running.
    static bool reportsRunning(const QString &timeReport);

private:
    // Exit status 0 and the output; nullopt when the program is missing, fails or hangs.
    std::optional<QString> run(const QStringList &arguments) const;

    QString m_program;
    int m_timeoutMs;
};
