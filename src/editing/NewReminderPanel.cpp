// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/NewReminderPanel.h"

#include "editing/Log.h"
#include "editing/PanelWidgets.h"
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
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

const QString title = QStringLiteral("New Reminder");

// What a picker shows, to the minute.
QTime hoursMinutes(const QTime &time)
{
    return QTime(time.hour(), time.minute());
}

// Seven weekday boxes in two columns, Monday to Thursday on the left.
void placeDays(QGridLayout *grid, const std::array<QWidget *, 7> &days)
{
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
    SSTab->addTab(buildJustOnceTab(), tr("Just Once"));
    SSTab->addTab(buildDailyTab(), tr("Daily"));
    SSTab->addTab(buildWeeklyTab(), tr("Weekly"));
    SSTab->setCurrentIndex(static_cast<int>(NewReminderEntries::Tab::Weekly));

    auto *top = new QHBoxLayout;
    top->addLayout(fields, 4);
    top->addWidget(SSTab, 5);

    chkRemind = new QCheckBox(tr("Remind me"), this);
    chkRemind->setObjectName(QStringLiteral("chkRemind"));
    chkRemind->setChecked(true);
    cmbRemindMin = new QComboBox(this);
    cmbRemindMin->setObjectName(QStringLiteral("cmbRemindMin"));
    cmbRemindMin->setEditable(true);
    cmbRemindMin->setInsertPolicy(QComboBox::NoInsert);
    cmbRemindMin->setEditText(QStringLiteral("1"));
    // The validator sits on the editor itself, so typed keys (which the box hands its editor
    // directly) and pasted text are checked alike.
    PanelWidgets::acceptMinutesOnly(cmbRemindMin->lineEdit());
    PanelWidgets::fitDigits(cmbRemindMin, 4);
    const QString minutesLabel = tr("minutes before begining.");
    cmbRemindMin->setAccessibleName(minutesLabel);
    connect(chkRemind, &QCheckBox::toggled, this, &NewReminderPanel::chkRemind_Click);

    chkPlaySound = new QCheckBox(tr("Play Sound"), this);
    chkPlaySound->setObjectName(QStringLiteral("chkPlaySound"));
    chkPlaySound->setChecked(true);
    cmbSounds = new QComboBox(this);
    cmbSounds->setObjectName(QStringLiteral("cmbSounds"));
    cmbSounds->setEditable(true);
    cmbSounds->setInsertPolicy(QComboBox::NoInsert);
    cmbSounds->setAccessibleName(tr("Sound"));
    cmbSounds->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmbSounds->setMinimumContentsLength(9);
    cmdPreviewSound = new PreviewButton(QStringLiteral("cmdPreviewSound"), this);
    connect(chkPlaySound, &QCheckBox::toggled, this, &NewReminderPanel::chkPlaySound_Click);
    connect(cmdPreviewSound, &QToolButton::clicked, this, [this] {
        if (m_player)
            m_player(cmbSounds->currentText());
    });

    cmdSaveReminder = new QPushButton(tr("Save"), this);
    cmdSaveReminder->setObjectName(QStringLiteral("cmdSaveReminder"));
    connect(cmdSaveReminder, &QPushButton::clicked, this, &NewReminderPanel::cmdSaveReminder_Click);

    auto *options = new QGridLayout;
    options->setHorizontalSpacing(4);
    options->setVerticalSpacing(4);
    options->addWidget(chkRemind, 0, 0);
    options->addWidget(cmbRemindMin, 0, 1);
    // The words after the minutes may reach over the Save button's column.
    options->addWidget(new QLabel(minutesLabel, this), 0, 2, 1, 4);
    options->addWidget(chkPlaySound, 1, 0);
    options->addWidget(cmbSounds, 1, 1, 1, 2);
    options->addWidget(cmdPreviewSound, 1, 3, Qt::AlignLeft);
    options->setColumnStretch(2, 1);
    options->setColumnStretch(4, 1);
    options->addWidget(cmdSaveReminder, 1, 5);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->setSpacing(6);
    layout->addLayout(top, 1);
    layout->addLayout(options);

    setTabOrder(txtNewName, txtNewChannel);
    setTabOrder(txtNewChannel, txtNewDuration);
    setTabOrder(txtNewDuration, SSTab);

    bindEnterAndEscape(this, [this] { cmdSaveReminder_Click(); }, [this] { emit cancelled(); });
}

QWidget *NewReminderPanel::buildJustOnceTab()
{
    using namespace PanelWidgets;
    auto *page = new QWidget;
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
        auto *option = new QRadioButton(QLatin1String(weekdayColumns[i]), page);
        option->setObjectName(QStringLiteral("optNewDailyDay%1").arg(i));
        group->addButton(option, static_cast<int>(i));
        optNewDailyDay[i] = option;
        days[i] = option;
    }
    optNewDailyDay[0]->setChecked(true);
    txtNewDailyTime = PanelWidgets::timePicker(QStringLiteral("txtNewDailyTime"), tr("Starting Time:"), page);

    auto *grid = new QGridLayout(page);
    grid->setVerticalSpacing(0);
    grid->setContentsMargins(6, 4, 6, 4);
    placeDays(grid, days);
    grid->addWidget(PanelWidgets::label(tr("Starting Time:"), txtNewDailyTime, page), 3, 1, Qt::AlignBottom);
    grid->addWidget(txtNewDailyTime, 4, 0, 1, 2);
    return page;
}

QWidget *NewReminderPanel::buildWeeklyTab()
{
    auto *page = new QWidget;
    std::array<QWidget *, 7> days{};
    for (std::size_t i = 0; i < chkNewWeeklyDay.size(); ++i) {
        auto *box = new QCheckBox(QLatin1String(weekdayColumns[i]), page);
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
    cmbRemindMin->clear();
    for (int minutes = 1; minutes <= 59; ++minutes)
        cmbRemindMin->addItem(QString::number(minutes));
    cmbRemindMin->setEditText(QStringLiteral("1"));
}

void NewReminderPanel::setSoundNames(const QStringList &names)
{
    const QString text = cmbSounds->currentText();
    QStringList sorted = names;
    sorted.sort(Qt::CaseInsensitive);
    cmbSounds->clear();
    cmbSounds->addItems(sorted);
    cmbSounds->setEditText(text);
}

void NewReminderPanel::setOnceDate(const QDate &date)
{
    txtNewOnceDate->setDate(date);
}

void NewReminderPanel::setSoundPlayer(PreviewButton::SoundPlayer player)
{
    m_player = std::move(player);
}

void NewReminderPanel::chkRemind_Click()
{
    cmbRemindMin->setEnabled(chkRemind->isChecked());
    if (!chkRemind->isChecked())
        cmbRemindMin->setEditText(QStringLiteral("0"));
}

void NewReminderPanel::chkPlaySound_Click()
{
    cmbSounds->setEnabled(chkPlaySound->isChecked());
    cmdPreviewSound->setEnabled(chkPlaySound->isChecked());
}

NewReminderEntries NewReminderPanel::entries() const
{
    NewReminderEntries e;
    e.name = txtNewName->text();
    e.channel = txtNewChannel->text();
    e.duration = txtNewDuration->time();
    e.remind = chkRemind->isChecked();
    e.minutesText = cmbRemindMin->currentText();
    e.playSound = chkPlaySound->isChecked();
    e.sound = cmbSounds->currentText();
    e.tab = static_cast<NewReminderEntries::Tab>(SSTab->currentIndex());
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
        field = cmbRemindMin;
        break;
    case Entry::Sound:
        field = cmbSounds;
        break;
    case Entry::WeeklyDays:
        field = chkNewWeeklyDay[0];
        break;
    default:
        break;
    }
    if (field)
        field->setFocus(Qt::OtherFocusReason);
}

void NewReminderPanel::cmdSaveReminder_Click()
{
    const NewReminderEntries e = entries();
    const SaveChecks::Problem problem = SaveChecks::newReminderProblem(e);
    if (!problem.isEmpty()) {
        MessageBox::warning(this, title, problem.message);
        focusEntry(problem.entry);
        return;
    }
    if (!m_store) {
        MessageBox::warning(this, title, tr("The reminder database is not open, so nothing was saved."));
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

    try {
        switch (e.tab) {
        case NewReminderEntries::Tab::JustOnce:
            fields.startTime = hoursMinutes(txtNewOnceTime->time());
            m_store->insertJustOnce(fields, txtNewOnceDate->date());
            break;
        case NewReminderEntries::Tab::Daily: {
            fields.startTime = hoursMinutes(txtNewDailyTime->time());
            const auto day = std::find_if(optNewDailyDay.begin(), optNewDailyDay.end(),
                                          [](const QRadioButton *option) { return option->isChecked(); });
            m_store->insertDaily(fields, static_cast<int>(day - optNewDailyDay.begin()));
            break;
        }
        case NewReminderEntries::Tab::Weekly:
            fields.startTime = hoursMinutes(txtNewWeeklyTime->time());
            m_store->insertWeekly(fields, e.weeklyDays);
            break;
        }
    } catch (const StoreError &error) {
        qCWarning(lcEditing) << "A new reminder could not be saved:" << error.what();
        MessageBox::warning(this, title, tr("The reminder could not be saved.\n\n%1").arg(error.message()));
        return;
    }
    emit saved();
}
