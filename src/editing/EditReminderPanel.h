// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editing/PreviewButton.h"
#include "editing/SaveChecks.h"
#include "store/Reminder.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTimeEdit;
class ReminderStore;

// The panel that changes one stored reminder: name, channel, duration, start, minutes and sound.
// Its date or days are only shown, never changed. Enter saves (or presses the focused button)
// and Esc cancels while it is shown. A stored time it cannot read is flagged until it is set.
class EditReminderPanel : public QWidget
{
    Q_OBJECT

public:
    // store is null when the database could not be opened: saving then says so.
    explicit EditReminderPanel(ReminderStore *store, QWidget *parent = nullptr);

    void setSoundNames(const QStringList &names);
    // What plays the Preview button's sound: the main window gives the alerts' player, tests
    // their own; without one the button plays nothing.
    void setSoundPlayer(PreviewButton::SoundPlayer player);

    // Fills the panel from the stored row; false, after a warning, when the row is gone or the
    // store rejects the query. The panel then keeps what it held.
    bool load(ReminderTable table, qint64 id);

public slots:
    void cmdEditSave_Click();
    void cmdEditCancel_Click();

signals:
    // The row was written; the caller shows today's list.
    void saved();
    // Nothing was written; the caller goes back to the list.
    void cancelled();

private:
    // After a refusal the keyboard goes to the entry it was about.
    void focusEntry(SaveChecks::Problem::Entry entry);
    void chkEditRemind_Click();
    void chkEditSound_Click();

    ReminderStore *m_store;
    PreviewButton::SoundPlayer m_player;
    // Which row "Save" writes: the one last loaded.
    ReminderTable m_table = ReminderTable::JustOnce;
    qint64 m_id = 0;
    bool m_loaded = false;

    QLineEdit *txtEditName;
    QLineEdit *txtEditChannel;
    QTimeEdit *txtEditDuration;
    QLineEdit *txtEditFreq;
    QTimeEdit *txtEditStartTime;
    QCheckBox *chkEditRemind;
    QLineEdit *txtEditRemind;
    QCheckBox *chkEditSound;
    QComboBox *cmbEditSound;
    PreviewButton *cmdPreviewSoundEdit;
    QPushButton *cmdEditSave;
    QPushButton *cmdEditCancel;
};
