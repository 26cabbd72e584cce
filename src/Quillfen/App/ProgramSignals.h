#pragma once
// The signals that ask the program to end (SIGINT from Ctrl+C, SIGTERM, SIGHUP when its terminal
// goes) take the road of the main window's close button: the search and the run in progress stop
// (the device in progress keeps its earlier backup, its unfinished new one goes, its log says the
// run was stopped), and the program ends with its usual clean-up.
//
// The handler only writes the signal's number into a pipe; a watcher thread reads it and hands the
// work to the application: the prompt shown now ends as cancelled and every later one answers at
// once (IUiServices::endPrompts), the UI thread's exchange with a device under way fails at once
// and so does every later one (DeviceExchange::cancelAll), and a task on the UI thread ends the
// modal dialogs above the main window as their close box does, top first, and then clicks the main
// window's close button. A signal that comes before the application is attached is kept and acted
// on when it is; one that comes while the program closes already changes nothing (the close road
// runs once).
//
// Which signals it takes: SIGTERM and SIGINT always, SIGINT also when the program was started with
// it ignored (a shell without job control starts a command it runs in the background so): a
// "kill -INT" from the script that started it still closes it, as it stops the tests' device
// emulator. SIGHUP only when it was not ignored at the start: under nohup the program stays when
// its terminal goes, and a SIGHUP sent to it changes nothing.
//
// Only the watcher, the thread named "signal watcher", takes them. The install blocks them in the
// calling thread, the program's first, before the toolkit, GLib or any library starts a thread:
// every thread started after it inherits that (the UI thread and all it starts, the toolkit's and
// GLib's own, as the "pool-" threads), so that no wait of theirs is cut short by one; the watcher
// alone unblocks them, and the handler runs there. A child process the program forks (the toolkit
// starts the session bus's launcher so) gets the signal mask and the dispositions of these
// signals back as the program found them, in a fork handler; a spawn that runs no fork handlers
// (posix_spawn, vfork) passes the blocked mask on unless it sets the mask itself, and the program
// starts none that way.

#include <future>
#include <mutex>

namespace ui {
class UiApplication;
}

class ProgramSignals {
public:
    // Installs the handlers of the signals it takes, blocks them in the calling thread and starts
    // the watcher, waiting (at most kWatcherStartSeconds) until it takes them; the first call
    // does, later ones answer the same object. Call it on the
    // program's first thread, before any other thread starts.
    static ProgramSignals& install();

    // The application a signal closes, on its UI thread. A signal that came before is acted on
    // now.
    void attach(ui::UiApplication& app);
    // No application to close any more (before it goes).
    void detach();

    // The first signal that came, 0 while none has.
    int received() const;
    // The exit code of a program ended by that signal, as a shell gives it: 128 and its number.
    static int exitCode(int signalNumber) { return 128 + signalNumber; }

    // The application attached while the object lives, on its UI thread.
    class Attached {
    public:
        Attached(ProgramSignals& signals, ui::UiApplication& app) : m_signals(signals) { m_signals.attach(app); }
        ~Attached() { m_signals.detach(); }
        Attached(const Attached&) = delete;
        Attached& operator=(const Attached&) = delete;

    private:
        ProgramSignals& m_signals;
    };

private:
    ProgramSignals() = default;
    void watch(int readEnd, std::promise<void>& ready);
    // How long install waits for the watcher to take the signals.
    static constexpr int kWatcherStartSeconds = 10;
    void arrived(int signalNumber);
    // Starts the close road of the attached application (lock held).
    void askToClose();

    mutable std::mutex m_lock;
    int m_received = 0;
    ui::UiApplication* m_app = nullptr;
    bool m_closeAsked = false;
};
