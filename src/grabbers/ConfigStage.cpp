// SPDX-License-Identifier: GPL-3.0-or-later
#include "grabbers/ConfigStage.h"

#include "grabbers/GrabberError.h"

#include <QCoreApplication>
#include <QHash>
#include <QXmlStreamReader>

namespace {
// Texts by language of one element (title, description, text), kept while reading.
struct LangTexts
{
    // Each language keeps its first text; later texts in the same language are ignored.
    QHash<QString, QString> byLanguage;
    // The first text met in any language, the last fallback for pick.
    QString first;

    void add(const QString &language, const QString &text)
    {
        // simplified collapses runs of whitespace and line breaks into single spaces, so a title
        // written over several lines becomes one line.
        const QString simplified = text.simplified();
        if (first.isEmpty())
            first = simplified;
        if (!byLanguage.contains(language))
            byLanguage.insert(language, simplified);
    }
    QString pick(const QString &language) const
    {
        // The requested language, else "en", else the first text seen; empty when no text was
        // given at all.
        return byLanguage.value(language, byLanguage.value(QStringLiteral("en"), first));
    }
};

// Tags not listed give nullopt, and parse skips those elements whole.
std::optional<ConfigQuestion::Kind> kindOf(QStringView tag)
{
    if (tag == u"string")
        return ConfigQuestion::Kind::String;
    if (tag == u"secretstring")
        return ConfigQuestion::Kind::SecretString;
    if (tag == u"selectone")
        return ConfigQuestion::Kind::SelectOne;
    if (tag == u"selectmany")
        return ConfigQuestion::Kind::SelectMany;
    return std::nullopt;
}

// Reads the rest of a question element, the reader on its start tag.
ConfigQuestion readQuestion(QXmlStreamReader &xml, ConfigQuestion::Kind kind, const QString &language)
{
    ConfigQuestion question;
    question.kind = kind;
    const QXmlStreamAttributes attributes = xml.attributes();
    question.id = attributes.value(QStringLiteral("id")).toString();
    question.defaultValue = attributes.value(QStringLiteral("default")).toString();
    // An empty constant attribute counts as no constant, so the typed answer is used.
    question.hasConstant = attributes.hasAttribute(QStringLiteral("constant"))
        && !attributes.value(QStringLiteral("constant")).isEmpty();
    question.constant = attributes.value(QStringLiteral("constant")).toString();
    LangTexts title;
    LangTexts description;
    // Each call moves to the next child of the question and returns false at its end tag, leaving
    // the reader past the question so parse can go on.
    while (xml.readNextStartElement()) {
        const QString lang = xml.attributes().value(QStringLiteral("lang")).toString();
        if (xml.name() == u"title") {
            // IncludeChildElements keeps the text of any markup nested inside instead of stopping
            // with an error on it.
            title.add(lang, xml.readElementText(QXmlStreamReader::IncludeChildElements));
        } else if (xml.name() == u"description") {
            description.add(lang, xml.readElementText(QXmlStreamReader::IncludeChildElements));
        } else if (xml.name() == u"option") {
            ConfigQuestion::Option option;
            option.value = xml.attributes().value(QStringLiteral("value")).toString();
            LangTexts text;
            // Only text children of an option are read; anything else is skipped whole so this
            // loop stays on the option's own children.
            while (xml.readNextStartElement()) {
                if (xml.name() == u"text")
                    text.add(xml.attributes().value(QStringLiteral("lang")).toString(),
                             xml.readElementText(QXmlStreamReader::IncludeChildElements));
                else
                    xml.skipCurrentElement();
            }
            option.text = text.pick(language);
            // An option with no text in any language is shown by its value.
            if (option.text.isEmpty())
                option.text = option.value;
            question.options.append(option);
        } else {
            xml.skipCurrentElement();
        }
    }
    question.title = title.pick(language);
    question.description = description.pick(language);
    // Likewise a question without a title shows its id.
    if (question.title.isEmpty())
        question.title = question.id;
    return question;
}

bool writable(const QString &text)
{
    // Answers are written one per line, so a value holding either line break would split its line
    // in two.
    return !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'));
}
} // namespace

ConfigStage ConfigStages::parse(const QByteArray &xml, const QString &stageName, const QString &language)
{
    ConfigStage stage;
    stage.name = stageName;
    QXmlStreamReader reader(xml);
    // The root element must be xmltvconfiguration; anything else is refused before any question is
    // read.
    if (!reader.readNextStartElement() || reader.name() != u"xmltvconfiguration")
        throw GrabberError(QCoreApplication::translate(
                               "ConfigStage", "The grabber's set-up stage \"%1\" is not a configuration stage.")
                               .arg(stageName));
    while (reader.readNextStartElement()) {
        if (reader.name() == u"nextstage") {
            stage.nextStage = reader.attributes().value(QStringLiteral("stage")).toString();
            // Skipping moves the reader past the element's end tag so the loop stays on the root's
            // children.
            reader.skipCurrentElement();
        } else if (const auto kind = kindOf(reader.name())) {
            ConfigQuestion question = readQuestion(reader, *kind, language);
            // The id begins every answer line and is followed by '=' or '!', so an id holding
            // either sign, '#' or a line break could not be read back as the same id.
            if (question.id.isEmpty() || !writable(question.id) || question.id.contains(QLatin1Char('='))
                || question.id.contains(QLatin1Char('!')) || question.id.contains(QLatin1Char('#')))
                throw GrabberError(
                    QCoreApplication::translate("ConfigStage", "The grabber asked a question without a usable name."));
            stage.questions.append(question);
        } else {
            reader.skipCurrentElement();
        }
    }
    // readNextStartElement also returns false on malformed XML, so the loop ending does not mean
    // the whole stage was read; hasError tells the two apart.
    if (reader.hasError())
        throw GrabberError(
            QCoreApplication::translate("ConfigStage", "The grabber's set-up stage \"%1\" could not be read: %2")
                .arg(stageName, reader.errorString()));
    // A stage without a nextstage element leaves no way on, so it is refused.
    if (stage.nextStage.isEmpty())
        throw GrabberError(QCoreApplication::translate(
                               "ConfigStage", "The grabber's set-up stage \"%1\" does not say what comes next.")
                               .arg(stageName));
    return stage;
}

QByteArray ConfigStages::answerLines(const ConfigQuestion &question, const QStringList &answers)
{
    using Kind = ConfigQuestion::Kind;
    QByteArray lines;
    // Writes one line of id, sign and value, e.g. "region=north"; the value is checked again
    // because constants, defaults and option values do not come from answers.
    const auto line = [&](const QString &value, char sign) {
        if (!writable(value))
            throw GrabberError(
                QCoreApplication::translate("ConfigStage", "The answer to \"%1\" cannot hold a line break.")
                    .arg(question.title));
        lines += question.id.toUtf8() + sign + value.toUtf8() + '\n';
    };
    // Every answer is checked first, including ones a constant would leave unused.
    for (const QString &answer : answers)
        if (!writable(answer))
            throw GrabberError(
                QCoreApplication::translate("ConfigStage", "The answer to \"%1\" cannot hold a line break.")
                    .arg(question.title));

    switch (question.kind) {
    case Kind::String:
    case Kind::SecretString: {
        // Only a plain string takes the grabber's constant; a secret string always uses what was
        // typed, and an empty result falls back to the default.
        QString value = question.kind == Kind::String && question.hasConstant ? question.constant
                                                                               : answers.value(0);
        if (value.isEmpty())
            value = question.defaultValue;
        // A value ending in spaces or holding '#' would be read back cut short.
        if (value.trimmed() != value || value.contains(QLatin1Char('#')))
            throw GrabberError(QCoreApplication::translate(
                                   "ConfigStage", "The answer to \"%1\" cannot hold '#' or begin or end with a space.")
                                   .arg(question.title));
        line(value, '=');
        break;
    }
    case Kind::SelectOne: {
        // value(0) gives an empty string when there is no answer, which matches no option unless
        // one has an empty value.
        const QString value = answers.value(0);
        const bool offered = std::any_of(question.options.cbegin(), question.options.cend(),
                                         [&](const ConfigQuestion::Option &o) { return o.value == value; });
        // Two answers fail even when both are offered.
        if (answers.size() != 1 || !offered)
            throw GrabberError(
                QCoreApplication::translate("ConfigStage", "Choose one of the answers to \"%1\".").arg(question.title));
        line(value, '=');
        break;
    }
    case Kind::SelectMany:
        for (const QString &answer : answers)
            if (std::none_of(question.options.cbegin(), question.options.cend(),
                             [&](const ConfigQuestion::Option &o) { return o.value == answer; }))
                throw GrabberError(
                    QCoreApplication::translate("ConfigStage", "\"%1\" is not one of the answers to \"%2\".")
                        .arg(answer, question.title));
        // Every offered option gets a line, '=' when chosen and '!' when not: for id lang with
        // options en and fr and the answer fr this writes "lang!en" then "lang=fr".
        for (const ConfigQuestion::Option &option : question.options)
            line(option.value, answers.contains(option.value) ? '=' : '!');
        break;
    }
    return lines;
}
