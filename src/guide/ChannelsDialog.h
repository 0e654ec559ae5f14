// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "listings/ChannelChoice.h"

#include <QDialog>

class QCheckBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// "Channels": which of the guide's channels are shown (the tick of each), which are favourites
// (a star, always at the top), and their order. Move up and Move down (Alt+Up, Alt+Down) move
// the current channel among its own kind: favourites stay above the rest.
class ChannelsDialog : public QDialog
{
    Q_OBJECT

public:
    ChannelsDialog(const QList<ChannelRow> &rows, bool showNew, QWidget *parent = nullptr);

    // The channels as the user left them, in order.
    QList<ChannelRow> rows() const;
    bool showNew() const;

    void moveCurrent(int step);
    void setFavourite(bool favourite);
    // Refuses a choice that hides every channel: the guide would be empty.
    void accept() override;

private:
    void currentChanged();
    void describe(QListWidgetItem *item);
    // Where the current row may go: the first and last row of its kind.
    std::pair<int, int> groupBounds(int row) const;

    QListWidget *lstChannels = nullptr;
    QCheckBox *chkFavourite = nullptr;
    QPushButton *btnMoveUp = nullptr;
    QPushButton *btnMoveDown = nullptr;
    QCheckBox *chkShowNew = nullptr;
};
