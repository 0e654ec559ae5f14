// SPDX-License-Identifier: GPL-3.0-or-later
#include "guide/DetailsText.h"

#include "listings/Listing.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

QString DetailsText::time(const QTime &time)
{
    // Removes the seconds and whatever separator comes before them, so "h:mm:ss AP" becomes "h:mm
    // AP". Being static, it is compiled once for all calls.
    static const QRegularExpression seconds(QStringLiteral("[^A-Za-z]*s+"));
    const QLocale locale;
    return locale.toString(time, locale.timeFormat(QLocale::ShortFormat).remove(seconds));
}

QString DetailsText::length(qint64 seconds)
{
    // Rounds up to whole minutes. 90 seconds gives 2, which reads "2 min". 3600 gives 60, which
    // reads "1 h". 5430 gives 91, which reads "1 h 31 min".
    const qint64 minutes = (seconds + 59) / 60;
    if (minutes < 60)
        return QCoreApplication::translate("DetailsText", "%1 min").arg(minutes);
    return minutes % 60 == 0
               ? QCoreApplication::translate("DetailsText", "%1 h").arg(minutes / 60)
               : QCoreApplication::translate("DetailsText", "%1 h %2 min").arg(minutes / 60).arg(minutes % 60);
}

// Every piece of listing text goes through toHtmlEscaped before it is put into markup, so a title
// such as "A<B" shows as typed. The translated labels are inserted as they are.
QString DetailsText::html(const ListingEntry &entry, bool reminderSet)
{
    const QLocale locale;
    const auto escaped = [](const QString &text) { return text.toHtmlEscaped(); };
    QStringList parts;
    parts << QStringLiteral("<h3>%1</h3>").arg(escaped(entry.title));
    QStringList episode;
    if (!entry.subTitle.isEmpty())
        episode << QStringLiteral("<i>%1</i>").arg(escaped(entry.subTitle));
    if (!entry.episode.isEmpty())
        episode << escaped(entry.episode);
    if (!episode.isEmpty())
        parts << QStringLiteral("<p>%1</p>").arg(episode.join(QStringLiteral(" · ")));
    // Channel and day come first. The start time goes on a new line, and the end and length follow
    // only when the entry has a valid stop.
    QString when = QStringLiteral("%1, %2").arg(escaped(entry.channelName),
                                                 escaped(locale.toString(entry.start.date(), QStringLiteral("ddd d MMM"))));
    when += QStringLiteral("<br>%1").arg(time(entry.start.time()));
    if (entry.stop.isValid()) {
        when += QCoreApplication::translate("DetailsText", " to %1 (%2)")
                    .arg(time(entry.stop.time()), length(entry.start.secsTo(entry.stop)));
    }
    parts << QStringLiteral("<p>%1</p>").arg(when);
    QStringList about;
    // Any other novelty value adds nothing. With no categories either, the whole paragraph is left
    // out.
    if (entry.novelty == Novelty::New)
        about << QCoreApplication::translate("DetailsText", "New");
    else if (entry.novelty == Novelty::Repeat)
        about << QCoreApplication::translate("DetailsText", "Repeat");
    if (!entry.categories.isEmpty())
        about << escaped(entry.categories.join(QStringLiteral(", ")));
    if (!about.isEmpty())
        parts << QStringLiteral("<p>%1</p>").arg(about.join(QStringLiteral(" · ")));
    parts << QStringLiteral("<p><b>%1</b></p>")
                 .arg(reminderSet ? QCoreApplication::translate("DetailsText", "Reminder set")
                                  : QCoreApplication::translate("DetailsText", "No reminder"));
    if (!entry.description.isEmpty())
        parts << QStringLiteral("<p>%1</p>").arg(escaped(entry.description));
    // The pieces are joined with nothing between them, because each piece is already its own
    // block.
    return parts.join(QString());
}
