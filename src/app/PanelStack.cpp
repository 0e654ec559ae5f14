// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PanelStack.h"

#include "alerts/modSound.h"
#include "app/AboutPanel.h"
#include "app/SettingsPanel.h"
#include "app/StoredSettings.h"
#include "app/modMoveForm.h"
#include "editing/EditReminderPanel.h"
#include "editing/NewReminderPanel.h"
#include "platform/core/Clock.h"
#include "platform/core/MediaFolder.h"
#include "platform/gui/Twips.h"
#include "reminderlist/ReminderListPanel.h"
#include "tvguide/TvListingPanel.h"

#include <QGroupBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Indexed by Panel's value. QT_TRANSLATE_NOOP only marks the captions; build() translates them
// with tr() in the PanelStack context.
const char *const panelCaptions[PanelStack::panelCount] = {
    QT_TRANSLATE_NOOP("PanelStack", " Todays Reminders "), QT_TRANSLATE_NOOP("PanelStack", " New Reminder "),
    QT_TRANSLATE_NOOP("PanelStack", " Edit Listng "),      QT_TRANSLATE_NOOP("PanelStack", " Settings "),
    QT_TRANSLATE_NOOP("PanelStack", " About ..."),         QT_TRANSLATE_NOOP("PanelStack", " TV Listing ")};
} // namespace

// Parented to the window, so the stack is deleted with it. The frames it builds are children of
// the window, not of the stack.
PanelStack::PanelStack(QWidget *window, const Clock &clock, modMoveForm::DragSurfaces *dragSurfaces)
    : QObject(window)
    , m_window(window)
    , m_clock(clock)
    , m_dragSurfaces(dragSurfaces)
{}

void PanelStack::setSources(ReminderStore *store, TvListings *listings, RemovalHistory *removals)
{
    m_store = store;
    m_listings = listings;
    m_removals = removals;
}

// A panel is built on its first request only once setSources has given listings; m_listings stands
// for all three sources in this check. Later calls return the same frame.
QGroupBox *PanelStack::frame(Panel panel)
{
    const int index = static_cast<int>(panel);
    if (!m_frames[index] && m_listings)
        build(panel);
    return m_frames[index];
}

bool PanelStack::anyShown() const
{
    // isVisibleTo(m_window) asks about the frame rather than the screen, so a hidden or minimised
    // window still reports the panel it holds.
    return std::any_of(std::begin(m_frames), std::end(m_frames),
                       [this](const QGroupBox *frame) { return frame && frame->isVisibleTo(m_window); });
}

void PanelStack::bringToFront(Panel panel)
{
    // frame() may build the panel here, emitting aboutToBuild and built before the panel is shown.
    QGroupBox *front = frame(panel);
    if (!front)
        return;
    // Only frames already built can be hidden; unbuilt ones are null.
    for (QGroupBox *other : m_frames) {
        if (other && other != front)
            other->hide();
    }
    front->show();
    focusFirstField(front);
}

void PanelStack::focusFirstField(QWidget *panel)
{
    // The keyboard lands where the work on the panel begins.
    for (QWidget *widget = panel->nextInFocusChain(); widget != panel; widget = widget->nextInFocusChain()) {
        // Walks the focus chain from the panel until it comes back round, taking the first
        // descendant that Tab can reach, that is enabled and that would be visible. A panel with
        // no such field leaves focus where it was.
        if (panel->isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled()
            && widget->isVisibleTo(panel)) {
            widget->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void PanelStack::build(Panel panel)
{
    const int index = static_cast<int>(panel);
    // Emitted before any widget is made, so widgets that receivers create come earlier in the
    // focus chain than this frame and its fields.
    emit aboutToBuild();
    QFont captionFont = m_window->font();
    captionFont.setBold(true);
    captionFont.setPointSizeF(Twips::scaledPoints(9.75));
    // Every frame is a child of the window, not of a layout, and all six share one fixed twips
    // rectangle.
    QGroupBox *frame = new QGroupBox(tr(panelCaptions[index]), m_window);
    frame->setObjectName(QStringLiteral("ContentFrames%1").arg(index));
    frame->setFont(captionFont);
    frame->setGeometry(Twips::toPixels(120, 1320, 6255, 3975));
    // Hidden until bringToFront shows it, so building through frame() alone never changes what the
    // window shows.
    frame->hide();
    m_dragSurfaces->add(frame);
    // From here on, frame() returns this frame and no longer builds it.
    m_frames[index] = frame;

    // Read once, for the two panels that need the date: the new reminder's default once-date and
    // the about panel's year.
    const QDate today = m_clock.now().date();
    QWidget *content = nullptr;
    switch (panel) {
    case Panel::List:
        m_listPanel = new ReminderListPanel(m_store, frame);
        // Built while the window is hidden, the list is built when it is shown.
        if (!m_window->isVisible())
            m_listPanel->suspend();
        // The frame's title then follows the list's caption and replaces the translated caption
        // set above.
        connect(m_listPanel, &ReminderListPanel::captionChanged, frame, &QGroupBox::setTitle);
        m_listPanel->setRemovalHistory(m_removals);
        content = m_listPanel;
        break;
    case Panel::NewReminder:
        m_newPanel = new NewReminderPanel(m_store, frame);
        // The previews play through the same player as the alerts.
        m_newPanel->setSoundPlayer(&modSound::PlayWavFile);
        m_newPanel->fillRemindMinutes();
        m_newPanel->setOnceDate(today);
        m_newPanel->setSoundNames(MediaFolder::fileNames());
        content = m_newPanel;
        break;
    case Panel::EditReminder:
        m_editPanel = new EditReminderPanel(m_store, frame);
        m_editPanel->setSoundPlayer(&modSound::PlayWavFile);
        m_editPanel->setSoundNames(MediaFolder::fileNames());
        content = m_editPanel;
        break;
    case Panel::Settings:
        m_settingsPanel = new SettingsPanel(frame);
        m_settingsPanel->load();
        m_settingsPanel->setSoundNames(MediaFolder::fileNames());
        content = m_settingsPanel;
        break;
    case Panel::About:
        m_aboutPanel = new AboutPanel(frame);
        m_aboutPanel->fill(today.year());
        content = m_aboutPanel;
        break;
    case Panel::Listing:
        m_listingPanel = new TvListingPanel(frame);
        m_listingPanel->setListings(m_listings);
        m_listingPanel->setDefaults(&StoredSettings::listingReminder);
        content = m_listingPanel;
        break;
    }

    // Panels use the ordinary font; only the frame's caption is bold.
    QFont panelFont = m_window->font();
    panelFont.setBold(false);
    panelFont.setPointSizeF(m_window->font().pointSizeF());
    content->setFont(panelFont);
    if (panel == Panel::Settings || panel == Panel::About) {
        // These two panels place their controls from the frame's own corner.
        content->setGeometry(0, 0, frame->width(), frame->height());
    } else {
        // The layout makes the content fill the frame inside these pixel margins and follow the
        // frame's size.
        auto *layout = new QVBoxLayout(frame);
        layout->setContentsMargins(6, 4, 6, 6);
        layout->addWidget(content);
    }
    m_dragSurfaces->add(content);
    // Emitted last, with the content in its frame, so that receivers can wire the panel that
    // list(), newReminder() and the other getters now return.
    emit built(panel);
}
