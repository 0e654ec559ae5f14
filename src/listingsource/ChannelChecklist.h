// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QPushButton;

// A long list of choices (a grabber's channels) to tick: a filter over the names, and Select all
// and Select none, which act on the names the filter shows.
class ChannelChecklist : public QWidget
{
    Q_OBJECT

public:
    struct Choice
    {
        QString value;
        QString text;
    };
    ChannelChecklist(const QString &title, const QList<Choice> &choices, QWidget *parent = nullptr);

    QStringList checkedValues() const;
    int checkedCount() const;
    void setFilter(const QString &text);
    void checkShown(bool checked);

signals:
    void checkedChanged();

private:
    QLineEdit *txtFilter = nullptr;
    QListWidget *lstChoices = nullptr;
    QPushButton *btnSelectAll = nullptr;
    QPushButton *btnSelectNone = nullptr;
};
