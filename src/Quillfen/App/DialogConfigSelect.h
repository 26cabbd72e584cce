#pragma once
// CDialogConfigSelect: the window in which the user ticks the configuration items that a
// one-click export or import copies: 38 check boxes in five groups and a button that clears or
// ticks them all. The main dialog makes it once, hidden, owned by itself; closing it hides it and
// the ticks stay.

#include "Quillfen/Engine/ConfigItemTable.h"
#include "Technic/SafePointer.h"
#include "TranslatorModule/TranslatorModule_Impl.h"
#include "UiModel/Dialog.h"

#include <cstdint>

class CDialogConfigSelect : public ui::Dialog
{
public:
    // A box for every item the user can choose: all of the item table but the outline and the
    // end flag (kItemBoxes holds each of them once, checked below the class).
    static constexpr int kItemCount = ConfigItem::kCount - 2;

    // One check box: its number, the key of its label (null: the resource text stays) and the
    // configuration item it chooses.
    struct ItemBox
    {
        int id;
        const char* key;
        uint16_t item;
    };
    // In the order in which the main dialog reads them.
    static const ItemBox kItemBoxes[kItemCount];

    CDialogConfigSelect();

    // Stores both, then labels the title, the button, the groups and the boxes.
    void setTranslator(const SafePointer<TranslatorModule_Impl>& translator, int language);
    void enableItems();
    void disableItems();

    // 1 ticked, 0 not, in the order of kItemBoxes; read after updateData(true).
    int itemFlags[kItemCount];
    bool isAllCleared() const { return m_allCleared; }

    bool ctlColor(const ui::Control* control, ui::Colour& background) override;

protected:
    void doDataExchange(ui::DataExchange& dx) override;
    bool onInitDialog() override;

private:
    void OnBnClickedSelectNone();
    void setItemsEnabled(bool enabled);
    void setAllFlags(int value);

    ui::ButtonControl m_selectButton;
    bool m_allCleared = false;
    SafePointer<TranslatorModule_Impl> m_translator;
    int m_language = 1;
    bool m_brushMade = false;
};
