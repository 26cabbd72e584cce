#pragma once
// An exchange with a device on the UI thread: a handler's login, read or write that holds the UI
// thread up to a session's time-outs (a repair page's Apply, Restart and Factory Restore, the
// network page's adapter reads, the manual add's check, the pen's login test). For as long as it
// lasts:
// - the program's windows show the wait cursor (ui::WaitCursor, WaitCursor.h);
// - the UI thread's waits on the device are bound to a cancel of the exchange's own (the rule of
//   Technic/WaitCancel.h), which the program's close road signals from the signal's watcher
//   thread (cancelAll, ProgramSignals.h): the exchange then fails at once, as a device that
//   answered nothing would make it fail, and the close goes on within the bound of a stop. Every
//   exchange begun after that, while the application closes, fails at once too.
// The handler takes it around the exchange alone: a prompt is asked outside it (WaitCursor.h).
// The push button whose action it is holds its window behind the input queued meanwhile
// (WindowHold.h, kBehindQueuedInput).
//
// Made and ended on the UI thread; cancelAll from any thread.

#include "Technic/WaitCancel.h"
#include "UiModel/WaitCursor.h"

namespace ui {
class UiApplication;
}

class DeviceExchange {
public:
    explicit DeviceExchange(ui::UiApplication& application);
    ~DeviceExchange();
    DeviceExchange(const DeviceExchange&) = delete;
    DeviceExchange& operator=(const DeviceExchange&) = delete;

    // Any thread: the application closes (UiApplication::endModals): its exchange under way, if
    // any, fails at once, and so does every later one.
    static void cancelAll(ui::UiApplication& application);

private:
    ui::UiApplication& m_application;
    ui::WaitCursor m_cursor;
    WaitCancel m_cancel;
    WaitCancel::Binding m_binding;
};
