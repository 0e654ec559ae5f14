// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestGrabber.h"

#include <QDir>

QString TestGrabber::folder()
{
    // If the variable is unset, this yields a path starting at /tests, so the tests need it
    // pointing at the source tree.
    return qEnvironmentVariable("SHOWBELL_SOURCE_DIR") + QStringLiteral("/tests/grabbers/fixtures");
}

GrabberInfo TestGrabber::info()
{
    GrabberInfo grabber;
    grabber.name = QStringLiteral("tv_grab_zz_showbell");
    // The program is the fixture script named like the grabber, inside the fixtures folder.
    grabber.program = QDir(folder()).filePath(grabber.name);
    grabber.description = QStringLiteral("Showbell test listing (local)");
    // With apiconfig the set-up goes through stages, and without it a terminal is used, as
    // tst_GrabberSetup shows by dropping it.
    grabber.capabilities = {QStringLiteral("baseline"), QStringLiteral("manualconfig"), QStringLiteral("apiconfig")};
    return grabber;
}

QByteArray TestGrabber::configuration()
{
    // "channel=" marks a chosen channel and "channel!" one left out, so only one and three are
    // chosen.
    return QByteArray("region=north\nviewer=Tester\naccesskey=") + secret
        + "\nchannel=one.showbell.test\nchannel!two.showbell.test\nchannel=three.showbell.test\n";
}
