/*
 * Links lists to the general details screen through the static detailsOpener, which is set on
 * install and cleared on removal; openGeneralDetails shows one general without a list.
 */
#include "gui/GeneralDetailsOpeners.h"

#include "gui/CGeneralListVertical.h"
#include "gui/CGernalDetailsUI.h"

void installGeneralDetailsOpeners()
{
    // A list's start value is its own equipment-change flag.
    CGeneralListVertical::detailsOpener = [](const std::vector<CGeneral*>& browse, CGeneral* shown, int start) {
        if (shown != nullptr)
            CGernalDetailsUI::getInstance()->showGeneral(browse, shown, start != 0);
    };
}

void removeGeneralDetailsOpeners()
{
    CGeneralListVertical::detailsOpener = nullptr;
}

void openGeneralDetails(CGeneral* general)
{
    // The general is the only entry to browse, and the flag is on.
    if (general != nullptr)
        CGernalDetailsUI::getInstance()->showGeneral({general}, general, true);
}
