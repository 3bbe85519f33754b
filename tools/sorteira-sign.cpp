// Signs the program's releases for its update check.
//
//   sorteira-sign keygen KEYFILE
//   sorteira-sign public KEYFILE
//   sorteira-sign release KEYFILE FILE VERSION BUILD [--url URL] [--date YYYY-MM-DD] [--out DIR]
//   sorteira-sign --help | --version
//
// The private key stays in KEYFILE with the maker; the program only ever
// holds the public key that `keygen` and `public` print.

#include "ToolCommandLine.h"
#include "UpdateManifest.h"
#include "UpdateSignature.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

// Messages go to standard error so that keygen and public leave only the base64 public key on
// standard output for a script to capture.
void say(const QString &text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

const QStringList Synopsis = {
    QStringLiteral("keygen KEYFILE"),
    QStringLiteral("public KEYFILE"),
    QStringLiteral("release KEYFILE FILE VERSION BUILD [--url URL] [--date YYYY-MM-DD] "
                   "[--out DIR]"),
};

const QString Description =
    QStringLiteral("Signs the releases of Sorteira for its update check.\n"
                   "\n"
                   "keygen writes a new private key to KEYFILE (readable by you alone) and\n"
                   "prints its public key, the base64 text for the [Update] PublicKey setting\n"
                   "or the SORTEIRA_UPDATE_PUBLIC_KEY build option. public prints it again.\n"
                   "release signs FILE and writes DIR/manifest.json and DIR/manifest.json.sig\n"
                   "(DIR: the current folder). URL is where FILE will be served from; without\n"
                   "it the manifest names FILE beside itself. DATE defaults to today.\n"
                   "\n"
                   "Exit status: 0 done, 1 the work failed, 2 a usage error.");

// Permissions are narrowed to owner read and write before any key bytes go in; any failing step,
// including a short write, leaves the file's errorString in `error` and returns false.
bool writePrivate(const QString &path, const QByteArray &data, QString *error)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        !f.setPermissions(QFile::ReadOwner | QFile::WriteOwner) || f.write(data) != data.size() ||
        !f.flush()) {
        *error = f.errorString();
        return false;
    }
    return true;
}

// Same checks as writePrivate without narrowing permissions; used for the manifest and its
// signature, which are meant to be published.
bool writeFile(const QString &path, const QByteArray &data, QString *error)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(data) != data.size() ||
        !f.flush()) {
        *error = f.errorString();
        return false;
    }
    return true;
}

// Returns an empty array after printing the reason, so callers only test isEmpty; a file counts as
// a key only when a public key can be derived from its contents.
QByteArray readKey(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        say(QStringLiteral("Cannot read %1: %2").arg(path, f.errorString()));
        return QByteArray();
    }
    const QByteArray pem = f.readAll();
    if (UpdateSignature::publicKeyOf(pem).isEmpty()) {
        say(QStringLiteral("%1 holds no Ed25519 private key.").arg(path));
        return QByteArray();
    }
    return pem;
}

// Refuses any existing path, so an existing key cannot be replaced by accident; an empty
// privatePem from generation is treated as a write failure.
int keygen(const QString &path)
{
    if (QFileInfo::exists(path)) {
        say(QStringLiteral("%1 exists already; a key is never overwritten.").arg(path));
        return 1;
    }
    const UpdateSignature::KeyPair pair = UpdateSignature::generateKeyPair();
    QString error;
    if (pair.privatePem.isEmpty() || !writePrivate(path, pair.privatePem, &error)) {
        say(QStringLiteral("Cannot write %1: %2").arg(path, error));
        return 1;
    }
    std::printf("%s\n", pair.publicKey.toBase64().constData());
    return 0;
}

int printPublic(const QString &path)
{
    const QByteArray pem = readKey(path);
    if (pem.isEmpty())
        return 1;
    std::printf("%s\n", UpdateSignature::publicKeyOf(pem).toBase64().constData());
    return 0;
}

// args holds KEYFILE, FILE, VERSION and BUILD in that order; main has checked there are exactly
// four.
int release(const QStringList &args, const QString &url, const QString &date, const QString &out)
{
    const QByteArray pem = readKey(args.at(0));
    if (pem.isEmpty())
        return 1;
    const QString file = args.at(1);
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        say(QStringLiteral("Cannot read %1: %2").arg(file, f.errorString()));
        return 1;
    }
    const QByteArray data = f.readAll();
    // An empty FILE is refused before any manifest is built.
    if (data.isEmpty()) {
        say(QStringLiteral("%1 is empty.").arg(file));
        return 1;
    }

    UpdateManifest m;
    m.version = args.at(2);
    bool ok = false;
    m.build = args.at(3).toInt(&ok);
    // BUILD must parse as a whole number and be 0 or more; VERSION must pass IsVersionText, as in
    // "1.1.0".
    if (!IsVersionText(m.version) || !ok || m.build < 0) {
        say(QStringLiteral("VERSION is numbers with dots (1.1.0), BUILD a number."));
        return 1;
    }
    // An empty DATE means today; anything else must parse as an ISO date, so a month 13 or any
    // other non-date ends with status 1.
    m.date = date.isEmpty() ? QDate::currentDate() : QDate::fromString(date, Qt::ISODate);
    if (!m.date.isValid()) {
        say(QStringLiteral("DATE is written YYYY-MM-DD."));
        return 1;
    }
    // Without --url only the file name is stored, such as "app.zip" for a FILE given with folders,
    // so the manifest points beside itself.
    m.url = QUrl(url.isEmpty() ? QFileInfo(file).fileName() : url);
    m.size = data.size();
    m.sha256 = UpdateSignature::sha256(data);
    // Two signatures: this one over FILE's bytes goes inside the manifest, and the one made next
    // over the manifest's JSON, which already holds the first, goes into manifest.json.sig.
    m.signature = UpdateSignature::sign(pem, data);
    const QByteArray manifest = m.toJson();
    const QByteArray signature = UpdateSignature::sign(pem, manifest);
    if (m.signature.isEmpty() || signature.isEmpty()) {
        say(QStringLiteral("Signing failed."));
        return 1;
    }
    // What the program will check, checked once here.
    const QByteArray publicKey = UpdateSignature::publicKeyOf(pem);
    // Filled only by parse; when a signature fails to verify the message ends with empty details.
    QString why;
    if (!UpdateSignature::verify(publicKey, manifest, signature) ||
        !UpdateSignature::verify(publicKey, data, m.signature) ||
        !UpdateManifest::parse(manifest, QUrl(QStringLiteral("https://localhost/")), &why)) {
        say(QStringLiteral("The manifest does not check out: %1").arg(why));
        return 1;
    }
    const QString manifestPath = out + QStringLiteral("/manifest.json");
    QString error;
    // The folder is made first; the .sig file holds the base64 signature and a newline, and the
    // first failing step's error is reported.
    if (!QDir().mkpath(out) || !writeFile(manifestPath, manifest, &error) ||
        !writeFile(manifestPath + QStringLiteral(".sig"), signature.toBase64() + '\n', &error)) {
        say(QStringLiteral("Cannot write into %1: %2").arg(out, error));
        return 1;
    }
    say(QStringLiteral("Wrote %1 and %1.sig for %2 (%3 bytes).")
            .arg(manifestPath, QFileInfo(file).fileName())
            .arg(m.size));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // The application object comes first here because the arguments are read from it.
    QCoreApplication app(argc, argv);
    ToolCommandLine line(Synopsis, Description);
    line.addOption({QStringLiteral("url"), QStringLiteral("release: where FILE will be served."),
                    QStringLiteral("URL")});
    line.addOption({QStringLiteral("date"), QStringLiteral("release: the release date."),
                    QStringLiteral("YYYY-MM-DD")});
    line.addOption({QStringLiteral("out"), QStringLiteral("release: the folder for the manifest."),
                    QStringLiteral("DIR")});
    if (const auto status = line.parse(app.arguments()))
        return *status;
    QStringList args = line.positionalArguments();
    if (args.isEmpty())
        return line.usageError(QStringLiteral("no command given."));
    const QString command = args.takeFirst();
    // release takes four arguments after the command, keygen and public one; used only once the
    // command is known to be one of the three.
    const int wanted = command == QLatin1String("release") ? 4 : 1;
    if (command != QLatin1String("keygen") && command != QLatin1String("public") &&
        command != QLatin1String("release"))
        return line.usageError(QStringLiteral("unknown command '%1'.").arg(command));
    if (args.size() < wanted)
        return line.usageError(QStringLiteral("%1 needs more arguments.").arg(command));
    if (args.size() > wanted)
        return line.usageError(
            QStringLiteral("too many arguments for %1: '%2'.").arg(command, args.last()));
    // release returns before this is checked, so only keygen and public are refused for carrying
    // --url, --date or --out.
    const bool releaseOptions = line.isSet(QStringLiteral("url")) ||
                                line.isSet(QStringLiteral("date")) ||
                                line.isSet(QStringLiteral("out"));
    if (command == QLatin1String("release"))
        return release(args, line.value(QStringLiteral("url")), line.value(QStringLiteral("date")),
                       line.isSet(QStringLiteral("out")) ? line.value(QStringLiteral("out"))
                                                         : QDir::currentPath());
    if (releaseOptions)
        return line.usageError(QStringLiteral("--url, --date and --out belong to release."));
    return command == QLatin1String("keygen") ? keygen(args.at(0)) : printPublic(args.at(0));
}
