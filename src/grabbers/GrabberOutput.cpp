// SPDX-License-Identifier: GPL-3.0-or-later
#include "grabbers/GrabberOutput.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

// Splits on runs of CR and LF, so "\r\n" and blank lines are one break. The loop walks back from
// the end, skips lines that are blank once trimmed, and prepends each line it keeps so they stay
// in their first order. Example: "a\n\nb\n c \n" with count 2 gives "b\nc".
QString GrabberOutput::lastLines(const QByteArray &errorOutput, int count)
{
    QStringList lines;
    const QStringList all = QString::fromUtf8(errorOutput).split(QRegularExpression(QStringLiteral("[\r\n]+")));
    for (auto it = all.crbegin(); it != all.crend() && lines.size() < count; ++it) {
        const QString line = it->trimmed();
        if (!line.isEmpty())
            lines.prepend(line);
    }
    return lines.join(QLatin1Char('\n'));
}

QProcessEnvironment GrabberOutput::offlineEnvironment(QProcessEnvironment environment)
{
    const QString key = QStringLiteral("XMLTV_SUPPLEMENT");
    const QString shipped = QStringLiteral("/usr/share/xmltv");
    // A value already in the environment is kept. The variable is added only when the shipped
    // folder exists.
    if (!environment.contains(key) && QFileInfo(shipped).isDir())
        environment.insert(key, shipped);
    return environment;
}
