#pragma once
// The tool's own drawn controls on the real windows. installQuillfenDrawing tells the windows
// what they show: the bitmap buttons' pictures and caption, the title's painted text, font,
// colour and format, the device list's row height, the main window's backdrop and what it adds
// to its system menu.

void installQuillfenDrawing();
