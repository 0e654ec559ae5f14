// SPDX-License-Identifier: GPL-3.0-or-later
#include "guide/SearchView.h"

#include "guide/GuideData.h"
#include "guide/GuideView.h"
#include "guide/ReadableColours.h"
#include "listings/ListingError.h"
#include "listings/ListingResults.h"
#include "platform/core/Clock.h"
#include "platform/core/SettingsStore.h"
#include "platform/gui/ClearAction.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <functional>

namespace {

// The setting stores "1" for ticked and "0" otherwise; anything else reads as unticked.
const QString showEndedKey = QStringLiteral("GuideSearchShowEnded");
// A role of its own, asked by BellDelegate and answered by SearchResults, saying whether a
// reminder covers the row.
constexpr int MarkedRole = Qt::UserRole + 1;

// The title cell with a bell at its end when a reminder covers the programme.
class BellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Unmarked cells paint as usual. Marked ones narrow the text by bell + 4 and draw the bell 2
    // px from the right, centred in height. With a font 16 px high, the bell is 14 px and the text
    // ends 18 px before the edge. The bell takes the highlighted-text colour on a selected row, so
    // it matches the text.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (!index.data(MarkedRole).toBool())
            return QStyledItemDelegate::paint(painter, option, index);
        const int bell = option.fontMetrics.height() - 2;
        QStyleOptionViewItem text = option;
        text.rect.setRight(option.rect.right() - bell - 4);
        QStyledItemDelegate::paint(painter, text, index);
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        const QColor colour = option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
        GuideView::paintBell(*painter, QRectF(option.rect.right() - bell - 2, option.rect.center().y() - bell / 2.0, bell, bell), colour);
    }
};

// The results' keys and menu as the other views have them: Enter for the details, the menu key or
// a right click for the actions.
class ResultsTable : public QTableView
{
public:
    // Both are set by SearchView's constructor before the table is shown.
    std::function<void()> details;
    std::function<void(const QPoint &)> actions;

    using QTableView::QTableView;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // Enter and the menu key are consumed even with no current row, so QTableView never sees
        // them.
        const bool selected = currentIndex().isValid();
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (selected)
                details();
            return;
        case Qt::Key_Menu:
            // The menu opens at the centre of the current cell, mapped from the viewport to the
            // screen.
            if (selected)
                actions(viewport()->mapToGlobal(visualRect(currentIndex()).center()));
            return;
        default:
            QTableView::keyPressEvent(event);
        }
    }
    void contextMenuEvent(QContextMenuEvent *event) override
    {
        // Delivered from the viewport, in its coordinates.
        const QModelIndex at = indexAt(event->pos());
        // Only mouse requests on a row open the menu here; the menu key goes through
        // keyPressEvent. The row is selected first, so the actions apply to the row clicked.
        if (event->reason() != QContextMenuEvent::Mouse || !at.isValid())
            return;
        selectRow(at.row());
        actions(event->globalPos());
    }
};

} // namespace

// The results with the bell marks: a reminder covering the programme is drawn as a bell and said
// in the title's accessible name.
class SearchResults : public ListingResults
{
public:
    SearchResults(GuideData &data, QObject *parent)
        : ListingResults(data.listing(), parent)
        , m_data(data)
    {
        // Marks change without the rows changing, so the whole Title column is told to redraw its
        // bell and accessible name. An empty model is skipped, since index(-1) would be invalid.
        connect(&m_data, &GuideData::marksChanged, this, [this] {
            if (rowCount() > 0)
                emit dataChanged(index(0, Title), index(rowCount() - 1, Title), {MarkedRole, Qt::AccessibleTextRole});
        });
    }

    // Only the Title column's mark and accessible text are answered here; every other column and
    // role goes to ListingResults. A row with no entry gives an empty value.
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (index.column() != Title || (role != MarkedRole && role != Qt::AccessibleTextRole))
            return ListingResults::data(index, role);
        const ListingEntry *row = entry(index.row());
        if (!row)
            return {};
        const bool marked = m_data.marked(*row);
        if (role == MarkedRole)
            return marked;
        // The bell is only drawn, so its meaning is added to the accessible name for screen
        // readers.
        return marked ? SearchView::tr("%1, reminder set").arg(row->title) : row->title;
    }

private:
    GuideData &m_data;
};

SearchView::SearchView(GuideData &guideData, QWidget *parent)
    : QWidget(parent)
    , m_data(guideData)
{
    setObjectName(QStringLiteral("pageSearch"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 0);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(4, 0, 4, 0);
    auto *label = new QLabel(tr("&Find:"), this);
    txtGuideSearch = new QLineEdit(this);
    txtGuideSearch->setObjectName(QStringLiteral("txtGuideSearch"));
    txtGuideSearch->setAccessibleName(tr("Search the guide"));
    txtGuideSearch->setPlaceholderText(tr("Words of the title, episode or channel"));
    ClearAction::add(txtGuideSearch);
    label->setBuddy(txtGuideSearch);
    chkGuideShowEnded = new QCheckBox(tr("Show ended &programmes"), this);
    chkGuideShowEnded->setObjectName(QStringLiteral("chkGuideShowEnded"));
    // The setting is read before the toggled signal is connected below, so restoring it neither
    // saves it nor searches.
    chkGuideShowEnded->setChecked(SettingsStore::value(showEndedKey) == QStringLiteral("1"));
    lblGuideSearchCount = new QLabel(this);
    lblGuideSearchCount->setObjectName(QStringLiteral("lblGuideSearchCount"));
    lblGuideSearchCount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(label);
    row->addWidget(txtGuideSearch, 1);
    row->addWidget(chkGuideShowEnded);
    row->addWidget(lblGuideSearchCount);
    layout->addLayout(row);

    // The model is made before the table that shows it. The table is made before sizeColumns and
    // readableSelection, which both use it.
    m_model = new SearchResults(m_data, this);
    auto *table = new ResultsTable(this);
    grdGuideSearch = table;
    grdGuideSearch->setObjectName(QStringLiteral("grdGuideSearch"));
    grdGuideSearch->setAccessibleName(tr("Programmes found"));
    grdGuideSearch->setModel(m_model);
    grdGuideSearch->setItemDelegateForColumn(ListingResults::Title, new BellDelegate(grdGuideSearch));
    grdGuideSearch->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdGuideSearch->setSelectionMode(QAbstractItemView::SingleSelection);
    grdGuideSearch->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdGuideSearch->setTabKeyNavigation(false);
    grdGuideSearch->setWordWrap(false);
    grdGuideSearch->verticalHeader()->hide();
    grdGuideSearch->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(grdGuideSearch, 1);
    sizeColumns();
    readableSelection();
    table->details = [this] { emit detailsRequested(); };
    table->actions = [this](const QPoint &pos) { emit actionsRequested(pos); };
    // The filter hands Down and Return in the field over to the results; see eventFilter.
    txtGuideSearch->installEventFilter(this);

    // Each change of the words searches again from the first match.
    connect(txtGuideSearch, &QLineEdit::textChanged, this, [this] { search(); });
    connect(chkGuideShowEnded, &QCheckBox::toggled, this, [this](bool on) {
        SettingsStore::setValue(showEndedKey, on ? QStringLiteral("1") : QStringLiteral("0"));
        search();
    });
    // Forwarded on each change of the current row, whether from keys, clicks or search moving it.
    connect(grdGuideSearch->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &SearchView::selectionChanged);
    connect(grdGuideSearch, &QTableView::doubleClicked, this, &SearchView::detailsRequested);
    connect(m_model, &ListingResults::readFailed, this, &SearchView::failed);
}

SearchView::~SearchView() = default;

void SearchView::sizeColumns()
{
    // Sized by the font, not by the rows: typing measures nothing. The title takes what is left.
    const QFontMetrics fm(grdGuideSearch->font());
    grdGuideSearch->verticalHeader()->setDefaultSectionSize(fm.height() + 6);
    QHeaderView *header = grdGuideSearch->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    for (const auto column : {ListingResults::Day, ListingResults::Start, ListingResults::End, ListingResults::Episode}) {
        int width = 0;
        for (const QString &text : ListingResults::widestTexts(column))
            width = std::max(width, fm.horizontalAdvance(text));
        // Each fixed column is its widest sample text plus three average characters: a widest text
        // of 60 px with 7 px characters gives 81 px.
        header->resizeSection(column, width + fm.averageCharWidth() * 3);
    }
    // Channel names vary too much to measure, so the column holds about 18 average characters.
    header->resizeSection(ListingResults::ChannelName, fm.averageCharWidth() * 18);
    header->setSectionResizeMode(ListingResults::Title, QHeaderView::Stretch);
    // Room for a large count, so the row does not move as the count changes.
    lblGuideSearchCount->setMinimumWidth(QFontMetrics(lblGuideSearchCount->font()).horizontalAdvance(ListingResults::countText(999999)));
}

// The base handler runs first. A font change measures the columns again; a palette change works
// out the selection colours again.
void SearchView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        sizeColumns();
    else if (event->type() == QEvent::PaletteChange)
        readableSelection();
}

void SearchView::readableSelection()
{
    // A scheme's highlight under its own highlighted text is often below 4.5:1: the selected row
    // is a tint of it under the ordinary text, as in the other views.
    QPalette colours = grdGuideSearch->palette();
    // For the active and inactive groups, the selection background is the scheme's highlight
    // tinted onto its base, then darkened or lightened until the ordinary text contrasts at least
    // 4.7:1 with it. The selected text keeps the ordinary text colour. The colours are read from
    // this view's palette and set on the table's.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        const QColor text = palette().color(group, QPalette::Text);
        const QColor tint = ReadableColours::tint(palette().color(group, QPalette::Highlight), palette().color(group, QPalette::Base));
        colours.setColor(group, QPalette::Highlight, ReadableColours::behind(text, tint));
        colours.setColor(group, QPalette::HighlightedText, text);
    }
    grdGuideSearch->setPalette(colours);
}

void SearchView::refresh(Place place)
{
    search(place);
}

// With ended programmes shown, or none able to have ended, nothing is searched, so the minute tick
// is cheap.
void SearchView::followClock()
{
    if (!chkGuideShowEnded->isChecked() && anyEnded())
        search(Place::Kept);
}

bool SearchView::anyEnded() const
{
    // Rows are in the order of start: from the first one still to start on, none has ended. A
    // programme without a stop counts as ended once it has started, as in the search.
    const QDateTime now = Clock::current().now();
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const ListingEntry *entry = m_model->entry(row);
        if (entry->start > now)
            return false;
        if (entry->stop.isValid() ? entry->stop <= now : entry->start < now)
            return true;
    }
    // Rows not read yet may have started by now too.
    return m_model->canFetchMore({});
}

int SearchView::rowFrom(qint64 id)
{
    // Fetches pages while the last loaded row is still before id, then binary searches for the
    // first row not before it. With ids 3, 7 and 9 and id 8, the middle row 7 is before 8, so the
    // search narrows to row 2 (id 9). With id 10 it returns 3, the row count.
    const auto before = [this, id](int row) { return m_model->entry(row)->id < id; };
    while (m_model->rowCount() > 0 && before(m_model->rowCount() - 1) && m_model->canFetchMore({}))
        m_model->fetchMore({});
    int first = 0;
    int last = m_model->rowCount();
    while (first < last) {
        const int middle = first + (last - first) / 2;
        if (before(middle))
            first = middle + 1;
        else
            last = middle;
    }
    return first;
}

void SearchView::search(Place place)
{
    ListingQuery query;
    query.text = txtGuideSearch->text();
    if (!chkGuideShowEnded->isChecked())
        query.hideEndedAt = Clock::current().now();
    query.hiddenChannels = m_data.hiddenChannels();
    const bool selected = grdGuideSearch->currentIndex().isValid();
    std::optional<qint64> keptSelection;
    std::optional<qint64> keptTop;
    // The ids are taken before the model searches again, since its rows change. rowAt(0) is -1
    // when no row is shown, and then the top is not kept.
    if (place == Place::Kept && selected) {
        keptSelection = m_model->entry(grdGuideSearch->currentIndex().row())->id;
        const int top = grdGuideSearch->rowAt(0);
        if (top >= 0)
            keptTop = m_model->entry(top)->id;
    }
    try {
        m_model->search(query);
    } catch (const ListingError &error) {
        // On failure the count says so and the error goes out. selectionChanged is sent only when
        // a row had been selected, so listeners read selection() again.
        setCount(tr("Not searched"));
        emit failed(error.message());
        if (selected)
            emit selectionChanged();
        return;
    }
    // The count is the total of matches, not the rows read so far.
    setCount(m_data.listing().isEmpty() ? tr("No listing") : ListingResults::countText(m_model->total()));
    if (m_model->rowCount() == 0) {
        if (selected)
            emit selectionChanged();
        return;
    }
    if (!keptSelection) {
        // The first programme found is selected, so the details follow the typing.
        grdGuideSearch->setCurrentIndex(m_model->index(0, ListingResults::Title));
        return;
    }
    // Where the selected programme has gone, the one after it takes its place.
    const int row = rowFrom(*keptSelection);
    // rowFrom gives the row count when every row is before the kept id; the clamp turns that into
    // the last row.
    grdGuideSearch->setCurrentIndex(m_model->index(std::min(row, m_model->rowCount() - 1), ListingResults::Title));
    if (keptTop) {
        const int top = rowFrom(*keptTop);
        // The kept top row is put back at the top of the view, clamped the same way.
        grdGuideSearch->scrollTo(m_model->index(std::min(top, m_model->rowCount() - 1), ListingResults::Title),
                                 QAbstractItemView::PositionAtTop);
    }
}

void SearchView::setCount(const QString &text)
{
    lblGuideSearchCount->setText(text);
    // The accessible name is set too, so a screen reader reads the new count.
    lblGuideSearchCount->setAccessibleName(text);
}

bool SearchView::eventFilter(QObject *watched, QEvent *event)
{
    // Down and Return in the field go on to the results.
    if (watched == txtGuideSearch && event->type() == QEvent::KeyPress && m_model->rowCount() > 0) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Down || key == Qt::Key_Return || key == Qt::Key_Enter) {
            grdGuideSearch->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

std::optional<ListingEntry> SearchView::selection() const
{
    const QModelIndex current = grdGuideSearch->currentIndex();
    // A copy is returned, or nothing when no row is current.
    const ListingEntry *entry = current.isValid() ? m_model->entry(current.row()) : nullptr;
    if (!entry)
        return std::nullopt;
    return *entry;
}

QWidget *SearchView::focusTarget() const
{
    // The results keep the keyboard only while they hold rows; an empty table would be a dead
    // stop.
    const bool inResults = focusWidget() == grdGuideSearch && m_model->rowCount() > 0;
    return inResults ? static_cast<QWidget *>(grdGuideSearch) : static_cast<QWidget *>(txtGuideSearch);
}

void SearchView::focusField()
{
    txtGuideSearch->setFocus(Qt::ShortcutFocusReason);
    // The words are selected so that typing replaces them.
    txtGuideSearch->selectAll();
}
