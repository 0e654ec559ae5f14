// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editing/NewReminderEntries.h"
#include "editing/PreviewButton.h"
#include "editing/SaveChecks.h"
#include "store/Reminder.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QDate;
class QDateEdit;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class QTimeEdit;
class QPushButton;
class ReminderStore;
class RemindSoundBlock;

// The panel where the user describes a new show and when it runs; "Save" (or Enter) checks the
// entries and adds one row to the store; Esc leaves without saving.
class NewReminderPanel : public QWidget
{
    Q_OBJECT

public:
    // store is null when the database could not be opened: saving then says so.
    explicit NewReminderPanel(ReminderStore *store, QWidget *parent = nullptr);

    // Fills the minutes list with "1" to "59" and leaves the text at "1".
    void fillRemindMinutes();
    // The media folder's files. While "Play Sound" is ticked and no sound is chosen, the theme's
    // default (what an empty name plays) is chosen.
    void setSoundNames(const QStringList &names);
    void setOnceDate(const QDate &date);
    // What plays the Preview button's sound: the main window gives the alerts' player, tests
    // their own; without one the button plays nothing.
    void setSoundPlayer(PreviewButton::SoundPlayer player);

public slots:
    void cmdSaveReminder_Click();

signals:
    // A row was added, holding these values; the caller shows today's list and says what was
    // stored. The panel keeps its entries.
    void saved(const Reminder &stored);
    // Esc: nothing is saved; the caller goes back to the list.
    void cancelled();

private:
    QWidget *buildJustOnceTab();
    QWidget *buildDailyTab();
    QWidget *buildWeeklyTab();
    NewReminderEntries entries() const;
    // After a refusal the keyboard goes to the entry it was about.
    void focusEntry(SaveChecks::Problem::Entry entry);

    ReminderStore *m_store;

    QLineEdit *txtNewName;
    QLineEdit *txtNewChannel;
    QTimeEdit *txtNewDuration;
    QTabWidget *SSTab;
    QDateEdit *txtNewOnceDate = nullptr;
    QTimeEdit *txtNewOnceTime = nullptr;
    std::array<QRadioButton *, 7> optNewDailyDay{};
    QTimeEdit *txtNewDailyTime = nullptr;
    std::array<QCheckBox *, 7> chkNewWeeklyDay{};
    QTimeEdit *txtNewWeeklyTime = nullptr;
    // chkRemind, cmbRemindMin, chkPlaySound, cmbSounds, cmdPreviewSound
    RemindSoundBlock *m_options;
    QPushButton *cmdSaveReminder;
};
