// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/PanelWidgets.h"

#include "editing/PrintableTextValidator.h"
#include "store/ShortTime.h"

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

// A two-digit year would be read back in the wrong century when the user edits it.
QString fullYearDateFormat()
{
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

const char *const enterEscapePanel = "showbellEnterEscapePanel";

// Enter and Esc in an open drop-down list, calendar or menu of a panel belong to that popup.
// Before the key press, the focus is asked whether it keeps the key (a shortcut override); a
// drop-down list closes itself on that question without keeping the key, so the panel's Enter
// and Esc would act as well. Kept here, the key is no shortcut: the popup alone picks or closes.
class PopupKeys : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter && key->key() != Qt::Key_Escape)
            return false;
        Q_UNUSED(watched);
        QWidget *popup = QApplication::activePopupWidget();
        if (!popup)
            return false;
        for (QWidget *owner = popup->parentWidget(); owner; owner = owner->parentWidget()) {
            // Accepted, it is no shortcut; the popup still sees it (a list picks on it).
            if (owner->property(enterEscapePanel).toBool()) {
                event->accept();
                return false;
            }
        }
        return false;
    }
};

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
    picker->setDisplayFormat(ShortTime::format());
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
        QObject::connect(shortcut, &QShortcut::activated, panel, std::move(action));
    };
    panel->setProperty(enterEscapePanel, true);
    static const bool popupKeysWatched = [] {
        qApp->installEventFilter(new PopupKeys(qApp));
        return true;
    }();
    Q_UNUSED(popupKeysWatched);
    bind(Qt::Key_Return, onEnter);
    bind(Qt::Key_Enter, onEnter);
    bind(Qt::Key_Escape, std::move(escape));
}
