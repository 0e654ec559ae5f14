// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/RemindSoundBlock.h"

#include "editing/PanelWidgets.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

RemindSoundBlock::RemindSoundBlock(const Names &names, Minutes minutes, int soundChars, QWidget *parent)
    : QWidget(parent)
{
    m_remind = new QCheckBox(tr("Remind me"), this);
    m_remind->setObjectName(names.remind);
    // The box is ticked before the toggle connection is made, so remindClicked does not run here;
    // the minutes stay enabled, which matches a ticked box.
    m_remind->setChecked(true);
    const QString minutesLabel = tr("minutes before begining.");
    if (minutes == Minutes::List) {
        m_minutesList = new QComboBox(this);
        m_minutesList->setObjectName(names.minutes);
        m_minutesList->setEditable(true);
        // NoInsert keeps a typed number out of the list, so the items stay 1 to 59 while the edit
        // text holds what was typed.
        m_minutesList->setInsertPolicy(QComboBox::NoInsert);
        m_minutesList->setEditText(QStringLiteral("1"));
        // The validator sits on the editor itself, so typed keys (which the box hands its editor
        // directly) and pasted text are checked alike.
        PanelWidgets::acceptMinutesOnly(m_minutesList->lineEdit());
        // Four digits is the most that acceptMinutesOnly lets in.
        PanelWidgets::fitDigits(m_minutesList, 4);
        m_minutesList->setAccessibleName(minutesLabel);
        m_minutes = m_minutesList;
    } else {
        m_minutesBox = PanelWidgets::lineEdit(names.minutes, minutesLabel, this);
        PanelWidgets::acceptMinutesOnly(m_minutesBox);
        // The width of five digits plus 12 pixels fits the four digits the validator allows.
        m_minutesBox->setMaximumWidth(m_minutesBox->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
        m_minutes = m_minutesBox;
    }
    connect(m_remind, &QCheckBox::toggled, this, &RemindSoundBlock::remindClicked);

    m_playSound = new QCheckBox(tr("Play Sound"), this);
    m_playSound->setObjectName(names.playSound);
    m_playSound->setChecked(true);
    m_sounds = new QComboBox(this);
    m_sounds->setObjectName(names.sound);
    m_sounds->setEditable(true);
    // The box is editable so a file name that is not listed can be typed; NoInsert keeps such a
    // name out of the items, and soundFile then returns it as typed.
    m_sounds->setInsertPolicy(QComboBox::NoInsert);
    m_sounds->setAccessibleName(tr("Sound"));
    m_sounds->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_sounds->setMinimumContentsLength(soundChars);
    m_preview = new PreviewButton(names.preview, this);
    connect(m_playSound, &QCheckBox::toggled, this, &RemindSoundBlock::playSoundClicked);
    // The box names the file behind the readable name it shows.
    connect(m_sounds, &QComboBox::editTextChanged, this, [this](const QString &text) {
        const QString file = soundFile();
        // The tooltip is set only when the file differs from the shown text: "bell" shows
        // "bell.oga", and a typed name that is not in the list gets none.
        m_sounds->setToolTip(file != text ? file : QString());
    });
    connect(m_preview, &QToolButton::clicked, this, [this] {
        // Until setSoundPlayer gives a player, a click does nothing.
        if (m_player)
            m_player(soundFile());
    });

    m_grid = new QGridLayout(this);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(4);
    m_grid->setVerticalSpacing(4);
    m_grid->addWidget(m_remind, 0, 0);
    m_grid->addWidget(m_minutes, 0, 1);
    // The words after the minutes may reach over the column of a button put at the end.
    m_grid->addWidget(new QLabel(minutesLabel, this), 0, 2, 1, 4);
    m_grid->addWidget(m_playSound, 1, 0);
    m_grid->addWidget(m_sounds, 1, 1, 1, 2);
    m_grid->addWidget(m_preview, 1, 3, Qt::AlignLeft);
    // Column 4 takes all spare width, so the block's controls stay at the left and a widget from
    // addAtEnd sits at the right edge.
    m_grid->setColumnStretch(4, 1);
}

void RemindSoundBlock::addAtEnd(QWidget *widget)
{
    m_grid->addWidget(widget, 1, 5);
}

QString RemindSoundBlock::readableName(const QString &file, const QStringList &files)
{
    // completeBaseName drops the folder and only the last extension: "a/bell.oga" gives "bell",
    // "x.tar.gz" gives "x.tar".
    const QString base = QFileInfo(file).completeBaseName();
    // A name such as ".oga" has an empty base and is shown whole.
    if (base.isEmpty())
        return file;
    const auto sameBase = [&](const QString &other) { return QFileInfo(other).completeBaseName() == base; };
    // The count includes file itself, so with "bell.oga" and "bell.wav" both present each is shown
    // by its full file name and findText can tell them apart.
    return std::count_if(files.begin(), files.end(), sameBase) > 1 ? file : base;
}

void RemindSoundBlock::setSoundNames(const QStringList &files)
{
    // The choice is read as a file name before clear empties the list, so it can be found again
    // among the new items.
    const QString chosen = soundFile();
    QStringList sorted = files;
    sorted.sort(Qt::CaseInsensitive);
    m_sounds->clear();
    int widest = 0;
    const QFontMetrics metrics = m_sounds->view()->fontMetrics();
    for (const QString &file : sorted) {
        const QString name = readableName(file, sorted);
        m_sounds->addItem(name, file);
        // Each item's tooltip names its file, as the edit box's tooltip does for the chosen one.
        m_sounds->setItemData(m_sounds->count() - 1, file, Qt::ToolTipRole);
        widest = std::max(widest, metrics.horizontalAdvance(name));
    }
    // The open list is as wide as its longest name, however narrow the box: names are shown whole.
    m_sounds->view()->setMinimumWidth(widest + 2 * m_sounds->style()->pixelMetric(QStyle::PM_DefaultFrameWidth)
                                      + m_sounds->view()->verticalScrollBar()->sizeHint().width() + 16);
    // A chosen file no longer in the folder stays as typed text instead of being lost.
    setSoundFile(chosen);
    // Only an empty choice with "Play Sound" ticked falls back to the theme default; without an
    // item shown as themeDefault nothing is chosen.
    if (chosen.isEmpty() && m_playSound->isChecked())
        chooseDefaultSound();
}

bool RemindSoundBlock::remind() const
{
    return m_remind->isChecked();
}

void RemindSoundBlock::setRemind(bool ticked)
{
    m_remind->setChecked(ticked);
    // Run directly since setChecked emits toggled only on a change, so the minutes follow the box
    // even when the tick stays the same.
    remindClicked();
}

QString RemindSoundBlock::minutesText() const
{
    // Only one of the two minutes controls exists, picked by the Minutes mode in the constructor.
    return m_minutesList ? m_minutesList->currentText() : m_minutesBox->text();
}

void RemindSoundBlock::setMinutesText(const QString &text)
{
    if (m_minutesList)
        m_minutesList->setEditText(text);
    else
        m_minutesBox->setText(text);
}

bool RemindSoundBlock::playSound() const
{
    return m_playSound->isChecked();
}

void RemindSoundBlock::setPlaySound(bool ticked)
{
    m_playSound->setChecked(ticked);
    playSoundClicked();
}

QString RemindSoundBlock::soundFile() const
{
    const QString text = m_sounds->currentText();
    // An exact, case-sensitive match maps a readable name back to its file; any other text, such
    // as an unlisted "chime.wav", is returned as typed.
    const int index = m_sounds->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    return index >= 0 ? m_sounds->itemData(index).toString() : text;
}

void RemindSoundBlock::setSoundFile(const QString &file)
{
    // An empty file matches no item, so it clears the choice and leaves the text empty.
    const int index = file.isEmpty() ? -1 : m_sounds->findData(file);
    if (index >= 0) {
        m_sounds->setCurrentIndex(index);
    } else {
        // Index -1 clears the selection first, so the edit text set next is not replaced by a
        // listed item.
        m_sounds->setCurrentIndex(-1);
        m_sounds->setEditText(file);
    }
}

void RemindSoundBlock::fillRemindMinutes()
{
    // Only the list mode has items to fill; the plain box is left as it is.
    if (!m_minutesList)
        return;
    m_minutesList->clear();
    for (int minutes = 1; minutes <= 59; ++minutes)
        m_minutesList->addItem(QString::number(minutes));
    m_minutesList->setEditText(QStringLiteral("1"));
}

void RemindSoundBlock::remindClicked()
{
    m_minutes->setEnabled(m_remind->isChecked());
    // Unticking writes "0" into the minutes; ticking again leaves that "0" for the user to change.
    if (!m_remind->isChecked())
        setMinutesText(QStringLiteral("0"));
}

void RemindSoundBlock::playSoundClicked()
{
    m_sounds->setEnabled(m_playSound->isChecked());
    // The sound list and the preview button follow the box together, so no sound can be previewed
    // while none would play.
    m_preview->setEnabled(m_playSound->isChecked());
}

void RemindSoundBlock::chooseDefaultSound()
{
    // The default is found by its readable name, so it is chosen only while no other file shares
    // that base name; otherwise its item shows the full file name and nothing matches.
    const int index = m_sounds->findText(QLatin1String(themeDefault), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        setSoundFile(m_sounds->itemData(index).toString());
}
