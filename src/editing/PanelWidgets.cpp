// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/PanelWidgets.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QTimeEdit>

namespace {

// Reminders start on the minute, so the locale's short time form loses its seconds.
QString timeOfDayFormat()
{
    static const QRegularExpression seconds(QStringLiteral("[^A-Za-z]*s+"));
    return QLocale().timeFormat(QLocale::ShortFormat).remove(seconds);
}

// A two-digit year would be read back in the wrong century when the user edits it.
QString fullYearDateFormat()
{
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

} // namespace

QLineEdit *PanelWidgets::lineEdit(const QString &objectName, const QString &label, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    edit->setAccessibleName(label);
    return edit;
}

QTimeEdit *PanelWidgets::durationPicker(const QString &objectName, const QString &label, QWidget *parent)
{
    auto *picker = new QTimeEdit(QTime(0, 0), parent);
    picker->setObjectName(objectName);
    picker->setAccessibleName(label);
    picker->setDisplayFormat(QStringLiteral("HH:mm"));
    return picker;
}

QTimeEdit *PanelWidgets::timePicker(const QString &objectName, const QString &label, QWidget *parent)
{
    auto *picker = new QTimeEdit(QTime(0, 0), parent);
    picker->setObjectName(objectName);
    picker->setAccessibleName(label);
    picker->setDisplayFormat(timeOfDayFormat());
    return picker;
}

QDateEdit *PanelWidgets::datePicker(const QString &objectName, const QString &label, const QDate &date,
                                    QWidget *parent)
{
    auto *picker = new QDateEdit(date, parent);
    picker->setObjectName(objectName);
    picker->setAccessibleName(label);
    picker->setDisplayFormat(fullYearDateFormat());
    picker->setCalendarPopup(true);
    return picker;
}

QLabel *PanelWidgets::label(const QString &text, QWidget *field, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setBuddy(field);
    return label;
}
