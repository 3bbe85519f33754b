#pragma once

#include <QLocale>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

#include <optional>

// A currency amount with four decimal places, held as a signed count of
// ten-thousandths of a euro. Sums are exact; a double never enters storage or sums.
class Money
{
public:
    static constexpr qint64 Scale = 10000;

    constexpr Money() = default;
    static constexpr Money fromRaw(qint64 tenThousandths) { return Money(tenThousandths); }
    static constexpr Money fromCents(qint64 cents) { return Money(cents * 100); }
    static constexpr Money fromEuros(qint64 euros) { return Money(euros * Scale); }

    constexpr qint64 raw() const { return m_raw; }
    constexpr bool isZero() const { return m_raw == 0; }

    constexpr Money operator+(Money o) const { return Money(m_raw + o.m_raw); }
    constexpr Money operator-(Money o) const { return Money(m_raw - o.m_raw); }
    constexpr Money operator-() const { return Money(-m_raw); }
    constexpr Money operator*(qint64 n) const { return Money(m_raw * n); }
    Money &operator+=(Money o)
    {
        m_raw += o.m_raw;
        return *this;
    }
    Money &operator-=(Money o)
    {
        m_raw -= o.m_raw;
        return *this;
    }
    constexpr bool operator==(Money o) const { return m_raw == o.m_raw; }
    constexpr bool operator!=(Money o) const { return m_raw != o.m_raw; }
    constexpr bool operator<(Money o) const { return m_raw < o.m_raw; }
    constexpr bool operator<=(Money o) const { return m_raw <= o.m_raw; }
    constexpr bool operator>(Money o) const { return m_raw > o.m_raw; }
    constexpr bool operator>=(Money o) const { return m_raw >= o.m_raw; }

    // a + b into `sum`; false, leaving `sum` alone, when it does not fit.
    static bool addChecked(Money a, Money b, Money *sum)
    {
        qint64 raw = 0;
        if (__builtin_add_overflow(a.m_raw, b.m_raw, &raw))
            return false;
        *sum = Money(raw);
        return true;
    }

    // The amount rounded to whole cents, halves away from zero.
    qint64 roundedCents() const;

    // General number format of the locale: its decimal separator, no group
    // separators, no currency sign, no trailing zeros, "0" for zero.
    // With a Portuguese locale 1234.5 euros reads 1234,5.
    QString toPlainText(const QLocale &locale = QLocale()) const;

    // The locale's currency format with two decimals and the euro sign, for
    // display: every group of three digits separated, a minus sign in front
    // when negative. "1 105 232,20 €" in Portugal, "€1,105,232.20" in Britain.
    QString toDisplay(const QLocale &locale = QLocale()) const;

    // Reads an amount typed or stored as text: an optional sign, digits (group
    // separators of the locale allowed), and up to four decimals after the
    // locale's decimal separator. Anything else gives no value.
    static std::optional<Money> fromText(const QString &text, const QLocale &locale = QLocale());

private:
    constexpr explicit Money(qint64 raw) : m_raw(raw) {}
    qint64 m_raw = 0;
};

Q_DECLARE_METATYPE(Money)

// Money::toDisplay for many amounts in one locale: the locale's digits,
// separators and the place of the euro sign are looked up once.
class MoneyDisplay
{
public:
    explicit MoneyDisplay(const QLocale &locale = QLocale());
    QString operator()(Money amount) const;

private:
    QString m_digits[10]; // null for the digits 0 to 9 themselves
    QString m_group;
    bool m_grouped = true;
    QString m_decimalPoint;
    QString m_negativeSign;
    bool m_placed = false; // the locale's currency format shows where the number goes
    QString m_before, m_after;
};
