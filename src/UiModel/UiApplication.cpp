/*
 * Keeps the process-wide pointer to the one application and a mutex-guarded stack of running modal
 * dialogs. modalStarted and modalEnded change that stack and wake the waiters, so waitForModal and
 * waitForModalEnd look at it again after each change. The active window is read off the top of the
 * same stack.
 */
#include "UiModel/UiApplication.h"

#include "UiModel/Dialog.h"

#include <atomic>
#include <chrono>
#include <stdexcept>

namespace ui {

namespace {
std::atomic<UiApplication*> g_current{nullptr};
}

UiApplication::UiApplication(IUiServices& services) : m_prompts(*this, services)
{
    UiApplication* expected = nullptr;
    // Check and claim are one atomic step, so of two constructors racing only one succeeds. The
    // one that throws never runs its destructor, so the pointer keeps naming the first
    // application.
    if (!g_current.compare_exchange_strong(expected, this))
        throw std::logic_error("a second application while one exists");
}

UiApplication::~UiApplication()
{
    m_loop.shutDown();
    g_current = nullptr;
}

UiApplication* UiApplication::current()
{
    return g_current.load();
}

Window* UiApplication::getActiveWindow() const
{
    std::lock_guard<std::mutex> guard(m_modalLock);
    if (!m_modals.empty())
        return m_modals.back();
    return m_mainWindow;
}

void UiApplication::modalStarted(Dialog& dialog)
{
    std::lock_guard<std::mutex> guard(m_modalLock);
    m_modals.push_back(&dialog);
    m_modalChanged.notify_all();
}

void UiApplication::modalEnded(Dialog& dialog)
{
    std::lock_guard<std::mutex> guard(m_modalLock);
    // Searches instead of popping, so a dialog that ends out of order leaves the others stacked,
    // and an unknown one changes nothing.
    for (auto it = m_modals.begin(); it != m_modals.end(); ++it)
    {
        if (*it == &dialog)
        {
            m_modals.erase(it);
            break;
        }
    }
    m_modalChanged.notify_all();
}

void UiApplication::windowDestroyed(Window* window)
{
    if (m_mainWindow == window)
        m_mainWindow = nullptr;
    if (m_capture == window)
        m_capture = nullptr;
}

Dialog* UiApplication::findModal(int templateId) const
{
    // Takes no lock itself, because its callers already hold the non-recursive m_modalLock.
    for (auto it = m_modals.rbegin(); it != m_modals.rend(); ++it)
    {
        if ((*it)->getTemplateId() == templateId)
            return *it;
    }
    return nullptr;
}

Dialog* UiApplication::waitForModal(int templateId, int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_modalLock);
    Dialog* found = nullptr;
    // The condition is tested before sleeping, so a dialog already running is returned at once.
    m_modalChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
        found = findModal(templateId);
        return found != nullptr;
    });
    return found;
}

std::vector<Dialog*> UiApplication::runningModals() const
{
    std::lock_guard<std::mutex> guard(m_modalLock);
    return m_modals;
}

bool UiApplication::isModalRunning(int templateId) const
{
    std::lock_guard<std::mutex> guard(m_modalLock);
    return findModal(templateId) != nullptr;
}

bool UiApplication::waitForModalEnd(int templateId, int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_modalLock);
    return m_modalChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                   [&] { return findModal(templateId) == nullptr; });
}

} // namespace ui
