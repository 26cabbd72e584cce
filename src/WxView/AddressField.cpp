#include "WxView/AddressField.h"

#include <wx/settings.h>

#include <algorithm>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace wxview {

namespace {

const int kMaxField = 255;

// The value of a box: -1 blank, else 0 to 255 (a bigger number is cut to 255).
int boxValue(const wxString& text)
{
    if (text.empty())
        return -1;
    long value = 0;
    if (!text.ToLong(&value) || value < 0)
        return -1;
    return value > kMaxField ? kMaxField : static_cast<int>(value);
}

} // namespace

AddressField::AddressField(wxWindow* parent, const wxRect& rect, ChangeHandler onChange)
    : wxPanel(parent, wxID_ANY, rect.GetPosition(), rect.GetSize(), wxBORDER_SUNKEN), m_onChange(std::move(onChange))
{
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    const wxSize client = GetClientSize();
    const int dot = std::max(4, GetCharWidth());
    const int width = (client.x - 3 * dot) / 4;
    for (int i = 0; i < 4; ++i)
    {
        const int x = i * (width + dot);
        m_boxes[i] = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxPoint(x, 0), wxSize(width, client.y),
                                    wxBORDER_NONE | wxTE_CENTRE);
        m_boxes[i]->SetMaxLength(3);
        m_boxes[i]->Bind(wxEVT_TEXT, [this, i](wxCommandEvent&) { onText(i); });
        m_boxes[i]->Bind(wxEVT_CHAR, [this, i](wxKeyEvent& e) { onChar(i, e); });
        if (i < 3)
            new wxStaticText(this, wxID_ANY, ".", wxPoint(x + width, 0), wxSize(dot, client.y), wxALIGN_CENTRE_HORIZONTAL);
    }
    // The four boxes are one stop of the dialog's tab order, as an address control is: only the
    // first is in it, so that Tab and Shift+Tab from any box go on to the dialog's next (previous)
    // control, and coming in land on the first box. The others take the focus from a click, a
    // dot or a third digit.
    for (int i = 1; i < 4; ++i)
        m_boxes[i]->DisableFocusFromKeyboard();
}

void AddressField::setFields(const int fields[4])
{
    m_quiet = true;
    for (int i = 0; i < 4; ++i)
    {
        const wxString text = fields[i] >= 0 ? wxString::Format("%d", fields[i]) : wxString();
        if (m_boxes[i]->GetValue() != text)
            m_boxes[i]->ChangeValue(text);
    }
    m_quiet = false;
}

void AddressField::getFields(int fields[4]) const
{
    for (int i = 0; i < 4; ++i)
        fields[i] = boxValue(m_boxes[i]->GetValue());
}

wxString AddressField::GetValue() const
{
    wxString out;
    for (int i = 0; i < 4; ++i)
    {
        if (i)
            out += '.';
        out += m_boxes[i]->GetValue();
    }
    return out;
}

void AddressField::SetValue(const wxString& dotted)
{
    wxArrayString parts = wxSplit(dotted, '.', '\0');
    for (int i = 0; i < 4; ++i)
        m_boxes[i]->SetValue(static_cast<size_t>(i) < parts.size() ? parts[static_cast<size_t>(i)] : wxString());
}

bool AddressField::editing() const
{
    for (wxTextCtrl* box : m_boxes)
        if (box->HasFocus())
            return true;
    return false;
}

void AddressField::onText(int index)
{
    if (m_quiet)
        return;
    wxTextCtrl* box = m_boxes[index];
    const wxString text = box->GetValue();
    const int value = boxValue(text);
    if (value == kMaxField && text != "255")
    {
        box->ChangeValue("255"); // as high as a box goes
        box->SetInsertionPointEnd();
    }
    if (text.length() == 3 && index < 3 && box->HasFocus())
        m_boxes[index + 1]->SetFocus();
    int fields[4];
    getFields(fields);
    m_onChange(fields);
}

void AddressField::onChar(int index, wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    if (key == '.' || key == WXK_NUMPAD_DECIMAL)
    {
        if (index < 3 && !m_boxes[index]->GetValue().empty())
        {
            m_boxes[index + 1]->SetFocus();
            m_boxes[index + 1]->SelectAll();
        }
        return;
    }
    if (key == WXK_BACK && index > 0 && m_boxes[index]->GetInsertionPoint() == 0)
    {
        m_boxes[index - 1]->SetFocus();
        m_boxes[index - 1]->SetInsertionPointEnd();
        return;
    }
    // Digits and the keys that move and delete; nothing else goes in.
    if (key >= WXK_SPACE && key < WXK_DELETE && !(key >= '0' && key <= '9'))
        return;
    event.Skip();
}

} // namespace wxview
