// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "listings/XmltvReader.h"
#include "platform/core/SqlCipherStatement.h"

#include <QHash>
#include <functional>
#include <vector>

class SqlCipherDatabase;

// Writes what a guide holds into a new, empty listing file, inside one transaction. finish()
// writes the last of the word index, fills in missing stop times, builds the other indexes and
// commits; nothing is committed before. What it holds does not grow with the guide, apart from
// a count per start instant and the channels: the words to index are held a batch at a time,
// the engine's cache is small and spills to the file, and its sorts go to temporary files.
class ListingWriter : public XmltvReader::Handler
{
public:
    // db must be a new, empty file; it must outlive the writer.
    explicit ListingWriter(SqlCipherDatabase &db);
    ~ListingWriter() override;

    void channel(const Channel &channel) override;
    void programme(const Programme &programme) override;
    // Records where the listing came from, completes it and commits. checkpoint is called now and
    // then while the last of the word index is written; it may throw to stop (a cancel).
    void finish(const QString &sourceFile, const std::function<void()> &checkpoint = {});

    int channelCount() const { return static_cast<int>(m_channels.size()); }
    int programmeCount() const { return m_programmes; }

private:
    qint64 channelRow(const QString &guideId, const QString &name, bool declared);
    void writeWords(const std::function<void()> &checkpoint = {});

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
    QHash<qint64, int> m_startCounts; // programmes so far for each start instant
    // The words to index of the programmes since the last batch written: title and sub-title as
    // UTF-8 in one text.
    struct Words
    {
        qint64 ord;
        qsizetype offset;
        qsizetype titleSize;
        qsizetype subTitleSize;
    };
    std::vector<Words> m_words;
    QByteArray m_wordText;
    int m_programmes = 0;
};
