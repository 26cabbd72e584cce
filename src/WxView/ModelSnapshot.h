#pragma once
// What a window shows of a model dialog at one moment: its caption, size and, for each control,
// the number, kind, style, pixel rectangle and the state a user sees. The view takes a snapshot
// on the model's thread and draws it on its own, so that the two threads share nothing else.

#include "UiModel/Resources.h"
#include "UiModel/UiTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ui {
class Dialog;
}

namespace wxview {

struct ListRowSnapshot
{
    std::vector<std::u16string> texts; // one per column
    std::vector<int> images;           // one per column, -1 for none
    bool checked = false;
    bool selected = false;
};

struct ControlSnapshot
{
    int id = 0;
    ui::ControlKind kind = ui::ControlKind::Static;
    uint32_t style = 0;
    ui::DialogUnits units; // where the resource puts it
    std::u16string text;
    bool enabled = true;
    bool visible = true;
    int check = 0;
    bool password = false;
    int limit = 0;
    // Combo box and tab items, tree roots.
    std::vector<std::u16string> items;
    int selection = -1;
    // List views.
    std::vector<std::u16string> columns;
    std::vector<int> columnWidths;
    std::vector<ListRowSnapshot> rows;
    bool listCheckBoxes = false;
    // Address controls: four fields, -1 for blank.
    int fields[4] = {-1, -1, -1, -1};

    bool operator==(const ControlSnapshot& o) const;
    bool operator!=(const ControlSnapshot& o) const { return !(*this == o); }
};

struct DialogSnapshot
{
    int templateId = 0;
    std::u16string caption;
    uint32_t windowStyle = 0;
    int widthUnits = 0;
    int heightUnits = 0;
    std::string fontFace;
    int fontSize = 8;
    bool enabled = true;
    bool visible = true;
    std::vector<ControlSnapshot> controls;

    const ControlSnapshot* find(int id) const;
};

// Reads the dialog's state (on the model's UI thread).
DialogSnapshot takeSnapshot(const ui::Dialog& dialog);

std::string toUtf8(const std::u16string& text);
std::u16string fromUtf8(const std::string& text);

} // namespace wxview
