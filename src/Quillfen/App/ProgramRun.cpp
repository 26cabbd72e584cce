#include "Quillfen/App/ProgramRun.h"

#include "Quillfen/App/ProgramSignals.h"
#include "Quillfen/App/QuillfenAPPApp.h"
#include "Quillfen/App/QuillfenDrawing.h"
#include "UiModel/UiApplication.h"
#include "WxView/ViewApp.h"

int runQuillfenWithWindows(int argc, char** argv, CQuillfenAPPApp& application, ProgramSignals& signals)
{
    installQuillfenDrawing();
    const int code = wxview::runWithWindows(
        argc, argv, [](ui::IUiServices& services) { return new ui::UiApplication(services); },
        [&application, &signals](ui::UiApplication& app) {
            ProgramSignals::Attached closedBySignals(signals, app);
            application.InitInstance(app);
        });
    // Ended by a signal: the shell learns which, as it would had the signal ended it.
    return signals.received() != 0 ? ProgramSignals::exitCode(signals.received()) : code;
}
