#pragma once
// Tells the windows what the tool's own drawn controls show: the bitmap buttons' pictures and
// caption, the title's painted text, font, colour and format, and the device list's row height.

void installQuillfenDrawing();
