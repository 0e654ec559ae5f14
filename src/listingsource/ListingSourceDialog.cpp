// SPDX-License-Identifier: GPL-3.0-or-later
#include "listingsource/ListingSourceDialog.h"

#include "grabbers/GrabberError.h"
#include "grabbers/GrabberSettings.h"
#include "grabbers/ListingSource.h"
#include "listingsource/StageDialog.h"
#include "platform/gui/MessageBox.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {
// Row 0 of the combo box is None and row 1 is the guide file. Every row after fileIndex is a
// grabber whose item data is its program.
constexpr int noneIndex = 0;
constexpr int fileIndex = 1;
QString title()
{
    return ListingSourceDialog::tr("Listing source");
}

// Gives the combo text for a grabber; one that is not usable is labelled as such.
QString itemText(const GrabberInfo &grabber)
{
    if (!grabber.usable())
        return ListingSourceDialog::tr("%1 (%2): cannot be used").arg(grabber.description, grabber.name);
    return QStringLiteral("%1 (%2)").arg(grabber.description, grabber.name);
}
} // namespace

// The dialog works on the shared ListingSource and changes the guide file only through the two
// watched callbacks.
ListingSourceDialog::ListingSourceDialog(ListingSource &source, WatchedFile watched, QWidget *parent)
    : QDialog(parent)
    , m_source(source)
    , m_watched(std::move(watched))
{
    setObjectName(QStringLiteral("dlgListingSource"));
    setWindowTitle(tr("Listing Source"));
    build();
    // Every connection is made before m_finder.start(), so found and finished reach the dialog
    // however soon they come.
    connect(&m_finder, &GrabberFinder::found, this, &ListingSourceDialog::grabberFound);
    connect(&m_finder, &GrabberFinder::finished, this, &ListingSourceDialog::showState);
    connect(&m_setup, &GrabberSetup::stageReady, this, &ListingSourceDialog::stageReady);
    connect(&m_setup, &GrabberSetup::completed, this, &ListingSourceDialog::setUpDone);
    connect(&m_setup, &GrabberSetup::failed, this, &ListingSourceDialog::setUpFailed);
    connect(&m_source, &ListingSource::started, this, &ListingSourceDialog::fetchStarted);
    // Progress text from the source goes straight into the fetch label.
    connect(&m_source, &ListingSource::progress, lblFetchStatus, &QLabel::setText);
    connect(&m_source, &ListingSource::finished, this, &ListingSourceDialog::fetchFinished);
    m_finder.start();
    // Called while the finder is still running, so the state text ends with "Looking for other
    // grabbers...".
    showState();
    // If a fetch was already running when the dialog opened, its started signal came earlier.
    // Calling fetchStarted with the stored grabber's description brings the controls in line.
    if (m_source.isFetching())
        fetchStarted(GrabberSettings::grabber().description);
}

ListingSourceDialog::~ListingSourceDialog()
{
    // Stops any set-up still in progress before the members are destroyed.
    m_setup.cancel();
}

void ListingSourceDialog::build()
{
    cboListingSource = new QComboBox(this);
    cboListingSource->setObjectName(QStringLiteral("cboListingSource"));
    cboListingSource->setAccessibleName(title());
    cboListingSource->addItem(tr("None"));
    cboListingSource->addItem(tr("A guide file I keep up to date"));
    // A stored grabber is added as row 2 with its program as data before the finder reports it.
    // Later, grabberFound finds that row through indexOfProgram and updates it instead of adding a
    // second one.
    const GrabberSettings::Source source = GrabberSettings::source();
    if (source == GrabberSettings::Source::Grabber) {
        const GrabberInfo chosen = GrabberSettings::grabber();
        cboListingSource->addItem(itemText(chosen), chosen.program);
        cboListingSource->setCurrentIndex(2);
    } else {
        // A stored File source selects row 1; any other non-grabber source selects None.
        cboListingSource->setCurrentIndex(source == GrabberSettings::Source::File ? fileIndex : noneIndex);
    }
    lblSourceState = new QLabel(this);
    lblSourceState->setObjectName(QStringLiteral("lblSourceState"));
    lblSourceState->setWordWrap(true);

    txtGuideFile = new QLineEdit(this);
    txtGuideFile->setObjectName(QStringLiteral("txtGuideFile"));
    txtGuideFile->setAccessibleName(tr("Guide file"));
    txtGuideFile->setReadOnly(true);
    txtGuideFile->setPlaceholderText(tr("none"));
    btnChooseGuideFile = new QPushButton(tr("C&hoose..."), this);
    btnChooseGuideFile->setObjectName(QStringLiteral("btnChooseGuideFile"));
    btnChooseGuideFile->setAccessibleName(tr("Choose guide file"));

    btnSetUp = new QPushButton(tr("&Set up..."), this);
    btnSetUp->setObjectName(QStringLiteral("btnSetUp"));
    spnDays = new QSpinBox(this);
    spnDays->setObjectName(QStringLiteral("spnDays"));
    spnDays->setAccessibleName(tr("Days to fetch"));
    // The days range from 1 up to GrabberSettings::maxDays.
    spnDays->setRange(1, GrabberSettings::maxDays);
    spnDays->setValue(GrabberSettings::days());
    timFetchAt = new QTimeEdit(GrabberSettings::fetchAt(), this);
    timFetchAt->setObjectName(QStringLiteral("timFetchAt"));
    timFetchAt->setAccessibleName(tr("Fetch daily at"));
    timFetchAt->setDisplayFormat(QStringLiteral("HH:mm"));
    btnRefreshNow = new QPushButton(tr("&Refresh now"), this);
    btnRefreshNow->setObjectName(QStringLiteral("btnRefreshNow"));
    prgFetch = new QProgressBar(this);
    prgFetch->setObjectName(QStringLiteral("prgFetch"));
    prgFetch->setAccessibleName(tr("Fetch progress"));
    // A range of 0..1 at value 0 shows an idle, empty bar. fetchStarted switches it to 0..0, Qt's
    // busy indicator.
    prgFetch->setRange(0, 1);
    prgFetch->setValue(0);
    prgFetch->setTextVisible(false);
    lblFetchStatus = new QLabel(this);
    lblFetchStatus->setObjectName(QStringLiteral("lblFetchStatus"));
    lblFetchStatus->setWordWrap(true);
    lblFetchStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    btnCancelFetch = new QPushButton(tr("&Cancel fetch"), this);
    btnCancelFetch->setObjectName(QStringLiteral("btnCancelFetch"));
    // Enabled only between fetchStarted and fetchFinished.
    btnCancelFetch->setEnabled(false);
    btnClose = new QPushButton(tr("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));

    auto *sourceLabel = new QLabel(tr("&Listing source:"), this);
    sourceLabel->setBuddy(cboListingSource);
    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(txtGuideFile, 1);
    fileRow->addWidget(btnChooseGuideFile);

    auto *fetchBox = new QGroupBox(tr("Fetching"), this);
    auto *form = new QFormLayout;
    auto *daysLabel = new QLabel(tr("&Days to fetch:"), fetchBox);
    daysLabel->setBuddy(spnDays);
    auto *atLabel = new QLabel(tr("Fetch daily &at:"), fetchBox);
    atLabel->setBuddy(timFetchAt);
    form->addRow(daysLabel, spnDays);
    form->addRow(atLabel, timFetchAt);
    auto *fetchRow = new QHBoxLayout;
    fetchRow->addWidget(btnRefreshNow);
    fetchRow->addWidget(prgFetch, 1);
    fetchRow->addWidget(btnCancelFetch);
    auto *fetchLayout = new QVBoxLayout(fetchBox);
    fetchLayout->addLayout(form);
    fetchLayout->addLayout(fetchRow);
    fetchLayout->addWidget(lblFetchStatus);

    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(btnClose);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(sourceLabel);
    layout->addWidget(cboListingSource);
    layout->addWidget(lblSourceState);
    layout->addLayout(fileRow);
    auto *setUpRow = new QHBoxLayout;
    setUpRow->addWidget(btnSetUp);
    setUpRow->addStretch();
    layout->addLayout(setUpRow);
    layout->addWidget(fetchBox);
    layout->addStretch();
    layout->addLayout(bottom);
    resize(560, 420);

    // activated fires only for the user's picks. The setCurrentIndex calls in build() and
    // chooseGuideFile() therefore do not rerun sourceChosen.
    connect(cboListingSource, &QComboBox::activated, this, &ListingSourceDialog::sourceChosen);
    connect(btnChooseGuideFile, &QPushButton::clicked, this, &ListingSourceDialog::chooseGuideFile);
    connect(btnSetUp, &QPushButton::clicked, this, &ListingSourceDialog::startSetUp);
    // Days and fetch time are saved on every change; the dialog has no OK step.
    connect(spnDays, &QSpinBox::valueChanged, this, [](int days) { GrabberSettings::setDays(days); });
    connect(timFetchAt, &QTimeEdit::timeChanged, this, [](QTime at) { GrabberSettings::setFetchAt(at); });
    connect(btnRefreshNow, &QPushButton::clicked, this, &ListingSourceDialog::refreshNow);
    // Cancel goes straight to the source, and its finished signal then resets the controls through
    // fetchFinished.
    connect(btnCancelFetch, &QPushButton::clicked, &m_source, &ListingSource::cancel);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
}

// Searches only the grabber rows. It returns -1 when no row has that program, including before the
// finder has reported it.
int ListingSourceDialog::indexOfProgram(const QString &program) const
{
    for (int i = fileIndex + 1; i < cboListingSource->count(); ++i)
        if (cboListingSource->itemData(i).toString() == program)
            return i;
    return -1;
}

void ListingSourceDialog::grabberFound(const GrabberInfo &grabber)
{
    // Keyed by program, so a later report for the same program replaces the earlier one.
    m_found.insert(grabber.program, grabber);
    int index = indexOfProgram(grabber.program);
    if (index < 0) {
        // In name order after the two fixed choices.
        index = fileIndex + 1;
        while (index < cboListingSource->count()
               && QFileInfo(cboListingSource->itemData(index).toString()).fileName() < grabber.name)
            ++index;
        cboListingSource->insertItem(index, itemText(grabber), grabber.program);
    } else {
        cboListingSource->setItemText(index, itemText(grabber));
    }
    // The tooltip shows the description of a usable grabber and the reported problem of an
    // unusable one.
    cboListingSource->setItemData(index, grabber.usable() ? grabber.description : grabber.problem, Qt::ToolTipRole);
    // Disabling a single row needs the combo's default QStandardItemModel; the cast skips this for
    // any other model.
    if (auto *model = qobject_cast<QStandardItemModel *>(cboListingSource->model()))
        model->item(index)->setEnabled(grabber.usable());
    // The chosen grabber as it describes itself now (it may have been updated).
    if (index == cboListingSource->currentIndex() && grabber.usable())
        GrabberSettings::setGrabber(grabber);
}

// Looks up the current row's program among the grabbers found so far. When that program is not
// there (the search is still running, or the row is None or File with no data), it falls back to
// the stored grabber.
GrabberInfo ListingSourceDialog::chosenGrabber() const
{
    const QString program = cboListingSource->currentData().toString();
    return m_found.value(program, GrabberSettings::grabber());
}

void ListingSourceDialog::sourceChosen(int index)
{
    // Any new choice first abandons a set-up in progress.
    m_setup.cancel();
    if (index == noneIndex) {
        GrabberSettings::setSource(GrabberSettings::Source::None);
        // With no source, the main window stops watching a guide file.
        m_watched.set(QString());
    } else if (index == fileIndex) {
        GrabberSettings::setSource(GrabberSettings::Source::File);
        // Choosing File with no file yet opens the chooser. If that is cancelled, the source stays
        // File with no file, and showState asks for one.
        if (m_watched.get().isEmpty())
            chooseGuideFile();
    } else {
        const GrabberInfo grabber = chosenGrabber();
        // The grabber is stored before the source switches to Grabber, so the setting never names
        // a grabber without its details.
        GrabberSettings::setGrabber(grabber);
        GrabberSettings::setSource(GrabberSettings::Source::Grabber);
        m_watched.set(QString());
        // A grabber chosen for the first time is set up at once.
        if (!QFileInfo::exists(m_source.configFileOf(grabber.name)))
            startSetUp();
    }
    // Brings controls and text in line with the new row.
    showState();
}

void ListingSourceDialog::chooseGuideFile()
{
    const QString file = QFileDialog::getOpenFileName(this, tr("Guide file"), QDir::homePath(),
                                                      tr("TV guides (*.xml *.xmltv *.gz);;All files (*)"));
    // Cancelling the file dialog leaves the source and the watched file as they were.
    if (file.isEmpty())
        return;
    m_watched.set(file);
    GrabberSettings::setSource(GrabberSettings::Source::File);
    // setCurrentIndex does not emit activated, so sourceChosen is not run again here.
    cboListingSource->setCurrentIndex(fileIndex);
    showState();
}

void ListingSourceDialog::startSetUp()
{
    const GrabberInfo grabber = chosenGrabber();
    // Set-up applies only to grabber rows with a program; None and File rows return here.
    if (cboListingSource->currentIndex() <= fileIndex || grabber.program.isEmpty())
        return;
    // If the set-up cannot start, the button and text are left unchanged.
    if (!m_setup.start(grabber, m_source.configFileOf(grabber.name)))
        return;
    // A grabber with API configuration sends stages to stageReady; any other asks its questions in
    // a terminal, and the dialog waits for completed or failed.
    lblSourceState->setText(grabber.hasApiConfig() ? tr("Asking %1 for its questions...").arg(grabber.description)
                                                   : tr("Answer the questions of %1 in the terminal window; Showbell "
                                                        "waits until it is closed.")
                                                         .arg(grabber.description));
    // The button stays disabled until setUpDone, setUpFailed or a cancelled stage enables it
    // again.
    btnSetUp->setEnabled(false);
}

// Each stage opens its own StageDialog, which is deleted when closed. Its submit callback hands
// the answers to m_setup.answer. A GrabberError's message keeps the stage open with that message,
// and an empty string lets it close.
void ListingSourceDialog::stageReady(const ConfigStage &stage)
{
    const QString description = chosenGrabber().description;
    auto *dialog = new StageDialog(
        description, stage,
        [this](const QList<QStringList> &answers) {
            try {
                m_setup.answer(answers);
            } catch (const GrabberError &e) {
                return e.message();
            }
            return QString();
        },
        this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // rejected covers the Cancel button and closing the window. Either way the whole set-up is
    // abandoned.
    connect(dialog, &QDialog::rejected, this, [this] {
        m_setup.cancel();
        lblSourceState->setText(tr("Set-up cancelled; the previous set-up, if any, is kept."));
        btnSetUp->setEnabled(true);
    });
    // open() shows the stage window-modally and returns at once; the answers come back through the
    // submit callback.
    dialog->open();
}

void ListingSourceDialog::setUpDone()
{
    btnSetUp->setEnabled(true);
    showState();
    // A grabber that has just been set up fetches at once.
    refreshNow();
}

void ListingSourceDialog::setUpFailed(const QString &message)
{
    btnSetUp->setEnabled(true);
    showState();
    MessageBox::warning(this, title(),
                        tr("The grabber could not be set up; the previous set-up, if "
                           "any, is kept.\n\n%1")
                            .arg(message));
}

void ListingSourceDialog::refreshNow()
{
    QString why;
    // When the source refuses to start, why holds the reason and it replaces the status text;
    // otherwise the started signal updates the controls.
    if (!m_source.refreshNow(&why))
        lblFetchStatus->setText(why);
}

void ListingSourceDialog::fetchStarted(const QString &description)
{
    // Range 0..0 turns the bar into a busy indicator, since the fetch reports no amounts.
    prgFetch->setRange(0, 0);
    btnCancelFetch->setEnabled(true);
    btnRefreshNow->setEnabled(false);
    lblFetchStatus->setText(tr("Fetching the listing from %1...").arg(description));
}

void ListingSourceDialog::fetchFinished(bool ok, const QString &message)
{
    prgFetch->setRange(0, 1);
    // The bar is full on success and empty after a failure or a cancel.
    prgFetch->setValue(ok ? 1 : 0);
    btnCancelFetch->setEnabled(false);
    btnRefreshNow->setEnabled(true);
    // A failure with an empty message is taken as a cancel; any other message is shown after "The
    // listing is as it was."
    if (ok)
        lblFetchStatus->setText(
            tr("The listing was fetched at %1.")
                .arg(QLocale().toString(GrabberSettings::lastFetched().time(), QLocale::ShortFormat)));
    else if (message.isEmpty())
        lblFetchStatus->setText(tr("Fetch cancelled; the listing is as it was."));
    else
        lblFetchStatus->setText(tr("The listing is as it was. %1").arg(message));
}

// Enables each control for the current row: file controls for row 1, set-up and fetch controls for
// grabber rows. It then describes the source.
void ListingSourceDialog::showState()
{
    const int index = cboListingSource->currentIndex();
    const bool grabber = index > fileIndex;
    txtGuideFile->setText(m_watched.get());
    txtGuideFile->setEnabled(index == fileIndex);
    btnChooseGuideFile->setEnabled(index == fileIndex);
    btnSetUp->setEnabled(grabber && !m_setup.isRunning());
    spnDays->setEnabled(grabber);
    timFetchAt->setEnabled(grabber);
    btnRefreshNow->setEnabled(grabber && !m_source.isFetching());
    // While a set-up runs, lblSourceState holds that set-up's instructions and is not overwritten.
    if (m_setup.isRunning())
        return;
    if (index == noneIndex) {
        lblSourceState->setText(tr("No listing comes in by itself; import a guide in the TV listing."));
    } else if (index == fileIndex) {
        lblSourceState->setText(m_watched.get().isEmpty()
                                    ? tr("Choose the guide file: Showbell imports it whenever it changes.")
                                    : tr("Showbell imports the guide file whenever it changes."));
    } else {
        const GrabberInfo chosen = chosenGrabber();
        // A grabber counts as set up when its config file exists.
        const bool configured = QFileInfo::exists(m_source.configFileOf(chosen.name));
        const QDateTime fetched = GrabberSettings::lastFetched();
        QString text = configured ? tr("%1 is set up.").arg(chosen.description)
                                  : tr("%1 is not set up yet: press Set up.").arg(chosen.description);
        if (configured && fetched.isValid())
            text += tr(" Last fetched %1.").arg(QLocale().toString(fetched, QLocale::ShortFormat));
        if (m_finder.isRunning())
            text += tr(" Looking for other grabbers...");
        lblSourceState->setText(text);
    }
    // The last fetch error is shown only for a grabber source and only when no fetch is running.
    if (!m_source.isFetching() && !m_source.lastError().isEmpty() && grabber)
        lblFetchStatus->setText(tr("The last fetch failed: %1").arg(m_source.lastError()));
}
