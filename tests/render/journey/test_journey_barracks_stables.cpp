// The barracks' training and fortify pages and the stables' ranch, as a new player gives their orders: two
// officers are sent to drill the capital's least drilled unit, the smallest unit is sent home to the city's
// people, the ranch buys a hundred points of experience with the capital's money and the storehouse's mare and
// stallion are paired in its free stall. The month ends from the desk: the drilled unit has gained drill and its
// morale is held to training's cap, the men sent home are gone from the garrison the training page lists, the
// ranch keeps its experience and the foal's stall counts its first month of the 24.
#include "CampaignSteps.h"
#include "JourneyHarness.h"

#include "common/TextById.h"
#include "general/CArmyUnit.h"
#include "general/CGeneral.h"
#include "general/CWork.h"
#include "gui/buildings/CBreedingHourse.h"
#include "gui/buildings/CHorseRanchUI.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/CGameListVertical3.h"
#include "general/CGameItem.h"
#include "gui/lists/CArmyListVertical.h"
#include "gui/lists/CGeneralListVertical.h"
#include "gui/military/CIntegrationUI.h"
#include "gui/military/CTrainUI.h"
#include "gui/pages/TabFrameMenus.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CampaignCounters.h"

#include "2d/CCNode.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using journey::fullNameOf;

namespace {

constexpr int kTrainers = 2;
constexpr int kTrainingWork = 16;
constexpr int kRanchStep = 100;
constexpr int kNoCareText = 71683;

std::string unitName(const CArmyUnit* unit)
{
    const CArmyType* type = unit->getArmyType();
    return type && type->getName() ? type->getName() : "";
}

// The listed unit that a rule of the page picks: the least drilled, or the smallest.
CArmyUnit* listedUnit(CArmyListVertical* list, bool leastDrilled)
{
    CArmyUnit* found = nullptr;
    for (int i = 0; i < list->getItemCount(); ++i) {
        auto* unit = static_cast<CArmyUnit*>(list->getItem(i));
        if (found == nullptr || (leastDrilled ? unit->exp < found->exp : unit->getTotalSoldiers() < found->getTotalSoldiers()))
            found = unit;
    }
    return found;
}

} // namespace

TEST(Journey, TheBarracksDrillsAndDismissesAUnitAndTheStablesBreedAFoalWithinTheMonth)
{
    journey::Journey j("barracks_stables");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());
    CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_TRUE(camp && camp->getCapital());
    CCity* capital = camp->getCapital();

    // Training: the least drilled unit, then two officers the page offers for it, and the frame's OK.
    ASSERT_TRUE(j.pressPath("plate2000", "barracks plate"));
    ASSERT_TRUE(j.pressText("Train troops", "training tab"));
    CTrainUI* training = CTrainUI::getInstance();
    ASSERT_TRUE(training && training->isVisible()) << "top " << j.topScreenName();
    CArmyUnit* drilled = listedUnit(training->unitList(), true);
    ASSERT_NE(drilled, nullptr) << "the capital has no unit to drill";
    ASSERT_FALSE(CTrainUI::fullyTrained(drilled));
    ASSERT_TRUE(j.press(j.findText(unitName(drilled), training->unitList()), "unit " + unitName(drilled)));
    ASSERT_EQ(training->trainedUnit(), drilled);
    CGeneralListVertical* officers = training->generalList();
    ASSERT_GE(officers->getItemCount(), kTrainers);
    std::vector<CGeneral*> trainers;
    for (int i = 0; i < kTrainers; ++i) {
        auto* officer = static_cast<CGeneral*>(officers->getItem(i));
        ASSERT_TRUE(j.press(j.findText(fullNameOf(officer), officers), "trainer " + fullNameOf(officer)));
        trainers.push_back(officer);
    }
    j.shot("a unit and two trainers");
    const int drill = drilled->exp;
    const int morale = drilled->morale;
    ASSERT_TRUE(j.press(getFrameButton(0), "training OK"));
    journey::clickThroughIllustration(j);
    for (CGeneral* trainer : trainers)
        EXPECT_EQ(trainer->getWork()->type, kTrainingWork) << fullNameOf(trainer);

    // Fortify: the smallest unit, all of it, and the question's OK.
    ASSERT_TRUE(j.pressText("Fortify", "fortify tab"));
    CIntegrationUI* fortify = CIntegrationUI::getInstance();
    ASSERT_TRUE(fortify && fortify->isVisible()) << "top " << j.topScreenName();
    CArmyUnit* released = listedUnit(fortify->list(), false);
    ASSERT_NE(released, nullptr);
    ASSERT_NE(released, drilled) << "the smallest unit is the least drilled one";
    const int men = released->getTotalSoldiers();
    const std::string releasedName = unitName(released);
    ASSERT_TRUE(j.press(j.findText(releasedName, fortify->list()), "unit " + releasedName));
    ASSERT_TRUE(j.press(fortify->button(CIntegrationUI::kWholeUnitTag), "whole unit"));
    EXPECT_EQ(fortify->amount(), men);
    const int people = capital->people;
    const int soldiers = capital->getTotalTroops();
    ASSERT_TRUE(j.press(getFrameButton(0), "fortify OK"));
    ASSERT_EQ(j.topScreenName(), "CQueryMissionUI");
    ASSERT_TRUE(j.press(CQueryMissionUI::getInstance()->button(CQueryMissionUI::kOkTag), "send the men home"));
    EXPECT_EQ(capital->getTotalTroops(), soldiers - men);
    EXPECT_EQ(capital->people, people + men);
    journey::backToTheDesk(j, "leave the barracks");

    // The ranch: a hundred points of experience for the capital's money.
    ASSERT_TRUE(j.pressPath("plate2012", "stables plate"));
    ASSERT_TRUE(j.pressText("Horses", "horses tab"));
    CHorseRanchUI* ranch = CHorseRanchUI::getInstance();
    ASSERT_TRUE(ranch && ranch->isVisible()) << "top " << j.topScreenName();
    const int experience = CHorseRanchUI::ranchExperience();
    ASSERT_TRUE(j.press(ranch->button(CHorseRanchUI::kBuyHundredTag), "plus a hundred"));
    ASSERT_EQ(j.topScreenName(), "CQueryMissionUI");
    const int money = capital->getMoney();
    const int cost = ranch->pendingCost();
    ASSERT_TRUE(j.press(CQueryMissionUI::getInstance()->button(CQueryMissionUI::kOkTag), "pay for the ranch"));
    EXPECT_EQ(CHorseRanchUI::ranchExperience(), experience + kRanchStep);
    EXPECT_EQ(capital->getMoney(), money - cost);
    // Breeding: the free stall opens the breeding screen; each parent slot takes a horse of the storehouse
    // from its table, the breed button fills the stall and the care question is answered without paying.
    ASSERT_TRUE(j.press(ranch->stallPicture(0), "free stall"));
    CBreedingHourse* breeding = CBreedingHourse::getInstance();
    ASSERT_TRUE(breeding && breeding->isVisible()) << "top " << j.topScreenName();
    for (int slot = 0; slot < 2; ++slot) {
        const std::string tag = "parent slot " + std::to_string(slot + 1);
        ASSERT_TRUE(j.press(breeding->slotPicture(slot), tag));
        CGameElementList* horses = CGameElementList::getEquipList();
        ASSERT_TRUE(horses && horses->isOpen()) << tag << ": no horse table; top " << j.topScreenName();
        ASSERT_GE(horses->getInnerList()->getItemCount(), 1) << tag << ": the storehouse holds no horse";
        const auto* horse = static_cast<const CGameItem*>(horses->getInnerList()->getItem(0));
        ASSERT_TRUE(j.press(j.findText(journey::itemNameOf(horse->id), horses), tag + " horse"));
        if (horses->isOpen()) {
            ASSERT_TRUE(j.press(horses->getConfirmButton(), tag + " table OK"));
        }
        ASSERT_NE(breeding->parent(slot), nullptr) << tag;
    }
    const int first = breeding->parent(0)->id;
    const int second = breeding->parent(1)->id;
    ASSERT_NE(first, second);
    j.shot("two horses paired");
    ASSERT_TRUE(j.press(j.find("CBreedingHourse/" + std::to_string(CBreedingHourse::kBreedTag)), "breed"));
    EXPECT_EQ(camp->getItemCount(first), 0) << "the mare is not used up";
    EXPECT_EQ(camp->getItemCount(second), 0) << "the stallion is not used up";
    ASSERT_TRUE(j.pressText(textById(kNoCareText), "no more care"));
    EXPECT_GT(CHorseRanchUI::stall(0).modeid, 0) << "the first stall holds no foal";
    EXPECT_EQ(CHorseRanchUI::stall(0).time, 0);
    journey::backToTheDesk(j, "leave the stables");

    ASSERT_TRUE(journey::endMonthFromTheDesk(j, "the month of the orders"));
    EXPECT_GT(drilled->exp, drill) << unitName(drilled) << " gained no drill";
    // Training holds morale within its cap: a morale below it grows, one above it is brought down to it.
    EXPECT_EQ(drilled->morale >= morale, morale < CArmyUnit::kMaxTrainedMorale) << unitName(drilled);
    EXPECT_LE(drilled->morale, CArmyUnit::kMaxTrainedMorale) << unitName(drilled);
    EXPECT_EQ(CHorseRanchUI::ranchExperience(), experience + kRanchStep);
    // The foal's first month in the stall, as its months line on the ranch page says.
    EXPECT_EQ(CHorseRanchUI::stall(0).time, 1);
    ASSERT_TRUE(j.pressPath("plate2012", "stables after the month"));
    ASSERT_TRUE(j.pressText("Horses", "horses tab after the month"));
    EXPECT_NE(journey::Journey::textOf(ranch->stallText(0, 4)).find("1/24"), std::string::npos)
        << journey::Journey::textOf(ranch->stallText(0, 4));
    journey::backToTheDesk(j, "leave the stables after the month");
    ASSERT_TRUE(j.pressPath("plate2000", "barracks after the month"));
    ASSERT_TRUE(j.pressText("Train troops", "training tab after the month"));
    EXPECT_NE(j.findText(unitName(drilled), training->unitList()), nullptr);
    EXPECT_EQ(j.findText(releasedName, training->unitList()), nullptr) << releasedName << " is still in the garrison";
    journey::backToTheDesk(j, "leave the barracks after the month");
    EXPECT_EQ(j.topScreenName(), "CMainUI");
    EXPECT_EQ(j.missingTexts(), 0u);
}
