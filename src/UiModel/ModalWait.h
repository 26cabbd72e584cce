#pragma once
// How the UI thread waits for the answer to a prompt that is shown outside the model (a message
// box, a chooser, a pop-up menu): as a box's own modal loop does, it goes on running the
// application's loop meanwhile. So the work other threads post keeps running while a prompt is
// up: the rows and controls that the poll and refresh threads hand to the UI thread, the drawing
// layer's snapshots, the timers. Whoever gives the answer calls wake (from any thread, also once
// the wait is over).
//
// A wait made elsewhere than on the UI thread of the application that exists only waits.

#include <cstdint>
#include <functional>
#include <memory>

namespace ui {

class MessageLoop;

class ModalWait {
public:
    // On the thread that is to wait.
    ModalWait();

    // Waits until `answered` holds, asked before each piece of the loop's work and after each
    // wake, or until `limitMs` milliseconds have passed; answers what `answered` answered last.
    // With `runLoop` false nothing of the loop runs meanwhile (the program is closing: its close
    // waits until the prompt has returned). `answered` is asked with no lock of the wait held.
    bool wait(const std::function<bool()>& answered, int limitMs, bool runLoop = true) const;
    // Any thread: what `answered` answers may have changed.
    void wake() const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace ui
