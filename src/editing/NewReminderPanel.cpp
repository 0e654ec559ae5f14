// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/NewReminderPanel.h"

#include "editing/Log.h"
#include "editing/PanelWidgets.h"
#include "editing/RemindSoundBlock.h"
#include "editing/SaveChecks.h"
#include "platform/core/Clock.h"
#include "platform/gui/MessageBox.h"
#include "store/ReminderStore.h"
#include "store/StoreError.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

// Caption of every warning box this panel shows.
QString title()
{
    return NewReminderPanel::tr("New Reminder");
}

// What a picker shows, to the minute.
QTime hoursMinutes(const QTime &time)
{
    // Drops seconds and milliseconds: 21:30:45 becomes 21:30.
    return QTime(time.hour(), time.minute());
}

// Seven weekday boxes in two columns, Monday to Thursday on the left.
void placeDays(QGridLayout *grid, const std::array<QWidget *, 7> &days)
{
    // Row i % 4, column i / 4: indexes 0 to 3 fill rows 0 to 3 of column 0, indexes 4 to 6 rows 0
    // to 2 of column 1, leaving row 3 of column 1 free for the start-time label.
    for (std::size_t i = 0; i < days.size(); ++i)
        grid->addWidget(days[i], static_cast<int>(i % 4), static_cast<int>(i / 4));
}

} // namespace

NewReminderPanel::NewReminderPanel(ReminderStore *store, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
{
    using namespace PanelWidgets;

    txtNewName = showNameEdit(QStringLiteral("txtNewName"), tr("Name of the Show"), this);
    txtNewChannel = lineEdit(QStringLiteral("txtNewChannel"), tr("Channel Name/No."), this);
    txtNewDuration = durationPicker(QStringLiteral("txtNewDuration"), tr("Duration Time"), this);

    auto *fields = new QVBoxLayout;
    fields->setSpacing(2);
    fields->addWidget(label(tr("Name of the Show"), txtNewName, this));
    fields->addWidget(txtNewName);
    fields->addSpacing(4);
    fields->addWidget(label(tr("Channel Name/No."), txtNewChannel, this));
    fields->addWidget(txtNewChannel);
    fields->addSpacing(4);
    fields->addWidget(label(tr("Duration Time"), txtNewDuration, this));
    fields->addWidget(txtNewDuration);
    fields->addStretch();

    SSTab = new QTabWidget(this);
    SSTab->setObjectName(QStringLiteral("SSTab"));
    // Tabs must be added in the order of the NewReminderEntries::Tab values 0, 1, 2, because
    // entries() casts the current index straight to Tab.
    SSTab->addTab(buildJustOnceTab(), tr("Just Once"));
    SSTab->addTab(buildDailyTab(), tr("Daily"));
    SSTab->addTab(buildWeeklyTab(), tr("Weekly"));
    SSTab->setCurrentIndex(static_cast<int>(NewReminderEntries::Tab::Weekly));

    auto *top = new QHBoxLayout;
    top->addLayout(fields, 4);
    top->addWidget(SSTab, 5);

    m_options = new RemindSoundBlock({QStringLiteral("chkRemind"), QStringLiteral("cmbRemindMin"),
                                      QStringLiteral("chkPlaySound"), QStringLiteral("cmbSounds"),
                                      QStringLiteral("cmdPreviewSound")},
                                     RemindSoundBlock::Minutes::List, 7, this);

    cmdSaveReminder = new QPushButton(tr("Save"), this);
    cmdSaveReminder->setObjectName(QStringLiteral("cmdSaveReminder"));
    connect(cmdSaveReminder, &QPushButton::clicked, this, &NewReminderPanel::cmdSaveReminder_Click);

    // Save is placed at the end of the options block rather than in a row of its own.
    m_options->addAtEnd(cmdSaveReminder);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->setSpacing(6);
    layout->addLayout(top, 1);
    layout->addWidget(m_options);

    setTabOrder(txtNewName, txtNewChannel);
    setTabOrder(txtNewChannel, txtNewDuration);
    setTabOrder(txtNewDuration, SSTab);

    // Escape only emits cancelled; nothing is written and the entries stay as typed.
    bindEnterAndEscape(this, [this] { cmdSaveReminder_Click(); }, [this] { emit cancelled(); });
}

QWidget *NewReminderPanel::buildJustOnceTab()
{
    using namespace PanelWidgets;
    auto *page = new QWidget;
    // Starts at today from Clock; setOnceDate can replace it.
    txtNewOnceDate = datePicker(QStringLiteral("txtNewOnceDate"), tr("Select the date:"), Clock::current().now().date(), page);
    txtNewOnceTime = timePicker(QStringLiteral("txtNewOnceTime"), tr("Starting Time:"), page);

    auto *grid = new QGridLayout(page);
    grid->addWidget(label(tr("Select the date:"), txtNewOnceDate, page), 0, 0);
    grid->addWidget(txtNewOnceDate, 0, 1);
    grid->addWidget(label(tr("Starting Time:"), txtNewOnceTime, page), 1, 0);
    grid->addWidget(txtNewOnceTime, 1, 1);
    grid->setRowStretch(2, 1);
    return page;
}

QWidget *NewReminderPanel::buildDailyTab()
{
    auto *page = new QWidget;
    auto *group = new QButtonGroup(page);
    std::array<QWidget *, 7> days{};
    for (std::size_t i = 0; i < optNewDailyDay.size(); ++i) {
        auto *option = new QRadioButton(QLocale().dayName(static_cast<int>(i) + 1), page);
        option->setObjectName(QStringLiteral("optNewDailyDay%1").arg(i));
        // Group ids equal the weekday index, Monday 0.
        group->addButton(option, static_cast<int>(i));
        optNewDailyDay[i] = option;
        days[i] = option;
    }
    // Monday starts checked and an exclusive group cannot be emptied by clicking, so the search in
    // cmdSaveReminder_Click finds a checked option.
    optNewDailyDay[0]->setChecked(true);
    txtNewDailyTime = PanelWidgets::timePicker(QStringLiteral("txtNewDailyTime"), tr("Starting Time:"), page);

    auto *grid = new QGridLayout(page);
    grid->setVerticalSpacing(0);
    grid->setContentsMargins(6, 4, 6, 4);
    placeDays(grid, days);
    // Goes in the cell placeDays leaves empty, aligned to its bottom so it sits right above the
    // picker spanning both columns in row 4.
    grid->addWidget(PanelWidgets::label(tr("Starting Time:"), txtNewDailyTime, page), 3, 1, Qt::AlignBottom);
    grid->addWidget(txtNewDailyTime, 4, 0, 1, 2);
    return page;
}

QWidget *NewReminderPanel::buildWeeklyTab()
{
    auto *page = new QWidget;
    std::array<QWidget *, 7> days{};
    for (std::size_t i = 0; i < chkNewWeeklyDay.size(); ++i) {
        auto *box = new QCheckBox(QLocale().dayName(static_cast<int>(i) + 1), page);
        box->setObjectName(QStringLiteral("chkNewWeeklyDay%1").arg(i));
        chkNewWeeklyDay[i] = box;
        days[i] = box;
    }
    txtNewWeeklyTime = PanelWidgets::timePicker(QStringLiteral("txtNewWeeklyTime"), tr("Starting Time:"), page);

    auto *grid = new QGridLayout(page);
    grid->setVerticalSpacing(0);
    grid->setContentsMargins(6, 4, 6, 4);
    placeDays(grid, days);
    grid->addWidget(PanelWidgets::label(tr("Starting Time:"), txtNewWeeklyTime, page), 3, 1, Qt::AlignBottom);
    grid->addWidget(txtNewWeeklyTime, 4, 0, 1, 2);
    return page;
}

void NewReminderPanel::fillRemindMinutes()
{
    m_options->fillRemindMinutes();
}

void NewReminderPanel::setSoundNames(const QStringList &names)
{
    m_options->setSoundNames(names);
}

void NewReminderPanel::setOnceDate(const QDate &date)
{
    txtNewOnceDate->setDate(date);
}

void NewReminderPanel::setSoundPlayer(PreviewButton::SoundPlayer player)
{
    m_options->setSoundPlayer(std::move(player));
}

// Only what the checks need: the Daily option and the three start times are left out and read at
// save time; duration keeps its seconds here.
NewReminderEntries NewReminderPanel::entries() const
{
    NewReminderEntries e;
    e.name = txtNewName->text();
    e.channel = txtNewChannel->text();
    e.duration = txtNewDuration->time();
    e.remind = m_options->remind();
    e.minutesText = m_options->minutesText();
    e.playSound = m_options->playSound();
    e.sound = m_options->soundFile();
    e.tab = static_cast<NewReminderEntries::Tab>(SSTab->currentIndex());
    // Weekly ticks are read whichever tab is current; the checks decide whether they matter.
    for (std::size_t i = 0; i < chkNewWeeklyDay.size(); ++i)
        e.weeklyDays[i] = chkNewWeeklyDay[i]->isChecked();
    return e;
}

void NewReminderPanel::focusEntry(SaveChecks::Problem::Entry entry)
{
    using Entry = SaveChecks::Problem::Entry;
    QWidget *field = nullptr;
    switch (entry) {
    case Entry::Name:
        field = txtNewName;
        break;
    case Entry::Channel:
        field = txtNewChannel;
        break;
    case Entry::Duration:
        field = txtNewDuration;
        break;
    case Entry::Minutes:
        field = m_options->minutesField();
        break;
    case Entry::Sound:
        field = m_options->soundList();
        break;
    case Entry::WeeklyDays:
        field = chkNewWeeklyDay[0];
        break;
    default:
        break;
    }
    // Entries with no field here, such as StartTime, leave focus unchanged.
    if (field)
        field->setFocus(Qt::OtherFocusReason);
}

void NewReminderPanel::cmdSaveReminder_Click()
{
    // The checks run before the store test, so with no database a bad entry still gets its own
    // warning first.
    const NewReminderEntries e = entries();
    const SaveChecks::Problem problem = SaveChecks::newReminderProblem(e);
    if (!problem.isEmpty()) {
        MessageBox::warning(this, title(), problem.message);
        focusEntry(problem.entry);
        return;
    }
    if (!m_store) {
        MessageBox::warning(this, title(), tr("The reminder database is not open, so nothing was saved."));
        return;
    }

    ReminderFields fields;
    fields.showName = e.name;
    fields.channel = e.channel;
    fields.duration = hoursMinutes(e.duration);
    // Unticked "Remind me" left "0" in the box: the row is listed but never reminded.
    fields.remind = e.remind ? SaveChecks::minutes(e.minutesText).value_or(0) : 0;
    // The chosen sound is kept even when "Play Sound" is unticked.
    fields.sound = e.sound;

    // Filled alongside the insert so saved can carry the new row without reading it back.
    Reminder stored;
    try {
        // Each tab supplies its own start time and when-part; the other tabs' entries are ignored.
        switch (e.tab) {
        case NewReminderEntries::Tab::JustOnce:
            fields.startTime = hoursMinutes(txtNewOnceTime->time());
            stored.table = ReminderTable::JustOnce;
            stored.startDate = txtNewOnceDate->date();
            stored.id = m_store->insertJustOnce(fields, stored.startDate);
            break;
        // Daily is stored in the weekly table with a single day: the Wednesday option, index 2,
        // gives days false, false, true, false, false, false, false and insertDaily with 2.
        case NewReminderEntries::Tab::Daily: {
            fields.startTime = hoursMinutes(txtNewDailyTime->time());
            const auto day = std::find_if(optNewDailyDay.begin(), optNewDailyDay.end(),
                                          [](const QRadioButton *option) { return option->isChecked(); });
            const auto weekday = static_cast<std::size_t>(day - optNewDailyDay.begin());
            stored.table = ReminderTable::Weekly;
            stored.days.at(weekday) = true;
            stored.id = m_store->insertDaily(fields, static_cast<int>(weekday));
            break;
        }
        case NewReminderEntries::Tab::Weekly:
            fields.startTime = hoursMinutes(txtNewWeeklyTime->time());
            stored.table = ReminderTable::Weekly;
            stored.days = e.weeklyDays;
            stored.id = m_store->insertWeekly(fields, e.weeklyDays);
            break;
        }
    } catch (const StoreError &error) {
        qCWarning(lcEditing) << "A new reminder could not be saved:" << error.what();
        MessageBox::warning(this, title(), tr("The reminder could not be saved.\n\n%1").arg(error.message()));
        return;
    }
    // Copied only after the insert succeeded; the id already came from the insert.
    stored.showName = fields.showName;
    stored.channel = fields.channel;
    stored.duration = fields.duration;
    stored.startTime = fields.startTime;
    stored.remind = fields.remind;
    stored.sound = fields.sound;
    emit saved(stored);
}
