#pragma once

#include "BandWriter.h"
#include "NumberOverview.h"
#include "ReportDocument.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>

#include <optional>

class Connection;

// The four printed reports. Each reads its rows from its connection when it
// prepares, in the interface language and the regional formats of `locale`.

// One draw with its official results (draws connection).
class TPrintKeys
{
    Q_DECLARE_TR_FUNCTIONS(TPrintKeys)
public:
    explicit TPrintKeys(const Connection &keys, const QLocale &locale = QLocale());
    ReportDocument prepare(const QString &chave) const;

private:
    const Connection &m_keys;
    QLocale m_locale;
};

// Every draw, each followed by its results when `withResults`.
class TPrintAllKeys
{
    Q_DECLARE_TR_FUNCTIONS(TPrintAllKeys)
public:
    explicit TPrintAllKeys(const Connection &keys, const QLocale &locale = QLocale());
    ReportDocument prepare(bool withResults) const;

private:
    const Connection &m_keys;
    QLocale m_locale;
};

// One slip with its bets (bets connection); nothing when the slip has no bet.
class TPrintBet
{
    Q_DECLARE_TR_FUNCTIONS(TPrintBet)
public:
    explicit TPrintBet(const Connection &bets, const QLocale &locale = QLocale());
    std::optional<ReportDocument> prepare(const QString &slipName) const;

private:
    const Connection &m_bets;
    QLocale m_locale;
};

// Every slip with its bets that have numbers; nothing when there is none.
class TPrintAllBets
{
    Q_DECLARE_TR_FUNCTIONS(TPrintAllBets)
public:
    explicit TPrintAllBets(const Connection &bets, const QLocale &locale = QLocale());
    std::optional<ReportDocument> prepare() const;

private:
    const Connection &m_bets;
    QLocale m_locale;
};

// The number and star overview of a range of draws: frequencies, gaps, pairs
// and the two goodness-of-fit tests. Its text export is the overview's form
// for other programs (NumberOverview::machineText).
class TPrintStatistics
{
    Q_DECLARE_TR_FUNCTIONS(TPrintStatistics)
public:
    explicit TPrintStatistics(const Connection &keys, const QLocale &locale = QLocale());
    ReportDocument prepare(const NumberOverview::Range &range) const;
    // From figures already worked out.
    ReportDocument prepare(const NumberOverview::Figures &figures) const;

private:
    const Connection &m_keys;
    QLocale m_locale;
};
