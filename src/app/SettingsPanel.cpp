// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SettingsPanel.h"

#include "app/modRegistry.h"
#include "platform/core/AppFacts.h"
#include "platform/gui/MessageBox.h"
#include "platform/core/SettingsStore.h"
#include "platform/gui/Twips.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <algorithm>

namespace {
const char *const kHelpProperty = "showbellHelp";
const QString kMinimizeKey = QStringLiteral("MinimizeOnStart");
const QString kScreenSaverKey = QStringLiteral("KillScreenSaver");

constexpr int kLeft = 120;
constexpr int kBoxWidth = 6015;
constexpr int kBoxHeight = 255;

QString runValueName()
{
    return QString::fromLatin1(AppFacts::title);
}

QString runKeyPath()
{
    return QString::fromLatin1(modRegistry::RunKeyPath);
}
} // namespace

SettingsPanel::SettingsPanel(QWidget *parent)
    : QWidget(parent)
    , m_executablePath(QCoreApplication::applicationFilePath())
{
    resize(Twips::toPixels(0, 0, 6255, 3975).size());

    chkSettingsAutoRun = addBox(QStringLiteral("chkSettingsAutoRun"), QStringLiteral("Auto-Run on Start up?"), 480,
                                QStringLiteral("Auto start this application when you log in."));
    chkSettingsMinimizeTray = addBox(QStringLiteral("chkSettingsMinimizeTray"),
                                     QStringLiteral("Minimize to System Tray on start?"), 960,
                                     QStringLiteral("When Showbell starts minimize it to tray."));
    chkSettingsScreenSaverOff = addBox(QStringLiteral("chkSettingsScreenSaverOff"),
                                       QStringLiteral("Close ScreenSaver on events?"), 1440,
                                       QStringLiteral("If screen saver is on when event is due for reminding, shut "
                                                      "down the screen saver so that reminder is shown."));

    lblHelp = new QLabel(this);
    lblHelp->setObjectName(QStringLiteral("lblHelp"));
    lblHelp->setWordWrap(true);
    lblHelp->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblHelp->setGeometry(Twips::toPixels(kLeft, 1920, kBoxWidth, 1695));

    connect(chkSettingsAutoRun, &QCheckBox::toggled, this, &SettingsPanel::chkSettingsAutoRun_Click);
    connect(chkSettingsMinimizeTray, &QCheckBox::toggled, this,
            [this](bool checked) { storeFlag(chkSettingsMinimizeTray, kMinimizeKey, checked); });
    connect(chkSettingsScreenSaverOff, &QCheckBox::toggled, this,
            [this](bool checked) { storeFlag(chkSettingsScreenSaverOff, kScreenSaverKey, checked); });
}

QCheckBox *SettingsPanel::addBox(const QString &name, const QString &caption, int top, const QString &help)
{
    auto *box = new QCheckBox(caption, this);
    box->setObjectName(name);
    // Caption on the left, the box itself at the right end.
    box->setLayoutDirection(Qt::RightToLeft);
    // As high as its text needs, should the font be taller than the design's box.
    QRect place = Twips::toPixels(kLeft, top, kBoxWidth, kBoxHeight);
    place.setHeight(std::max(place.height(), box->sizeHint().height()));
    box->setGeometry(place);
    box->setProperty(kHelpProperty, help);
    box->installEventFilter(this);
    return box;
}

void SettingsPanel::setExecutablePath(const QString &path)
{
    m_executablePath = path;
}

void SettingsPanel::loadAtStartup()
{
    chkSettingsAutoRun->setChecked(
        !modRegistry::GetRegValue(modRegistry::HKEY_CURRENT_USER, runKeyPath(), runValueName()).isEmpty());
    // Anything but "1" (missing, "0", "2", not a number) leaves the box unticked.
    chkSettingsMinimizeTray->setChecked(SettingsStore::value(kMinimizeKey) == QLatin1String("1"));
    chkSettingsScreenSaverOff->setChecked(SettingsStore::value(kScreenSaverKey) == QLatin1String("1"));
}

bool SettingsPanel::minimizeOnStart() const
{
    return chkSettingsMinimizeTray->isChecked();
}

bool SettingsPanel::killScreenSaver() const
{
    return chkSettingsScreenSaverOff->isChecked();
}

bool SettingsPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove || event->type() == QEvent::FocusIn) {
        const QVariant help = watched->property(kHelpProperty);
        if (help.isValid())
            lblHelp->setText(help.toString());
    }
    return QWidget::eventFilter(watched, event);
}

void SettingsPanel::chkSettingsAutoRun_Click(bool checked)
{
    const quint32 root = modRegistry::HKEY_CURRENT_USER;
    if (checked)
        modRegistry::SetRegString(root, runKeyPath(), runValueName(), m_executablePath);
    else
        modRegistry::DeleteRegValue(root, runKeyPath(), runValueName());

    // The box must not claim what is not stored: read back what the next start will see.
    const QString stored = modRegistry::GetRegValue(root, runKeyPath(), runValueName());
    const bool done = checked ? stored == m_executablePath : stored.isEmpty();
    if (done)
        return;
    // A half-done entry (or one too long to read back) would start the program while the box
    // showed it off, so it goes; the box then shows what is left.
    if (checked)
        modRegistry::DeleteRegValue(root, runKeyPath(), runValueName());
    {
        const QSignalBlocker blocker(chkSettingsAutoRun);
        chkSettingsAutoRun->setChecked(
            !modRegistry::GetRegValue(root, runKeyPath(), runValueName()).isEmpty());
    }
    MessageBox::warning(this, QStringLiteral("Settings"),
                        checked ? QStringLiteral("Showbell could not be set to start when you log in.")
                                : QStringLiteral("Showbell could not be kept from starting when you log in."));
}

void SettingsPanel::storeFlag(QCheckBox *box, const QString &key, bool checked)
{
    if (SettingsStore::setValue(key, checked ? QStringLiteral("1") : QStringLiteral("0")))
        return;
    // As for the auto-run box: the box shows what the next start will see, and says why.
    {
        const QSignalBlocker blocker(box);
        box->setChecked(SettingsStore::value(key) == QLatin1String("1"));
    }
    MessageBox::warning(this, QStringLiteral("Settings"),
                        QStringLiteral("The setting could not be stored in \"%1\".")
                            .arg(QDir::toNativeSeparators(SettingsStore::filePath())));
}
