/*
 * Relays SIGTERM and SIGINT to the event loop through a socket pair. The signal handler only sets
 * a flag and writes one byte to one end; a socket notifier on the other end drains the bytes and
 * emits terminate. The pair is shared by all instances.
 */
#include "SignalWatcher.h"

#include <QSocketNotifier>

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int g_fds[2] = {-1, -1};
volatile std::sig_atomic_t g_requested = 0;

void onSignal(int)
{
    g_requested = 1;
    // Only a flag store and a write happen here, so the handler does nothing that is unsafe inside
    // a signal. Because the socket is non-blocking, a full buffer cannot stall the handler.
    const char byte = 1;
    if (g_fds[0] >= 0) [[maybe_unused]]
        ssize_t n = ::write(g_fds[0], &byte, 1);
}
} // namespace

SignalWatcher::SignalWatcher(QObject *parent) : QObject(parent)
{
    // If the pair cannot be made, no handler is installed, and the signals keep their default
    // action.
    if (g_fds[0] < 0 &&
        ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_fds) != 0) {
        g_fds[0] = g_fds[1] = -1;
        return;
    }
    m_notifier = new QSocketNotifier(g_fds[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char buffer[16];
        // All pending bytes are read, so several quick signals may produce a single terminate.
        while (::read(g_fds[1], buffer, sizeof buffer) > 0) {
        }
        Q_EMIT terminate();
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // System calls interrupted by the signal resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

SignalWatcher::~SignalWatcher()
{
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

bool SignalWatcher::terminationRequested()
{
    return g_requested != 0;
}
