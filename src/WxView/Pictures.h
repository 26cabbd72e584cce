#pragma once
// The pictures the windows draw, by resource number: the file the resources name for it, read
// from the picture folder (by default "res" in the working folder, which the program
// makes its own folder). Bitmaps lose the two key colours of the button regions: those pixels
// become transparent, so that what lies under the button shows there.

#include <wx/bitmap.h>

#include <string>

namespace wxview {

void setPictureFolder(const std::string& folder);
std::string pictureFolder();

// An invalid bitmap when the program carries no such picture or its file cannot be read.
wxBitmap loadResourceBitmap(int id);
wxBitmap loadResourceIcon(int id);
// A picture file of the picture folder by name (or by its full path).
wxBitmap loadPictureFile(const std::string& file);

} // namespace wxview
