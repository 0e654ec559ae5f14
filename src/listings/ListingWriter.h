// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "listings/XmltvReader.h"
#include "platform/SqlCipherStatement.h"

#include <QHash>
#include <memory>

class SqlCipherDatabase;

// Writes what a guide holds into a new, empty listing file, inside one transaction. finish()
// fills in missing stop times, builds the indexes and commits; nothing is committed before.
class ListingWriter : public XmltvReader::Handler
{
public:
    // db must be a new, empty file; it must outlive the writer.
    explicit ListingWriter(SqlCipherDatabase &db);
    ~ListingWriter() override;

    void channel(const Channel &channel) override;
    void programme(const Programme &programme) override;
    // Records where the listing came from, completes it and commits.
    void finish(const QString &sourceFile);

    int channelCount() const { return static_cast<int>(m_channels.size()); }
    int programmeCount() const { return m_programmes; }

private:
    qint64 channelRow(const QString &guideId, const QString &name, bool declared);

    SqlCipherDatabase &m_db;
    SqlCipherStatement m_insertChannel;
    SqlCipherStatement m_renameChannel;
    SqlCipherStatement m_insertProgramme;
    SqlCipherStatement m_insertWords;
    struct ChannelEntry
    {
        qint64 row;
        QString name;
    };
    QHash<QString, ChannelEntry> m_channels;
    int m_programmes = 0;
};
