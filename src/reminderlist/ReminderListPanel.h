// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/MergedList.h"

#include <QWidget>
#include <array>
#include <optional>

class QPushButton;
class QTableView;
class ReminderListModel;
class RemovalHistory;
class ReminderStore;
class SortHeader;
class SortHeaderBar;

// The reminder list panel: four sort headers, the grid lstReminders and the edit and remove
// buttons. It fills the grid from the store; the main window reacts to its signals.
class ReminderListPanel : public QWidget
{
    Q_OBJECT

public:
    // store is null when the database could not be opened; the grid then stays empty.
    explicit ReminderListPanel(ReminderStore *store, QWidget *parent = nullptr);

    // Empties the grid, remembers the view, fills the grid with the view's rows (sorted by
    // sortAfter unless it is empty) and sets the caption. Throws StoreError; the grid then stays
    // empty. While suspended only the view, sort and caption change; the grid is built on resume.
    void setList(const QString &selection, const QString &sortAfter);
    // Lists the remembered view again in its sort, keeping the scroll position and the selected
    // reminder (by its key; no selection when it is gone). The focus stays where it is. Throws
    // StoreError; the grid then keeps its rows. While suspended it only notes that it is due.
    void refresh();
    // A suspended panel (its window is hidden) holds no rows and reads nothing from the store;
    // resuming builds the list once: what was asked for meanwhile, or else the view as the user
    // left it, with its sort, chosen row and scroll. resume() throws StoreError as setList() does.
    void suspend();
    void resume();
    // Selects the row of this reminder when the view lists it; the view's scroll follows.
    void selectReminder(ReminderTable table, qint64 id);
    // The header click: marks header index green and the others black, re-lists the remembered
    // view sorted by that column, and asks for the list panel to be shown. A user's second click
    // on the header asks for the reverse order; the first, after this call, sorts ascending. Rows already listed are sorted
    // where they are, without reading the store again.
    void lblSort_Click(int index, Qt::SortOrder order = Qt::AscendingOrder);

    QString view() const { return m_view ? MergedList::viewText(*m_view) : QString(); }
    QString sortAfter() const { return m_sort ? MergedList::sortText(*m_sort) : QString(); }
    QString caption() const { return m_caption; }

    std::optional<ListRow> currentRow() const;
    int rowCount() const;
    // Takes the current row out of the grid only; the list is not rebuilt.
    void removeCurrentRow();

    // Remove goes through history, which keeps what is removed for undo and may be shared with
    // other views that remove reminders; it must outlive the panel. Without one, Remove only
    // asks (removeRequested).
    void setRemovalHistory(RemovalHistory *history) { m_removals = history; }
    // Removes the current row's reminder and offers its undo (notice).
    void removeCurrent();
    // Puts the last reminder removed back and selects it. Not while a text field has the focus:
    // there the same keys undo typing.
    void undoRemove();

signals:
    void captionChanged(const QString &caption);
    void listPanelRequested();
    void editRequested();
    void removeRequested();
    // A line for the status bar: pattern with the show's name in its %1.
    void notice(const QString &pattern, const QString &name);
    // Undo put this one reminder back (several are told through notice).
    void putBack(const Reminder &row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Pending { Nothing, Refresh, Rebuild };

    void setColumnWidths();
    void build();
    // The view's rows in row order, and sorted as asked.
    QList<ListRow> viewRows() const;
    QList<ListRow> sorted(QList<ListRow> rows) const;
    void showRows(QList<ListRow> unsorted);
    void headerClicked(int index);
    void showSortIndicator(const std::optional<MergedList::SortOrder> &sort);
    void requestIfRows(void (ReminderListPanel::*signal)());

    ReminderStore *m_store;
    RemovalHistory *m_removals = nullptr;
    ReminderListModel *m_model;
    QTableView *m_grid;
    std::array<SortHeader *, 4> m_headers{};
    SortHeaderBar *m_headerBar = nullptr;
    QPushButton *m_edit;
    QPushButton *m_remove;
    std::optional<MergedList::ListView> m_view; // none before the first setList
    std::optional<MergedList::SortOrder> m_sort; // none: row order
    QString m_caption;
    bool m_suspended = false;
    Pending m_pending = Pending::Nothing;
    // The grid's rows in row order, for a header click to sort; set while the grid lists the view.
    std::optional<QList<ListRow>> m_unsorted;
    // The chosen row and scroll of the grid when its rows were let go, for the next refresh.
    struct Kept
    {
        std::optional<std::pair<ReminderTable, qint64>> chosen;
        int scroll = 0;
    };
    std::optional<Kept> m_kept;
    int m_sortIndex = -1; // the header the list is sorted by, -1 when unsorted
    int m_userSortIndex = -1; // the header the user last clicked, -1 after the program's own sort
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};
