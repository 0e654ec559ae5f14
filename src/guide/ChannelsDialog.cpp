// SPDX-License-Identifier: GPL-3.0-or-later
#include "guide/ChannelsDialog.h"

#include "platform/gui/MessageBox.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// Data kept on each item apart from its shown text: the channel id, its plain name, and whether it
// is a favourite.
constexpr int idRole = Qt::UserRole;
constexpr int nameRole = Qt::UserRole + 1;
constexpr int favouriteRole = Qt::UserRole + 2;

bool isFavourite(const QListWidgetItem *item)
{
    return item->data(favouriteRole).toBool();
}
} // namespace

ChannelsDialog::ChannelsDialog(const QList<ChannelRow> &rows, bool showNew, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ChannelsDialog"));
    setWindowTitle(tr("Channels"));

    // The & with the buddy below makes Alt+T move the focus to the list.
    auto *intro = new QLabel(tr("&Ticked channels are shown in the guide, favourites (★) first."), this);
    intro->setWordWrap(true);
    lstChannels = new QListWidget(this);
    lstChannels->setObjectName(QStringLiteral("lstChannels"));
    lstChannels->setAccessibleName(tr("Channel list"));
    lstChannels->setAccessibleDescription(tr("Space shows or hides the channel; Alt+Up and Alt+Down move it"));
    intro->setBuddy(lstChannels);
    // Rows are added in the order given. groupBounds counts only the leading run of favourites, so
    // rows are expected with favourites first.
    for (const ChannelRow &row : rows) {
        auto *item = new QListWidgetItem(lstChannels);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setData(idRole, row.channel.id);
        // A channel without a name is shown by its id.
        item->setData(nameRole, row.channel.name.isEmpty() ? row.channel.id : row.channel.name);
        item->setData(favouriteRole, row.favourite);
        item->setCheckState(row.shown ? Qt::Checked : Qt::Unchecked);
        describe(item);
    }

    chkFavourite = new QCheckBox(tr("&Favourite"), this);
    chkFavourite->setObjectName(QStringLiteral("chkFavourite"));
    chkFavourite->setAccessibleName(tr("Favourite"));
    chkFavourite->setToolTip(tr("Favourites come first in the guide"));
    btnMoveUp = new QPushButton(tr("Move &up"), this);
    btnMoveUp->setObjectName(QStringLiteral("btnMoveUp"));
    btnMoveUp->setAccessibleName(tr("Move up"));
    btnMoveUp->setToolTip(tr("Alt+Up"));
    btnMoveDown = new QPushButton(tr("Move &down"), this);
    btnMoveDown->setObjectName(QStringLiteral("btnMoveDown"));
    btnMoveDown->setAccessibleName(tr("Move down"));
    btnMoveDown->setToolTip(tr("Alt+Down"));
    chkShowNew = new QCheckBox(tr("Show channels &new in later guides"), this);
    chkShowNew->setObjectName(QStringLiteral("chkShowNew"));
    chkShowNew->setAccessibleName(tr("Show channels new in later guides"));
    chkShowNew->setChecked(showNew);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setAccessibleName(tr("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setAccessibleName(tr("Cancel"));

    auto *grid = new QGridLayout;
    // The list spans four grid rows. Stretching the empty fourth row keeps the controls at the
    // top.
    grid->addWidget(lstChannels, 0, 0, 4, 1);
    grid->addWidget(chkFavourite, 0, 1);
    grid->addWidget(btnMoveUp, 1, 1);
    grid->addWidget(btnMoveDown, 2, 1);
    grid->setRowStretch(3, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(grid, 1);
    layout->addWidget(chkShowNew);
    layout->addWidget(buttons);

    connect(lstChannels, &QListWidget::currentRowChanged, this, &ChannelsDialog::currentChanged);
    connect(chkFavourite, &QCheckBox::clicked, this, &ChannelsDialog::setFavourite);
    connect(btnMoveUp, &QPushButton::clicked, this, [this] { moveCurrent(-1); });
    connect(btnMoveDown, &QPushButton::clicked, this, [this] { moveCurrent(1); });
    connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Up), this), &QShortcut::activated, this,
            [this] { moveCurrent(-1); });
    connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Down), this), &QShortcut::activated, this,
            [this] { moveCurrent(1); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    lstChannels->setCurrentRow(0);
    // Called directly as well, because on an empty list setCurrentRow(0) leaves no current row and
    // emits nothing. The call then disables the favourite box and both move buttons.
    currentChanged();
    const QFontMetrics fm(font());
    // About 60 average characters wide and 24 lines tall in the dialog's font.
    resize(fm.averageCharWidth() * 60, fm.height() * 24);
}

QList<ChannelRow> ChannelsDialog::rows() const
{
    QList<ChannelRow> result;
    // Reads the list in its present order, so moves and favourite changes show up in the result's
    // order.
    for (int row = 0; row < lstChannels->count(); ++row) {
        const QListWidgetItem *item = lstChannels->item(row);
        result.append({Channel{item->data(idRole).toString(), item->data(nameRole).toString()},
                       item->checkState() == Qt::Checked, isFavourite(item)});
    }
    return result;
}

void ChannelsDialog::accept()
{
    const QList<ChannelRow> chosen = rows();
    const bool anyShown = std::any_of(chosen.cbegin(), chosen.cend(), [](const ChannelRow &row) { return row.shown; });
    // An empty list may be accepted. A non-empty list with nothing ticked keeps the dialog open.
    if (!chosen.isEmpty() && !anyShown) {
        MessageBox::warning(this, windowTitle(), tr("Tick at least one channel: the guide would show none."));
        lstChannels->setFocus();
        return;
    }
    QDialog::accept();
}

bool ChannelsDialog::showNew() const
{
    return chkShowNew->isChecked();
}

void ChannelsDialog::describe(QListWidgetItem *item)
{
    const QString name = item->data(nameRole).toString();
    // The star goes only into the shown text. Screen readers get "name, favourite" through
    // AccessibleTextRole.
    if (isFavourite(item)) {
        item->setText(QStringLiteral("★ ") + name);
        item->setData(Qt::AccessibleTextRole, tr("%1, favourite").arg(name));
    } else {
        item->setText(name);
        item->setData(Qt::AccessibleTextRole, name);
    }
}

// Example: 5 items, the first 2 favourites. Row 1 gives (0, 1); row 3 gives (2, 4).
std::pair<int, int> ChannelsDialog::groupBounds(int row) const
{
    int favourites = 0;
    while (favourites < lstChannels->count() && isFavourite(lstChannels->item(favourites)))
        ++favourites;
    return row < favourites ? std::pair(0, favourites - 1) : std::pair(favourites, lstChannels->count() - 1);
}

void ChannelsDialog::moveCurrent(int step)
{
    const int row = lstChannels->currentRow();
    if (row < 0)
        return;
    const auto [first, last] = groupBounds(row);
    const int target = row + step;
    // A move never leaves the row's group. With 2 favourites, moving row 1 down aims at row 2 and
    // does nothing.
    if (target < first || target > last)
        return;
    QListWidgetItem *item = lstChannels->takeItem(row);
    lstChannels->insertItem(target, item);
    // Making the moved row current fires currentChanged, which updates the buttons.
    lstChannels->setCurrentRow(target);
}

void ChannelsDialog::setFavourite(bool favourite)
{
    const int row = lstChannels->currentRow();
    // Clicking to the state the row already has does nothing.
    if (row < 0 || isFavourite(lstChannels->item(row)) == favourite)
        return;
    QListWidgetItem *item = lstChannels->takeItem(row);
    item->setData(favouriteRole, favourite);
    describe(item);
    // A new favourite goes last among the favourites; a former one first among the rest.
    int favourites = 0;
    // Counted after the row is taken out. Example: 3 favourites and unfavouriting row 1 leaves 2,
    // so the row goes to 2, the first of the rest. A new favourite at row 4 with 2 favourites also
    // goes to 2, the last favourite.
    while (favourites < lstChannels->count() && isFavourite(lstChannels->item(favourites)))
        ++favourites;
    lstChannels->insertItem(favourites, item);
    lstChannels->setCurrentRow(favourites);
}

void ChannelsDialog::currentChanged()
{
    // A button disabled while it has the keyboard would hand it on to the next control, where
    // the next Space would tick something else: the list takes it back instead.
    QWidget *focused = focusWidget();
    const int row = lstChannels->currentRow();
    chkFavourite->setEnabled(row >= 0);
    chkFavourite->setChecked(row >= 0 && isFavourite(lstChannels->item(row)));
    // With no current row, (0, -1) disables both move buttons.
    const auto [first, last] = row >= 0 ? groupBounds(row) : std::pair(0, -1);
    btnMoveUp->setEnabled(row > first);
    btnMoveDown->setEnabled(row >= 0 && row < last);
    if (focused && !focused->isEnabled())
        lstChannels->setFocus();
}
