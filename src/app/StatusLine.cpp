// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StatusLine.h"

#include <QCoreApplication>
#include <QList>

namespace {

// One piece of a date-time format: a field (a run of one pattern letter), a quoted literal, or
// plain literal characters.
struct Piece
{
    enum Kind { Field, Quoted, Plain } kind;
    QString text;
};

QList<Piece> split(const QString &format)
{
    QList<Piece> pieces;
    qsizetype i = 0;
    while (i < format.size()) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\'')) {
            // Up to the closing quote; two quotes in a row stand for one.
            qsizetype end = i + 1;
            while (end < format.size()) {
                if (format.at(end) == QLatin1Char('\'')) {
                    if (end + 1 < format.size() && format.at(end + 1) == QLatin1Char('\'')) {
                        end += 2;
                        continue;
                    }
                    break;
                }
                ++end;
            }
            pieces.append({Piece::Quoted, format.mid(i, end + 1 - i)});
            i = end + 1;
        } else if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))) {
            qsizetype end = i;
            while (end < format.size() && format.at(end) == c)
                ++end;
            pieces.append({Piece::Field, format.mid(i, end - i)});
            i = end;
        } else {
            if (pieces.isEmpty() || pieces.last().kind != Piece::Plain)
                pieces.append({Piece::Plain, QString()});
            pieces.last().text += c;
            ++i;
        }
    }
    return pieces;
}

bool isBracket(QChar c)
{
    return QStringLiteral("()[]{}\uFF08\uFF09").contains(c);
}

// Characters that only separate or frame the zone: left at either end, they go.
bool isLeftover(QChar c)
{
    return c.isSpace() || isBracket(c) || c.category() == QChar::Punctuation_Other
        || c.category() == QChar::Punctuation_Dash;
}

} // namespace

QString StatusLine::withoutTimeZone(const QString &format)
{
    QList<Piece> pieces = split(format);
    pieces.removeIf([](const Piece &piece) { return piece.kind == Piece::Field && piece.text.startsWith(QLatin1Char('t')); });

    // Plain text that is left with empty brackets, "()" or "( )", loses them.
    QString joined;
    for (Piece &piece : pieces) {
        if (piece.kind == Piece::Plain) {
            QString text = piece.text;
            for (const auto &[open, close] : {std::pair{u'(', u')'}, std::pair{u'[', u']'}, std::pair{u'\uFF08', u'\uFF09'}}) {
                for (qsizetype at = text.indexOf(QChar(open)); at >= 0; at = text.indexOf(QChar(open), at + 1)) {
                    qsizetype end = at + 1;
                    while (end < text.size() && text.at(end).isSpace())
                        ++end;
                    if (end < text.size() && text.at(end) == QChar(close)) {
                        text.remove(at, end + 1 - at);
                        at = std::max<qsizetype>(-1, at - 1);
                    }
                }
            }
            piece.text = text;
        }
    }
    // Separators and frames left at either end go; the fields and words stay.
    while (!pieces.isEmpty() && pieces.first().kind == Piece::Plain) {
        QString &text = pieces.first().text;
        while (!text.isEmpty() && isLeftover(text.front()))
            text.remove(0, 1);
        if (!text.isEmpty())
            break;
        pieces.removeFirst();
    }
    while (!pieces.isEmpty() && pieces.last().kind == Piece::Plain) {
        QString &text = pieces.last().text;
        while (!text.isEmpty() && isLeftover(text.back()))
            text.chop(1);
        if (!text.isEmpty())
            break;
        pieces.removeLast();
    }
    for (const Piece &piece : pieces)
        joined += piece.text;
    return joined;
}

namespace {

QString timeText(const QLocale &locale, const QDateTime &now)
{
    return locale.toString(now.time(), StatusLine::withoutTimeZone(locale.timeFormat(QLocale::LongFormat)));
}

} // namespace

QString StatusLine::text(const QLocale &locale, const QDateTime &now)
{
    return locale.toString(now.date(), QLocale::LongFormat) + QStringLiteral(", ") + timeText(locale, now);
}

QString StatusLine::pausedText(const QLocale &locale, const QDateTime &now, const QString &why)
{
    return QCoreApplication::translate("StatusLine", "Reminders paused (%1), ").arg(why) + timeText(locale, now);
}

QString StatusLine::fitted(const QFontMetrics &metrics, int width, const QString &pattern, const QString &name)
{
    const QString whole = pattern.arg(name);
    if (metrics.horizontalAdvance(whole) <= width)
        return whole;
    const int room = width - metrics.horizontalAdvance(QString(pattern).remove(QStringLiteral("%1")));
    // A name cut to its first letter tells the user nothing; then the end goes instead.
    if (room >= metrics.horizontalAdvance(QStringLiteral("Mmm\u2026")))
        return pattern.arg(metrics.elidedText(name, Qt::ElideRight, room));
    return metrics.elidedText(whole, Qt::ElideRight, width);
}
