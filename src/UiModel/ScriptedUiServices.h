#pragma once
// Desktop services for tests: every message box, chooser and pop-up is recorded, and answered
// from queues the test fills beforehand (a message box without a queued answer answers IDOK;
// a chooser without one is cancelled; a pop-up without one chooses nothing). Pictures come from
// a table the test fills. Calls come from the UI thread; the test reads the records from its
// own thread. A test may hold the message boxes up, as a user who has not answered yet does:
// each then waits until the test answers it or the program closes (endPrompts), running the UI
// thread's loop meanwhile as a box does (ModalWait.h); a box shown by work run meanwhile is held
// above it and answered first. After endPrompts every prompt is recorded as not shown and
// answered as a cancel.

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
    // While on, every message box stays up until answerHeldBox or endPrompts (or a minute has
    // passed: then it is cancelled).
    static const int kHeldBoxSeconds = 60;
    void holdBoxes(bool hold);
    // Waits until a message box is held up; false on time-out.
    bool waitForHeldBox(int timeoutMs) const;
    // Answers the box held up now (the top one); false when none is.
    bool answerHeldBox(int answer);

    std::vector<PromptRecord> records() const;
    // The texts of the message boxes shown so far, in order.
    std::vector<std::u16string> messageTexts() const;
    size_t count(PromptRecord::Kind kind) const;
    // Waits until that many prompts of the kind have been shown; false on time-out.
    bool waitForCount(PromptRecord::Kind kind, size_t n, int timeoutMs) const;
    void clearRecords();

private:
    struct HeldBox
    {
        ModalWait wait;
        bool answered = false;
        int answer = 0;
    };

    void record(const PromptRecord& prompt);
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
    bool m_holdBoxes = false;
    // The boxes held up now, the top one last.
    std::vector<std::shared_ptr<HeldBox>> m_held;
};

} // namespace ui
