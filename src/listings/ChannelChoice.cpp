// SPDX-License-Identifier: GPL-3.0-or-later
#include "listings/ChannelChoice.h"

#include "listings/Log.h"
#include "platform/core/PrivateFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace {
// Keys of the JSON file: an object with showNewChannels and a channels list of objects that hold
// id, shown and favourite.
const QString channelsKey = QStringLiteral("channels");
const QString showNewKey = QStringLiteral("showNewChannels");
const QString idKey = QStringLiteral("id");
const QString shownKey = QStringLiteral("shown");
const QString favouriteKey = QStringLiteral("favourite");

QString unreadable(const QString &path, const QString &reason)
{
    // Logs the reason and returns the message for the user. load's reset state, every channel
    // shown, is what that message promises.
    qCWarning(lcListings).noquote() << "The choice of channels cannot be read from" << path << reason;
    return QCoreApplication::translate("ChannelChoice",
                                       "Your choice of channels in %1 cannot be read (%2). Every channel is shown "
                                       "until you choose them again.")
        .arg(path, reason);
}
} // namespace

ChannelChoice::ChannelChoice(QString path)
    : m_path(std::move(path))
{}

QString ChannelChoice::load()
{
    // The defaults are set first, so every failure below leaves no choice made and new channels
    // shown.
    m_entries.clear();
    m_showNew = true;
    m_chosen = false;
    // A missing file is not an error: an empty message, and no choice made.
    if (!QFileInfo::exists(m_path))
        return {};
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return unreadable(m_path, file.errorString());
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // Valid JSON that is not an object has no parse error of its own, so it gets its own reason.
    if (!document.isObject())
        return unreadable(m_path, error.error == QJsonParseError::NoError
                                      ? QCoreApplication::translate("ChannelChoice", "not a JSON object")
                                      : error.errorString());
    const QJsonObject root = document.object();
    if (!root.value(channelsKey).isArray())
        return unreadable(m_path, QCoreApplication::translate("ChannelChoice", "no list of channels"));
    QList<Entry> entries;
    QSet<QString> seen;
    for (const QJsonValue &value : root.value(channelsKey).toArray()) {
        const QJsonObject object = value.toObject();
        const QString id = object.value(idKey).toString();
        // One entry without an id rejects the whole file.
        if (id.isEmpty())
            return unreadable(m_path, QCoreApplication::translate("ChannelChoice", "a channel without an id"));
        // Of duplicate ids, only the first is kept.
        if (seen.contains(id))
            continue;
        seen.insert(id);
        // A missing shown counts as shown, and a missing favourite as not a favourite.
        entries.append({id, object.value(shownKey).toBool(true), object.value(favouriteKey).toBool(false)});
    }
    // The entries replace the old ones only after the whole list has been read.
    m_entries = entries;
    m_showNew = root.value(showNewKey).toBool(true);
    m_chosen = true;
    return {};
}

QList<ChannelRow> ChannelChoice::rows(const QList<Channel> &guide) const
{
    QHash<QString, const Channel *> byId;
    for (const Channel &channel : guide)
        byId.insert(channel.id, &channel);
    QList<ChannelRow> favourites;
    QList<ChannelRow> others;
    QSet<QString> known;
    // Favourites come first, then the other channels, each in the file's order. Entries whose
    // channel is not in the guide are skipped but kept. Guide channels the file does not know come
    // last, in guide order, shown as showNew says.
    for (const Entry &entry : m_entries) {
        known.insert(entry.id);
        const Channel *channel = byId.value(entry.id);
        if (channel)
            (entry.favourite ? favourites : others).append({*channel, entry.shown, entry.favourite});
    }
    for (const Channel &channel : guide) {
        if (!known.contains(channel.id))
            others.append({channel, m_showNew, false});
    }
    return favourites + others;
}

QList<Channel> ChannelChoice::arrange(const QList<Channel> &guide) const
{
    QList<Channel> result;
    for (const ChannelRow &row : rows(guide)) {
        if (row.shown)
            result.append(row.channel);
    }
    return result;
}

QStringList ChannelChoice::hidden(const QList<Channel> &guide) const
{
    QStringList result;
    for (const ChannelRow &row : rows(guide)) {
        if (!row.shown)
            result.append(row.channel.id);
    }
    return result;
}

bool ChannelChoice::adopt(const QList<Channel> &guide)
{
    // Without a saved choice there is nothing to extend, and rows() already places new channels.
    if (!m_chosen)
        return true;
    QSet<QString> known;
    for (const Entry &entry : std::as_const(m_entries))
        known.insert(entry.id);
    QList<Entry> entries = m_entries;
    for (const Channel &channel : guide) {
        if (!known.contains(channel.id)) {
            entries.append({channel.id, m_showNew, false});
            known.insert(channel.id);
        }
    }
    // Only writes when the guide brought channels the file did not know. On a failed save, the
    // entries in memory stay as they were.
    if (entries.size() == m_entries.size())
        return true;
    if (!save(entries, m_showNew))
        return false;
    m_entries = entries;
    return true;
}

bool ChannelChoice::choose(const QList<ChannelRow> &rows, bool showNew)
{
    QSet<QString> present;
    for (const ChannelRow &row : rows)
        present.insert(row.channel.id);
    // A channel the guide dropped follows the channel it came after, so it comes back there.
    QList<Entry> leading;
    QHash<QString, QList<Entry>> following;
    QString anchor;
    // Example: with entries A, X, B, where X is absent from rows, X follows A. Rows B, A then give
    // B, A, X. Absent entries before the first present one stay at the front.
    for (const Entry &entry : std::as_const(m_entries)) {
        if (present.contains(entry.id))
            anchor = entry.id;
        else
            (anchor.isEmpty() ? leading : following[anchor]).append(entry);
    }
    QList<Entry> entries = leading;
    QSet<QString> placed;
    for (const ChannelRow &row : rows) {
        // A channel listed twice in rows is placed once.
        if (placed.contains(row.channel.id))
            continue;
        placed.insert(row.channel.id);
        entries.append({row.channel.id, row.shown, row.favourite});
        entries.append(following.value(row.channel.id));
    }
    // The choice in memory changes only once it has been saved.
    if (!save(entries, showNew))
        return false;
    m_entries = entries;
    m_showNew = showNew;
    m_chosen = true;
    return true;
}

bool ChannelChoice::save(const QList<Entry> &entries, bool showNew)
{
    QJsonArray channels;
    for (const Entry &entry : entries)
        channels.append(QJsonObject{{idKey, entry.id}, {shownKey, entry.shown}, {favouriteKey, entry.favourite}});
    const QByteArray contents = QJsonDocument(QJsonObject{{showNewKey, showNew}, {channelsKey, channels}}).toJson();
    // The write logs its own reason when it fails.
    if (PrivateFiles::writeFile(m_path, contents))
        return true;
    qCWarning(lcListings).noquote() << "The choice of channels cannot be saved to" << m_path;
    return false;
}
