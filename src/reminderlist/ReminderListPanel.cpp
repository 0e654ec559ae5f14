// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminderlist/ReminderListPanel.h"

#include "platform/core/AppFacts.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/Twips.h"
#include "reminderlist/Log.h"
#include "reminderlist/ReminderListModel.h"
#include "reminderlist/SortHeader.h"
#include "reminderlist/SortHeaderBar.h"
#include "store/RemovalHistory.h"
#include "store/StoreError.h"
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
#include <QSortFilterProxyModel>
#include <algorithm>
#include <utility>

namespace {

// Widths in twips per model column; only the first three are applied, since Channel stretches and
// the two hidden columns take none.
const std::array<int, 6> columnTwips = {800, 2050, 2050, 1000, 0, 0};
// DBase is the first hidden column, so its value, 4, is also the count of visible columns.
constexpr int visibleColumns = ReminderListModel::DBase;

// The grid shows the four visible columns only; table and key stay in the model for the
// commands, and screen readers are not offered columns nobody can see.
class VisibleColumns : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    // Every row passes; only columns from DBase on are dropped, so proxy row and column numbers
    // equal the model's for the visible four.
    bool filterAcceptsColumn(int column, const QModelIndex &) const override { return column < visibleColumns; }
};

// The sort keys of the four headers, in header order.
const std::array<MergedList::SortKey, 4> sortKeys = {MergedList::SortKey::StartTime, MergedList::SortKey::Frequency,
                                                     MergedList::SortKey::ShowName, MergedList::SortKey::Channel};

// index must be 0 to 3, as at() throws otherwise; index 2 with descending order gives the text of
// a ShowName sort that is descending.
QString sortKeyFor(int index, Qt::SortOrder order)
{
    return MergedList::sortText({sortKeys.at(static_cast<std::size_t>(index)), order == Qt::DescendingOrder});
}

} // namespace

ReminderListPanel::ReminderListPanel(ReminderStore *store, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_model(new ReminderListModel(this))
    , m_grid(new QTableView(this))
    , m_edit(new QPushButton(tr("&Edit Selected"), this))
    , m_remove(new QPushButton(tr("&Remove  Selected"), this))
{
    m_grid->setObjectName(QStringLiteral("lstReminders"));
    m_grid->setAccessibleName(tr("Reminders"));
    m_edit->setObjectName(QStringLiteral("btnEdit"));
    m_remove->setObjectName(QStringLiteral("btnRemove"));

    // The grid sees the proxy, so indexes built from m_grid->model() are proxy indexes whose row
    // numbers match m_model's.
    auto *visible = new VisibleColumns(this);
    visible->setSourceModel(m_model);
    m_grid->setModel(visible);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setWordWrap(false);
    m_grid->setTextElideMode(Qt::ElideRight);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The built-in header stays hidden; the SortHeaderBar above the grid takes its place.
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Each row is fixed at one line of the grid's font plus 4 pixels.
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 4);
    m_grid->horizontalHeader()->setStretchLastSection(false);
    // Lets eventFilter catch E, R and Delete pressed in the grid.
    m_grid->installEventFilter(this);

    auto *headerRow = m_headerBar = new SortHeaderBar(m_grid, this);
    for (int i = 0; i < 4; ++i) {
        // Captions come from the model's header data, so the headers and what screen readers get
        // read the same.
        auto *header = new SortHeader(i, m_model->headerData(i, Qt::Horizontal).toString(), headerRow);
        m_headers.at(static_cast<std::size_t>(i)) = header;
        headerRow->addHeader(header);
        // i is captured by value, so each header reports its own index.
        connect(header, &SortHeader::clicked, this, [this, i] { headerClicked(i); });
    }

    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(m_edit);
    buttonRow->addWidget(m_remove);
    // Both buttons go through requestIfRows, so an empty grid emits nothing.
    connect(m_edit, &QPushButton::clicked, this, [this] { requestIfRows(&ReminderListPanel::editRequested); });
    connect(m_remove, &QPushButton::clicked, this, [this] { requestIfRows(&ReminderListPanel::removeRequested); });
    // The panel answers its own removeRequested, so the button, R and Delete all end in
    // removeCurrent.
    connect(this, &ReminderListPanel::removeRequested, this, &ReminderListPanel::removeCurrent);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(0);
    layout->addWidget(headerRow);
    layout->addWidget(m_grid, 1);
    layout->addSpacing(6);
    layout->addLayout(buttonRow);

    // Runs after the header bar exists, because the widths are handed to it.
    setColumnWidths();
}

void ReminderListPanel::setColumnWidths()
{
    QList<int> widths;
    for (int column = 0; column < visibleColumns - 1; ++column)
        widths << Twips::toPixelsX(columnTwips.at(static_cast<std::size_t>(column)));
    // The start column must hold the locale's widest start whatever the font: a two-digit hour
    // in the morning (12-hour clocks) or in the evening.
    const QFontMetrics metrics = m_grid->fontMetrics();
    const int widest = std::max(metrics.horizontalAdvance(MergedList::startText(QTime(10, 58))),
                                metrics.horizontalAdvance(MergedList::startText(QTime(23, 58))));
    // Eight pixels of padding; the minimum list covers the start column only.
    const QList<int> least = {widest + 8};
    m_headerBar->setColumnWidths(widths, least);
    // The last visible column takes what the others leave, under the widening last header.
    m_grid->horizontalHeader()->setSectionResizeMode(ReminderListModel::Channel, QHeaderView::Stretch);
}

void ReminderListPanel::setList(const QString &selection, const QString &sortAfter)
{
    // Unknown text is refused before anything changes.
    const std::optional<MergedList::ListView> view = MergedList::viewFromText(selection);
    // The view is parsed before the sort; a failure in either throws before any member changes.
    if (!view)
        throw StoreError(tr("There is no reminder list called \"%1\".").arg(selection));
    std::optional<MergedList::SortOrder> sort;
    if (!sortAfter.isEmpty()) {
        sort = MergedList::sortFromText(sortAfter);
        if (!sort)
            throw StoreError(tr("The reminder list cannot be sorted by \"%1\".").arg(sortAfter));
    }
    // From here on the new view, sort and caption stand, even if build() throws below.
    m_view = view;
    m_sort = sort;
    showSortIndicator(sort);
    m_caption = *view == MergedList::ListView::Todays ? tr(" Todays Reminders ") : tr(" All Reminders... ");
    emit captionChanged(m_caption);
    // While suspended a rebuild replaces any pending refresh, since the new view has to be read in
    // full.
    if (m_suspended) {
        m_pending = Pending::Rebuild;
        return;
    }
    m_pending = Pending::Nothing;
    build();
}

void ReminderListPanel::build()
{
    // A new build drops any kept selection and scroll, so it starts at the top.
    m_kept.reset();
    QList<ListRow> rows;
    try {
        rows = viewRows();
    } catch (const StoreError &) {
        m_unsorted.reset();
        m_model->setRows({});
        throw;
    }
    showRows(std::move(rows));
}

void ReminderListPanel::showRows(QList<ListRow> unsorted)
{
    // The model gets the sorted copy while the rows in row order are kept, so a later header click
    // can sort them again.
    m_model->setRows(sorted(unsorted));
    m_unsorted = std::move(unsorted);
    m_grid->scrollToTop();
    // The first row becomes current, so Edit and Remove have a target.
    if (m_model->rowCount() > 0)
        m_grid->setCurrentIndex(m_grid->model()->index(0, 0));
}

QList<ListRow> ReminderListPanel::viewRows() const
{
    // With no store or no view yet the list is empty rather than an error.
    if (!m_store || !m_view)
        return {};
    return MergedList::makeList(*m_store, *m_view);
}

QList<ListRow> ReminderListPanel::sorted(QList<ListRow> rows) const
{
    // Without a sort the rows keep the order makeList gave them.
    if (m_sort)
        MergedList::sortList(rows, *m_sort);
    return rows;
}

void ReminderListPanel::refresh()
{
    // There is nothing to refresh before the first setList.
    if (!m_view)
        return;
    if (m_suspended) {
        // A pending Rebuild is never lowered to a Refresh.
        if (m_pending == Pending::Nothing)
            m_pending = Pending::Refresh;
        return;
    }
    // Read first: a failure leaves the grid as it was.
    QList<ListRow> rows = viewRows();
    // Selection and scroll come from suspend()'s snapshot when there is one, since the grid was
    // emptied then; otherwise they are read from the grid as it is now.
    Kept kept;
    if (m_kept) {
        // exchange takes the snapshot and clears it, so it is used only once.
        kept = *std::exchange(m_kept, std::nullopt);
    } else {
        if (const std::optional<ListRow> chosen = currentRow())
            kept.chosen = std::pair(chosen->dbase, chosen->dbid);
        kept.scroll = m_grid->verticalScrollBar()->value();
    }
    m_model->setRows(sorted(rows));
    m_unsorted = std::move(rows);
    // The reminder is found again by its table and key, not by row number, so a reminder that
    // moved in the new order stays selected.
    if (kept.chosen) {
        const int row = m_model->rowOf(kept.chosen->first, kept.chosen->second);
        if (row >= 0) {
            // Selecting must not scroll now, nor later when a hidden grid is shown.
            const bool autoScroll = m_grid->hasAutoScroll();
            m_grid->setAutoScroll(false);
            m_grid->setCurrentIndex(m_grid->model()->index(row, 0));
            m_grid->setAutoScroll(autoScroll);
        }
    }
    // Lays the new rows out first, so the scroll bar's range fits them before the old position is
    // set; a position beyond the new range is clamped.
    m_grid->doItemsLayout();
    m_grid->verticalScrollBar()->setValue(kept.scroll);
}

void ReminderListPanel::suspend()
{
    // A second call keeps the first snapshot.
    if (m_suspended)
        return;
    m_suspended = true;
    // With no rows listed (never built, or a failed build) there is nothing to keep.
    if (!m_unsorted)
        return;
    // The rows go while the window is hidden; the next refresh lists the view as the user left it.
    Kept kept;
    if (const std::optional<ListRow> chosen = currentRow())
        kept.chosen = std::pair(chosen->dbase, chosen->dbid);
    kept.scroll = m_grid->verticalScrollBar()->value();
    m_kept = kept;
    m_unsorted.reset();
    m_model->setRows({});
    // A pending Rebuild stays, and build() then discards the snapshot.
    if (m_pending == Pending::Nothing)
        m_pending = Pending::Refresh;
}

void ReminderListPanel::resume()
{
    m_suspended = false;
    // The pending state is cleared before the work, so a throw from build() or refresh() leaves
    // nothing pending.
    switch (std::exchange(m_pending, Pending::Nothing)) {
    case Pending::Rebuild:
        build();
        break;
    case Pending::Refresh:
        refresh();
        break;
    case Pending::Nothing:
        break;
    }
}

// A reminder the view does not list leaves the selection as it is.
void ReminderListPanel::selectReminder(ReminderTable table, qint64 id)
{
    const int row = m_model->rowOf(table, id);
    if (row >= 0)
        m_grid->setCurrentIndex(m_grid->model()->index(row, 0));
}

void ReminderListPanel::lblSort_Click(int index, Qt::SortOrder order)
{
    // Indexes outside the four headers are ignored.
    if (index < 0 || index >= static_cast<int>(m_headers.size()))
        return;
    // Cleared first, so that when setList throws the next click counts as a first one;
    // headerClicked sets it again on success.
    m_userSortIndex = -1;
    for (std::size_t i = 0; i < m_headers.size(); ++i)
        m_headers[i]->setChosen(static_cast<int>(i) == index);
    // Sorts in memory only when rows are listed and the panel is not suspended; otherwise setList
    // reads the store, or, while suspended, only marks a rebuild.
    if (m_unsorted && !m_suspended) {
        // The rows are here: sorted in memory, listed from the top as a new list is.
        m_sort = MergedList::sortFromText(sortKeyFor(index, order));
        showSortIndicator(m_sort);
        showRows(*m_unsorted);
    } else {
        // setList may throw StoreError, which leaves this call before listPanelRequested is
        // emitted.
        setList(view(), sortKeyFor(index, order));
    }
    emit listPanelRequested();
}

void ReminderListPanel::showSortIndicator(const std::optional<MergedList::SortOrder> &sort)
{
    // For a ShowName sort that is descending: m_sortIndex becomes 2, m_sortOrder Descending, and
    // only header 2 shows the descending mark; with no sort, every header shows none and
    // m_sortIndex stays -1.
    const bool descending = sort && sort->descending;
    m_sortIndex = -1;
    for (std::size_t i = 0; i < m_headers.size(); ++i) {
        const bool sorted = sort && sortKeys.at(i) == sort->key;
        if (sorted) {
            m_sortIndex = static_cast<int>(i);
            m_sortOrder = descending ? Qt::DescendingOrder : Qt::AscendingOrder;
        }
        m_headers[i]->setIndicator(!sorted       ? SortHeader::Indicator::None
                                   : descending ? SortHeader::Indicator::Descending
                                                : SortHeader::Indicator::Ascending);
    }
}

std::optional<ListRow> ReminderListPanel::currentRow() const
{
    const int row = m_grid->currentIndex().row();
    // With no current index the row is -1 and the result is empty.
    if (row < 0 || row >= m_model->rowCount())
        return std::nullopt;
    return m_model->row(row);
}

int ReminderListPanel::rowCount() const
{
    return m_model->rowCount();
}

void ReminderListPanel::removeCurrentRow()
{
    // The row number is taken before the removal, to place the next current row.
    const int row = m_grid->currentIndex().row();
    const std::optional<ListRow> removed = currentRow();
    if (row < 0 || !removed || !m_model->removeRow(row))
        return;
    // The same key also leaves the row-order copy, so a later header sort does not bring the row
    // back.
    if (m_unsorted) {
        m_unsorted->removeIf(
            [&](const ListRow &kept) { return kept.dbase == removed->dbase && kept.dbid == removed->dbid; });
    }
    const int count = m_model->rowCount();
    // The row that moved into the gap becomes current, or the new last row: removing row 4 of 5
    // selects row 3, as min(4, 3) is 3.
    if (count > 0)
        m_grid->setCurrentIndex(m_grid->model()->index(std::min(row, count - 1), 0));
}

void ReminderListPanel::removeCurrent()
{
    const std::optional<ListRow> row = currentRow();
    // Without a removal history or a current row nothing happens.
    if (!m_removals || !row)
        return;
    std::optional<Reminder> removed;
    try {
        // The store changes first; the grid row goes only after remove() returns.
        removed = m_removals->remove(row->dbase, row->dbid);
    } catch (const StoreError &error) {
        qCWarning(lcReminderList) << "A reminder could not be removed:" << error.what();
        // Shown here rather than thrown, as this runs from the removeRequested connection.
        MessageBox::warning(this, QLatin1String(AppFacts::title), error.message());
        return;
    }
    // Only the grid row goes; the list is not read again.
    removeCurrentRow();
    // An empty result still takes the grid row out, but sends no notice.
    if (removed)
        emit notice(tr("Removed %1. Undo with Ctrl+Z"), removed->showName);
}

void ReminderListPanel::undoRemove()
{
    // The field takes Ctrl+Z before this command does, except where it cannot undo (read-only),
    // and then nothing else happens either.
    QWidget *focus = QApplication::focusWidget();
    const auto *combo = qobject_cast<QComboBox *>(focus);
    if (!m_removals || qobject_cast<QLineEdit *>(focus) || qobject_cast<QAbstractSpinBox *>(focus)
        || (combo && combo->isEditable()))
        return;
    QList<Reminder> restored;
    try {
        restored = m_removals->undo();
    } catch (const StoreError &error) {
        qCWarning(lcReminderList) << "A removed reminder could not be put back:" << error.what();
        MessageBox::warning(this, QLatin1String(AppFacts::title),
                            tr("The reminder could not be put back.\n\n%1").arg(error.message()));
        return;
    }
    // Nothing was put back: no refresh and no signal.
    if (restored.isEmpty())
        return;
    try {
        // The store already holds the restored reminders, so a failed refresh is only a status
        // line, not a warning box.
        refresh();
    } catch (const StoreError &error) {
        qCWarning(lcReminderList) << "The list could not be refreshed after an undo:" << error.what();
        emit notice(tr("The list could not be refreshed: %1"), error.message());
        return;
    }
    // The first restored reminder gets the selection.
    selectReminder(restored.constFirst().table, restored.constFirst().id);
    if (restored.size() == 1)
        emit putBack(restored.constFirst());
    else
        emit notice(QStringLiteral("%1"), tr("Put back %n reminders.", nullptr, static_cast<int>(restored.size())));
}

bool ReminderListPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Shift is allowed, so Shift+E still edits; with Ctrl, Alt or Meta held the key passes on
        // to the grid.
        const bool plain = (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
        if (plain && key->key() == Qt::Key_E) {
            requestIfRows(&ReminderListPanel::editRequested);
            // The key is taken even when the grid is empty and no signal goes out.
            return true;
        }
        if (plain && (key->key() == Qt::Key_R || key->key() == Qt::Key_Delete)) {
            requestIfRows(&ReminderListPanel::removeRequested);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ReminderListPanel::headerClicked(int index)
{
    // The user's second click on the header the list is sorted by reverses the order; the sort
    // the program chose is no click of the user's, so the first click always sorts ascending.
    const bool again = index == m_userSortIndex && index == m_sortIndex;
    const Qt::SortOrder order = again && m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    // A click comes from the event loop, where an exception must not go: report it here.
    try {
        lblSort_Click(index, order);
        // Set only after success, so a failed sort leaves the next click a first one.
        m_userSortIndex = index;
    } catch (const StoreError &error) {
        MessageBox::warning(this, QLatin1String(AppFacts::title), error.message());
    }
}

void ReminderListPanel::requestIfRows(void (ReminderListPanel::*signal)())
{
    // Edit and Remove are asked for only while the grid lists at least one row.
    if (m_model->rowCount() > 0)
        emit(this->*signal)();
}
