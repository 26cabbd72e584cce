/*
 * Keeps one language for the whole process behind a single lock, with a count of living holders
 * that decides when it falls back to the first language.
 */
#include "WxView/WindowsLanguage.h"

#include <mutex>

namespace wxview {

namespace {

const char* const kFirstLanguage = "en";

struct Held {
    std::mutex lock;
    int holders = 0;
    std::string language = kFirstLanguage;
};

Held& held()
{
    static Held one;
    return one;
}

} // namespace

std::string windowsLanguage()
{
    Held& h = held();
    std::lock_guard<std::mutex> guard(h.lock);
    // The copy is made before the guard lets go.
    return h.language;
}

WindowsLanguage::WindowsLanguage()
{
    Held& h = held();
    std::lock_guard<std::mutex> guard(h.lock);
    ++h.holders;
}

WindowsLanguage::~WindowsLanguage()
{
    // With two holders, the first to go leaves the language alone; the second resets it.
    Held& h = held();
    std::lock_guard<std::mutex> guard(h.lock);
    // The windows of the next run start in the first language again.
    if (--h.holders == 0)
        h.language = kFirstLanguage;
}

void WindowsLanguage::set(const std::string& language)
{
    Held& h = held();
    std::lock_guard<std::mutex> guard(h.lock);
    h.language = language.empty() ? kFirstLanguage : language;
}

} // namespace wxview
