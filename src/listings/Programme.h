// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// A channel of a guide: its identifier and the name to show.
struct Channel
{
    QString id;
    QString name;
};

// Whether the guide calls a programme new (a first showing) or a repeat (shown before); most
// guides say neither. Stored as its number in the listing cache.
enum class Novelty { Unknown = 0, New = 1, Repeat = 2 };

// One programme as the guide gives it, texts already in the chosen language. Times are instants
// (seconds since 1970-01-01 UTC); a guide may leave the stop out.
struct Programme
{
    QString channelId;
    qint64 start = 0;
    std::optional<qint64> stop;
    QString title;
    QString subTitle;
    QString episode; // "S2 E5", or the broadcaster's own form
    QStringList categories; // in the guide's order, without repeats
    QString description;
    Novelty novelty = Novelty::Unknown;
};
