/*
 * Runs the page that lists devices, with a tick box on each row, a select-all box and buttons that
 * delete the ticked rows or clear the list. Row n of the list and entry n of m_devices are removed
 * together, and the handlers here that change m_devices hold m_lock while they do. The translator
 * has to be stored first, since the column titles and labels are looked up through it.
 */
#include "Quillfen/App/DialogPeerscan.h"

#include "Quillfen/App/OwnerDrawnControls.h"
#include "Quillfen/App/ResourceIds.h"
#include "Quillfen/App/UiText.h"
#include "Quillfen/App/UiTextKeys.h"
#include "UiModel/DataExchange.h"
#include "UiModel/UiApplication.h"

#include <string>

using namespace res;

CDialogPeerscan::CDialogPeerscan() : ui::Dialog(IDD_DIALOG_PEERSCAN)
{
    onCommand(ui::BN_CLICKED, IDC_BTN_CLEAR_ALL, [this] { OnBnClickedClear(); });
    onCommand(ui::BN_CLICKED, IDC_BTN_DELETE, [this] { OnBnClickedDelete(); });
    onCommand(ui::BN_CLICKED, IDC_CHECK_PAGE_SELECT_ALL, [this] { OnBnClickedSelectAll(); });
    // A double click runs the same handler as a single one, so the second of two quick clicks
    // updates the selection as well.
    onNotify(ui::NM_CLICK, IDC_LIST_DEVICES, [this](ui::Notification& n) { return OnNMClickDeviceList(n); });
    onNotify(ui::NM_DBLCLK, IDC_LIST_DEVICES, [this](ui::Notification& n) { return OnNMClickDeviceList(n); });
}

void CDialogPeerscan::doDataExchange(ui::DataExchange& dx)
{
    ui::ddxControl(dx, IDC_LIST_DEVICES, m_list);
    ui::ddxControl(dx, IDC_STATIC_PAGE_SELECT_ALL, m_selectAllLabel);
    ui::ddxControl(dx, IDC_BTN_DELETE, m_deleteButton);
    ui::ddxControl(dx, IDC_BTN_CLEAR_ALL, m_clearButton);
    ui::ddxCheck(dx, IDC_CHECK_PAGE_SELECT_ALL, m_selectAll);
}

// Only stores the two. The texts on screen change when labelControls and labelColumnsAndSelectAll
// are called afterwards.
void CDialogPeerscan::setTranslator(const SafePointer<TranslatorModule_Impl>& translator, int language)
{
    m_translator = translator;
    m_language = language;
}

void CDialogPeerscan::labelControl(int id, const char* key)
{
    std::string text;
    // A key without a translation leaves the control's present text in place.
    if (translateKey(m_translator, m_language, key, text))
        setDlgItemText(id, fromUtf8(text));
}

void CDialogPeerscan::labelControls()
{
    labelControl(IDC_BTN_DELETE, TK_Delete);
    labelControl(IDC_BTN_CLEAR_ALL, TK_ClearAll);
}

namespace {
// The two arrays run in parallel, and the loops over them count to a fixed 5, so a new column
// needs an entry in both and a change to both loops. The number column must stay first, because
// OnBnClickedDelete writes the new row numbers into column 0.
const char* const kPageColumnKeys[] = {TK_Number, TK_DeviceID, TK_DeviceIP, TK_ProductModel, TK_State};
const int kPageColumnWidths[] = {60, 100, 100, 150, 130};
} // namespace

void CDialogPeerscan::labelColumnsAndSelectAll()
{
    for (int column = 0; column < 5; ++column)
    {
        std::string text;
        // Retitles columns in place, so rows and widths stay. Columns the list does not have are
        // passed over.
        if (column < m_list.getColumnCount() && translateKey(m_translator, m_language, kPageColumnKeys[column], text))
            m_list.setColumnTitle(column, fromUtf8(text));
    }
    labelControl(IDC_STATIC_PAGE_SELECT_ALL, TK_SelectAll);
}

// Call it once, after setTranslator and once the list control is bound: each call appends its
// columns behind those already there, and a title without a translation adds no column.
void CDialogPeerscan::initDeviceList()
{
    m_list.setBkColor(ui::rgb(255, 255, 255));
    m_list.setTextBkColor(ui::rgb(255, 255, 255));
    m_list.setExtendedStyle(ui::LVS_EX_FULLROWSELECT | ui::LVS_EX_CHECKBOXES | ui::LVS_EX_GRIDLINES);
    for (int column = 0; column < 5; ++column)
    {
        std::string text;
        if (translateKey(m_translator, m_language, kPageColumnKeys[column], text))
            m_list.insertColumn(m_list.getColumnCount(), fromUtf8(text), ui::LVCFMT_CENTER, kPageColumnWidths[column]);
    }
}

void CDialogPeerscan::setControlsEnabled(bool enabled)
{
    m_list.enableWindow(enabled);
    if (ui::Control* selectAll = getDlgItem(IDC_CHECK_PAGE_SELECT_ALL))
        selectAll->enableWindow(enabled);
    m_deleteButton.enableWindow(enabled);
    m_clearButton.enableWindow(enabled);
}

void CDialogPeerscan::enableControls()
{
    setControlsEnabled(true);
}

void CDialogPeerscan::disableControls()
{
    setControlsEnabled(false);
}

void CDialogPeerscan::showMessage(const char* key, const std::u16string& fallback)
{
    application().services().messageBox(this, translatedOr(m_translator, m_language, key, fallback), u"", ui::MB_OK);
}

void CDialogPeerscan::OnBnClickedClear()
{
    {
        VLMutexGuard guard(m_lock, __FILE__, __LINE__);
        m_devices.clear();
    }
    if (!m_list.deleteAllItems())
        showMessage(TK_ClearAllDeviceList, u" ");
    // The member and the box are both reset by hand, as no data exchange runs here. A tick left
    // over would claim that an empty list is fully selected.
    m_selectAll = 0;
    if (ui::ButtonControl* box = getDlgItemAs<ui::ButtonControl>(IDC_CHECK_PAGE_SELECT_ALL))
        box->setCheck(0);
}

void CDialogPeerscan::OnBnClickedDelete()
{
    VLMutexGuard guard(m_lock, __FILE__, __LINE__);
    int ticked = 0;
    // Counts before anything is removed, so that a press with nothing ticked only shows the
    // message and changes nothing.
    for (int row = 0; row < m_list.getItemCount(); ++row)
        ticked += m_list.getCheck(row) ? 1 : 0;
    if (ticked == 0)
    {
        showMessage(TK_SelectDevice, u"");
        return;
    }
    // The row advances only past rows that stay, since a deletion moves the next row up into the
    // same index. With A, B and C listed and A and B ticked, row 0 is deleted twice, then C is
    // found unticked at row 0 and the loop ends.
    for (int row = 0; row < m_list.getItemCount();)
    {
        if (!m_list.getCheck(row))
        {
            ++row;
            continue;
        }
        m_list.deleteItem(row);
        // Erasing the same index keeps the entries in step with the rows. The bound covers a list
        // with more rows than m_devices has entries.
        if (row < static_cast<int>(m_devices.size()))
            m_devices.erase(m_devices.begin() + row);
    }
    if (m_list.getItemCount() > 0)
    {
        // Closes the gaps in the numbering: if rows 1 and 3 of three are deleted, the remaining 2
        // becomes 1.
        for (int row = 0; row < m_list.getItemCount(); ++row)
            m_list.setItemText(row, 0, fromUtf8(std::to_string(row + 1)));
    }
    else
    {
        m_selectAll = 0;
        if (ui::ButtonControl* box = getDlgItemAs<ui::ButtonControl>(IDC_CHECK_PAGE_SELECT_ALL))
            box->setCheck(0);
    }
}

void CDialogPeerscan::OnBnClickedSelectAll()
{
    // Fetches the box's new state into m_selectAll; without this the loop would apply the state
    // from before the click.
    updateData(true);
    for (int row = 0; row < m_list.getItemCount(); ++row)
        m_list.setCheck(row, m_selectAll != 0);
}

ui::LResult CDialogPeerscan::OnNMClickDeviceList(ui::Notification& notification)
{
    m_list.setFocus();
    const int item = notification.item;
    // A click beside the rows carries no item, and the selection then stays as it is.
    if (item < 0)
        return 0;
    const ui::ListHitTest hit = m_list.subItemHitTest(notification.point);
    const int previous = m_list.getSelectionMark();
    if (hit.flags == ui::LVHT_ONITEMSTATEICON)
    {
        // The old row is deselected before the clicked one is set. Both can be the same row, and
        // in the reverse order its new selection would be wiped out again. On the tick box, a row
        // found ticked ends unselected and one found unticked ends selected.
        m_list.setItemState(previous, 0, ui::LVIS_SELECTED);
        m_list.setItemState(item, m_list.getCheck(item) ? 0 : ui::LVIS_SELECTED, ui::LVIS_SELECTED);
    }
    else if (hit.flags == ui::LVHT_ONITEM || hit.flags == (ui::LVHT_NOWHERE | ui::LVHT_ONITEMSTATEICON))
    {
        m_list.setItemState(previous, 0, ui::LVIS_SELECTED);
        m_list.setItemState(item, ui::LVIS_SELECTED, ui::LVIS_SELECTED);
    }
    m_list.update(item);
    return 0;
}

bool CDialogPeerscan::ctlColor(const ui::Control* control, ui::Colour& background)
{
    // Static, edit and list box controls and the page get the brush; the others get it too.
    m_brushMade = true;
    return whiteBackground(control, {}, m_brushMade, background);
}
