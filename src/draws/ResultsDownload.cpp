/*
 * Fetches results archives one after another through Qt networking, takes the single CSV out of
 * each with QuaZip, and passes the collected files to ResultsImport to be registered. start()
 * resets the fetch and calls startArchive(), which checks every address, sends a GET whose
 * redirects are checked, and arms a silence timer. readable() and the downloadProgress handler
 * gather bytes and enforce the size cap, and replyFinished() turns the abort flags and the reply's
 * error into an Outcome for finish(). finish() either moves on to the next source or ends the
 * fetch with the finished() signal. Each ending of an archive is appended to the log file, and
 * registerResults merges the archives, newest first, into one import run.
 */
#include "ResultsDownload.h"

#include "GameRules.h"
#include "ProgramError.h"
#include "ResultsImport.h"
#include "TdlgDM1.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QHostAddress>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QTimer>

#include <algorithm>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>

// The archive of the newest period; it is also appended last to DefaultSources.
const QString ResultsDownload::DefaultSource =
    QStringLiteral("https://media.fdj.fr/static-draws/csv/euromillions/euromillions_202002.zip");

// Built once during static initialisation, oldest month first, with DefaultSource last.
// DefaultSource is defined above it in this file, so it is already set when this lambda reads it.
const QStringList ResultsDownload::DefaultSources = [] {
    QStringList sources;
    for (const char *month : {"200402", "201105", "201402", "201609", "201902"})
        sources << QStringLiteral(
                       "https://media.fdj.fr/static-draws/csv/euromillions/euromillions_%1.zip")
                       .arg(QLatin1String(month));
    return sources << DefaultSource;
}();

namespace {

bool isLoopback(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace

// Splitting on runs of spaces or commas while skipping empty parts turns "a, ,b" into two
// addresses. A setting made only of separators falls back to every default archive. The addresses
// are not checked here: startArchive checks them through sourceRefusal.
ResultsDownload::Setup ResultsDownload::programSetup(const QString &sourceSetting,
                                                     const QString &programFolder)
{
    Setup setup;
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    QStringList addresses = sourceSetting.split(separators, Qt::SkipEmptyParts);
    if (addresses.isEmpty())
        addresses = DefaultSources;
    for (const QString &address : addresses)
        setup.sources << QUrl(address);
    setup.logPath = QDir(programFolder).filePath(QStringLiteral("WUPDATE.LOG"));
    return setup;
}

QString ResultsDownload::Archive::name() const
{
    const QString file = source.fileName();
    // Used when the path has no file name, for example one ending in "/"; the user info and the
    // query are left out so they never reach messages.
    return file.isEmpty() ? source.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery) : file;
}

namespace {

// The first day of the month an archive named "..._YYYYMM.zip" starts with,
// or an invalid date for any other name.
QDate archiveStart(const QUrl &source)
{
    // The pattern is anchored at the end of the path and ignores case. A name such as
    // "x_201913.zip" matches, but month 13 makes the QDate invalid, so that archive is treated
    // like one of any other name.
    static const QRegularExpression month(QStringLiteral("_(\\d{4})(\\d{2})\\.zip$"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = month.match(source.path());
    return m.hasMatch() ? QDate(m.captured(1).toInt(), m.captured(2).toInt(), 1) : QDate();
}

} // namespace

QList<QUrl> ResultsDownload::neededSources(const QList<QUrl> &sources,
                                           const QVector<QDate> &closedDates, const QDate &today)
{
    // The draws of the game's calendar the register lacks.
    const QSet<QDate> closed(closedDates.cbegin(), closedDates.cend());
    QVector<QDate> missing;
    // Walks every day from the fixed first date up to today, inclusive. It keeps Fridays, and
    // Tuesdays from rules::ElevenStarsFrom on, that the register has not closed.
    for (QDate d(2004, 2, 13); d <= today; d = d.addDays(1)) {
        const int day = rules::DayOfWeek(d);
        if ((day == rules::Friday || (day == rules::Tuesday && d >= rules::ElevenStarsFrom)) &&
            !closed.contains(d))
            missing << d;
    }
    QList<QUrl> needed;
    for (int i = 0; i < sources.size(); ++i) {
        const QDate start = archiveStart(sources.at(i));
        // Sources with no month in their name, and the last source, are kept without checking
        // which draws they cover.
        if (!start.isValid() || i == sources.size() - 1) {
            needed << sources.at(i);
            continue;
        }
        // Up to the start of the next archive named by its month.
        QDate end;
        // Skips over sources with no month in their name until it reaches the next source that has
        // one.
        for (int j = i + 1; j < sources.size() && !end.isValid(); ++j)
            end = archiveStart(sources.at(j));
        // Example: an archive starting in month M, whose next named archive starts in month N,
        // covers the range from the first of M up to the first of N plus one month. With no later
        // named archive, the range runs through today.
        end = end.isValid() ? end.addMonths(1) : today.addDays(1);
        // A source is kept only when at least one missing draw falls within [start, end). When no
        // draw is missing, only unnamed sources and the last one remain.
        if (std::any_of(missing.cbegin(), missing.cend(),
                        [&](const QDate &d) { return d >= start && d < end; }))
            needed << sources.at(i);
    }
    return needed;
}

void ResultsDownload::keepNeededFor(TdlgDM1 &dm)
{
    QVector<QDate> closed;
    // Dates are read back as ISO strings; one that does not parse becomes an invalid QDate, which
    // matches no calendar day.
    QSqlQuery q = dm.ConnectionKeys.run(
        QStringLiteral("select Data from DrawsEuro where isClosed = 1 order by Data"));
    while (q.next())
        closed << QDate::fromString(q.value(0).toString(), Qt::ISODate);
    // Replaces the setup's list of sources, so it must be called before start() to have any effect
    // on the fetch.
    m_setup.sources = neededSources(m_setup.sources, closed, QDate::currentDate());
}

ResultsDownload::ResultsDownload(const Setup &setup, QObject *parent)
    : QObject(parent), m_setup(setup), m_network(new QNetworkAccessManager(this)),
      m_silence(new QTimer(this)), m_whole(new QTimer(this))
{
    // Both timers are single shot: m_silence restarts on every data event, and m_whole runs once
    // per start(). Each handler only sets a flag and aborts the reply. The abort makes the reply
    // emit finished, and replyFinished reads the flag to choose NoAnswer.
    m_silence->setSingleShot(true);
    connect(m_silence, &QTimer::timeout, this, [this] {
        m_timedOut = true;
        if (m_reply)
            m_reply->abort();
    });
    m_whole->setSingleShot(true);
    connect(m_whole, &QTimer::timeout, this, [this] {
        m_wholeTimedOut = true;
        if (m_reply)
            m_reply->abort();
    });
}

ResultsDownload::~ResultsDownload()
{
    // Disconnecting first keeps the aborted reply's finished signal from reaching replyFinished
    // while this object is being destroyed.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        // A fetch cut short by the program's end is noted as any other.
        log(QStringLiteral("results %1 Cancelled: the program ended before the fetch")
                .arg(currentSource().toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery)));
    }
}

QString ResultsDownload::sourceRefusal(const QUrl &source)
{
    if (!source.isValid() || source.host().isEmpty())
        return tr("O endereço dos resultados \"%1\" não é um endereço válido.")
            .arg(source.toDisplayString());
    const QString scheme = source.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return QString();
    if (scheme == QLatin1String("http") && isLoopback(source.host()))
        return QString();
    return tr("O endereço dos resultados \"%1\" não é seguro: só são aceites endereços https.")
        .arg(source.toDisplayString());
}

std::optional<QByteArray> ResultsDownload::extractResults(const QByteArray &zip, QString *why)
{
    // Stores the reason only when the caller passed a place for it. The nullopt it returns
    // converts to the function's empty result.
    auto refuse = [why](const QString &reason) {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    // Cheap checks on the raw bytes run before QuaZip, so each common failure gets its own
    // message.
    if (zip.isEmpty())
        return refuse(tr("o ficheiro recebido está vazio"));
    // A ZIP with no entry is its end record alone.
    if (zip.startsWith("PK\x05\x06"))
        return refuse(tr("o arquivo ZIP recebido está vazio, sem nenhum ficheiro"));
    // A ZIP archive begins with a local file header; anything else, an HTML error page for
    // example, is refused here.
    if (!zip.startsWith("PK\x03\x04"))
        return refuse(tr("o ficheiro recebido não é um arquivo ZIP"));
    // The end record closes every whole archive, within its last 64 KB.
    if (zip.lastIndexOf("PK\x05\x06") < qMax(qsizetype(0), zip.size() - 65557))
        return refuse(tr("o arquivo ZIP recebido está cortado: falta-lhe o fim"));
    // QBuffer needs a byte array it can point at without const, so the input is copied.
    QByteArray bytes = zip;
    QBuffer buffer(&bytes);
    QuaZip archive(&buffer);
    if (!archive.open(QuaZip::mdUnzip))
        return refuse(tr("o arquivo ZIP está danificado"));
    const QList<QuaZipFileInfo64> entries = archive.getFileInfoList64();
    if (archive.getZipError() != UNZ_OK)
        return refuse(tr("o arquivo ZIP está danificado"));
    // An archive with no entries was already refused by the end-record check; this refuses two or
    // more files.
    if (entries.size() != 1)
        return refuse(tr("o arquivo tem %1 ficheiros em vez de um só ficheiro de resultados")
                          .arg(entries.size()));
    const QuaZipFileInfo64 &entry = entries.first();
    // A plain name at the archive's top: nothing that could lead elsewhere.
    static const QRegularExpression plainName(
        QStringLiteral("^[A-Za-z0-9_-][A-Za-z0-9_.-]*\\.csv$"),
        QRegularExpression::CaseInsensitiveOption);
    // The pattern allows no slash, backslash or leading dot. The extra ".." test also refuses
    // names such as "a..csv".
    if (!plainName.match(entry.name).hasMatch() || entry.name.contains(QLatin1String("..")))
        return refuse(tr("o arquivo tem um ficheiro de nome inesperado (\"%1\")").arg(entry.name));
    // The declared size is checked before anything is inflated, so an entry that claims to be huge
    // is refused at no cost.
    if (entry.uncompressedSize > quint64(ResultsImport::MaxFileSize))
        return refuse(tr("o ficheiro %1 do arquivo diz ter %2 MB, mais do que um ficheiro de "
                         "resultados pode ter")
                          .arg(entry.name)
                          .arg(entry.uncompressedSize >> 20));
    if (!archive.setCurrentFile(entry.name))
        return refuse(tr("o arquivo ZIP está danificado"));
    QuaZipFile file(&archive);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(tr("o ficheiro %1 do arquivo não pôde ser aberto").arg(entry.name));
    // Never more than a results file can hold, whatever the entry says.
    const QByteArray content = file.read(ResultsImport::MaxFileSize + 1);
    // atEnd is taken before close, while the file is still open.
    const bool whole = file.atEnd();
    file.close();
    if (content.size() > ResultsImport::MaxFileSize || !whole)
        return refuse(tr("o ficheiro %1 do arquivo é maior do que diz ser").arg(entry.name));
    // Checked after close, so whatever close reports counts as damage. The content must also match
    // the declared size exactly.
    if (file.getZipError() != UNZ_OK || content.size() != qint64(entry.uncompressedSize))
        return refuse(tr("o ficheiro %1 do arquivo está danificado").arg(entry.name));
    return content;
}

void ResultsDownload::start()
{
    // A start() while a reply is live does nothing; the fetch under way still ends with
    // finished().
    if (m_reply)
        return;
    // m_results gathers files across all archives, so it is cleared only here and not for each
    // archive.
    m_results.clear();
    m_index = 0;
    // These flags cover the whole fetch; m_timedOut and m_tooLarge are reset for each archive in
    // startArchive.
    m_cancelled = m_wholeTimedOut = m_done = false;
    m_whole->start(m_setup.wholeTimeoutMs);
    startArchive();
}

void ResultsDownload::startArchive()
{
    m_archive.clear();
    m_detail.clear();
    m_badRedirect.clear();
    m_timedOut = m_tooLarge = false;
    if (m_setup.sources.isEmpty()) {
        // Deferred to the event loop, so finished() comes after start() returns. run() then still
        // sees m_done false and enters its loop to catch the signal.
        QTimer::singleShot(0, this, [this] {
            finish(Outcome::BadSource, tr("não há nenhum endereço de resultados"));
        });
        return;
    }
    // Every address is checked before any is fetched.
    for (const QUrl &source : qAsConst(m_setup.sources)) {
        const QString refusal = sourceRefusal(source);
        if (!refusal.isEmpty()) {
            // Said after start() returns, as every other ending.
            QTimer::singleShot(0, this, [this, refusal] { finish(Outcome::BadSource, refusal); });
            return;
        }
    }
    Q_EMIT archiveStarted(m_index, int(m_setup.sources.size()), currentSource());
    QNetworkRequest request(currentSource());
    // Each redirect is checked as the address itself: https, or loopback.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    // UserVerifiedRedirectPolicy stops at each redirect until redirectAllowed is emitted, and five
    // hops at most are followed.
    request.setMaximumRedirectsAllowed(5);
    m_reply = m_network->get(request);
    connect(m_reply, &QNetworkReply::redirected, this, [this](const QUrl &target) {
        if (!m_reply)
            return;
        if (sourceRefusal(target).isEmpty()) {
            Q_EMIT m_reply->redirectAllowed();
            return;
        }
        // The refused target is stored before the abort, so replyFinished reports BadRedirect
        // instead of the abort's network error.
        m_badRedirect = target;
        m_reply->abort();
    });
    connect(m_reply, &QNetworkReply::readyRead, this, &ResultsDownload::readable);
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 got, qint64 total) {
        // Progress also counts as activity for the silence timer.
        m_silence->start(m_setup.timeoutMs);
        // total is -1 when the server gives no size, so only a known size over the cap aborts
        // early, before the body arrives. m_tooLarge keeps the abort from running twice.
        if (total > MaxArchiveSize && !m_tooLarge) {
            m_tooLarge = true;
            m_reply->abort();
            return;
        }
        Q_EMIT progress(got, total);
    });
    connect(m_reply, &QNetworkReply::finished, this, &ResultsDownload::replyFinished);
    // Armed until the first data arrives, so a server that never answers also times out.
    m_silence->start(m_setup.timeoutMs);
}

ResultsDownload::Outcome ResultsDownload::run()
{
    QEventLoop loop;
    // Connected before start() so that an ending reported through the event loop is not missed.
    // m_done covers the case where the fetch ended before the loop ran.
    connect(this, &ResultsDownload::finished, &loop, &QEventLoop::quit);
    start();
    if (!m_done)
        loop.exec();
    return m_outcome;
}

void ResultsDownload::cancel()
{
    // Without a live reply, only the flag is set, and the next start() clears it.
    m_cancelled = true;
    if (m_reply)
        m_reply->abort();
}

void ResultsDownload::readable()
{
    if (!m_reply)
        return;
    m_silence->start(m_setup.timeoutMs);
    // Bytes are gathered as they arrive, so the size cap is checked during the transfer and not
    // only at its end.
    m_archive += m_reply->readAll();
    if (m_archive.size() > MaxArchiveSize && !m_tooLarge) {
        m_tooLarge = true;
        m_reply->abort();
    }
}

void ResultsDownload::replyFinished()
{
    // Taking the reply and clearing m_reply first makes isBusy() false and lets finish() start the
    // next archive on a new reply. deleteLater is used because this runs inside the reply's own
    // signal.
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    m_silence->stop();
    reply->deleteLater();
    // The order decides the outcome when several flags are set after an abort: cancel, bad
    // redirect, whole timeout, size, silence, and only then the reply's own error.
    if (m_cancelled) {
        finish(Outcome::Cancelled, QString());
        return;
    }
    if (m_badRedirect.isValid()) {
        finish(Outcome::BadRedirect,
               tr("o servidor enviou a transferência para um endereço que não é seguro (%1)")
                   .arg(m_badRedirect.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery)));
        return;
    }
    if (m_wholeTimedOut) {
        finish(Outcome::NoAnswer, tr("a transferência não terminou em %1 segundos")
                                      .arg(m_setup.wholeTimeoutMs / 1000.0, 0, 'f', 0));
        return;
    }
    if (m_tooLarge) {
        finish(Outcome::TooLarge, tr("o arquivo tem mais de %1 MB").arg(MaxArchiveSize >> 20));
        return;
    }
    if (m_timedOut) {
        finish(Outcome::NoAnswer, tr("o servidor não respondeu em %1 segundos")
                                      .arg(m_setup.timeoutMs / 1000.0, 0, 'f', 0));
        return;
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError) {
        // The status is 0 when no HTTP response arrived, so only real HTTP error codes count as
        // ServerError.
        if (status >= 400) {
            finish(
                Outcome::ServerError,
                tr("o servidor respondeu com o erro %1 (%2)")
                    .arg(status)
                    .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString()));
        } else if (reply->error() == QNetworkReply::RemoteHostClosedError ||
                   reply->error() == QNetworkReply::UnknownNetworkError) {
            finish(Outcome::Interrupted, tr("a ligação caiu antes de o arquivo chegar inteiro"));
        } else {
            finish(Outcome::NoNetwork,
                   tr("o servidor não pôde ser contactado (%1)").arg(reply->errorString()));
        }
        return;
    }
    // Takes any bytes that readyRead had not yet delivered.
    m_archive += reply->readAll();
    const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    // A missing Content-Length reads as 0 and skips this check; only a known length that was not
    // reached counts as Interrupted.
    if (announced > 0 && m_archive.size() < announced) {
        finish(Outcome::Interrupted, tr("a ligação caiu antes de o arquivo chegar inteiro"));
        return;
    }
    QString why;
    const std::optional<QByteArray> results = extractResults(m_archive, &why);
    // The raw archive is freed as soon as its results file has been taken out.
    m_archive.clear();
    if (!results) {
        finish(Outcome::BadArchive, why);
        return;
    }
    m_results.append({currentSource(), *results});
    finish(Outcome::Fetched, QString());
}

void ResultsDownload::finish(Outcome outcome, const QString &detail)
{
    // Logs the source without user info or query, the Outcome's name through Q_ENUM, and the
    // detail after a colon when there is one.
    log(QStringLiteral("results %1 %2%3")
            .arg(currentSource().toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery),
                 QString::fromLatin1(QMetaEnum::fromType<Outcome>().valueToKey(int(outcome))),
                 detail.isEmpty() ? QString() : QStringLiteral(": ") + detail));
    // Only Fetched moves on to the next source, so the first failure ends the whole fetch.
    if (outcome == Outcome::Fetched && m_index + 1 < m_setup.sources.size()) {
        ++m_index;
        startArchive();
        return;
    }
    m_whole->stop();
    m_outcome = outcome;
    // Which archive failed, when there are several.
    m_detail = detail.isEmpty() || m_setup.sources.size() < 2 || outcome == Outcome::BadSource
                   ? detail
                   : tr("arquivo %1: %2").arg(Archive{currentSource(), {}}.name(), detail);
    // Results from earlier archives are dropped on any failure, so results() is non-empty only
    // when every archive was fetched.
    if (outcome != Outcome::Fetched)
        m_results.clear();
    // Set before the signal; run() reads it to skip its loop when the fetch ended before it.
    m_done = true;
    Q_EMIT finished(outcome);
}

QString ResultsDownload::describe(Outcome outcome) const
{
    // The detail comes from the last finish(). Fetched and Cancelled get fixed texts, BadSource
    // returns the detail alone since it is already a full sentence, and the rest wrap it in a
    // message.
    switch (outcome) {
    case Outcome::Fetched:
        return tr("Os resultados oficiais foram transferidos.");
    case Outcome::Cancelled:
        return tr("A transferência dos resultados foi cancelada; nada foi alterado.");
    case Outcome::BadSource:
        return m_detail;
    case Outcome::BadRedirect:
        return tr("Os resultados não foram transferidos: %1. Nada foi alterado.").arg(m_detail);
    case Outcome::BadArchive:
        return tr("O arquivo de resultados não pôde ser aberto: %1. Nada foi alterado.")
            .arg(m_detail);
    default:
        break;
    }
    return tr("Os resultados não puderam ser transferidos: %1. Nada foi alterado.").arg(m_detail);
}

ResultsDownload::Registered
ResultsDownload::registerResults(TdlgDM1 &dm, PrizeComponent &component,
                                 const QVector<Archive> &archives,
                                 const ResultsImport::Progress &progress)
{
    Registered out;
    // The draws of every archive, the newest archive first: a draw that two
    // archives hold is taken from the newer.
    ResultsImport::Parsed parsed;
    parsed.isResultsFile = true;
    QSet<QString> taken;
    // The archives are in source order, oldest first, so walking them in reverse puts the newest
    // first.
    for (auto archive = archives.crbegin(); archive != archives.crend(); ++archive) {
        ResultsImport::Parsed one = ResultsImport::parse(archive->results);
        const QString name = archive->name();
        // One archive that is not a results file fails the whole registration before anything is
        // imported.
        if (!one.isResultsFile) {
            out.message =
                (archives.size() > 1
                     ? tr("Os resultados transferidos do arquivo %1 não puderam ser lidos: %2")
                           .arg(name, one.notResultsReason)
                     : tr("Os resultados transferidos não puderam ser lidos: %1")
                           .arg(one.notResultsReason)) +
                QLatin1Char(' ') + tr("Nada foi alterado.");
            return out;
        }
        // An archive without one draw that reads is no results at all.
        if (one.draws.isEmpty()) {
            QStringList lines;
            lines << (one.refused.isEmpty()
                          ? tr("O arquivo %1 não tem nenhum concurso.").arg(name)
                          : tr("Nenhuma das %1 linhas do arquivo %2 pôde ser lida:")
                                .arg(one.refused.size())
                                .arg(name));
            // Example: 8 refused lines show the first 5 followed by "… e mais 3 linhas
            // recusadas.".
            constexpr int Shown = 5;
            for (int i = 0; i < qMin(Shown, int(one.refused.size())); ++i)
                lines << QCoreApplication::translate("ResultsImport", "Linha %1: %2")
                             .arg(one.refused.at(i).line)
                             .arg(one.refused.at(i).reason);
            if (one.refused.size() > Shown)
                lines << QCoreApplication::translate("ResultsImport",
                                                     "… e mais %1 linhas recusadas.")
                             .arg(one.refused.size() - Shown);
            lines << tr("Nada foi alterado.");
            // '\r' separates the lines of the message.
            out.message = lines.join(QLatin1Char('\r'));
            return out;
        }
        for (ResultsImport::Draw &draw : one.draws) {
            // The first archive to give a key wins; since the walk goes newest first, that is the
            // newer archive.
            if (taken.contains(draw.key))
                continue;
            taken.insert(draw.key);
            // The archive name is recorded on each draw only when there are several archives to
            // tell apart.
            draw.file = archives.size() > 1 ? name : QString();
            parsed.draws.append(draw);
        }
        // Refused lines are passed on from every archive, whether or not their draws were taken
        // from another archive.
        for (ResultsImport::Refusal &refusal : one.refused) {
            refusal.file = archives.size() > 1 ? name : QString();
            parsed.refused.append(refusal);
        }
    }
    try {
        // Only ProgramError is turned into a message here.
        out.summary = ResultsImport(dm, component).run(parsed, progress);
    } catch (const ProgramError &e) {
        out.message =
            tr("Os resultados transferidos não puderam ser registados: %1\rNada foi alterado.")
                .arg(e.message());
        return out;
    }
    const ResultsImport::Summary &s = out.summary;
    if (s.cancelled) {
        // A run cancelled through progress reports the summary's own text and leaves ok false.
        out.message = s.text();
        return out;
    }
    out.ok = true;
    QStringList lines;
    if (s.added + s.updated == 0)
        lines << tr("Não há resultados novos: o registo já tem todos os concursos do ficheiro "
                    "oficial.");
    else
        lines << tr("Resultados actualizados: %1 concursos novos registados e %2 concursos "
                    "fechados.")
                     .arg(s.added)
                     .arg(s.updated);
    if (s.kept > 0)
        lines
            << tr("%1 concursos fechados têm no ficheiro oficial valores diferentes dos "
                  "registados e ficaram como estavam; \"Importar resultados oficiais\" mostra-os.")
                   .arg(s.kept);
    if (s.unbooked > 0)
        lines << tr("Os prémios das apostas de %1 concursos não foram calculados.").arg(s.unbooked);
    if (!s.refused.isEmpty())
        lines << tr("%1 linhas do ficheiro oficial não puderam ser lidas.").arg(s.refused.size());
    // An empty string puts a blank line before the list of prizes won.
    if (!s.won.isEmpty())
        lines << QString() << s.wonText();
    out.message = lines.join(QLatin1Char('\r'));
    return out;
}

// Opens and closes the file for each line in append mode. An empty path, or a file that cannot be
// opened, drops the line without any error.
void ResultsDownload::log(const QString &text) const
{
    if (m_setup.logPath.isEmpty())
        return;
    QFile file(m_setup.logPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    // Each line starts with a UTC timestamp in ISO format and is written as UTF-8.
    file.write((QDateTime::currentDateTimeUtc().toString(Qt::ISODate) + QLatin1Char(' ') + text +
                QLatin1Char('\n'))
                   .toUtf8());
}
