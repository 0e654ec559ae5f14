// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "listings/Programme.h"

#include <QList>
#include <QString>

// A channel as the user has chosen it: shown in the guide or not, a favourite or not.
struct ChannelRow
{
    Channel channel;
    bool shown = true;
    bool favourite = false;
};

// Which of the guide's channels the user sees, and in what order: favourites first, then the
// other shown channels, each in the user's order, then channels the choice does not know yet in
// the guide's order. Kept by the guide's channel id in a small file of the user's own (not the
// listing cache, which every import replaces). A channel a later guide drops keeps its place and
// marks, so it comes back where it was.
class ChannelChoice
{
public:
    explicit ChannelChoice(QString path);

    QString path() const { return m_path; }

    // Reads the file. A missing file is no choice yet: every channel shown, in the guide's order.
    // A file that cannot be read is left as it is until the user chooses again; the reason is
    // returned (empty when all is well) and every channel is shown meanwhile.
    QString load();

    // The guide's channels as the guide shows them, the hidden ones left out.
    QList<Channel> arrange(const QList<Channel> &guide) const;
    // Guide ids of the guide's channels arrange leaves out.
    QStringList hidden(const QList<Channel> &guide) const;
    // Every channel of the guide, hidden ones too, in the order arrange keeps: what the user
    // chooses from.
    QList<ChannelRow> rows(const QList<Channel> &guide) const;
    // Whether channels new in a later guide are shown.
    bool showNew() const { return m_showNew; }

    // Adds the guide's channels the choice does not know yet at its end (shown as showNew says),
    // so that they keep their place from now on, and writes the file when any were added. Only
    // once the user has chosen: before that there is nothing to keep. False when the file could
    // not be written.
    bool adopt(const QList<Channel> &guide);
    // The user's choice for the channels of the current guide, in the order given; channels the
    // guide no longer has stay in the file after the channel they followed. Writes the file;
    // when that fails, false, and the choice is as it was.
    bool choose(const QList<ChannelRow> &rows, bool showNew);

private:
    struct Entry
    {
        QString id;
        bool shown = true;
        bool favourite = false;
    };

    bool save(const QList<Entry> &entries, bool showNew);

    QString m_path;
    QList<Entry> m_entries;
    bool m_showNew = true;
    bool m_chosen = false; // the file was read or written
};
