// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grabbers/ConfigStage.h"

#include <QDialog>
#include <functional>

class QLabel;
class QWidget;

// One set-up stage of a grabber as a dialog: a field for each question (a text, a hidden text
// for a secret, a list to pick one from, a checklist of channels). Next (Finish at the last
// stage) hands the answers to submit, which returns a message when they cannot be used; the
// dialog then stays open with that message.
class StageDialog : public QDialog
{
    Q_OBJECT

public:
    using Submit = std::function<QString(const QList<QStringList> &answers)>;
    StageDialog(const QString &grabberDescription, const ConfigStage &stage, Submit submit, QWidget *parent = nullptr);

    QList<QStringList> answers() const;

    void accept() override;

private:
    ConfigStage m_stage;
    Submit m_submit;
    QList<QWidget *> m_fields;
    QLabel *lblError = nullptr;
};
