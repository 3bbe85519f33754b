#pragma once

#include "ResultsImport.h"

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVector>

#include <optional>

class PrizeComponent;
class QNetworkAccessManager;

class QTimer;
class TdlgDM1;

// Fetches the lottery operator's results archives (each a ZIP holding a
// results file that ResultsImport reads) one after another, without ever
// blocking the caller: it ends in finished(). An archive is held in memory,
// never larger than MaxArchiveSize, and its results file is taken out of it
// only when the archive holds exactly one plain CSV entry of a sane size.
// Each archive fetched leaves a line in the log file of the setup.
class ResultsDownload : public QObject
{
    Q_OBJECT
public:
    // The operator's archive of the results of the current rules.
    static const QString DefaultSource;
    // Every archive of the operator, oldest first: the whole history.
    static const QStringList DefaultSources;
    static constexpr qint64 MaxArchiveSize = 20 * 1024 * 1024;
    static constexpr int DefaultTimeoutMs = 15000;
    static constexpr int DefaultWholeTimeoutMs = 120000;

    enum class Outcome
    {
        Fetched,
        BadSource,   // not https (nor http on a loopback address)
        NoNetwork,   // the server could not be reached
        NoAnswer,    // nothing heard for the whole timeout
        ServerError, // an HTTP error, a 404 among them
        TooLarge,
        Interrupted, // the connection ended before the whole archive came
        Cancelled,
        BadArchive, // not a ZIP, or not one holding a results file
        BadRedirect // the server sent it to an address that is not safe
    };
    Q_ENUM(Outcome)

    struct Setup
    {
        QList<QUrl> sources;                        // the archives, oldest first
        QString logPath;                            // WUPDATE.LOG; empty: no log
        int timeoutMs = DefaultTimeoutMs;           // the longest silence of the server
        int wholeTimeoutMs = DefaultWholeTimeoutMs; // the longest whole fetch
    };
    // One archive fetched: its address and the results file it held.
    struct Archive
    {
        QUrl source;
        QByteArray results;
        QString name() const; // the archive's file name, for messages
    };

    // The running program's setup: the addresses of the settings (separated
    // by spaces or commas; empty: every archive of the operator), noted in
    // WUPDATE.LOG of the program folder.
    static Setup programSetup(const QString &sourceSetting, const QString &programFolder);

    // Of `sources` (oldest first), those that can hold a draw of the game's
    // calendar up to `today` missing from `closedDates`: an archive named by
    // the month it starts ("..._201609.zip") holds the draws from that month
    // to the next archive's (and a month more, as archives may overlap); an
    // archive of any other name, and the newest, are always taken.
    static QList<QUrl> neededSources(const QList<QUrl> &sources, const QVector<QDate> &closedDates,
                                     const QDate &today);
    // Keeps of the setup's sources those that neededSources gives for the
    // closed draws of the register. Throws DataError when it cannot be read.
    void keepNeededFor(TdlgDM1 &dm);
    const Setup &setup() const { return m_setup; }

    explicit ResultsDownload(const Setup &setup, QObject *parent = nullptr);
    ~ResultsDownload() override;

    // Ends with finished(); a fetch under way is left to finish.
    void start();
    // Starts and waits in a local event loop until finished().
    Outcome run();
    void cancel();
    bool isBusy() const { return m_reply != nullptr; }

    // The archives fetched, in the order of the sources, after Fetched.
    const QVector<Archive> &results() const { return m_results; }
    // What went wrong, in the user's words, naming the step.
    QString describe(Outcome outcome) const;

    // Why `source` may not be fetched, in the user's words, or empty: only
    // https, or plain http to a loopback address.
    static QString sourceRefusal(const QUrl &source);
    // The results file held by the ZIP archive `zip`, or nothing with the
    // reason: the archive must hold exactly one entry, a ".csv" file at its
    // top level of at most ResultsImport::MaxFileSize bytes.
    static std::optional<QByteArray> extractResults(const QByteArray &zip, QString *why);

    // Registers the results a fetch brought, every archive in the import's
    // one transaction: draws new to the register are added, open draws closed
    // with their slips' prizes booked, and draws already closed left as they
    // are stored; a draw in two archives is taken from the newer. An archive
    // that is no results file, or whose every row is refused, fails the whole
    // of it. `message` is the one message for the user: how many draws
    // were added and closed, or that nothing was new, or which step failed
    // and why (then nothing was changed). Throws nothing.
    struct Registered
    {
        bool ok = false;
        ResultsImport::Summary summary;
        QString message;
    };
    static Registered registerResults(TdlgDM1 &dm, PrizeComponent &component,
                                      const QVector<Archive> &archives,
                                      const ResultsImport::Progress &progress = {});

Q_SIGNALS:
    // Archive `index` (from 0) of `count` is being fetched.
    void archiveStarted(int index, int count, const QUrl &source);
    // Bytes of the archive being fetched.
    void progress(qint64 received, qint64 total);
    void finished(ResultsDownload::Outcome outcome);

private:
    void startArchive();
    void readable();
    void replyFinished();
    // Ends the fetch of the current archive; the whole fetch on a failure or
    // after the last archive.
    void finish(Outcome outcome, const QString &detail);
    void log(const QString &text) const;
    QUrl currentSource() const { return m_setup.sources.value(m_index); }

    Setup m_setup;
    QNetworkAccessManager *m_network;
    QTimer *m_silence;
    QTimer *m_whole;
    QPointer<QNetworkReply> m_reply;
    int m_index = 0; // of the archive being fetched
    QByteArray m_archive;
    QVector<Archive> m_results;
    QString m_detail;
    QUrl m_badRedirect;
    bool m_timedOut = false;
    bool m_wholeTimedOut = false;
    bool m_cancelled = false;
    bool m_tooLarge = false;
    bool m_done = false;
    Outcome m_outcome = Outcome::Cancelled;
};
