/*
 * Renders a window through GTK into a cairo surface in memory, converts the pixels to a wxImage
 * and writes that as PNG. The second function reads such a file back and checks its size and that
 * its pixels are not all alike. Each registers the PNG handler itself if it is absent, so they can
 * be called in either order.
 */
#include "WxView/Screenshot.h"

#include <gtk/gtk.h>

#include <cstdint>

#include <wx/image.h>
#include <wx/window.h>

namespace wxview {

bool saveScreenshot(wxWindow& window, const std::string& path)
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    const wxSize size = window.GetSize();
    auto* widget = static_cast<GtkWidget*>(window.GetHandle());
    if (size.x <= 0 || size.y <= 0 || !widget)
        return false;
    // The toolkit draws only a window it has laid out: one waiting for that is laid out first.
    if (GTK_IS_CONTAINER(widget))
        gtk_container_check_resize(GTK_CONTAINER(widget));
    // The toolkit draws the window as it stands now into a picture of our own; what the screen
    // shows may lag behind by a frame.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.x, size.y);
    cairo_t* cr = cairo_create(surface);
    // White shows wherever the widget paints nothing; a new surface of this format would be black
    // there.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    gtk_widget_draw(widget, cr);
    cairo_destroy(cr);
    // Drawing still pending must reach the memory before the pixels are read directly.
    cairo_surface_flush(surface);
    wxImage image(size.x, size.y);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    unsigned char* out = image.GetData();
    for (int y = 0; y < size.y; ++y)
    {
        // Rows lie stride bytes apart, which cairo chooses and which may exceed four bytes per
        // pixel, so each row's start is computed from it.
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * static_cast<size_t>(stride));
        for (int x = 0; x < size.x; ++x, out += 3)
        {
            // A pixel is one native-endian 32-bit value with red above green above blue:
            // 0x00336699 gives the bytes 0x33, 0x66, 0x99.
            out[0] = static_cast<unsigned char>((row[x] >> 16) & 0xFF);
            out[1] = static_cast<unsigned char>((row[x] >> 8) & 0xFF);
            out[2] = static_cast<unsigned char>(row[x] & 0xFF);
        }
    }
    cairo_surface_destroy(surface);
    return image.SaveFile(wxString::FromUTF8(path.c_str()), wxBITMAP_TYPE_PNG);
}

bool isPictureOfSizeAndNotBlank(const std::string& path, int width, int height)
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxImage image;
    if (!image.LoadFile(wxString::FromUTF8(path.c_str()), wxBITMAP_TYPE_PNG))
        return false;
    if (image.GetWidth() != width || image.GetHeight() != height)
        return false;
    const unsigned char* data = image.GetData();
    const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
    // Every pixel is compared with the first, and one difference is enough; a picture of a single
    // pixel therefore counts as blank.
    for (size_t i = 1; i < pixels; ++i)
        if (data[i * 3] != data[0] || data[i * 3 + 1] != data[1] || data[i * 3 + 2] != data[2])
            return true;
    return false;
}

} // namespace wxview
