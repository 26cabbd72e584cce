#pragma once
// Desktop services for tests: every message box, chooser and pop-up is recorded, and answered
// from queues the test fills beforehand (a message box without a queued answer answers IDOK;
// a chooser without one is cancelled; a pop-up without one chooses nothing). Pictures come from
// a table the test fills. Calls come from the UI thread; the test reads the records from its
// own thread. A test may hold the prompts of a kind up (message boxes, choosers, pop-up menus), as
// a user who has not answered yet does: each then waits until the test answers it or the program
// closes (endPrompts), running the UI thread's loop meanwhile as a real prompt does (ModalWait.h);
// a prompt shown by work run meanwhile is held above it and answered first. After endPrompts
// every prompt is recorded as not shown and answered as a cancel.

#include "UiModel/ModalWait.h"
#include "UiModel/UiServices.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace ui {

struct PromptRecord
{
    enum Kind
    {
        MessageBox,
        Folder,
        File,
        PopupMenu,
    };
    Kind kind = MessageBox;
    std::u16string text; // the message, or the chooser's title
    std::u16string caption;
    std::u16string startFolder; // a chooser's: the folder it opened at
    std::u16string okText;      // a message box's: its buttons' texts and language
    std::u16string cancelText;
    std::string language;
    unsigned flags = 0;
    Window* owner = nullptr;
    Point where;
    std::vector<std::u16string> menuTexts;
    std::vector<int> menuCommands;
    // False for a prompt asked after endPrompts: answered at once, never shown.
    bool shown = true;
};

class ScriptedUiServices : public IUiServices
{
public:
    int messageBox(Window* owner, const std::u16string& text, const std::u16string& caption,
                   unsigned type) override;
    bool browseForFolder(Window* owner, const std::u16string& title, unsigned flags, std::u16string& path) override;
    bool getOpenFileName(Window* owner, const std::u16string& title, unsigned flags, std::u16string& path) override;
    int trackPopupMenu(const MenuItem& popup, unsigned flags, const Point& screen, Window* owner) override;
    bool loadPicture(const std::string& path, Picture& picture) override;
    void setBoxButtons(const std::u16string& ok, const std::u16string& cancel, const std::string& language) override;
    void endPrompts() override;

    void queueMessageBoxAnswer(int answer);
    // An empty path queues a cancel.
    void queueFolder(const std::u16string& path);
    void queueFile(const std::u16string& path);
    void queuePopupCommand(int command);
    void setPicture(const std::string& path, const Picture& picture);
    // While on for a kind, every prompt of that kind (a chooser: Folder or File) stays up until
    // the test answers it or endPrompts (or a minute has passed: then it is cancelled), instead of
    // taking its answer from the queue.
    static const int kHeldPromptSeconds = 60;
    void holdPrompts(PromptRecord::Kind kind, bool hold);
    void holdBoxes(bool hold) { holdPrompts(PromptRecord::MessageBox, hold); }
    // Waits until a prompt of that kind is the top one held up; false on time-out.
    bool waitForHeld(PromptRecord::Kind kind, int timeoutMs) const;
    bool waitForHeldBox(int timeoutMs) const { return waitForHeld(PromptRecord::MessageBox, timeoutMs); }
    // Answer the prompt held up now (the top one); false when none is, or it is of another kind.
    bool answerHeldBox(int answer);
    // The path chosen; an empty one cancels.
    bool answerHeldChooser(const std::u16string& path);
    // The command chosen; 0 chooses nothing.
    bool answerHeldMenu(int command);
    // How many prompts are held up now.
    size_t heldCount() const;

    std::vector<PromptRecord> records() const;
    // The texts of the message boxes shown so far, in order.
    std::vector<std::u16string> messageTexts() const;
    size_t count(PromptRecord::Kind kind) const;
    // Waits until that many prompts of the kind have been shown; false on time-out.
    bool waitForCount(PromptRecord::Kind kind, size_t n, int timeoutMs) const;
    void clearRecords();

private:
    struct HeldPrompt {
        explicit HeldPrompt(PromptRecord::Kind k) : kind(k) {}
        const PromptRecord::Kind kind;
        ModalWait wait;
        bool answered = false;
        int answer = 0;      // a box's or a menu's
        std::u16string path; // a chooser's
    };

    void record(const PromptRecord& prompt);
    // Whether prompts of the kind are held up (lock held).
    bool holds(PromptRecord::Kind kind) const;
    // Holds a prompt up until it is answered or the program closes (lock held on entry and on
    // return); whether the test answered it.
    bool holdUp(std::unique_lock<std::mutex>& lock, const std::shared_ptr<HeldPrompt>& held);
    // Answers the top prompt held up, if it is of one of the kinds and not yet answered.
    bool answerHeld(PromptRecord::Kind kind, PromptRecord::Kind other, int answer, const std::u16string& path);
    bool answerChooser(PromptRecord::Kind kind, std::deque<std::u16string>& answers, Window* owner,
                       const std::u16string& title, unsigned flags, std::u16string& path);

    mutable std::mutex m_lock;
    mutable std::condition_variable m_changed;
    std::vector<PromptRecord> m_records;
    std::deque<int> m_boxAnswers;
    std::deque<std::u16string> m_folders;
    std::deque<std::u16string> m_files;
    std::deque<int> m_popupCommands;
    std::map<std::string, Picture> m_pictures;
    std::u16string m_okText;
    std::u16string m_cancelText;
    std::string m_language;
    bool m_ending = false;
    std::vector<PromptRecord::Kind> m_holding;
    // The prompts held up now, the top one last.
    std::vector<std::shared_ptr<HeldPrompt>> m_held;
};

} // namespace ui
