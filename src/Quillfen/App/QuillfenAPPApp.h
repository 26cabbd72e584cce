#pragma once
// CQuillfenAPPApp: the tool's application object. InitInstance runs the tool's whole life on the
// calling thread, which becomes the UI thread: it runs the main dialog modally and takes it down
// (every thread the dialog owns stops there) before it returns.

namespace ui {
class UiApplication;
}

class CQuillfenAPPApp
{
public:
    // Answers false: the process ends when the main dialog has ended.
    bool InitInstance(ui::UiApplication& app);
};
