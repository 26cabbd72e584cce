#include "WxView/WindowFocus.h"

#include <wx/window.h>

#include <gtk/gtk.h>

namespace wxview {

bool holdsFocus(wxWindow& window)
{
    // The toolkit's own record of the focus in the window's top-level window: it holds even
    // while that window is not the active one.
    auto* handle = static_cast<GtkWidget*>(window.GetHandle());
    GtkWidget* top = handle ? gtk_widget_get_toplevel(handle) : nullptr;
    GtkWidget* focus = top && GTK_IS_WINDOW(top) ? gtk_window_get_focus(GTK_WINDOW(top)) : nullptr;
    return focus && (focus == handle || gtk_widget_is_ancestor(focus, handle));
}

} // namespace wxview
