// SPDX-License-Identifier: GPL-3.0-or-later
// The status line's date and time in every locale Qt knows.
#include "app/StatusLine.h"

#include <QTest>
#include <QTimeZone>

// Qt Test class: QTEST_MAIN runs its private slots in the order declared, and each slot ending in
// _data supplies the rows for the slot of the same name without that suffix.
class tst_StatusLine : public QObject
{
    Q_OBJECT

private slots:
    void knownFormats_data();
    void knownFormats();
    void everyLocaleGivesALongTimeWithoutZoneOrLeftovers();
    void noticesFitTheStrip_data();
    void noticesFitTheStrip();
};

// Each row pairs a time format with what withoutTimeZone must return. The zone letter t goes,
// along with the blank, comma or brackets that join it to the time. A t inside single quotes is
// literal text and stays. In "HH'''t'mm t", the '' is an escaped quote, so the quoted run is "'t"
// and only the last, unquoted t is dropped.
void tst_StatusLine::knownFormats_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zone after a blank") << "HH:mm:ss t" << "HH:mm:ss";
    QTest::newRow("zone in brackets") << "HH:mm:ss (t)" << "HH:mm:ss";
    QTest::newRow("zone after a comma") << "h:mm:ss AP, t" << "h:mm:ss AP";
    QTest::newRow("zone first") << "t HH:mm:ss" << "HH:mm:ss";
    QTest::newRow("quoted t stays") << "H 'h' mm 'min' ss 's' t" << "H 'h' mm 'min' ss 's'";
    QTest::newRow("quoted quote") << "HH'''t'mm t" << "HH'''t'mm";
    QTest::newRow("no zone") << "HH.mm.ss" << "HH.mm.ss";
}

void tst_StatusLine::knownFormats()
{
    QFETCH(QString, format);
    QFETCH(QString, expected);
    QCOMPARE(StatusLine::withoutTimeZone(format), expected);
}

// For every locale, the status text must be the long date, then ", ", then a long time. That time
// must be non-empty, carry no zone, have no stray separator at either end, and change from one
// second to the next.
void tst_StatusLine::everyLocaleGivesALongTimeWithoutZoneOrLeftovers()
{
    // A fixed offset of five hours: Qt names such a zone in a UTC+05 form, so a zone left in the
    // text would show "UTC" or "+05", which the later check looks for.
    const QDateTime now(QDate(2026, 12, 14), QTime(21, 30, 5), QTimeZone(5 * 3600));
    const QDateTime secondLater = now.addSecs(1);
    // Blanks, commas and brackets, in several scripts' forms, that can join a zone to the time;
    // once the zone is taken out, none may be left as the first or last character.
    const QString leftovers = QStringLiteral(" ,()[]\u00A0\u202F\u060C\u3001\uFF0C\uFF08\uFF09");
    const QList<QLocale> locales = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyCountry);
    // Guards against a short locale list letting the loop pass with little checked.
    QVERIFY(locales.size() > 100);
    for (const QLocale &locale : locales) {
        const QString text = StatusLine::text(locale, now);
        const QString date = locale.toString(now.date(), QLocale::LongFormat);
        QVERIFY2(text.startsWith(date + QStringLiteral(", ")), qPrintable(locale.name() + QStringLiteral(": ") + text));
        // The time is whatever follows the date and the two characters ", ": with a 20-character
        // date, it starts at index 22.
        const QString time = text.mid(date.size() + 2);
        // On failure, shows the time part and the locale's long time format it was built from, so
        // the offending pattern can be read off.
        const QString where = locale.name() + QStringLiteral(": \"") + time + QStringLiteral("\" from \"")
                            + locale.timeFormat(QLocale::LongFormat) + QLatin1Char('"');
        QVERIFY2(!time.isEmpty(), qPrintable(where));
        QVERIFY2(!leftovers.contains(time.front()) && !leftovers.contains(time.back()), qPrintable(where));
        // "()" would be the brackets left empty after a zone inside them was removed.
        QVERIFY2(!time.contains(QStringLiteral("()")) && !time.contains(QStringLiteral("UTC"))
                     && !time.contains(QStringLiteral("+05")),
                 qPrintable(where));
        // A long time shows the seconds.
        QVERIFY2(StatusLine::text(locale, secondLater) != text, qPrintable(where));
    }
}

// Each row gives a show name, a strip width counted in average character widths, and the text the
// fitted notice must start and end with.
void tst_StatusLine::noticesFitTheStrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("widthInChars");
    QTest::addColumn<QString>("starts");
    QTest::addColumn<QString>("ends");
    QTest::newRow("fits as it is") << "Film Club" << 60 << "Removed Film Club. Undo" << "Ctrl+Z";
    // Only the name is shortened, ending in the ellipsis just before ". Undo with Ctrl+Z", so the
    // shortcut stays in full.
    QTest::newRow("long name shortened, the key kept")
        << "Das Erste HD (Regional: Westdeutscher Rundfunk Köln)" << 40 << "Removed Das" << "\u2026. Undo with Ctrl+Z";
    // At 20 characters, not even the notice with no name fits, so the text is cut from its end and
    // closes with the ellipsis.
    QTest::newRow("no room for a name: the end goes") << "Grey's Anatomy" << 20 << "Removed" << "\u2026";
}

void tst_StatusLine::noticesFitTheStrip()
{
    QFETCH(QString, name);
    QFETCH(int, widthInChars);
    QFETCH(QString, starts);
    QFETCH(QString, ends);
    // The default font: widths are reckoned in pixels from its average character width, so the
    // rows hold whatever font the platform gives.
    const QFontMetrics metrics{QFont()};
    const int width = widthInChars * metrics.averageCharWidth();
    const QString notice = StatusLine::fitted(metrics, width, QStringLiteral("Removed %1. Undo with Ctrl+Z"), name);
    QVERIFY2(notice.startsWith(starts) && notice.endsWith(ends), qPrintable(notice));
    QVERIFY(metrics.horizontalAdvance(notice) <= width);
}

QTEST_MAIN(tst_StatusLine)
#include "tst_StatusLine.moc"
