#pragma once
// An IPv4 address field: four boxes of up to three digits with dots between them, each box
// blank or 0 to 255. A dot or a third digit moves on to the next box; a number above 255 becomes
// 255. Every change the user makes is handed on as the four values (-1 for a blank box).

#include <wx/panel.h>

#include <functional>

class wxTextCtrl;

namespace wxview {

class AddressField : public wxPanel
{
public:
    using ChangeHandler = std::function<void(const int fields[4])>;

    AddressField(wxWindow* parent, const wxRect& rect, ChangeHandler onChange);

    // Shows the values (from the model); the handler is not called.
    void setFields(const int fields[4]);
    void getFields(int fields[4]) const;
    // "a.b.c.d", blank boxes empty.
    wxString GetValue() const;
    // Types a dotted address into the boxes, as a user would.
    void SetValue(const wxString& dotted);
    // Whether one of the boxes has the keyboard focus.
    bool editing() const;
    wxTextCtrl* box(int index) const { return m_boxes[index]; }

private:
    void onText(int index);
    void onChar(int index, wxKeyEvent& event);

    wxTextCtrl* m_boxes[4] = {nullptr, nullptr, nullptr, nullptr};
    ChangeHandler m_onChange;
    bool m_quiet = false;
};

} // namespace wxview
