// SPDX-License-Identifier: GPL-3.0-or-later
#include "tvguide/TvListingPanel.h"

#include "listings/ListingError.h"
#include "listings/ListingResults.h"
#include "listings/TvListings.h"
#include "platform/gui/ClearAction.h"
#include "platform/gui/MessageBox.h"
#include "store/StoreError.h"
#include "tvguide/Log.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {
QString panelTitle()
{
    // The title of every message box the panel shows.
    return TvListingPanel::tr("TV Listing");
}

QPushButton *button(const char *name, const QString &caption, QWidget *parent)
{
    auto *result = new QPushButton(caption, parent);
    result->setObjectName(QLatin1String(name));
    // The accessible name drops the mnemonic '&' and any "...", so "&Import..." is read as
    // "Import".
    result->setAccessibleName(QString(caption).remove(QLatin1Char('&')).remove(QStringLiteral("...")));
    return result;
}

QString ruleText(const FollowRule &rule)
{
    // A rule bound to a channel reads "title (channel name)"; a rule for every channel shows its
    // title alone.
    QString text = rule.channelId.isEmpty() ? rule.title : QStringLiteral("%1 (%2)").arg(rule.title, rule.channelName);
    QStringList options;
    if (rule.newOnly)
        options << TvListingPanel::tr("new episodes only");
    // timeOfDay is a minute of the day, and negative means there is none. For example, 1215
    // becomes QTime(20, 15), shown in the locale's short format.
    if (rule.aroundOnly && rule.timeOfDay >= 0)
        options << TvListingPanel::tr("around %1")
                       .arg(QLocale().toString(QTime(rule.timeOfDay / 60, rule.timeOfDay % 60), QLocale::ShortFormat));
    // Options follow a colon, joined by commas. For example: "title (channel): new episodes only,
    // around 20:15".
    return options.isEmpty() ? text : text + QStringLiteral(": ") + options.join(QStringLiteral(", "));
}

QString whenText(const QDateTime &when)
{
    const QLocale locale;
    // A date such as "Mon 3 Feb" followed by the locale's short time.
    return locale.toString(when.date(), QStringLiteral("ddd d MMM")) + QLatin1Char(' ')
           + locale.toString(when.time(), QLocale::ShortFormat);
}

QCheckBox *checkBox(const char *name, const QString &caption, const QString &tip, QWidget *parent)
{
    auto *result = new QCheckBox(caption, parent);
    result->setObjectName(QLatin1String(name));
    result->setToolTip(tip);
    return result;
}

QString newOnlyTip()
{
    return TvListingPanel::tr("Skip programmes the guide marks as shown before, and episodes already reminded");
}

QString aroundTip()
{
    return TvListingPanel::tr("Only programmes starting within an hour of the followed one's time of day");
}
} // namespace

TvListingPanel::TvListingPanel(QWidget *parent)
    : QWidget(parent)
    , m_defaults([] { return ReminderChoice{}; })
{
    setObjectName(QStringLiteral("TvListingPanel"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    // The import row is added first, so it is item 0 of this layout; the guide button below relies
    // on that.
    buildImportRow();
    auto *tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabListing"));
    buildProgrammesTab(tabs);
    buildFollowTab(tabs);
    // Runs after both tabs exist, because it places its checkboxes through the parents of
    // btnFollow and lstFollowRules.
    buildFollowOptions();
    layout->addWidget(tabs, 1);
    // The way into the whole guide; last in the Tab order, after the panel's older controls.
    btnOpenGuide = button("btnOpenGuide", tr("Open TV &Guide"), this);
    btnOpenGuide->setToolTip(tr("Browse the listing: now and next, a day's timeline, details (Ctrl+G)"));
    // The cast holds only while buildImportRow's QHBoxLayout stays the first item of the panel's
    // layout.
    static_cast<QHBoxLayout *>(layout->itemAt(0)->layout())->addWidget(btnOpenGuide);
    // Without this the guide button, made last but placed in the top row, would not sit after Stop
    // following in the Tab order.
    setTabOrder(btnUnfollow, btnOpenGuide);
    connect(btnOpenGuide, &QPushButton::clicked, this, &TvListingPanel::guideRequested);
    // Before any import, the status label shows and the bar and Cancel are hidden. With no
    // selection, the action buttons start disabled.
    setImporting(false);
    updateButtons();
}

void TvListingPanel::buildImportRow()
{
    // One row: the last outcome, or the progress bar while an import runs.
    auto *row = new QHBoxLayout;
    btnImportListing = button("btnImportListing", tr("&Import..."), this);
    btnImportListing->setToolTip(tr("Import a TV guide file (XMLTV, plain or .gz)"));
    lblListingStatus = new QLabel(this);
    lblListingStatus->setObjectName(QStringLiteral("lblListingStatus"));
    // A minimum width of 1 keeps a long status text, such as a path, from widening the panel; the
    // full text stays in the tip.
    lblListingStatus->setMinimumWidth(1);
    prgImport = new QProgressBar(this);
    prgImport->setObjectName(QStringLiteral("prgImport"));
    prgImport->setAccessibleName(tr("Import progress"));
    // A range of 0 to 1000 shows progress in tenths of a percent; importProgress scales to it.
    prgImport->setRange(0, 1000);
    btnCancelImport = button("btnCancelImport", tr("Cancel"), this);
    btnCancelImport->setAccessibleName(tr("Cancel import"));
    row->addWidget(btnImportListing);
    row->addWidget(lblListingStatus, 1);
    row->addWidget(prgImport, 1);
    row->addWidget(btnCancelImport);
    // layout() is the QVBoxLayout made in the constructor, which must exist before this runs.
    static_cast<QVBoxLayout *>(layout())->addLayout(row);

    connect(btnImportListing, &QPushButton::clicked, this, &TvListingPanel::chooseAndImport);
    connect(btnCancelImport, &QPushButton::clicked, this, [this] {
        // Cancel does nothing until setListings has given the panel a TvListings.
        if (m_listings)
            m_listings->cancelImport();
    });
}

void TvListingPanel::setStatus(const QString &text)
{
    // Long texts (a file's path, an error) are read whole in the tip and by screen readers.
    lblListingStatus->setText(text);
    lblListingStatus->setToolTip(text);
    lblListingStatus->setAccessibleName(text);
}

void TvListingPanel::buildProgrammesTab(QTabWidget *tabs)
{
    auto *page = new QWidget(tabs);
    page->setObjectName(QStringLiteral("pageProgrammes"));
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);

    auto *filters = new QHBoxLayout;
    txtListingSearch = new QLineEdit(page);
    txtListingSearch->setObjectName(QStringLiteral("txtListingSearch"));
    txtListingSearch->setPlaceholderText(tr("Search title, episode or channel"));
    txtListingSearch->setAccessibleName(tr("Search programmes"));
    ClearAction::add(txtListingSearch);
    cboListingDay = new QComboBox(page);
    cboListingDay->setObjectName(QStringLiteral("cboListingDay"));
    cboListingDay->setAccessibleName(tr("Day"));
    cboListingChannel = new QComboBox(page);
    cboListingChannel->setObjectName(QStringLiteral("cboListingChannel"));
    cboListingChannel->setAccessibleName(tr("Channel"));
    cboListingChannel->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The channel box is sized to about eight characters, so long channel names do not widen the
    // filter row.
    cboListingChannel->setMinimumContentsLength(8);
    filters->addWidget(txtListingSearch, 1);
    filters->addWidget(cboListingDay);
    filters->addWidget(cboListingChannel);
    layout->addLayout(filters);

    grdListing = new QTableView(page);
    grdListing->setObjectName(QStringLiteral("grdListing"));
    grdListing->setAccessibleName(tr("Search results"));
    grdListing->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdListing->setSelectionMode(QAbstractItemView::SingleSelection);
    grdListing->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the grid instead of moving between cells.
    grdListing->setTabKeyNavigation(false);
    grdListing->setWordWrap(false);
    grdListing->verticalHeader()->hide();
    // The row height follows the font, giving the grid dense single-line rows.
    grdListing->verticalHeader()->setDefaultSectionSize(grdListing->fontMetrics().height() + 2);
    grdListing->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(grdListing, 1);

    auto *actions = new QHBoxLayout;
    lblListingCount = new QLabel(page);
    lblListingCount->setObjectName(QStringLiteral("lblListingCount"));
    btnRemindOnce = button("btnRemindOnce", tr("&Remind me"), page);
    btnRemindOnce->setToolTip(tr("A reminder for this programme"));
    btnRemindWeekly = button("btnRemindWeekly", tr("Every &week"), page);
    btnRemindWeekly->setToolTip(tr("A weekly reminder on this weekday at this time"));
    btnFollow = button("btnFollow", tr("F&ollow"), page);
    btnFollow->setToolTip(tr("Remind me of every coming programme with this title on this channel"));
    actions->addWidget(lblListingCount, 1);
    actions->addWidget(btnRemindOnce);
    actions->addWidget(btnRemindWeekly);
    actions->addWidget(btnFollow);
    layout->addLayout(actions);
    tabs->addTab(page, tr("&Programmes"));

    // Every change of text, day or channel reruns the search. fillChoices blocks the combo signals
    // so that refilling them does not search once per item.
    connect(txtListingSearch, &QLineEdit::textChanged, this, &TvListingPanel::search);
    connect(cboListingDay, &QComboBox::currentIndexChanged, this, &TvListingPanel::search);
    connect(cboListingChannel, &QComboBox::currentIndexChanged, this, &TvListingPanel::search);
    // Activating a row, by double-click or Enter, does the same as Remind me.
    connect(grdListing, &QTableView::activated, this, &TvListingPanel::remindOnce);
    connect(btnRemindOnce, &QPushButton::clicked, this, &TvListingPanel::remindOnce);
    connect(btnRemindWeekly, &QPushButton::clicked, this, &TvListingPanel::remindWeekly);
    connect(btnFollow, &QPushButton::clicked, this, &TvListingPanel::followSelected);
}

void TvListingPanel::buildFollowTab(QTabWidget *tabs)
{
    auto *page = new QWidget(tabs);
    page->setObjectName(QStringLiteral("pageFollowed"));
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    auto *row = new QHBoxLayout;
    txtFollowTitle = new QLineEdit(page);
    txtFollowTitle->setObjectName(QStringLiteral("txtFollowTitle"));
    txtFollowTitle->setPlaceholderText(tr("Title of a series"));
    txtFollowTitle->setAccessibleName(tr("Title to follow"));
    btnFollowTitle = button("btnFollowTitle", tr("Follow"), page);
    btnFollowTitle->setAccessibleName(tr("Follow title"));
    row->addWidget(txtFollowTitle, 1);
    row->addWidget(btnFollowTitle);
    layout->addLayout(row);
    lstFollowRules = new QListWidget(page);
    lstFollowRules->setObjectName(QStringLiteral("lstFollowRules"));
    lstFollowRules->setAccessibleName(tr("Followed series"));
    layout->addWidget(lstFollowRules, 1);
    btnUnfollow = button("btnUnfollow", tr("&Stop following"), page);
    layout->addWidget(btnUnfollow, 0, Qt::AlignRight);
    tabs->addTab(page, tr("&Followed series"));

    connect(txtFollowTitle, &QLineEdit::returnPressed, this, &TvListingPanel::followTyped);
    connect(btnFollowTitle, &QPushButton::clicked, this, &TvListingPanel::followTyped);
    connect(btnUnfollow, &QPushButton::clicked, this, &TvListingPanel::unfollowSelected);
    // Stop following is enabled only while a rule is current.
    connect(lstFollowRules, &QListWidget::currentRowChanged, this, &TvListingPanel::updateButtons);
}

void TvListingPanel::buildFollowOptions()
{
    // Made after every other control, so that they come after them in the Tab order.
    QWidget *programmes = btnFollow->parentWidget();
    chkFollowNewOnly = checkBox("chkFollowNewOnly", tr("&New episodes only"), newOnlyTip(), programmes);
    chkFollowAround = checkBox("chkFollowAround", tr("Around this &time"), aroundTip(), programmes);
    auto *options = new QHBoxLayout;
    options->addStretch(1);
    options->addWidget(new QLabel(tr("Follow:"), programmes));
    options->addWidget(chkFollowNewOnly);
    options->addWidget(chkFollowAround);
    // programmes->layout() is that page's QVBoxLayout, made in buildProgrammesTab.
    static_cast<QVBoxLayout *>(programmes->layout())->addLayout(options);

    QWidget *followed = lstFollowRules->parentWidget();
    chkRuleNewOnly = checkBox("chkRuleNewOnly", tr("New &episodes only"), newOnlyTip(), followed);
    chkRuleAround = checkBox("chkRuleAround", tr("Aro&und this time"), aroundTip(), followed);
    auto *ruleOptions = new QHBoxLayout;
    ruleOptions->addWidget(chkRuleNewOnly);
    ruleOptions->addWidget(chkRuleAround);
    ruleOptions->addStretch(1);
    static_cast<QVBoxLayout *>(followed->layout())->addLayout(ruleOptions);

    // clicked fires only for the user's clicks, not for setChecked in showSelectedRule, so showing
    // a rule never rewrites it.
    connect(chkRuleNewOnly, &QCheckBox::clicked, this, &TvListingPanel::changeSelectedRule);
    connect(chkRuleAround, &QCheckBox::clicked, this, &TvListingPanel::changeSelectedRule);
    // currentRowChanged also drives updateButtons, so a newly selected rule updates both the
    // checkboxes and Stop following.
    connect(lstFollowRules, &QListWidget::currentRowChanged, this, &TvListingPanel::showSelectedRule);
}

void TvListingPanel::setListings(TvListings *listings)
{
    // listings is dereferenced without a check, so this needs a real TvListings. The other slots
    // do nothing until it has been called.
    m_listings = listings;
    // The results model reads the listing held by listings and is owned by the panel.
    m_model = new ListingResults(listings->listing(), this);
    grdListing->setModel(m_model);
    sizeColumns();
    // The grid has a selection model only after setModel, so this connection must follow it.
    connect(grdListing->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TvListingPanel::updateButtons);
    connect(m_model, &ListingResults::readFailed, this, &TvListingPanel::setStatus);
    connect(listings, &TvListings::importProgress, this, &TvListingPanel::importProgress);
    connect(listings, &TvListings::importFinished, this, &TvListingPanel::importFinished);
    connect(listings, &TvListings::importQueued, this, &TvListingPanel::importQueued);
    connect(listings, &TvListings::watchedImportFailed, this, [this](const QString &message) {
        setStatus(message);
        warn(tr("The watched TV listing could not be imported. Showbell tries again when the file "
                "changes.\n\n%1")
                 .arg(message));
    });
    // The combos are filled before searching, because search reads the current day and channel
    // from them.
    fillChoices();
    fillRules();
    search();
}

void TvListingPanel::setDefaults(std::function<ReminderChoice()> defaults)
{
    // Called for each new reminder or rule, so the current default lead and sound apply at that
    // moment.
    m_defaults = std::move(defaults);
}

void TvListingPanel::setRemover(Remover remover)
{
    // Without a remover, offerRemoval only tells that a showing is covered.
    m_remover = std::move(remover);
}

void TvListingPanel::chooseAndImport()
{
    const QString file = QFileDialog::getOpenFileName(this, tr("Import TV Listing"), QDir::homePath(),
                                                      tr("TV guides (*.xml *.xmltv *.gz);;All files (*)"));
    // The dialog returns an empty name when it is cancelled, and then nothing is imported.
    if (!file.isEmpty())
        importGuide(file);
}

void TvListingPanel::importGuide(const QString &file)
{
    if (!m_listings)
        return;
    // While an import runs, a new request waits for it (the newest only); the progress bar
    // says which, never a message box, however many requests come.
    m_asked.insert(QFileInfo(file).absoluteFilePath());
    // The status is set only when the import starts now; a queued request is shown in the progress
    // bar by importQueued.
    if (m_listings->importFile(file) == TvListings::ImportRequest::Started)
        setStatus(tr("Importing \"%1\"...").arg(QDir::toNativeSeparators(file)));
    setImporting(true);
}

void TvListingPanel::importQueued(const QString &file)
{
    const QString text = tr("\"%1\" is imported next").arg(QFileInfo(file).fileName());
    // The bar shows the percentage and then the note. Any '%' in the name is doubled so
    // QProgressBar does not read it as a placeholder, giving for example "40% – "guide.xml" is
    // imported next".
    prgImport->setFormat(QStringLiteral("%p% \u2013 ") + QString(text).replace(QLatin1Char('%'), QStringLiteral("%%")));
    prgImport->setAccessibleDescription(text);
}

void TvListingPanel::importProgress(qint64 done, qint64 total)
{
    setImporting(true);
    // done is multiplied before it is divided, in qint64. For example, 3 of 8 gives 375, results
    // are capped at 1000, and a total of 0 shows 0.
    prgImport->setValue(total > 0 ? int(std::min<qint64>(1000, done * 1000 / total)) : 0);
}

void TvListingPanel::importFinished(const ImportOutcome &outcome, const FollowReport &report, const QString &followError)
{
    // remove returns true only when the finished file was one the user asked for.
    const bool asked = m_asked.remove(outcome.guideFile);
    // The import waiting, if any, has started by now.
    const bool more = m_listings->isImporting();
    // Once nothing is importing, the set is emptied, so leftover entries cannot make a later
    // watched failure show a box.
    if (!more)
        m_asked.clear();
    // Clears any "imported next" note from the bar.
    prgImport->resetFormat();
    prgImport->setAccessibleDescription(QString());
    setImporting(more);
    const QString file = QDir::toNativeSeparators(outcome.guideFile);
    switch (outcome.status) {
    case ImportOutcome::Status::Imported: {
        // %Ln counts the programmes with locale digits and plural forms; %1 is the channel count
        // and %2 the file name.
        QString text = tr("Imported %Ln programmes on %1 channels from \"%2\".", nullptr, outcome.summary.programmes)
                           .arg(outcome.summary.channels)
                           .arg(QFileInfo(outcome.guideFile).fileName());
        if (report.created + report.moved > 0)
            text += tr(" Followed series: %n reminders added, %1 moved.", nullptr, report.created).arg(report.moved);
        for (const QString &note : outcome.summary.notes)
            text += QLatin1Char(' ') + note;
        setStatus(text);
        // The days and channels may have changed with the new listing, so the combos are refilled
        // before searching again.
        fillChoices();
        search();
        if (!followError.isEmpty())
            warn(tr("The listing was imported, but the followed series could not be reminded.\n\n%1").arg(followError));
        // Told after the import status, and only when the guide moved reminders the user had
        // changed.
        tellMovedEdits(report);
        break;
    }
    case ImportOutcome::Status::Cancelled:
        setStatus(tr("Import of \"%1\" cancelled; the listing is as it was.").arg(file));
        // The bar is set back to 0, ready for the next import.
        prgImport->setValue(0);
        break;
    case ImportOutcome::Status::Failed:
        setStatus(outcome.error);
        prgImport->setValue(0);
        // A watched file's failure is told once by watchedImportFailed.
        if (asked)
            warn(tr("The TV listing could not be imported; the listing is as it was.\n\n%1").arg(outcome.error));
        break;
    }
}

void TvListingPanel::setImporting(bool importing)
{
    // The bar and Cancel show only while importing; the status label and the Import button take
    // their place otherwise.
    btnCancelImport->setVisible(importing);
    btnImportListing->setEnabled(!importing);
    prgImport->setVisible(importing);
    lblListingStatus->setVisible(!importing);
}

void TvListingPanel::fillChoices()
{
    // The blockers last until the function returns, so refilling and restoring the selection never
    // trigger search.
    const QSignalBlocker dayBlocker(cboListingDay);
    const QSignalBlocker channelBlocker(cboListingChannel);
    // The chosen day and channel are read by their data, so they can be found again after the
    // refill.
    const QDate day = cboListingDay->currentData().toDate();
    const QString channel = cboListingChannel->currentData().toString();
    cboListingDay->clear();
    cboListingChannel->clear();
    // The first items carry no data. An invalid date and an empty channel id mean no filter.
    cboListingDay->addItem(tr("Any day"));
    cboListingChannel->addItem(tr("All channels"));
    try {
        const QLocale locale;
        for (const QDate &date : m_listings->listing().days())
            cboListingDay->addItem(locale.toString(date, QStringLiteral("ddd ")) + locale.toString(date, QLocale::ShortFormat), date);
        for (const Channel &each : m_listings->listing().channels())
            cboListingChannel->addItem(each.name, each.id);
    } catch (const ListingError &error) {
        setStatus(error.message());
    }
    // findData gives -1 when the old day or channel has gone, and max turns that into 0, which is
    // "Any day" or "All channels".
    cboListingDay->setCurrentIndex(std::max(0, cboListingDay->findData(day)));
    cboListingChannel->setCurrentIndex(std::max(0, cboListingChannel->findData(channel)));
}

void TvListingPanel::search()
{
    if (!m_listings)
        return;
    ListingQuery query;
    query.text = txtListingSearch->text();
    query.day = cboListingDay->currentData().toDate();
    query.channelId = cboListingChannel->currentData().toString();
    try {
        m_model->search(query);
    } catch (const ListingError &error) {
        // The full error is kept in the tooltip, and the label gives a short line.
        lblListingCount->setText(tr("The listing could not be searched."));
        lblListingCount->setToolTip(error.message());
        updateButtons();
        return;
    }
    // An empty listing reads "No listing"; otherwise the count comes from the model's total.
    const QString count = m_listings->listing().isEmpty() ? tr("No listing") : ListingResults::countText(m_model->total());
    lblListingCount->setText(count);
    lblListingCount->setToolTip(QString());
    lblListingCount->setAccessibleName(count);
    if (m_model->rowCount() > 0)
        grdListing->selectRow(0);
    updateButtons();
}

void TvListingPanel::sizeColumns()
{
    // Sized by the font once, not by the rows at every key; the title takes the rest.
    const QFontMetrics fm(grdListing->font());
    QHeaderView *header = grdListing->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    // These columns are as wide as their widest possible text in this font, plus two average
    // characters of padding.
    for (const auto column : {ListingResults::Day, ListingResults::Start, ListingResults::End, ListingResults::Episode}) {
        int width = 0;
        for (const QString &text : ListingResults::widestTexts(column))
            width = std::max(width, fm.horizontalAdvance(text));
        header->resizeSection(column, width + fm.averageCharWidth() * 2);
    }
    // The channel column gets a fixed width of twelve average characters.
    header->resizeSection(ListingResults::ChannelName, fm.averageCharWidth() * 12);
    // The title takes whatever width the fixed columns leave.
    header->setSectionResizeMode(ListingResults::Title, QHeaderView::Stretch);
}

void TvListingPanel::updateButtons()
{
    const bool selected = selectedEntry() != nullptr;
    btnRemindOnce->setEnabled(selected);
    btnRemindWeekly->setEnabled(selected);
    btnFollow->setEnabled(selected);
    btnUnfollow->setEnabled(lstFollowRules->currentRow() >= 0);
}

const ListingEntry *TvListingPanel::selectedEntry() const
{
    if (!m_model)
        return nullptr;
    const QModelIndexList rows = grdListing->selectionModel()->selectedRows();
    // The grid allows only single selection, so there is at most one selected row.
    return rows.isEmpty() ? nullptr : m_model->entry(rows.first().row());
}

void TvListingPanel::remindOnce()
{
    remind(false);
}

void TvListingPanel::remindWeekly()
{
    remind(true);
}

void TvListingPanel::remind(bool weekly)
{
    const ListingEntry *entry = selectedEntry();
    if (!m_listings || !entry)
        return;
    Reminder stored;
    try {
        if (!weekly) {
            // Only a one-off reminder checks for a reminder that already covers the showing. If
            // one does, the user is offered its removal instead of a duplicate.
            if (const std::optional<Reminder> cover = m_listings->covering(*entry)) {
                offerRemoval(*entry, *cover);
                return;
            }
        }
        // The defaults are read at each reminder, so changes made since the panel was built apply.
        stored = weekly ? m_listings->remindWeekly(*entry, m_defaults()) : m_listings->remindOnce(*entry, m_defaults());
    } catch (const UserError &error) {
        warn(error.message());
        return;
    }
    // The main window's status line tells what was stored and when it alerts.
    emit saved(stored);
}

void TvListingPanel::offerRemoval(const ListingEntry &entry, const Reminder &cover)
{
    const QString covered = ProgrammeReminders::coveredText(entry, cover);
    if (!m_remover) {
        warn(covered);
        return;
    }
    if (!MessageBox::question(this, panelTitle(), tr("%1\n\nRemove that reminder?").arg(covered)))
        return;
    std::optional<Reminder> removed;
    try {
        // The remover returns nullopt when the reminder was already gone.
        removed = m_remover(cover.table, cover.id);
    } catch (const StoreError &error) {
        warn(error.message());
        return;
    }
    // A reminder that was already gone leaves the status unchanged.
    if (removed)
        setStatus(tr("Removed the reminder of \"%1\" on %2. Undo with Ctrl+Z.")
                      .arg(removed->showName, whenText(entry.start)));
}

void TvListingPanel::tellMovedEdits(const FollowReport &report)
{
    if (report.movedEdits.isEmpty())
        return;
    QStringList lines;
    for (const MovedEdit &edit : report.movedEdits)
        lines << tr("\"%1\": %2 to %3").arg(edit.showName, whenText(edit.from), whenText(edit.to));
    warn(tr("The guide moved programmes whose reminders you had changed. They keep your changes and "
            "take the new time:\n\n%1")
             .arg(lines.join(QLatin1Char('\n'))));
}

void TvListingPanel::followSelected()
{
    const ListingEntry *entry = selectedEntry();
    if (!entry)
        return;
    FollowRule rule;
    rule.title = entry->title;
    rule.channelId = entry->channelId;
    rule.channelName = entry->channelName;
    rule.newOnly = chkFollowNewOnly->isChecked();
    rule.aroundOnly = chkFollowAround->isChecked();
    // The start as a minute of the day; for example, 20:15 gives 1215.
    rule.timeOfDay = entry->start.time().hour() * 60 + entry->start.time().minute();
    follow(rule);
}

void TvListingPanel::followTyped()
{
    // A typed title follows the series on the chosen channel, or on every channel.
    const QString title = txtFollowTitle->text().trimmed();
    if (title.isEmpty()) {
        warn(tr("Type the title of the series to follow."));
        txtFollowTitle->setFocus();
        return;
    }
    FollowRule rule;
    rule.title = title;
    // "All channels" carries no data, so the id is empty and the rule follows the title on every
    // channel.
    rule.channelId = cboListingChannel->currentData().toString();
    // Index 0 is "All channels", which gets no channel name.
    rule.channelName = cboListingChannel->currentIndex() > 0 ? cboListingChannel->currentText() : QString();
    follow(rule);
    txtFollowTitle->clear();
}

void TvListingPanel::follow(FollowRule rule)
{
    if (!m_listings)
        return;
    // The rule keeps the lead and sound that are the defaults at the moment of following.
    const ReminderChoice choice = m_defaults();
    rule.remind = choice.remind;
    rule.sound = choice.sound;
    FollowReport report;
    try {
        report = m_listings->follow(rule);
    } catch (const UserError &error) {
        warn(error.message());
        return;
    }
    // The list is refilled so the new rule appears.
    fillRules();
    QString text = tr("Following \"%1\": %n reminders added.", nullptr, report.created).arg(ruleText(rule));
    // Showings that already had a reminder are counted apart from the added ones.
    if (report.covered > 0)
        text += tr(" %n showings already had a reminder.", nullptr, report.covered);
    setStatus(text);
    emit followed(rule.title, report);
}

void TvListingPanel::showSelectedRule()
{
    const int row = lstFollowRules->currentRow();
    // The bounds check comes first, so m_rules[row] is read only when a row is selected.
    const bool selected = row >= 0 && row < m_rules.size();
    const QSignalBlocker newOnlyBlocker(chkRuleNewOnly);
    const QSignalBlocker aroundBlocker(chkRuleAround);
    chkRuleNewOnly->setEnabled(selected);
    chkRuleNewOnly->setChecked(selected && m_rules[row].newOnly);
    // A title typed before it was in the listing has no time of day to keep to.
    chkRuleAround->setEnabled(selected && m_rules[row].timeOfDay >= 0);
    chkRuleAround->setChecked(selected && m_rules[row].aroundOnly);
}

void TvListingPanel::changeSelectedRule()
{
    const int row = lstFollowRules->currentRow();
    if (!m_listings || row < 0 || row >= m_rules.size())
        return;
    // A copy, because fillRules replaces m_rules.
    const FollowRule rule = m_rules[row];
    FollowReport report;
    try {
        report = m_listings->setRuleOptions(rule.id, chkRuleNewOnly->isChecked(), chkRuleAround->isChecked());
    } catch (const ListingError &error) {
        warn(error.message());
        // The list is refilled from the store so it shows the stored rules again, not the rejected
        // ticks.
        fillRules();
        return;
    } catch (const StoreError &error) {
        warn(error.message());
        fillRules();
        return;
    }
    fillRules();
    // fillRules cleared the list, so the same row is selected again.
    lstFollowRules->setCurrentRow(row);
    setStatus(
        tr("Changed \"%1\": %n reminders added.", nullptr, report.created).arg(ruleText(m_rules.value(row, rule))));
}

void TvListingPanel::unfollowSelected()
{
    QListWidgetItem *item = lstFollowRules->currentItem();
    if (!m_listings || !item)
        return;
    try {
        // The rule id was put in Qt::UserRole when fillRules made the item.
        m_listings->unfollow(item->data(Qt::UserRole).toLongLong());
    } catch (const UserError &error) {
        warn(error.message());
        return;
    }
    // The item's text is read before fillRules deletes the item, so this must come first.
    setStatus(tr("No longer following \"%1\"; its reminders stay.").arg(item->text()));
    fillRules();
}

void TvListingPanel::fillRules()
{
    lstFollowRules->clear();
    // m_rules is emptied first, so when rules() throws, the rule list and the widget stay empty
    // together.
    m_rules.clear();
    try {
        m_rules = m_listings->rules();
        for (const FollowRule &rule : std::as_const(m_rules)) {
            auto *item = new QListWidgetItem(ruleText(rule), lstFollowRules);
            item->setData(Qt::UserRole, rule.id);
        }
    } catch (const UserError &error) {
        setStatus(error.message());
    }
    // With the list rebuilt there is no current row, so the rule checkboxes and Stop following are
    // updated to match.
    showSelectedRule();
    updateButtons();
}

void TvListingPanel::warn(const QString &text)
{
    // Every warning is also logged; noquote keeps the text without surrounding quotes.
    qCWarning(lcTvGuide).noquote() << text;
    MessageBox::warning(this, panelTitle(), text);
}
