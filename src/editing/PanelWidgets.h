// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class QComboBox;
class QDate;
class QDateEdit;
class QLabel;
class QLineEdit;
class QTimeEdit;
class QWidget;

// Small builders both reminder panels share, so their fields look and read alike.
namespace PanelWidgets {

// A text box whose accessible name is its label's text.
QLineEdit *lineEdit(const QString &objectName, const QString &label, QWidget *parent);
// The show-name box: every printable character, typed or pasted; no control characters.
QLineEdit *showNameEdit(const QString &objectName, const QString &label, QWidget *parent);
// Lets only digits into a minutes box, at most four of them (a day is 1440 minutes).
void acceptMinutesOnly(QLineEdit *edit);
// Makes an editable list box at least wide enough to show that many digits.
void fitDigits(QComboBox *box, int digits);
// A picker for a duration, always shown "HH:mm", starting at 00:00.
QTimeEdit *durationPicker(const QString &objectName, const QString &label, QWidget *parent);
// A picker for a time of day in the locale's short time form, starting at 00:00.
QTimeEdit *timePicker(const QString &objectName, const QString &label, QWidget *parent);
// A date picker in the locale's short date form, always with the full year, and a calendar.
QDateEdit *datePicker(const QString &objectName, const QString &label, const QDate &date, QWidget *parent);
// A label that names field for mouse and keyboard users alike.
QLabel *label(const QString &text, QWidget *field, QWidget *parent);

// Enter and Esc for a panel, which is no dialog: Enter on a focused push or tool button presses
// that button, Enter anywhere else in the panel calls enter; Esc calls escape.
void bindEnterAndEscape(QWidget *panel, std::function<void()> enter, std::function<void()> escape);

} // namespace PanelWidgets
