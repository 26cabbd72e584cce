#pragma once
// Pictures of the tool's windows as they stand on the screen, saved as PNG files.

#include <string>

class wxWindow;

namespace wxview {

// Copies the window's area of the screen into a PNG file; false when that failed.
bool saveScreenshot(wxWindow& window, const std::string& path);

// Whether a PNG file holds a picture of that size with more than one colour in it.
bool isPictureOfSizeAndNotBlank(const std::string& path, int width, int height);

} // namespace wxview
