#include "Money.h"

#include <limits>

qint64 Money::roundedCents() const
{
    const qint64 whole = m_raw / 100;
    const qint64 rest = m_raw % 100;
    if (rest >= 50)
        return whole + 1;
    if (rest <= -50)
        return whole - 1;
    return whole;
}

QString Money::toPlainText(const QLocale &locale) const
{
    if (m_raw == 0)
        return QStringLiteral("0");
    const bool negative = m_raw < 0;
    // Work on the unsigned magnitude so that the smallest value does not overflow.
    const quint64 magnitude = negative ? quint64(0) - quint64(m_raw) : quint64(m_raw);
    QString text = QString::number(magnitude / Scale);
    quint64 fraction = magnitude % Scale;
    if (fraction != 0) {
        QString digits = QString::number(fraction).rightJustified(4, QLatin1Char('0'));
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        text += locale.decimalPoint() + digits;
    }
    if (negative)
        text.prepend(locale.negativeSign());
    return text;
}

QString Money::toDisplay(const QLocale &locale) const
{
    return MoneyDisplay(locale)(*this);
}

MoneyDisplay::MoneyDisplay(const QLocale &locale)
    : m_group(locale.groupSeparator()),
      m_grouped(!locale.numberOptions().testFlag(QLocale::OmitGroupSeparator)),
      m_decimalPoint(locale.decimalPoint()), m_negativeSign(locale.negativeSign())
{
    if (locale.zeroDigit() != QLatin1String("0"))
        for (int d = 0; d < 10; ++d)
            m_digits[d] = locale.toString(d);
    // Amounts are euros whatever the locale's own currency: the locale
    // places the € sign, and its format of zero shows where.
    const QString zero = locale.toString(0.0, 'f', 2);
    const QString shown = locale.toCurrencyString(0.0, QStringLiteral("€"), 2);
    const qsizetype at = shown.indexOf(zero);
    m_placed = at >= 0;
    if (m_placed) {
        m_before = shown.left(at);
        m_after = shown.mid(at + zero.size());
    }
}

QString MoneyDisplay::operator()(Money amount) const
{
    // Whole cents, written digit by digit into one text: no double is
    // involved. Negative amounts carry the locale's minus sign in front, not
    // the accounting parentheses some locales' currency formats use. The
    // euros are grouped by three whatever their size: the locale's own
    // currency format leaves a lone first group of some languages
    // unseparated ("1105 232,20" in Portuguese), and amounts of one column
    // should read alike.
    const qint64 cents = amount.roundedCents();
    const quint64 magnitude = cents < 0 ? quint64(0) - quint64(cents) : quint64(cents);
    char euros[20]; // least significant first
    int count = 0;
    for (quint64 left = magnitude / 100; count == 0 || left > 0; left /= 10)
        euros[count++] = char('0' + left % 10);
    QString text;
    text.reserve(m_negativeSign.size() + m_before.size() + count * 2 + m_decimalPoint.size() + 4 +
                 m_after.size());
    const auto digit = [this, &text](char d) {
        const QString &local = m_digits[d - '0'];
        if (local.isNull())
            text += QLatin1Char(d);
        else
            text += local;
    };
    if (cents < 0)
        text += m_negativeSign;
    if (m_placed)
        text += m_before;
    for (int at = count - 1; at >= 0; --at) {
        digit(euros[at]);
        if (m_grouped && at > 0 && at % 3 == 0)
            text += m_group;
    }
    text += m_decimalPoint;
    digit(char('0' + magnitude % 100 / 10));
    digit(char('0' + magnitude % 10));
    if (m_placed)
        text += m_after;
    return text;
}

std::optional<Money> Money::fromText(const QString &text, const QLocale &locale)
{
    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    QString s = text.trimmed();
    if (s.isEmpty())
        return std::nullopt;

    bool negative = false;
    if (s.startsWith(locale.negativeSign()) || s.startsWith(QLatin1Char('-'))) {
        negative = true;
        s.remove(0, 1);
    } else if (s.startsWith(locale.positiveSign()) || s.startsWith(QLatin1Char('+'))) {
        s.remove(0, 1);
    }

    QString integerPart = s;
    QString fractionPart;
    const qsizetype at = s.indexOf(decimal);
    if (at >= 0) {
        integerPart = s.left(at);
        fractionPart = s.mid(at + decimal.size());
    }
    if (!group.isEmpty() && group != decimal) {
        integerPart.remove(group);
        // The no-break space of some locales is often typed as a plain blank.
        if (group.at(0).isSpace())
            integerPart.remove(QLatin1Char(' '));
    }
    if (integerPart.isEmpty() && fractionPart.isEmpty())
        return std::nullopt;
    if (fractionPart.size() > 4)
        return std::nullopt;

    quint64 whole = 0;
    for (QChar c : integerPart) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        whole = whole * 10 + quint64(c.unicode() - '0');
        if (whole > quint64(std::numeric_limits<qint64>::max() / Scale))
            return std::nullopt;
    }
    quint64 fraction = 0;
    for (int i = 0; i < 4; ++i) {
        fraction *= 10;
        if (i < fractionPart.size()) {
            const QChar c = fractionPart.at(i);
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
            fraction += quint64(c.unicode() - '0');
        }
    }
    const qint64 raw = qint64(whole) * Scale + qint64(fraction);
    return Money::fromRaw(negative ? -raw : raw);
}
