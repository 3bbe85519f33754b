#pragma once

#include "ResultsImport.h"

#include <QHash>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <array>

class TdlgDM1;

// Merging the draws of an official results file into the register, one draw
// at a time, against a snapshot of what the register held before.
namespace drawMerge {

// A registered draw as the merge sees it.
struct Stored
{
    QDate date;
    std::array<int, 5> numbers{};
    std::array<int, 2> stars{};
    bool closed = false;
    bool sound = true; // every value of the row reads
};

struct StoredResult
{
    qint64 id = 0;
    QVariant value;
    QVariant winners;
};

// What the register holds, read once for the whole file.
struct Register
{
    QHash<QString, Stored> draws;
    QHash<QDate, QString> keyOfDate;
    QHash<QString, QVector<StoredResult>> results; // by key, in row order
};

Register readRegister(TdlgDM1 &dm);

// Why a draw of the file cannot go into the register, or empty.
QString clashOf(const ResultsImport::Draw &d, const Register &reg);

// What writing the file's draw `d` would change of the registered draw
// `s`: whether its row changes, which result rows change (by tier), and the
// changes in words.
struct Change
{
    bool drawRow = false;
    QVector<int> resultRows; // tiers 0..12 whose row is written
    QStringList words;
    bool isEmpty() const { return !drawRow && resultRows.isEmpty(); }
};
Change changeOf(const ResultsImport::Draw &d, const Stored &s, const QVector<StoredResult> &rows);

// A statement prepared once and run for every row.
class Statement
{
public:
    Statement(const QSqlDatabase &db, const QString &text);
    QSqlQuery &run(const QVariantList &values);

private:
    QSqlQuery m_query;
};

// What became of one draw of the file.
enum class Merged
{
    Added,
    Updated,
    Unchanged,
    Kept,
    Clashed
};

// Writes the draws of a file into the register (inside the caller's
// transaction), one at a time, with its statements prepared once. The
// snapshot is not brought up to date: a file names each draw once.
class DrawMerger
{
public:
    DrawMerger(TdlgDM1 &dm, const Register &reg, ResultsImport::ClosedDraws closed);

    // Adds or changes the draw `d` as the register and `closed` allow;
    // `clash` gets the reason a clashing draw is refused.
    Merged merge(const ResultsImport::Draw &d, QString *clash);

private:
    void writeResult(const ResultsImport::Draw &d, int k, const QVector<StoredResult> &rows);

    const Register &m_reg;
    ResultsImport::ClosedDraws m_closed;
    int m_language;
    QStringList m_prizeLabels, m_hitsLabels;
    Statement m_insertDraw, m_updateDraw, m_insertResult, m_updateResult;
};

} // namespace drawMerge
