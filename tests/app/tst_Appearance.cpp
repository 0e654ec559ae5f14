// SPDX-License-Identifier: GPL-3.0-or-later
// Colour schemes, font sizes and pixel ratios: the main window's panels, an alert popup and the TV
// guide are rendered offscreen and measured, and pictures of them go to the build folder's
// screenshots.
#include "app/frmMain.h"
#include "guide/GuideView.h"
#include "guide/GuideWindow.h"
#include "listings/TvListings.h"
#include "platform/core/Clock.h"
#include "platform/core/SettingsStore.h"
#include "platform/gui/SvgPicture.h"
#include "platform/gui/Twips.h"
#include "popup/frmPopUpMessage.h"
#include "store/ReminderStore.h"
#include "support/FakeClock.h"
#include "support/MessageBoxRecorder.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <map>

namespace {

// A long channel name and a long title, wide enough to push columns and labels to their limits and
// to force the popup caption to be shortened.
const QString longChannel = QStringLiteral("Das Erste HD (Regional: Westdeutscher Rundfunk Köln)");
const QString longTitle = QStringLiteral("Die Sendung mit der Maus und dem Elefanten: Sonderausgabe zum Jahresende");

// Converts an 8-bit sRGB component to linear light: the value is scaled to 0..1, kept linear below
// 0.04045, and otherwise put through the 2.4 power curve. For example, 128 gives 0.502, then
// (0.502 + 0.055) / 1.055 = 0.528, and 0.528^2.4 ≈ 0.216.
double channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Relative luminance as a weighted sum of the linear components, with green weighted most. White
// gives 1 and black gives 0.
double luminance(QRgb colour)
{
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) + 0.0722 * channel(qBlue(colour));
}

// The contrast ratio of two colours, the same whichever order they are passed in. It runs from 1
// for equal colours to 21 for black on white, since (1 + 0.05) / (0 + 0.05) = 21. The tests
// require at least 4.5.
double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The text a widget draws itself, or an empty text for widgets that draw none.
QString ownText(const QWidget *widget)
{
    // A label showing a pixmap counts as drawing no text, even when a text is also set.
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->pixmap().isNull() ? label->text() : QString();
    // Must come before the QAbstractButton case: a QToolButton is one too, and an icon-only one
    // would otherwise report a text it never draws.
    if (const auto *tool = qobject_cast<const QToolButton *>(widget)) {
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return QString();
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (const auto *group = qobject_cast<const QGroupBox *>(widget))
        return group->title();
    // A tab bar reports all its tab texts joined by '|', so one widget stands for every tab.
    if (const auto *tabs = qobject_cast<const QTabBar *>(widget)) {
        QStringList texts;
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
        return texts.join(QLatin1Char('|'));
    }
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->text();
    // An editable combo box counts as drawing none.
    if (const auto *combo = qobject_cast<const QComboBox *>(widget))
        return combo->isEditable() ? QString() : combo->currentText();
    // An item view with rows reports the placeholder "rows", so textWidgets keeps it; measureText
    // then scans its viewport.
    if (const auto *view = qobject_cast<const QAbstractItemView *>(widget))
        return view->model() && view->model()->rowCount() > 0 ? QStringLiteral("rows") : QString();
    return QString();
}

// Turns every text role transparent while leaving the background roles alone. The only pixels that
// then change in a second grab are the text.
QPalette withoutText(QPalette palette)
{
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText,
                                     QPalette::HighlightedText, QPalette::PlaceholderText})
        palette.setColor(role, Qt::transparent);
    return palette;
}

// One widget's result: a label for messages, its lowest contrast, and how many pixels its text
// covered.
struct Measure
{
    QString what;
    double ratio = 0;  // the lowest contrast of the text on any background it is drawn on
    // The number of pixels that differ between the two grabs. Zero means no text was found, which
    // the tests count as a failure.
    int glyphPixels = 0;
};

// Renders the window once as it is and once with the widget's text colours transparent. The
// pixels that differ are its text; they are grouped by the colour behind them, and in each group
// the text's own colour is its fullest pixel, the one that stands out most.
Measure measureText(QWidget *window, QWidget *widget)
{
    Measure measure;
    measure.what = QStringLiteral("%1 %2 \"%3\"").arg(QLatin1String(widget->metaObject()->className()),
                                                     widget->objectName(), ownText(widget));
    // An item view paints its rows on its viewport, so that is the area scanned.
    QWidget *area = widget;
    if (auto *view = qobject_cast<QAbstractItemView *>(widget))
        area = view->viewport();
    // The region in the window's logical coordinates; it is scaled to device pixels after both
    // grabs.
    QRect region(area->mapTo(window, QPoint(0, 0)), area->size());
    // A combo box's text, not its arrow (a symbol, drawn lighter by some styles).
    if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        // Narrows the region to the edit field, in the widget's own coordinates, and maps it into
        // the window.
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        region = QRect(combo->mapTo(window, field.topLeft()), field.size());
    }

    // The first grab, with every colour as it is now.
    const QImage shown = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Only this widget's own text goes: its children keep the colours they have now.
    struct Saved
    {
        QWidget *widget;
        QPalette palette;
        bool own;
    };
    QList<Saved> saved;
    // All descendants keep their colours while the widget's text is blanked.
    QList<QWidget *> keep = widget->findChildren<QWidget *>();
    // The viewport is left out of the kept children, so it inherits the transparent text too: it
    // is where a view draws its rows.
    if (area != widget)
        keep.removeAll(area);
    for (QWidget *child : keep)
        saved.append({child, child->palette(), child->testAttribute(Qt::WA_SetPalette)});
    for (const Saved &child : saved) {
        // Every role set explicitly: a palette that only repeats the inherited one still inherits.
        QPalette frozen = child.palette;
        for (int group = 0; group < QPalette::NColorGroups; ++group) {
            for (int role = 0; role < QPalette::NColorRoles; ++role) {
                const auto g = static_cast<QPalette::ColorGroup>(group);
                const auto r = static_cast<QPalette::ColorRole>(role);
                frozen.setBrush(g, r, child.palette.brush(g, r));
            }
        }
        // Without this, a child that inherits would lose its text as well, and its glyphs would be
        // counted as this widget's.
        child.widget->setPalette(frozen);
    }
    // The widget itself is saved too, so the restore loop below covers it along with its children.
    saved.prepend({widget, widget->palette(), widget->testAttribute(Qt::WA_SetPalette)});
    widget->setPalette(withoutText(widget->palette()));
    // The second grab, with only this widget's text gone.
    const QImage blank = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (const Saved &restore : saved)
        restore.widget->setPalette(restore.own ? restore.palette : QPalette());
    const qreal ratio = shown.devicePixelRatio();
    // Grabs are taken at the device pixel ratio. At ratio 2, a 100×20 region at (10, 5) becomes
    // 200×40 at (20, 10), then is clipped to the image.
    region = QRect(region.topLeft() * ratio, region.size() * ratio).intersected(shown.rect());

    struct Group
    {
        // Starts at 1, the lowest ratio there is, so any real pixel raises it.
        double best = 1;
        int count = 0;
    };
    // Groups keyed by background colour with each channel cut to its top 4 bits. For example, a
    // background of (0x35, 0x35, 0x35) gives 3, 3, 3 and the key 0x333.
    std::map<int, Group> groups;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            const QRgb front = shown.pixel(x, y);
            const QRgb back = blank.pixel(x, y);
            if (front == back)
                continue;
            ++measure.glyphPixels;
            Group &group = groups[(qRed(back) >> 4) << 8 | (qGreen(back) >> 4) << 4 | (qBlue(back) >> 4)];
            // Antialiased edge pixels blend toward the background and score lower, so the highest
            // contrast in a group stands for the text colour.
            group.best = std::max(group.best, contrast(front, back));
            ++group.count;
        }
    }
    // 21 is the highest ratio there is. A widget whose groups all hold fewer than 12 pixels
    // reports 21, and then only its glyphPixels can fail it.
    measure.ratio = 21;
    for (const auto &[key, group] : groups) {
        // A few edge pixels on a border between two backgrounds say nothing about the text.
        if (group.count >= 12)
            measure.ratio = std::min(measure.ratio, group.best);
    }
    return measure;
}

// Widgets that are visible, enabled and draw non-blank text, in root's own top-level window.
// Children that open their own windows are skipped.
QList<QWidget *> textWidgets(QWidget *root)
{
    QList<QWidget *> result;
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        if (widget->isVisible() && widget->isEnabled() && !ownText(widget).trimmed().isEmpty()
            && widget->window() == root->window())
            result << widget;
    }
    return result;
}

// Texts of root's controls that do not fit their widgets, or widgets outside root.
QStringList clippedTexts(QWidget *root)
{
    QStringList failures;
    for (QWidget *widget : textWidgets(root)) {
        const QString what = QStringLiteral("%1 %2 \"%3\"").arg(QLatin1String(widget->metaObject()->className()),
                                                               widget->objectName(), ownText(widget));
        QSize needed;
        if (const auto *tabs = qobject_cast<QTabBar *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                // Ampersands mark shortcuts and are not drawn, so they are removed before
                // measuring. Each tab needs 8 pixels beyond its text.
                const int text = tabs->fontMetrics().horizontalAdvance(tabs->tabText(i).remove(QLatin1Char('&')));
                if (tabs->tabRect(i).width() < text + 8)
                    failures << what + QStringLiteral(": tab %1 is narrower than its text").arg(i);
            }
            // Tab bars are judged only by their tabs; the size and window checks below skip them.
            continue;
        }
        if (const auto *group = qobject_cast<QGroupBox *>(widget)) {
            // A group box needs its title's width and one line of its font.
            needed = QSize(group->fontMetrics().horizontalAdvance(group->title()), group->fontMetrics().height());
        } else if (const auto *label = qobject_cast<QLabel *>(widget); label && label->wordWrap()) {
            // A label that wraps takes the height it needs for its width instead.
            needed = QSize(0, label->heightForWidth(label->width()));
        } else if (qobject_cast<QLabel *>(widget) || qobject_cast<QAbstractButton *>(widget)) {
            // Other labels and buttons need their size hint.
            needed = widget->sizeHint();
        } else {
            // Other kinds of widget, such as line edits, combo boxes and views, are not checked
            // for size or position.
            continue;
        }
        if (needed.width() > widget->width() || needed.height() > widget->height())
            failures << what + QStringLiteral(": needs %1x%2, has %3x%4").arg(needed.width()).arg(needed.height())
                                   .arg(widget->width()).arg(widget->height());
        // Nothing may stick out of its window.
        const QRect inWindow(widget->mapTo(root, QPoint(0, 0)), widget->size());
        // The widget's rectangle in root's coordinates must lie within root.
        if (!root->rect().contains(inWindow))
            failures << what + QStringLiteral(" lies outside its window");
    }
    return failures;
}

// Each setColor(role, colour) call sets that role in every colour group. Disabled widgets are
// skipped by textWidgets anyway.
QPalette darkPalette()
{
    // As desktops with a dark scheme set it for Qt programs.
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::AlternateBase, QColor(0x42, 0x42, 0x42));
    dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::ToolTipBase, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::ToolTipText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
    dark.setColor(QPalette::Midlight, QColor(0x45, 0x45, 0x45));
    dark.setColor(QPalette::Mid, QColor(0x28, 0x28, 0x28));
    dark.setColor(QPalette::Dark, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Shadow, Qt::black);
    return dark;
}

// One XMLTV time, in local time as the guide shows it.
QByteArray xmltvTime(const QDate &day, const QTime &time)
{
    // A local date and time; offsetFromUtc gives seconds, here turned into minutes.
    const QDateTime local(day, time);
    // For example, 3600 s gives 60 minutes and the suffix +0100, while -19800 s gives -330 minutes
    // and -0530.
    const int offset = local.offsetFromUtc() / 60;
    return local.toString(QStringLiteral("yyyyMMddHHmmss ")).toLatin1()
           + QStringLiteral("%1%2%3").arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                 .arg(std::abs(offset) / 60, 2, 10, QLatin1Char('0'))
                 .arg(std::abs(offset) % 60, 2, 10, QLatin1Char('0'))
                 .toLatin1();
}

// Programmes around the test's 21:24 on Monday 14 December: on now, coming next, long titles,
// episode titles, and two the reminders of init() mark.
QByteArray guideText()
{
    // The same day as the fake clock set in init, so programmes are on around the clock's 21:24.
    const QDate day(2026, 12, 14);
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n"
                      "<channel id=\"erste\"><display-name>" + longChannel.toUtf8() + "</display-name></channel>\n"
                      "<channel id=\"zdf\"><display-name>ZDF</display-name></channel>\n"
                      "<channel id=\"nine\"><display-name>Channel Nine</display-name></channel>\n";
    // One row per programme; an empty subTitle means the element is left out.
    const struct
    {
        const char *channel;
        QTime start;
        QTime stop;
        QString title;
        const char *subTitle;
    } programmes[] = {
        {"erste", QTime(20, 15), QTime(21, 30), QStringLiteral("Tatort"), "Schwanensee"},
        {"erste", QTime(21, 30), QTime(21, 45), QStringLiteral("Evening News"), ""},
        {"erste", QTime(21, 45), QTime(23, 30), longTitle, "Mit Gästen aus aller Welt"},
        {"zdf", QTime(21, 0), QTime(23, 10), QStringLiteral("Heute Journal"), "Nachrichten und Wetter"},
        {"zdf", QTime(23, 10), QTime(23, 59), QStringLiteral("Late Film"), "Ein Krimi"},
        {"nine", QTime(20, 0), QTime(21, 30), QStringLiteral("Evening Quiz"), ""},
        {"nine", QTime(21, 30), QTime(22, 15), QStringLiteral("Late Talk"), "Guests"},
    };
    // Each start and stop goes through xmltvTime, so the guide reads them back at the local times
    // listed here.
    for (const auto &p : programmes) {
        text += "<programme start=\"" + xmltvTime(day, p.start) + "\" stop=\"" + xmltvTime(day, p.stop) + "\" channel=\""
                + p.channel + "\"><title>" + p.title.toUtf8() + "</title>";
        // A non-empty sub-title adds the element; an empty one leaves it out.
        if (*p.subTitle)
            text += QByteArray("<sub-title>") + p.subTitle + "</sub-title>";
        text += "</programme>\n";
    }
    return text + "</tv>\n";
}

QString screenshotPath(const QString &name)
{
    // Pictures go to SHOWBELL_BUILD_DIR if it is set, otherwise to the current folder. The
    // screenshots folder is created on each call.
    const QString build = qEnvironmentVariable("SHOWBELL_BUILD_DIR", QDir::currentPath());
    QDir(build).mkpath(QStringLiteral("screenshots"));
    return QDir(build).filePath(QStringLiteral("screenshots/%1.png").arg(name));
}

} // namespace

// Checks colour contrast and clipping by rendering offscreen. init gives each test function a
// fresh data folder and fake clock, and cleanup puts back the palette and font that the tests
// change.
class tst_Appearance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyTextContrastsInLightAndDarkSchemes_data();
    void everyTextContrastsInLightAndDarkSchemes();
    void nothingIsClippedAtAnyFontSize_data();
    void nothingIsClippedAtAnyFontSize();
    void popupPicturesAreCrispAtThePixelRatio();
    void guideIsReadableAndWholeAtEveryFontSize_data();
    void guideIsReadableAndWholeAtEveryFontSize();

private:
    std::unique_ptr<frmMain> startWindow();
    std::unique_ptr<frmPopUpMessage> showPopup(const QString &caption, const QString &message);
    void panelPictures(frmMain &window, const QString &name);

    // The config home for the whole run, so every setting written lands in a temporary folder.
    QTemporaryDir m_config;
    // Recreated in init for each test function, so every test starts with fresh data and media.
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<FakeClock> m_clock;
    // The application's palette and font as they were at start, restored by cleanup after each
    // test.
    QPalette m_palette;
    QFont m_font;
};

void tst_Appearance::initTestCase()
{
    // Set before any setting is written, so none reach the real config folder.
    qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
    QLocale::setDefault(QLocale(QStringLiteral("en_GB")));
    // The Fusion style is set for every run, so the measured colours and sizes come from the same
    // style on any machine.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Captured after the style is set, so cleanup restores this style's palette.
    m_palette = QApplication::palette();
    m_font = QApplication::font();
}

void tst_Appearance::init()
{
    // With minimising off, the window shows, so it can be exposed and grabbed.
    SettingsStore::setValue(QStringLiteral("MinimizeOnStart"), QStringLiteral("0"));
    // The store below is opened with this same password.
    SettingsStore::setValue(QStringLiteral("DatabasePassword"), QStringLiteral("qerdamp"));
    m_home = std::make_unique<QTemporaryDir>();
    // Data and media folders under the fresh home, set before the store opens its default path.
    qputenv("XDG_DATA_HOME", m_home->filePath(QStringLiteral("data")).toUtf8());
    qputenv("SHOWBELL_MEDIA_DIR", m_home->filePath(QStringLiteral("media")).toUtf8());
    m_clock = std::make_unique<FakeClock>(QDateTime(QDate(2026, 12, 14), QTime(21, 24, 50)));

    // A few shows, one with a long channel, so the list has rows to read.
    auto store = ReminderStore::open(ReminderStore::defaultPath(), QStringLiteral("qerdamp"), Clock::current());
    std::array<bool, 7> days{};
    // Two of the seven days are set for the weekly reminder.
    days[0] = days[2] = true;
    store->insertWeekly({QStringLiteral("Evening News"), longChannel, QTime(0, 15), QTime(21, 30), 5, QString()}, days);
    store->insertJustOnce({QStringLiteral("Late Film"), QStringLiteral("ZDF"), QTime(1, 45), QTime(23, 10), 10, QString()},
                          QDate(2026, 12, 14));
}

void tst_Appearance::cleanup()
{
    QApplication::setPalette(m_palette);
    QApplication::setFont(m_font);
    m_clock.reset();
    // The home folder goes last, after the clock it was set up alongside.
    m_home.reset();
}

std::unique_ptr<frmMain> tst_Appearance::startWindow()
{
    MessageBoxRecorder boxes;
    auto window = std::make_unique<frmMain>();
    // Gives nullptr if Initialize fails or the window is never exposed; callers check the result
    // with QVERIFY.
    if (!window->Initialize())
        return nullptr;
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    return window;
}

std::unique_ptr<frmPopUpMessage> tst_Appearance::showPopup(const QString &caption, const QString &message)
{
    auto popup = std::make_unique<frmPopUpMessage>();
    popup->setCaption(caption);
    popup->setMessage(message);
    popup->setForeColor(Qt::black);
    // An alert as the due check shows it, with Snooze, and with alerts waiting for room.
    popup->setSnoozable(true);
    popup->setMoreText(QStringLiteral("+2 more"));
    // The logo is sized from twips and drawn at the application's pixel ratio, which
    // popupPicturesAreCrispAtThePixelRatio compares against.
    popup->setLogo(SvgPicture::pixmap(QStringLiteral(":/popup/logo.svg"), QSize(Twips::toPixelsX(555), Twips::toPixelsY(450)),
                                      qApp->devicePixelRatio()));
    // The outer geometry is set first, because ResizeControls then reads the client height and
    // width that follow from it.
    popup->setOuterGeometryTwips(0, 0, 3500, 1900);
    popup->ResizeControls(popup->clientHeightTwips(), popup->clientWidthTwips());
    popup->setDirection(0);
    popup->AlignHolder();
    popup->show();
    return popup;
}

void tst_Appearance::panelPictures(frmMain &window, const QString &name)
{
    // The List panel is the one pictured, so it has rows from init's reminders.
    window.switchFrame(frmMain::Panel::List);
    window.grab().save(screenshotPath(name));
}

void tst_Appearance::everyTextContrastsInLightAndDarkSchemes_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void tst_Appearance::everyTextContrastsInLightAndDarkSchemes()
{
    QFETCH(bool, dark);
    // The light scheme uses the Fusion style's standard palette, not the desktop's.
    QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());
    const QString scheme = dark ? QStringLiteral("dark") : QStringLiteral("light");

    std::unique_ptr<frmMain> window = startWindow();
    QVERIFY(window);
    QStringList failures;
    int measured = 0;
    Measure lowest;
    // Starts at the highest ratio, so the first measured text replaces it.
    lowest.ratio = 21;
    const auto judge = [&](const Measure &measure) {
        ++measured;
        // Text not found in the rendering fails just as low contrast does.
        if (measure.glyphPixels == 0 || measure.ratio < 4.5)
            failures << QStringLiteral("%1: %2:1 over %3 pixels").arg(measure.what).arg(measure.ratio, 0, 'f', 2).arg(measure.glyphPixels);
        if (measure.ratio < lowest.ratio)
            lowest = measure;
    };
    // Each panel is shown before its widgets are gathered, because textWidgets keeps only visible
    // ones.
    for (int panel = frmMain::panelCount - 1; panel >= 0; --panel) {
        window->switchFrame(static_cast<frmMain::Panel>(panel));
        for (QWidget *widget : textWidgets(window.get()))
            judge(measureText(window.get(), widget));
    }
    panelPictures(*window, QStringLiteral("main-window-") + scheme);

    // The message lines are separated by \r\n.
    auto popup = showPopup(longTitle, QStringLiteral("Channel: ") + longChannel + QStringLiteral("\r\nStarts: 21:30\r\nDuration: 00:15"));
    QVERIFY(QTest::qWaitForWindowExposed(popup.get()));
    for (QWidget *widget : textWidgets(popup.get()))
        judge(measureText(popup.get(), widget));
    popup->grab().save(screenshotPath(QStringLiteral("popup-") + scheme));
    qInfo("%s scheme: %d texts measured, the lowest %.2f:1 (%s)", qPrintable(scheme), measured, lowest.ratio,
          qPrintable(lowest.what));
    // A floor on the count, so a run that finds hardly any texts cannot pass.
    QVERIFY2(measured > 30, "too few texts found to measure");
    for (const QString &failure : failures)
        qWarning("%s", qPrintable(failure));
    QVERIFY2(failures.isEmpty(), "texts below 4.5:1 (listed above)");
}

void tst_Appearance::nothingIsClippedAtAnyFontSize_data()
{
    QTest::addColumn<qreal>("points");
    // Five point sizes from 8 to 16; each row builds a new main window at that size.
    for (qreal points : {8.0, 9.0, 11.0, 14.0, 16.0})
        QTest::addRow("%g pt", points) << points;
}

void tst_Appearance::nothingIsClippedAtAnyFontSize()
{
    QFETCH(qreal, points);
    QFont font = m_font;
    font.setPointSizeF(points);
    QApplication::setFont(font);

    std::unique_ptr<frmMain> window = startWindow();
    QVERIFY(window);
    QStringList failures;
    const auto check = [&failures](QWidget *root) { failures << clippedTexts(root); };
    for (int panel = 0; panel < frmMain::panelCount; ++panel) {
        window->switchFrame(static_cast<frmMain::Panel>(panel));
        check(window.get());
    }
    // The toolbar's pictures grow with the font and stay whole in their buttons.
    for (QToolButton *button : window->findChildren<QToolButton *>()) {
        // A visible tool button shorter than its icon height would cut the picture.
        if (button->isVisible() && button->height() < button->iconSize().height())
            failures << QStringLiteral("%1: %2 high, its picture %3").arg(button->objectName()).arg(button->height()).arg(button->iconSize().height());
    }
    // qFuzzyCompare compares qreal values without exact equality.
    if (qFuzzyCompare(points, 14.0))
        panelPictures(*window, QStringLiteral("main-window-14pt"));

    // The tray menu sizes itself to its items.
    QMenu *menu = window->trayMenu();
    for (QAction *action : menu->actions()) {
        // Every text item must be narrower than the menu's preferred width.
        if (!action->isSeparator() && !action->text().isEmpty())
            QVERIFY(menu->fontMetrics().horizontalAdvance(action->text()) < menu->sizeHint().width());
    }

    // A popup grows with the font; what still does not fit is shortened, never cut.
    auto popup = showPopup(longTitle, QStringLiteral("Channel: ") + longChannel + QStringLiteral("\r\nStarts: 21:30\r\nDuration: 00:15"));
    QVERIFY(QTest::qWaitForWindowExposed(popup.get()));
    // Both labels lie inside the popup at exactly their size hint, so none of their text is cut.
    for (const char *name : {"lblCaption", "lblMessage"}) {
        auto *label = popup->findChild<QLabel *>(QLatin1String(name));
        const QRect inPopup(label->mapTo(popup.get(), QPoint(0, 0)), label->size());
        QVERIFY2(popup->rect().contains(inPopup), name);
        QCOMPARE(label->size(), label->sizeHint());
    }
    auto *close = popup->findChild<QLabel *>(QStringLiteral("imgClose"));
    auto *caption = popup->findChild<QLabel *>(QStringLiteral("lblCaption"));
    // The caption must end left of the close image, and end with an ellipsis (U+2026) because the
    // long title does not fit.
    QVERIFY(caption->geometry().right() < close->geometry().left());
    QVERIFY(caption->text().endsWith(QChar(0x2026)));
    // The message keeps its start; only the caption is shortened.
    QVERIFY(popup->findChild<QLabel *>(QStringLiteral("lblMessage"))->text().startsWith(QStringLiteral("Channel: Das Erste")));
    if (qFuzzyCompare(points, 14.0))
        popup->grab().save(screenshotPath(QStringLiteral("popup-14pt")));
    for (const QString &failure : failures)
        qWarning("%s", qPrintable(failure));
    QVERIFY2(failures.isEmpty(), "clipped texts (listed above)");
}

void tst_Appearance::popupPicturesAreCrispAtThePixelRatio()
{
    // Run once more with QT_SCALE_FACTOR=2 (see tests/CMakeLists.txt); at ratio 1 it checks the same.
    const qreal ratio = qApp->devicePixelRatio();
    std::unique_ptr<frmMain> window = startWindow();
    QVERIFY(window);
    auto popup = showPopup(QStringLiteral("Evening News"), QStringLiteral("Channel: 7\r\nStarts: 21:30\r\nDuration: 00:15"));
    QVERIFY(QTest::qWaitForWindowExposed(popup.get()));
    QCOMPARE(popup->devicePixelRatioF(), ratio);
    for (const char *name : {"imgClose", "imgBackground", "imgLogo"}) {
        const QPixmap picture = popup->findChild<QLabel *>(QLatin1String(name))->pixmap();
        // Each popup picture is drawn at the window's ratio; a picture at ratio 1 would be
        // stretched at ratio 2.
        QCOMPARE(picture.devicePixelRatio(), ratio);
    }
    const QImage shot = popup->grab().toImage();
    // A popup 200×100 in logical pixels grabs as 400×200 at ratio 2.
    QCOMPARE(shot.size(), popup->size() * ratio);
    // Pictures are saved only in the scaled run.
    if (ratio > 1) {
        popup->grab().save(screenshotPath(QStringLiteral("popup-2x")));
        window->switchFrame(frmMain::Panel::List);
        window->grab().save(screenshotPath(QStringLiteral("main-window-2x")));
    }
}

void tst_Appearance::guideIsReadableAndWholeAtEveryFontSize_data()
{
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("dark");
    // Each size in both schemes: ten rows.
    for (qreal points : {8.0, 10.0, 12.0, 14.0, 16.0}) {
        QTest::addRow("%g pt, light", points) << points << false;
        QTest::addRow("%g pt, dark", points) << points << true;
    }
}

// Run once more with QT_SCALE_FACTOR=2 (see tests/CMakeLists.txt). Every text of the guide, its
// cells, times, bars and bell marks included, is measured on what the window paints; its
// controls keep their texts whole and its rows hold two lines of the font.
void tst_Appearance::guideIsReadableAndWholeAtEveryFontSize()
{
    QFETCH(qreal, points);
    QFETCH(bool, dark);
    QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());
    QFont font = m_font;
    font.setPointSizeF(points);
    QApplication::setFont(font);

    auto store = ReminderStore::open(ReminderStore::defaultPath(), QStringLiteral("qerdamp"), Clock::current());
    TvListings listings(*store, *m_clock, m_home->filePath(QStringLiteral("listing.db")));
    const QString guide = m_home->filePath(QStringLiteral("guide.xml"));
    QFile file(guide);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(guideText()) > 0);
    file.close();
    QSignalSpy imported(&listings, &TvListings::importFinished);
    // The import runs in the background; the test waits up to 30 s for importFinished.
    QCOMPARE(listings.importFile(guide), TvListings::ImportRequest::Started);
    QVERIFY(imported.wait(30000));

    GuideWindow window(listings, *store, nullptr);
    window.setFetchFailure(QStringLiteral("The grabber ended with exit status 2."));
    window.resize(1100, 700);
    window.showGuide();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabGuide"));
    QStringList failures;
    int measured = 0;
    const auto judge = [&](const Measure &measure) {
        ++measured;
        if (measure.glyphPixels == 0 || measure.ratio < 4.5)
            failures << QStringLiteral("%1: %2:1 over %3 pixels").arg(measure.what).arg(measure.ratio, 0, 'f', 2).arg(measure.glyphPixels);
    };
    const QString scheme = dark ? QStringLiteral("dark") : QStringLiteral("light");
    // A suffix on the screenshot names for the scaled run.
    const QString ratio = qApp->devicePixelRatio() > 1 ? QStringLiteral("-2x") : QString();
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        // The view is a child of the tab page, or the page itself.
        auto *view = tabs->widget(tab)->findChild<GuideView *>();
        if (!view)
            view = qobject_cast<GuideView *>(tabs->widget(tab));
        if (view) {
            view->goToNow();
            QVERIFY2(view->selection(), "nothing selected at now");
        } else {
            // The search, its field empty, lists what is on now: its first row chosen.
            auto *found = tabs->widget(tab)->findChild<QTableView *>(QStringLiteral("grdGuideSearch"));
            QVERIFY(found);
            QTRY_VERIFY(found->model()->rowCount() > 0);
            found->selectRow(0);
        }
        // The view and the details browser are measured directly, whether or not textWidgets
        // picked them up.
        for (QWidget *widget : textWidgets(&window))
            judge(measureText(&window, widget));
        if (view)
            judge(measureText(&window, view));
        judge(measureText(&window, window.findChild<QTextBrowser *>(QStringLiteral("txtGuideDetails"))));
        failures << clippedTexts(&window);
        if (!view)
            continue;
        // A programme's box holds its two lines: title, then episode title or time.
        const int twoLines = 2 * view->fontMetrics().height();
        for (const GuideView::Item &item : view->visibleItems()) {
            // Only items wholly inside the viewport are judged. Items cut by the top or bottom
            // edge show only part of their height.
            if (item.rect.height() < twoLines && item.rect.top() > 0 && item.rect.bottom() < view->viewport()->height() - 1)
                failures << QStringLiteral("%1: %2 high, its two lines %3").arg(item.name).arg(item.rect.height()).arg(twoLines);
        }
        // Pictures are saved only at 10 pt: tab 0 as the now-and-next guide, every other tab as
        // the timeline.
        if (qFuzzyCompare(points, 10.0))
            window.grab().save(screenshotPath((tab == 0 ? QStringLiteral("guide-now-next-") : QStringLiteral("guide-timeline-")) + scheme + ratio));
    }
    qInfo("%g pt, %s: %d texts measured", points, qPrintable(scheme), measured);
    for (const QString &failure : failures)
        qWarning("%s", qPrintable(failure));
    QVERIFY2(failures.isEmpty(), "guide texts below 4.5:1 or cut (listed above)");
}

QTEST_MAIN(tst_Appearance)
#include "tst_Appearance.moc"
