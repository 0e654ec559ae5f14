// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestGrabber.h"
#include "grabbers/GrabberFinder.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

// The grabbers really installed on this system, found and described as the "Listing source"
// choice shows them (each is only asked for --description and --capabilities).
class tst_InstalledGrabbers : public QObject
{
    Q_OBJECT

private slots:
    void listsTheInstalledGrabbers()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // PATH is narrowed to the same folder that is listed on the next line, so the number of
        // found signals can be compared with the number of files there.
        environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin"));
        const QStringList installed = QDir(QStringLiteral("/usr/bin")).entryList({QStringLiteral("tv_grab_*")}, QDir::Files);
        if (installed.isEmpty())
            QSKIP("No grabber is installed (xmltv-util).");

        GrabberFinder finder;
        QSignalSpy found(&finder, &GrabberFinder::found);
        QSignalSpy finished(&finder, &GrabberFinder::finished);
        QVERIFY(finder.start(environment));
        // A second start while the first search is still running is refused.
        QVERIFY(!finder.start(environment));
        // The long wait allows for each installed grabber being run in turn for its description
        // and capabilities.
        QVERIFY(finished.wait(280000));
        // Each installed program gives exactly one found signal.
        QCOMPARE(found.size(), installed.size());

        int usable = 0;
        for (const GrabberInfo &grabber : finder.grabbers()) {
            qInfo().noquote() << grabber.name.leftJustified(28) << (grabber.usable() ? grabber.description
                                                                                       : QStringLiteral("unusable: ") + grabber.problem)
                              << grabber.capabilities.join(QLatin1Char(' '));
            QVERIFY(installed.contains(grabber.name));
            QVERIFY(!grabber.description.isEmpty());
            // A usable grabber must declare the baseline capability; an unusable one must say why,
            // and that reason is what gets logged above.
            if (grabber.usable()) {
                ++usable;
                QVERIFY(grabber.has(QStringLiteral("baseline")));
            } else {
                QVERIFY(!grabber.problem.isEmpty());
            }
        }
        QVERIFY(usable > 0);
        // Returns a default GrabberInfo when no grabber has the name; below it is only called for
        // names seen in the folder listing.
        const auto named = [&](const QString &name) {
            for (const GrabberInfo &grabber : finder.grabbers())
                if (grabber.name == name)
                    return grabber;
            return GrabberInfo();
        };
        // One with the set-up stages, and one that is known to fail for a missing module.
        if (installed.contains(QStringLiteral("tv_grab_fi_sv"))) {
            QVERIFY(named(QStringLiteral("tv_grab_fi_sv")).usable());
            QVERIFY(named(QStringLiteral("tv_grab_fi_sv")).hasApiConfig());
        }
        if (installed.contains(QStringLiteral("tv_grab_it_dvb")))
            QVERIFY(!named(QStringLiteral("tv_grab_it_dvb")).usable());
    }

    // PATH order: the first of a name wins; the test grabber is found with its own description.
    void firstOnPathWins()
    {
        // The same folder twice, with a missing one between: the second copy of the test grabber
        // is dropped and the missing folder adds nothing, so one program remains.
        const QString path = TestGrabber::folder() + QStringLiteral(":/nonexistent:") + TestGrabber::folder();
        const QList<GrabberInfo> programs = GrabberFinder::programsOnPath(path);
        QCOMPARE(programs.size(), 1);
        QCOMPARE(programs[0].program, TestGrabber::info().program);

        GrabberFinder finder;
        QSignalSpy finished(&finder, &GrabberFinder::finished);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PATH"), path);
        QVERIFY(finder.start(environment));
        QVERIFY(finished.wait(60000));
        // Only the first copy is asked, and its answers match what the test grabber declares of
        // itself.
        QCOMPARE(finder.grabbers().size(), 1);
        QCOMPARE(finder.grabbers()[0].description, TestGrabber::info().description);
        QCOMPARE(finder.grabbers()[0].capabilities, TestGrabber::info().capabilities);
    }
};

QTEST_GUILESS_MAIN(tst_InstalledGrabbers)
#include "tst_InstalledGrabbers.moc"
