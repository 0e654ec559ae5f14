// SPDX-License-Identifier: GPL-3.0-or-later
#include "listingsource/StageDialog.h"

#include "listingsource/ChannelChecklist.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Builds one field per question, in order. m_fields stays parallel to stage.questions, so
// answers()[i] always answers question i.
StageDialog::StageDialog(const QString &grabberDescription, const ConfigStage &stage, Submit submit, QWidget *parent)
    : QDialog(parent)
    , m_stage(stage)
    , m_submit(std::move(submit))
{
    setObjectName(QStringLiteral("dlgGrabberStage"));
    setWindowTitle(tr("Set up %1").arg(grabberDescription));
    auto *layout = new QVBoxLayout(this);
    bool big = false;
    for (const ConfigQuestion &question : stage.questions) {
        using Kind = ConfigQuestion::Kind;
        QWidget *field = nullptr;
        // A String question with a constant value gets no widget. A null entry keeps the positions
        // aligned, and answers() gives it an empty list.
        if (question.kind == Kind::String && question.hasConstant) {
            m_fields.append(nullptr);
            continue;
        }
        auto *title = new QLabel(question.title + QLatin1Char(':'), this);
        layout->addWidget(title);
        if (!question.description.isEmpty() && question.description != question.title) {
            auto *description = new QLabel(question.description, this);
            description->setWordWrap(true);
            layout->addWidget(description);
        }
        switch (question.kind) {
        case Kind::String:
        case Kind::SecretString: {
            auto *edit = new QLineEdit(this);
            // The default is shown only as a placeholder. An untouched field therefore answers
            // with an empty list, not with the default text.
            edit->setPlaceholderText(question.defaultValue);
            if (question.kind == Kind::SecretString) {
                edit->setEchoMode(QLineEdit::Password);
                // Not kept by input methods or offered again.
                edit->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
            }
            field = edit;
            break;
        }
        case Kind::SelectOne: {
            auto *choice = new QComboBox(this);
            for (const ConfigQuestion::Option &option : question.options)
                choice->addItem(option.text, option.value);
            // Preselects the option whose value equals the default, or else the first option.
            const int preset = choice->findData(question.defaultValue);
            choice->setCurrentIndex(preset >= 0 ? preset : 0);
            field = choice;
            break;
        }
        case Kind::SelectMany: {
            QList<ChannelChecklist::Choice> choices;
            for (const ConfigQuestion::Option &option : question.options)
                choices.append({option.value, option.text});
            field = new ChannelChecklist(question.title, choices, this);
            // A channel checklist makes the dialog big: the list gets the spare height, no
            // trailing stretch is added and the window is taller.
            big = true;
            break;
        }
        }
        field->setAccessibleName(question.title);
        title->setBuddy(field);
        layout->addWidget(field, question.kind == Kind::SelectMany ? 1 : 0);
        m_fields.append(field);
    }
    lblError = new QLabel(this);
    lblError->setObjectName(QStringLiteral("lblStageError"));
    lblError->setWordWrap(true);
    lblError->setStyleSheet(QStringLiteral("color: #b00020"));
    lblError->hide();
    layout->addWidget(lblError);
    if (!big)
        layout->addStretch();

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // The OK button reads Finish on the channels stage or when the next stage is "end", and Next
    // otherwise.
    const bool last = stage.name == ConfigStages::channels || stage.nextStage == QLatin1String("end");
    buttons->button(QDialogButtonBox::Ok)->setText(last ? tr("&Finish") : tr("&Next"));
    connect(buttons, &QDialogButtonBox::accepted, this, &StageDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &StageDialog::reject);
    layout->addWidget(buttons);
    // A big dialog gets a fixed 460x520 size; any other is 420 wide at its natural height.
    resize(big ? QSize(460, 520) : QSize(420, sizeHint().height()));
}

// Returns one list per field: empty text gives an empty list, a combo gives its current value, a
// checklist gives its checked values, and a null field gives an empty list.
QList<QStringList> StageDialog::answers() const
{
    QList<QStringList> result;
    for (QWidget *field : m_fields) {
        if (auto *edit = qobject_cast<QLineEdit *>(field))
            result.append(edit->text().isEmpty() ? QStringList() : QStringList{edit->text()});
        else if (auto *choice = qobject_cast<QComboBox *>(field))
            result.append(QStringList{choice->currentData().toString()});
        else if (auto *list = qobject_cast<ChannelChecklist *>(field))
            result.append(list->checkedValues());
        else
            result.append(QStringList());
    }
    return result;
}

void StageDialog::accept()
{
    // Without a submit callback, the dialog accepts unconditionally. A non-empty message keeps it
    // open and shows the message.
    const QString problem = m_submit ? m_submit(answers()) : QString();
    if (!problem.isEmpty()) {
        lblError->setText(problem);
        lblError->show();
        return;
    }
    QDialog::accept();
}
