#pragma once
// The tool on its real windows. installQuillfenDrawing tells the windows what the tool's own drawn
// controls show: the bitmap buttons' pictures and caption, the title's painted text, font, colour
// and format, and the device list's row height. runQuillfenWithWindows runs the tool with them.

class CQuillfenAPPApp;
class ProgramSignals;

void installQuillfenDrawing();

// Installs the drawing and runs the application's whole life with its windows, closed by the
// signals as by its close button (the signals installed before, on the program's first thread).
// The exit code: 128 and the signal's number when one ended it, else the windows' own.
int runQuillfenWithWindows(int argc, char** argv, CQuillfenAPPApp& application, ProgramSignals& signals);
