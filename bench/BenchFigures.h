#pragma once

// Shared by the benchmarks: samples with their median and minimum, whole
// processes timed from start to exit, and the lines that put a figure of the
// program next to its baseline's.
#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QVector>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

struct Samples
{
    QVector<double> values; // milliseconds

    void add(double ms) { values << ms; }
    double median() const
    {
        if (values.isEmpty())
            return 0;
        QVector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        const int n = int(sorted.size());
        return n % 2 ? sorted.at(n / 2) : (sorted.at(n / 2 - 1) + sorted.at(n / 2)) / 2;
    }
    double min() const
    {
        return values.isEmpty() ? 0 : *std::min_element(values.begin(), values.end());
    }
};

// Runs a program to its end and returns the wall time in milliseconds; stops
// the benchmark when it does not exit with 0. Its standard output goes to `out`.
inline double timeProcess(const QString &program, const QStringList &arguments,
                          QByteArray *out = nullptr,
                          const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(env);
    QElapsedTimer t;
    t.start();
    p.start(program, arguments);
    p.waitForFinished(-1);
    const double ms = t.nsecsElapsed() / 1e6;
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(program),
                     p.readAllStandardError().constData());
        std::exit(1);
    }
    if (out)
        *out = p.readAllStandardOutput();
    return ms;
}

// One line of the table: the program's median and minimum, the baseline's,
// and the ratios of the medians and of the minimums.
inline void printComparison(const char *work, const Samples &ours, const char *baseline,
                            const Samples &theirs, double target)
{
    const double ratio = theirs.median() > 0 ? ours.median() / theirs.median() : 0;
    const double ratioMin = theirs.min() > 0 ? ours.min() / theirs.min() : 0;
    // A target of 0: the row is shown for what it tells, with no target.
    const QByteArray goal = target > 0
                                ? QByteArray("<= ") + QByteArray::number(target, 'f', 2) + " x"
                                : QByteArray("-");
    std::printf("| %s | %.1f ms (%.1f) | %s: %.1f ms (%.1f) | %.2f x (min %.2f x) | %s |\n", work,
                ours.median(), ours.min(), baseline, theirs.median(), theirs.min(), ratio, ratioMin,
                goal.constData());
    std::fflush(stdout);
}

// Warm figures of the `sqlite3` program: `statements` run `times` times in one
// process on `database`, opened read-only, each run after the first added to
// `samples` as the program's own timer gives it.
inline void addWarmSqliteRuns(const QString &database, const QString &statements, int times,
                              Samples *samples)
{
    QProcess repeated;
    repeated.start(QStringLiteral("sqlite3"), {QStringLiteral("-readonly"), database});
    repeated.write(".timer on\n");
    for (int i = 0; i < times; ++i)
        repeated.write(statements.toUtf8() + '\n');
    repeated.closeWriteChannel();
    repeated.waitForFinished(-1);
    int seen = 0;
    for (const QByteArray &line : repeated.readAllStandardOutput().split('\n')) {
        if (!line.startsWith("Run Time: real "))
            continue;
        if (seen++ > 0)
            samples->add(line.mid(15).split(' ').at(0).toDouble() * 1000);
    }
}

inline int roundsFromEnvironment(int fallback)
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("SORTEIRA_BENCH_ROUNDS", &ok);
    return ok && n > 0 ? n : fallback;
}
