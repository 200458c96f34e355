/*
 * Connects screens through two static callbacks: general lists open the details screen, and the
 * details screen opens the family tree. Removing them sets both callbacks back to null.
 */
#include "gui/generals/GeneralDetailsOpeners.h"

#include "gui/lists/CGeneralListVertical.h"
#include "gui/generals/CFamilyTreeUI.h"
#include "gui/generals/CGernalDetailsUI.h"

void installGeneralDetailsOpeners()
{
    // A list's start value is its own equipment-change flag.
    CGeneralListVertical::detailsOpener = [](const std::vector<CGeneral*>& browse, CGeneral* shown, int start) {
        if (shown != nullptr)
            CGernalDetailsUI::getInstance()->showGeneral(browse, shown, start != 0);
    };
    CGernalDetailsUI::familyTreeOpener = [](CGeneral* general) {
        if (CFamilyTreeUI* tree = CFamilyTreeUI::getInstance())
            tree->open(general);
    };
}

void removeGeneralDetailsOpeners()
{
    CGeneralListVertical::detailsOpener = nullptr;
    CGernalDetailsUI::familyTreeOpener = nullptr;
}

void openGeneralDetails(CGeneral* general)
{
    // The browse list holds just this general, and the equipment-change flag is on.
    if (general != nullptr)
        CGernalDetailsUI::getInstance()->showGeneral({general}, general, true);
}
