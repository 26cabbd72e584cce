/*
 * Moves values between a dialog's members and its controls, in the direction the DataExchange was
 * built with. The ddx functions are called one after another on one shared DataExchange. Those
 * that carry a value look up their control by id, then write the value into it or read it back.
 * The failed flag is their shared state: once fail has set it, the calls that follow return
 * without touching control or value.
 */
#include "UiModel/DataExchange.h"

#include "UiModel/Dialog.h"
#include "UiModel/UiApplication.h"
#include "platform/CodePage.h"

#include <string>

namespace ui {

namespace {

// Null after a failure, for an unknown id or for a control of another class; the callers then
// leave control and value alone.
template <class T>
T* controlOf(DataExchange& dx, int id)
{
    if (dx.hasFailed())
        return nullptr;
    return dx.getDialog().getDlgItemAs<T>(id);
}

std::u16string ascii(const std::string& text)
{
    return qf::platform::utf8ToUtf16(text);
}

} // namespace

void DataExchange::fail(const std::u16string& message)
{
    if (m_failed)
        return;
    // Set before the box opens, so the exchange already counts as failed while the user reads it.
    m_failed = true;
    m_dialog.application().services().messageBox(&m_dialog, message, std::u16string(), MB_OK);
}

void ddxControl(DataExchange& dx, int id, Control& member)
{
    if (dx.hasFailed())
        return;
    dx.getDialog().subclassControl(id, member);
}

void ddxText(DataExchange& dx, int id, std::u16string& value, int maxCharacters)
{
    Control* control = controlOf<Control>(dx, id);
    if (control == nullptr)
        return;
    EditControl* edit = dynamic_cast<EditControl*>(control);
    if (!dx.isSaving())
    {
        control->setWindowText(value);
        if (edit != nullptr && maxCharacters > 0)
            edit->limitText(maxCharacters);
        return;
    }
    const std::u16string& text = control->getWindowText();
    // The length is in UTF-16 units, so a character stored as a surrogate pair counts as two.
    if (maxCharacters > 0 && text.size() > static_cast<size_t>(maxCharacters))
    {
        dx.fail(ascii("Enter no more than " + std::to_string(maxCharacters) + " characters."));
        return;
    }
    value = text;
}

void ddxCheck(DataExchange& dx, int id, int& value)
{
    ButtonControl* button = controlOf<ButtonControl>(dx, id);
    if (button == nullptr)
        return;
    if (dx.isSaving())
        value = button->getCheck();
    else
        button->setCheck(value);
}

void ddxComboIndex(DataExchange& dx, int id, int& value)
{
    ComboBoxControl* combo = controlOf<ComboBoxControl>(dx, id);
    if (combo == nullptr)
        return;
    if (dx.isSaving())
        value = combo->getCurSel();
    else
        combo->setCurSel(value);
}

void ddxUnsigned(DataExchange& dx, int id, uint32_t& value)
{
    Control* control = controlOf<Control>(dx, id);
    if (control == nullptr)
        return;
    if (!dx.isSaving())
    {
        control->setWindowText(ascii(std::to_string(value)));
        return;
    }
    const std::u16string& text = control->getWindowText();
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    uint64_t number = 0;
    bool valid = begin < end;
    // Stops at the first non-digit or once the number passes 32 bits, so the 64-bit sum cannot
    // overflow. " 42 " gives 4, then 42; 4294967296 is refused at its last digit, and a blank
    // field before the loop.
    for (size_t i = begin; valid && i < end; ++i)
    {
        const char16_t c = text[i];
        valid = c >= u'0' && c <= u'9';
        number = number * 10 + static_cast<uint64_t>(c - u'0');
        valid = valid && number <= 0xFFFFFFFFull;
    }
    if (!valid)
    {
        dx.fail(ascii("Please enter a whole number from 0 to 4294967295."));
        return;
    }
    value = static_cast<uint32_t>(number);
}

void ddxIPAddress(DataExchange& dx, int id, uint32_t& value)
{
    IPAddressControl* address = controlOf<IPAddressControl>(dx, id);
    if (address == nullptr)
        return;
    if (dx.isSaving())
        address->getAddress(value);
    else
        address->setAddress(value);
}

} // namespace ui
