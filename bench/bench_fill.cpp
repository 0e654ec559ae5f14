// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a reminder file with COUNT mixed one-off and weekly reminders for the desktop figures;
// with --quiet, none is due in the next three hours, so no alert comes while they are measured.
//   build/bench/bench_fill FILE COUNT [--quiet]
#include "platform/core/Clock.h"
#include "support/BenchData.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool ok = false;
    const int count = args.size() >= 3 ? args[2].toInt(&ok) : 0;
    const bool quiet = args.size() == 4 && args[3] == QLatin1String("--quiet");
    if (!ok || count < 0 || args.size() > 4 || (args.size() == 4 && !quiet)) {
        std::fprintf(stderr, "usage: bench_fill FILE COUNT [--quiet]\n");
        return 2;
    }
    QDir().mkpath(QFileInfo(args[1]).absolutePath());
    std::optional<QTime> quietFrom;
    if (quiet)
        quietFrom = Clock::current().now().time();
    BenchData::fill(args[1], count, Clock::current(), quietFrom);
    return 0;
}
