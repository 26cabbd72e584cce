/*
 * Builds a dialog's window and controls from a resource template, runs it modally or modeless, and
 * routes commands, notifications, messages and keys to handlers. Both ways of opening go through
 * makeWindow, then onInitDialog, then the initial focus; destroyWindow undoes this and leaves the
 * object ready to be opened again. The control list holds plain pointers in template order, while
 * a second list owns the generic controls that no member object has replaced. Focus is kept in one
 * dialog per window, found through focusRoot, so a child page and its parent work on the same
 * focus pointer. Input arrives at windowProc or handleKey, tries the message map first for
 * commands, and falls back to onOK and onCancel.
 */
#include "UiModel/Dialog.h"

#include "UiModel/DataExchange.h"
#include "UiModel/UiApplication.h"
#include "platform/CodePage.h"

namespace ui {

namespace {

// Buttons, check boxes and group boxes share one class and are told apart by getKind. A kind
// without a case of its own becomes a static.
std::unique_ptr<Control> makeGenericControl(ControlKind kind)
{
    switch (kind)
    {
    case ControlKind::PushButton:
    case ControlKind::CheckBox:
    case ControlKind::GroupBox:
        return std::unique_ptr<Control>(new ButtonControl);
    case ControlKind::Edit:
        return std::unique_ptr<Control>(new EditControl);
    case ControlKind::ComboBox:
        return std::unique_ptr<Control>(new ComboBoxControl);
    case ControlKind::ListView:
        return std::unique_ptr<Control>(new ListViewControl);
    case ControlKind::TabControl:
        return std::unique_ptr<Control>(new TabControl);
    case ControlKind::TreeView:
        return std::unique_ptr<Control>(new TreeControl);
    case ControlKind::IPAddress:
        return std::unique_ptr<Control>(new IPAddressControl);
    case ControlKind::Static:
    default:
        return std::unique_ptr<Control>(new StaticControl);
    }
}

} // namespace

Dialog::Dialog(int templateId, Window* parent) : m_templateId(templateId), m_parent(parent) {}

Dialog::~Dialog()
{
    destroyWindow();
}

bool Dialog::makeWindow(Window* parent, bool modal)
{
    if (!ResourceTable::instance().findDialog(m_templateId, m_template))
        return false;
    // A modal dialog is made as a pop-up even when its template has the child style.
    const bool child = !modal && (m_template.style & WS_CHILD) != 0;
    Rect rect;
    // Template sizes are in dialog units, a quarter of the base width and an eighth of the base
    // height. A width of 200 with a base unit of 6 gives 200 * 6 / 4 = 300 pixels.
    rect.right = m_template.width * m_template.baseUnitX() / 4;
    rect.bottom = m_template.height * m_template.baseUnitY() / 8;
    const bool visible = (m_template.style & WS_VISIBLE) != 0;
    createWindow(parent, child, rect, visible);
    setWindowText(qf::platform::utf8ToUtf16(m_template.caption));
    makeControls();
    // Cleared here, before onInitDialog runs, so that an earlier run's end is forgotten while an
    // endDialog called during initialisation still counts.
    m_endRequested = false;
    m_result = 0;
    return true;
}

void Dialog::makeControls()
{
    clearControls();
    for (const ControlTemplate& resource : m_template.controls)
    {
        std::unique_ptr<Control> control = makeGenericControl(resource.kind);
        control->attach(*this, resource, m_template.toPixels(resource.position));
        control->setWindowText(qf::platform::utf8ToUtf16(resource.text));
        // The raw pointer keeps the template order; the owning pointer goes into m_generic, from
        // where subclassControl can free it on its own.
        m_controls.push_back(control.get());
        m_generic.push_back(std::move(control));
    }
}

// Must run while the window still exists, because focusRoot stops at a dialog that is not created
// and would then miss the parent holding the focus. Controls are detached before m_generic frees
// the generic ones; member controls are just let go, as the dialog does not own them.
void Dialog::clearControls()
{
    // The window's focus does not stay on a control that goes.
    Dialog* root = focusRoot();
    for (Control* control : m_controls) {
        if (root->m_focus == control)
            root->m_focus = nullptr;
        control->detach();
    }
    m_controls.clear();
    m_generic.clear();
    m_focus = nullptr;
}

intptr_t Dialog::doModal()
{
    if (!makeWindow(m_parent, true))
        return kNoTemplate;
    UiApplication& app = application();
    // The parent's window is held while the dialog runs (found again by its handle at the end:
    // the dialog's loop may destroy it).
    Window* held = m_parent != nullptr ? m_parent->getTopLevel() : nullptr;
    const WindowHandle heldHandle = held != nullptr ? held->getHandle() : 0;
    if (held != nullptr && heldHandle != 0)
        held->holdInput();
    // Centred before onInitDialog, so a position set there is kept.
    if (m_parent != nullptr)
        centerWindow(m_parent);

    takeInitialFocus(onInitDialog());
    // Once the application has ended its modal dialogs, a new one is cancelled here and does not
    // enter the loop. The loop is also skipped when onInitDialog itself called endDialog.
    if (!m_endRequested && app.modalsEnded())
        endDialog(IDCANCEL);
    if (!m_endRequested)
    {
        showWindow(SW_SHOW);
        m_modalRunning = true;
        app.modalStarted(*this);
        // Handlers run inside this call; endDialog just sets the flag the loop tests, and the
        // window is destroyed further down, after the loop has returned.
        app.loop().runUntil([this] { return m_endRequested; });
        m_modalRunning = false;
        app.modalEnded(*this);
    }
    if (heldHandle != 0) {
        if (Window* parent = app.loop().findWindow(heldHandle))
            parent->releaseInput();
    }
    const intptr_t result = m_result;
    destroyWindow();
    return result;
}

bool Dialog::create(Window* parent, Control* container)
{
    if (!makeWindow(parent, false))
        return false;
    // Set before onInitDialog, so visibility asked for during initialisation already takes the
    // container into account.
    m_container = container;
    takeInitialFocus(onInitDialog());
    return true;
}

void Dialog::placeFocus(Control& control)
{
    Dialog* root = focusRoot();
    root->m_focus = &control;
    // Counts up even when the control had the focus already, so placing it again still shows as a
    // new placement.
    ++root->m_focusPlacements;
}

void Dialog::takeInitialFocus(bool initAnswered)
{
    // A child page made inside a window leaves that window's focus where it is.
    if (focusRoot() != this)
        return;
    // The window is checked again because onInitDialog has run by now and may have destroyed it.
    if (initAnswered && m_focus == nullptr && isCreated())
        m_focus = nextTabControl(nullptr);
}

// Climbs from page to parent page until it meets a dialog that is not a child, or whose parent is
// no dialog or has no window. For a page inside a page this gives the outermost dialog.
const Dialog* Dialog::focusRoot() const
{
    if (!isChild() || !isCreated())
        return this;
    const Dialog* parent = dynamic_cast<const Dialog*>(getParent());
    return parent != nullptr && parent->isCreated() ? parent->focusRoot() : this;
}

bool Dialog::pageShows() const
{
    return isWindowVisible() && (m_container == nullptr || m_container->isWindowVisible());
}

// Goes depth first: a page's own controls are followed directly by those of the pages inside it,
// before the next sibling page.
void Dialog::collectTabOrder(std::vector<Control*>& order) const
{
    order.insert(order.end(), m_controls.begin(), m_controls.end());
    if (!isCreated())
        return;
    for (Window* window : application().loop().windows()) {
        const Dialog* page = dynamic_cast<const Dialog*>(window);
        if (page != nullptr && page != this && page->isChild() && page->getParent() == this && page->pageShows())
            page->collectTabOrder(order);
    }
}

std::vector<Control*> Dialog::tabOrder() const
{
    std::vector<Control*> order;
    // Starts at the root, so a page and its top-level dialog give the same order.
    focusRoot()->collectTabOrder(order);
    return order;
}

bool Dialog::canTakeFocus(const Control& control)
{
    return isTabStop(control.getResource()) && control.isWindowVisible() && control.isWindowEnabled();
}

// Looks at each control once, going round the end of the list. With 4 controls, forward from index
// 3 starts at (3 + 1) % 4 = 0, and backward from index 0 at (0 + 4 - 1) % 4 = 3. The starting
// control comes last, so it is returned when no other can take the focus.
Control* Dialog::nextTabControl(const Control* from, bool backward) const
{
    const std::vector<Control*> order = tabOrder();
    const size_t count = order.size();
    if (count == 0)
        return nullptr;
    size_t start = backward ? count - 1 : 0;
    if (from != nullptr)
    {
        for (size_t i = 0; i < count; ++i)
        {
            if (order[i] == from) {
                start = backward ? (i + count - 1) % count : (i + 1) % count;
                break;
            }
        }
    }
    for (size_t step = 0; step < count; ++step)
    {
        // Adding count before subtracting keeps the unsigned value from wrapping below zero.
        const size_t i = backward ? (start + count - step) % count : (start + step) % count;
        if (canTakeFocus(*order[i]))
            return order[i];
    }
    return nullptr;
}

bool Dialog::moveFocus(bool backward)
{
    Control* next = nextTabControl(getFocusControl(), backward);
    if (next == nullptr)
        return false;
    setFocusControl(next);
    return true;
}

// May be called repeatedly: after doModal has destroyed the window, the destructor's call returns
// at once. The controls go before the handle, as clearControls needs the window to find the focus
// root.
void Dialog::destroyWindow()
{
    if (!isCreated())
        return;
    clearControls();
    m_container = nullptr;
    destroyWindowHandle();
}

void Dialog::endDialog(intptr_t result)
{
    m_result = result;
    m_endRequested = true;
    // With no modal loop running there is nothing to destroy the window afterwards, so it is
    // hidden and stays created.
    if (!m_modalRunning && isCreated())
        showWindow(SW_HIDE);
}

bool Dialog::isShownOnScreen() const
{
    if (!Window::isShownOnScreen())
        return false;
    return m_container == nullptr || m_container->isShownOnScreen();
}

// When several controls share an id, the first in template order is found.
Control* Dialog::getDlgItem(int id) const
{
    for (Control* control : m_controls)
    {
        if (control->getId() == id)
            return control;
    }
    return nullptr;
}

void Dialog::setDlgItemText(int id, const std::u16string& text)
{
    if (Control* control = getDlgItem(id))
        control->setWindowText(text);
}

std::u16string Dialog::getDlgItemText(int id) const
{
    Control* control = getDlgItem(id);
    return control != nullptr ? control->getWindowText() : std::u16string();
}

bool Dialog::subclassControl(int id, Control& member)
{
    // A data exchange can run many times; after the first one the member is already in place and
    // nothing is attached again.
    if (member.getOwner() == this && member.getId() == id)
        return true;
    for (size_t i = 0; i < m_controls.size(); ++i)
    {
        Control* current = m_controls[i];
        // A control of the right id but another kind is passed over, and the search goes on to
        // later ones with the same id.
        if (current->getId() != id || !member.accepts(current->getKind()))
            continue;
        member.attach(*this, current->getResource(), current->getRect());
        // The member takes over from the old control while that one is still attached, and keeps
        // its place in the list, which is also its place in the tab order.
        member.adoptBaseState(*current);
        current->detach();
        m_controls[i] = &member;
        // Must come before the erase below, which may free the old control and would leave the
        // focus pointing at it.
        if (getFocusControl() == current)
            setFocusControl(&member);
        // Finds nothing when the replaced control was itself a member object, which is then left
        // to its owner.
        for (auto it = m_generic.begin(); it != m_generic.end(); ++it)
        {
            if (it->get() == current)
            {
                m_generic.erase(it);
                break;
            }
        }
        return true;
    }
    return false;
}

void Dialog::forgetControl(Control* control)
{
    for (auto it = m_controls.begin(); it != m_controls.end(); ++it)
    {
        if (*it == control)
        {
            m_controls.erase(it);
            break;
        }
    }
    if (getFocusControl() == control)
        setFocusControl(nullptr);
}

// Where controls overlap, the first in template order wins. Disabled controls are found too.
Control* Dialog::controlAt(const Point& point) const
{
    for (Control* control : m_controls)
    {
        if (control->isWindowVisible() && control->getRect().contains(point))
            return control;
    }
    return nullptr;
}

void Dialog::centerWindow(Window* over)
{
    Rect mine = getWindowRect();
    Rect target;
    if (over != nullptr)
    {
        Window* top = over->getTopLevel();
        target = top->getWindowRect();
    }
    else
    {
        return;
    }
    const int width = mine.width();
    const int height = mine.height();
    // Half the difference in size goes on each side: a 300 wide dialog over a window at 100 that
    // is 800 wide gets left = 100 + (800 - 300) / 2 = 350. A dialog larger than the target sticks
    // out evenly.
    mine.left = target.left + (target.width() - width) / 2;
    mine.top = target.top + (target.height() - height) / 2;
    mine.right = mine.left + width;
    mine.bottom = mine.top + height;
    moveWindow(mine);
}

bool Dialog::updateData(bool saveAndValidate)
{
    DataExchange dx(*this, saveAndValidate);
    doDataExchange(dx);
    return !dx.hasFailed();
}

// Loads the members into the controls, so an override should set its members before calling this
// one, or call updateData(false) afterwards.
bool Dialog::onInitDialog()
{
    updateData(false);
    return true;
}

void Dialog::onOK()
{
    // A refused value keeps the dialog open, so the user can correct it.
    if (!updateData(true))
        return;
    endDialog(IDOK);
}

void Dialog::onCancel()
{
    endDialog(IDCANCEL);
}

// Entries belong to the object and not to its window: they stay when the window is destroyed and
// serve the next one too. Adding the same code and id again has no effect, since the earlier entry
// is met first.
void Dialog::onCommand(int code, int id, std::function<void()> handler)
{
    MapEntry entry;
    entry.message = WM_COMMAND;
    entry.code = code;
    entry.id = id;
    entry.command = std::move(handler);
    m_map.push_back(std::move(entry));
}

void Dialog::onNotify(int code, int id, std::function<LResult(Notification&)> handler)
{
    MapEntry entry;
    entry.message = WM_NOTIFY;
    entry.code = code;
    entry.id = id;
    entry.notify = std::move(handler);
    m_map.push_back(std::move(entry));
}

void Dialog::onMessage(unsigned message, std::function<LResult(WParam, LParam)> handler)
{
    MapEntry entry;
    entry.message = message;
    entry.plain = std::move(handler);
    m_map.push_back(std::move(entry));
}

// An entry for IDOK or IDCANCEL replaces onOK or onCancel; a handler that still wants their work
// has to call them.
void Dialog::dispatchCommand(int id, int code)
{
    for (const MapEntry& entry : m_map)
    {
        if (entry.message == WM_COMMAND && entry.id == id && entry.code == code)
        {
            // A copy: the handler may change the map's owner (end or destroy the dialog).
            std::function<void()> handler = entry.command;
            handler();
            // Returns without touching the dialog again, as the handler may have ended it.
            return;
        }
    }
    if (code != BN_CLICKED)
        return;
    if (id == IDOK)
        onOK();
    else if (id == IDCANCEL)
        onCancel();
}

LResult Dialog::dispatchNotify(Notification& notification)
{
    for (const MapEntry& entry : m_map)
    {
        if (entry.message == WM_NOTIFY && entry.id == notification.id && entry.code == notification.code)
        {
            // Copied for the same reason as in dispatchCommand.
            std::function<LResult(Notification&)> handler = entry.notify;
            return handler(notification);
        }
    }
    return 0;
}

LResult Dialog::windowProc(unsigned message, WParam wParam, LParam lParam)
{
    if (message == WM_COMMAND)
    {
        // The low 16 bits are the id, the high 16 the code: 0x00010005 is id 5 with code 1. The
        // code is read as signed, so 0xFFFF comes back as -1, while the id stays within 0 to
        // 65535.
        dispatchCommand(static_cast<int>(wParam & 0xFFFF), static_cast<int>(static_cast<int16_t>((wParam >> 16) & 0xFFFF)));
        return 0;
    }
    if (message == WM_NOTIFY)
    {
        Notification* notification = reinterpret_cast<Notification*>(lParam);
        return notification != nullptr ? dispatchNotify(*notification) : 0;
    }
    // Commands and notifications have returned above, so this loop handles the other messages.
    for (const MapEntry& entry : m_map)
    {
        if (entry.message == message && entry.plain)
        {
            std::function<LResult(WParam, LParam)> handler = entry.plain;
            return handler(wParam, lParam);
        }
    }
    return defaultProc(message, wParam, lParam);
}

LResult Dialog::defaultProc(unsigned message, WParam wParam, LParam /*lParam*/)
{
    switch (message)
    {
    case WM_SYSCOMMAND:
        // The mask drops the low four bits, which the system uses for itself: 0xF063 becomes
        // 0xF060, SC_CLOSE.
        if ((wParam & 0xFFF0) == SC_CLOSE)
            sendMessage(WM_CLOSE);
        else if ((wParam & 0xFFF0) == SC_MINIMIZE)
            showWindow(SW_MINIMIZE);
        return 0;
    case WM_CLOSE:
        // Sent as a command, so a handler mapped to IDCANCEL also decides what closing the window
        // does.
        dispatchCommand(IDCANCEL, BN_CLICKED);
        return 0;
    default:
        return 0;
    }
}

bool Dialog::preTranslateMessage(const Message& /*message*/)
{
    return false;
}

bool Dialog::ctlColor(const Control* /*control*/, Colour& /*background*/)
{
    return false;
}

bool Dialog::handleKey(unsigned key)
{
    Message message;
    message.target = this;
    message.message = WM_KEYDOWN;
    message.wParam = key;
    // The walk from this window up to its top-level window.
    Window* top = getTopLevel();
    // Follows parents only through child windows, so a key in an owned pop-up is not offered to
    // its owner.
    for (Window* window = this; window != nullptr; window = window->isChild() ? window->getParent() : nullptr)
    {
        Dialog* dialog = dynamic_cast<Dialog*>(window);
        if (dialog != nullptr && dialog->preTranslateMessage(message))
            return true;
        if (window == top)
            break;
    }
    Dialog* topDialog = dynamic_cast<Dialog*>(top);
    if (topDialog == nullptr)
        return false;
    if (key == VK_RETURN)
    {
        // A push button that has the focus stands for the default button while it has it.
        ButtonControl* focused = dynamic_cast<ButtonControl*>(getFocusControl());
        // Check boxes and group boxes are ButtonControls too, hence the test of the kind: Enter on
        // a focused check box goes on to the default button.
        if (focused != nullptr && focused->getKind() == ControlKind::PushButton && focused->isWindowEnabled() &&
            focused->isShownOnScreen()) {
            // Goes to the button's own dialog, which may be a child page with its own message map.
            focused->getOwner()->dispatchCommand(focused->getId(), BN_CLICKED);
            return true;
        }
        // Only the top-level dialog's own controls are searched; a default button on a child page
        // is not considered.
        for (Control* control : topDialog->getControls())
        {
            ButtonControl* button = dynamic_cast<ButtonControl*>(control);
            if (button != nullptr && button->isDefaultButton() && button->isWindowEnabled() &&
                button->isWindowVisible())
            {
                topDialog->dispatchCommand(button->getId(), BN_CLICKED);
                return true;
            }
        }
        // The key counts as taken even when the command has no visible effect.
        topDialog->dispatchCommand(IDOK, BN_CLICKED);
        return true;
    }
    if (key == VK_ESCAPE)
    {
        topDialog->dispatchCommand(IDCANCEL, BN_CLICKED);
        return true;
    }
    // Other keys, Tab among them, are left to the caller; moveFocus does the move for Tab.
    return false;
}

} // namespace ui
