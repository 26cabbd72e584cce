#pragma once
// The program's whole run on its real windows: the tool's drawing installed (QuillfenDrawing.h),
// the windows' run, the signals attached for it, and the code the program exits with.

class CQuillfenAPPApp;
class ProgramSignals;

// Installs the drawing and runs the application's whole life with its windows, closed by the
// signals as by its close button (the signals installed before, on the program's first thread).
// The exit code: 128 and the signal's number when one ended it, else the windows' own.
int runQuillfenWithWindows(int argc, char** argv, CQuillfenAPPApp& application, ProgramSignals& signals);
