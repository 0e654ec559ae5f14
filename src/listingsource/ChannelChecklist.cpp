// SPDX-License-Identifier: GPL-3.0-or-later
#include "listingsource/ChannelChecklist.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// Each choice becomes an unchecked, checkable item that shows its text and keeps its value under
// Qt::UserRole. checkedValues() and setFilter() read that value back.
ChannelChecklist::ChannelChecklist(const QString &title, const QList<Choice> &choices, QWidget *parent)
    : QWidget(parent)
{
    txtFilter = new QLineEdit(this);
    txtFilter->setObjectName(QStringLiteral("txtChannelFilter"));
    txtFilter->setAccessibleName(tr("Filter %1").arg(title));
    txtFilter->setPlaceholderText(tr("Filter"));
    txtFilter->setClearButtonEnabled(true);

    lstChoices = new QListWidget(this);
    lstChoices->setObjectName(QStringLiteral("lstChannels"));
    lstChoices->setAccessibleName(title);
    for (const Choice &choice : choices) {
        auto *item = new QListWidgetItem(choice.text, lstChoices);
        // The value, not the shown text, is what checkedValues() returns and what the filter also
        // matches.
        item->setData(Qt::UserRole, choice.value);
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Unchecked);
    }

    btnSelectAll = new QPushButton(tr("Select &all"), this);
    btnSelectAll->setObjectName(QStringLiteral("btnSelectAll"));
    btnSelectNone = new QPushButton(tr("Select &none"), this);
    btnSelectNone->setObjectName(QStringLiteral("btnSelectNone"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnSelectAll);
    buttons->addWidget(btnSelectNone);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(txtFilter);
    // A stretch factor of 1 gives the list all the spare height, so the filter and buttons keep
    // their natural size.
    layout->addWidget(lstChoices, 1);
    layout->addLayout(buttons);

    // The signals are connected only after the items are filled, so building the list emits no
    // checkedChanged.
    connect(txtFilter, &QLineEdit::textChanged, this, &ChannelChecklist::setFilter);
    connect(btnSelectAll, &QPushButton::clicked, this, [this] { checkShown(true); });
    connect(btnSelectNone, &QPushButton::clicked, this, [this] { checkShown(false); });
    // itemChanged fires when the user ticks or unticks a box. It is passed on as checkedChanged,
    // one signal per item.
    connect(lstChoices, &QListWidget::itemChanged, this, &ChannelChecklist::checkedChanged);
}

// Values come in list order, and hidden items count too, so a filter never drops a checked choice.
QStringList ChannelChecklist::checkedValues() const
{
    QStringList values;
    for (int i = 0; i < lstChoices->count(); ++i)
        if (lstChoices->item(i)->checkState() == Qt::Checked)
            values.append(lstChoices->item(i)->data(Qt::UserRole).toString());
    return values;
}

int ChannelChecklist::checkedCount() const
{
    // Builds the whole value list just to count it.
    return int(checkedValues().size());
}

void ChannelChecklist::setFilter(const QString &text)
{
    // setText re-emits textChanged, which calls setFilter again. On that second call the texts are
    // equal, so the guard ends the loop and a direct call still updates the field.
    if (txtFilter->text() != text)
        txtFilter->setText(text);
    for (int i = 0; i < lstChoices->count(); ++i) {
        QListWidgetItem *item = lstChoices->item(i);
        // A row stays visible when its text or its value contains the filter, ignoring case. For
        // example, "bbc" keeps "BBC One" and also a row whose value is "bbc1.uk".
        item->setHidden(!item->text().contains(text, Qt::CaseInsensitive)
                        && !item->data(Qt::UserRole).toString().contains(text, Qt::CaseInsensitive));
    }
}

void ChannelChecklist::checkShown(bool checked)
{
    // Blocking the list's signals stops one itemChanged per row, so a single checkedChanged
    // reports the whole change.
    const QSignalBlocker blocker(lstChoices);
    // Only visible rows are changed; rows hidden by the filter keep their state.
    for (int i = 0; i < lstChoices->count(); ++i)
        if (!lstChoices->item(i)->isHidden())
            lstChoices->item(i)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    emit checkedChanged();
}
