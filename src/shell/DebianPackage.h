#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// What a Debian binary package says of itself, read without unpacking it:
// an ar archive whose first member is "debian-binary" (format 2.x), then the
// control archive (control.tar, .tar.gz or .tar.xz) and the data archive.
// Only the control file of the control archive is read, with every size
// bounded; nothing of the package is ever run.
namespace DebianPackage {

struct Control
{
    QString package;
    QString version;
    QString architecture;
};

// The control fields of the package at `path`; nothing when the file is not
// a Debian binary package, and `error` then says why (for the log).
std::optional<Control> read(const QString &path, QString *error = nullptr);
// The same for a package held in memory.
std::optional<Control> parse(const QByteArray &bytes, QString *error = nullptr);

} // namespace DebianPackage
