// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SettingsPanel.h"

#include "app/StoredSettings.h"
#include "editing/RemindSoundBlock.h"
#include "listings/ProgrammeReminders.h"
#include "platform/gui/MessageBox.h"
#include "platform/core/SettingsStore.h"
#include "platform/gui/Twips.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>

namespace {
// Name of the dynamic property that holds each field's help text; eventFilter copies it into
// lblHelp.
const char *const kHelpProperty = "showbellHelp";

// In twips: the left edge of every row, and the width and height of each check box row. These are
// shared with the listing fields' labels and the help label.
constexpr int kLeft = 120;
constexpr int kBoxWidth = 6015;
constexpr int kBoxHeight = 255;
} // namespace

// m_executablePath defaults to the running program; setExecutablePath can replace it before
// auto-run is stored.
SettingsPanel::SettingsPanel(QWidget *parent)
    : QWidget(parent)
    , m_executablePath(QCoreApplication::applicationFilePath())
{
    // A fixed design size in twips; PanelStack places this panel at its frame's corner.
    resize(Twips::toPixels(0, 0, 6255, 4395).size());

    // The boxes' tops step down by 420 twips. The fields are made in a fixed sequence because the
    // order of creation sets the Tab order.
    chkSettingsAutoRun = addBox(QStringLiteral("chkSettingsAutoRun"), tr("Auto-Run on Start up?"), 420,
                                tr("Auto start this application when you log in."));
    chkSettingsMinimizeTray = addBox(QStringLiteral("chkSettingsMinimizeTray"), tr("Minimize to System Tray on start?"),
                                     840, tr("When Showbell starts minimize it to tray."));
    chkSettingsScreenSaverOff =
        addBox(QStringLiteral("chkSettingsScreenSaverOff"), tr("Close ScreenSaver on events?"), 1260,
               tr("If screen saver is on when event is due for reminding, shut "
                  "down the screen saver so that reminder is shown."));

    // Its fields sit at 1680 to 2520 twips, between the screen saver box and the notifications
    // box.
    buildListingSettings();
    // Last, so that Tab reaches the older fields in their old order.
    chkSettingsNotifications = addBox(QStringLiteral("chkSettingsNotifications"), tr("Use desktop notifications"), 2940,
                                      tr("Show reminders as the desktop's notifications instead of "
                                         "Showbell's own popups (always where those cannot be placed)."));
    chkSettingsRemovePast =
        addBox(QStringLiteral("chkSettingsRemovePast"), tr("Remove one-off reminders a week after their show"), 3360,
               tr("Once a day, one-off reminders whose show ended a week ago are "
                  "removed (Ctrl+Z brings them back while Showbell runs)."));

    // After the existing fields in Tab order; the help text makes room for it on the left.
    btnListingSource = new QPushButton(tr("Listing s&ource..."), this);
    btnListingSource->setObjectName(QStringLiteral("btnListingSource"));
    btnListingSource->setAccessibleName(tr("Choose listing source"));
    btnListingSource->setGeometry(Twips::toPixels(kLeft, 3780, 1815, 375));
    btnListingSource->setProperty(kHelpProperty, tr("Where the TV listing comes from: a guide file, or a "
                                                    "grabber that Showbell sets up and runs every day."));
    // Watched so that hovering over the button or focusing it shows its help, as for the other
    // fields.
    btnListingSource->installEventFilter(this);
    connect(btnListingSource, &QPushButton::clicked, this, &SettingsPanel::listingSourceRequested);

    lblHelp = new QLabel(this);
    lblHelp->setObjectName(QStringLiteral("lblHelp"));
    lblHelp->setWordWrap(true);
    lblHelp->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Placed right of the listing-source button, which is 1815 twips wide, with a 90-twip gap, in
    // the bottom strip.
    lblHelp->setGeometry(Twips::toPixels(kLeft + 1905, 3780, kBoxWidth - 1905, 555));

    // Auto-run goes through StoredSettings::setAutoRun with the executable path. The other four
    // boxes store "1" or "0" under their own key through storeFlag.
    connect(chkSettingsAutoRun, &QCheckBox::toggled, this, &SettingsPanel::chkSettingsAutoRun_Click);
    connect(chkSettingsMinimizeTray, &QCheckBox::toggled, this,
            [this](bool checked) { storeFlag(chkSettingsMinimizeTray, StoredSettings::minimizeOnStartKey, checked); });
    connect(chkSettingsScreenSaverOff, &QCheckBox::toggled, this,
            [this](bool checked) { storeFlag(chkSettingsScreenSaverOff, StoredSettings::killScreenSaverKey, checked); });
    connect(chkSettingsNotifications, &QCheckBox::toggled, this,
            [this](bool checked) { storeFlag(chkSettingsNotifications, StoredSettings::notificationsKey, checked); });
    connect(chkSettingsRemovePast, &QCheckBox::toggled, this,
            [this](bool checked) { storeFlag(chkSettingsRemovePast, StoredSettings::removePastKey, checked); });
}

// Each box is watched by this panel, so its help shows in lblHelp on hover or on focus.
QCheckBox *SettingsPanel::addBox(const QString &name, const QString &caption, int top, const QString &help)
{
    auto *box = new QCheckBox(caption, this);
    box->setObjectName(name);
    // Caption on the left, the box itself at the right end.
    box->setLayoutDirection(Qt::RightToLeft);
    // As high as its text needs, should the font be taller than the design's box.
    QRect place = Twips::toPixels(kLeft, top, kBoxWidth, kBoxHeight);
    // For example, if the rectangle comes to 17 pixels high but sizeHint asks for 20, the box is
    // made 20 pixels tall and keeps its top.
    place.setHeight(std::max(place.height(), box->sizeHint().height()));
    box->setGeometry(place);
    box->setProperty(kHelpProperty, help);
    box->installEventFilter(this);
    return box;
}

// The buddy lets the label's & shortcut move focus to the field. The field's accessible name is
// the caption without "&" and ":", so "TV listing &warn:" gives "TV listing warn".
QLabel *SettingsPanel::addLabel(const QString &text, QWidget *field, const QRect &place)
{
    auto *label = new QLabel(text, this);
    label->setBuddy(field);
    label->setGeometry(place);
    field->setAccessibleName(QString(text).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
    return label;
}

void SettingsPanel::buildListingSettings()
{
    // Made after the boxes, so that Tab reaches them in the order they stand.
    spnListingRemind = new QSpinBox(this);
    spnListingRemind->setObjectName(QStringLiteral("spnListingRemind"));
    // The range runs from 1 minute to ProgrammeReminders::maxRemindMinutes. The default shows
    // until load() puts in the stored value.
    spnListingRemind->setRange(1, ProgrammeReminders::maxRemindMinutes);
    spnListingRemind->setSuffix(tr(" min"));
    spnListingRemind->setValue(StoredSettings::defaultListingRemind);
    spnListingRemind->setGeometry(Twips::toPixels(4515, 1680, 1620, 315));
    addLabel(tr("TV listing reminders &warn:"), spnListingRemind, Twips::toPixels(kLeft, 1680, 4300, 315));
    spnListingRemind->setProperty(kHelpProperty, tr("Minutes of warning for reminders made from the TV "
                                                    "listing and for followed series."));
    spnListingRemind->installEventFilter(this);

    cboListingSound = new QComboBox(this);
    cboListingSound->setObjectName(QStringLiteral("cboListingSound"));
    // Item 0 carries an empty string as its data; setSoundNames keeps this item and replaces every
    // item after it.
    cboListingSound->addItem(tr("(theme default)"), QString());
    cboListingSound->setGeometry(Twips::toPixels(2715, 2100, 3420, 315));
    addLabel(tr("TV listing &sound:"), cboListingSound, Twips::toPixels(kLeft, 2100, 2500, 315));
    cboListingSound->setProperty(kHelpProperty, tr("The sound of reminders made from the TV listing."));
    cboListingSound->installEventFilter(this);

    txtWatchedListing = new QLineEdit(this);
    txtWatchedListing->setObjectName(QStringLiteral("txtWatchedListing"));
    // Read-only: the path changes only through Choose and Clear, which store it before showing it.
    txtWatchedListing->setReadOnly(true);
    txtWatchedListing->setPlaceholderText(tr("none"));
    txtWatchedListing->setGeometry(Twips::toPixels(2715, 2520, 1800, 315));
    addLabel(tr("Watched TV &listing:"), txtWatchedListing, Twips::toPixels(kLeft, 2520, 2500, 315));
    const QString watchHelp = tr("A guide file that your grabber rewrites: Showbell imports it again "
                                 "whenever it changes.");
    txtWatchedListing->setProperty(kHelpProperty, watchHelp);
    txtWatchedListing->installEventFilter(this);
    btnWatchListing = new QPushButton(tr("Choose..."), this);
    btnWatchListing->setObjectName(QStringLiteral("btnWatchListing"));
    btnWatchListing->setAccessibleName(tr("Choose watched TV listing"));
    btnWatchListing->setGeometry(Twips::toPixels(4560, 2505, 840, 345));
    btnWatchListing->setProperty(kHelpProperty, watchHelp);
    btnWatchListing->installEventFilter(this);
    btnClearWatchedListing = new QPushButton(tr("Clear"), this);
    btnClearWatchedListing->setObjectName(QStringLiteral("btnClearWatchedListing"));
    btnClearWatchedListing->setAccessibleName(tr("Stop watching TV listing"));
    btnClearWatchedListing->setGeometry(Twips::toPixels(5430, 2505, 705, 345));
    // Each as large as its text needs at the user's font; the buttons keep to the right edge
    // and the file's box takes what is left.
    for (QWidget *field : {static_cast<QWidget *>(spnListingRemind), static_cast<QWidget *>(cboListingSound),
                           static_cast<QWidget *>(txtWatchedListing)}) {
        // Only the height grows. Width and position stay as designed, and the file box's right
        // edge is set below.
        QRect place = field->geometry();
        place.setHeight(std::max(place.height(), field->sizeHint().height()));
        field->setGeometry(place);
    }
    // The right edge of the check boxes. Clear ends there, Choose ends one gap to its left, and
    // the file box ends one gap left of Choose.
    const int right = Twips::toPixelsX(kLeft + kBoxWidth);
    const int gap = Twips::toPixelsX(30);
    QRect clearPlace = btnClearWatchedListing->geometry();
    // expandedTo grows the design size up to the size hint but never shrinks it.
    clearPlace.setSize(clearPlace.size().expandedTo(btnClearWatchedListing->sizeHint()));
    clearPlace.moveRight(right);
    btnClearWatchedListing->setGeometry(clearPlace);
    QRect choosePlace = btnWatchListing->geometry();
    choosePlace.setSize(choosePlace.size().expandedTo(btnWatchListing->sizeHint()));
    choosePlace.moveRight(clearPlace.left() - gap);
    btnWatchListing->setGeometry(choosePlace);
    QRect filePlace = txtWatchedListing->geometry();
    // Only the right edge moves, so the file box takes up any growth of the two buttons.
    filePlace.setRight(choosePlace.left() - gap);
    txtWatchedListing->setGeometry(filePlace);

    connect(spnListingRemind, &QSpinBox::valueChanged, this, [this](int minutes) {
        // If the store fails, the spin box goes back to the stored value with its signals blocked,
        // so the reset does not try to store again.
        if (!store(StoredSettings::listingRemindKey, QString::number(minutes))) {
            const QSignalBlocker blocker(spnListingRemind);
            spnListingRemind->setValue(StoredSettings::listingReminder().remind);
        }
    });
    // activated fires only on the user's choice, not on setCurrentIndex from setSoundNames or from
    // the reset below.
    connect(cboListingSound, &QComboBox::activated, this, [this] {
        if (!store(StoredSettings::listingSoundKey, cboListingSound->currentData().toString())) {
            const QSignalBlocker blocker(cboListingSound);
            // findData gives -1 when the stored sound is not listed, and max turns that into item
            // 0.
            cboListingSound->setCurrentIndex(std::max(0, cboListingSound->findData(SettingsStore::value(StoredSettings::listingSoundKey))));
        }
    });
    connect(btnWatchListing, &QPushButton::clicked, this, &SettingsPanel::chooseWatchedListing);
    connect(btnClearWatchedListing, &QPushButton::clicked, this, [this] { setWatchedListing(QString()); });
}

void SettingsPanel::setSoundNames(const QStringList &names)
{
    // Read before clearing, so the selection can be restored once the list is rebuilt. Signals
    // stay blocked throughout, so rebuilding fires no change signal.
    const QString stored = SettingsStore::value(StoredSettings::listingSoundKey);
    const QSignalBlocker blocker(cboListingSound);
    while (cboListingSound->count() > 1)
        cboListingSound->removeItem(1);
    // Listed by readable name, as in the reminder panels; the file name is in the tooltip.
    for (const QString &name : names) {
        // The item's data is the file name, and that is what gets stored.
        cboListingSound->addItem(RemindSoundBlock::readableName(name, names), name);
        cboListingSound->setItemData(cboListingSound->count() - 1, name, Qt::ToolTipRole);
    }
    // A stored sound no longer in the folder still shows, as it is what reminders get.
    if (!stored.isEmpty() && cboListingSound->findData(stored) < 0)
        cboListingSound->addItem(stored, stored);
    // Selects the stored sound, or item 0 when nothing matches.
    cboListingSound->setCurrentIndex(std::max(0, cboListingSound->findData(stored)));
}

void SettingsPanel::chooseWatchedListing()
{
    // Opens at the current watched listing, or at the home folder when there is none. A cancelled
    // dialog returns an empty name and changes nothing.
    const QString file = QFileDialog::getOpenFileName(
        this, tr("Watched TV Listing"),
        StoredSettings::watchedListing().isEmpty() ? QDir::homePath() : StoredSettings::watchedListing(),
        tr("TV guides (*.xml *.xmltv *.gz);;All files (*)"));
    if (!file.isEmpty())
        setWatchedListing(file);
}

void SettingsPanel::setWatchedListing(const QString &file)
{
    // An empty name stops the watch; any other name is made absolute before it is stored.
    const QString path = file.isEmpty() ? QString() : QFileInfo(file).absoluteFilePath();
    // Nothing on screen changes and no signal is sent unless the store succeeded.
    if (!store(StoredSettings::listingWatchKey, path))
        return;
    txtWatchedListing->setText(QDir::toNativeSeparators(path));
    txtWatchedListing->setToolTip(txtWatchedListing->text());
    // Emitted with the absolute path, or with an empty one when watching stops.
    emit watchedListingChanged(path);
}

// Writes one setting. On failure it warns with the settings file's path and returns false, so the
// caller can put its field back.
bool SettingsPanel::store(const QString &key, const QString &text)
{
    if (SettingsStore::setValue(key, text))
        return true;
    MessageBox::warning(
        this, tr("Settings"),
        tr("The setting could not be stored in \"%1\".").arg(QDir::toNativeSeparators(SettingsStore::filePath())));
    return false;
}

void SettingsPanel::setExecutablePath(const QString &path)
{
    m_executablePath = path;
}

// Signals are blocked while the fields take the stored values, so loading writes nothing back and
// shows no warning. The sound box is filled by setSoundNames instead.
void SettingsPanel::load()
{
    const QSignalBlocker autoRunBlocker(chkSettingsAutoRun);
    const QSignalBlocker minimizeBlocker(chkSettingsMinimizeTray);
    const QSignalBlocker screenSaverBlocker(chkSettingsScreenSaverOff);
    const QSignalBlocker notificationsBlocker(chkSettingsNotifications);
    const QSignalBlocker remindBlocker(spnListingRemind);
    chkSettingsAutoRun->setChecked(StoredSettings::autoRun());
    chkSettingsMinimizeTray->setChecked(StoredSettings::minimizeOnStart());
    chkSettingsScreenSaverOff->setChecked(StoredSettings::killScreenSaver());
    chkSettingsNotifications->setChecked(StoredSettings::useNotifications());
    const QSignalBlocker removePastBlocker(chkSettingsRemovePast);
    chkSettingsRemovePast->setChecked(StoredSettings::removePastAfterWeek());
    spnListingRemind->setValue(StoredSettings::listingReminder().remind);
    txtWatchedListing->setText(QDir::toNativeSeparators(StoredSettings::watchedListing()));
    txtWatchedListing->setToolTip(txtWatchedListing->text());
}

bool SettingsPanel::eventFilter(QObject *watched, QEvent *event)
{
    // Enter and MouseMove cover hovering, and FocusIn covers Tab and label shortcuts. The help
    // stays until another watched field replaces it.
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove || event->type() == QEvent::FocusIn) {
        // A watched object without the property leaves the label as it is.
        const QVariant help = watched->property(kHelpProperty);
        if (help.isValid())
            lblHelp->setText(help.toString());
    }
    // The event is never consumed; the field still handles it.
    return QWidget::eventFilter(watched, event);
}

void SettingsPanel::chkSettingsAutoRun_Click(bool checked)
{
    // setAutoRun receives the path of the program to start. On success the box stays as the user
    // set it.
    if (StoredSettings::setAutoRun(checked, m_executablePath))
        return;
    // The box must not claim what is not stored: it shows what the next start will see.
    {
        const QSignalBlocker blocker(chkSettingsAutoRun);
        // Rereads what is stored, which may match neither the old check state nor the new one.
        chkSettingsAutoRun->setChecked(StoredSettings::autoRun());
    }
    MessageBox::warning(this, tr("Settings"),
                        checked ? tr("Showbell could not be set to start when you log in.")
                                : tr("Showbell could not be kept from starting when you log in."));
}

// Flags are stored as "1" or "0" under key and read back through StoredSettings::flag.
void SettingsPanel::storeFlag(QCheckBox *box, QLatin1String key, bool checked)
{
    if (SettingsStore::setValue(key, checked ? QStringLiteral("1") : QStringLiteral("0")))
        return;
    // As for the auto-run box: the box shows what the next start will see, and says why.
    {
        const QSignalBlocker blocker(box);
        box->setChecked(StoredSettings::flag(key));
    }
    MessageBox::warning(
        this, tr("Settings"),
        tr("The setting could not be stored in \"%1\".").arg(QDir::toNativeSeparators(SettingsStore::filePath())));
}
