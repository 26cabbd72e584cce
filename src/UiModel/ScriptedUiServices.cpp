/*
 * Stands in for the user by answering prompts from a script and recording what was asked. Each
 * prompt is recorded first, then cancelled at once if prompts are ending, held until a test
 * answers it if its kind is on hold, or else answered from a queue filled beforehand. One mutex
 * guards all of this, and m_changed tells waiting tests that a record was added or the held
 * prompts changed. Held prompts form a stack of which only the last can be answered.
 */
#include "UiModel/ScriptedUiServices.h"

#include <algorithm>
#include <chrono>

namespace ui {

// The caller holds m_lock.
void ScriptedUiServices::record(const PromptRecord& prompt)
{
    m_records.push_back(prompt);
    m_changed.notify_all();
}

bool ScriptedUiServices::holds(PromptRecord::Kind kind) const
{
    return std::find(m_holding.begin(), m_holding.end(), kind) != m_holding.end();
}

// Keeps the prompt up until it is answered, the prompts end or the time runs out; true only if
// answered. Called with the lock held and returns with it held, so the caller can read the answer
// straight away.
bool ScriptedUiServices::holdUp(std::unique_lock<std::mutex>& lock, const std::shared_ptr<HeldPrompt>& held)
{
    // Listed under the same lock as the caller's check of m_ending, so endPrompts either is seen
    // by that check or finds this prompt in the list to wake it.
    m_held.push_back(held);
    m_changed.notify_all();
    // The condition below takes m_lock itself, and answerHeld needs it to give the answer.
    lock.unlock();
    // A prompt no one answers goes after a minute as cancelled, so that a test that forgot it
    // ends rather than hangs.
    held->wait.wait(
        [this, held] {
            std::lock_guard<std::mutex> guard(m_lock);
            return held->answered || m_ending;
        },
        kHeldPromptSeconds * 1000);
    lock.lock();
    // Looked up again, as other prompts may have come and gone while the lock was free.
    m_held.erase(std::find(m_held.begin(), m_held.end(), held));
    m_changed.notify_all();
    return held->answered;
}

int ScriptedUiServices::messageBox(Window* owner, const std::u16string& text, const std::u16string& caption,
                                   unsigned type)
{
    std::unique_lock<std::mutex> lock(m_lock);
    PromptRecord prompt;
    prompt.kind = PromptRecord::MessageBox;
    prompt.text = text;
    prompt.caption = caption;
    prompt.flags = type;
    prompt.owner = owner;
    prompt.okText = m_okText;
    prompt.cancelText = m_cancelText;
    prompt.language = m_language;
    prompt.shown = !m_ending;
    record(prompt);
    // A box with only an OK button has no cancel answer, so its dismissal counts as OK.
    const int cancelled = type == MB_OK ? IDOK_ANSWER : IDCANCEL_ANSWER;
    if (m_ending)
        return cancelled;
    if (holds(PromptRecord::MessageBox)) {
        auto held = std::make_shared<HeldPrompt>(PromptRecord::MessageBox);
        // holdUp is evaluated first, so an OK-only box is held as well; just its scripted answer
        // is ignored.
        return holdUp(lock, held) && type != MB_OK ? held->answer : cancelled;
    }
    // An OK-only box takes nothing from the queue. With IDCANCEL_ANSWER queued, an MB_OK box
    // followed by a box with a choice yields OK, then cancel.
    if (type == MB_OK || m_boxAnswers.empty())
        return IDOK_ANSWER;
    const int answer = m_boxAnswers.front();
    m_boxAnswers.pop_front();
    return answer;
}

void ScriptedUiServices::endPrompts()
{
    std::lock_guard<std::mutex> guard(m_lock);
    // Later prompts see this flag, are recorded with `shown` false and return as cancelled.
    m_ending = true;
    m_changed.notify_all();
    for (const std::shared_ptr<HeldPrompt>& held : m_held)
        held->wait.wake();
}

void ScriptedUiServices::holdPrompts(PromptRecord::Kind kind, bool hold)
{
    std::lock_guard<std::mutex> guard(m_lock);
    // Removed first, so a kind is listed once at most and a single call with false lifts the hold
    // however often it was set. Prompts already held stay up.
    m_holding.erase(std::remove(m_holding.begin(), m_holding.end(), kind), m_holding.end());
    if (hold)
        m_holding.push_back(kind);
}

bool ScriptedUiServices::waitForHeld(PromptRecord::Kind kind, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(m_lock);
    // Looks at the innermost prompt only. holdUp also signals when a prompt leaves, since that can
    // bring an outer one of the wanted kind back to the end.
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                              [this, kind] { return !m_held.empty() && m_held.back()->kind == kind; });
}

// Answers the innermost held prompt if it is of one of the two kinds; callers with a single kind
// pass it twice. With a menu held on top of a box, answerHeldBox returns false until the menu is
// gone.
bool ScriptedUiServices::answerHeld(PromptRecord::Kind kind, PromptRecord::Kind other, int answer,
                                    const std::u16string& path)
{
    std::lock_guard<std::mutex> guard(m_lock);
    // An answered prompt stays listed until its holdUp resumes, and must not be answered twice
    // meanwhile.
    if (m_held.empty() || m_held.back()->answered)
        return false;
    HeldPrompt& top = *m_held.back();
    if (top.kind != kind && top.kind != other)
        return false;
    top.answer = answer;
    top.path = path;
    top.answered = true;
    m_changed.notify_all();
    top.wait.wake();
    return true;
}

bool ScriptedUiServices::answerHeldBox(int answer)
{
    return answerHeld(PromptRecord::MessageBox, PromptRecord::MessageBox, answer, u"");
}

bool ScriptedUiServices::answerHeldChooser(const std::u16string& path)
{
    // Serves folder and file choosers alike; an empty path counts as cancelling.
    return answerHeld(PromptRecord::Folder, PromptRecord::File, 0, path);
}

bool ScriptedUiServices::answerHeldMenu(int command)
{
    return answerHeld(PromptRecord::PopupMenu, PromptRecord::PopupMenu, command, u"");
}

size_t ScriptedUiServices::heldCount() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    // Includes a prompt that has its answer but has not yet returned.
    return m_held.size();
}

// Shared by both choosers, which differ in kind and queue. `path` is the start folder on entry and
// is overwritten only when something was chosen.
bool ScriptedUiServices::answerChooser(PromptRecord::Kind kind, std::deque<std::u16string>& answers, Window* owner,
                                       const std::u16string& title, unsigned flags, std::u16string& path)
{
    std::unique_lock<std::mutex> lock(m_lock);
    PromptRecord prompt;
    prompt.kind = kind;
    prompt.text = title;
    prompt.flags = flags;
    prompt.owner = owner;
    prompt.startFolder = path;
    prompt.shown = !m_ending;
    record(prompt);
    if (m_ending)
        return false;
    std::u16string answer;
    if (holds(kind)) {
        auto held = std::make_shared<HeldPrompt>(kind);
        if (holdUp(lock, held))
            answer = held->path;
    } else if (!answers.empty()) {
        // An empty queued path is used up too and scripts a cancelled chooser.
        answer = answers.front();
        answers.pop_front();
    }
    if (answer.empty())
        return false;
    path = answer;
    return true;
}

void ScriptedUiServices::setBoxButtons(const std::u16string& ok, const std::u16string& cancel, const std::string& language)
{
    std::lock_guard<std::mutex> guard(m_lock);
    // Boxes asked from now on copy these into their records; earlier records keep what they had.
    m_okText = ok;
    m_cancelText = cancel;
    m_language = language;
}

bool ScriptedUiServices::browseForFolder(Window* owner, const std::u16string& title, unsigned flags,
                                         std::u16string& path)
{
    return answerChooser(PromptRecord::Folder, m_folders, owner, title, flags, path);
}

bool ScriptedUiServices::getOpenFileName(Window* owner, const std::u16string& title, unsigned flags,
                                         std::u16string& path)
{
    return answerChooser(PromptRecord::File, m_files, owner, title, flags, path);
}

int ScriptedUiServices::trackPopupMenu(const MenuItem& popup, unsigned flags, const Point& screen, Window* owner)
{
    std::unique_lock<std::mutex> lock(m_lock);
    PromptRecord prompt;
    prompt.kind = PromptRecord::PopupMenu;
    prompt.flags = flags;
    prompt.owner = owner;
    prompt.where = screen;
    for (const MenuItem& item : popup.items)
    {
        // Texts and commands share an index, and only the pop-up's own items are listed, not those
        // of nested ones.
        prompt.menuTexts.push_back(item.text);
        prompt.menuCommands.push_back(item.command);
    }
    prompt.shown = !m_ending;
    record(prompt);
    if (m_ending)
        return 0;
    if (holds(PromptRecord::PopupMenu)) {
        auto held = std::make_shared<HeldPrompt>(PromptRecord::PopupMenu);
        return holdUp(lock, held) ? held->answer : 0;
    }
    // 0 means nothing was chosen, the same answer as for a cancelled menu.
    if (m_popupCommands.empty())
        return 0;
    const int command = m_popupCommands.front();
    m_popupCommands.pop_front();
    return command;
}

bool ScriptedUiServices::loadPicture(const std::string& path, Picture& picture)
{
    std::lock_guard<std::mutex> guard(m_lock);
    auto found = m_pictures.find(path);
    if (found == m_pictures.end())
        return false;
    // Written only when a picture was set for exactly this path.
    picture = found->second;
    return true;
}

void ScriptedUiServices::queueMessageBoxAnswer(int answer)
{
    std::lock_guard<std::mutex> guard(m_lock);
    // Answers are used in the order queued, and only by boxes that offer a choice and are not
    // held.
    m_boxAnswers.push_back(answer);
}

void ScriptedUiServices::queueFolder(const std::u16string& path)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_folders.push_back(path);
}

void ScriptedUiServices::queueFile(const std::u16string& path)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_files.push_back(path);
}

void ScriptedUiServices::queuePopupCommand(int command)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_popupCommands.push_back(command);
}

void ScriptedUiServices::setPicture(const std::string& path, const Picture& picture)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_pictures[path] = picture;
}

std::vector<PromptRecord> ScriptedUiServices::records() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    // A copy, so the caller can go through it while other threads add prompts.
    return m_records;
}

std::vector<std::u16string> ScriptedUiServices::messageTexts() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    std::vector<std::u16string> texts;
    for (const PromptRecord& prompt : m_records)
    {
        // Includes boxes asked after endPrompts, which were recorded but not shown.
        if (prompt.kind == PromptRecord::MessageBox)
            texts.push_back(prompt.text);
    }
    return texts;
}

size_t ScriptedUiServices::count(PromptRecord::Kind kind) const
{
    std::lock_guard<std::mutex> guard(m_lock);
    size_t n = 0;
    for (const PromptRecord& prompt : m_records)
        n += prompt.kind == kind ? 1 : 0;
    return n;
}

bool ScriptedUiServices::waitForCount(PromptRecord::Kind kind, size_t n, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(m_lock);
    // Counts everything since the last clearRecords, not just new prompts: with two boxes
    // recorded, waiting for two returns at once and waiting for three needs one more.
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
        size_t seen = 0;
        for (const PromptRecord& prompt : m_records)
            seen += prompt.kind == kind ? 1 : 0;
        return seen >= n;
    });
}

void ScriptedUiServices::clearRecords()
{
    std::lock_guard<std::mutex> guard(m_lock);
    // Only the history goes; queued answers, holds and held prompts stay.
    m_records.clear();
}

} // namespace ui
