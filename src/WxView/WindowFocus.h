#pragma once
// Where the keyboard's focus lies among the windows, as the toolkit records it.

class wxWindow;

namespace wxview {

// Whether the window or a part of it has the focus of its top-level window (even while that
// top-level window is not the active one). On wx's thread.
bool holdsFocus(wxWindow& window);

} // namespace wxview
