#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QUrl>

#include <optional>

// What the maker's server says about the newest release: a small JSON
// document, itself signed (its signature sits beside it, in a file of the
// same name plus ".sig"), naming the release and how to check its file.
//
//   {"version": "1.1.0", "build": 12, "date": "2026-12-13",
//    "url": "sorteira_1.1.0-12_amd64.deb", "size": 1234567,
//    "sha256": "<64 hex digits>", "signature": "<base64 Ed25519 signature>"}
//
// A relative "url" is taken relative to the manifest's own address.
struct UpdateManifest
{
    QString version;
    int build = 0;
    QDate date;
    QUrl url;
    qint64 size = 0;
    QByteArray sha256;    // raw digest
    QByteArray signature; // raw signature of the release file

    // Nothing when `json` is not a complete manifest; `error` then says why.
    static std::optional<UpdateManifest> parse(const QByteArray &json, const QUrl &base,
                                               QString *error = nullptr);
    QByteArray toJson() const;

    // True when this release comes after `version` and `build`.
    bool isNewerThan(const QString &version, int build) const;
    // The file name the release is kept under, of the program's choosing
    // ("sorteira-1.1.0-12.deb"): never one the server names, so a release
    // can never take the place of another file of the program.
    QString fileName() const;
};

// Compares dotted version numbers part by part ("1.10" after "1.9"); a missing
// part counts as 0. Negative, zero or positive, as strcmp.
int CompareVersions(const QString &a, const QString &b);
// True for one to four dot-separated numbers.
bool IsVersionText(const QString &version);
