/*
 * Registers the reader through which wxview learns how owner-drawn controls look. It recognises a
 * control by its dynamic type and copies the matching properties into the snapshot; a control of
 * another type leaves the snapshot as it came.
 */
#include "Quillfen/QuillfenDrawing.h"

#include "ModelSnapshot.h"
#include "Quillfen/OwnerDrawnControls.h"

void installQuillfenDrawing()
{
    wxview::setOwnerDrawReader([](const ui::Control& control, wxview::ControlSnapshot& out) {
        if (auto* button = dynamic_cast<const CBmpButton*>(&control))
        {
            // The button hands over one bitmap for each of its states, numbered 0 to 3.
            for (int state = 0; state < 4; ++state)
                out.bitmaps[state] = button->getBitmap(state);
            out.painted = true;
            out.paintedText = button->getCaption();
            out.textColour = button->getTextColour();
            out.fontSize = button->getFontSize();
            out.fontFace = button->getFontFace();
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
            // Only the row height is filled in; painted is not set for a list.
            out.rowHeight = list->getRowHeight();
        }
    });
}
