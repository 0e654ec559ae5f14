// SPDX-License-Identifier: GPL-3.0-or-later
#include "tvguide/TvListingPanel.h"

#include "listings/ListingError.h"
#include "listings/TvListings.h"
#include "platform/gui/MessageBox.h"
#include "store/StoreError.h"
#include "tvguide/ListingTableModel.h"
#include "tvguide/Log.h"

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
const QString panelTitle = QStringLiteral("TV Listing");

QPushButton *button(const char *name, const QString &caption, QWidget *parent)
{
    auto *result = new QPushButton(caption, parent);
    result->setObjectName(QLatin1String(name));
    result->setAccessibleName(QString(caption).remove(QLatin1Char('&')).remove(QStringLiteral("...")));
    return result;
}

QString ruleText(const FollowRule &rule)
{
    return rule.channelId.isEmpty() ? rule.title : QStringLiteral("%1 (%2)").arg(rule.title, rule.channelName);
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
    buildImportRow();
    auto *tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabListing"));
    buildProgrammesTab(tabs);
    buildFollowTab(tabs);
    layout->addWidget(tabs, 1);
    setImporting(false);
    updateButtons();
}

void TvListingPanel::buildImportRow()
{
    // One row: the last outcome, or the progress bar while an import runs.
    auto *row = new QHBoxLayout;
    btnImportListing = button("btnImportListing", QStringLiteral("&Import..."), this);
    btnImportListing->setToolTip(QStringLiteral("Import a TV guide file (XMLTV, plain or .gz)"));
    lblListingStatus = new QLabel(this);
    lblListingStatus->setObjectName(QStringLiteral("lblListingStatus"));
    lblListingStatus->setMinimumWidth(1);
    prgImport = new QProgressBar(this);
    prgImport->setObjectName(QStringLiteral("prgImport"));
    prgImport->setAccessibleName(QStringLiteral("Import progress"));
    prgImport->setRange(0, 1000);
    btnCancelImport = button("btnCancelImport", QStringLiteral("Cancel"), this);
    btnCancelImport->setAccessibleName(QStringLiteral("Cancel import"));
    row->addWidget(btnImportListing);
    row->addWidget(lblListingStatus, 1);
    row->addWidget(prgImport, 1);
    row->addWidget(btnCancelImport);
    static_cast<QVBoxLayout *>(layout())->addLayout(row);

    connect(btnImportListing, &QPushButton::clicked, this, &TvListingPanel::chooseAndImport);
    connect(btnCancelImport, &QPushButton::clicked, this, [this] {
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
    txtListingSearch->setPlaceholderText(QStringLiteral("Search title, episode or channel"));
    txtListingSearch->setAccessibleName(QStringLiteral("Search programmes"));
    txtListingSearch->setClearButtonEnabled(true);
    cboListingDay = new QComboBox(page);
    cboListingDay->setObjectName(QStringLiteral("cboListingDay"));
    cboListingDay->setAccessibleName(QStringLiteral("Day"));
    cboListingChannel = new QComboBox(page);
    cboListingChannel->setObjectName(QStringLiteral("cboListingChannel"));
    cboListingChannel->setAccessibleName(QStringLiteral("Channel"));
    cboListingChannel->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboListingChannel->setMinimumContentsLength(8);
    filters->addWidget(txtListingSearch, 1);
    filters->addWidget(cboListingDay);
    filters->addWidget(cboListingChannel);
    layout->addLayout(filters);

    m_model = new ListingTableModel(this);
    grdListing = new QTableView(page);
    grdListing->setObjectName(QStringLiteral("grdListing"));
    grdListing->setAccessibleName(QStringLiteral("Search results"));
    grdListing->setModel(m_model);
    grdListing->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdListing->setSelectionMode(QAbstractItemView::SingleSelection);
    grdListing->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdListing->setTabKeyNavigation(false);
    grdListing->setWordWrap(false);
    grdListing->verticalHeader()->hide();
    grdListing->verticalHeader()->setDefaultSectionSize(grdListing->fontMetrics().height() + 2);
    grdListing->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdListing->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grdListing->horizontalHeader()->setSectionResizeMode(ListingTableModel::Title, QHeaderView::Stretch);
    layout->addWidget(grdListing, 1);

    auto *actions = new QHBoxLayout;
    lblListingCount = new QLabel(page);
    lblListingCount->setObjectName(QStringLiteral("lblListingCount"));
    btnRemindOnce = button("btnRemindOnce", QStringLiteral("&Remind me"), page);
    btnRemindOnce->setToolTip(QStringLiteral("A reminder for this programme"));
    btnRemindWeekly = button("btnRemindWeekly", QStringLiteral("Every &week"), page);
    btnRemindWeekly->setToolTip(QStringLiteral("A weekly reminder on this weekday at this time"));
    btnFollow = button("btnFollow", QStringLiteral("F&ollow"), page);
    btnFollow->setToolTip(QStringLiteral("Remind me of every coming programme with this title on this channel"));
    actions->addWidget(lblListingCount, 1);
    actions->addWidget(btnRemindOnce);
    actions->addWidget(btnRemindWeekly);
    actions->addWidget(btnFollow);
    layout->addLayout(actions);
    tabs->addTab(page, QStringLiteral("&Programmes"));

    connect(txtListingSearch, &QLineEdit::textChanged, this, &TvListingPanel::search);
    connect(cboListingDay, &QComboBox::currentIndexChanged, this, &TvListingPanel::search);
    connect(cboListingChannel, &QComboBox::currentIndexChanged, this, &TvListingPanel::search);
    connect(grdListing->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TvListingPanel::updateButtons);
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
    txtFollowTitle->setPlaceholderText(QStringLiteral("Title of a series"));
    txtFollowTitle->setAccessibleName(QStringLiteral("Title to follow"));
    btnFollowTitle = button("btnFollowTitle", QStringLiteral("Follow"), page);
    btnFollowTitle->setAccessibleName(QStringLiteral("Follow title"));
    row->addWidget(txtFollowTitle, 1);
    row->addWidget(btnFollowTitle);
    layout->addLayout(row);
    lstFollowRules = new QListWidget(page);
    lstFollowRules->setObjectName(QStringLiteral("lstFollowRules"));
    lstFollowRules->setAccessibleName(QStringLiteral("Followed series"));
    layout->addWidget(lstFollowRules, 1);
    btnUnfollow = button("btnUnfollow", QStringLiteral("&Stop following"), page);
    layout->addWidget(btnUnfollow, 0, Qt::AlignRight);
    tabs->addTab(page, QStringLiteral("&Followed series"));

    connect(txtFollowTitle, &QLineEdit::returnPressed, this, &TvListingPanel::followTyped);
    connect(btnFollowTitle, &QPushButton::clicked, this, &TvListingPanel::followTyped);
    connect(btnUnfollow, &QPushButton::clicked, this, &TvListingPanel::unfollowSelected);
    connect(lstFollowRules, &QListWidget::currentRowChanged, this, &TvListingPanel::updateButtons);
}

void TvListingPanel::setListings(TvListings *listings)
{
    m_listings = listings;
    connect(listings, &TvListings::importProgress, this, &TvListingPanel::importProgress);
    connect(listings, &TvListings::importFinished, this, &TvListingPanel::importFinished);
    connect(listings, &TvListings::watchedImportFailed, this, [this](const QString &message) {
        setStatus(message);
        warn(QStringLiteral("The watched TV listing could not be imported. Showbell tries again when the file "
                            "changes.\n\n%1").arg(message));
    });
    fillChoices();
    fillRules();
    search();
}

void TvListingPanel::setDefaults(std::function<ReminderChoice()> defaults)
{
    m_defaults = std::move(defaults);
}

void TvListingPanel::chooseAndImport()
{
    const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Import TV Listing"), QDir::homePath(),
                                                      QStringLiteral("TV guides (*.xml *.xmltv *.gz);;All files (*)"));
    if (!file.isEmpty())
        importGuide(file);
}

void TvListingPanel::importGuide(const QString &file)
{
    if (!m_listings)
        return;
    if (!m_listings->importFile(file)) {
        warn(QStringLiteral("Another TV listing is being imported. Wait for it or cancel it first."));
        return;
    }
    m_userImport = true;
    setStatus(QStringLiteral("Importing \"%1\"...").arg(QDir::toNativeSeparators(file)));
    setImporting(true);
}

void TvListingPanel::importProgress(qint64 done, qint64 total)
{
    setImporting(true);
    prgImport->setValue(total > 0 ? int(std::min<qint64>(1000, done * 1000 / total)) : 0);
}

void TvListingPanel::importFinished(const ImportOutcome &outcome, const FollowReport &report, const QString &followError)
{
    const bool asked = m_userImport;
    m_userImport = false;
    setImporting(false);
    const QString file = QDir::toNativeSeparators(outcome.guideFile);
    switch (outcome.status) {
    case ImportOutcome::Status::Imported: {
        QString text = QStringLiteral("Imported %1 programmes on %2 channels from \"%3\".")
                           .arg(QLocale().toString(outcome.summary.programmes))
                           .arg(outcome.summary.channels)
                           .arg(QFileInfo(outcome.guideFile).fileName());
        if (report.created + report.moved > 0)
            text += QStringLiteral(" Followed series: %1 reminders added, %2 moved.").arg(report.created).arg(report.moved);
        setStatus(text);
        fillChoices();
        search();
        if (!followError.isEmpty())
            warn(QStringLiteral("The listing was imported, but the followed series could not be reminded.\n\n%1").arg(followError));
        break;
    }
    case ImportOutcome::Status::Cancelled:
        setStatus(QStringLiteral("Import of \"%1\" cancelled; the listing is as it was.").arg(file));
        prgImport->setValue(0);
        break;
    case ImportOutcome::Status::Failed:
        setStatus(outcome.error);
        prgImport->setValue(0);
        // A watched file's failure is told once by watchedImportFailed.
        if (asked)
            warn(QStringLiteral("The TV listing could not be imported; the listing is as it was.\n\n%1").arg(outcome.error));
        break;
    }
}

void TvListingPanel::setImporting(bool importing)
{
    btnCancelImport->setVisible(importing);
    btnImportListing->setEnabled(!importing);
    prgImport->setVisible(importing);
    lblListingStatus->setVisible(!importing);
}

void TvListingPanel::fillChoices()
{
    const QSignalBlocker dayBlocker(cboListingDay);
    const QSignalBlocker channelBlocker(cboListingChannel);
    const QDate day = cboListingDay->currentData().toDate();
    const QString channel = cboListingChannel->currentData().toString();
    cboListingDay->clear();
    cboListingChannel->clear();
    cboListingDay->addItem(QStringLiteral("Any day"));
    cboListingChannel->addItem(QStringLiteral("All channels"));
    try {
        const QLocale locale;
        for (const QDate &date : m_listings->listing().days())
            cboListingDay->addItem(locale.toString(date, QStringLiteral("ddd ")) + locale.toString(date, QLocale::ShortFormat), date);
        for (const Channel &each : m_listings->listing().channels())
            cboListingChannel->addItem(each.name, each.id);
    } catch (const ListingError &error) {
        setStatus(error.message());
    }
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
    query.limit = resultLimit;
    ListingResult result;
    try {
        result = m_listings->listing().search(query);
    } catch (const ListingError &error) {
        m_model->setEntries({});
        lblListingCount->setText(QStringLiteral("The listing could not be searched."));
        lblListingCount->setToolTip(error.message());
        updateButtons();
        return;
    }
    m_model->setEntries(result.entries);
    const QLocale locale;
    QString count;
    if (m_listings->listing().isEmpty())
        count = QStringLiteral("No listing");
    else if (result.total > result.entries.size())
        count = QStringLiteral("%1 of %2").arg(locale.toString(result.entries.size()), locale.toString(result.total));
    else
        count = result.total == 1 ? QStringLiteral("1 programme") : QStringLiteral("%1 programmes").arg(locale.toString(result.total));
    lblListingCount->setText(count);
    lblListingCount->setToolTip(QString());
    lblListingCount->setAccessibleName(count);
    if (!result.entries.isEmpty())
        grdListing->selectRow(0);
    updateButtons();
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
    const QModelIndexList rows = grdListing->selectionModel()->selectedRows();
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
    try {
        if (weekly)
            m_listings->remindWeekly(*entry, m_defaults());
        else
            m_listings->remindOnce(*entry, m_defaults());
    } catch (const UserError &error) {
        warn(error.message());
        return;
    }
    const QLocale locale;
    setStatus(weekly ? QStringLiteral("Every %1 at %2: \"%3\" added to your reminders.")
                                           .arg(locale.dayName(entry->start.date().dayOfWeek()),
                                                locale.toString(entry->start.time(), QLocale::ShortFormat), entry->title)
                                     : QStringLiteral("\"%1\" on %2 at %3 added to your reminders.")
                                           .arg(entry->title, locale.toString(entry->start.date(), QLocale::ShortFormat),
                                                locale.toString(entry->start.time(), QLocale::ShortFormat)));
}

void TvListingPanel::followSelected()
{
    if (const ListingEntry *entry = selectedEntry())
        follow(entry->title, entry->channelId, entry->channelName);
}

void TvListingPanel::followTyped()
{
    // A typed title follows the series on the chosen channel, or on every channel.
    const QString title = txtFollowTitle->text().trimmed();
    if (title.isEmpty()) {
        warn(QStringLiteral("Type the title of the series to follow."));
        txtFollowTitle->setFocus();
        return;
    }
    follow(title, cboListingChannel->currentData().toString(),
           cboListingChannel->currentIndex() > 0 ? cboListingChannel->currentText() : QString());
    txtFollowTitle->clear();
}

void TvListingPanel::follow(const QString &title, const QString &channelId, const QString &channelName)
{
    if (!m_listings)
        return;
    const ReminderChoice choice = m_defaults();
    FollowRule rule;
    rule.title = title;
    rule.channelId = channelId;
    rule.channelName = channelName;
    rule.remind = choice.remind;
    rule.sound = choice.sound;
    FollowReport report;
    try {
        report = m_listings->follow(rule);
    } catch (const UserError &error) {
        warn(error.message());
        return;
    }
    fillRules();
    setStatus(QStringLiteral("Following \"%1\": %2 reminders added.").arg(ruleText(rule)).arg(report.created));
}

void TvListingPanel::unfollowSelected()
{
    QListWidgetItem *item = lstFollowRules->currentItem();
    if (!m_listings || !item)
        return;
    try {
        m_listings->unfollow(item->data(Qt::UserRole).toLongLong());
    } catch (const UserError &error) {
        warn(error.message());
        return;
    }
    setStatus(QStringLiteral("No longer following \"%1\"; its reminders stay.").arg(item->text()));
    fillRules();
}

void TvListingPanel::fillRules()
{
    lstFollowRules->clear();
    try {
        for (const FollowRule &rule : m_listings->rules()) {
            auto *item = new QListWidgetItem(ruleText(rule), lstFollowRules);
            item->setData(Qt::UserRole, rule.id);
        }
    } catch (const UserError &error) {
        setStatus(error.message());
    }
    updateButtons();
}

void TvListingPanel::warn(const QString &text)
{
    qCWarning(lcTvGuide).noquote() << text;
    MessageBox::warning(this, panelTitle, text);
}
