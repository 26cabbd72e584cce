#pragma once
// Data exchange between a dialog's members and its controls, one call per control: loading
// writes the member into the control, saving reads the control into the member. A value that
// cannot be read (a number field holding no number, a text longer than allowed) is reported in
// a message box, leaves its member unchanged, and ends the exchange: the members after it keep
// their values.

#include "UiModel/Controls.h"

#include <cstdint>
#include <string>

namespace ui {

class Dialog;

class DataExchange
{
public:
    DataExchange(Dialog& dialog, bool saveAndValidate) : m_dialog(dialog), m_save(saveAndValidate) {}

    Dialog& getDialog() const { return m_dialog; }
    bool isSaving() const { return m_save; }
    bool hasFailed() const { return m_failed; }
    // Reports the text to the user and ends the exchange.
    void fail(const std::u16string& message);

private:
    Dialog& m_dialog;
    bool m_save;
    bool m_failed = false;
};

// The member object becomes the dialog's control of that number.
void ddxControl(DataExchange& dx, int id, Control& member);
// Text of an edit or static; maxCharacters above 0 also limits what a user can type, and a
// longer text is refused when saving.
void ddxText(DataExchange& dx, int id, std::u16string& value, int maxCharacters = 0);
// 0 or 1 of a check box.
void ddxCheck(DataExchange& dx, int id, int& value);
// Selected index of a combo box (-1 none).
void ddxComboIndex(DataExchange& dx, int id, int& value);
// An unsigned decimal number in an edit.
void ddxUnsigned(DataExchange& dx, int id, uint32_t& value);
// The address of an address control (blank fields count as 0).
void ddxIPAddress(DataExchange& dx, int id, uint32_t& value);

} // namespace ui
