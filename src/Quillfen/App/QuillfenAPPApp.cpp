#include "Quillfen/App/QuillfenAPPApp.h"

#include "Quillfen/App/QuillfenAPPDlg.h"
#include "Quillfen/App/ResourceIds.h"
#include "UiModel/UiApplication.h"

#include <memory>

bool CQuillfenAPPApp::InitInstance(ui::UiApplication& app)
{
    registerQuillfenResources();
    app.loop().bindToCurrentThread();
    {
        std::unique_ptr<CQuillfenAPPDlg> dialog(new CQuillfenAPPDlg);
        app.setMainWindow(dialog.get());
        dialog->doModal();
        // The dialog's destructor stops its threads, the discovery and the workers.
    }
    app.setMainWindow(nullptr);
    return false;
}
