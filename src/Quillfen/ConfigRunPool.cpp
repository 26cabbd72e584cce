/*
 * Keeps one process-wide factory behind a mutex and makes pools through it; with no factory set,
 * makeConfigRunPool answers a null pointer.
 */
#include "Quillfen/ConfigRunPool.h"

#include <mutex>

namespace {

std::mutex g_lock;
ConfigRunPoolFactory g_factory;

} // namespace

void setConfigRunPoolFactory(const ConfigRunPoolFactory& factory)
{
    std::lock_guard<std::mutex> guard(g_lock);
    g_factory = factory;
}

std::unique_ptr<ConfigRunPool> makeConfigRunPool()
{
    // Copied under the lock but called outside it, so a factory may itself call
    // setConfigRunPoolFactory without deadlock.
    ConfigRunPoolFactory factory;
    {
        std::lock_guard<std::mutex> guard(g_lock);
        factory = g_factory;
    }
    if (factory)
        return factory();
    return std::unique_ptr<ConfigRunPool>();
}
