// The children's hall page over the test world (camp 0 the player's, capital city 1): a grown child with his
// four tempered items at four stars is seated through the pick table, and the confirmed arrangement gives and
// takes his sign's ability bonuses; the page's seats, the candidates and the screen file's tags.
#include "../PageFixture.h"
#include "../ScreenFilePaths.h"

#include "world/CampaignInPlay.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/framework/PageMarkup.h"
#include "gui/officers/CLfg_RuGeUI.h"
#include "ui/UICheckBox.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The sign table and the hall seats belong to singleton managers and outlive a test, so SetUp
// saves copies and TearDown writes them back. Each test starts with an empty hall and one fit
// child, number 3001, in city 1.
class HallPage : public pagetest::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        TEquipmentTables& tables = CGameItemManager::getInstance()->getEquipmentTables();
        savedSigns = tables.animalSigns;
        // Sign 1 raises ability 3 by 5 and ability 4 by 2. The bonus checks below rest on these
        // figures, and other rows of the table stay as they were.
        TChildAnimalSign first;
        first.id = 1;
        first.ability = 3;
        first.abilityValue = 5;
        first.ability1 = 4;
        first.abilityValue1 = 2;
        tables.animalSigns[1] = first;
        savedHall = CGeneralManager::getInstance()->getLfgGenerals();
        // The getter returns a reference, so this empties the real seats. The copy must be taken
        // on the line before, or TearDown would restore an empty hall.
        CGeneralManager::getInstance()->getLfgGenerals().fill(nullptr);
        CLfg_RuGeUI::registerPage();
        page = CLfg_RuGeUI::getInstance();
        ASSERT_NE(page, nullptr);
        child = grownChild(3001, true);
    }
    void TearDown() override
    {
        CLfg_RuGeUI::destroyInstance();
        CLfg_RuGeUI::unregisterPage();
        CGeneralManager::getInstance()->getLfgGenerals() = savedHall;
        CGameItemManager::getInstance()->getEquipmentTables().animalSigns = savedSigns;
        PageTest::TearDown();
    }
    CGeneral* grownChild(int id, bool tempered)
    {
        CGeneral* g = general(id);
        // Eighteen years before the current campaign year, so the child's age does not depend on
        // the year in which the test world starts.
        g->birth = campaignInPlay().year - 18;
        g->setCamp(camp(0));
        city(1)->addOfficer(g);
        g->setPersonalState(CGeneral::kServing);
        g->specialskill = 150;
        TChildEquipTemplate t;
        t.itemClass = 6;
        t.itemType = 35;
        for (int slot = 0; slot < 4; ++slot) {
            CGameItem* item = CGameItemManager::getInstance()->createChildEquipItem(t);
            // The condition groups as (tempered or slot above 0). For an untempered child slot 0
            // gets 3 stars and slots 1 to 3 get 4, so exactly one item falls short.
            item->liliancount = tempered || slot > 0 ? 4 : 3;
            // The child refers to his items by id, not by pointer, so the items must exist in the
            // item manager.
            g->lilianequipid[slot] = item->id;
        }
        return g;
    }
    void confirmYes()
    {
        // Confirming the page opens a question first, and the arrangement reaches the hall after
        // its OK button is pressed.
        page->confirmPage(0);
        CQueryMissionUI* box = CQueryMissionUI::getInstance();
        ASSERT_TRUE(box && box->isVisible());
        box->pressButton(CQueryMissionUI::kOkTag);
    }

    CLfg_RuGeUI* page = nullptr;
    CGeneral* child = nullptr;
    std::map<int, TChildAnimalSign> savedSigns;
    std::array<CGeneral*, CGeneralManager::kHallSeats> savedHall{};
};

TEST_F(HallPage, ASeatedChildGainsHisSignsBonusesAndLosesThemWhenTakenOutKeepingHisNumber)
{
    CGeneral* untempered = grownChild(3002, false);
    const std::vector<CGeneral*> candidates = CLfg_RuGeUI::candidates();
    EXPECT_EQ(std::count(candidates.begin(), candidates.end(), child), 1);
    EXPECT_EQ(std::count(candidates.begin(), candidates.end(), untempered), 0) << "one item below four stars";
    page->showPage(2);
    EXPECT_FALSE(page->confirmAllowed()) << "the seats equal the hall";
    // Both abilities are read before the seating, as the base for the checks after the
    // confirmation and after the removal.
    const int three = child->getAbility(3);
    const int four = child->getAbility(4);

    page->onSeatClicked(0);
    // The seat click opens the pick table and this answers it. The choice changes the page's own
    // seats, while the hall stays as it was until confirmYes.
    pickInTable(child);
    EXPECT_EQ(page->pageSeat(0), child);
    EXPECT_EQ(page->seatName(0), pagetext::fullName(child));
    // Compares the last two characters, so the ability's name in front does not matter. The text
    // must have at least two characters, or the start position wraps round and substr throws.
    EXPECT_EQ(page->bonusText(0).substr(page->bonusText(0).size() - 2), "+5");
    EXPECT_TRUE(page->confirmAllowed());
    EXPECT_EQ(child->getAbility(3), three) << "nothing before the confirmation";
    confirmYes();
    EXPECT_EQ(CGeneralManager::getInstance()->getLfgGenerals()[0], child);
    EXPECT_EQ(child->getAnimalSign(), 1);
    // With an ability of 100 this expects 105, with 253 it expects 255 and not 258.
    EXPECT_EQ(child->getAbility(3), std::min(three + 5, 255)) << "capped like every ability";
    EXPECT_EQ(child->getAbility(4), std::min(four + 2, 255));
    EXPECT_FALSE(page->confirmAllowed());
    EXPECT_TRUE(CLfg_RuGeUI::candidates().empty()) << "a seated child is no candidate";

    // Taking out works in the same two steps as seating: the page's seat is empty at once, the
    // hall's seat and the bonuses follow with the confirmation.
    page->onRemoveClicked(0);
    EXPECT_EQ(page->pageSeat(0), nullptr);
    EXPECT_TRUE(page->confirmAllowed());
    confirmYes();
    EXPECT_EQ(CGeneralManager::getInstance()->getLfgGenerals()[0], nullptr);
    EXPECT_EQ(child->getAbility(3), three);
    EXPECT_EQ(child->getAnimalSign(), 1) << "a general taken out keeps his number";
}

TEST_F(HallPage, AConnectionBoxOfAnEmptySeatStaysUnticked)
{
    page->showPage(2);
    page->onConnectionClicked(0);
    auto* root = page->pageRoot();
    // The cast gives null when the node under 1000 and 8 is not a check box, so the assert also
    // guards the widget's kind.
    auto* box = dynamic_cast<cocos2d::ui::CheckBox*>(root->getChildByTag(1000)->getChildByTag(8));
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isSelected());
}

TEST_F(HallPage, EveryTagPathOfTheScreenFileResolves)
{
    // Each inner list is a path of tags from the root downwards: {1000, 6, 1} is the child 1 of
    // child 6 of node 1000.
    std::vector<std::vector<int>> paths = {{1000, 0}, {1000, 1}, {1000, 2}, {1000, 3}, {1000, 4},
                                           {1000, 6, 1}, {1000, 6, 2}, {1000, 7, 1}, {1000, 7, 2},
                                           {1000, 8, 0}, {1000, 9, 0}, {1000, 10, 0}, {734}, {1755},
                                           {2000}, {2000, 1}, {2000, 2}};
    for (int tag = 0; tag <= 4; ++tag)
        paths.push_back({0, tag});
    for (int seat = 1; seat < 12; ++seat)
        paths.push_back({seat});
    // Comparing with an empty list, not just testing for emptiness, makes a failure print the
    // paths that did not resolve.
    EXPECT_EQ(pagetest::missingScreenPaths(CLfg_RuGeUI::kScreenFile, paths), std::vector<std::string>{});
    EXPECT_EQ(pagetest::framePageOfKind(66), page);
    // Every seat takes the first seat's widgets.
    for (int seat = 0; seat < CLfg_RuGeUI::kSeats; ++seat) {
        EXPECT_NE(page->seatPortrait(seat), nullptr) << seat;
        EXPECT_NE(page->removeButton(seat), nullptr) << seat;
    }
}

} // namespace
