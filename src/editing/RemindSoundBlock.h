// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editing/PreviewButton.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLineEdit;

// The remind, sound and preview block of the new and edit panels: "Remind me" with its minutes,
// "Play Sound" with its sound list and the preview button. The list shows each sound by its
// readable name (no folder, no extension) with the file name in its tooltip, and gives back the
// file name; a name typed that is not in the list is taken as it is.
class RemindSoundBlock : public QWidget
{
    Q_OBJECT

public:
    // The object names of the six controls, kept from the panels they were first built in.
    struct Names
    {
        QString remind;
        QString minutes;
        QString playSound;
        QString sound;
        QString preview;
    };
    // The minutes as an editable list of 1 to 59 (new reminders) or as a plain box (edits).
    enum class Minutes { List, Box };

    // soundChars: how many characters the sound box shows at least.
    RemindSoundBlock(const Names &names, Minutes minutes, int soundChars, QWidget *parent);
    // A control at the end of the sound row (the Save button of new reminders), after the
    // block's own in the Tab order when it is made after the block.
    void addAtEnd(QWidget *widget);

    // The sound an empty name plays (the theme's default), chosen when "Play Sound" is ticked
    // and no sound is: the sounds list it by this readable name.
    static constexpr const char *themeDefault = "bell";
    // "bell" for "bell.oga"; the whole file name when another file has the same readable name.
    static QString readableName(const QString &file, const QStringList &files);

    // The media folder's files; the sound chosen stays chosen.
    void setSoundNames(const QStringList &files);
    void setSoundPlayer(PreviewButton::SoundPlayer player) { m_player = std::move(player); }

    bool remind() const;
    // Ticking runs the box's click behaviour: unticked leaves "0" in the minutes.
    void setRemind(bool ticked);
    QString minutesText() const;
    void setMinutesText(const QString &text);
    bool playSound() const;
    void setPlaySound(bool ticked);
    // The chosen sound's file name, or the text as typed.
    QString soundFile() const;
    void setSoundFile(const QString &file);

    QWidget *minutesField() const { return m_minutes; }
    QComboBox *soundList() const { return m_sounds; }
    QCheckBox *remindBox() const { return m_remind; }
    // The list of minutes, "1" to "59", with "1" in the box.
    void fillRemindMinutes();

private:
    void remindClicked();
    void playSoundClicked();
    void chooseDefaultSound();

    PreviewButton::SoundPlayer m_player;
    QCheckBox *m_remind;
    QWidget *m_minutes;
    QComboBox *m_minutesList = nullptr;
    QLineEdit *m_minutesBox = nullptr;
    QCheckBox *m_playSound;
    QComboBox *m_sounds;
    PreviewButton *m_preview;
    QGridLayout *m_grid;
};
