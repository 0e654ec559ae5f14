// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <optional>

// Showbell's options. They are read before the application object exists, so that --help,
// --version and a mistyped option are answered in a terminal without a display, a lock or a
// settings file.
class CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    enum class Action { Run, ShowHelp, ShowVersion, Refuse };

    struct Request
    {
        Action action = Action::Run;
        // --import FILE as given (relative names are the caller's to resolve).
        QString importFile;
        // For Refuse: what was wrong, one line.
        QString error;
    };

    // The exit status of a refused command line, as command-line programs use for misuse.
    static constexpr int misuseStatus = 2;

    static QStringList argumentsOf(int argc, char *argv[]);
    // arguments.first() is the program; Qt's own options (-platform, -style, ...) are accepted
    // and left for the application object.
    static Request parse(const QStringList &arguments);

    // One line of usage, one of description, then one line for each option.
    static QString helpText();
    static QString versionText();

    // Prints what a request other than Run asks for and gives the exit status; nullopt for
    // Run, which prints nothing.
    static std::optional<int> answer(const Request &request);
};
