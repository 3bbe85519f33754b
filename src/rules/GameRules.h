#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <optional>

// The vocabulary of the game: draw keys, contest keys, draw dates and weeks.
namespace rules {

constexpr int MaxNumber = 50;
constexpr int MaxStar = 12;
constexpr int MaxBetNumbers = 11;
constexpr int MaxBetStars = 12;

// Five distinct numbers and two distinct stars; 0 marks an empty position.
struct DrawKey
{
    std::array<int, 5> numbers{};
    std::array<int, 2> stars{};
};

// The number and star positions of one bet; empty positions hold 0.
using NumberPositions = std::array<int, MaxBetNumbers>;
using StarPositions = std::array<int, MaxBetStars>;

struct Hits
{
    int numbers = 0;
    int stars = 0;
    bool operator==(const Hits &o) const { return numbers == o.numbers && stars == o.stars; }
};

Hits CountHits(const DrawKey &key, const NumberPositions &numbers, const StarPositions &stars);

// The prize tier 1 to 13 of a hit pattern, 0 for no prize.
int TierForHits(int numberHits, int starHits);
inline int TierForHits(const Hits &h)
{
    return TierForHits(h.numbers, h.stars);
}

// Marking a draw key, as the draws and search windows do: a value already in
// the list is taken out; another is added while the list holds fewer than five
// numbers (two stars), and refused when it is full.
enum class KeyMark
{
    Removed,
    Added,
    Full
};
KeyMark ToggleKeyMark(QStringList &list, int value, bool number);

// Order of the selection lists: shorter text first, then character order.
int CompareNumberTexts(const QString &a, const QString &b);
// Puts a selection list in that order.
void SortNumberTexts(QStringList &list);

struct ContestKey
{
    int n = 0;
    int year = 0;
};

// "23/2014" -> (23, 2014). No value when either piece is not a decimal integer.
std::optional<ContestKey> ParseContestKey(const QString &key);
QString FormatContestKey(int n, int year);

// Weekdays numbered 1 (Sunday) to 7 (Saturday); draws fall on 3 and 6.
int DayOfWeek(const QDate &date);
constexpr int Tuesday = 3;
constexpr int Friday = 6;

// The draw that follows the latest one: Tuesday -> Friday (+3), anything else +4.
QDate NextDrawDate(const QDate &latest);
// The contest key that follows the latest draw's key and date; no value when the
// latest key does not parse.
std::optional<QString> NextContestKey(const QString &latestKey, const QDate &latestDate);

// The periods of the game's rules. Stars were drawn from 1 to 9 until 9 May
// 2011, from 1 to 11 until 26 September 2016, and from 1 to 12 since.
// Tuesday draws and the tier of 2 numbers alone came on 10 May 2011.
inline const QDate ElevenStarsFrom{2011, 5, 10};
inline const QDate TwelveStarsFrom{2016, 9, 27};
// The highest star a draw of `date` could hold.
int StarPool(const QDate &date);
// Whether a draw of `date` paid 2 numbers without a star (tier 13).
bool HasTwoNumbersTier(const QDate &date);

// ISO 8601 week of the year (1 to 53).
int WeekNumber(const QDate &date);
// "terça-feira, Semana 12" in the active language.
QString WeekLabel(const QDate &date);
// Weekday name of weekday 1 (Sunday) to 7 in the active language.
QString WeekdayName(int weekday);

// The locale's short date format with the day and month in two digits and
// the year in four: "22/05/2026" in Spain.
QString FourDigitYearFormat(const QLocale &locale = QLocale());
// A date in that format: "08/01/2027" in Portugal.
QString DateText(const QDate &date, const QLocale &locale = QLocale());

// Dates as DateText writes them, for many dates in one locale: the format is
// looked up once, and a format of days, months (numbers or names) and
// four-digit years between plain separators, in a locale that writes the
// digits 0 to 9, is written without the general formatter.
class DateTexts
{
public:
    explicit DateTexts(const QLocale &locale = QLocale());
    QString operator()(const QDate &date) const;

private:
    struct Part
    {
        char field = 0; // 'd', 'M' or 'y'; 0 for the separator text
        int width = 0;  // digits at least
        QString text;
        QStringList names; // of the months (1 to 12) or weekdays (Monday to Sunday)
    };
    QLocale m_locale;
    QString m_format;
    QVector<Part> m_parts; // empty: every date goes through the locale
};

} // namespace rules
