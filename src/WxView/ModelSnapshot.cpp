/*
 * Copies the state of a model dialog, its controls and its child pages into plain snapshot
 * structs, which can then be compared and searched without touching the model. The overload taking
 * a handle finds the dialog inside a call passed to invokeModel; the dialog overload fills the
 * general fields, then each control's, then the pages. Three replaceable readers, held as function
 * statics and shared by all snapshots, add details the model classes are not asked for here. A
 * reader has to be set before a snapshot is taken to have a part in it.
 */
#include "WxView/ModelSnapshot.h"

#include "WxView/WxUiServices.h"

#include "platform/CodePage.h"
#include "UiModel/Controls.h"
#include "UiModel/Dialog.h"
#include "UiModel/UiApplication.h"
#include "UiModel/UiThread.h"

namespace wxview {

// Compares field by field, with the row-by-row walk put last: && stops at the first difference, so
// the rows are read only when all the cheaper fields agree.
bool ControlSnapshot::operator==(const ControlSnapshot& o) const
{
    auto sameRows = [&] {
        // The sizes must match before the loop, since it indexes both vectors with the same i.
        if (rows.size() != o.rows.size())
            return false;
        for (size_t i = 0; i < rows.size(); ++i)
        {
            const ListRowSnapshot& a = rows[i];
            const ListRowSnapshot& b = o.rows[i];
            if (a.texts != b.texts || a.images != b.images || a.checked != b.checked || a.selected != b.selected ||
                a.highlighted != b.highlighted)
                return false;
        }
        return true;
    };
    return id == o.id && kind == o.kind && style == o.style && text == o.text && enabled == o.enabled &&
           visible == o.visible && focused == o.focused && check == o.check && items == o.items && selection == o.selection &&
           columns == o.columns && columnWidths == o.columnWidths && columnSubItems == o.columnSubItems && listCheckBoxes == o.listCheckBoxes &&
           fields[0] == o.fields[0] && fields[1] == o.fields[1] && fields[2] == o.fields[2] &&
           fields[3] == o.fields[3] && limit == o.limit && imageIcons == o.imageIcons && rowHeight == o.rowHeight &&
           treeStyle == o.treeStyle && treeBackground == o.treeBackground &&
           bitmaps[0] == o.bitmaps[0] && bitmaps[1] == o.bitmaps[1] && bitmaps[2] == o.bitmaps[2] &&
           bitmaps[3] == o.bitmaps[3] && painted == o.painted && paintedText == o.paintedText &&
           textColour == o.textColour && fontSize == o.fontSize && fontFace == o.fontFace && format == o.format &&
           hasBackground == o.hasBackground && background == o.background && sameRows();
}

// Returns the first control with that id, so a later duplicate is never reached, and null when
// there is none. The pointer leads into the controls vector and lasts only until that vector
// reallocates or the snapshot goes.
const ControlSnapshot* DialogSnapshot::find(int id) const
{
    for (const ControlSnapshot& c : controls)
        if (c.id == id)
            return &c;
    return nullptr;
}

ControlSnapshot* DialogSnapshot::find(int id)
{
    // Casting the const away is sound because this overload runs only on a non-const snapshot.
    return const_cast<ControlSnapshot*>(static_cast<const DialogSnapshot&>(*this).find(id));
}

namespace {

// The reader lives in a function static, so it is built at first use and a setter may run during
// another file's static initialisation. The two accessors below work the same way.
OwnerDrawReader& ownerDrawReader()
{
    static OwnerDrawReader reader;
    return reader;
}

BackdropReader& backdropReader()
{
    static BackdropReader reader;
    return reader;
}

SystemMenuReader& systemMenuReader()
{
    static SystemMenuReader reader;
    return reader;
}

// Fills only the fields that belong to the control's kind. The first cast that succeeds ends the
// chain, and a control matching none leaves `out` as it came.
void readKindState(const ui::Control& control, ControlSnapshot& out)
{
    if (auto* button = dynamic_cast<const ui::ButtonControl*>(&control))
    {
        out.check = button->getCheck();
    }
    else if (auto* edit = dynamic_cast<const ui::EditControl*>(&control))
    {
        out.password = edit->isPassword();
        out.limit = edit->getLimitText();
    }
    else if (auto* combo = dynamic_cast<const ui::ComboBoxControl*>(&control))
    {
        for (int i = 0; i < combo->getCount(); ++i)
            out.items.push_back(combo->getLBText(i));
        out.selection = combo->getCurSel();
    }
    else if (auto* tab = dynamic_cast<const ui::TabControl*>(&control))
    {
        for (int i = 0; i < tab->getItemCount(); ++i)
            out.items.push_back(tab->getItemText(i));
        out.selection = tab->getCurSel();
    }
    else if (auto* tree = dynamic_cast<const ui::TreeControl*>(&control))
    {
        out.rowHeight = tree->getItemHeight();
        out.treeStyle = tree->getTreeStyle();
        out.treeBackground = tree->getBkColor();
        // Only root items are read, so items and selection count roots. With roots A, B and C and
        // B selected, selection becomes 1; when the selected item is not a root, selection keeps
        // its earlier value.
        for (int i = 0; i < tree->getCount(); ++i)
        {
            ui::TreeItem item = tree->getRootItem(i);
            out.items.push_back(tree->getItemText(item));
            if (item == tree->getSelectedItem())
                out.selection = i;
        }
    }
    else if (auto* list = dynamic_cast<const ui::ListViewControl*>(&control))
    {
        out.listCheckBoxes = (list->getExtendedStyle() & ui::LVS_EX_CHECKBOXES) != 0;
        if (const ui::ImageList* images = list->getImageList())
            for (int i = 0; i < images->getImageCount(); ++i)
                out.imageIcons.push_back(images->getIcon(i));
        const int columns = list->getColumnCount();
        for (int c = 0; c < columns; ++c)
        {
            out.columns.push_back(list->getColumn(c).title);
            out.columnWidths.push_back(list->getColumn(c).width);
            out.columnSubItems.push_back(list->getColumn(c).subItem);
        }
        for (int r = 0; r < list->getItemCount(); ++r)
        {
            ListRowSnapshot row;
            // A list without columns still gives each row one cell, read from sub-item 0, so texts
            // and images are not empty there.
            for (int c = 0; c < (columns > 0 ? columns : 1); ++c)
            {
                // Each column shows its own sub-item of the row.
                const int sub = columns > 0 ? list->getColumn(c).subItem : 0;
                // Cells are stored by column, not by sub-item: if the columns show sub-items 0, 2
                // and 1, texts[1] holds the text of sub-item 2.
                row.texts.push_back(list->getItemText(r, sub));
                row.images.push_back(list->drawnImage(r, sub));
            }
            row.checked = list->getCheck(r);
            row.selected = (list->getItemState(r, ui::LVIS_SELECTED) & ui::LVIS_SELECTED) != 0;
            row.highlighted = list->drawsHighlighted(r);
            out.rows.push_back(std::move(row));
        }
    }
    else if (auto* address = dynamic_cast<const ui::IPAddressControl*>(&control))
    {
        for (int f = 0; f < 4; ++f)
            out.fields[f] = address->getField(f);
    }
}

// Goes through all windows of the application's loop and keeps the created child dialogs whose
// parent is this very dialog. Pages follow the loop's window order.
void readPages(ui::Dialog& dialog, DialogSnapshot& out)
{
    const ui::Rect client = dialog.getClientRect();
    for (ui::Window* window : dialog.application().loop().windows())
    {
        auto* page = dynamic_cast<ui::Dialog*>(window);
        if (!page || !page->isChild() || page->getParent() != &dialog || !page->isCreated())
            continue;
        const ui::Rect& r = page->getWindowRect();
        PageSnapshot p;
        p.handle = page->getHandle();
        p.templateId = page->getTemplateId();
        p.left = r.left;
        p.top = r.top;
        p.width = r.width();
        p.height = r.height();
        // An edge touching the client edge counts as reaching it: in a client area ending at 400,
        // a page ending at 400 reaches it and one ending at 399 does not.
        p.reachesRight = r.right >= client.right;
        p.reachesBottom = r.bottom >= client.bottom;
        // While the dialog is on screen, the page must be on screen too. While the dialog is not,
        // the page's own visible flag decides alone, otherwise every page would read as hidden
        // just because its parent is.
        p.shown = page->isWindowVisible() && (page->isShownOnScreen() || !dialog.isShownOnScreen());
        out.pages.push_back(p);
    }
}

} // namespace

DialogSnapshot takeSnapshot(ui::Dialog& dialog)
{
    DialogSnapshot snap;
    const ui::DialogTemplate& t = dialog.getTemplate();
    snap.templateId = dialog.getTemplateId();
    snap.caption = dialog.getWindowText();
    snap.windowStyle = t.style;
    snap.widthUnits = t.width;
    snap.heightUnits = t.height;
    snap.fontFace = t.fontFace;
    snap.fontSize = t.fontSize;
    snap.enabled = dialog.isWindowEnabled();
    snap.visible = dialog.isWindowVisible();
    snap.minimized = dialog.isMinimized();
    snap.showCount = dialog.getShowCount();
    snap.focusPlacements = dialog.getFocusPlacements();
    snap.hasBackground = dialog.ctlColor(nullptr, snap.background);
    // An unset reader is skipped. This one runs before the controls and pages are added, so it
    // finds both lists still empty.
    if (backdropReader())
        backdropReader()(dialog, snap);
    if (systemMenuReader())
        snap.systemMenu = systemMenuReader()(dialog);
    for (const ui::Control* control : dialog.getControls())
        snap.controls.push_back(takeSnapshot(dialog, *control));
    readPages(dialog, snap);
    return snap;
}

// The dialog is needed besides the control because focus and background colour are asked of it.
ControlSnapshot takeSnapshot(ui::Dialog& dialog, const ui::Control& control)
{
    ControlSnapshot c;
    c.id = control.getId();
    c.kind = control.getKind();
    c.style = control.getStyle();
    c.units = control.getResource().position;
    c.text = control.getWindowText();
    c.enabled = control.isWindowEnabled();
    c.visible = control.isWindowVisible();
    readKindState(control, c);
    c.focused = dialog.getFocusControl() == &control;
    c.hasBackground = dialog.ctlColor(&control, c.background);
    // Runs last, so the reader is handed a snapshot whose other fields are already filled.
    if (ownerDrawReader())
        ownerDrawReader()(control, c);
    return c;
}

// Gives null for handle 0, for an unknown window and for a window that is not a dialog.
ui::Dialog* findDialog(ui::UiApplication& app, ui::WindowHandle handle)
{
    return handle == 0 ? nullptr : dynamic_cast<ui::Dialog*>(app.loop().findWindow(handle));
}

// Returns true only if the call ran and the dialog was found. When the handle names no dialog,
// `out` is left unchanged.
bool takeSnapshot(ui::UiThread& model, ui::WindowHandle handle, DialogSnapshot& out, int waitMs)
{
    ui::UiApplication* app = model.application();
    if (!app)
        return false;
    bool exists = false;
    const bool ran = invokeModel(
        model,
        [&] {
            // The handle is resolved inside the call, next to its use, so no dialog pointer is
            // carried in from the calling side.
            if (ui::Dialog* dialog = findDialog(*app, handle)) {
                out = takeSnapshot(*dialog);
                exists = true;
            }
        },
        waitMs);
    return ran && exists;
}

// Replaces the previous reader for every later snapshot; those already taken keep what they hold.
void setOwnerDrawReader(OwnerDrawReader reader)
{
    ownerDrawReader() = std::move(reader);
}

void setBackdropReader(BackdropReader reader)
{
    backdropReader() = std::move(reader);
}

void setSystemMenuReader(SystemMenuReader reader)
{
    systemMenuReader() = std::move(reader);
}

std::string toUtf8(const std::u16string& text)
{
    return qf::platform::utf16ToUtf8(text);
}

std::u16string fromUtf8(const std::string& text)
{
    return qf::platform::utf8ToUtf16(text);
}

} // namespace wxview
