// The workshop's smith as a player reaches him: the workshop plate opens its frame, whose third tab is the
// making page; the level arrow picks a recipe, the frame's confirm forges for materials and money, and the
// fusion tab melts three stored weapons chosen in the item table, its chance button listing the grades; what
// they make is of the chosen type, stays in the storehouse through the month and is listed on the desk's
// "Items"; a script's weapon type step waits for
// its dialog.
#include "CampaignSteps.h"
#include "JourneyHarness.h"

#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "general/CGameItemManager.h"
#include "general/CPortraitManager.h"
#include "gui/buildings/CWeaponMakeUI.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/dialogs/CTalkMissionUI.h"
#include "gui/dialogs/CWeaponTypeDlg.h"
#include "gui/lists/CMissionSelectList.h"
#include "gui/missions/CMissionUI.h"
#include "story/CMissionManager.h"
#include "story/TMissionInfo.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/CGameListVertical3.h"
#include "gui/pages/CBaseLayerUI2.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/widgets/CGeneralHead.h"
#include "story/CNpcInfo.h"
#include "story/CNpcInfoManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include "2d/CCSprite.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIImageView.h"
#include "ui/UILayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int kIngots = 525;
constexpr int kLogs = 527;
constexpr int kFusionInputCount = 3;
constexpr int kMonthsForASmith = 6;

// The last weapons of the storehouse, which the fusion melts.
std::vector<int> storedWeapons(const CCamp* camp, std::size_t count)
{
    std::vector<int> ids;
    for (const CampItemEntry& entry : camp->getItemList())
        if (entry.item && entry.item->getEquipSlot() == 0)
            ids.push_back(entry.item->id);
    if (ids.size() > count)
        ids.erase(ids.begin(), ids.end() - static_cast<std::ptrdiff_t>(count));
    return ids;
}

std::vector<int> storedIds(const CCamp* camp)
{
    std::vector<int> ids;
    for (const CampItemEntry& entry : camp->getItemList())
        if (entry.item && entry.count > 0)
            ids.push_back(entry.item->id);
    return ids;
}

// The storehouse's pieces that were not there before.
std::vector<const CGameItem*> newlyStored(const CCamp* camp, const std::vector<int>& before)
{
    std::vector<const CGameItem*> added;
    for (const CampItemEntry& entry : camp->getItemList())
        if (entry.item && entry.count > 0 && std::find(before.begin(), before.end(), entry.item->id) == before.end())
            added.push_back(entry.item);
    return added;
}

// The sample world seats a smith in the capital; he serves while the month gave him a task to offer, so the
// months are ended from the desk until one has.
const CGeneralHead* firstHeadIn(const cocos2d::Node* node)
{
    if (const auto* head = dynamic_cast<const CGeneralHead*>(node))
        return head;
    for (const cocos2d::Node* child : node->getChildren())
        if (const CGeneralHead* head = firstHeadIn(child))
            return head;
    return nullptr;
}

std::vector<CNpcInfo*> smithsAtHome(journey::Journey& j, CCity* capital)
{
    std::vector<CNpcInfo*> smiths;
    for (int month = 0; month < kMonthsForASmith; ++month) {
        smiths.clear();
        CNpcInfoManager::getInstance()->getWorkshopNpcs(smiths, capital);
        if (!smiths.empty() || !journey::endMonthFromTheDesk(j, "month for a smith " + std::to_string(month)))
            break;
    }
    return smiths;
}

// The fusion's log line when the work failed: the smith's name and the type's, then its own words.
constexpr int kFusionFailedLine = 5206;

} // namespace

TEST(Journey, TheWorkshopPlatesThirdTabForgesAndFusesForTheCapital)
{
    journey::Journey j("workshop");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());
    // No NPC shows himself in the campaign's first month.
    ASSERT_TRUE(journey::endMonthFromTheDesk(j, "first month"));
    CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_TRUE(camp && camp->getCapital());
    CCity* capital = camp->getCapital();
    const std::vector<CNpcInfo*> smiths = smithsAtHome(j, capital);
    ASSERT_FALSE(smiths.empty()) << "no workshop NPC with an open task";
    // The storehouse of a new game keeps ten ingots, ten logs and the weapons the fusion melts.
    ASSERT_EQ(camp->getItemCount(kIngots), 10);
    ASSERT_EQ(camp->getItemCount(kLogs), 10);
    const std::vector<int> fusionInputs = storedWeapons(camp, kFusionInputCount);
    ASSERT_EQ(fusionInputs.size(), static_cast<std::size_t>(kFusionInputCount));

    ASSERT_TRUE(j.pressPath("plate2004", "workshop plate"));
    CBaseLayerUI2* frame = CBaseLayerUI2::getInstance();
    ASSERT_TRUE(frame && frame->isVisible()) << "top " << j.topScreenName();
    ASSERT_TRUE(frame->tab(2)->isEnabled()) << "the making tab is closed with a smith at home";
    ASSERT_TRUE(j.press(frame->tab(2), "making tab"));
    CWeaponMakeUI* page = CWeaponMakeUI::existingInstance();
    ASSERT_TRUE(page && page->isVisible()) << "top " << j.topScreenName();
    ASSERT_NE(page->npc(), nullptr);
    EXPECT_NE(std::find(smiths.begin(), smiths.end(), page->npc()), smiths.end()) << "the page's smith is not at home";
    EXPECT_NE(j.findText(journey::fullNameOf(page->npc()->getGeneral()), page), nullptr)
        << "the smith's name is not drawn";
    // He shows his face, as in the workshop's visitor slot, not the blank silhouette.
    const CGeneralHead* smithHead = firstHeadIn(page);
    ASSERT_TRUE(smithHead && smithHead->getPortraitSprite());
    EXPECT_NE(smithHead->getPortraitSprite()->getTexture(), CPortraitManager::getInstance()->getPortraitTexture(0));
    EXPECT_EQ(page->visibleTab(), 0);
    EXPECT_EQ(page->level(), 0);
    ASSERT_NE(page->recipe(), nullptr) << "the sample world has no recipe for the first weapon";
    EXPECT_EQ(page->material2(), "") << "the plain recipe asks for one material";

    ASSERT_TRUE(j.press(page->levelButton(2), "level on"));
    EXPECT_EQ(page->level(), 1);
    ASSERT_NE(page->recipe(), nullptr);
    const int cost = CWeaponMakeUI::recipeCost(*page->recipe());
    EXPECT_EQ(page->material1(), journey::itemNameOf(kIngots) + " x2,");
    EXPECT_EQ(page->material2(), journey::itemNameOf(kLogs) + " x1");
    ASSERT_TRUE(getFrameButton(0)->isEnabled());
    j.shot("making tab with a recipe");

    const int before = capital->getMoney();
    const int recipeType = page->recipe()->itemType;
    const std::vector<int> storedBefore = storedIds(camp);
    cocos2d::Node* gate = j.find("plate2010");
    ASSERT_NE(gate, nullptr);
    EXPECT_TRUE(j.windowRect(getFrameButton(0)).intersectsRect(j.windowRect(gate)))
        << "the OK no longer lies over the gate";
    ASSERT_TRUE(j.press(getFrameButton(0), "forge"));
    // The press forges and nothing beneath acts: the frame stays on the making tab and the gate's row (its
    // Transport tab) does not open over or under the page.
    EXPECT_TRUE(page->isVisible() && j.topScreenName() == "CBaseLayerUI2") << "top " << j.topScreenName();
    EXPECT_EQ(frame->currentIndex(), 2);
    EXPECT_EQ(j.findText("Transport"), nullptr) << "the gate's row opened beneath the OK";
    EXPECT_EQ(capital->getMoney(), before - cost);
    EXPECT_EQ(camp->getItemCount(kIngots), 8);
    EXPECT_EQ(camp->getItemCount(kLogs), 9);
    // The made weapon is in the storehouse, of the recipe's type, and the page's log names it.
    const std::vector<const CGameItem*> forged = newlyStored(camp, storedBefore);
    ASSERT_EQ(forged.size(), 1u) << "the forge stored no new piece (or a failed forge was drawn)";
    EXPECT_EQ(forged[0]->getType(), recipeType) << journey::itemNameOf(forged[0]->id) << " is not of the recipe's type";
    const std::string forgedName = journey::itemNameOf(forged[0]->id);
    ASSERT_EQ(page->logLines().size(), 1u);
    EXPECT_NE(page->logLines()[0].find(forgedName), std::string::npos) << page->logLines()[0];
    EXPECT_NE(j.findText(page->logLines()[0], page), nullptr) << "the log line is not drawn: " << page->logLines()[0];

    ASSERT_TRUE(j.press(page->tab(1), "fusion tab"));
    EXPECT_EQ(page->visibleTab(), 1);
    EXPECT_EQ(page->fusionRangeText(), "---");
    EXPECT_FALSE(getFrameButton(0)->isEnabled());
    ASSERT_TRUE(j.press(page->slotIcon(0), "first fusion slot"));
    CGameElementList* table = CGameElementList::getEquipList();
    ASSERT_TRUE(table && table->isOpen()) << "top " << j.topScreenName();
    for (int id : fusionInputs)
        ASSERT_TRUE(j.press(j.findText(journey::itemNameOf(id), table), "choose " + journey::itemNameOf(id)));
    ASSERT_TRUE(j.press(table->getConfirmButton(), "item table OK"));
    for (int n = 0; n < 3; ++n)
        EXPECT_GT(page->fusionSlot(n), 0) << "slot " << n;
    EXPECT_NE(page->fusionRangeText(), "---");
    ASSERT_TRUE(getFrameButton(0)->isEnabled());
    ASSERT_TRUE(j.press(page->chanceButton(), "chance button"));
    EXPECT_TRUE(page->chancePopupShown());
    j.shot("fusion tab with three inputs and the chances");
    ASSERT_TRUE(j.press(page->chancePopup(), "close the chances"));
    EXPECT_FALSE(page->chancePopupShown());
    EXPECT_TRUE(page->chanceButton()->isVisible());

    const std::vector<int> storedBeforeFusion = storedIds(camp);
    ASSERT_TRUE(j.press(getFrameButton(0), "fuse"));
    for (int id : fusionInputs)
        EXPECT_EQ(camp->getItemCount(id), 0) << "input " << id << " was not melted";
    // A fusion may fail (its chances say so): then nothing is stored and the log says the smith failed.
    const std::vector<const CGameItem*> fused = newlyStored(camp, storedBeforeFusion);
    ASSERT_LE(fused.size(), 1u);
    std::vector<const CGameItem*> made = forged;
    ASSERT_EQ(page->logLines().size(), 2u);
    if (fused.empty()) {
        const std::string failed = journey::languageTextOf(kFusionFailedLine);
        const std::string words = failed.substr(failed.rfind("%s") + 2);
        EXPECT_NE(page->logLines()[1].find(words), std::string::npos) << page->logLines()[1];
    } else {
        EXPECT_EQ(fused[0]->getType(), recipeType) << journey::itemNameOf(fused[0]->id) << " is not of the chosen type";
        EXPECT_NE(page->logLines()[1].find(journey::itemNameOf(fused[0]->id)), std::string::npos)
            << page->logLines()[1];
        made.push_back(fused[0]);
    }
    EXPECT_EQ(page->fusionSlot(0), -1);
    j.shot("fusion done");

    journey::backToTheDesk(j, "leave the workshop");
    EXPECT_EQ(j.topScreenName(), "CMainUI");
    EXPECT_EQ(journey::deskPanelNumber(j, "money"), capital->getMoney()) << "the desk's gold does not follow the forge";
    // The made pieces are the camp's to keep: after the month they are still in the storehouse, and the desk's
    // "Items" lists the forged and the fused piece.
    ASSERT_TRUE(journey::endMonthFromTheDesk(j, "month after the forge"));
    for (const CGameItem* piece : made)
        EXPECT_GE(camp->getItemCountOf(piece), 1) << journey::itemNameOf(piece->id) << " left the storehouse";
    ASSERT_TRUE(j.pressText("Items", "camp items"));
    CGameElementList* items = CGameElementList::getEquipList();
    ASSERT_TRUE(items && items->isOpen()) << "top " << j.topScreenName();
    for (const CGameItem* piece : made)
        EXPECT_TRUE(journey::storehouseRowInView(j, items, piece))
            << "the items list shows no " << journey::itemNameOf(piece->id);
    j.shot("the made pieces among the items");
    EXPECT_EQ(j.missingTexts(), 0u);
}

// A script's weapon type step in the assembled game: the court's purse, the mission office's second offer,
// asks after its thanks which kind of arms the armourers want; the dialog waits over the office, the option
// clicked where it is drawn is the answer its OK gives (option + 1), and the merchants' words name it.
TEST(Journey, AScriptsWeaponTypeStepWaitsForTheDialogsClickedAnswer)
{
    journey::Journey j("weapon_type");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());
    ASSERT_TRUE(j.pressPath("plate2006", "mission office"));
    CMissionUI* screen = CMissionUI::existing();
    ASSERT_TRUE(screen && screen->isVisible()) << "top " << j.topScreenName();
    ASSERT_EQ(screen->missionList()->getItemCount(), 2);
    auto* purse = static_cast<TMissionInfo*>(screen->missionList()->getItem(1));
    ASSERT_TRUE(j.pressText(CMissionSelectList::missionName(purse), "pick the court's purse"));
    ASSERT_TRUE(j.pressText("Accept", "accept the purse"));
    CWeaponTypeDlg* dialog = CWeaponTypeDlg::getInstance();
    // The purse's talk and thanks clicked away until the question of arms.
    for (int click = 0; click < 4 && !dialog->isVisible(); ++click) {
        const CTalkMissionUI* talk = CTalkMissionUI::existing();
        const CCommonTalkUI* box = CCommonTalkUI::getInstance();
        if (talk && talk->isVisible())
            ASSERT_TRUE(j.press(talk->backdrop(), "talk " + std::to_string(click)));
        else if (box && box->isVisible()) {
            ASSERT_TRUE(j.press(box->backdrop(), "thanks " + std::to_string(click)));
        }
        j.runUntil([&] { return dialog->isVisible() || (talk && talk->isVisible()) || (box && box->isVisible()); },
                   5.f);
    }
    ASSERT_TRUE(dialog->isVisible()) << "no question of arms; top " << j.topScreenName();
    j.shot("weapon type dialog");
    EXPECT_NE(CMissionManager::getInstance()->getCurrentMission(), nullptr) << "the step did not wait";
    ASSERT_TRUE(j.press(dialog->choice(4), "fifth option"));
    EXPECT_EQ(dialog->selectedChoice(), 4);
    ASSERT_TRUE(j.press(dialog->okButton(), "weapon type OK"));
    EXPECT_FALSE(dialog->isVisible());
    CTalkMissionUI* words = CTalkMissionUI::existing();
    ASSERT_TRUE(j.runUntil([words] { return words->isVisible(); }, 5.f)) << "top " << j.topScreenName();
    EXPECT_NE(words->shownWords().find("arms of kind 5"), std::string::npos) << words->shownWords();
    ASSERT_TRUE(j.press(words->backdrop(), "the merchants' words"));
    ASSERT_TRUE(j.runUntil([] { return CMissionManager::getInstance()->getCurrentMission() == nullptr; }, 10.f))
        << "the purse's script did not end";
    EXPECT_EQ(purse->complate, 1);
    EXPECT_EQ(j.missingTexts(), 0u);
}

// The smith page's refinement tab with the equipment content switched on in the camp selection: a set piece
// picked in the item table rises by one star for the storehouse's salt and the money the tab shows; the star
// stays after the month.
TEST(Journey, TheRefinementTabRaisesASetPieceByOneStar)
{
    journey::Journey j("workshop_refine");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame({"Forged equipment tables"}));
    ASSERT_TRUE(CCampManager::getInstance()->isDlcEnabled(CWeaponMakeUI::kRefineContent));
    ASSERT_TRUE(journey::endMonthFromTheDesk(j, "first month"));
    CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    CCity* capital = camp->getCapital();
    const std::vector<CNpcInfo*> smiths = smithsAtHome(j, capital);
    ASSERT_FALSE(smiths.empty());
    const std::vector<CGameItem*> offered = CWeaponMakeUI::refineCandidates(0);
    ASSERT_FALSE(offered.empty()) << "the sample world has no melee set piece";
    CGameItem* piece = offered.front();
    const int star = piece->equiplevel;

    ASSERT_TRUE(j.pressPath("plate2004", "workshop plate"));
    CBaseLayerUI2* frame = CBaseLayerUI2::getInstance();
    ASSERT_TRUE(frame && frame->isVisible());
    ASSERT_TRUE(j.press(frame->tab(2), "making tab"));
    CWeaponMakeUI* page = CWeaponMakeUI::existingInstance();
    ASSERT_TRUE(page && page->isVisible());
    ASSERT_TRUE(j.press(page->tab(2), "refinement tab"));
    EXPECT_EQ(page->visibleTab(), 2);
    ASSERT_TRUE(j.press(page->root()->getChildByTag(202)->getChildByTag(0)->getChildByTag(3)->getChildByTag(646),
                        "refinement item picker"));
    CGameElementList* table = CGameElementList::getEquipList();
    ASSERT_TRUE(table && table->isOpen());
    ASSERT_TRUE(j.press(j.findText(journey::itemNameOf(piece->id), table), "choose " + journey::itemNameOf(piece->id)));
    ASSERT_TRUE(j.press(table->getConfirmButton(), "item table OK"));
    ASSERT_EQ(page->refineItem(), piece);
    ASSERT_TRUE(getFrameButton(0)->isEnabled());
    j.shot("refinement tab with a set piece");
    const int before = capital->getMoney();
    ASSERT_TRUE(j.press(getFrameButton(0), "refine"));
    EXPECT_EQ(piece->equiplevel, star + 1);
    EXPECT_LT(capital->getMoney(), before);
    j.shot("refined");
    journey::backToTheDesk(j, "leave the workshop");
    ASSERT_TRUE(journey::endMonthFromTheDesk(j, "month after the refinement"));
    EXPECT_EQ(piece->equiplevel, star + 1);
    EXPECT_EQ(j.missingTexts(), 0u);
}
