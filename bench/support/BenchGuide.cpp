// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/BenchGuide.h"

#include <QDateTime>
#include <QFile>
#include <string>
#include <zlib.h>

namespace {

QByteArray escape(const QByteArray &text)
{
    // Only & needs escaping, since no word holds < or >. The text is copied only when it has one.
    return text.toStdString().find('&') == std::string::npos ? text : QByteArray(text).replace("&", "&amp;");
}

} // namespace

namespace BenchGuide {

// Example: series 30 gives words 6, 1 and 4 (30 is a multiple of 3, and 30 / 7 = 4), then 30 %
// 125, so "Дом Crème Wetter 30".
QByteArray title(int series)
{
    // Two or three words per series title; 3000 series.
    QByteArray t = QByteArray(words[series % wordCount]) + ' ' + words[(series / wordCount) % wordCount];
    if (series % 3 == 0)
        t += QByteArray(" ") + words[(series / 7) % wordCount];
    return t + ' ' + QByteArray::number(series % 125);
}

void generate(const QString &path, int programmes)
{
    // Programmes per channel; the default 200,000 gives 400.
    const int count = programmes / channelCount;
    // The span grows with count so programme length stays the same. With 400 per channel it is 14
    // × 1440 = 20,160 minutes, or 50.4 minutes each. With 800 it is 28 days.
    const qint64 span = static_cast<qint64>(days) * 1440 * count / perChannel;
    gzFile out = gzopen(QFile::encodeName(path).constData(), "wb6");
    QByteArray chunk = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE tv SYSTEM \"xmltv.dtd\">\n<tv>\n";
    for (int c = 0; c < channelCount; ++c)
        chunk += "  <channel id=\"c" + QByteArray::number(c) + ".example.org\">\n    <display-name lang=\"en\">Channel "
                 + QByteArray::number(c) + "</display-name>\n  </channel>\n";
    // Called once per channel, so the buffer never holds more than one channel's programmes.
    const auto flush = [&] {
        gzwrite(out, chunk.constData(), static_cast<unsigned>(chunk.size()));
        chunk.clear();
    };
    const QDateTime first(QDate(2026, 12, 14), QTime(6, 0), Qt::UTC);
    for (int c = 0; c < channelCount; ++c) {
        for (int i = 0; i < count; ++i) {
            // The stop of programme i equals the start of i + 1, so slots of 50 or 51 whole
            // minutes tile the span with no gap or overlap.
            const qint64 startMinute = static_cast<qint64>(i) * span / count;
            const qint64 stopMinute = static_cast<qint64>(i + 1) * span / count;
            // Example: channel 1, programme 2 gives series 37 + 22 = 59.
            const int series = (c * 37 + i * 11) % 3000;
            chunk += "  <programme start=\"" + first.addSecs(startMinute * 60).toString(u"yyyyMMddHHmmss").toLatin1()
                     + " +0100\" stop=\"" + first.addSecs(stopMinute * 60).toString(u"yyyyMMddHHmmss").toLatin1()
                     + " +0100\" channel=\"c" + QByteArray::number(c) + ".example.org\">\n"
                     + "    <title lang=\"en\">" + escape(title(series)) + "</title>\n"
                     + "    <sub-title lang=\"en\">Episode " + QByteArray::number(i) + "</sub-title>\n"
                     + "    <desc lang=\"en\">" + escape(title(series)) + " returns with another story of "
                     + words[i % wordCount] + " and " + words[(i + 5) % wordCount]
                     + "; repeated from last season, with subtitles and audio description.</desc>\n"
                     + "    <category lang=\"en\">" + words[series % 7 + 16] + "</category>\n"
                     + "    <episode-num system=\"xmltv_ns\">" + QByteArray::number(series % 9) + "."
                     + QByteArray::number(i % 40) + ".</episode-num>\n  </programme>\n";
        }
        flush();
    }
    // This is added after the last channel's flush, so the final flush writes only the closing
    // tag.
    chunk += "</tv>\n";
    flush();
    // Closing writes the rest of the compressed data and the gzip trailer.
    gzclose(out);
}

} // namespace BenchGuide
