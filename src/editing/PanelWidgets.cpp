// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/PanelWidgets.h"

#include "editing/PrintableTextValidator.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimeEdit>
#include <QToolButton>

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

// A panel's shortcuts also match in its popups (the calendar of a date box); there the key
// belongs to the popup, which picks or closes with it.
bool giveToPopup(QShortcut *shortcut, Qt::Key key)
{
    QWidget *popup = QApplication::activePopupWidget();
    if (!popup)
        return false;
    QWidget *target = popup->focusWidget() ? popup->focusWidget() : popup;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    // A key sent by the program meets the shortcuts again: this one must let it through.
    shortcut->setEnabled(false);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
    shortcut->setEnabled(true);
    return true;
}

} // namespace

QLineEdit *PanelWidgets::lineEdit(const QString &objectName, const QString &label, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    edit->setAccessibleName(label);
    return edit;
}

QLineEdit *PanelWidgets::showNameEdit(const QString &objectName, const QString &label, QWidget *parent)
{
    QLineEdit *edit = lineEdit(objectName, label, parent);
    // Every value is bound when stored, so no printable character can do harm.
    edit->setValidator(new PrintableTextValidator(edit));
    return edit;
}

void PanelWidgets::acceptMinutesOnly(QLineEdit *edit)
{
    static const QRegularExpression digits(QStringLiteral("[0-9]{0,4}"));
    edit->setValidator(new QRegularExpressionValidator(digits, edit));
}

void PanelWidgets::fitDigits(QComboBox *box, int digits)
{
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    const QFontMetrics metrics = box->fontMetrics();
    const QSize text(metrics.horizontalAdvance(QString(digits, QLatin1Char('0'))), metrics.height());
    box->setMinimumWidth(box->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, box).width());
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

void PanelWidgets::bindEnterAndEscape(QWidget *panel, std::function<void()> enter, std::function<void()> escape)
{
    const auto onEnter = [panel, enter = std::move(enter)] {
        QWidget *focus = QApplication::focusWidget();
        auto *button = qobject_cast<QAbstractButton *>(focus);
        if (button && panel->isAncestorOf(button)
            && (qobject_cast<QPushButton *>(button) || qobject_cast<QToolButton *>(button))) {
            button->click();
            return;
        }
        enter();
    };
    // Bound as shortcuts so that boxes which keep Enter for themselves (an editable list) pass it on.
    const auto bind = [panel](Qt::Key key, std::function<void()> action) {
        auto *shortcut = new QShortcut(QKeySequence(key), panel);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(shortcut, &QShortcut::activated, panel, [shortcut, key, action = std::move(action)] {
            if (!giveToPopup(shortcut, key))
                action();
        });
    };
    bind(Qt::Key_Return, onEnter);
    bind(Qt::Key_Enter, onEnter);
    bind(Qt::Key_Escape, std::move(escape));
}
