/*
 * Holds the tags, text numbers and styles of a tabbed page for making and refining equipment, with
 * the small rules that go with them. Two helpers sort item classes into the same four groups, one
 * answering for a filter index and the other for a cost group, so a change of grouping has to be
 * made in both. The rest read and write text widgets that may be null and step a selector round in
 * a ring.
 */
#pragma once

// What the forge page's files share: its tags, texts and styles, and the small steps of its tabs. Internal to
// CWeaponMakeUI.cpp and CWeaponRefineTab.cpp: each includes it once.

#include "gui/buildings/BuildingPageParts.h"

#include "common/Delegate.h"
#include "common/GameRandom.h"
#include "common/ReportLog.h"
#include "common/SoundManager.h"
#include "game/orders/Treasury.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/CItem.h"
#include "general/CItemManager.h"
#include "general/EquipmentTables.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/pages/PageColumns.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/CGameListVertical3.h"
#include "gui/framework/PageMarkup.h"
#include "gui/framework/StyleCodes.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "gui/widgets/MyRichText.h"
#include "platform/CPlatformSdk.h"
#include "story/CNpcInfo.h"
#include "story/CNpcInfoManager.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIImageView.h"
#include "ui/UILayout.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kMakeTabBarTag = 329;
constexpr int kMakeFirstPanelTag = 200;
constexpr int kMakeSelectorTag = 3;
constexpr int kMakeBlockTag = 100;
constexpr int kMakeChanceButtonTag = 6;
constexpr int kMakeChancePopupTag = 7;
constexpr int kMakeLogTag = 702;
constexpr int kMakeHiddenTag = 2000;
constexpr int kMakePortraitBase = 6000;
constexpr int kMakeTopGrade = 10;
constexpr int kMakeTopCapCount = 5;
constexpr int kMakeStockStyle = 4;
constexpr int kMakeShortStyle = 21;
constexpr int kMakeKindNames[3] = {6066, 6067, 6068};
constexpr int kMakeLevelNames[4] = {5189, 5190, 5191, 71614};
constexpr int kMakeExtraLabels[3] = {5194, 5195, 5196};
constexpr int kMakeSlotCaptionBase = 5213;
constexpr int kMakeMilestoneTopItems = 7;
constexpr int kMakeWorkshopRow = 10;
constexpr int kMakeRefineTab = 2;
constexpr int kMakeRefineLayout = 10100;
constexpr int kMakeRefineSortColumn = 404;
constexpr int kMakeFilterNames[4] = {6066, 6065, 6068, 6070};
constexpr int kMakeStarTitles[3] = {80924, 80925, 80926};
constexpr int kMakeEnoughStyle = 12;
constexpr int kMakeMissingStyle = 82;
// Where the star marks of one, two and three stars stand.
constexpr float kMakeStarX[3][3] = {{366.36f, 0, 0}, {329.48f, 398.16f, 0}, {307.84f, 366.36f, 422.88f}};
constexpr float kMakeStarY = 11.76f;
// A cost row's entries stand by position: the money first, then the three materials.
constexpr int kMakeFirstMaterialEntry = 1;

// Filter 3 takes the whole range 5 to 8, the others one class each. Class 4 matches no filter, and
// a filter outside 0 to 3 matches nothing.
inline bool classMatchesFilter(int itemClass, int filter)
{
    switch (filter) {
    case 0:
        return itemClass == 2;
    case 1:
        return itemClass == 1;
    case 2:
        return itemClass == 3;
    case 3:
        return itemClass >= 5 && itemClass <= 8;
    default:
        return false;
    }
}

// The cost group of an item class, -1 outside the table.
inline int costGroupOf(int itemClass)
{
    // Class numbers and groups do not run in the same order, so the mapping is spelled out. Class
    // 4 or 9 ends at -1, which a caller must rule out before using the result as an index.
    return itemClass == 2                     ? TEquipUpgradeCost::kMelee
           : itemClass == 1                   ? TEquipUpgradeCost::kMount
           : itemClass == 3                   ? TEquipUpgradeCost::kArmour
           : itemClass >= 5 && itemClass <= 8 ? TEquipUpgradeCost::kOther
                                              : -1;
}
constexpr int kMakeWorkshopTab = 2;

// This table and the next run in parallel: type 10, fourth in the first row, goes with picture
// 989, fourth in the first row there. A type added to one needs its picture at the same position
// in the other.
const std::vector<int> kMakeTypes[3] = {{7, 8, 9, 10, 12, 14, 16}, {17, 18}, {19}};
const std::vector<int> kMakeTypePictures[3] = {{984, 985, 988, 989, 991, 993, 995}, {982, 996}, {998}};

inline void makeSetTextOf(cocos2d::ui::Text* widget, const std::string& words)
{
    if (widget)
        widget->setString(words);
}

inline std::string makeTextOf(const cocos2d::ui::Text* widget)
{
    return widget ? widget->getString() : "";
}

inline int makeWrapStep(int value, int count, int tag)
{
    // Tag 1 steps back, any other tag forward. Adding count before subtracting keeps the left side
    // of % from going negative: with 4 entries, 0 steps back to (0 + 4 - 1) % 4 = 3, and 3 steps
    // forward to 0. Count must be above zero.
    return tag == 1 ? (value + count - 1) % count : (value + 1) % count;
}

} // namespace
