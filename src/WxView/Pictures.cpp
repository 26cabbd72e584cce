/*
 * Loads picture files into bitmaps and caches them by path. The public loaders differ only in
 * where the file name comes from and whether key colours are cut; all of them go through load,
 * which reads a file only on a cache miss. The folder is looked up at each call, so changing it
 * affects later loads of relative names.
 */
#include "WxView/Pictures.h"

#include "UiModel/Resources.h"

#include <wx/image.h>
#include <wx/log.h>

#include <map>

namespace wxview {

namespace {

std::string& folderSetting()
{
    static std::string folder = "res";
    return folder;
}

// Pixels in these colours are cut out of a bitmap button's region.
bool isKeyColour(unsigned char r, unsigned char g, unsigned char b)
{
    return (r == 0 && g == 128 && b == 128) || (r == 247 && g == 134 && b == 8);
}

wxBitmap load(const std::string& file, bool cutKeyColours)
{
    static std::map<std::string, wxBitmap> cache;
    if (file.empty())
        return wxBitmap();
    const std::string path = file[0] == '/' ? file : folderSetting() + "/" + file;
    // The cut is part of the key, so one file can be held both ways, as "res/a.bmp" and
    // "res/a.bmp#cut".
    const std::string key = path + (cutKeyColours ? "#cut" : "");
    auto it = cache.find(key);
    if (it != cache.end())
        return it->second;
    if (!wxImage::FindHandler(wxBITMAP_TYPE_BMP))
        wxInitAllImageHandlers();
    wxLogNull quiet; // a missing picture is drawn without it
    wxImage image;
    // A failure is cached as well: the same key yields the invalid bitmap from then on, without
    // another read.
    if (!image.LoadFile(wxString::FromUTF8(path.c_str())) || !image.IsOk())
        return cache[key] = wxBitmap();
    if (cutKeyColours)
    {
        // GetAlpha returns null for an image without an alpha channel, so one is made before the
        // loop writes to it.
        if (!image.HasAlpha())
            image.InitAlpha();
        unsigned char* rgb = image.GetData();
        unsigned char* alpha = image.GetAlpha();
        const int pixels = image.GetWidth() * image.GetHeight();
        for (int i = 0; i < pixels; ++i)
            if (isKeyColour(rgb[i * 3], rgb[i * 3 + 1], rgb[i * 3 + 2]))
                alpha[i] = 0;
    }
    return cache[key] = wxBitmap(image);
}

} // namespace

wxBitmap loadPictureFile(const std::string& file)
{
    return load(file, false);
}

void setPictureFolder(const std::string& folder)
{
    folderSetting() = folder;
}

std::string pictureFolder()
{
    return folderSetting();
}

wxBitmap loadResourceBitmap(int id)
{
    return load(ui::ResourceTable::instance().bitmapFile(id), true);
}

wxBitmap loadResourceIcon(int id)
{
    return load(ui::ResourceTable::instance().iconFile(id), false);
}

} // namespace wxview
