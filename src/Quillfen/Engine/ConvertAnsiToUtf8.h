#pragma once
// The tool's 8-bit texts (paths from the dialogs) to UTF-8. On this system the 8-bit code page
// of the desktop is UTF-8 itself, so the conversion is a check: a text that is not well-formed
// UTF-8 cannot be converted.

#include <string>

// False (out untouched) for a null text and for one that is not well-formed UTF-8; otherwise
// out := the text up to its terminating zero, true. An empty text gives an empty text and true.
bool convertAnsiToUtf8(const char* ansiText, std::string& out);
