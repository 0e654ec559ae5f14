// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestGrabber.h"
#include "grabbers/ConfigStage.h"
#include "grabbers/GrabberError.h"
#include "grabbers/GrabberSetup.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A file that cannot be opened gives "(missing)", so it never compares equal to expected contents,
// even empty ones.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// Only the owner may read and write; no group or other bits are expected.
const QFileDevice::Permissions ownerOnly =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;

// Waits up to 20 s for one more stageReady than counted on entry, or for any failure.
ConfigStage nextStage(QSignalSpy &ready, QSignalSpy &failed)
{
    const qsizetype before = ready.size();
    // On a timeout or a failure it returns an empty stage, so the caller's name checks fail
    // instead of hanging.
    if (!QTest::qWaitFor([&] { return ready.size() > before || !failed.isEmpty(); }, 20000) || !failed.isEmpty())
        return ConfigStage();
    // The first argument of the latest stageReady emission carries the stage.
    return ready.last().at(0).value<ConfigStage>();
}
} // namespace

// Setting the test grabber up through its stages, as the dialogs do, and what is kept.
class tst_GrabberSetup : public QObject
{
    Q_OBJECT

private:
    // Shared by every test in this class; it is removed when the test object is destroyed.
    QTemporaryDir m_dir;
    QString config() const { return m_dir.filePath(QStringLiteral("grabbers/tv_grab_zz_showbell.conf")); }

private slots:
    // Runs before each test function, so each one starts with no configuration left from the one
    // before.
    void init() { QFile::remove(config()); }

    // Region and name, then the secret, then the channels: the file is complete, private, and the
    // secret is in it (and in no argument given to the grabber).
    void allStagesWriteAPrivateConfiguration()
    {
        GrabberSetup setup;
        QSignalSpy ready(&setup, &GrabberSetup::stageReady);
        QSignalSpy done(&setup, &GrabberSetup::completed);
        QSignalSpy failed(&setup, &GrabberSetup::failed);
        QVERIFY(setup.start(TestGrabber::info(), config()));
        // A second start while one is running is refused.
        QVERIFY(!setup.start(TestGrabber::info(), config()));

        ConfigStage stage = nextStage(ready, failed);
        QCOMPARE(stage.name, QStringLiteral("start"));
        QCOMPARE(stage.nextStage, QStringLiteral("account"));
        QCOMPARE(stage.questions.size(), 2);
        QCOMPARE(stage.questions[0].kind, ConfigQuestion::Kind::SelectOne);
        QCOMPARE(stage.questions[0].options.size(), 2);
        QCOMPARE(stage.questions[0].options[1].text, QStringLiteral("South"));
        QCOMPARE(stage.questions[1].kind, ConfigQuestion::Kind::String);
        QCOMPARE(stage.questions[1].defaultValue, QStringLiteral("Viewer"));
        // An answer that is not offered is refused and the stage stays open.
        QVERIFY_THROWS_EXCEPTION(GrabberError, setup.answer({{QStringLiteral("east")}, {}}));
        // One answer list per question: the empty list leaves the name at its default, which is
        // why viewer=Viewer is written later.
        setup.answer({{QStringLiteral("south")}, {}});

        stage = nextStage(ready, failed);
        QCOMPARE(stage.name, QStringLiteral("account"));
        QCOMPARE(stage.questions.size(), 1);
        QCOMPARE(stage.questions[0].kind, ConfigQuestion::Kind::SecretString);
        setup.answer({{QString::fromLatin1(TestGrabber::secret)}});

        stage = nextStage(ready, failed);
        QCOMPARE(stage.name, QStringLiteral("select-channels"));
        QCOMPARE(stage.questions.size(), 1);
        QCOMPARE(stage.questions[0].kind, ConfigQuestion::Kind::SelectMany);
        QCOMPARE(stage.questions[0].options.size(), 3);
        // Nothing is written before the last stage has been answered.
        QVERIFY(!QFile::exists(config()));
        // Only two is chosen, so one and three are written with "!" below.
        setup.answer({{QStringLiteral("two.showbell.test")}});

        // completed may already have been emitted before wait() began, so an entry already
        // recorded also counts.
        QVERIFY(done.wait(20000) || done.size() == 1);
        QVERIFY(failed.isEmpty());
        QCOMPARE(contents(config()),
                 QByteArray("region=south\nviewer=Viewer\naccesskey=") + TestGrabber::secret
                     + "\nchannel!one.showbell.test\nchannel=two.showbell.test\nchannel!three.showbell.test\n");
        QCOMPARE(QFile::permissions(config()), ownerOnly);
        // The pending file used during the set-up is gone once it has completed.
        QVERIFY(!QFile::exists(GrabberSetup::pendingFile(config())));
    }

    // Cancelled half-way, or failing at a stage: the previous configuration is as it was.
    void anUnfinishedSetUpKeepsThePreviousOne()
    {
        // Writes a complete earlier configuration that the set-up must leave untouched.
        QFile file(config());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(TestGrabber::configuration());
        file.close();

        GrabberSetup setup;
        QSignalSpy ready(&setup, &GrabberSetup::stageReady);
        QSignalSpy failed(&setup, &GrabberSetup::failed);
        QVERIFY(setup.start(TestGrabber::info(), config()));
        QVERIFY(!nextStage(ready, failed).name.isEmpty());
        // Answers region and name, so that the set-up is cancelled part-way, at the account stage.
        setup.answer({{QStringLiteral("north")}, {QStringLiteral("Someone")}});
        QCOMPARE(nextStage(ready, failed).name, QStringLiteral("account"));
        setup.cancel();
        QVERIFY(!setup.isRunning());
        // The earlier file is unchanged byte for byte.
        QCOMPARE(contents(config()), TestGrabber::configuration());
        QVERIFY(!QFile::exists(GrabberSetup::pendingFile(config())));

        // A grabber that breaks at a stage: told, with what it said.
        GrabberInfo broken = TestGrabber::info();
        // /bin/false exits with a failure at once, so the very first stage fails.
        broken.program = QStringLiteral("/bin/false");
        // The same object can be started again after a cancel.
        QVERIFY(setup.start(broken, config()));
        QVERIFY(failed.wait(20000));
        // The failure message names the stage at which the grabber stopped.
        QVERIFY(failed.at(0).at(0).toString().contains(QStringLiteral("stage \"start\"")));
        QCOMPARE(contents(config()), TestGrabber::configuration());
    }

    // A grabber without stages is set up by its own --configure in a terminal that is waited for.
    void aTerminalSetUpIsWaitedFor()
    {
        GrabberInfo plain = TestGrabber::info();
        // Without apiconfig there are no stages, and the grabber's --configure runs in the
        // terminal.
        plain.capabilities = {QStringLiteral("baseline"), QStringLiteral("manualconfig")};
        GrabberSetup setup;
        // The stand-in terminal runs the command with the answers typed in.
        setup.setTerminal(TestGrabber::folder() + QStringLiteral("/answering-terminal"), QStringLiteral("-e"));
        QSignalSpy done(&setup, &GrabberSetup::completed);
        QSignalSpy failed(&setup, &GrabberSetup::failed);
        QVERIFY(setup.start(plain, config()));
        // The terminal run may take longer, so the wait is 30 s, and it ends on whichever signal
        // comes first.
        QVERIFY(QTest::qWaitFor([&] { return !done.isEmpty() || !failed.isEmpty(); }, 30000));
        QVERIFY2(failed.isEmpty(), failed.isEmpty() ? "" : qPrintable(failed.at(0).at(0).toString()));
        QVERIFY(contents(config()).contains(QByteArray("accesskey=") + TestGrabber::secret));
        QCOMPARE(QFile::permissions(config()), ownerOnly);

        // A terminal closed before the set-up ended leaves no configuration in place.
        QFile::remove(config());
        // /bin/true exits without running the command, as if the terminal had been closed before
        // the set-up ended.
        setup.setTerminal(QStringLiteral("/bin/true"), QStringLiteral("-e"));
        QVERIFY(setup.start(plain, config()));
        QVERIFY(failed.wait(20000));
        QVERIFY(!QFile::exists(config()));
    }

    // Each row gives a question kind, the answers given to it, and the configuration lines
    // expected, or an empty value where the answers must be refused.
    void answerLines_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QByteArray>("lines"); // empty: refused
        using K = ConfigQuestion::Kind;
        QTest::newRow("string") << int(K::String) << QStringList{QStringLiteral("Ann")} << QByteArray("q=Ann\n");
        // With no answer, a string question writes its default.
        QTest::newRow("string default") << int(K::String) << QStringList{} << QByteArray("q=dflt\n");
        // The value would span two lines of the file, so it is refused.
        QTest::newRow("line break") << int(K::SecretString) << QStringList{QStringLiteral("a\nb=c")} << QByteArray();
        QTest::newRow("comment sign") << int(K::SecretString) << QStringList{QStringLiteral("a#b")} << QByteArray();
        // A trailing space is refused rather than trimmed.
        QTest::newRow("trailing space") << int(K::String) << QStringList{QStringLiteral("ab ")} << QByteArray();
        QTest::newRow("selectone") << int(K::SelectOne) << QStringList{QStringLiteral("b")} << QByteArray("q=b\n");
        // A single choice needs an answer; it has no default to fall back on.
        QTest::newRow("selectone none") << int(K::SelectOne) << QStringList{} << QByteArray();
        // Every offered option is written in the order offered: "=" for a chosen one and "!" for
        // the rest.
        QTest::newRow("selectmany") << int(K::SelectMany) << QStringList{QStringLiteral("b")}
                                    << QByteArray("q!a\nq=b\n");
        QTest::newRow("selectmany none") << int(K::SelectMany) << QStringList{} << QByteArray("q!a\nq!b\n");
        // An answer that is not among the options is refused.
        QTest::newRow("selectmany stranger") << int(K::SelectMany) << QStringList{QStringLiteral("z")} << QByteArray();
    }

    void answerLines()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, answers);
        QFETCH(QByteArray, lines);
        ConfigQuestion question;
        // The kind travels through the data column as an int and is cast back here.
        question.kind = ConfigQuestion::Kind(kind);
        question.id = QStringLiteral("q");
        question.title = QStringLiteral("Q");
        question.defaultValue = QStringLiteral("dflt");
        question.options = {{QStringLiteral("a"), QStringLiteral("A")}, {QStringLiteral("b"), QStringLiteral("B")}};
        if (lines.isEmpty())
            QVERIFY_THROWS_EXCEPTION(GrabberError, ConfigStages::answerLines(question, answers));
        else
            QCOMPARE(ConfigStages::answerLines(question, answers), lines);
    }

    void notAStage()
    {
        // Refused in turn: a document that is not a configuration, one cut off mid-element, and a
        // configuration with no questions.
        QVERIFY_THROWS_EXCEPTION(GrabberError, ConfigStages::parse("<tv/>", QStringLiteral("start")));
        QVERIFY_THROWS_EXCEPTION(GrabberError, ConfigStages::parse("<xmltvconfiguration><string id='a'>",
                                                                   QStringLiteral("start")));
        QVERIFY_THROWS_EXCEPTION(GrabberError, ConfigStages::parse("<xmltvconfiguration/>", QStringLiteral("start")));
    }
};

QTEST_GUILESS_MAIN(tst_GrabberSetup)
#include "tst_GrabberSetup.moc"
