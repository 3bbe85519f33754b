/*
 * Implements the game's rule helpers: counting hits, looking up the prize tier in the shared tier
 * table, marking and ordering selection lists, parsing contest keys and finding the next one,
 * draw-date arithmetic and locale date texts. DateTexts parses the four-digit-year format once, in
 * its constructor, into parts that operator() replays for each date. When parsing gives up, the
 * parts stay empty and every date goes through the locale formatter instead.
 */
#include "GameRules.h"

#include "PrizeTiers.h"

#include <QCoreApplication>

#include <algorithm>

namespace rules {

Hits CountHits(const DrawKey &key, const NumberPositions &numbers, const StarPositions &stars)
{
    Hits hits;
    // Zero marks an empty bet position, so it is skipped; a zero in the key then can never match
    // either.
    for (int drawn : key.numbers)
        for (int n : numbers)
            if (n != 0 && n == drawn)
                ++hits.numbers;
    for (int drawn : key.stars)
        for (int s : stars)
            if (s != 0 && s == drawn)
                ++hits.stars;
    return hits;
}

int TierForHits(int numberHits, int starHits)
{
    // Returns the first tier in Tiers() whose pattern equals both counts exactly; any pattern the
    // table lacks gives 0.
    for (const TierInfo &t : Tiers())
        if (t.numberHits == numberHits && t.starHits == starHits)
            return t.tier;
    return 0;
}

KeyMark ToggleKeyMark(QStringList &list, int value, bool number)
{
    const QString text = QString::number(value);
    // removeAll drops every copy of the text. Removal is checked before fullness, so a full list
    // can still lose a value.
    if (list.removeAll(text) > 0)
        return KeyMark::Removed;
    // The limits are five for numbers and two for stars; at the limit the list is left unchanged.
    if (list.size() >= (number ? 5 : 2))
        return KeyMark::Full;
    list << text;
    return KeyMark::Added;
}

int CompareNumberTexts(const QString &a, const QString &b)
{
    // Digit texts without leading zeros compare by length first, so "9" sorts before "10"; texts
    // of equal length fall back to character order, which then matches numeric order.
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b, Qt::CaseSensitive);
}

void SortNumberTexts(QStringList &list)
{
    std::sort(list.begin(), list.end(),
              [](const QString &a, const QString &b) { return CompareNumberTexts(a, b) < 0; });
}

static std::optional<int> parseDecimal(const QString &text)
{
    // An empty piece is refused before conversion; toInt's ok flag refuses any other text that is
    // not a decimal integer.
    if (text.isEmpty())
        return std::nullopt;
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<ContestKey> ParseContestKey(const QString &key)
{
    // Only the first slash splits the key: "23/2014" gives n 23 and year 2014, while "23/20/14"
    // fails because "20/14" does not convert.
    const qsizetype slash = key.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return std::nullopt;
    const auto n = parseDecimal(key.left(slash));
    const auto year = parseDecimal(key.mid(slash + 1));
    if (!n || !year)
        return std::nullopt;
    return ContestKey{*n, *year};
}

QString FormatContestKey(int n, int year)
{
    return QString::number(n) + QLatin1Char('/') + QString::number(year);
}

int StarPool(const QDate &date)
{
    // Dates before ElevenStarsFrom give 9, dates before TwelveStarsFrom give 11, and all later
    // dates give 12.
    return date < ElevenStarsFrom ? 9 : date < TwelveStarsFrom ? 11 : 12;
}

bool HasTwoNumbersTier(const QDate &date)
{
    return date >= ElevenStarsFrom;
}

// Shifts Qt's Monday-first numbering to Sunday-first: Sunday 7 % 7 + 1 = 1, Monday 1 + 1 = 2,
// Saturday 6 + 1 = 7.
int DayOfWeek(const QDate &date)
{
    // QDate counts Monday = 1 .. Sunday = 7.
    return date.dayOfWeek() % 7 + 1;
}

QDate NextDrawDate(const QDate &latest)
{
    // A Tuesday (3) moves three days on, to Friday; any other day moves four days on, so a Friday
    // goes to the next Tuesday.
    return latest.addDays(DayOfWeek(latest) == Tuesday ? 3 : 4);
}

std::optional<QString> NextContestKey(const QString &latestKey, const QDate &latestDate)
{
    const auto key = ParseContestKey(latestKey);
    if (!key)
        return std::nullopt;
    const QDate next = NextDrawDate(latestDate);
    // Within the same year the contest number goes up by one. When the next draw falls in the
    // following year, numbering restarts at 1 in that year: latest key 104/Y gives 1/(Y+1).
    if (next.year() == latestDate.year())
        return FormatContestKey(key->n + 1, key->year);
    return FormatContestKey(1, next.year());
}

int WeekNumber(const QDate &date)
{
    return date.weekNumber();
}

// Indexed by DayOfWeek minus one, Sunday first. QT_TRANSLATE_NOOP only marks the texts; the
// translation happens in WeekdayName.
static const char *const WeekdayNames[] = {
    QT_TRANSLATE_NOOP("TdlgKeys", "domingo"),      QT_TRANSLATE_NOOP("TdlgKeys", "segunda-feira"),
    QT_TRANSLATE_NOOP("TdlgKeys", "terça-feira"),  QT_TRANSLATE_NOOP("TdlgKeys", "quarta-feira"),
    QT_TRANSLATE_NOOP("TdlgKeys", "quinta-feira"), QT_TRANSLATE_NOOP("TdlgKeys", "sexta-feira"),
    QT_TRANSLATE_NOOP("TdlgKeys", "sábado"),
};

QString WeekdayName(int weekday)
{
    // Out-of-range weekdays return a null string instead of reading past the table.
    if (weekday < 1 || weekday > 7)
        return QString();
    return QCoreApplication::translate("TdlgKeys", WeekdayNames[weekday - 1]);
}

QString FourDigitYearFormat(const QLocale &locale)
{
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    // Years with four digits; in an all-number date, days and months with
    // two ("22/05/2026", not "22/5/2026"). Quoted text stays as it is.
    const bool numeric = !format.contains(QLatin1String("MMM"));
    QString out;
    // Walks the format in runs of one repeated character. A quoted section is copied whole up to
    // its closing quote, or to the end when the quote is never closed.
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\'')) {
            const qsizetype end = format.indexOf(QLatin1Char('\''), i + 1);
            const qsizetype next = end < 0 ? format.size() : end + 1;
            out += QStringView(format).mid(i, next - i);
            i = next;
            continue;
        }
        qsizetype run = 1;
        while (i + run < format.size() && format.at(i + run) == c)
            ++run;
        // A single d or M becomes two only in all-number formats, yy becomes yyyy, and every other
        // run is copied as it stands: "d/M/yy" gives "dd/MM/yyyy".
        if (numeric && (c == QLatin1Char('d') || c == QLatin1Char('M')) && run == 1)
            out += QString(2, c);
        else if (c == QLatin1Char('y') && run == 2)
            out += QStringLiteral("yyyy");
        else
            out += QStringView(format).mid(i, run);
        i += run;
    }
    return out;
}

QString DateText(const QDate &date, const QLocale &locale)
{
    return locale.toString(date, FourDigitYearFormat(locale));
}

DateTexts::DateTexts(const QLocale &locale)
    : m_locale(locale), m_format(FourDigitYearFormat(locale))
{
    // The fast path is built only for locales whose zero digit is ASCII 0; otherwise m_parts stays
    // empty.
    if (locale.zeroDigit() != QLatin1String("0"))
        return;
    QVector<Part> parts;
    for (qsizetype i = 0; i < m_format.size();) {
        const QChar c = m_format.at(i);
        qsizetype run = 1;
        while (i + run < m_format.size() && m_format.at(i + run) == c)
            ++run;
        const QString token = m_format.mid(i, run);
        i += run;
        if ((c == QLatin1Char('d') || c == QLatin1Char('M')) && run <= 4) {
            Part part{char(c.unicode()), int(run), {}, {}};
            // Names as the locale writes the token alone: a month's from the
            // first of that month, a weekday's from a week of 2001, which
            // starts on a Monday.
            if (run >= 3)
                for (int k = 1; k <= (c == QLatin1Char('M') ? 12 : 7); ++k)
                    part.names << locale.toString(
                        c == QLatin1Char('M') ? QDate(2001, k, 1) : QDate(2001, 1, k), token);
            parts.append(part);
        } else if (c == QLatin1Char('y') && run == 4) {
            parts.append({'y', 4, {}, {}});
        } else if (c.isLetter() || c == QLatin1Char('\'')) {
            return; // two-digit years, times, quoted text: the locale writes them
        } else {
            // Runs of non-letters collect into one separator part, joining the previous part when
            // that part is already a separator.
            if (parts.isEmpty() || parts.last().field != 0)
                parts.append({0, 0, {}, {}});
            parts.last().text += token;
        }
    }
    m_parts = parts;
}

QString DateTexts::operator()(const QDate &date) const
{
    // Invalid dates have no fields, and years outside 1000 to 9999 are not four digits, so both go
    // to the locale formatter.
    if (m_parts.isEmpty() || !date.isValid() || date.year() < 1000 || date.year() > 9999)
        return m_locale.toString(date, m_format);
    QString text;
    text.reserve(24);
    for (const Part &part : m_parts) {
        if (part.field == 0) {
            text += part.text;
            continue;
        }
        if (!part.names.isEmpty()) {
            // Months index from January; weekdays use Qt's Monday-first dayOfWeek, matching the
            // Monday-starting week the names were collected from.
            text += part.names.at(part.field == 'M' ? date.month() - 1 : date.dayOfWeek() - 1);
            continue;
        }
        const int value = part.field == 'd'   ? date.day()
                          : part.field == 'M' ? date.month()
                                              : date.year();
        // Width 2 pads a single digit, so day 8 gives "08"; width 1 writes the digit bare, and the
        // range check leaves years already at four digits.
        if (part.width == 2 && value < 10)
            text += QLatin1Char('0');
        text += QString::number(value);
    }
    return text;
}

QString WeekLabel(const QDate &date)
{
    // The weekday comes from the Sunday-first DayOfWeek, so the label agrees with the Tuesday and
    // Friday constants.
    return WeekdayName(DayOfWeek(date)) + QStringLiteral(", ") +
           QCoreApplication::translate("TdlgKeys", "Semana") + QLatin1Char(' ') +
           QString::number(WeekNumber(date));
}

} // namespace rules
