#pragma once

#include "ResultsImport.h"

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <optional>

class PrizeComponent;
class QNetworkAccessManager;

class QTimer;
class TdlgDM1;

// Fetches the lottery operator's results archive (a ZIP holding the results
// file that ResultsImport reads) without ever blocking the caller: it ends in
// finished(). The archive is held in memory, never larger than
// MaxArchiveSize, and the results file is taken out of it only when the
// archive holds exactly one plain CSV entry of a sane size. Each fetch
// leaves a line in the log file of the setup.
class ResultsDownload : public QObject
{
    Q_OBJECT
public:
    // The operator's archive of the results of the current rules.
    static const QString DefaultSource;
    static constexpr qint64 MaxArchiveSize = 20 * 1024 * 1024;
    static constexpr int DefaultTimeoutMs = 15000;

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
        BadArchive // not a ZIP, or not one holding a results file
    };
    Q_ENUM(Outcome)

    struct Setup
    {
        QUrl source;
        QString logPath;                  // WUPDATE.LOG; empty: no log
        int timeoutMs = DefaultTimeoutMs; // the longest silence of the server
    };

    // The running program's setup: the address of the settings (empty: the
    // operator's), noted in WUPDATE.LOG of the program folder.
    static Setup programSetup(const QString &sourceSetting, const QString &programFolder);

    explicit ResultsDownload(const Setup &setup, QObject *parent = nullptr);
    ~ResultsDownload() override;

    // Ends with finished(); a fetch under way is left to finish.
    void start();
    // Starts and waits in a local event loop until finished().
    Outcome run();
    void cancel();
    bool isBusy() const { return m_reply != nullptr; }

    // The results file taken out of the archive, after Fetched.
    const QByteArray &results() const { return m_results; }
    // What went wrong, in the user's words, naming the step.
    QString describe(Outcome outcome) const;

    // Why `source` may not be fetched, in the user's words, or empty: only
    // https, or plain http to a loopback address.
    static QString sourceRefusal(const QUrl &source);
    // The results file held by the ZIP archive `zip`, or nothing with the
    // reason: the archive must hold exactly one entry, a ".csv" file at its
    // top level of at most ResultsImport::MaxFileSize bytes.
    static std::optional<QByteArray> extractResults(const QByteArray &zip, QString *why);

    // Registers the results a fetch brought, in the import's one
    // transaction: draws new to the register are added, open draws closed
    // with their slips' prizes booked, and draws already closed left as they
    // are stored. `message` is the one message for the user: how many draws
    // were added and closed, or that nothing was new, or which step failed
    // and why (then nothing was changed). Throws nothing.
    struct Registered
    {
        bool ok = false;
        ResultsImport::Summary summary;
        QString message;
    };
    static Registered registerResults(TdlgDM1 &dm, PrizeComponent &component,
                                      const QByteArray &results,
                                      const ResultsImport::Progress &progress = {});

Q_SIGNALS:
    void progress(qint64 received, qint64 total);
    void finished(ResultsDownload::Outcome outcome);

private:
    void readable();
    void replyFinished();
    void finish(Outcome outcome, const QString &detail);
    void log(const QString &text) const;

    Setup m_setup;
    QNetworkAccessManager *m_network;
    QTimer *m_silence;
    QPointer<QNetworkReply> m_reply;
    QByteArray m_archive;
    QByteArray m_results;
    QString m_detail;
    bool m_timedOut = false;
    bool m_cancelled = false;
    bool m_tooLarge = false;
    bool m_done = false;
    Outcome m_outcome = Outcome::Cancelled;
};
