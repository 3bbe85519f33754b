/*
 * Reads and writes the signed release manifest, checking each field in turn: version text, a whole
 * build number, an ISO date, an http or https address of a file resolved against the manifest's
 * own address, a non-zero size, a 64-digit hex SHA-256 and a base64 signature of 64 bytes. parse()
 * stops at the first bad field and reports it through the optional error string, while toJson()
 * writes the same keys back. isNewerThan() ranks releases by CompareVersions and then by build,
 * and fileName() builds the local name from version and build alone.
 */
#include "UpdateManifest.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

// The JSON keys, shared by parse() and toJson() so that both use the same names.
const QString Version = QStringLiteral("version");
const QString Build = QStringLiteral("build");
const QString Date = QStringLiteral("date");
const QString Url = QStringLiteral("url");
const QString Size = QStringLiteral("size");
const QString Sha256 = QStringLiteral("sha256");
const QString Signature = QStringLiteral("signature");

// JSON numbers are doubles: whole values up to 2^53 come through exactly.
std::optional<qint64> wholeNumber(const QJsonValue &v)
{
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    // The range test comes before the equality test, so the cast only sees values that fit a
    // qint64; 12.5 fails because qint64(12.5) is 12.
    if (d < 0 || d > 9007199254740992.0 || d != double(qint64(d)))
        return std::nullopt;
    return qint64(d);
}

} // namespace

bool IsVersionText(const QString &version)
{
    // Up to nine digits a part and four parts: "1.1.0" matches, while "1..0", "v1" and "1.2.3.4.5"
    // do not.
    static const QRegularExpression pattern(QStringLiteral("^\\d{1,9}(\\.\\d{1,9}){0,3}$"));
    return pattern.match(version).hasMatch();
}

int CompareVersions(const QString &a, const QString &b)
{
    const QStringList pa = a.split(QLatin1Char('.'));
    const QStringList pb = b.split(QLatin1Char('.'));
    // "1.10" against "1.9": the first parts are equal, then 10 > 9, so the result is 1. "1.0"
    // against "1" compares 0 with a missing part, also counted as 0, and returns 0.
    for (int i = 0; i < qMax(pa.size(), pb.size()); ++i) {
        const qint64 x = i < pa.size() ? pa.at(i).toLongLong() : 0;
        const qint64 y = i < pb.size() ? pb.at(i).toLongLong() : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

std::optional<UpdateManifest> UpdateManifest::parse(const QByteArray &json, const QUrl &base,
                                                    QString *error)
{
    auto fail = [error](const QString &why) -> std::optional<UpdateManifest> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    // A syntax error gives Qt's own message; valid JSON that is an array or a plain value gives
    // "not an object".
    if (!doc.isObject())
        return fail(parseError.error != QJsonParseError::NoError ? parseError.errorString()
                                                                 : QStringLiteral("not an object"));
    const QJsonObject o = doc.object();
    UpdateManifest m;
    m.version = o.value(Version).toString();
    if (!IsVersionText(m.version))
        return fail(QStringLiteral("bad version"));
    const auto build = wholeNumber(o.value(Build));
    // Builds beyond int's range are refused before the narrowing cast below.
    if (!build || *build > 0x7fffffff)
        return fail(QStringLiteral("bad build"));
    m.build = int(*build);
    m.date = QDate::fromString(o.value(Date).toString(), Qt::ISODate);
    if (!m.date.isValid())
        return fail(QStringLiteral("bad date"));
    // A missing "url" reads as an empty string and so gives an empty address, which is refused.
    const QUrl url(o.value(Url).toString(), QUrl::StrictMode);
    if (!url.isValid() || url.isEmpty())
        return fail(QStringLiteral("bad url"));
    m.url = base.resolved(url);
    const QString scheme = m.url.scheme();
    if (scheme != QLatin1String("https") && scheme != QLatin1String("http"))
        return fail(QStringLiteral("bad url"));
    // An address ending in "/" names no file.
    if (m.url.fileName().isEmpty())
        return fail(QStringLiteral("url names no file"));
    const auto size = wholeNumber(o.value(Size));
    if (!size || *size == 0)
        return fail(QStringLiteral("bad size"));
    m.size = *size;
    const QString hex = o.value(Sha256).toString();
    static const QRegularExpression hexPattern(QStringLiteral("^[0-9a-fA-F]{64}$"));
    if (!hexPattern.match(hex).hasMatch())
        return fail(QStringLiteral("bad sha256"));
    // The pattern guarantees exactly 32 raw bytes here.
    m.sha256 = QByteArray::fromHex(hex.toLatin1());
    // Aborting on decoding errors makes a stray character fail rather than be skipped.
    const auto signature = QByteArray::fromBase64Encoding(o.value(Signature).toString().toLatin1(),
                                                          QByteArray::AbortOnBase64DecodingErrors);
    if (!signature || signature.decoded.size() != 64)
        return fail(QStringLiteral("bad signature"));
    m.signature = signature.decoded;
    return m;
}

QByteArray UpdateManifest::toJson() const
{
    QJsonObject o;
    o.insert(Version, version);
    o.insert(Build, build);
    o.insert(Date, date.toString(Qt::ISODate));
    o.insert(Url, url.toString());
    o.insert(Size, double(size));
    // Written as a double; every size that wholeNumber accepts fits exactly, so parse() reads it
    // back unchanged.
    o.insert(Sha256, QString::fromLatin1(sha256.toHex()));
    o.insert(Signature, QString::fromLatin1(signature.toBase64()));
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

bool UpdateManifest::isNewerThan(const QString &currentVersion, int currentBuild) const
{
    const int c = CompareVersions(version, currentVersion);
    // Equal versions fall back to the build: "1.1.0" build 12 against "1.1" build 11 gives c == 0
    // and 12 > 11, so true.
    return c > 0 || (c == 0 && build > currentBuild);
}

QString UpdateManifest::fileName() const
{
    // Digits and dots only, as parse() checked.
    if (!IsVersionText(version))
        return QString();
    // "1.1.0" with build 12 gives "sorteira-1.1.0-12.deb".
    return QStringLiteral("sorteira-%1-%2.deb").arg(version).arg(build);
}
