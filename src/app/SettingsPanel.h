// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The settings panel: four boxes, the lead and sound of reminders made from the TV listing and
// the watched listing file, each stored the moment it changes, and a help
// line for the box last pointed at or focused. frmMain places it at the top left of its
// settings frame; the positions below are the frame's own.
class SettingsPanel : public QWidget
{
    Q_OBJECT

public:
    explicit SettingsPanel(QWidget *parent = nullptr);

    // The program the log-on start entry runs; the running executable unless set.
    void setExecutablePath(const QString &path);

    // Shows the stored settings (StoredSettings) and whether a log-on start entry is there,
    // changing nothing.
    void load();
    void setSoundNames(const QStringList &names);
    // Choose... and Clear of the watched listing file; what is stored is what is shown.
    void setWatchedListing(const QString &file);

signals:
    void watchedListingChanged(const QString &file);
    // "Listing source...": where the listing comes from is chosen in a dialog of its own.
    void listingSourceRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QCheckBox *addBox(const QString &name, const QString &caption, int top, const QString &help);

    void chkSettingsAutoRun_Click(bool checked);
    void storeFlag(QCheckBox *box, QLatin1String key, bool checked);
    void buildListingSettings();
    void chooseWatchedListing();
    bool store(const QString &key, const QString &text);
    QLabel *addLabel(const QString &text, QWidget *field, const QRect &place);

    QString m_executablePath;
    QCheckBox *chkSettingsAutoRun = nullptr;
    QCheckBox *chkSettingsMinimizeTray = nullptr;
    QCheckBox *chkSettingsScreenSaverOff = nullptr;
    QLabel *lblHelp = nullptr;
    QSpinBox *spnListingRemind = nullptr;
    QComboBox *cboListingSound = nullptr;
    QLineEdit *txtWatchedListing = nullptr;
    QPushButton *btnWatchListing = nullptr;
    QPushButton *btnClearWatchedListing = nullptr;
    QPushButton *btnListingSource = nullptr;
    QCheckBox *chkSettingsNotifications = nullptr;
    QCheckBox *chkSettingsRemovePast = nullptr;
};
