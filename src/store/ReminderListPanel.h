// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/MergedList.h"

#include <QWidget>
#include <array>
#include <optional>

class QPushButton;
class QTableView;
class ReminderListModel;
class ReminderStore;
class SortHeader;

// The reminder list panel: four sort headers, the grid lstReminders and the edit and remove
// buttons. It fills the grid from the store; the main window reacts to its signals.
class ReminderListPanel : public QWidget
{
    Q_OBJECT

public:
    // store may be null until the database is open; the grid then stays empty.
    explicit ReminderListPanel(ReminderStore *store, QWidget *parent = nullptr);

    void setStore(ReminderStore *store) { m_store = store; }

    // Empties the grid, remembers the view, fills the grid with the view's rows (sorted by
    // sortAfter unless it is empty) and sets the caption. Throws StoreError; the grid then stays
    // empty.
    void setList(const QString &selection, const QString &sortAfter);
    // The header click: marks header index green and the others black, re-lists the remembered
    // view sorted by that column, and asks for the list panel to be shown.
    void lblSort_Click(int index);

    QString view() const { return m_view; }
    QString caption() const { return m_caption; }

    std::optional<ListRow> currentRow() const;
    int rowCount() const;
    // Takes the current row out of the grid only; the list is not rebuilt.
    void removeCurrentRow();

signals:
    void captionChanged(const QString &caption);
    void listPanelRequested();
    void editRequested();
    void removeRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setColumnWidths();
    void headerClicked(int index);
    void requestIfRows(void (ReminderListPanel::*signal)());

    ReminderStore *m_store;
    ReminderListModel *m_model;
    QTableView *m_grid;
    std::array<SortHeader *, 4> m_headers{};
    QPushButton *m_edit;
    QPushButton *m_remove;
    QString m_view;
    QString m_caption;
};
