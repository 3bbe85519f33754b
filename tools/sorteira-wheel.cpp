// Makes a reduced system (a wheel) over a pool of numbers, or checks one,
// and proves its guarantee against every possible draw.
//
//   sorteira-wheel NUMBERS --guarantee T-if-P [--stars STARS --star-guarantee T-if-P]
//                  [--seconds N] [--seed N] [--check FILE]
//   sorteira-wheel --help | --version

#include "Wheel.h"
#include "WheelSearch.h"

#include "ToolCommandLine.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <optional>

using namespace rules;

namespace {

// The first form searches for a wheel, the second proves the bets of a file; both need NUMBERS and
// --guarantee.
const QStringList Synopsis = {
    QStringLiteral("NUMBERS --guarantee T-if-P [--stars STARS --star-guarantee T-if-P] "
                   "[--seconds N] [--seed N]"),
    QStringLiteral("NUMBERS --guarantee T-if-P [--stars STARS --star-guarantee T-if-P] "
                   "--check FILE"),
};

const QString Description = QStringLiteral(
    "Finds a small set of simple bets over the pool NUMBERS (6 to 50 numbers, comma-separated)\n"
    "that guarantees T hits whenever P of the five drawn numbers are in the pool, optionally\n"
    "with the stars of STARS (2 to 12) wheeled jointly. Prints one bet per line, then the\n"
    "proof: \"guaranteed\", or the draws that break the guarantee. With --check, proves the\n"
    "bets of FILE (one a line, as printed) instead of searching. Ends with 0 only for a\n"
    "proved wheel, 1 for a wheel with holes or a failure, 2 for a usage error.\n");

// "1,5,9" -> the values, each from 1 to `max`, distinct; nothing on error.
std::optional<QVector<int>> parseValues(const QString &text, int max, QString *error)
{
    QVector<int> values;
    for (const QString &part : text.split(QLatin1Char(','))) {
        bool ok = false;
        const int v = part.trimmed().toInt(&ok);
        if (!ok || v < 1 || v > max) {
            *error = QStringLiteral("'%1' is not a value from 1 to %2.").arg(part).arg(max);
            return std::nullopt;
        }
        if (values.contains(v)) {
            *error = QStringLiteral("%1 appears twice.").arg(v);
            return std::nullopt;
        }
        values << v;
    }
    std::sort(values.begin(), values.end());
    return values;
}

// Reads bets as this tool prints them: five numbers, optionally " + " and
// two stars. Blank lines, lines starting with '#' and the proof line are
// skipped; anything else is an error naming the line.
bool readLines(QIODevice &file, Wheel &wheel, QString *error)
{
    QTextStream in(&file);
    // Counts every line read, skipped ones included, so the number in an error matches the line in
    // the file.
    int number = 0;
    while (!in.atEnd()) {
        const QString text = in.readLine(4096).trimmed();
        ++number;
        // Skipping the "guaranteed" and "broken by" proof lines lets this tool's own output be fed
        // back to --check as it was printed.
        if (text.isEmpty() || text.startsWith(QLatin1Char('#')) ||
            text.startsWith(QLatin1String("guaranteed")) ||
            text.startsWith(QLatin1String("broken")))
            continue;
        if (wheel.lines.size() >= 1000000) {
            *error = QStringLiteral("more than a million bets.");
            return false;
        }
        // "1 2 3 4 5 + 6 7" splits at '+' into two halves; simplified collapses the spaces so each
        // half splits into exactly its values.
        const QStringList halves = text.split(QLatin1Char('+'));
        const QStringList numbers = halves.at(0).simplified().split(QLatin1Char(' '));
        const QStringList stars =
            halves.size() > 1 ? halves.at(1).simplified().split(QLatin1Char(' ')) : QStringList();
        WheelLine line;
        // Valid shape: at most one '+', five numbers, and two stars whenever a '+' is present.
        bool ok =
            halves.size() <= 2 && numbers.size() == 5 && (halves.size() == 1 || stars.size() == 2);
        // ok is part of each loop condition, so the first value that fails toInt stops the loop
        // with ok false.
        for (int i = 0; ok && i < 5; ++i)
            line.numbers[size_t(i)] = numbers.at(i).toInt(&ok);
        for (int i = 0; ok && i < stars.size(); ++i)
            line.stars[size_t(i)] = stars.at(i).toInt(&ok);
        // With a star guarantee every bet must carry stars.
        if (ok && wheel.stars.isSet() && stars.isEmpty())
            ok = false;
        if (ok) {
            // The checks run on sorted copies: after sorting, the first and last elements bound
            // the range and adjacent_find finds any repeat, while the line keeps its written
            // order.
            auto n = line.numbers;
            std::sort(n.begin(), n.end());
            auto st = line.stars;
            std::sort(st.begin(), st.end());
            const bool numbersOk =
                n[0] >= 1 && n[4] <= MaxNumber && std::adjacent_find(n.begin(), n.end()) == n.end();
            const bool starsOk =
                stars.isEmpty() || (st[0] >= 1 && st[1] <= MaxStar && st[0] != st[1]);
            // When both the numbers and the stars are wrong, the message names the numbers.
            if (!numbersOk || !starsOk) {
                *error = QStringLiteral("line %1: %2.")
                             .arg(number)
                             .arg(numbersOk ? QStringLiteral("two distinct stars from 1 to 12")
                                            : QStringLiteral("five distinct numbers from 1 "
                                                             "to 50"));
                return false;
            }
        }
        // The message names stars as required when a star guarantee is set and as optional
        // otherwise.
        if (!ok) {
            *error = QStringLiteral("line %1 is not five numbers%2.")
                         .arg(number)
                         .arg(wheel.stars.isSet() ? QStringLiteral(", ' + ' and two stars")
                                                  : QStringLiteral(" (and two stars)"));
            return false;
        }
        wheel.lines.push_back(line);
    }
    return true;
}

// Writes the same form readLines accepts: space-separated numbers, then " + a b" when `stars` is
// true.
QString drawText(const DrawKey &key, bool stars)
{
    QString text;
    for (int n : key.numbers)
        text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + QString::number(n);
    if (stars)
        text += QStringLiteral(" + %1 %2").arg(key.stars[0]).arg(key.stars[1]);
    return text;
}

} // namespace

int main(int argc, char **argv)
{
    QStringList arguments;
    // Collected before any application object exists, which is made only after every usage check.
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    ToolCommandLine line(Synopsis, Description);
    line.addOption({QStringLiteral("guarantee"),
                    QStringLiteral("T hits whenever P drawn numbers are in the pool (3-if-4)."),
                    QStringLiteral("T-if-P")});
    line.addOption({QStringLiteral("stars"),
                    QStringLiteral("The pool of stars, comma-separated (2 to 12 of them)."),
                    QStringLiteral("STARS")});
    line.addOption({QStringLiteral("star-guarantee"),
                    QStringLiteral("1-if-2 or 2-if-2, jointly with the numbers' guarantee."),
                    QStringLiteral("T-if-P")});
    line.addOption({QStringLiteral("seconds"),
                    QStringLiteral("The search's time budget (default 10)."), QStringLiteral("N")});
    line.addOption({QStringLiteral("seed"), QStringLiteral("The search's random seed (default 1)."),
                    QStringLiteral("N")});
    line.addOption({QStringLiteral("check"),
                    QStringLiteral("Prove the bets of FILE ('-': standard input) instead."),
                    QStringLiteral("FILE")});
    if (const auto status = line.parse(arguments))
        return *status;
    const QStringList args = line.positionalArguments();
    if (args.isEmpty())
        return line.usageError(QStringLiteral("NUMBERS is needed."));
    if (args.size() > 1)
        return line.usageError(QStringLiteral("too many arguments: '%1'.").arg(args.at(1)));

    Wheel wheel;
    QString error;
    const auto numbers = parseValues(args.at(0), MaxNumber, &error);
    if (!numbers)
        return line.usageError(QStringLiteral("NUMBERS: ") + error);
    wheel.numberPool = *numbers;
    if (!line.isSet(QStringLiteral("guarantee")))
        return line.usageError(QStringLiteral("--guarantee T-if-P is needed."));
    // An empty optional means the text is not T-if-P within 1 <= T <= P <= 5, as the message says.
    const auto g = ParseWheelGuarantee(line.value(QStringLiteral("guarantee")));
    if (!g)
        return line.usageError(
            QStringLiteral("--guarantee: '%1' is not T-if-P with 1 <= T <= P <= 5.")
                .arg(line.value(QStringLiteral("guarantee"))));
    wheel.numbers = *g;
    if (line.isSet(QStringLiteral("stars"))) {
        const auto stars = parseValues(line.value(QStringLiteral("stars")), MaxStar, &error);
        if (!stars)
            return line.usageError(QStringLiteral("--stars: ") + error);
        wheel.starPool = *stars;
    }
    if (line.isSet(QStringLiteral("star-guarantee"))) {
        const auto sg = ParseWheelGuarantee(line.value(QStringLiteral("star-guarantee")));
        // Only guarantees with P equal to 2 are taken for stars, so 1-if-2 or 2-if-2.
        if (!sg || sg->p != 2)
            return line.usageError(QStringLiteral("--star-guarantee: 1-if-2 or 2-if-2."));
        wheel.stars = *sg;
    }
    double seconds = 10;
    if (line.isSet(QStringLiteral("seconds"))) {
        bool ok = false;
        seconds = line.value(QStringLiteral("seconds")).toDouble(&ok);
        // !(seconds >= 0) also rejects NaN, which every ordered comparison fails; the budget stays
        // from 0 to 86400.
        if (!ok || !(seconds >= 0) || seconds > 86400)
            return line.usageError(QStringLiteral("--seconds: a number from 0 to 86400."));
    }
    quint64 seed = 1;
    if (line.isSet(QStringLiteral("seed"))) {
        bool ok = false;
        // toULongLong refuses signs such as "-1", so the seed is a whole number of 0 or more.
        seed = line.value(QStringLiteral("seed")).toULongLong(&ok);
        if (!ok)
            return line.usageError(QStringLiteral("--seed: a whole number."));
    }
    {
        // The shape's messages are in the program's language; the tool speaks
        // English, so they are checked here in the tool's own words first.
        const QString shape = CheckWheelShape(wheel);
        if (!shape.isEmpty()) {
            if (wheel.numberPool.size() < 6)
                return line.usageError(QStringLiteral("NUMBERS: 6 to 50 numbers."));
            if (wheel.stars.isSet() && wheel.starPool.isEmpty())
                return line.usageError(QStringLiteral("--star-guarantee needs --stars."));
            if (!wheel.starPool.isEmpty() && wheel.starPool.size() < 2)
                return line.usageError(QStringLiteral("--stars: 2 to 12 stars."));
            return line.usageError(shape);
        }
    }

    QCoreApplication app(argc, argv);
    // Stars are printed when a star guarantee is set or a pool of at least two stars was given.
    const bool withStars = wheel.stars.isSet() || wheel.starPool.size() >= 2;
    if (line.isSet(QStringLiteral("check"))) {
        const QString path = line.value(QStringLiteral("check"));
        QFile file;
        bool opened = false;
        // "-" reads the bets from standard input instead of a file.
        if (path == QLatin1String("-"))
            opened = file.open(stdin, QIODevice::ReadOnly | QIODevice::Text);
        else {
            file.setFileName(path);
            opened = file.open(QIODevice::ReadOnly | QIODevice::Text);
        }
        if (!opened) {
            std::fprintf(stderr, "sorteira-wheel: cannot read %s: %s\n", qPrintable(path),
                         qPrintable(file.errorString()));
            return 1;
        }
        if (!readLines(file, wheel, &error)) {
            std::fprintf(stderr, "sorteira-wheel: %s: %s\n", qPrintable(path), qPrintable(error));
            return 1;
        }
        const QString bad = CheckWheelLines(wheel);
        // A file with only skipped lines passes readLines but is refused here as "no bets."
        if (!bad.isEmpty() || wheel.lines.isEmpty()) {
            std::fprintf(stderr, "sorteira-wheel: %s: %s\n", qPrintable(path),
                         bad.isEmpty() ? "no bets." : qPrintable(bad));
            return 1;
        }
    } else {
        WheelSearchOptions options;
        options.seconds = seconds;
        options.seed = seed;
        // The best-known record becomes the search target only when no star guarantee is set.
        const auto record = BestKnownWheel(wheel.numberPool.size(), wheel.numbers);
        if (record && !wheel.stars.isSet())
            options.target = record->lines;
        wheel = SearchWheel(wheel, options);
        // An empty result from the search is reported as a wheel too large to search.
        if (wheel.lines.isEmpty()) {
            std::fprintf(stderr, "sorteira-wheel: this wheel is too large to search.\n");
            return 1;
        }
    }

    QTextStream out(stdout);
    for (const auto &l : wheel.lines) {
        DrawKey key;
        key.numbers = l.numbers;
        key.stars = l.stars;
        // A bet's stars are printed only when stars are in use and its first star is not 0.
        out << drawText(key, withStars && l.stars[0] != 0) << '\n';
    }
    const WheelProof proof = ProveWheel(wheel);
    if (proof.guaranteed) {
        out << "guaranteed\n";
    } else {
        out << "broken by " << proof.breakingDraws << " of the " << proof.drawsInCondition
            << " draws in the condition, e.g. ";
        for (int i = 0; i < proof.examples.size(); ++i)
            out << (i ? "; " : "") << drawText(proof.examples[i], wheel.stars.isSet());
        out << '\n';
    }
    out.flush();
    const auto record = BestKnownWheel(wheel.numberPool.size(), wheel.numbers);
    // The summary goes to standard error, so standard output keeps only bets and the proof line,
    // which --check reads back.
    QString summary = QStringLiteral("%1 bets; lower bound %2")
                          .arg(wheel.lines.size())
                          .arg(WheelLowerBound(wheel.numberPool.size(), wheel.numbers,
                                               wheel.starPool.size(), wheel.stars));
    if (record && !wheel.stars.isSet())
        summary += QStringLiteral("; best known %1%2")
                       .arg(record->confirmed ? QString() : QStringLiteral("at most "))
                       .arg(record->lines);
    std::fprintf(stderr, "sorteira-wheel: %s.\n", qPrintable(summary));
    // 0 only for a proved wheel, 1 for a wheel with holes, matching the description.
    return proof.guaranteed ? 0 : 1;
}
