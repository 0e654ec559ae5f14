// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <QtTest>

using Action = CommandLine::Action;

// Each parse_data row gives the arguments after the program name and the action, import file and
// error text that CommandLine::parse must return for them. parse then runs once per row.
class tst_CommandLine : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("importFile");
        QTest::addColumn<QString>("errorNames");

        // A row that leaves out importFile or errorNames expects an empty string there. parse
        // compares importFile exactly, and for rows that are not refused it requires the error to
        // be empty.
        const auto row = [](const char *name, const QStringList &arguments, Action action,
                            const QString &importFile = QString(), const QString &errorNames = QString()) {
            QTest::newRow(name) << arguments << action << importFile << errorNames;
        };
        row("nothing", {}, Action::Run);
        row("--help", {QStringLiteral("--help")}, Action::ShowHelp);
        row("-h", {QStringLiteral("-h")}, Action::ShowHelp);
        row("--version", {QStringLiteral("--version")}, Action::ShowVersion);
        row("-v", {QStringLiteral("-v")}, Action::ShowVersion);
        row("--import FILE", {QStringLiteral("--import"), QStringLiteral("guide.xml")}, Action::Run,
            QStringLiteral("guide.xml"));
        // The value after "=" is kept whole, spaces and ".gz" included.
        row("--import=FILE", {QStringLiteral("--import=tv guide.xml.gz")}, Action::Run, QStringLiteral("tv guide.xml.gz"));
        // Qt's own options, written either as "-style=Fusion" or as an option followed by its
        // value, are accepted and give no import file.
        row("Qt options pass", {QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("-style=Fusion"),
                                QStringLiteral("-reverse"), QStringLiteral("--session"), QStringLiteral("1a2b")},
            Action::Run);
        row("Qt option with --import", {QStringLiteral("-style"), QStringLiteral("Fusion"), QStringLiteral("--import"),
                                        QStringLiteral("g.xml")},
            Action::Run, QStringLiteral("g.xml"));
        row("unknown long option", {QStringLiteral("--bogus")}, Action::Refuse, QString(), QStringLiteral("bogus"));
        row("unknown short option", {QStringLiteral("-x")}, Action::Refuse, QString(), QStringLiteral("x"));
        // An unknown option beats --help: the row expects Refuse, not ShowHelp.
        row("unknown beside --help", {QStringLiteral("--help"), QStringLiteral("--bogus")}, Action::Refuse, QString(),
            QStringLiteral("bogus"));
        // A bare argument is not taken as the file to import. It is refused and named in the
        // error.
        row("extra argument", {QStringLiteral("guide.xml")}, Action::Refuse, QString(), QStringLiteral("guide.xml"));
        row("--import without a file", {QStringLiteral("--import")}, Action::Refuse, QString(), QStringLiteral("import"));
        row("--import with an empty name", {QStringLiteral("--import=")}, Action::Refuse, QString(),
            QStringLiteral("import"));
        // A second --import is refused instead of letting either file win, so importFile stays
        // empty.
        row("--import twice", {QStringLiteral("--import"), QStringLiteral("a.xml"), QStringLiteral("--import"),
                               QStringLiteral("b.xml")},
            Action::Refuse, QString(), QStringLiteral("import"));
    }

    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Action, action);
        QFETCH(QString, importFile);
        QFETCH(QString, errorNames);

        // The parser gets the full argument list with the program path first, while the rows list
        // only what follows it.
        arguments.prepend(QStringLiteral("/usr/bin/Showbell"));
        const CommandLine::Request request = CommandLine::parse(arguments);
        QCOMPARE(request.action, action);
        QCOMPARE(request.importFile, importFile);
        if (action == Action::Refuse) {
            // errorNames is only checked as a substring, so any wording around the name passes.
            // The error must also fit on a single line.
            QVERIFY2(request.error.contains(errorNames), qPrintable(request.error));
            QVERIFY(!request.error.contains(QLatin1Char('\n')));
        } else {
            QVERIFY(request.error.isEmpty());
        }
    }

    // The help starts with the usage line and names the three options the table above parses,
    // one line each, within a terminal's width.
    void helpListsEachOptionOnOneLine()
    {
        const QStringList lines = CommandLine::helpText().split(QLatin1Char('\n'));
        QVERIFY(lines.first().startsWith(QLatin1String("Usage: Showbell ")));
        // The 79-character limit keeps every line narrower than an 80-column terminal.
        for (const QString &line : lines)
            QVERIFY2(line.size() <= 79, qPrintable(line));
        // Option lines start with two spaces and a dash. There must be exactly three, and each
        // option's names must appear on exactly one of them.
        const QStringList optionLines = lines.filter(QRegularExpression(QStringLiteral("^  -")));
        QCOMPARE(optionLines.size(), 3);
        for (const char *names : {"  -h, --help ", "  -v, --version ", "  --import FILE "})
            QCOMPARE(optionLines.filter(QLatin1String(names)).size(), 1);
    }
};

// No widgets are needed, so the test runs under a QCoreApplication.
QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_CommandLine.moc"
