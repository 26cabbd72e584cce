#pragma once
// CAboutDlg: the about box the main dialog's system menu opens.

#include "Quillfen/App/ResourceIds.h"
#include "UiModel/Dialog.h"

class CAboutDlg : public ui::Dialog
{
public:
    explicit CAboutDlg(ui::Window* parent = nullptr) : ui::Dialog(res::IDD_ABOUTBOX, parent) {}
};
