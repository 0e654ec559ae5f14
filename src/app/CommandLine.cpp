// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include "platform/core/AppFacts.h"

#include <QCommandLineParser>
#include <cstdio>

namespace {
const QString helpName = QStringLiteral("help");
const QString versionName = QStringLiteral("version");
// These names, with the one-letter aliases below, are the option names the parser is asked about.
const QString importName = QStringLiteral("import");

// The options every Qt program takes (the QGuiApplication and QApplication documentation);
// the application object reads them, so they only need to pass here.
constexpr const char *qtValueOptions[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                          "qwindowgeometry", "qwindowicon", "qwindowtitle", "session",
                                          "display", "geometry", "style", "stylesheet", "qmljsdebugger"};
// Qt options that take no value, unlike those above.
constexpr const char *qtFlagOptions[] = {"reverse", "widgetcount"};

void print(FILE *stream, const QString &text)
{
    // Text goes out in the local 8-bit encoding, as argumentsOf reads it in.
    std::fputs(text.toLocal8Bit().constData(), stream);
}
} // namespace

// Each argv entry is converted from the local 8-bit encoding, and argv[0], the program name, is
// kept first, as QCommandLineParser::parse expects.
QStringList CommandLine::argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

CommandLine::Request CommandLine::parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    // Qt's options are words after one dash (-platform xcb), so single-dash words are names.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Under the long-option mode, -help and -version work as well as --help and -v.
    const QCommandLineOption help(QStringList{QStringLiteral("h"), helpName});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), versionName});
    const QCommandLineOption import(importName, QString(), QStringLiteral("FILE"));
    parser.addOptions({help, version, import});
    // Qt's options are registered only so that the parser does not refuse them as unknown; the
    // values are never read here.
    for (const char *name : qtValueOptions)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    for (const char *name : qtFlagOptions)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));

    Request request;
    // This fails on an unknown option or on a value option given without its value.
    if (!parser.parse(arguments)) {
        request.action = Action::Refuse;
        request.error = parser.errorText();
        return request;
    }
    // The checks run in order, so "--help stray" shows help rather than refusing the stray word,
    // and help wins over version.
    if (parser.isSet(help)) {
        request.action = Action::ShowHelp;
        return request;
    }
    if (parser.isSet(version)) {
        request.action = Action::ShowVersion;
        return request;
    }
    if (!parser.positionalArguments().isEmpty()) {
        request.action = Action::Refuse;
        request.error = tr("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst());
        return request;
    }
    // values() lists each use, so "--import a --import b" is refused, even when both name the same
    // file.
    if (parser.values(import).size() > 1) {
        request.action = Action::Refuse;
        request.error = tr("--import takes one file.");
        return request;
    }
    // This catches "--import=", which is set but carries an empty value.
    if (parser.isSet(import) && parser.value(import).isEmpty()) {
        request.action = Action::Refuse;
        request.error = tr("--import needs a file name.");
        return request;
    }
    // When --import is absent the value is empty, so an empty importFile means nothing to import,
    // and the request keeps its default action.
    request.importFile = parser.value(import);
    return request;
}

QString CommandLine::helpText()
{
    const QString program = QString::fromLatin1(AppFacts::title);
    const QList<std::pair<QString, QString>> options = {
        {QStringLiteral("-h, --help"), tr("Show this help and exit.")},
        {QStringLiteral("-v, --version"), tr("Show the name and version and exit.")},
        {QStringLiteral("--import FILE"), tr("Import a TV guide file (XMLTV, plain or .gz).")},
    };
    QString text = tr("Usage: %1 [OPTION]...").arg(program) + QLatin1Char('\n')
        + tr("Reminds you of the TV shows you want to watch, from the notification area.") + QLatin1String("\n\n")
        + tr("Options:") + QLatin1Char('\n');
    for (const auto &[names, description] : options)
        text += QLatin1String("  ") + names.leftJustified(16) + description + QLatin1Char('\n');
    text += QLatin1Char('\n') + tr("Qt's own options, such as -platform and -style, are passed on to Qt.")
        + QLatin1Char('\n');
    return text;
}

QString CommandLine::versionText()
{
    // One line, name and dotted version, such as "Title 1.2.3".
    return QStringLiteral("%1 %2.%3.%4\n")
        .arg(QString::fromLatin1(AppFacts::title))
        .arg(AppFacts::major)
        .arg(AppFacts::minor)
        .arg(AppFacts::revision);
}

// Returns the exit status when the request is answered here; nullopt means the program should go
// on to run.
std::optional<int> CommandLine::answer(const Request &request)
{
    switch (request.action) {
    case Action::ShowHelp:
        print(stdout, helpText());
        return 0;
    case Action::ShowVersion:
        print(stdout, versionText());
        return 0;
    case Action::Refuse:
        // A refusal goes to stderr as the program name, the error, and only the usage line, which
        // is the first line of the help.
        print(stderr, QString::fromLatin1(AppFacts::title) + QLatin1String(": ") + request.error + QLatin1Char('\n')
                          + helpText().section(QLatin1Char('\n'), 0, 0) + QLatin1Char('\n'));
        return misuseStatus;
    case Action::Run:
        break;
    }
    return std::nullopt;
}
