// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class AboutPanel;
class Clock;
class EditReminderPanel;
class NewReminderPanel;
class QGroupBox;
class QWidget;
class ReminderListPanel;
class ReminderStore;
class RemovalHistory;
class SettingsPanel;
class TvListingPanel;
class TvListings;

namespace modMoveForm {
class DragSurfaces;
}

// The main window's content area: six panels, each in a captioned frame of the window's own,
// one shown at a time. A panel and its frame are built when first asked for, set up with what
// it works on; the window wires what a panel asks of the rest of the program (built()).
class PanelStack : public QObject
{
    Q_OBJECT

public:
    // In the order of the frames (ContentFrames0 to 5).
    enum class Panel { List, NewReminder, EditReminder, Settings, About, Listing };
    static constexpr int panelCount = 6;

    // window holds the frames; clock and dragSurfaces must outlive the stack.
    PanelStack(QWidget *window, const Clock &clock, modMoveForm::DragSurfaces *dragSurfaces);

    // What the panels work on; none is built before these are given. They must outlive the stack.
    void setSources(ReminderStore *store, TvListings *listings, RemovalHistory *removals);

    // A panel's frame, its panel built on first use; null before setSources.
    QGroupBox *frame(Panel panel);
    // Shows panel's frame alone and puts the keyboard in its first field; nothing before
    // setSources.
    void bringToFront(Panel panel);
    // Whether any frame is shown (within the window).
    bool anyShown() const;

    // The panels built so far; null before their first use.
    ReminderListPanel *list() const { return m_listPanel; }
    NewReminderPanel *newReminder() const { return m_newPanel; }
    EditReminderPanel *edit() const { return m_editPanel; }
    SettingsPanel *settings() const { return m_settingsPanel; }
    TvListingPanel *listing() const { return m_listingPanel; }

signals:
    // Before a panel is built, so what must come before it in the Tab chain can be made.
    void aboutToBuild();
    // A panel was built and placed in its frame.
    void built(PanelStack::Panel panel);

private:
    void build(Panel panel);
    static void focusFirstField(QWidget *panel);

    QWidget *m_window;
    const Clock &m_clock;
    modMoveForm::DragSurfaces *m_dragSurfaces;
    ReminderStore *m_store = nullptr;
    TvListings *m_listings = nullptr;
    RemovalHistory *m_removals = nullptr;
    QGroupBox *m_frames[panelCount] = {}; // null until the panel is first shown

    ReminderListPanel *m_listPanel = nullptr;
    NewReminderPanel *m_newPanel = nullptr;
    EditReminderPanel *m_editPanel = nullptr;
    SettingsPanel *m_settingsPanel = nullptr;
    AboutPanel *m_aboutPanel = nullptr;
    TvListingPanel *m_listingPanel = nullptr;
};
