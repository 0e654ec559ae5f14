// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/EditReminderPanel.h"

#include "editing/FrequencyLine.h"
#include "editing/Log.h"
#include "editing/PanelWidgets.h"
#include "editing/RemindSoundBlock.h"
#include "editing/SaveChecks.h"
#include "platform/core/Clock.h"
#include "platform/gui/MessageBox.h"
#include "store/ReminderStore.h"
#include "store/StoreError.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Caption of every warning box this panel shows.
QString title()
{
    return EditReminderPanel::tr("Edit Reminder");
}

// What a picker shows, to the minute.
QTime hoursMinutes(const QTime &time)
{
    return QTime(time.hour(), time.minute());
}

// A picker whose stored value could not be read is flagged until the user sets it.
void flagUnread(QTimeEdit *picker, bool unread)
{
    picker->setProperty("unread", unread);
    // An empty palette gives the picker back the one it inherits.
    QPalette palette;
    if (unread)
        palette.setColor(QPalette::Base, QColor(0xff, 0xd8, 0xd8));
    picker->setPalette(palette);
    const QString note = unread ? EditReminderPanel::tr("The stored value cannot be read; please set it.") : QString();
    picker->setToolTip(note);
    picker->setAccessibleDescription(note);
}

} // namespace

EditReminderPanel::EditReminderPanel(ReminderStore *store, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
{
    using namespace PanelWidgets;

    txtEditName = showNameEdit(QStringLiteral("txtEditName"), tr("Name of the Show"), this);
    txtEditChannel = lineEdit(QStringLiteral("txtEditChannel"), tr("Channel Name/No."), this);
    txtEditDuration = durationPicker(QStringLiteral("txtEditDuration"), tr("Duration Time"), this);
    txtEditStartTime = timePicker(QStringLiteral("txtEditStartTime"), tr("Starting Time"), this);
    txtEditFreq = lineEdit(QStringLiteral("txtEditFreq"), tr("Frequency"), this);
    // Only load and showFrequency write the line; ClickFocus keeps it out of the Tab chain while
    // still letting it be clicked and selected.
    txtEditFreq->setReadOnly(true);
    txtEditFreq->setFocusPolicy(Qt::ClickFocus);

    // Labels sit in columns 0 and 2, entries in 1 and 3; name, channel and frequency span columns
    // 1 to 3, and the stretch on 1 and 3 shares spare width between duration and start time.
    auto *fields = new QGridLayout;
    fields->setHorizontalSpacing(6);
    fields->setVerticalSpacing(4);
    fields->addWidget(label(tr("Name of the Show"), txtEditName, this), 0, 0);
    fields->addWidget(txtEditName, 0, 1, 1, 3);
    fields->addWidget(label(tr("Channel Name/No."), txtEditChannel, this), 1, 0);
    fields->addWidget(txtEditChannel, 1, 1, 1, 3);
    fields->addWidget(label(tr("Duration Time"), txtEditDuration, this), 2, 0);
    fields->addWidget(txtEditDuration, 2, 1);
    fields->addWidget(label(tr("Starting Time"), txtEditStartTime, this), 2, 2, Qt::AlignRight);
    fields->addWidget(txtEditStartTime, 2, 3);
    fields->addWidget(label(tr("Frequency"), txtEditFreq, this), 3, 0);
    fields->addWidget(txtEditFreq, 3, 1, 1, 3);
    fields->setColumnStretch(1, 1);
    fields->setColumnStretch(3, 1);

    m_options = new RemindSoundBlock({QStringLiteral("chkEditRemind"), QStringLiteral("txtEditRemind"),
                                      QStringLiteral("chkEditSound"), QStringLiteral("cmbEditSound"),
                                      QStringLiteral("cmdPreviewSoundEdit")},
                                     RemindSoundBlock::Minutes::Box, 9, this);

    cmdEditSave = new QPushButton(tr("Save"), this);
    cmdEditSave->setObjectName(QStringLiteral("cmdEditSave"));
    cmdEditCancel = new QPushButton(tr("Cancel"), this);
    cmdEditCancel->setObjectName(QStringLiteral("cmdEditCancel"));
    connect(cmdEditSave, &QPushButton::clicked, this, &EditReminderPanel::cmdEditSave_Click);
    connect(cmdEditCancel, &QPushButton::clicked, this, &EditReminderPanel::cmdEditCancel_Click);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdEditSave);
    buttons->addWidget(cmdEditCancel);

    // When it runs, under the frequency line: a one-off's date or a weekly reminder's days. They
    // came after the other controls, so the keyboard reaches them last.
    txtEditDate = datePicker(QStringLiteral("txtEditDate"), tr("Date"), QDate(2000, 1, 1), this);
    auto *when = new QHBoxLayout;
    when->setSpacing(2);
    m_dateLabel = label(tr("Date"), txtEditDate, this);
    when->addWidget(m_dateLabel);
    when->addWidget(txtEditDate);
    const QLocale locale;
    // Box i is weekday i + 1 in QLocale numbering, Monday first, the same index shown() and load
    // use for the row's days.
    for (std::size_t i = 0; i < chkEditDay.size(); ++i) {
        auto *box = new QCheckBox(locale.dayName(static_cast<int>(i) + 1, QLocale::ShortFormat), this);
        box->setObjectName(QStringLiteral("chkEditDay%1").arg(i));
        box->setAccessibleName(locale.dayName(static_cast<int>(i) + 1));
        chkEditDay[i] = box;
        when->addWidget(box);
        // Ticking a day, changing the date or the start time rewrites the frequency line, except
        // while load fills the panel.
        connect(box, &QCheckBox::toggled, this, &EditReminderPanel::showFrequency);
    }
    when->addStretch();
    fields->addLayout(when, 4, 1, 1, 3);
    connect(txtEditDate, &QDateEdit::dateChanged, this, &EditReminderPanel::showFrequency);
    connect(txtEditStartTime, &QTimeEdit::timeChanged, this, &EditReminderPanel::showFrequency);

    bindEnterAndEscape(this, [this] { cmdEditSave_Click(); }, [this] { cmdEditCancel_Click(); });
    // Setting a flagged time is what clears its flag.
    connect(txtEditDuration, &QTimeEdit::timeChanged, this, [this] { flagUnread(txtEditDuration, false); });
    connect(txtEditStartTime, &QTimeEdit::timeChanged, this, [this] { flagUnread(txtEditStartTime, false); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->setSpacing(6);
    layout->addLayout(fields);
    layout->addWidget(m_options);
    layout->addStretch();
    layout->addLayout(buttons);

    setTabOrder(txtEditName, txtEditChannel);
    setTabOrder(txtEditChannel, txtEditDuration);
    setTabOrder(txtEditDuration, txtEditStartTime);
    // From the reminder box through Cancel the order is left to creation order; the chain then
    // goes on from Cancel to the date and the day boxes.
    setTabOrder(txtEditStartTime, m_options->remindBox());
    setTabOrder(cmdEditCancel, txtEditDate);
    QWidget *previous = txtEditDate;
    for (QCheckBox *box : chkEditDay) {
        setTabOrder(previous, box);
        previous = box;
    }
    // Before any load the panel shows the one-off layout, matching m_table's JustOnce default.
    showWhen(ReminderTable::JustOnce);
}

void EditReminderPanel::setSoundNames(const QStringList &names)
{
    m_options->setSoundNames(names);
}

void EditReminderPanel::setSoundPlayer(PreviewButton::SoundPlayer player)
{
    m_options->setSoundPlayer(std::move(player));
}

void EditReminderPanel::showWhen(ReminderTable table)
{
    const bool once = table == ReminderTable::JustOnce;
    m_dateLabel->setVisible(once);
    txtEditDate->setVisible(once);
    for (QCheckBox *box : chkEditDay)
        box->setVisible(!once);
}

// Built fresh from the widgets each time, plus the table and id of the last loaded row; times lose
// their seconds.
Reminder EditReminderPanel::shown() const
{
    Reminder reminder;
    reminder.table = m_table;
    reminder.id = m_id;
    reminder.showName = txtEditName->text();
    reminder.channel = txtEditChannel->text();
    reminder.duration = hoursMinutes(txtEditDuration->time());
    reminder.startTime = hoursMinutes(txtEditStartTime->time());
    // Ticked with "15" gives 15; unticked gives 0 whatever the box holds, and so does text that
    // SaveChecks::minutes refuses.
    reminder.remind = m_options->remind() ? SaveChecks::minutes(m_options->minutesText()).value_or(0) : 0;
    // Written even when "Play Sound" is unticked, as the new-reminder panel does.
    reminder.sound = m_options->soundFile();
    if (m_table == ReminderTable::JustOnce)
        reminder.startDate = txtEditDate->date();
    for (std::size_t i = 0; i < chkEditDay.size(); ++i)
        reminder.days[i] = m_table == ReminderTable::Weekly && chkEditDay[i]->isChecked();
    return reminder;
}

void EditReminderPanel::showFrequency()
{
    // Each widget setter in load fires this slot; it returns early until the whole row is in.
    if (m_loading)
        return;
    txtEditFreq->setText(frequencyLine(shown()));
}

bool EditReminderPanel::load(ReminderTable table, qint64 id)
{
    // With a null store row stays empty, so the user sees the "no longer exists" warning.
    std::optional<Reminder> row;
    try {
        if (m_store)
            row = m_store->reminder(table, id);
    } catch (const StoreError &error) {
        qCWarning(lcEditing) << "A reminder could not be read for editing:" << error.what();
        MessageBox::warning(this, title(), tr("The reminder could not be read.\n\n%1").arg(error.message()));
        return false;
    }
    if (!row) {
        MessageBox::warning(this, title(), tr("This reminder no longer exists."));
        return false;
    }

    // Set only after a row was found, so a failed load leaves Save pointing at the previous row.
    m_table = table;
    m_id = id;
    m_loaded = true;
    // The frequency line is written once the whole row is in.
    m_loading = true;
    showWhen(table);
    // A stored date that cannot be read leaves today in the picker, and that is the date a save
    // would write unless another is chosen.
    txtEditDate->setDate(row->startDate.isValid() ? row->startDate : Clock::current().now().date());
    // Set for one-offs too, where the boxes are hidden, so ticks from an earlier weekly row are
    // cleared.
    for (std::size_t i = 0; i < chkEditDay.size(); ++i)
        chkEditDay[i]->setChecked(row->days[i]);
    txtEditName->setText(row->showName);
    txtEditChannel->setText(row->channel);
    // A time that cannot be read shows 00:00, flagged; nothing of the row loaded before stays.
    const QTime duration = row->duration;
    const QTime start = row->startTime;
    txtEditDuration->setTime(duration.isValid() ? duration : QTime(0, 0));
    txtEditStartTime->setTime(start.isValid() ? start : QTime(0, 0));
    // The flags come after setTime: setTime fires timeChanged, whose handlers clear the flag, so
    // flagging first would lose it.
    flagUnread(txtEditDuration, !duration.isValid());
    flagUnread(txtEditStartTime, !start.isValid());
    // The text first: unticking puts "0" there, which is what the row holds then anyway.
    m_options->setMinutesText(QString::number(row->remind));
    m_options->setRemind(row->remind > 0);
    m_options->setPlaySound(!row->sound.isEmpty());
    m_options->setSoundFile(row->sound);
    m_loading = false;
    // As stored: a date that could not be read says so until one is chosen.
    txtEditFreq->setText(frequencyLine(*row));
    return true;
}

void EditReminderPanel::cmdEditSave_Click()
{
    // Both cases end here: nothing loaded successfully yet, or no database.
    if (!m_loaded || !m_store) {
        MessageBox::warning(this, title(), tr("No reminder is loaded, so nothing was saved."));
        return;
    }
    const Reminder edited = shown();
    // Only the first problem is reported, in this order: name and minutes, then no weekday for a
    // weekly row, then an unread duration, then an unread start time.
    SaveChecks::Problem problem = SaveChecks::editProblem(txtEditName->text(), m_options->remind(), m_options->minutesText());
    if (problem.isEmpty() && m_table == ReminderTable::Weekly
        && std::none_of(edited.days.begin(), edited.days.end(), [](bool ticked) { return ticked; }))
        problem = SaveChecks::noWeekdayProblem();
    if (problem.isEmpty() && txtEditDuration->property("unread").toBool())
        problem = {tr("The stored duration cannot be read. Please set the Duration Time!"), SaveChecks::Problem::Entry::Duration};
    if (problem.isEmpty() && txtEditStartTime->property("unread").toBool())
        problem = {tr("The stored starting time cannot be read. Please set the Starting Time!"),
                   SaveChecks::Problem::Entry::StartTime};
    if (!problem.isEmpty()) {
        MessageBox::warning(this, title(), problem.message);
        focusEntry(problem.entry);
        return;
    }

    // Taken from the same shown() snapshot the checks looked at, so what was checked is what is
    // written.
    const ReminderFields fields{edited.showName, edited.channel, edited.duration,
                                edited.startTime, edited.remind, edited.sound};
    try {
        // A one-off writes its date, a weekly row its seven days; the other part of shown() is not
        // passed.
        if (m_table == ReminderTable::JustOnce)
            m_store->updateJustOnce(m_id, fields, edited.startDate);
        else
            m_store->updateWeekly(m_id, fields, edited.days);
    } catch (const StoreError &error) {
        qCWarning(lcEditing) << "An edited reminder could not be saved:" << error.what();
        MessageBox::warning(this, title(), tr("The reminder could not be saved.\n\n%1").arg(error.message()));
        return;
    }
    // The values sent are the panel's, not read back from the store.
    emit saved(edited);
}

void EditReminderPanel::focusEntry(SaveChecks::Problem::Entry entry)
{
    using Entry = SaveChecks::Problem::Entry;
    // Entries this panel has no field for, such as Channel or Sound, fall to the default and leave
    // focus where it is.
    switch (entry) {
    case Entry::Name:
        txtEditName->setFocus(Qt::OtherFocusReason);
        break;
    case Entry::Duration:
        txtEditDuration->setFocus(Qt::OtherFocusReason);
        break;
    case Entry::StartTime:
        txtEditStartTime->setFocus(Qt::OtherFocusReason);
        break;
    case Entry::Minutes:
        m_options->minutesField()->setFocus(Qt::OtherFocusReason);
        break;
    case Entry::WeeklyDays:
        // The first day box, Monday.
        chkEditDay[0]->setFocus(Qt::OtherFocusReason);
        break;
    default:
        break;
    }
}

void EditReminderPanel::cmdEditCancel_Click()
{
    // Nothing is written and the loaded row stays the target for a later Save.
    emit cancelled();
}
