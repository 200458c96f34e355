/*
 * Gives the city policy page its tags, limits and small helpers for reading and setting widgets,
 * cities and army policy entries. The widget helpers accept a null widget, so a control that was
 * not found is skipped or reads as unticked. City ids and city pointers convert both ways with 0
 * standing for no city. The army helpers return references into the policy passed in, so assigning
 * to their result changes that policy directly. Everything sits in an unnamed namespace, so each
 * source file that includes it has its own copy.
 */
#pragma once

// What the city policy page's files share: its tags, texts and limits, and the small steps of its panels.
// Internal to CPolicyUI.cpp and CPolicyArmyRows.cpp: each includes it once.

#include "city/MilitaryLinks.h"
#include "common/GameRandom.h"
#include "common/SoundManager.h"
#include "game/orders/Court.h"
#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "general/CGeneral.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/dialogs/CNumberInputdlgUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/ElementCellText.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/framework/PageMarkup.h"
#include "gui/framework/StyleCodes.h"
#include "gui/pages/PageWidgets.h"
#include "gui/pages/TabFrameMenus.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UILayout.h"
#include "ui/UIScrollView.h"
#include "ui/UISlider.h"
#include "ui/UIText.h"

#include <algorithm>
#include <cmath>

namespace {

// Several of these tags share a number, such as 10 or 1. A tag therefore identifies a widget only
// together with the parent it is looked up under.
constexpr int kPolicyRootTag = 1;
constexpr int kScrollTag = 10;
constexpr int kTopPanel = 10;
constexpr int kHeaderPanel = 0;
constexpr int kCityButtonTag = 10;
constexpr int kHeaderTexts = 7;
constexpr int kEntrustedTag = 15;
constexpr int kDirectTag = 22;
constexpr int kTaxPanel = 1;
constexpr int kCopyPanel = 2;
constexpr int kFirstCopyTag = 41;
constexpr int kAttackPanel = 0;
constexpr int kDevelopmentPanel = 1;
constexpr int kArmyPanel = 2;
constexpr int kEmployPanel = 3;
constexpr int kTransportPanel = 4;
constexpr int kAddRowsTag = 60;
constexpr int kRemoveRowsTag = 61;
constexpr int kCityListLayout = 49;
constexpr int kArmyTypeLayout = 41;
constexpr int kPickHint = 3;
constexpr int kImOffice = 0;
constexpr int kPolicyColumn = 256;
constexpr int kNameColumn = 172;
constexpr int kSatrapColumn = 174;
constexpr int kTroopsColumn = 192;
constexpr int kSupportMaximum = 1000;
constexpr int kFoodMaximum = 300000;
constexpr int kMoneyMaximum = 100000;
constexpr const char* kNoValue = "---";
// The army types never offered as added rows: the common kinds of the fixed rows and those no city raises.
constexpr int kNeverOffered[] = {1, 2, 10, 11, 12, 13, 14, 20, 21, 22, 23, 24, 25, 26, 30, 31};

inline std::string policyNumber(int value)
{
    return pagetext::formatPlain("%d", value);
}

// The text is written into a local buffer and copied into the returned string before that buffer
// goes away.
inline std::string cityColumn(CCity* city, int column)
{
    char buffer[256] = "";
    return getCityCellText(city, column, buffer, sizeof buffer);
}

// The style is applied after the enabled state changes, so the look is refreshed for the new
// state.
inline void setWidgetEnabled(cocos2d::ui::Widget* widget, bool enabled)
{
    if (widget == nullptr)
        return;
    widget->setEnabled(enabled);
    applyWidgetStyle(widget);
}

inline void setBox(cocos2d::ui::CheckBox* box, bool selected, bool enabled)
{
    if (box == nullptr)
        return;
    box->setSelected(selected);
    setWidgetEnabled(box, enabled);
}

inline bool isSelected(const cocos2d::ui::CheckBox* box)
{
    return box != nullptr && box->isSelected();
}

// Turns a box into the 0 or 1 of a stored flag; a missing box gives 0.
inline int boxValue(const cocos2d::ui::CheckBox* box)
{
    return isSelected(box) ? 1 : 0;
}

inline void setSliderPercent(cocos2d::ui::Slider* slider, int percent)
{
    if (slider)
        slider->setPercent(percent);
}

inline int cityId(const CCity* city)
{
    return city ? city->id : 0;
}

// The reverse of cityId: 0 gives null, and so does an id whose city is not found valid. Callers
// must check the result.
inline CCity* cityById(int id)
{
    if (id == 0)
        return nullptr;
    CCity* city = CCityManager::getInstance()->findCity(id);
    return CCity::isValid(city) ? city : nullptr;
}

inline CCamp* policyPlayerCamp()
{
    return CCampManager::getInstance()->getPlayerCamp();
}

// Army policy entries as the block's flat indices name them: 10 + i the type, 20 + i the amount, 30 + i the
// send flag.
inline int& storedArmyType(TCityPolicy& policy, int row)
{
    return policy.armyTypePolicy[static_cast<std::size_t>(row)].first;
}

// The row counts from 0 and is not range checked. A negative row becomes a huge index through the
// cast.
inline int& storedArmyAmount(TCityPolicy& policy, int row)
{
    return policy.armyTypePolicy[static_cast<std::size_t>(row)].second;
}

inline int& storedArmySend(TCityPolicy& policy, int row)
{
    return policy.armyTypeFlags[static_cast<std::size_t>(row)];
}

// Cuts the fraction off: 255 of 1000 is 25.5 and gives 25. A maximum of 0 or less gives 0 instead
// of a division by zero. The result is not limited to 100 when the value exceeds the maximum.
inline int percentOf(int value, int maximum)
{
    return maximum > 0 ? static_cast<int>(static_cast<double>(value) / maximum * 100) : 0;
}

// Rounds up, so a small positive value still shows: 1 of 300000 gives 1 here, while percentOf
// gives 0.
inline int percentRoundedUp(int value, int maximum)
{
    return maximum > 0 ? static_cast<int>(std::ceil(static_cast<double>(value) / maximum * 100)) : 0;
}

} // namespace
