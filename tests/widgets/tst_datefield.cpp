/*
 * Drives QDateEdit widgets prepared by DateField in a shown, active window with simulated keys and
 * clicks: opening and closing the calendar popup, choosing the part of the date a click lands in,
 * and fitting every week of a month in the open calendar. initTestCase sets the Portuguese locale,
 * which the expected text 04/03/2026 relies on, and cleanup clears the application style sheet
 * that the calendar test may set.
 */
#include "DateField.h"
#include "VisualStyle.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

class TestDateField : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal)); }
    void cleanup() { qApp->setStyleSheet(QString()); }
    void keysOpenTheCalendar_data();
    void keysOpenTheCalendar();
    void clickChoosesThePartToType_data();
    void clickChoosesThePartToType();
    void calendarShowsEveryWeek_data();
    void calendarShowsEveryWeek();
};

void TestDateField::keysOpenTheCalendar_data()
{
    // Key and modifiers are stored as ints in the data columns and cast back to Qt types when
    // pressed.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("F4") << int(Qt::Key_F4) << int(Qt::NoModifier);
    QTest::newRow("Alt+Down") << int(Qt::Key_Down) << int(Qt::AltModifier);
    QTest::newRow("Alt+Up") << int(Qt::Key_Up) << int(Qt::AltModifier);
}

// The keys of a drop-down list open the calendar and leave the date alone;
// Escape closes it, Enter takes the day chosen with the arrows.
void TestDateField::keysOpenTheCalendar()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QWidget window;
    auto *edit = new QDateEdit(&window);
    DateField::prepareCalendarPopup(edit);
    edit->setDate(QDate(2026, 3, 13));
    window.show();
    QApplication::setActiveWindow(&window);
    edit->setFocus();
    // The window must be active for the simulated keys to reach the field.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCalendarWidget *calendar = edit->calendarWidget();
    QVERIFY(!calendar->isVisible());
    QTest::keyClick(edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // The popup appears through the event loop, so the check retries until it shows.
    QTRY_VERIFY(calendar->isVisible());
    QCOMPARE(edit->date(), QDate(2026, 3, 13));
    // Escape goes to the widget holding focus, which by then is inside the popup, not the field.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!calendar->isVisible());
    QCOMPARE(edit->date(), QDate(2026, 3, 13));

    QTest::keyClick(edit, Qt::Key_F4);
    QTRY_VERIFY(calendar->isVisible());
    QWidget *days = QApplication::focusWidget();
    // Right moves the chosen day from 13 to 14 March, and Return takes it and closes the popup.
    QTest::keyClick(days, Qt::Key_Right);
    QTest::keyClick(days, Qt::Key_Return);
    QTRY_VERIFY(!calendar->isVisible());
    QCOMPARE(edit->date(), QDate(2026, 3, 14));
}

void TestDateField::clickChoosesThePartToType_data()
{
    QTest::addColumn<int>("at"); // a character of the text "04/03/2026"
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("date");
    // At 1 the click is inside 04, at 4 inside 03 and at 8 inside 2026, so typing 13, 11 or 2025
    // replaces the day, the month or the year of 4 March 2026.
    QTest::newRow("inside the day") << 1 << "13" << QDate(2026, 3, 13);
    QTest::newRow("inside the month") << 4 << "11" << QDate(2026, 11, 4);
    QTest::newRow("inside the year") << 8 << "2025" << QDate(2025, 3, 4);
}

// A click inside a part of the date, then digits: they take the part's
// place, as they do after Tab.
void TestDateField::clickChoosesThePartToType()
{
    QFETCH(int, at);
    QFETCH(QString, typed);
    QFETCH(QDate, date);
    QWidget window;
    auto *edit = new QDateEdit(&window);
    edit->setDisplayFormat(DateField::fourDigitYearFormat());
    DateField::prepareCalendarPopup(edit);
    edit->setDate(QDate(2026, 3, 4));
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *text = edit->findChild<QLineEdit *>();
    QCOMPARE(text->text(), QStringLiteral("04/03/2026"));
    text->setCursorPosition(at);
    // The click point is the centre of the cursor rectangle at that character; the cursor is then
    // put back at 0 so only the click can move it.
    const QPoint click = text->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    text->setCursorPosition(0);
    QTest::mouseClick(text, Qt::LeftButton, {}, click);
    // A selected section shows the click chose the part, and the digits then replace it.
    QTRY_VERIFY(text->hasSelectedText());
    for (const QChar digit : typed)
        QTest::keyClick(QApplication::focusWidget(), digit.toLatin1());
    QCOMPARE(edit->date(), date);
}

void TestDateField::calendarShowsEveryWeek_data()
{
    QTest::addColumn<bool>("programLook");
    QTest::newRow("plain") << false;
    QTest::newRow("program's look") << true;
}

// A month spans six rows of days at most: the open calendar shows each of
// them whole, with the heading of the weekdays.
void TestDateField::calendarShowsEveryWeek()
{
    QFETCH(bool, programLook);
    if (programLook)
        qApp->setStyleSheet(VisualStyle::styleSheet());
    QWidget window;
    auto *edit = new QDateEdit(&window);
    DateField::prepareCalendarPopup(edit);
    edit->setDate(QDate(2026, 8, 31)); // August 2026 spans six weeks
    window.show();
    QApplication::setActiveWindow(&window);
    edit->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(edit, Qt::Key_F4);
    QCalendarWidget *calendar = edit->calendarWidget();
    QTRY_VERIFY(calendar->isVisible());
    // The day table is looked up by the object name qt_calendar_calendarview; the test fails if
    // none is found.
    auto *view = calendar->findChild<QTableView *>(QStringLiteral("qt_calendar_calendarview"));
    QVERIFY(view);
    // Sum of the heights of all model rows, the weekday heading among them.
    auto rows = [view] {
        int height = 0;
        for (int r = 0; r < view->model()->rowCount(); ++r)
            height += view->rowHeight(r);
        return height;
    };
    // The layout settles after showing, so the fit is retried until it holds; on failure the
    // message prints both heights.
    QTRY_VERIFY2(rows() <= view->viewport()->height(),
                 qPrintable(QStringLiteral("%1 > %2").arg(rows()).arg(view->viewport()->height())));
    // Seven rows: the weekday heading plus six weeks.
    QCOMPARE(view->model()->rowCount(), 7);
    // With SORTEIRA_SHOT_DIR set, a picture of the popup's window is saved there, named after the
    // data row.
    if (!qEnvironmentVariableIsEmpty("SORTEIRA_SHOT_DIR"))
        calendar->window()->grab().save(qEnvironmentVariable("SORTEIRA_SHOT_DIR") +
                                        QStringLiteral("/calendar-%1.png").arg(programLook));
    // Escape closes the popup before the window is destroyed.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
}

QTEST_MAIN(TestDateField)
#include "tst_datefield.moc"
