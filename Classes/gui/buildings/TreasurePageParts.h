/*
 * Gives two source files the same node tags, column numbers, style codes and row formats, with
 * small inline helpers that accept a null item, general or node. The readers turn a null into a
 * neutral answer (dashes, zero, false or a null pointer), so list code can ask about an empty slot
 * without testing first. The setters skip a node that is absent or of another widget type.
 * Everything sits in an unnamed namespace, so each including file has its own copy and a variable
 * added here would not be shared between them.
 */
#pragma once

// What the treasure page's files share: its tags, texts and effect kinds, and the small steps of its lists.
// Internal to CTreasureRewardUI.cpp and CTreasureGiving.cpp: each includes it once.

#include "common/Delegate.h"
#include "common/GameRandom.h"
#include "common/ReportLog.h"
#include "common/SoundManager.h"
#include "common/TextConvert.h"
#include "game/ItemRewards.h"
#include "game/WorkAwards.h"
#include "game/orders/Treasury.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "general/CItemManager.h"
#include "general/GeneralBirths.h"
#include "general/ItemTraits.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/dialogs/CNumberInputdlgUI.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/dialogs/CQueryMissionUI2.h"
#include "gui/elements/ElementRecords.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/framework/PageMarkup.h"
#include "gui/framework/StyleCodes.h"
#include "gui/lists/CGeneralListVertical.h"
#include "gui/lists/CItemListVertical.h"
#include "gui/pages/CBaseLayerMapUI.h"
#include "gui/pages/PageCaptions.h"
#include "gui/pages/PageColumns.h"
#include "gui/pages/PageTalk.h"
#include "gui/widgets/MyRichText.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "general/RelationRules.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kTreasureGeneralHolderTag = 326;
constexpr int kTreasureItemHolderTag = 327;
constexpr int kTreasurePanelTag = 329;
constexpr int kTreasureCountTag = 217;
constexpr int kTreasureSummaryHolderTag = 2781;
constexpr int kTreasurePanelButtonTag = 1000;
constexpr const char* kTreasureAutoAwardName = "auto_depute";
constexpr const char* kTreasureAutoSuitName = "auto_YLdepute";
constexpr int kTreasureFirstSkillRow = 10;
constexpr int kTreasureFirstEffectRow = 20;
constexpr int kTreasurePanelHiddenStyle = 23;
constexpr int kTreasurePanelShownStyle = 24;
// The frame's title while only the ill and injured and their medicines are listed.
constexpr int kTreatmentTitleText = 71561;

constexpr int kTreasureStackClass = 13;
constexpr int kTreasureStackType = 51;
constexpr int kTreasureMedicineClass = 9;
constexpr int kTreasureExtraClass = 11;
constexpr int kTreasurePlainClass = 12;
constexpr int kTreasureWeaponSlot = 0;
constexpr int kTreasureLastSlot = 5;
constexpr int kTreasureWomenOnlyItem = 581;
constexpr int kTreasureSealItem = 426;
// A set, not a range: 34, 35 and 38 to 41 are left out, so membership has to be tested entry by
// entry.
constexpr int kTreasureGiftTypes[] = {28, 29, 30, 31, 32, 33, 36, 37, 42};

constexpr int kTreasureLoyaltyColumn = 12;
constexpr int kTreasureRelationColumn = 36;
constexpr int kTreasureAbilityColumn = 50;
constexpr int kTreasureSkillColumn = 80;
constexpr int kTreasureSecondSortColumn = 108;
constexpr int kTreasureNameColumn = 122;
constexpr int kTreasureWeaponColumn = 161;
constexpr int kTreasureItemSortColumns[] = {510, 513};
constexpr int kTreasureItemTypeColumn = 406;

constexpr int kTreasureEffectTraining = 124;
constexpr int kTreasureEffectJoin = 123;
constexpr int kTreasureEffectChild = 56;

constexpr int kTreasureMessageSpeaker = 9033;
constexpr int kTreasureDefaultSpeaker = 9000;
constexpr int kTreasureReportKind = 2;

constexpr const char* kTreasureNone = "---";
// Filled with text, number, text, number in that order. "Force", 70, an arrow and 75 give "Force
// 70 > 75", where only the last number has style 18 and so stands out as the new value.
constexpr const char* kTreasureChangeRow =
    "<codelist><code ts=\"5\">%s  </code><code ts=\"5\">%d %s </code><code ts=\"18\">%d</code></codelist>";
constexpr const char* kTreasurePlainRow = "<codelist><code ts=\"5\">%s</code></codelist>";
// Two changes on one line: text, number, text, number, given twice, so eight arguments in all. The
// four spaces before the fifth keep the halves apart.
constexpr const char* kTreasureSummaryRow =
    "<codelist><code ts=\"5\">%s %d</code><code ts=\"5\">%s</code><code ts=\"18\">%d</code><code ts=\"5\">    %s "
    "%d</code><code ts=\"5\">%s</code><code ts=\"18\">%d</code></codelist>";
constexpr const char* kTreasureActivePicture = "elements/a1/public_button_32_n.png";
constexpr const char* kTreasureInactivePicture = "elements/a1/public_button_31_d.png";
constexpr const char* kTreasureGainPicture = "elements/a1/public_button_34_n.png";

inline std::string treasureArrow()
{
    char buffer[8] = "";
    return copyArrowSymbol(buffer, sizeof buffer);
}

// A null item gives the three dashes, so a row for an empty slot still shows something. The result
// is a std::string because the name buffer ends with the call.
inline std::string treasureItemName(const CGameItem* item)
{
    char name[256] = "";
    return item ? item->getName(name, sizeof name) : kTreasureNone;
}

inline int treasureEffectKind(const CGameItem* item, int row)
{
    return item ? item->effect[row] : 0;
}

// One array holds both halves of an effect: the kind of a row stands at row, its value kRows
// entries later. If kRows were 5, row 2 would have its kind at 2 and its value at 7. Row must stay
// from 0 to kRows - 1; it is not checked here.
inline int treasureEffectValue(const CGameItem* item, int row)
{
    return item ? item->effect[CGameItem::kRows + row] : 0;
}

inline CGeneral* treasureLeaderOf(const CGeneral* general)
{
    const CCamp* camp = general ? general->getCamp() : nullptr;
    return camp ? camp->getLeader() : nullptr;
}

inline bool treasureIsPlayerLeader(const CGeneral* general)
{
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    // The null test on the general matters: without it a null general would equal the leader of a
    // camp that has none.
    return general != nullptr && player != nullptr && player->getLeader() == general;
}

// Finds what the general wears in the slot the given item would take, for comparing old with new.
// A null item is treated as kNotWorn and goes through the same range test as a real slot. Slots 0
// to 5 are looked up; slot 6, for instance, gives null.
inline CGameItem* treasureOldItemFor(const CGeneral* general, const CGameItem* item)
{
    const int slot = item ? item->getEquipSlot() : CGameItem::kNotWorn;
    return general && slot >= 0 && slot <= kTreasureLastSlot ? general->getEquippedItem(slot) : nullptr;
}

// A picture of the shared sheet and a text style, for the preview's skill and effect tags.
inline void treasureSetTagLook(cocos2d::Node* image, const char* picture, int textStyle)
{
    // The cast of a null image is null too, so no separate test is needed. With PLIST the picture
    // is a frame name, which must already be in the sprite frame cache.
    if (auto* view = dynamic_cast<cocos2d::ui::ImageView*>(image))
        view->loadTexture(picture, cocos2d::ui::Widget::TextureResType::PLIST);
    if (cocos2d::Node* text = image ? image->getChildByTag(0) : nullptr)
        applyTextStyle(text, textStyle);
}

inline void treasureSetTagText(cocos2d::Node* image, const std::string& words)
{
    if (auto* text = dynamic_cast<cocos2d::ui::Text*>(image ? image->getChildByTag(0) : nullptr)) {
        // Sized to its words, so that the tag widened to its child ends where they end.
        text->ignoreContentAdaptWithSize(true);
        text->setString(words);
    }
}

inline void treasureTalkText(const CGeneral* speaker, int speakerId, const std::string& words)
{
    CCommonTalkUI* box = CCommonTalkUI::getInstance();
    // Without a dialog box the words still go out, as a page refusal with no speaker.
    if (box == nullptr) {
        speakPageRefusal(nullptr, 0, words);
        return;
    }
    if (speaker != nullptr)
        box->setSpeaker(speaker);
    else
        box->setSpeakerAndText(speakerId, words.c_str());
    // Needed after the first branch, which has set only the speaker. After the second it passes
    // the same words again.
    box->setText(words.c_str());
    box->show(nullptr, true);
}

} // namespace
