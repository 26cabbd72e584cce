#include "Quillfen/App/ProgramSignals.h"

#include "Quillfen/App/DeviceExchange.h"
#include "Quillfen/App/ResourceIds.h"
#include "UiModel/Dialog.h"
#include "UiModel/UiApplication.h"

#include <atomic>
#include <chrono>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <future>
#include <iterator>
#include <memory>
#include <pthread.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

const int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The pipe's end the handler writes to (-1 before the install).
std::atomic<int> g_writeEnd{-1};
static_assert(std::atomic<int>::is_always_lock_free, "the handler reads the pipe's end without a lock");

// What the program found at the install, which a forked child gets back: the signals taken, the
// first thread's mask and each taken signal's disposition. Written once, before any thread starts
// and before the fork handler is registered; read only after.
sigset_t g_taken;
sigset_t g_maskAtStart;
struct sigaction g_actionAtStart[std::size(kSignals)];

// Async-signal-safe: one write of the signal's number, errno as it was. A full pipe (thousands of
// signals nobody has read yet) drops the byte.
extern "C" void onSignal(int number)
{
    const int saved = errno;
    const int fd = g_writeEnd.load(std::memory_order_relaxed);
    if (fd >= 0) {
        const unsigned char byte = static_cast<unsigned char>(number);
        const ssize_t written = write(fd, &byte, 1);
        (void)written;
    }
    errno = saved;
}

// In the child of a fork (async-signal-safe calls only): the taken signals as the program found
// them, so that a program it starts can be stopped and hung up as usual, and a signal before its
// start does not reach this process's pipe.
extern "C" void restoreInChild()
{
    for (size_t i = 0; i < std::size(kSignals); ++i) {
        if (sigismember(&g_taken, kSignals[i]) == 1)
            sigaction(kSignals[i], &g_actionAtStart[i], nullptr);
    }
    pthread_sigmask(SIG_SETMASK, &g_maskAtStart, nullptr);
}

// The signals the program takes: SIGHUP stays as it is when it was ignored at the start.
sigset_t takenSignals()
{
    sigset_t set;
    sigemptyset(&set);
    for (size_t i = 0; i < std::size(kSignals); ++i) {
        sigaction(kSignals[i], nullptr, &g_actionAtStart[i]);
        if (kSignals[i] == SIGHUP && g_actionAtStart[i].sa_handler == SIG_IGN)
            continue;
        sigaddset(&set, kSignals[i]);
    }
    return set;
}

// On the UI thread: the modal dialogs above the main window end as their close box ends them,
// the top one first, and the main window's close button is clicked (it stops the search and the
// run, and ends the main window). With no main window running there is nothing to close here:
// the task ran in the loop of a box that the main window's start showed (its own loop has not
// begun; it ends once its start is through, UiApplication::endModals), or after the main window
// has ended.
void closeAsTheCloseButtonDoes(ui::UiApplication& app)
{
    auto* main = dynamic_cast<ui::Dialog*>(app.getMainWindow());
    if (main == nullptr || !main->isModalRunning())
        return;
    const std::vector<ui::Dialog*> modals = app.runningModals();
    for (auto it = modals.rbegin(); it != modals.rend(); ++it) {
        ui::Dialog* modal = *it;
        if (modal == main)
            continue;
        modal->sendMessage(ui::WM_CLOSE);
        modal->endDialog(ui::IDCANCEL);
    }
    // The button's own handler, as its click runs it: the main window is disabled while a modal
    // dialog above it still runs, so a click as a user makes it would not reach it.
    main->dispatchCommand(res::IDC_BTN_CLOSE, ui::BN_CLICKED);
}

} // namespace

ProgramSignals& ProgramSignals::install()
{
    // Made once and never taken down: the watcher and the handler may still run while the
    // process ends.
    static ProgramSignals* const signals = [] {
        auto* made = new ProgramSignals;
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) {
            std::fprintf(stderr, "quillfen: the signals cannot be watched (%d); they end the program at once\n", errno);
            return made;
        }
        fcntl(ends[1], F_SETFL, fcntl(ends[1], F_GETFL) | O_NONBLOCK);
        g_writeEnd = ends[1];
        g_taken = takenSignals();
        // Held back from here on: every thread started after this inherits the mask.
        pthread_sigmask(SIG_BLOCK, &g_taken, &g_maskAtStart);
        pthread_atfork(nullptr, nullptr, &restoreInChild);
        struct sigaction action = {};
        action.sa_handler = &onSignal;
        action.sa_flags = SA_RESTART;
        sigfillset(&action.sa_mask);
        for (int number : kSignals) {
            if (sigismember(&g_taken, number) == 1)
                sigaction(number, &action, nullptr);
        }
        // The watcher has its name and takes the signals before install answers, so that every
        // thread the program starts afterwards finds it there; a signal that comes meanwhile waits,
        // pending, for it. The wait is bounded: a machine too busy to start a thread in that time
        // only gets the watcher later.
        auto ready = std::make_shared<std::promise<void>>();
        std::future<void> started = ready->get_future();
        std::thread([made, readEnd = ends[0], ready] { made->watch(readEnd, *ready); }).detach();
        started.wait_for(std::chrono::seconds(kWatcherStartSeconds));
        return made;
    }();
    return *signals;
}

void ProgramSignals::watch(int readEnd, std::promise<void>& ready)
{
    pthread_setname_np(pthread_self(), "signal watcher");
    // The one thread that takes the signals: the handler runs here, its byte read below.
    pthread_sigmask(SIG_UNBLOCK, &g_taken, nullptr);
    ready.set_value();
    for (;;) {
        unsigned char byte = 0;
        const ssize_t got = read(readEnd, &byte, 1);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return;
        arrived(byte);
    }
}

void ProgramSignals::arrived(int signalNumber)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_received == 0)
        m_received = signalNumber;
    if (m_app != nullptr && !m_closeAsked)
        askToClose();
}

void ProgramSignals::askToClose()
{
    m_closeAsked = true;
    ui::UiApplication& app = *m_app;
    // A box or chooser that holds the UI thread ends first, and so does an exchange with a device
    // that holds it (it fails at once), so that the task below gets to run; a dialog whose start
    // is under way ends once it is through (UiApplication::endModals, which cancelAll says).
    app.services().endPrompts();
    DeviceExchange::cancelAll(app);
    app.loop().post([&app] { closeAsTheCloseButtonDoes(app); });
}

void ProgramSignals::attach(ui::UiApplication& app)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_app = &app;
    m_closeAsked = false;
    if (m_received != 0)
        askToClose();
}

void ProgramSignals::detach()
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_app = nullptr;
}

int ProgramSignals::received() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_received;
}
