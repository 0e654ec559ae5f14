// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/EditReminderPanel.h"

#include "editing/FrequencyLine.h"
#include "editing/Log.h"
#include "editing/PanelWidgets.h"
#include "editing/SaveChecks.h"
#include "platform/gui/MessageBox.h"
#include "store/ReminderStore.h"
#include "store/StoreError.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

const QString title = QStringLiteral("Edit Reminder");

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
    txtEditFreq->setReadOnly(true);
    txtEditFreq->setFocusPolicy(Qt::ClickFocus);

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

    chkEditRemind = new QCheckBox(tr("Remind me"), this);
    chkEditRemind->setObjectName(QStringLiteral("chkEditRemind"));
    chkEditRemind->setChecked(true);
    const QString minutesLabel = tr("minutes before begining.");
    txtEditRemind = lineEdit(QStringLiteral("txtEditRemind"), minutesLabel, this);
    acceptMinutesOnly(txtEditRemind);
    txtEditRemind->setMaximumWidth(txtEditRemind->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    connect(chkEditRemind, &QCheckBox::toggled, this, &EditReminderPanel::chkEditRemind_Click);

    chkEditSound = new QCheckBox(tr("Play Sound"), this);
    chkEditSound->setObjectName(QStringLiteral("chkEditSound"));
    chkEditSound->setChecked(true);
    cmbEditSound = new QComboBox(this);
    cmbEditSound->setObjectName(QStringLiteral("cmbEditSound"));
    cmbEditSound->setEditable(true);
    cmbEditSound->setInsertPolicy(QComboBox::NoInsert);
    cmbEditSound->setAccessibleName(tr("Sound"));
    cmbEditSound->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmbEditSound->setMinimumContentsLength(12);
    cmdPreviewSoundEdit = new PreviewButton(QStringLiteral("cmdPreviewSoundEdit"), this);
    connect(chkEditSound, &QCheckBox::toggled, this, &EditReminderPanel::chkEditSound_Click);
    connect(cmdPreviewSoundEdit, &QToolButton::clicked, this, [this] {
        if (m_player)
            m_player(cmbEditSound->currentText());
    });

    auto *options = new QGridLayout;
    options->setHorizontalSpacing(6);
    options->setVerticalSpacing(4);
    options->addWidget(chkEditRemind, 0, 0);
    options->addWidget(txtEditRemind, 0, 1);
    options->addWidget(new QLabel(minutesLabel, this), 0, 2, 1, 2);
    options->addWidget(chkEditSound, 1, 0);
    options->addWidget(cmbEditSound, 1, 1, 1, 2);
    options->addWidget(cmdPreviewSoundEdit, 1, 3, Qt::AlignLeft);
    options->setColumnStretch(3, 1);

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

    bindEnterAndEscape(this, [this] { cmdEditSave_Click(); }, [this] { cmdEditCancel_Click(); });
    // Setting a flagged time is what clears its flag.
    connect(txtEditDuration, &QTimeEdit::timeChanged, this, [this] { flagUnread(txtEditDuration, false); });
    connect(txtEditStartTime, &QTimeEdit::timeChanged, this, [this] { flagUnread(txtEditStartTime, false); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->setSpacing(6);
    layout->addLayout(fields);
    layout->addLayout(options);
    layout->addStretch();
    layout->addLayout(buttons);

    setTabOrder(txtEditName, txtEditChannel);
    setTabOrder(txtEditChannel, txtEditDuration);
    setTabOrder(txtEditDuration, txtEditStartTime);
    setTabOrder(txtEditStartTime, chkEditRemind);
}

void EditReminderPanel::setSoundNames(const QStringList &names)
{
    const QString text = cmbEditSound->currentText();
    QStringList sorted = names;
    sorted.sort(Qt::CaseInsensitive);
    cmbEditSound->clear();
    cmbEditSound->addItems(sorted);
    cmbEditSound->setEditText(text);
}

void EditReminderPanel::setSoundPlayer(PreviewButton::SoundPlayer player)
{
    m_player = std::move(player);
}

bool EditReminderPanel::load(ReminderTable table, qint64 id)
{
    std::optional<Reminder> row;
    try {
        if (m_store)
            row = m_store->reminder(table, id);
    } catch (const StoreError &error) {
        qCWarning(lcEditing) << "A reminder could not be read for editing:" << error.what();
        MessageBox::warning(this, title, tr("The reminder could not be read.\n\n%1").arg(error.message()));
        return false;
    }
    if (!row) {
        MessageBox::warning(this, title, tr("This reminder no longer exists."));
        return false;
    }

    m_table = table;
    m_id = id;
    m_loaded = true;
    txtEditName->setText(row->showName);
    txtEditChannel->setText(row->channel);
    // A time that cannot be read shows 00:00, flagged; nothing of the row loaded before stays.
    const QTime duration = row->duration;
    const QTime start = row->startTime;
    txtEditDuration->setTime(duration.isValid() ? duration : QTime(0, 0));
    txtEditStartTime->setTime(start.isValid() ? start : QTime(0, 0));
    flagUnread(txtEditDuration, !duration.isValid());
    flagUnread(txtEditStartTime, !start.isValid());
    // The text first: unticking puts "0" there, which is what the row holds then anyway.
    txtEditRemind->setText(QString::number(row->remind));
    chkEditRemind->setChecked(row->remind > 0);
    chkEditSound->setChecked(!row->sound.isEmpty());
    cmbEditSound->setEditText(row->sound);
    txtEditFreq->setText(frequencyLine(*row));
    return true;
}

void EditReminderPanel::chkEditRemind_Click()
{
    txtEditRemind->setEnabled(chkEditRemind->isChecked());
    if (!chkEditRemind->isChecked())
        txtEditRemind->setText(QStringLiteral("0"));
}

void EditReminderPanel::chkEditSound_Click()
{
    cmbEditSound->setEnabled(chkEditSound->isChecked());
    cmdPreviewSoundEdit->setEnabled(chkEditSound->isChecked());
}

void EditReminderPanel::cmdEditSave_Click()
{
    if (!m_loaded || !m_store) {
        MessageBox::warning(this, title, tr("No reminder is loaded, so nothing was saved."));
        return;
    }
    SaveChecks::Problem problem =
        SaveChecks::editProblem(txtEditName->text(), chkEditRemind->isChecked(), txtEditRemind->text());
    if (problem.isEmpty() && txtEditDuration->property("unread").toBool())
        problem = {tr("The stored duration cannot be read. Please set the Duration Time!"), SaveChecks::Problem::Entry::Duration};
    if (problem.isEmpty() && txtEditStartTime->property("unread").toBool())
        problem = {tr("The stored starting time cannot be read. Please set the Starting Time!"),
                   SaveChecks::Problem::Entry::StartTime};
    if (!problem.isEmpty()) {
        MessageBox::warning(this, title, problem.message);
        focusEntry(problem.entry);
        return;
    }

    ReminderFields fields;
    fields.showName = txtEditName->text();
    fields.channel = txtEditChannel->text();
    fields.duration = hoursMinutes(txtEditDuration->time());
    fields.startTime = hoursMinutes(txtEditStartTime->time());
    fields.remind = chkEditRemind->isChecked() ? SaveChecks::minutes(txtEditRemind->text()).value_or(0) : 0;
    // Written even when "Play Sound" is unticked, as the new-reminder panel does.
    fields.sound = cmbEditSound->currentText();
    try {
        m_store->update(m_table, m_id, fields);
    } catch (const StoreError &error) {
        qCWarning(lcEditing) << "An edited reminder could not be saved:" << error.what();
        MessageBox::warning(this, title, tr("The reminder could not be saved.\n\n%1").arg(error.message()));
        return;
    }
    emit saved();
}

void EditReminderPanel::focusEntry(SaveChecks::Problem::Entry entry)
{
    using Entry = SaveChecks::Problem::Entry;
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
        txtEditRemind->setFocus(Qt::OtherFocusReason);
        break;
    default:
        break;
    }
}

void EditReminderPanel::cmdEditCancel_Click()
{
    emit cancelled();
}
