#include "WxView/TextFit.h"

#include "WxView/DialogView.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/treectrl.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <cstdio>
#include <map>

namespace wxview {

namespace {

// The one face for both languages: its Latin letters are narrower than those of the common
// Latin faces, and its Chinese ones are those a Chinese desktop shows.
const char* const kDrawnFace = "Noto Sans CJK SC";

// The faces the resources name, of the system they were drawn for, and how many points smaller
// the drawn face is: SimSun's Latin letters are half as wide as its Chinese ones, narrower than
// those of the drawn face at the same size; one point less comes closest to the widths the
// layout was made for.
const struct
{
    const char* face;
    int smaller;
} kResourceFaces[] = {{"宋体", 1}, {"SimSun", 1}, {"MS Shell Dlg", 0}, {"MS Shell Dlg 2", 0}, {"Tahoma", 0}};

bool breaksAnywhere(wxUniChar c)
{
    // Chinese (and other East Asian) letters and punctuation break between any two of them.
    const unsigned code = static_cast<unsigned>(c.GetValue());
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF) ||
           (code >= 0xFF00 && code <= 0xFFEF);
}

// The text cut into pieces a line may end after: words with the spaces after them, and single
// Chinese characters.
std::vector<wxString> breakPieces(const wxString& text)
{
    std::vector<wxString> pieces;
    wxString piece;
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it)
    {
        const wxUniChar c = *it;
        if (breaksAnywhere(c))
        {
            if (!piece.empty())
                pieces.push_back(piece);
            pieces.push_back(wxString(c));
            piece.clear();
            continue;
        }
        if (c != ' ' && !piece.empty() && piece.Last() == ' ')
        {
            pieces.push_back(piece);
            piece.clear();
        }
        piece += c;
    }
    if (!piece.empty())
        pieces.push_back(piece);
    return pieces;
}

std::string utf8(const wxString& text)
{
    return std::string(text.utf8_str());
}

void collectLabels(GtkWidget* widget, std::vector<GtkWidget*>& labels)
{
    if (GTK_IS_LABEL(widget))
    {
        labels.push_back(widget);
        return;
    }
    if (GTK_IS_CONTAINER(widget))
        gtk_container_forall(GTK_CONTAINER(widget), [](GtkWidget* child, gpointer data) {
            collectLabels(child, *static_cast<std::vector<GtkWidget*>*>(data));
        }, &labels);
}

// The labels the toolkit lays out in a control, each measured in the label's own font against
// the part of its allocation that lies inside the control.
void measureToolkitLabels(wxWindow& control, TextFit base, std::vector<TextFit>& out)
{
    GtkWidget* top = static_cast<GtkWidget*>(control.GetHandle());
    if (!top)
        return;
    std::vector<GtkWidget*> labels;
    collectLabels(top, labels);
    GtkAllocation whole;
    gtk_widget_get_allocation(top, &whole);
    for (GtkWidget* label : labels)
    {
        const char* text = gtk_label_get_text(GTK_LABEL(label));
        if (!text || !*text || !gtk_widget_get_mapped(label))
            continue;
        PangoLayout* layout = gtk_widget_create_pango_layout(label, text);
        int width = 0;
        int height = 0;
        pango_layout_get_pixel_size(layout, &width, &height);
        g_object_unref(layout);
        GtkAllocation given;
        gtk_widget_get_allocation(label, &given);
        int x = 0;
        int y = 0;
        if (label != top && !gtk_widget_translate_coordinates(label, top, 0, 0, &x, &y))
            continue;
        TextFit fit = base;
        fit.text = text;
        fit.needed = wxSize(width, height);
        fit.room = wxSize(std::min(x + given.width, whole.width) - std::max(x, 0),
                          std::min(y + given.height, whole.height) - std::max(y, 0));
        out.push_back(fit);
    }
}

void measureTree(wxTreeCtrl& tree, const TextFit& base, std::vector<TextFit>& out)
{
    const wxSize client = tree.GetClientSize();
    wxClientDC dc(&tree);
    dc.SetFont(tree.GetFont());
    wxTreeItemIdValue cookie;
    for (wxTreeItemId item = tree.GetFirstChild(tree.GetRootItem(), cookie); item.IsOk();
         item = tree.GetNextChild(tree.GetRootItem(), cookie))
    {
        const wxString text = tree.GetItemText(item);
        if (text.empty())
            continue;
        TextFit fit = base;
        fit.text = utf8(text);
        fit.needed = dc.GetTextExtent(text);
        wxRect rect;
        if (!tree.GetBoundingRect(item, rect, true))
            rect = wxRect(0, 0, 0, 0); // out of sight: no room at all
        // The text as wide as the tree lays it out, with the font it draws it in.
        fit.needed.x = std::max(fit.needed.x, rect.width);
        // Its room reaches the tree's right edge; what lies beyond needs the scroll bar.
        fit.room = wxSize(client.x - rect.x, std::min(rect.height, client.y - rect.y));
        out.push_back(fit);
    }
}

void measureDrawn(const DrawsTexts& drawn, wxWindow& window, const TextFit& base, std::vector<TextFit>& out)
{
    wxClientDC dc(&window);
    for (const DrawnText& shown : drawn.drawnTexts())
    {
        if (shown.text.empty())
            continue;
        dc.SetFont(shown.font.IsOk() ? shown.font : window.GetFont());
        TextFit fit = base;
        fit.kind = base.kind + " " + shown.part;
        fit.text = utf8(shown.text);
        fit.needed = shown.wraps ? wrappedExtent(dc, shown.text, shown.room.x) : dc.GetMultiLineTextExtent(shown.text);
        fit.room = shown.room;
        out.push_back(fit);
    }
}

void measureSurface(const DialogSurface& surface, std::vector<TextFit>& out)
{
    std::map<const wxWindow*, int> ids;
    for (const ControlSnapshot& c : surface.snapshot().controls)
        if (const wxWindow* w = surface.widget(c.id))
            ids[w] = c.id;
    std::vector<const wxWindow*> pages;
    for (const PageSnapshot& p : surface.snapshot().pages)
        if (const DialogSurface* page = surface.page(p.templateId))
            pages.push_back(page);
    for (wxWindow* child : surface.GetChildren())
    {
        if (std::find(pages.begin(), pages.end(), child) != pages.end() || !child->IsShownOnScreen())
            continue;
        TextFit base;
        base.templateId = surface.snapshot().templateId;
        const auto id = ids.find(child);
        base.controlId = id == ids.end() ? -1 : id->second;
        if (auto* drawn = dynamic_cast<const DrawsTexts*>(child))
        {
            base.kind = "drawn";
            measureDrawn(*drawn, *child, base, out);
            continue;
        }
        if (auto* tree = dynamic_cast<wxTreeCtrl*>(child))
        {
            base.kind = "tree item";
            measureTree(*tree, base, out);
            continue;
        }
        if (dynamic_cast<wxCheckBox*>(child))
            base.kind = "check box";
        else if (dynamic_cast<wxButton*>(child))
            base.kind = "button";
        else if (dynamic_cast<wxStaticBox*>(child))
            base.kind = "group";
        else if (dynamic_cast<wxStaticText*>(child))
            base.kind = "static";
        else
            continue; // edits, lists, address fields and combo boxes show the user's values
        measureToolkitLabels(*child, base, out);
    }
    for (const PageSnapshot& p : surface.snapshot().pages)
        if (const DialogSurface* page = surface.page(p.templateId))
            if (page->IsShownOnScreen())
                measureSurface(*page, out);
}

} // namespace

wxString drawnFace(const std::string& resourceFace)
{
    for (const auto& known : kResourceFaces)
        if (resourceFace == known.face)
            return wxString::FromUTF8(kDrawnFace);
    return resourceFace.empty() ? wxString::FromUTF8(kDrawnFace) : wxString::FromUTF8(resourceFace.c_str());
}

wxFont drawnFont(int pointSize, const std::string& resourceFace, const wxFont& fallback)
{
    if (pointSize <= 0)
        return fallback;
    for (const auto& known : kResourceFaces)
        if (resourceFace == known.face && pointSize > known.smaller + 1)
            pointSize -= known.smaller;
    wxFont font(wxFontInfo(pointSize).FaceName(drawnFace(resourceFace)));
    return font.IsOk() ? font : fallback;
}

std::vector<wxString> wrapLines(wxDC& dc, const wxString& text, int width)
{
    std::vector<wxString> lines;
    wxString line;
    for (const wxString& piece : breakPieces(text))
    {
        wxString longer = line + piece;
        wxString shown = longer;
        shown.Trim(); // spaces at a line's end take no room
        if (!line.empty() && dc.GetTextExtent(shown).x > width)
        {
            lines.push_back(line.Trim());
            longer = piece;
        }
        line = longer;
    }
    if (!line.empty() || lines.empty())
        lines.push_back(line.Trim());
    return lines;
}

wxSize wrappedExtent(wxDC& dc, const wxString& text, int width)
{
    wxSize size(0, 0);
    for (const wxString& line : wrapLines(dc, text, width))
    {
        const wxSize extent = dc.GetTextExtent(line.empty() ? wxString(" ") : line);
        size.x = std::max(size.x, line.empty() ? 0 : extent.x);
        size.y += extent.y;
    }
    return size;
}

std::string TextFit::describe() const
{
    char sizes[96];
    std::snprintf(sizes, sizeof(sizes), "needs %dx%d, room %dx%d", needed.x, needed.y, room.x, room.y);
    return "dialog " + std::to_string(templateId) + ", control " + std::to_string(controlId) + " (" + kind + ") \"" +
           text + "\": " + sizes;
}

std::vector<TextFit> measureTexts(const DialogSurface& surface)
{
    std::vector<TextFit> out;
    measureSurface(surface, out);
    return out;
}

} // namespace wxview
