#pragma once

#include "UpdateManifest.h"

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <memory>

class QFile;
class QNetworkAccessManager;

class QTimer;

// Asks the maker's server whether a newer release exists and fetches it,
// without ever blocking the caller: every step ends in a signal. A manifest
// is believed only when its own signature checks out, and a downloaded file
// is kept only when its size, SHA-256 and signature match the manifest;
// anything else is deleted, as is a release that is not a Debian package of
// this program. The release is kept under a name of the program's own,
// whatever the manifest's address calls it. Each check and download leaves a
// line in WUPDATE.LOG in the program folder.
class UpdateCheck : public QObject
{
    Q_OBJECT
public:
    enum class Outcome
    {
        NotConfigured,
        UpToDate,
        NewerVersion,
        NoNetwork,
        NoAnswer,
        ServerError,
        BadSignature,
        BadManifest,
        Downloaded,
        Cancelled,
        Interrupted,
        WrongSize,
        WrongHash,
        BadFileSignature,
        NotThisProgram,
        CannotWrite
    };
    Q_ENUM(Outcome)

    struct Setup
    {
        QUrl manifest;        // empty: updates are not configured
        QByteArray publicKey; // raw Ed25519 key
        QString programFolder;
        QString workFolder; // downloads in progress
        QString version;    // of the running program
        int build = 0;
        int timeoutMs = 3000; // a check's whole time; a download's longest silence
    };

    // The running program's setup: the manifest address of the settings
    // (empty: the one this build was made with), the key this build was made
    // with, its own version and build.
    static Setup programSetup(const QString &manifestSetting, const QString &programFolder,
                              const QString &workFolder);

    explicit UpdateCheck(const Setup &setup, QObject *parent = nullptr);
    ~UpdateCheck() override;

    bool isConfigured() const { return !m_setup.manifest.isEmpty(); }
    bool isBusy() const { return m_reply != nullptr; }
    const Setup &setup() const { return m_setup; }

    // Ends with checked(); a check already under way is left to finish.
    void check();
    // The manifest of the last check that found a newer version.
    const UpdateManifest &manifest() const { return m_manifest; }

    // Fetches the release the last check found; ends with downloaded().
    void download();
    void cancel();
    // Where the last verified release was kept.
    QString downloadedFile() const { return m_downloadedFile; }
    // True when the file still matches the manifest in size, SHA-256 and
    // signature and is a Debian package of this program; checked again right
    // before the file is used.
    bool isVerified(const QString &path) const;
    // The name of the Debian package a release must be.
    static QString packageName();

    // The user's explanation of a failure, in the interface language.
    QString describe(Outcome outcome) const;
    QString logPath() const;

Q_SIGNALS:
    void checked(UpdateCheck::Outcome outcome);
    void progress(qint64 received, qint64 total);
    void downloaded(UpdateCheck::Outcome outcome);

private:
    void fetch(const QUrl &url, void (UpdateCheck::*done)(QNetworkReply *));
    void manifestArrived(QNetworkReply *reply);
    void signatureArrived(QNetworkReply *reply);
    void finishCheck(Outcome outcome, const QString &detail);
    void downloadReadable();
    void downloadFinished();
    void finishDownload(Outcome outcome, const QString &detail);
    // The outcome of a failed request, and the detail shown to the user.
    Outcome failureOf(QNetworkReply *reply, QString *detail) const;
    void log(const QString &what, const QString &text) const;

    Setup m_setup;
    QNetworkAccessManager *m_network;
    QTimer *m_deadline;
    QPointer<QNetworkReply> m_reply;
    bool m_timedOut = false;
    bool m_cancelled = false;
    bool m_tooLarge = false;
    QByteArray m_manifestText;
    UpdateManifest m_manifest;
    std::unique_ptr<QFile> m_part;
    qint64 m_received = 0;
    QString m_downloadedFile;
    QString m_detail;
};

namespace updatecheck_testing {
// A key that programSetup() gives in place of the built-in one when it is
// set (32 bytes): only tests set it, to check releases signed by keys of
// their own. Nothing a user or a file can change reaches it.
extern QByteArray publicKey;
} // namespace updatecheck_testing
