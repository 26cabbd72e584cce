/*
 * Connects the tool's dialogs and controls to the view layer by installing three reader callbacks.
 * Each receives a model object, finds its concrete type with dynamic_cast and copies what the view
 * needs into a snapshot, or returns the menu items. Objects of other types pass through with their
 * snapshot untouched or an empty menu. The readers capture nothing and keep no state, so what they
 * report is the object's state at the moment of the call.
 */
#include "Quillfen/App/QuillfenDrawing.h"

#include "Quillfen/App/OwnerDrawnControls.h"
#include "Quillfen/App/QuillfenAPPDlg.h"
#include "Quillfen/App/ResourceIds.h"
#include "WxView/ModelSnapshot.h"

void installQuillfenDrawing()
{
    // The main window paints its background, its title bar (73 pixels high, one pixel in) and
    // the repair picture at (15, 15) from the files in the folder "res" beside the program.
    wxview::setBackdropReader([](const ui::Dialog& dialog, wxview::DialogSnapshot& out) {
        auto* main = dynamic_cast<const CQuillfenAPPDlg*>(&dialog);
        if (!main)
            return;
        const std::string background = main->backgroundPicturePath();
        // Cuts the file name off at the last forward slash: "a/res/b.png" gives "a/res", where the
        // repair picture is looked for too.
        const std::string folder = background.substr(0, background.rfind('/'));
        out.icon = res::IDR_MAINFRAME;
        out.backdrop = {
            {background, 0, 0, 0, 0},
            {main->titleBarPicturePath(), 1, 1, 0, 73},
            {folder + "/DeviceRepair.png", 15, 15, -1, -1},
        };
    });
    // What the main window adds to its system menu (the about box).
    wxview::setSystemMenuReader([](const ui::Dialog& dialog) {
        auto* main = dynamic_cast<const CQuillfenAPPDlg*>(&dialog);
        return main ? main->getSystemMenu().items : std::vector<ui::MenuItem>();
    });
    wxview::setOwnerDrawReader([](const ui::Control& control, wxview::ControlSnapshot& out) {
        if (auto* button = dynamic_cast<const CBmpButton*>(&control))
        {
            // The four indices are the picture states that CBmpButton holds, copied in the same
            // order.
            for (int state = 0; state < 4; ++state)
                out.bitmaps[state] = button->getBitmap(state);
            // Set for buttons and titles, whose text is handed over ready to paint. The list
            // branch below sets the row height alone.
            out.painted = true;
            out.paintedText = button->getCaption();
            out.textColour = button->getTextColour();
            out.fontSize = button->getFontSize();
            out.fontFace = button->getFontFace();
            // A button's caption is centred on one line whatever the button says, while a title
            // brings its own format.
            out.format = ui::DT_CENTER | ui::DT_VCENTER | ui::DT_SINGLELINE;
        }
        else if (auto* title = dynamic_cast<const CPowerStatic*>(&control))
        {
            out.painted = true;
            out.paintedText = title->getText();
            out.textColour = title->colour;
            out.fontSize = title->getFontSize();
            out.fontFace = title->getFontFace();
            out.format = title->format;
        }
        else if (auto* list = dynamic_cast<const CListCtrlEx*>(&control))
        {
            out.rowHeight = list->getRowHeight();
        }
    });
}
