#pragma once
// A dialog made from its resource template: its controls with their state, a message map from
// commands, notifications and messages to handlers, data exchange between members and controls,
// and the three ways to run it: modally (doModal runs the UI thread's loop until endDialog),
// modeless as an owned pop-up, or as a child page inside another dialog (create).
//
// Default behaviour where the message map has no entry: the command IDOK runs onOK (exchange the
// data, end with IDOK), IDCANCEL runs onCancel (end with IDCANCEL); WM_CLOSE is IDCANCEL; the
// system command Close sends WM_CLOSE, Minimise minimises. Enter clicks the push button that has
// the focus (it stands for the default button while it has it), else the default push button, or
// sends IDOK when there is none; Escape sends IDCANCEL; preTranslateMessage of the window the key
// is for and of every window above it up to the top-level one may swallow the key first.
// A modal dialog holds its parent's top-level window while it runs (disabled: Window::holdInput,
// which counts it with the window's other holds). Ending a modeless dialog hides it.
//
// Focus: a top-level dialog's window has one focus, which may lie on a control of one of its
// child pages (a page's focus is its window's). Tab order is template order, tab stops only,
// shown and enabled, followed by the controls of each child page that shows, in the order the
// pages were made. When a dialog opens, the first control in tab order takes the focus, unless
// onInitDialog gave it to a control or answered false; Tab and Shift+Tab move it through those
// controls. A focus control that is disabled or hidden hands the focus on to the next control
// that can take it.

#include "UiModel/Controls.h"
#include "UiModel/Resources.h"
#include "UiModel/Window.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {

class DataExchange;

// What a WM_NOTIFY carries: the sender, the code and, as the code needs, the row and sub-item
// of a list click with its point, or the old and new item of a tree selection.
struct Notification
{
    int id = 0;
    int code = 0;
    int item = -1;
    int subItem = 0;
    Point point;
    TreeItem oldItem = 0;
    TreeItem newItem = 0;
};

// A message on its way to a window, as preTranslateMessage sees it.
struct Message
{
    Window* target = nullptr;
    unsigned message = 0;
    WParam wParam = 0;
    LParam lParam = 0;
};

constexpr WParam makeCommandWParam(int id, int code)
{
    return (static_cast<WParam>(static_cast<uint16_t>(code)) << 16) | static_cast<uint16_t>(id);
}
constexpr LParam makePointLParam(const Point& p)
{
    return static_cast<LParam>((static_cast<uint32_t>(static_cast<uint16_t>(p.y)) << 16) |
                               static_cast<uint16_t>(p.x));
}
inline Point pointFromLParam(LParam l)
{
    return Point{static_cast<int16_t>(l & 0xFFFF), static_cast<int16_t>((l >> 16) & 0xFFFF)};
}

class Dialog : public Window
{
public:
    Dialog(int templateId, Window* parent = nullptr);
    ~Dialog() override;

    int getTemplateId() const { return m_templateId; }
    // The template as made; empty before the window exists.
    const DialogTemplate& getTemplate() const { return m_template; }

    // What doModal answers when the program carries no such template.
    static constexpr intptr_t kNoTemplate = -1;
    // Makes the window, initialises it and runs the loop until endDialog; the window is
    // destroyed before it returns. kNoTemplate when the program carries no such template.
    intptr_t doModal();
    // Makes the window and initialises it: a child page inside `parent` when its template has
    // the child style (inside `container` when given: it shows only while the container does),
    // otherwise a pop-up owned by `parent`. False when there is no template.
    bool create(Window* parent, Control* container = nullptr);
    void destroyWindow();
    void endDialog(intptr_t result);
    bool isModalRunning() const { return m_modalRunning; }
    intptr_t getResult() const { return m_result; }

    bool isShownOnScreen() const override;

    // Controls.
    Control* getDlgItem(int id) const;
    template <class T>
    T* getDlgItemAs(int id) const
    {
        return dynamic_cast<T*>(getDlgItem(id));
    }
    void setDlgItemText(int id, const std::u16string& text);
    std::u16string getDlgItemText(int id) const;
    // Every control in template order.
    const std::vector<Control*>& getControls() const { return m_controls; }
    // The member object becomes the control of that number; false when there is no such
    // control or the member is of another kind.
    bool subclassControl(int id, Control& member);
    // The focus of the window the dialog lies in (for a child page, its top-level dialog's).
    Control* getFocusControl() const { return focusRoot()->m_focus; }
    void setFocusControl(Control* control) { focusRoot()->m_focus = control; }
    // The program puts the window's focus on a control of it (a run's end gives it back to the
    // button that started the run). Unlike a focus that follows the user (setFocusControl, as user
    // input moves it), the drawing layer then moves the window's own focus there too; it tells
    // such a move by their count.
    void placeFocus(Control& control);
    unsigned getFocusPlacements() const { return focusRoot()->m_focusPlacements; }
    // Whether a control can take the focus: Tab stops at it (isTabStop), it shows and is enabled.
    static bool canTakeFocus(const Control& control);
    // The controls of the window in tab order, whether they can take the focus now or not: the
    // top-level dialog's, then those of each of its child pages that shows.
    std::vector<Control*> tabOrder() const;
    // The control that Tab moves the window's focus to from `from` (Shift+Tab when `backward`):
    // the next one in tab order that can take the focus, the first again after the last; from
    // null (or a control no longer in tab order), the first (the last). Null when no control can
    // take it.
    Control* nextTabControl(const Control* from, bool backward = false) const;
    // Tab and Shift+Tab: the focus moves on from the focus control; false when no control can
    // take it.
    bool moveFocus(bool backward);
    // The shown control at a point of the client area, or null.
    Control* controlAt(const Point& point) const;
    // Moves the window so that it is centred on another window (or left where it is).
    void centerWindow(Window* over);

    // Data exchange: false when a value could not be taken (the user has been told).
    bool updateData(bool saveAndValidate = true);

    LResult windowProc(unsigned message, WParam wParam, LParam lParam) override;
    // The framework's own handling of a message (what a handler calls for "the default").
    LResult defaultProc(unsigned message, WParam wParam, LParam lParam);
    void dispatchCommand(int id, int code);
    LResult dispatchNotify(Notification& notification);
    // A key for this dialog (the one whose control has the focus): the pre-translation walk, then
    // the dialog keys (Enter to the window's focused push button, else to the top-level dialog).
    // True when something took it.
    bool handleKey(unsigned key);

    // Returns true to swallow the message.
    virtual bool preTranslateMessage(const Message& message);

    // The background colour for a control of that kind (or for the dialog itself when null);
    // false to leave the default.
    virtual bool ctlColor(const Control* control, Colour& background);

    // Forgets a member control that is being destroyed.
    void forgetControl(Control* control);

protected:
    virtual void doDataExchange(DataExchange& /*dx*/) {}
    // The base exchanges the data into the controls and answers true.
    virtual bool onInitDialog();
    virtual void onOK();
    virtual void onCancel();

    // Message map entries, looked at in the order they were added; the first match handles.
    void onCommand(int code, int id, std::function<void()> handler);
    void onNotify(int code, int id, std::function<LResult(Notification&)> handler);
    void onMessage(unsigned message, std::function<LResult(WParam, LParam)> handler);

private:
    struct MapEntry
    {
        unsigned message = 0;
        int code = 0;
        int id = 0;
        std::function<void()> command;
        std::function<LResult(Notification&)> notify;
        std::function<LResult(WParam, LParam)> plain;
    };

    bool makeWindow(Window* parent, bool modal);
    // The dialog whose window holds this one's focus: a child page's parent (while both exist),
    // else the dialog itself.
    const Dialog* focusRoot() const;
    Dialog* focusRoot() { return const_cast<Dialog*>(static_cast<const Dialog*>(this)->focusRoot()); }
    // A child page counts in its window's tab order while it shows there.
    bool pageShows() const;
    void collectTabOrder(std::vector<Control*>& order) const;
    // After onInitDialog answered true: the first control in tab order takes the focus, unless
    // the dialog gave it to one itself.
    void takeInitialFocus(bool initAnswered);
    void makeControls();
    void clearControls();

    const int m_templateId;
    Window* m_parent;
    DialogTemplate m_template;
    std::vector<MapEntry> m_map;
    std::vector<Control*> m_controls;
    std::vector<std::unique_ptr<Control>> m_generic;
    Control* m_focus = nullptr;
    unsigned m_focusPlacements = 0;
    Control* m_container = nullptr;
    bool m_modalRunning = false;
    bool m_endRequested = false;
    intptr_t m_result = 0;
};

} // namespace ui
