#pragma once
// Desktop services for tests: every message box, chooser and pop-up is recorded, and answered
// from queues the test fills beforehand (a message box without a queued answer answers IDOK;
// a chooser without one is cancelled; a pop-up without one chooses nothing). Pictures come from
// a table the test fills. Calls come from the UI thread; the test reads the records from its
// own thread.

#include "UiModel/UiServices.h"

#include <condition_variable>
#include <deque>
#include <map>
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

    void queueMessageBoxAnswer(int answer);
    // An empty path queues a cancel.
    void queueFolder(const std::u16string& path);
    void queueFile(const std::u16string& path);
    void queuePopupCommand(int command);
    void setPicture(const std::string& path, const Picture& picture);

    std::vector<PromptRecord> records() const;
    // The texts of the message boxes shown so far, in order.
    std::vector<std::u16string> messageTexts() const;
    size_t count(PromptRecord::Kind kind) const;
    // Waits until that many prompts of the kind have been shown; false on time-out.
    bool waitForCount(PromptRecord::Kind kind, size_t n, int timeoutMs) const;
    void clearRecords();

private:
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
};

} // namespace ui
