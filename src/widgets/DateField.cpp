#include "DateField.h"

#include "GameRules.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDate>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTextCharFormat>
#include <QTimer>

namespace DateField {

namespace {

// Weekend days on the calendar's light surface, at least 4.5 to 1.
const QColor WeekendRed(176, 0, 0);

// Opens the calendar as a click on the field's arrow does: Qt offers no
// other way in.
void openCalendar(QDateEdit *edit)
{
    QStyleOptionComboBox option;
    option.initFrom(edit);
    option.editable = true;
    option.frame = true;
    option.subControls = QStyle::SC_All;
    QRect arrow =
        edit->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, edit);
    if (!arrow.isValid() || !edit->rect().contains(arrow.center()))
        arrow = QRect(edit->width() - 10, 0, 8, edit->height());
    const QPointF at = arrow.center();
    QMouseEvent press(QEvent::MouseButtonPress, at, edit->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, edit->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &release);
}

// Grows the open calendar until its six rows of days stand whole: its size
// is measured without the style sheet's borders and padding.
void fitCalendar(QCalendarWidget *calendar)
{
    auto *view = calendar->findChild<QTableView *>(QStringLiteral("qt_calendar_calendarview"));
    if (!view || !view->model())
        return;
    int rows = 0;
    for (int r = 0; r < view->model()->rowCount(); ++r)
        rows += view->rowHeight(r);
    const int missing = rows - view->viewport()->height();
    if (missing > 0) {
        QWidget *popup = calendar->window();
        popup->resize(popup->width(), popup->height() + missing);
    }
}

class CalendarFit : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            auto *calendar = static_cast<QCalendarWidget *>(watched);
            QTimer::singleShot(0, calendar, [calendar] { fitCalendar(calendar); });
        }
        return false;
    }
};

class CalendarKeys : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool alt = key->modifiers() & Qt::AltModifier;
        if (key->key() == Qt::Key_F4 ||
            (alt && (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up))) {
            openCalendar(static_cast<QDateEdit *>(watched));
            return true;
        }
        return false;
    }
};

// A click in the field chooses the part under it (day, month or year), so
// that digits typed next replace it: with only a cursor inside a whole
// part, the field would refuse them.
class PartUnderClick : public QObject
{
public:
    explicit PartUnderClick(QDateEdit *edit) : QObject(edit), m_edit(edit) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease &&
            !static_cast<QLineEdit *>(watched)->hasSelectedText())
            QTimer::singleShot(0, m_edit, [edit = m_edit] {
                if (edit->hasFocus())
                    edit->setSelectedSection(edit->currentSection());
            });
        return false;
    }

private:
    QDateEdit *m_edit;
};

} // namespace

void prepareCalendarPopup(QDateEdit *edit)
{
    edit->setCalendarPopup(true);
    edit->installEventFilter(new CalendarKeys(edit));
    if (auto *text = edit->findChild<QLineEdit *>())
        text->installEventFilter(new PartUnderClick(edit));
    QCalendarWidget *calendar = edit->calendarWidget();
    if (!calendar)
        return;
    calendar->installEventFilter(new CalendarFit(calendar));
    QTextCharFormat weekend;
    weekend.setForeground(WeekendRed);
    calendar->setWeekdayTextFormat(Qt::Saturday, weekend);
    calendar->setWeekdayTextFormat(Qt::Sunday, weekend);
}

void prepareReadOnly(QDateEdit *edit)
{
    edit->setReadOnly(true);
    edit->setButtonSymbols(QAbstractSpinBox::NoButtons);
    edit->setDisplayFormat(fourDigitYearFormat());
    // The field's lowest date stands for "no date" and shows as a blank.
    edit->setSpecialValueText(QStringLiteral(" "));
    edit->setDate(edit->minimumDate());
}

void show(QDateEdit *edit, const QDate &date)
{
    edit->setDate(date.isValid() ? date : edit->minimumDate());
}

QString fourDigitYearFormat(const QLocale &locale)
{
    return rules::FourDigitYearFormat(locale);
}

} // namespace DateField
