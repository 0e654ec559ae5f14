// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editing/PreviewButton.h"
#include "editing/SaveChecks.h"
#include "store/Reminder.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimeEdit;
class ReminderStore;
class RemindSoundBlock;

// The panel that changes one stored reminder: name, channel, duration, start, minutes, sound, and
// a one-off's date or a weekly reminder's days. The frequency line says when it runs as edited.
// Enter saves (or presses the focused button) and Esc cancels while it is shown. A stored time
// it cannot read is flagged until it is set.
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
    // The row was written with these values; the caller goes back to the list.
    void saved(const Reminder &edited);
    // Nothing was written; the caller goes back to the list.
    void cancelled();

private:
    // After a refusal the keyboard goes to the entry it was about.
    void focusEntry(SaveChecks::Problem::Entry entry);
    // Shows the date picker for a one-off row, the day boxes for a weekly one.
    void showWhen(ReminderTable table);
    // The reminder as the panel holds it now.
    Reminder shown() const;
    void showFrequency();

    ReminderStore *m_store;
    bool m_loading = false;
    // Which row "Save" writes: the one last loaded.
    ReminderTable m_table = ReminderTable::JustOnce;
    qint64 m_id = 0;
    bool m_loaded = false;

    QLineEdit *txtEditName;
    QLineEdit *txtEditChannel;
    QTimeEdit *txtEditDuration;
    QLineEdit *txtEditFreq;
    QTimeEdit *txtEditStartTime;
    // chkEditRemind, txtEditRemind, chkEditSound, cmbEditSound, cmdPreviewSoundEdit
    RemindSoundBlock *m_options;
    QPushButton *cmdEditSave;
    QPushButton *cmdEditCancel;
    QLabel *m_dateLabel;
    QDateEdit *txtEditDate;
    std::array<QCheckBox *, 7> chkEditDay{};
};
