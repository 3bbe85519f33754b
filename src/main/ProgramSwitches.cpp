/*
 * Checks the command line before the application object exists: it answers --help and --version,
 * names an option that neither the program nor the toolkit knows, and finds a missing display.
 * CheckDisplay installs a message handler that holds back the toolkit's start-up messages. If a
 * fatal one arrives, the handler explains the unreachable display and ends the process.
 * DisplayReached, called once the application object is built, restores the previous handler and
 * prints what was held.
 */
#include "ProgramSwitches.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The toolkit's own options, which it takes out of the arguments itself;
// each is also accepted with two dashes.
struct ToolkitOption
{
    const char *name;
    // When true, the option's value is either attached after '=' or is the next argument.
    bool takesValue;
};

const ToolkitOption ToolkitOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"geometry", true},
    {"qwindowtitle", true},
    {"title", true},
    {"qwindowicon", true},
    {"icon", true},
    {"session", true},
    {"style", true},
    {"stylesheet", true},
    {"display", true},
    {"name", true},
    {"visual", true},
    {"ncols", true},
    {"cmap", true},
    {"reverse", false},
    {"testability", false},
    {"widgetcount", false},
    {"sync", false},
    {"nograb", false},
    {"dograb", false},
    {"qdevel", false},
    {"qmljsdebugger", true},
};

// The switch of a restart: -pid N, -pid:N, /PID:N, /pid4242 ...
bool isPidSwitch(const char *arg)
{
    return std::strlen(arg) >= 4 && (arg[0] == '-' || arg[0] == '/') &&
           qstrnicmp(arg + 1, "pid", 3) == 0;
}

// The toolkit's option `arg`, or nullptr; "-style=fusion" is one too.
const ToolkitOption *toolkitOption(const char *arg, bool *valueAttached)
{
    // Skips one dash, and a second one when present. For "--style=fusion", the name runs five
    // characters up to '=', which matches "style" exactly and flags an attached value.
    const char *name = arg + 1;
    if (*name == '-')
        ++name;
    const char *equals = std::strchr(name, '=');
    const size_t length = equals ? size_t(equals - name) : std::strlen(name);
    for (const ToolkitOption &o : ToolkitOptions) {
        // The lengths must be equal, so "-styles" does not match "style".
        if (std::strlen(o.name) == length && std::strncmp(o.name, name, length) == 0) {
            *valueAttached = equals != nullptr;
            return &o;
        }
    }
    return nullptr;
}

bool isWindowSystem(const std::string &platform)
{
    // "xcb", "wayland", "wayland-egl", each perhaps with ":options".
    const std::string name = platform.substr(0, platform.find(':'));
    // An empty name means no platform was chosen; it counts as a window system because the default
    // needs a display.
    return name.empty() || name == "xcb" || name.rfind("wayland", 0) == 0;
}

QtMessageHandler previousHandler = nullptr;
bool watching = false;
// What the toolkit said while it started, held back until it is known
// whether the words of a display that cannot be reached come first.
struct HeldMessage
{
    QtMsgType type;
    QString text;
};
// Exists only between CheckDisplay and DisplayReached.
std::vector<HeldMessage> *held = nullptr;

void pass(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The message goes to the handler that was installed before, or is formatted to the error
    // output when there was none.
    if (previousHandler)
        previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// The toolkit ends with a fatal message when it cannot reach the display.
void displayWatch(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!watching)
        return pass(type, context, message);
    // Messages that are not fatal are kept in order, so they can be printed after the explanation
    // or handed on once the display is reached.
    if (type != QtFatalMsg) {
        held->push_back({type, qFormatLogMessage(type, context, message)});
        return;
    }
    std::fprintf(stderr,
                 "sorteira: the display \"%s\" cannot be reached, so the window cannot be "
                 "opened.\nStart Sorteira from a desktop session, or set DISPLAY to a display "
                 "that runs.\nDetails:\n",
                 qgetenv("DISPLAY").constData());
    for (const HeldMessage &m : *held)
        std::fprintf(stderr, "%s\n", qPrintable(m.text));
    std::fprintf(stderr, "%s\n", qPrintable(message));
    // _Exit ends the process at once, without exit handlers or static destructors, before the
    // toolkit can act on the fatal message.
    std::_Exit(1);
}

} // namespace

const char *UnknownOption(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const char *arg = argv[i];
        // Everything after "--" is left unchecked.
        if (std::strcmp(arg, "--") == 0)
            return nullptr;
        // Plain arguments, a lone "-" and the pid switch are skipped. An argument starting with
        // '/' is never taken as an option here.
        if (arg[0] != '-' || arg[1] == '\0' || isPidSwitch(arg))
            continue;
        if (std::strcmp(arg, "-h") == 0 || std::strcmp(arg, "--help") == 0 ||
            std::strcmp(arg, "--version") == 0)
            continue;
        bool attached = false;
        const ToolkitOption *option = toolkitOption(arg, &attached);
        // "-reverse=1" is refused because that option takes no value.
        if (!option || (attached && !option->takesValue))
            return arg;
        // "-style fusion" consumes "fusion", so it is not checked as an argument.
        if (option->takesValue && !attached)
            ++i;
    }
    return nullptr;
}

bool DisplayMissing(int argc, char **argv)
{
    std::string platform = qEnvironmentVariable("QT_QPA_PLATFORM").toStdString();
    // An exact "-platform" or "--platform" followed by a value overrides the environment, and the
    // last one wins. "-platform=xcb" is not read here.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            platform = argv[i + 1];
    // A list ("wayland;xcb") is tried in order: any window system will do.
    bool windowSystem = true;
    size_t from = 0;
    for (;;) {
        const size_t end = platform.find(';', from);
        // The display is missing only if every entry needs one. "wayland;xcb" needs a display,
        // while "offscreen;xcb" does not.
        windowSystem = windowSystem && isWindowSystem(platform.substr(from, end - from));
        if (end == std::string::npos)
            break;
        from = end + 1;
    }
    // Either variable being set is enough to try.
    return windowSystem && qEnvironmentVariableIsEmpty("DISPLAY") &&
           qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

std::optional<int> CheckDisplay(int argc, char **argv)
{
    if (DisplayMissing(argc, argv)) {
        std::fputs("sorteira: there is no display to open the window on (neither DISPLAY nor "
                   "WAYLAND_DISPLAY is set).\nStart Sorteira from a desktop session. The tools "
                   "sorteira-datafile and sorteira-report work without one.\n",
                   stderr);
        return 1;
    }
    // The watch must start before SorteiraApplication is constructed, because that is where the
    // toolkit connects to the display.
    held = new std::vector<HeldMessage>;
    watching = true;
    previousHandler = qInstallMessageHandler(displayWatch);
    return std::nullopt;
}

void DisplayReached()
{
    // Safe to call more than once: it runs only while a watch is active.
    if (!watching)
        return;
    watching = false;
    qInstallMessageHandler(previousHandler);
    // Held messages are printed here, not passed to the restored handler.
    for (const HeldMessage &m : *held)
        std::fprintf(stderr, "%s\n", qPrintable(m.text));
    delete held;
    held = nullptr;
}

std::optional<int> HandleInformationSwitches(int argc, char **argv)
{
    // Help and version are looked for in every argument first, so "sorteira -x --help" prints the
    // help and gives the status 0.
    for (int i = 1; i < argc; ++i) {
        const char *arg = argv[i];
        if (std::strcmp(arg, "--version") == 0) {
            std::printf("sorteira %s (build %d)\n", SORTEIRA_VERSION, SORTEIRA_BUILD);
            return 0;
        }
        if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            std::fputs("Usage:\n"
                       "  sorteira\n"
                       "  sorteira --help | --version\n"
                       "\n"
                       "Sorteira keeps the EuroMillions draws and your bet slips, works out what\n"
                       "every bet won and keeps weekly ledgers of prizes and of money spent.\n"
                       "Started without arguments it opens its main window on the data files of\n"
                       "its data folder (SORTEIRA_HOME, or the folder 'sorteira-datafile where'\n"
                       "prints), writing empty ones there on the first start of an installed\n"
                       "copy. It needs a graphical display; besides the two options below it\n"
                       "takes only the toolkit's own (-platform, -style, -reverse ...).\n"
                       "\n"
                       "Options:\n"
                       "  -h, --help  Print this help and end.\n"
                       "  --version   Print the version and build and end.\n",
                       stdout);
            return 0;
        }
    }
    if (const char *unknown = UnknownOption(argc, argv)) {
        std::fprintf(stderr,
                     "sorteira: unknown option '%s'.\nTry 'sorteira --help' for more "
                     "information.\n",
                     unknown);
        return 2;
    }
    return std::nullopt;
}
