/*
 * Collects label and value pairs about this computer from /proc files, the password database,
 * environment variables, Qt's system queries and the window's screen. entries builds the whole
 * list afresh on each call. Each helper reads one source and falls back to -1, an empty text or
 * the CPU architecture when that source fails. megabytes turns meminfo's kilobyte counts into the
 * text shown, and turns a failed read into an empty value.
 */
#include "SystemInfo.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QSysInfo>
#include <QThread>
#include <QTimeZone>
#include <QWidget>

#include <cmath>
#include <pwd.h>
#include <unistd.h>

namespace SystemInfo {
namespace {

// Returns the first number after "key:" in kB, or -1 when the file cannot be opened or no line
// starts with the key. The appended colon keeps "Mem" from matching "MemTotal:". For "MemTotal:
// 16303412 kB" the rest trims to "16303412 kB", whose first word gives 16303412.
qint64 meminfo(const char *key)
{
    QFile file(QStringLiteral("/proc/meminfo"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray wanted = QByteArray(key) + ':';
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith(wanted))
            return line.mid(wanted.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// When the file is unreadable or has no "model name" line, the CPU architecture is shown instead.
QString cpuModel()
{
    QFile file(QStringLiteral("/proc/cpuinfo"));
    if (file.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : file.readAll().split('\n'))
            if (line.startsWith("model name"))
                return QString::fromUtf8(line.mid(line.indexOf(':') + 1).trimmed());
    }
    return QSysInfo::currentCpuArchitecture();
}

// Takes the first comma-separated part of the GECOS field, then the login name if that part is
// empty; an unknown user id gives an empty text.
QString fullUserName()
{
    const passwd *pw = ::getpwuid(::getuid());
    if (!pw)
        return QString();
    const QString gecos = QString::fromLocal8Bit(pw->pw_gecos).section(QLatin1Char(','), 0, 0);
    return gecos.isEmpty() ? QString::fromLocal8Bit(pw->pw_name) : gecos;
}

} // namespace

// digits counts the integer digits of mb, so scale keeps four of them: 16303412 kB is 15921.3 MB,
// digits 5, scale 10, round(1592.13) * 10 = 15920. Below 1000 MB the scale is a fraction, and only
// llround drops the decimals.
QString megabytes(qint64 kilobytes)
{
    if (kilobytes < 0)
        return QString();
    double mb = double(kilobytes) / 1024.0;
    if (mb > 0) {
        const int digits = int(std::floor(std::log10(mb))) + 1;
        const double scale = std::pow(10.0, digits - 4);
        mb = std::round(mb / scale) * scale;
    }
    return QLocale().toString(qint64(std::llround(mb))) + QStringLiteral(" MBytes");
}

QList<QPair<QString, QString>> entries(const QWidget *window)
{
    // With no window or no screen, the width, height and depth values stay empty.
    const QScreen *screen = window && window->screen() ? window->screen() : nullptr;
    const QString user =
        qEnvironmentVariable("USER", QString::fromLocal8Bit(::getlogin() ? ::getlogin() : ""));
    const QDateTime now = QDateTime::currentDateTime();
    const QTimeZone zone = QTimeZone::systemTimeZone();
    // The desktop session and how the program reaches the screen.
    QString desktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    // XDG_CURRENT_DESKTOP is a colon-separated list: "A:B" with platform "xcb" becomes "A, B
    // (xcb)". Either part alone stands without parentheses.
    desktop.replace(QLatin1Char(':'), QStringLiteral(", "));
    const QString platform = QGuiApplication::platformName();
    if (!platform.isEmpty())
        desktop = desktop.isEmpty() ? platform
                                    : desktop + QStringLiteral(" (") + platform + QLatin1Char(')');
    // offsetFromUtc gives seconds at the current moment, so daylight saving counts, and /60 turns
    // 3600 into "60 min".
    return {
        {QStringLiteral("Computername:"), QSysInfo::machineHostName()},
        {QStringLiteral("Current User:"), user},
        {QStringLiteral("Processors:"), QString::number(QThread::idealThreadCount())},
        {QStringLiteral("Processor-Type:"), cpuModel()},
        {QStringLiteral("Operating System Platform:"),
         QSysInfo::kernelType() + QLatin1Char(' ') + QSysInfo::currentCpuArchitecture()},
        {QStringLiteral("Operating System:"), QSysInfo::prettyProductName()},
        {QStringLiteral("Kernel Version:"), QSysInfo::kernelVersion()},
        {QStringLiteral("Desktop:"), desktop},
        {QStringLiteral("Full Name:"), fullUserName()},
        {QStringLiteral("Total Memory:"), megabytes(meminfo("MemTotal"))},
        {QStringLiteral("Available Memory:"), megabytes(meminfo("MemAvailable"))},
        {QStringLiteral("Screenwidth:"),
         screen ? QString::number(screen->geometry().width()) + QStringLiteral(" Pixel")
                : QString()},
        {QStringLiteral("Screenheight:"),
         screen ? QString::number(screen->geometry().height()) + QStringLiteral(" Pixel")
                : QString()},
        {QStringLiteral("Colordepth:"),
         screen ? QString::number(screen->depth()) + QStringLiteral(" bit") : QString()},
        {QStringLiteral("Default Language:"), QLocale::system().name()},
        {QStringLiteral("Timezone:"), QString::fromUtf8(zone.id())},
        {QStringLiteral("Time-difference to UTC:"),
         QString::number(zone.offsetFromUtc(now) / 60) + QStringLiteral(" min")},
        {QStringLiteral("Home Directory:"), QDir::toNativeSeparators(QDir::homePath())},
        {QStringLiteral("Program Directory:"),
         QDir::toNativeSeparators(QCoreApplication::applicationDirPath())},
        {QStringLiteral("Temporary Directory:"), QDir::tempPath()},
    };
}

} // namespace SystemInfo
