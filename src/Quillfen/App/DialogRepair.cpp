/*
 * Shows one of three pages that share the same area beside a tree. The device must be set before
 * the dialog starts, since onInitDialog puts its address in the title and hands it to the pages.
 * Tree entries carry only their text, so a selection is matched by translating the keys again with
 * the same translator and language.
 */
#include "Quillfen/App/DialogRepair.h"

#include "Quillfen/App/AppPaths.h"
#include "Quillfen/App/AppStrings.h"
#include "Quillfen/App/ResourceIds.h"
#include "Quillfen/App/UiText.h"
#include "Quillfen/App/UiTextKeys.h"
#include "UiModel/DataExchange.h"
#include "UiModel/UiApplication.h"

using namespace res;

namespace {
// The order is shared with OnTvnSelchangedTree, where index 0 opens the network page, 1 the
// restart page and 2 the restore page; a moved key needs its branch moved too.
const char* const kTreeKeys[] = {TK_AlterIp, TK_Restart, TK_Restore};
const ui::Colour kTreeBackground = 0xF0F0F0;
const int kTreeItemHeight = 25;
} // namespace

CDialogRepair::CDialogRepair(ui::Window* parent)
    : ui::Dialog(IDD_DIALOG_REPAIR, parent), m_languageTypes{kLanguageEnglish, kLanguageChinese},
      m_executableFolder(executableFolder())
{
    onNotify(ui::TVN_SELCHANGED, IDC_TREE_REPAIR, [this](ui::Notification& n) { return OnTvnSelchangedTree(n); });
}

void CDialogRepair::doDataExchange(ui::DataExchange& dx)
{
    ui::ddxControl(dx, IDC_TREE_REPAIR, m_tree);
}

bool CDialogRepair::onInitDialog()
{
    ui::Dialog::onInitDialog();
    m_language = readRepairLanguage(*this, m_executableFolder);
    m_translator = makeDialogTranslator();

    setWindowText(translatedOr(m_translator, m_language, TK_Configure, u"") + u"  " +
                  fromUtf8(m_device.getDeviceAddr().getIP()));

    m_tree.setTreeStyle(ui::TVS_HASLINES | ui::TVS_LINESATROOT);
    m_tree.setItemHeight(kTreeItemHeight);
    for (const char* key : kTreeKeys)
    {
        m_tree.setBkColor(kTreeBackground);
        std::string text;
        // A key without a translation gets no entry in the tree.
        if (translateKey(m_translator, m_language, key, text))
            m_tree.insertItem(fromUtf8(text));
        invalidate();
    }

    createPage(m_restartPage);
    createPage(m_networkPage);
    createPage(m_restorePage);
    showOnly(m_networkPage);
    return true;
}

void CDialogRepair::createPage(RepairPage& page)
{
    page.setDevice(m_device);
    page.create(this);
    const ui::Rect client = getClientRect();
    // The last two values are edges, not sizes: a client area of 600 by 400 gives a page 470 wide
    // and 390 high.
    page.moveWindow(ui::Rect{kPageLeft, kPageTop, client.right, client.bottom});
}

void CDialogRepair::showOnly(RepairPage& page)
{
    // Pages are told apart by address, so the argument must be one of these three members; any
    // other object would hide them all.
    for (RepairPage* each : {static_cast<RepairPage*>(&m_networkPage), static_cast<RepairPage*>(&m_restartPage),
                             static_cast<RepairPage*>(&m_restorePage)})
        each->showWindow(each == &page ? ui::SW_SHOW : ui::SW_HIDE);
}

ui::LResult CDialogRepair::OnTvnSelchangedTree(ui::Notification& /*notification*/)
{
    updateData(true);
    const std::u16string selected = m_tree.getItemText(m_tree.getSelectedItem());
    std::u16string texts[3];
    for (int i = 0; i < 3; ++i)
    {
        std::string text;
        // All three keys must translate before a text is compared; one failure leaves the current
        // page showing.
        if (!translateKey(m_translator, m_language, kTreeKeys[i], text))
        {
            application().services().messageBox(this, u"Translate Failed!", u"", ui::MB_OK);
            return 0;
        }
        texts[i] = fromUtf8(text);
    }
    if (selected == texts[0])
        showOnly(m_networkPage);
    else if (selected == texts[1])
        showOnly(m_restartPage);
    else if (selected == texts[2])
        showOnly(m_restorePage);
    return 0;
}
