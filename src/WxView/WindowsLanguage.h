#pragma once
// The windows' language, the language of their own texts (the system menu's commands in the
// toolkit's words, ToolkitTexts.h): the one last set on a living WindowsLanguage holder, "en"
// before any is set and again once no holder lives, read and set from any thread under the
// holders' one lock.

#include <string>

namespace wxview {

// The windows' language now ("en", "zh_CN").
std::string windowsLanguage();

// A holder of the windows' language. The desktop services of the windows keep one and set it
// with the box buttons' texts (WxUiServices::setBoxButtons), so it lives as long as they do; their
// boxes' buttons speak it too.
class WindowsLanguage {
public:
    WindowsLanguage();
    ~WindowsLanguage();
    WindowsLanguage(const WindowsLanguage&) = delete;
    WindowsLanguage& operator=(const WindowsLanguage&) = delete;

    // The windows speak `language` from now on ("en" for an empty one).
    void set(const std::string& language);
};

} // namespace wxview
