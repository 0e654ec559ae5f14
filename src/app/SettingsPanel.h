// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;

// The settings panel: three boxes that store their setting the moment they change, and a help
// line for the box last pointed at or focused. frmMain places it at the top left of its
// settings frame; the positions below are the frame's own.
class SettingsPanel : public QWidget
{
    Q_OBJECT

public:
    explicit SettingsPanel(QWidget *parent = nullptr);

    // The program the log-on start entry runs; the running executable unless set.
    void setExecutablePath(const QString &path);

    // Start-up: tick the boxes from the stored settings. A box that gets ticked runs its
    // handler, so a Run value is rewritten with this executable and a stored "1" stored again.
    void loadAtStartup();

    // Read live at each use, so a change takes effect at once.
    bool minimizeOnStart() const;
    bool killScreenSaver() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QCheckBox *addBox(const QString &name, const QString &caption, int top, const QString &help);

    void chkSettingsAutoRun_Click(bool checked);
    void storeFlag(QCheckBox *box, const QString &key, bool checked);

    QString m_executablePath;
    QCheckBox *chkSettingsAutoRun = nullptr;
    QCheckBox *chkSettingsMinimizeTray = nullptr;
    QCheckBox *chkSettingsScreenSaverOff = nullptr;
    QLabel *lblHelp = nullptr;
};
