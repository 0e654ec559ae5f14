// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

// One question of a grabber's configuration stage (its --configure-api answer).
struct ConfigQuestion
{
    enum class Kind { String, SecretString, SelectOne, SelectMany };
    struct Option
    {
        QString value;
        QString text;
    };

    Kind kind = Kind::String;
    QString id;
    QString title;
    QString description;
    QString defaultValue;
    QString constant; // a string the grabber fixes: written without asking
    bool hasConstant = false;
    QList<Option> options;
};

// A stage: its questions and the stage that follows ("end" after the channels).
struct ConfigStage
{
    QString name;
    QList<ConfigQuestion> questions;
    QString nextStage;
};
Q_DECLARE_METATYPE(ConfigStage)

namespace ConfigStages {

inline constexpr QLatin1String first{"start"};
inline constexpr QLatin1String channels{"select-channels"};

// Reads a stage's XML; texts in language (else English, else the first). Throws GrabberError
// with a message when it is not a stage.
ConfigStage parse(const QByteArray &xml, const QString &stageName, const QString &language = QStringLiteral("en"));

// The configuration file lines that answer question: answers are the chosen option values (one
// for a selectone, any number for a selectmany) or the text typed (an empty text takes the
// default). Throws GrabberError when an answer cannot be written (a line break, a value not
// offered) or a selectone is left unanswered.
QByteArray answerLines(const ConfigQuestion &question, const QStringList &answers);

} // namespace ConfigStages
