/*
 * Starts GTK and wx once per process on a private X server, then lets tests drive windows and read
 * back what came of it. windowsAvailable must have returned true first, because the other helpers
 * rely on the default GDK display and the active event loop that it sets up. Key and mouse helpers
 * hand made-up events straight to GTK or wx, pumpUntil runs the loop so that their effects arrive,
 * and the query helpers then ask the X server, GTK or the widgets. The watchers are polled by a
 * GLib timer, so they also get their turn while a modal box or menu runs a loop of its own.
 */
#include "WxView/WxTestSupport.h"

#include "WxView/AddressField.h"
#include "WxView/ModelSnapshot.h"
#include "WxView/Screenshot.h"
#include "WxView/ViewApp.h"
#include "WxView/VirtualDisplay.h"

#include "UiModel/Controls.h"

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/ctrlsub.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/listctrl.h>
#include <wx/log.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>
#include <wx/window.h>

#include <gtest/gtest.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <algorithm>

// The toolkit's libraries keep caches (fonts, themes, type registries) for the life of the
// process and free them never; the leak checker is told to leave those alone.
extern "C" const char* __lsan_default_suppressions()
{
    // A leak is ignored when a frame of its stack matches one of these substrings, so
    // "libgtk-3.so" also covers a file name with a version number behind it.
    return "leak:libfontconfig.so\n"
           "leak:libglib-2.0.so\n"
           "leak:libgobject-2.0.so\n"
           "leak:libgio-2.0.so\n"
           "leak:libgtk-3.so\n"
           "leak:libgdk-3.so\n"
           "leak:libpango\n"
           "leak:libcairo.so\n"
           "leak:libharfbuzz.so\n"
           "leak:libX11.so\n"
           "leak:libatk\n"
           "leak:libdbus\n";
}

namespace wxtest {

bool windowsAvailable(std::string& whyNot)
{
    // The first outcome is kept for the whole process: later calls give the same answer and reason
    // without another try at starting the server or the toolkit.
    static bool tried = false;
    static bool up = false;
    static std::string reason;
    // Lives until the process ends: the server goes with it.
    static VirtualDisplay display;
    if (!tried)
    {
        tried = true;
        // These are read from the environment as GTK and its libraries start, so they must be set
        // before gtk_init_check.
        setenv("NO_AT_BRIDGE", "1", 1);
        setenv("GTK_A11Y", "none", 1);
        setenv("GSETTINGS_BACKEND", "memory", 1); // the choosers keep their settings to themselves
        if (display.start(reason))
        {
            // Static, so that whatever the toolkit keeps of the arguments stays valid after this
            // function returns.
            static int argc = 1;
            static char name[] = "test_WxView";
            static char* argv[] = {name, nullptr};
            gtk_disable_setlocale(); // as wx has it: the process keeps its own locale
            // The checking form returns false when the display can't be opened, where gtk_init
            // would end the process.
            const bool toolkit = gtk_init_check(nullptr, nullptr);
            // Set before wxEntryStart, which then uses this object instead of making one itself.
            // wx owns it from here on, and wxEntryCleanup deletes it.
            wxApp::SetInstance(new wxApp);
            // wx's start asks GTK again to leave the locale alone, too late now that GTK has
            // started here (its note says so): that one note is expected.
            wxview::routeToolkitMessages([](const char*, bool, const char* message) {
                return std::strstr(message, "gtk_disable_setlocale") != nullptr;
            });
            // These are the first steps of wxEntry without its last one, the main loop: control
            // comes back here and the tests run the events themselves through pumpUntil.
            const bool initialised = toolkit && wxEntryStart(argc, argv) && wxTheApp->CallOnInit();
            if (initialised)
            {
                // wx registers only its BMP handler by itself, so wxImage could not handle PNG
                // files without this.
                wxInitAllImageHandlers();
                // The toolkit's complaints go to the test's output, not into a box that waits.
                delete wxLog::SetActiveTarget(new wxLogStderr);
                // A lost connection to the display is said so before the process ends.
                XSetIOErrorHandler([](Display* display) -> int {
                    std::fprintf(stderr, "window tests: the connection to the display %s was lost (%s)\n",
                                 DisplayString(display), std::strerror(errno));
                    // Xlib ends the process anyway if this handler returns. _Exit skips the atexit
                    // cleanup below, which would talk to the display that has just gone.
                    std::_Exit(1);
                });
                // Replaces the filter set above for the start, so from here on that note gets no
                // exception either.
                failOnToolkitComplaints();
                // Screenshots show the controls' final look, not a tick half way in.
                g_object_set(gtk_settings_get_default(), "gtk-enable-animations", FALSE, nullptr);
                // No main loop is running, so without this GetActive would give null and pumpUntil
                // would have nothing to dispatch.
                wxEventLoopBase::SetActive(new wxGUIEventLoop);
                // The toolkit is ended before the display goes (registered after the display
                // was built, so it runs first): what its start made is freed, and the leak
                // checker sees only what the tests' own code left behind.
                std::atexit([] {
                    delete wxEventLoopBase::GetActive();
                    wxEventLoopBase::SetActive(nullptr);
                    wxEntryCleanup();
                });
                // Set only after the last step, so a start that failed half way is reported as no
                // display at all.
                up = true;
            } else {
                const char* name = std::getenv("DISPLAY");
                reason =
                    std::string("the windowing toolkit could not start on the virtual display ") + (name ? name : "");
            }
        }
    }
    whyNot = reason;
    return up;
}

namespace {

// Records a failure and returns, so the test goes on after the assertion instead of waiting in
// wx's own assertion box.
void failOnAssertion(const wxString& file, int line, const wxString& function, const wxString& condition,
                     const wxString& message)
{
    ADD_FAILURE() << "toolkit assertion at " << file.utf8_str() << ":" << line << " in " << function.utf8_str()
                  << ": " << condition.utf8_str() << " " << message.utf8_str();
}

// Gives true just for the messages it has turned into a test failure; ordinary ones get false and
// leave no trace here.
bool failOnSerious(const char* domain, bool serious, const char* message)
{
    if (!serious)
        return false;
    std::fprintf(stderr, "%s-WARNING or CRITICAL: %s\n", domain, message);
    ADD_FAILURE() << domain << " warning or critical message: " << message;
    return true;
}

// This is the connection GTK itself uses, so a query made on it is handled after the requests GTK
// has already queued there.
Display* display()
{
    return GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
}

} // namespace

void failOnToolkitComplaints()
{
    wxSetAssertHandler(&failOnAssertion);
    wxview::routeToolkitMessages(&failOnSerious);
}

std::vector<unsigned long> stackingOrder()
{
    std::vector<unsigned long> order;
    Display* x = display();
    // Sends what is still queued and waits until the server has handled it, so that a window
    // raised or mapped just before is already in its new place.
    XSync(x, False);
    ::Window root = 0;
    ::Window parent = 0;
    ::Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(x, DefaultRootWindow(x), &root, &parent, &children, &count) && children)
    {
        // XQueryTree lists the children from bottom to top, mapped or not. The array belongs to
        // Xlib, so it is copied before XFree. With no children or a failed query the result is
        // empty.
        order.assign(children, children + count);
        XFree(children);
    }
    return order;
}

// A window that has not been realized has no GdkWindow yet and gives 0, which the helpers below
// take as "not on the display".
unsigned long xWindowOf(wxWindow& window)
{
    GdkWindow* shown = gtk_widget_get_window(static_cast<GtkWidget*>(window.GetHandle()));
    return shown ? GDK_WINDOW_XID(shown) : 0;
}

bool viewableOnDisplay(wxWindow& window)
{
    XWindowAttributes attributes;
    // The id is tested first because asking the server about window 0 is an X error. IsViewable
    // means that the window and all its ancestors are mapped; a mapped window inside an unmapped
    // one does not count.
    return xWindowOf(window) && XGetWindowAttributes(display(), xWindowOf(window), &attributes) &&
           attributes.map_state == IsViewable;
}

unsigned long transientForOnDisplay(wxWindow& window)
{
    ::Window owner = 0;
    return xWindowOf(window) && XGetTransientForHint(display(), xWindowOf(window), &owner) ? owner : 0;
}

// Both iterators point into the same bottom-to-top list, so the greater one lies higher: in {5, 9,
// 7}, window 7 is above window 5. False can also mean that one of the two was not found, so it
// does not prove the opposite order.
bool stackedAbove(wxWindow& upper, wxWindow& lower)
{
    const std::vector<unsigned long> order = stackingOrder();
    const auto high = std::find(order.begin(), order.end(), xWindowOf(upper));
    const auto low = std::find(order.begin(), order.end(), xWindowOf(lower));
    return high != order.end() && low != order.end() && high > low;
}

// Builds the GDK events itself and passes them to GTK's dispatcher, so neither the X server's
// input focus nor a window manager plays a part. A window not yet realized gets no key, and then
// no events are run either.
void pressKey(wxWindow& topLevel, Key key, int settleMs)
{
    // Shift+Tab reaches GTK as a key value of its own, ISO_Left_Tab, along with the shift state
    // set below; a plain Tab would move the focus forward.
    const guint keyval = key == Key::Tab        ? GDK_KEY_Tab
                         : key == Key::ShiftTab ? GDK_KEY_ISO_Left_Tab
                         : key == Key::Enter    ? GDK_KEY_Return
                         : key == Key::Space    ? GDK_KEY_space
                                                : GDK_KEY_Escape;
    GdkWindow* window = gtk_widget_get_window(static_cast<GtkWidget*>(topLevel.GetHandle()));
    if (!window)
        return;
    GdkDisplay* display = gdk_window_get_display(window);
    for (GdkEventType type : {GDK_KEY_PRESS, GDK_KEY_RELEASE})
    {
        GdkEvent* event = gdk_event_new(type);
        // The event owns a reference to its window, which gdk_event_free gives back. Without the
        // extra reference the window would lose one that belongs to GTK.
        event->key.window = GDK_WINDOW(g_object_ref(window));
        event->key.send_event = TRUE;
        event->key.time = GDK_CURRENT_TIME;
        event->key.keyval = keyval;
        event->key.state = key == Key::ShiftTab ? GDK_SHIFT_MASK : 0;
        GdkKeymapKey* keys = nullptr;
        gint count = 0;
        // GTK looks up key bindings by hardware code and group, not by the key value alone, so
        // both are filled in from the first physical key that yields this value.
        if (gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(display), keyval, &keys, &count) && count > 0)
        {
            event->key.hardware_keycode = static_cast<guint16>(keys[0].keycode);
            event->key.group = static_cast<guint8>(keys[0].group);
        }
        g_free(keys);
        // GDK complains about a key event that carries no device, and such a warning would fail
        // the test.
        gdk_event_set_device(event, gdk_seat_get_keyboard(gdk_display_get_default_seat(display)));
        gtk_main_do_event(event);
        gdk_event_free(event);
    }
    pumpFor(settleMs);
}

// Asks for the focus widget within this window, which is set even when the window itself is not
// the active one. A widget also counts as disabled when one of its parents is.
bool focusOnEnabledWidget(wxWindow& topLevel)
{
    GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(topLevel.GetHandle()));
    return focus && gtk_widget_is_sensitive(focus);
}

bool focusShownByToolkit(wxWindow& topLevel)
{
    GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(topLevel.GetHandle()));
    // Visible focus needs both the focus itself and the window's focus-visible state, which key
    // navigation turns on. The size check leaves out a widget not laid out yet, whose allocation
    // is still 1 by 1.
    return focus && gtk_widget_has_visible_focus(focus) && gtk_widget_is_drawable(focus) &&
           gtk_widget_is_sensitive(focus) && gtk_widget_get_allocated_width(focus) > 1 &&
           gtk_widget_get_allocated_height(focus) > 1;
}

// Empties the event queue, runs pending and idle work, and only then asks `done`, so the condition
// sees settled windows. The clock is read between rounds, so a slow handler can overrun the limit.
// With 50 ms there are about five rounds, because each ends in a sleep of 10 ms.
bool pumpUntil(const std::function<bool()>& done, int timeoutMs)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    while (std::chrono::steady_clock::now() < end)
    {
        while (loop->Pending())
            loop->Dispatch();
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle(); // windows closed meanwhile go here
        if (done())
            return true;
        wxMilliSleep(10);
    }
    // One last look after the time is up: `done` is asked at least once even with a timeout of 0.
    return done();
}

void pumpFor(int ms)
{
    pumpUntil([] { return false; }, ms);
}

std::string screenshotDir()
{
    // The folder comes from the build as a macro. One that exists already is fine; one that can't
    // be made throws.
    const std::string dir = QF_SCREENSHOT_DIR;
    std::filesystem::create_directories(dir);
    return dir;
}

// Tries up to 20 times with 150 ms of events before each, so a window that stays blank costs at
// least 3 seconds. The path and `ok` answer different questions: a picture that was saved but is
// blank or of the wrong size returns its path with `ok` false.
std::string saveAndCheckScreenshot(wxWindow& window, const std::string& name, bool& ok)
{
    ok = false;
    const std::string path = screenshotDir() + "/" + name + ".png";
    // The toolkit paints when it gets to it: a busy machine may take a while.
    bool saved = false;
    for (int attempt = 0; attempt < 20 && !ok; ++attempt)
    {
        pumpFor(150);
        saved = wxview::saveScreenshot(window, path);
        const wxSize size = window.GetSize();
        ok = saved && wxview::isPictureOfSizeAndNotBlank(path, size.x, size.y);
    }
    return saved ? path : "";
}

} // namespace wxtest

namespace wxtest {

// Box number i has its entry at index i of texts, owners, buttons and pictures, so each box
// handled must add to all four.
int BoxWatcher::look(void* data)
{
    auto* self = static_cast<BoxWatcher*>(data);
    GList* windows = gtk_window_list_toplevels();
    for (GList* it = windows; it; it = it->next)
    {
        GtkWidget* widget = GTK_WIDGET(it->data);
        // A box answered already may stay on the screen for a moment as it closes.
        if (!GTK_IS_MESSAGE_DIALOG(widget) || !gtk_widget_get_mapped(widget) || self->answered >= self->responses.size() ||
            g_object_get_data(G_OBJECT(widget), "wxtest-answered"))
            continue;
        // Marked before it is answered, so that a later look does not spend the next answer on the
        // same box. The value only has to be non-null.
        g_object_set_data(G_OBJECT(widget), "wxtest-answered", widget);
        gchar* text = nullptr;
        g_object_get(widget, "text", &text, nullptr);
        self->texts.push_back(text ? text : "");
        g_free(text);
        self->owners.push_back(gtk_window_get_transient_for(GTK_WINDOW(widget)));
        std::vector<std::string> labels;
        // Asked for by response, so the labels come as OK, then Cancel, wherever the buttons stand
        // on the screen; a button the box lacks is left out.
        for (int buttonResponse : {kOk, kCancel})
            if (GtkWidget* button = gtk_dialog_get_widget_for_response(GTK_DIALOG(widget), buttonResponse))
            {
                const gchar* label = GTK_IS_BUTTON(button) ? gtk_button_get_label(GTK_BUTTON(button)) : nullptr;
                std::string shown = label ? label : "";
                // GTK keeps the shortcut's underscore in the label: "_Cancel" becomes "Cancel".
                shown.erase(std::remove(shown.begin(), shown.end(), '_'), shown.end()); // the mnemonic mark
                labels.push_back(shown);
            }
        self->buttons.push_back(labels);
        // Taken before the answer, while the box is still up. Names count from 1: the first box
        // gives "message-box-1".
        self->pictures.push_back(save(widget, self->pictureName + "-" + std::to_string(self->answered + 1)));
        // `answered` is both the count and the index of the next answer. Once the answers are used
        // up, further boxes stay up untouched.
        const int response = self->responses[self->answered++];
        if (response == kClose)
            gtk_window_close(GTK_WINDOW(widget)); // as the window manager's close button asks it
        else if (response == kEnter)
        {
            // False means that no default button could be activated; Enter then goes to the widget
            // with the focus.
            if (!gtk_window_activate_default(GTK_WINDOW(widget)))
                gtk_window_activate_focus(GTK_WINDOW(widget));
        }
        else
            gtk_dialog_response(GTK_DIALOG(widget), response);
    }
    g_list_free(windows);
    // Keeps the timer alive, so looks go on until stopWatching.
    return G_SOURCE_CONTINUE;
}

std::string BoxWatcher::save(void* widget, const std::string& name)
{
    // Null while the widget is not realized; there is nothing to copy then.
    GdkWindow* window = gtk_widget_get_window(static_cast<GtkWidget*>(widget));
    if (!window)
        return "";
    GdkPixbuf* picture = gdk_pixbuf_get_from_window(window, 0, 0, gdk_window_get_width(window), gdk_window_get_height(window));
    if (!picture)
        return "";
    const std::string path = screenshotDir() + "/" + name + ".png";
    const bool saved = gdk_pixbuf_save(picture, path.c_str(), "png", nullptr, nullptr);
    g_object_unref(picture);
    return saved ? path : "";
}

int MenuWatcher::look(void* data)
{
    auto* self = static_cast<MenuWatcher*>(data);
    GList* windows = gtk_window_list_toplevels();
    for (GList* it = windows; it && !self->answered; it = it->next)
    {
        // GTK puts a popup menu into a top-level window of its own, so the menu is found as that
        // window's child.
        GtkWidget* child = gtk_bin_get_child(GTK_BIN(it->data));
        if (!child || !GTK_IS_MENU(child) || !gtk_widget_get_mapped(child))
            continue;
        int x = 0;
        int y = 0;
        // The popup window's origin in root window coordinates, so it is a place on the screen and
        // not one inside the window that opened the menu.
        gdk_window_get_origin(gtk_widget_get_window(GTK_WIDGET(it->data)), &x, &y);
        self->origin = wxPoint(x, y);
        GList* items = gtk_container_get_children(GTK_CONTAINER(child));
        // Separators count as items here too. TRUE closes the menu after the choice. A menu with
        // fewer than two items is noted as answered without a choice.
        if (g_list_length(items) >= 2)
            gtk_menu_shell_activate_item(GTK_MENU_SHELL(child), GTK_WIDGET(g_list_nth_data(items, 1)), TRUE);
        g_list_free(items);
        self->answered = true;
    }
    g_list_free(windows);
    return G_SOURCE_CONTINUE;
}

namespace {
// The prompt of the kind that a top-level window of the toolkit shows on the screen (a menu: the
// menu in it; a box or a chooser: the window itself), or null.
GtkWidget* promptShown(GtkWidget* window, ToolkitWindow kind)
{
    GtkWidget* child = gtk_bin_get_child(GTK_BIN(window));
    const bool menu = child && GTK_IS_MENU(child);
    const bool ofKind = (kind == ToolkitWindow::MessageBox && GTK_IS_MESSAGE_DIALOG(window)) ||
                        (kind == ToolkitWindow::FileChooser && GTK_IS_FILE_CHOOSER_DIALOG(window)) ||
                        (kind == ToolkitWindow::Menu && menu);
    GtkWidget* prompt = menu ? child : window;
    // For a menu the menu itself is returned, not its popup window, because PromptCounter cancels
    // it as a menu shell and keeps its marks on it.
    return ofKind && gtk_widget_get_mapped(prompt) ? prompt : nullptr;
}
} // namespace

bool toolkitWindowUp(ToolkitWindow kind)
{
    bool up = false;
    GList* windows = gtk_window_list_toplevels();
    for (GList* it = windows; it && !up; it = it->next)
        up = promptShown(GTK_WIDGET(it->data), kind) != nullptr;
    g_list_free(windows);
    return up;
}

int PromptCounter::look(void* data)
{
    auto* self = static_cast<PromptCounter*>(data);
    // The newest prompt up is the one cancelled: a prompt opened above another ends first.
    GtkWidget* newest = nullptr;
    // Real places start at 1, so 0 serves both as "none found yet" and as the value read from a
    // prompt that has no mark.
    int newestOrder = 0;
    GList* windows = gtk_window_list_toplevels();
    for (GList* it = windows; it; it = it->next) {
        GtkWidget* window = GTK_WIDGET(it->data);
        GtkWidget* prompt = promptShown(window, self->kind);
        if (!prompt || g_object_get_data(G_OBJECT(prompt), "wxtest-cancelled"))
            continue;
        // Its place among the prompts seen, and the looks at it so far, kept on the prompt itself.
        int order = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(prompt), "wxtest-order"));
        if (order == 0) {
            order = ++self->shown;
            g_object_set_data(G_OBJECT(prompt), "wxtest-order", GINT_TO_POINTER(order));
            GdkWindow* shownOn = gtk_widget_get_window(window);
            const std::vector<unsigned long> stack = stackingOrder();
            // A missing window gives id 0, which is not in the stack, so the prompt is then noted
            // as not above its owner.
            const auto high = std::find(stack.begin(), stack.end(), shownOn ? GDK_WINDOW_XID(shownOn) : 0);
            const auto low = std::find(stack.begin(), stack.end(), self->owner ? xWindowOf(*self->owner) : 0);
            self->aboveOwner.push_back(high != stack.end() && low != stack.end() && high > low);
            self->ownedByOwner.push_back(self->owner && static_cast<void*>(gtk_window_get_transient_for(
                                                            GTK_WINDOW(window))) == self->owner->GetHandle());
            // Runs inside this look, after the first prompt's position has been noted, so what it
            // does to the windows can't alter that entry.
            if (self->whileUp && order == 1)
                self->whileUp();
        }
        // Every prompt still up is counted at each look, also one lying below another.
        g_object_set_data(G_OBJECT(prompt), "wxtest-looks",
                          GINT_TO_POINTER(GPOINTER_TO_INT(g_object_get_data(G_OBJECT(prompt), "wxtest-looks")) + 1));
        if (order > newestOrder) {
            newest = prompt;
            newestOrder = order;
        }
    }
    g_list_free(windows);
    // At most one prompt is cancelled per look. With upLooks 10 it goes at its tenth look, about
    // 450 ms after the first. An older prompt below has gone on counting, so it may follow at the
    // very next look.
    if (newest && GPOINTER_TO_INT(g_object_get_data(G_OBJECT(newest), "wxtest-looks")) >= self->upLooks) {
        g_object_set_data(G_OBJECT(newest), "wxtest-cancelled", newest);
        ++self->cancelled;
        // A menu has no dialog response, so it is closed as Escape would close it.
        if (GTK_IS_MENU(newest))
            gtk_menu_shell_cancel(GTK_MENU_SHELL(newest));
        else
            gtk_dialog_response(GTK_DIALOG(newest), GTK_RESPONSE_CANCEL);
    }
    return G_SOURCE_CONTINUE;
}

bool busyCursorOver(wxWindow& topLevel)
{
    // Reads the cursor set on the window itself; a window that merely inherits its cursor has none
    // here and gives false.
    GdkWindow* shown = gtk_widget_get_window(static_cast<GtkWidget*>(topLevel.GetHandle()));
    GdkCursor* cursor = shown ? gdk_window_get_cursor(shown) : nullptr;
    return cursor && gdk_cursor_get_cursor_type(cursor) == GDK_WATCH;
}

// Calls the window's wx handlers directly and returns when they are done. The real pointer does
// not move and GTK sees nothing, so a native control does not react by itself. The button counts
// as held for all types but the release.
void mouse(wxWindow& on, wxEventType type, const wxPoint& at)
{
    wxMouseEvent event(type);
    event.SetEventObject(&on);
    event.SetPosition(at);
    event.SetLeftDown(type != wxEVT_LEFT_UP);
    on.ProcessWindowEvent(event);
}

namespace {

// A negative field is written as nothing but its dot stays: four blank fields give "...".
std::string fieldsText(const int fields[4])
{
    std::string text;
    for (int i = 0; i < 4; ++i)
        text += (i ? "." : "") + (fields[i] >= 0 ? std::to_string(fields[i]) : std::string());
    return text;
}

} // namespace

// Tests compare this text with heldState's, so a change of form for one kind must be made in both
// functions.
std::string shownState(wxWindow& widget)
{
    if (auto* box = dynamic_cast<wxCheckBox*>(&widget))
        return box->GetValue() ? "1" : "0";
    if (auto* text = dynamic_cast<wxTextCtrl*>(&widget))
        return std::string(text->GetValue().utf8_str());
    if (auto* address = dynamic_cast<wxview::AddressField*>(&widget)) {
        int fields[4];
        address->getFields(fields);
        return fieldsText(fields);
    }
    if (auto* book = dynamic_cast<wxNotebook*>(&widget))
        return std::to_string(book->GetSelection());
    if (auto* items = dynamic_cast<wxControlWithItems*>(&widget))
        return std::to_string(items->GetSelection());
    if (auto* list = dynamic_cast<wxListCtrl*>(&widget)) {
        std::string ticks;
        for (long row = 0; row < list->GetItemCount(); ++row)
            ticks += list->IsItemChecked(row) ? '1' : '0';
        return ticks;
    }
    if (auto* tree = dynamic_cast<wxTreeCtrl*>(&widget)) {
        wxTreeItemIdValue cookie;
        int index = 0;
        // The cookie carries the position from one call to the next. Only the root's direct
        // children are looked at, so a selection deeper down gives "-1".
        for (wxTreeItemId entry = tree->GetFirstChild(tree->GetRootItem(), cookie); entry.IsOk();
             entry = tree->GetNextChild(tree->GetRootItem(), cookie), ++index)
            if (tree->IsSelected(entry))
                return std::to_string(index);
        return "-1";
    }
    return "?";
}

std::string heldState(const ui::Control& control)
{
    if (auto* button = dynamic_cast<const ui::ButtonControl*>(&control))
        return button->getCheck() != 0 ? "1" : "0";
    if (auto* edit = dynamic_cast<const ui::EditControl*>(&control))
        return wxview::toUtf8(edit->getWindowText());
    if (auto* address = dynamic_cast<const ui::IPAddressControl*>(&control)) {
        int fields[4];
        for (int i = 0; i < 4; ++i)
            fields[i] = address->getField(i);
        return fieldsText(fields);
    }
    if (auto* tab = dynamic_cast<const ui::TabControl*>(&control))
        return std::to_string(tab->getCurSel());
    if (auto* combo = dynamic_cast<const ui::ComboBoxControl*>(&control))
        return std::to_string(combo->getCurSel());
    if (auto* list = dynamic_cast<const ui::ListViewControl*>(&control)) {
        std::string ticks;
        // One character per row in row order: three rows with the middle one ticked give "010".
        for (int row = 0; row < list->getItemCount(); ++row)
            ticks += list->getCheck(row) ? '1' : '0';
        return ticks;
    }
    if (auto* tree = dynamic_cast<const ui::TreeControl*>(&control)) {
        // Places are counted among the root items, as shownState counts them, so equal places give
        // equal text.
        for (int i = 0; i < tree->getCount(); ++i)
            if (tree->getRootItem(i) == tree->getSelectedItem())
                return std::to_string(i);
        return "-1";
    }
    return "?";
}

// The first look comes after 50 ms, not at once. Only the pointer is kept, so the watcher must
// live until stopWatching is called with the id returned here.
unsigned watch(int (*look)(void*), void* watcher)
{
    return g_timeout_add(50, look, watcher);
}

void stopWatching(unsigned source)
{
    // Call it once per id: GLib logs a critical message for a source that is already gone.
    g_source_remove(source);
}

} // namespace wxtest
