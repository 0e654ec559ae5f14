// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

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
// A picker for a duration, always shown "HH:mm", starting at 00:00.
QTimeEdit *durationPicker(const QString &objectName, const QString &label, QWidget *parent);
// A picker for a time of day in the locale's short time form, starting at 00:00.
QTimeEdit *timePicker(const QString &objectName, const QString &label, QWidget *parent);
// A date picker in the locale's short date form, always with the full year, and a calendar.
QDateEdit *datePicker(const QString &objectName, const QString &label, const QDate &date, QWidget *parent);
// A label that names field for mouse and keyboard users alike.
QLabel *label(const QString &text, QWidget *field, QWidget *parent);

} // namespace PanelWidgets
