#include "Quillfen/App/DeviceExchange.h"

#include "UiModel/UiApplication.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace {

// The exchanges under way, of every application (one at a time on each UI thread).
std::mutex g_lock;
std::vector<DeviceExchange*> g_underWay;

} // namespace

DeviceExchange::DeviceExchange(ui::UiApplication& application)
    : m_application(application), m_cursor(application), m_binding(m_cancel)
{
    std::lock_guard<std::mutex> guard(g_lock);
    g_underWay.push_back(this);
    // Begun while the application closes: cancelAll has gone by already.
    if (m_application.modalsEnded())
        m_cancel.signal();
}

DeviceExchange::~DeviceExchange()
{
    std::lock_guard<std::mutex> guard(g_lock);
    g_underWay.erase(std::remove(g_underWay.begin(), g_underWay.end(), this), g_underWay.end());
}

void DeviceExchange::cancelAll(ui::UiApplication& application)
{
    std::lock_guard<std::mutex> guard(g_lock);
    application.endModals();
    for (DeviceExchange* exchange : g_underWay) {
        if (&exchange->m_application == &application)
            exchange->m_cancel.signal();
    }
}
