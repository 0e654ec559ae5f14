// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/KeyFilter.h"

#include <QLineEdit>
#include <QTest>

class tst_KeyFilter : public QObject
{
    Q_OBJECT

private slots:
    void showNameKey_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("allowed");
        const QString passes = QStringLiteral("aZz0 9!#$%()/:;<=>?@[\\]{|}~");
        for (const QChar c : passes)
            QTest::addRow("'%c' passes", c.toLatin1()) << int(c.unicode()) << true;
        // None of these punctuation marks may be typed into a show name.
        const QString refused = QStringLiteral("\"&'*+,-.^_`");
        for (const QChar c : refused)
            QTest::addRow("'%c' refused", c.toLatin1()) << int(c.unicode()) << false;
        // Backspace (8) passes. Other control codes, code 127 and 0xe9, which is outside ASCII,
        // are refused.
        QTest::newRow("backspace passes") << 8 << true;
        QTest::newRow("other control code refused") << 1 << false;
        QTest::newRow("delete code refused") << 127 << false;
        QTest::newRow("e acute refused") << 0xe9 << false;
    }

    void showNameKey()
    {
        QFETCH(int, code);
        QFETCH(bool, allowed);
        QCOMPARE(KeyFilter::showNameKey(code), allowed);
    }

    void digitKey_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("0") << int('0') << true;
        QTest::newRow("9") << int('9') << true;
        QTest::newRow("backspace") << 8 << true;
        QTest::newRow("minus") << int('-') << false;
        QTest::newRow("blank") << int(' ') << false;
        QTest::newRow("letter") << int('a') << false;
        // '/' and ':' sit just below '0' and just above '9', so these rows test both ends of the
        // digit range.
        QTest::newRow("slash, below the digits") << int('/') << false;
        QTest::newRow("colon, above the digits") << int(':') << false;
    }

    void digitKey()
    {
        QFETCH(int, code);
        QFETCH(bool, allowed);
        QCOMPARE(KeyFilter::digitKey(code), allowed);
    }

    // Refused characters are not typed, while editing keys and shortcuts keep working and
    // pasted text is not filtered.
    void filtersOnlyTypedCharacters()
    {
        QLineEdit edit;
        // The filter is parented to the edit and is deleted with it. It gets showNameKey as its
        // test for each typed character.
        edit.installEventFilter(new KeyFilter(KeyFilter::showNameKey, &edit));
        QTest::keyClicks(&edit, QStringLiteral("Grey's \"Anatomy\" - 2.0"));
        // The apostrophe, quotes, minus and dot are dropped, leaving two spaces where " - " was.
        QCOMPARE(edit.text(), QStringLiteral("Greys Anatomy  20"));

        QTest::keyClick(&edit, Qt::Key_Backspace);
        QTest::keyClick(&edit, Qt::Key_Home);
        QTest::keyClick(&edit, Qt::Key_Delete);
        // Backspace removed the final 0, and Home followed by Delete removed the G, so editing
        // keys still pass the filter.
        QCOMPARE(edit.text(), QStringLiteral("reys Anatomy  2"));

        QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
        QVERIFY(edit.hasSelectedText());
        // insert() sends no key events, so the refused "-" characters land as given.
        edit.insert(QStringLiteral("x -- y"));
        QCOMPARE(edit.text(), QStringLiteral("x -- y"));
    }
};

QTEST_MAIN(tst_KeyFilter)
#include "tst_KeyFilter.moc"
