// SPDX-License-Identifier: GPL-3.0-or-later
// Showbell in German, as a user with LANGUAGE=de and LANG=de_DE.UTF-8 starts it: every panel,
// the tray menu, the TV guide and its Channels dialog, the listing source dialog and an alert
// are built, and none of their texts, tooltips, accessible names, help lines or window titles
// may still be an English text that the German translation has an entry for; the fixed-size
// main window's labels and buttons hold their German texts whole.
#include "alerts/ShowAlert.h"
#include "app/Translations.h"
#include "app/frmMain.h"
#include "guide/ChannelsDialog.h"
#include "platform/core/SettingsStore.h"
#include "popup/frmPopUpMessage.h"
#include "support/FakeClock.h"
#include "support/MessageBoxRecorder.h"
#include "support/TempStore.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QXmlStreamReader>

namespace {

// The English texts of the translation file whose German differs, as exact texts and, for those
// with place markers (%1, %n), as patterns where a marker stands for any text.
struct EnglishTexts
{
    QSet<QString> exact;
    QList<QRegularExpression> patterns;

    // The text as it is, without its accelerator marks, and as a button's accessible name is
    // made from it.
    static QStringList shapes(const QString &source)
    {
        QString bare = QString(source).remove(QRegularExpression(QStringLiteral("&(?!&)")));
        return {source, bare, QString(bare).remove(QStringLiteral("...")).trimmed()};
    }

    void add(const QString &source)
    {
        static const QRegularExpression marker(QStringLiteral("%L?(\\d+|n)"));
        for (const QString &shape : shapes(source)) {
            if (!shape.contains(marker)) {
                exact.insert(shape);
                continue;
            }
            // Markers alone, or with a word or two of punctuation, would match German too.
            QString words = shape;
            if (words.remove(marker).count(QRegularExpression(QStringLiteral("[A-Za-z]"))) < 4)
                continue;
            QString pattern;
            qsizetype from = 0;
            for (QRegularExpressionMatchIterator it = marker.globalMatch(shape); it.hasNext();) {
                const QRegularExpressionMatch found = it.next();
                pattern +=
                    QRegularExpression::escape(shape.mid(from, found.capturedStart() - from)) + QStringLiteral(".*");
                from = found.capturedEnd();
            }
            pattern += QRegularExpression::escape(shape.mid(from));
            patterns.append(QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                                               QRegularExpression::DotMatchesEverythingOption));
        }
    }

    bool english(const QString &text) const
    {
        if (text.trimmed().isEmpty())
            return false;
        if (exact.contains(text) || exact.contains(text.trimmed()))
            return true;
        return std::any_of(patterns.begin(), patterns.end(),
                           [&](const QRegularExpression &pattern) { return pattern.match(text).hasMatch(); });
    }
};

EnglishTexts readEnglishTexts(const QString &tsFile)
{
    EnglishTexts texts;
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader xml(&file);
    QString source;
    QStringList translations;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("message")) {
            source.clear();
            translations.clear();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("translation")) {
            // Plural forms are elements of their own; a plain translation is text.
            while (!(xml.isEndElement() && xml.name() == QLatin1String("translation")) && !xml.atEnd()) {
                xml.readNext();
                if (xml.isCharacters() && !xml.isWhitespace())
                    translations << xml.text().toString();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            if (!translations.contains(source))
                texts.add(source);
        }
    }
    return texts;
}

// Every text a user sees or hears from one widget, each with where it was found.
void collect(QWidget *widget, QList<std::pair<QString, QString>> &found)
{
    const QString where =
        QStringLiteral("%1 (%2)").arg(widget->objectName(), QString::fromLatin1(widget->metaObject()->className()));
    const auto add = [&](const QString &what, const QString &text) {
        found.append({where + QLatin1Char(' ') + what, text});
    };
    add(QStringLiteral("tooltip"), widget->toolTip());
    add(QStringLiteral("accessible name"), widget->accessibleName());
    add(QStringLiteral("accessible description"), widget->accessibleDescription());
    add(QStringLiteral("help line"), widget->property("showbellHelp").toString());
    if (widget->isWindow())
        add(QStringLiteral("window title"), widget->windowTitle());
    if (QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget)) {
        add(QStringLiteral("screen reader name"), accessible->text(QAccessible::Name));
        add(QStringLiteral("screen reader description"), accessible->text(QAccessible::Description));
    }
    if (auto *label = qobject_cast<QLabel *>(widget))
        add(QStringLiteral("text"), label->text());
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        add(QStringLiteral("text"), button->text());
    if (auto *box = qobject_cast<QGroupBox *>(widget))
        add(QStringLiteral("title"), box->title());
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        add(QStringLiteral("placeholder"), edit->placeholderText());
    if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        for (int i = 0; i < combo->count(); ++i)
            add(QStringLiteral("item"), combo->itemText(i));
    }
    if (auto *list = qobject_cast<QListWidget *>(widget)) {
        for (int i = 0; i < list->count(); ++i) {
            add(QStringLiteral("item"), list->item(i)->text());
            add(QStringLiteral("item spoken"), list->item(i)->data(Qt::AccessibleTextRole).toString());
        }
    }
    if (auto *tabs = qobject_cast<QTabWidget *>(widget)) {
        for (int i = 0; i < tabs->count(); ++i)
            add(QStringLiteral("tab"), tabs->tabText(i));
    }
    if (auto *table = qobject_cast<QTableView *>(widget); table && table->model()) {
        for (int i = 0; i < table->model()->columnCount(); ++i) {
            if (!table->isColumnHidden(i))
                add(QStringLiteral("column"), table->model()->headerData(i, Qt::Horizontal).toString());
        }
    }
    for (QAction *action : widget->actions()) {
        add(QStringLiteral("action"), action->text());
        add(QStringLiteral("action tooltip"), action->toolTip());
    }
    for (QMenu *menu : widget->findChildren<QMenu *>(Qt::FindDirectChildrenOnly))
        add(QStringLiteral("menu title"), menu->title());
}

// Labels and buttons of the fixed-size main window whose German text is wider than they are.
QStringList clipped(QWidget *window)
{
    QStringList cut;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (auto *tabs = qobject_cast<QTabBar *>(widget); tabs && widget->isVisibleTo(window)) {
            if (tabs->sizeHint().width() > tabs->width())
                cut << QStringLiteral("the tabs \"%1\" (%2 wide, need %3)")
                           .arg(tabs->tabText(0))
                           .arg(tabs->width())
                           .arg(tabs->sizeHint().width());
            continue;
        }
        if (!widget->isVisibleTo(window)
            || !(qobject_cast<QLabel *>(widget) || qobject_cast<QAbstractButton *>(widget)))
            continue;
        // A tab bar's own scroll arrows have no text; the bar itself must hold its tabs.
        if (qobject_cast<QTabBar *>(widget->parentWidget()))
            continue;
        // A button that shows only its icon (a line edit's clear button) has no text to cut.
        if (auto *tool = qobject_cast<QToolButton *>(widget); tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly
                                                              && !tool->icon().isNull())
            continue;
        if (auto *label = qobject_cast<QLabel *>(widget); label && (label->wordWrap() || !label->pixmap().isNull()))
            continue;
        if (widget->sizeHint().width() > widget->width()) {
            auto *label = qobject_cast<QLabel *>(widget);
            const QString text = label ? label->text() : static_cast<QAbstractButton *>(widget)->text();
            cut << QStringLiteral("\"%1\" (%2 wide, needs %3)")
                       .arg(text)
                       .arg(widget->width())
                       .arg(widget->sizeHint().width());
        }
    }
    return cut;
}

void collectWindow(QWidget *window, QList<std::pair<QString, QString>> &found)
{
    collect(window, found);
    for (QWidget *child : window->findChildren<QWidget *>())
        collect(child, found);
}

} // namespace

class tst_GermanTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void followsTheUsersLanguage_data();
    void followsTheUsersLanguage();
    void everyWindowSpeaksGerman();
    void countsTakeGermanPluralForms();

private:
    QStringList englishIn(const QList<std::pair<QString, QString>> &found) const;

    std::unique_ptr<Translations> m_translations;
    EnglishTexts m_english;
    QTemporaryDir m_home;
};

void tst_GermanTexts::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CACHE_HOME", m_home.filePath(QStringLiteral("cache")).toUtf8());
    // No grabbers to ask: the listing source dialog shows its choices at once.
    qputenv("PATH", m_home.path().toUtf8());
    m_translations = std::make_unique<Translations>(QLocale::system().uiLanguages());
    QCOMPARE(m_translations->language(), QStringLiteral("de"));
    m_english =
        readEnglishTexts(qEnvironmentVariable("SHOWBELL_SOURCE_DIR") + QStringLiteral("/translations/showbell_de.ts"));
    // The file was read: its everyday words are among the English texts.
    QVERIFY(m_english.english(QStringLiteral("Todays Reminders")));
    QVERIFY(m_english.english(QStringLiteral("Snooze")));
}

void tst_GermanTexts::followsTheUsersLanguage_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("German") << QStringList{QStringLiteral("de-DE")} << QStringLiteral("de");
    QTest::newRow("German of Austria") << QStringList{QStringLiteral("de_AT")} << QStringLiteral("de");
    QTest::newRow("first choice without a translation")
        << QStringList{QStringLiteral("fr"), QStringLiteral("de")} << QStringLiteral("de");
    QTest::newRow("English before German") << QStringList{QStringLiteral("en-GB"), QStringLiteral("de")} << QString();
    QTest::newRow("C locale") << QStringList{QStringLiteral("C")} << QString();
    QTest::newRow("none of ours") << QStringList{QStringLiteral("fr"), QStringLiteral("it")} << QString();
}

// The first of the user's languages that Showbell speaks is taken; English, the code's own,
// counts as spoken.
void tst_GermanTexts::followsTheUsersLanguage()
{
    QFETCH(QStringList, languages);
    QFETCH(QString, spoken);
    m_translations.reset();
    {
        const Translations translations(languages);
        QCOMPARE(translations.language(), spoken);
        QCOMPARE(QCoreApplication::translate("TrayMenu", "Todays Reminders") == QLatin1String("Todays Reminders"),
                 spoken.isEmpty());
        if (!spoken.isEmpty()) {
            // Qt's own dialogs speak it too.
            QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
        }
    }
    QCOMPARE(QCoreApplication::translate("TrayMenu", "Todays Reminders"), QStringLiteral("Todays Reminders"));
    m_translations = std::make_unique<Translations>(QLocale::system().uiLanguages());
}

void tst_GermanTexts::everyWindowSpeaksGerman()
{
    FakeClock clock(QDateTime(QDate(2026, 12, 14), QTime(21, 24, 50)));
    TempStore store(clock);
    SettingsStore::setValue(QStringLiteral("MinimizeOnStart"), QStringLiteral("0"));
    MessageBoxRecorder boxes;
    QList<std::pair<QString, QString>> found;
    {
        frmMain window(clock, [&store](const Clock &) { return store.openAgain(); });
        QVERIFY(window.Initialize());
        for (frmMain::Panel panel : {frmMain::Panel::List, frmMain::Panel::NewReminder, frmMain::Panel::Settings,
                                     frmMain::Panel::About, frmMain::Panel::Listing, frmMain::Panel::EditReminder}) {
            window.switchFrame(panel);
            collectWindow(&window, found);
            const QStringList cut = clipped(&window);
            QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("Cut off: ") + cut.join(QStringLiteral(", "))));
        }
        QVERIFY(window.trayMenu());
        collectWindow(window.trayMenu(), found);
        found.append({QStringLiteral("tray tip"), window.trayTip()});
        found.append({QStringLiteral("caption"), window.captionText()});
        // The TV guide and the listing source dialog, opened as the tray opens them.
        for (const char *item : {"mnuTvGuide", "mnuListingSource"}) {
            QAction *action = window.trayMenu()->findChild<QAction *>(QLatin1String(item));
            QVERIFY2(action, item);
            action->trigger();
        }
        int opened = 0;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top != &window && top->isVisible() && !qobject_cast<QMenu *>(top)) {
                collectWindow(top, found);
                ++opened;
            }
        }
        QCOMPARE(opened, 2);
    }

    // The guide's "Channels" dialog with a favourite and a hidden channel, and its refusal of a
    // choice that hides every channel.
    {
        ChannelsDialog channels({{Channel{QStringLiteral("eins.example.org"), QStringLiteral("Eins")}, true, true},
                                 {Channel{QStringLiteral("zwei.example.org"), QStringLiteral("Zwei")}, false, false}},
                                true);
        collectWindow(&channels, found);
        auto *list = channels.findChild<QListWidget *>();
        QVERIFY(list);
        list->item(0)->setCheckState(Qt::Unchecked);
        channels.accept();
        QCOMPARE(boxes.shown().size(), 1);
        found.append({QStringLiteral("channels refused"), boxes.shown().first().text});
        found.append({QStringLiteral("channels refused title"), boxes.shown().first().title});
        boxes.clear();
    }

    frmPopUpMessage popup;
    popup.setSnoozable(true);
    // Its snooze menu, as a right-click opens it.
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(5, 5));
    QApplication::sendEvent(&popup, &rightClick);
    QVERIFY(popup.findChild<QMenu *>(QStringLiteral("mnuSnooze")));
    collectWindow(&popup, found);
    const QDateTime start(QDate(2026, 12, 14), QTime(20, 15));
    for (int minutes : {-5, -1, 0, 1, 5})
        found.append({QStringLiteral("alert time words"), ShowAlert::timeWords(start, start.addSecs(-60 * minutes))});

    QVERIFY(found.size() > 200);
    const QStringList english = englishIn(found);
    QVERIFY2(english.isEmpty(), qPrintable(QStringLiteral("Still English:\n") + english.join(QLatin1Char('\n'))));
    QVERIFY(boxes.shown().isEmpty());
}

void tst_GermanTexts::countsTakeGermanPluralForms()
{
    const QDateTime start(QDate(2026, 12, 14), QTime(20, 15));
    QCOMPARE(ShowAlert::timeWords(start, start.addSecs(-60)), QStringLiteral("in 1 Minute"));
    QCOMPARE(ShowAlert::timeWords(start, start.addSecs(-60 * 21)), QStringLiteral("in 21 Minuten"));
    QCOMPARE(ShowAlert::timeWords(start, start.addSecs(60 * 2)), QStringLiteral("vor 2 Minuten begonnen"));
}

QStringList tst_GermanTexts::englishIn(const QList<std::pair<QString, QString>> &found) const
{
    QStringList english;
    for (const auto &[where, text] : found) {
        for (const QString &line : text.split(QRegularExpression(QStringLiteral("[\r\n]+")))) {
            if (m_english.english(line) && !english.contains(where + QStringLiteral(": ") + line))
                english << where + QStringLiteral(": ") + line;
        }
    }
    return english;
}

QTEST_MAIN(tst_GermanTexts)
#include "tst_GermanTexts.moc"
