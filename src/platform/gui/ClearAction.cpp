// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gui/ClearAction.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QStyle>

QAction *ClearAction::add(QLineEdit *edit)
{
    auto *clear = new QAction(edit->style()->standardIcon(QStyle::SP_LineEditClearButton),
                              QCoreApplication::translate("ClearAction", "Clear"), edit);
    clear->setObjectName(QStringLiteral("actClear"));
    // Starts out matching whatever text the edit already holds.
    clear->setVisible(!edit->text().isEmpty());
    QObject::connect(clear, &QAction::triggered, edit, [edit] {
        edit->clear();
        // The focus goes back to the edit so typing can go on at once.
        edit->setFocus(Qt::OtherFocusReason);
    });
    // With clear as the context object, the connection ends when the action is destroyed.
    QObject::connect(edit, &QLineEdit::textChanged, clear, [clear](const QString &text) { clear->setVisible(!text.isEmpty()); });
    edit->addAction(clear, QLineEdit::TrailingPosition);
    return clear;
}
