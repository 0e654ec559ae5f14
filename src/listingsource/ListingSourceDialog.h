// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grabbers/GrabberFinder.h"
#include "grabbers/GrabberSetup.h"

#include <QDialog>
#include <QHash>
#include <functional>

class ListingSource;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTimeEdit;

// "Listing source": where the TV listing comes from (none, a guide file the user keeps up to
// date, or one of the grabbers installed, by its own description), setting the chosen grabber
// up, the days it fetches and its daily time, and "Refresh now" with progress and Cancel. The
// grabbers are looked for while the dialog is open, without blocking it.
class ListingSourceDialog : public QDialog
{
    Q_OBJECT

public:
    // The watched guide file is the main window's to change (it watches it).
    struct WatchedFile
    {
        std::function<QString()> get;
        std::function<void(const QString &)> set;
    };
    ListingSourceDialog(ListingSource &source, WatchedFile watched, QWidget *parent = nullptr);
    ~ListingSourceDialog() override;

    // Tests stand in for the terminal used by grabbers without their own set-up stages.
    GrabberSetup &setup() { return m_setup; }

private:
    void build();
    void grabberFound(const GrabberInfo &grabber);
    void sourceChosen(int index);
    void chooseGuideFile();
    void startSetUp();
    void stageReady(const ConfigStage &stage);
    void setUpDone();
    void setUpFailed(const QString &message);
    void refreshNow();
    void fetchStarted(const QString &description);
    void fetchFinished(bool ok, const QString &message);
    void showState();
    int indexOfProgram(const QString &program) const;
    GrabberInfo chosenGrabber() const;

    ListingSource &m_source;
    WatchedFile m_watched;
    GrabberFinder m_finder;
    GrabberSetup m_setup;
    QHash<QString, GrabberInfo> m_found; // by program

    QComboBox *cboListingSource = nullptr;
    QLabel *lblSourceState = nullptr;
    QLineEdit *txtGuideFile = nullptr;
    QPushButton *btnChooseGuideFile = nullptr;
    QPushButton *btnSetUp = nullptr;
    QSpinBox *spnDays = nullptr;
    QTimeEdit *timFetchAt = nullptr;
    QPushButton *btnRefreshNow = nullptr;
    QProgressBar *prgFetch = nullptr;
    QLabel *lblFetchStatus = nullptr;
    QPushButton *btnCancelFetch = nullptr;
    QPushButton *btnClose = nullptr;
};
