#pragma once
// Small helpers of the control model's tests: UTF-8 literals as control texts, and a UI thread
// with scripted desktop services.

#include "UiModel/ScriptedUiServices.h"
#include "UiModel/UiThread.h"
#include "platform/CodePage.h"

#include <memory>
#include <string>

inline std::u16string u16(const std::string& utf8)
{
    return qf::platform::utf8ToUtf16(utf8);
}

inline std::string u8(const std::u16string& utf16)
{
    return qf::platform::utf16ToUtf8(utf16);
}

// A UI thread whose application answers prompts from `services`; `body` runs on it first.
struct TestUi
{
    ui::ScriptedUiServices services;
    ui::UiThread thread;

    void start(std::function<void(ui::UiApplication&)> body = [](ui::UiApplication&) {})
    {
        thread.start([this] { return new ui::UiApplication(services); }, std::move(body));
    }
};
