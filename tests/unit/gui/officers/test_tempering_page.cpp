// The children's tempering page over the test world (camp 0 the player's, capital city 1): which children it
// lists, what an empty and an occupied slot offer and cost, and a job started from it that the month steps
// finish with a new item in the slot.
#include "../PageFixture.h"
#include "../ScreenFilePaths.h"

#include "common/ReportLog.h"
#include "world/CampaignInPlay.h"
#include "game/MonthRules.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "gui/officers/CLfg_JiYuanUI.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <string>
#include <vector>

namespace {

// Builds a template from the three values the tests vary: its id, the slot it belongs to (uiType)
// and its cost. The other fields are the same for each one, so a difference in what the page shows
// comes from these three.
TChildEquipTemplate childTemplate(int id, int uiType, int cost)
{
    TChildEquipTemplate t;
    t.id = id;
    t.uiType = uiType;
    t.uiName = 6041;
    t.cost = cost;
    t.itemClass = 6;
    t.itemType = 35;
    t.level = 1;
    t.ability[0] = {{3, 1}};
    t.abilityValue[0] = {{4, 1}};
    return t;
}

// Fixture that swaps the shared table of child templates for six small ones and sets up one grown
// child, 3001, in city 1 with 1000 money. The page, the month step and the item manager all work
// on shared state, so TearDown puts the saved table back.
class TemperingPage : public pagetest::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        TEquipmentTables& tables = CGameItemManager::getInstance()->getEquipmentTables();
        // A full copy, because the table belongs to the item manager singleton and outlives this
        // test.
        saved = tables.childEquipTemplates;
        tables.childEquipTemplates.clear();
        // Slot 0 gets templates 1 and 2 at 100 and 250, slot 1 gets template 3 at 300, slot 2
        // template 4 at 50 and slot 3 template 5 at 60. Template 6 has uiType 7, which matches
        // none of the four slots.
        for (const TChildEquipTemplate& t : {childTemplate(1, 0, 100), childTemplate(2, 0, 250), childTemplate(3, 1, 300),
                                             childTemplate(4, 2, 50), childTemplate(5, 3, 60), childTemplate(6, 7, 10)})
            tables.childEquipTemplates[t.id] = t;
        CLfg_JiYuanUI::registerPage();
        page = CLfg_JiYuanUI::getInstance();
        ASSERT_NE(page, nullptr);
        child = grownChild(3001);
        city(1)->setMoney(1000);
    }
    void TearDown() override
    {
        CLfg_JiYuanUI::destroyInstance();
        CLfg_JiYuanUI::unregisterPage();
        CGameItemManager::getInstance()->getEquipmentTables().childEquipTemplates = saved;
        PageTest::TearDown();
    }
    // Makes a general who passes the page's test for a candidate: sixteen years old, in the
    // player's camp, serving in city 1 and with special skill 147. The listing cases then spoil
    // one of these conditions at a time.
    CGeneral* grownChild(int id)
    {
        CGeneral* g = general(id);
        // The age is the campaign year less the birth year, so a birth one year later makes him
        // fifteen and too young.
        g->birth = campaignInPlay().year - 16;
        g->setCamp(camp(0));
        city(1)->addOfficer(g);
        g->setPersonalState(CGeneral::kServing);
        g->specialskill = 147;
        return g;
    }
    // Puts an item with the given stars into one of the child's slots by recording its id there.
    // For slot 1 the item is made from a template with id 2 and cost 100, values that differ from
    // the fixture's template 3 for that slot.
    CGameItem* temperedItem(CGeneral* g, int slot, int stars)
    {
        CGameItem* item = CGameItemManager::getInstance()->createChildEquipItem(childTemplate(1 + slot, slot, 100));
        item->uitype = 1 + slot;
        item->liliancount = stars;
        g->lilianequipid[slot] = item->id;
        return item;
    }
    void show() { page->showPage(1); }

    CLfg_JiYuanUI* page = nullptr;
    CGeneral* child = nullptr;
    std::map<int, TChildEquipTemplate> saved;
};

TEST_F(TemperingPage, OnlyGrownServingChildrenOfThePlayerWithAnItemToTemperAreListed)
{
    struct Case {
        const char* what;
        int id;
        std::function<void(CGeneral*)> change;
        bool listed;
    };
    // Four stars count as fully tempered. With four such items nothing is left to do and the child
    // is not listed; with three the empty fourth slot is enough to list him.
    const Case cases[] = {
        {"sixteen", 3002, [](CGeneral*) {}, true},
        {"fifteen", 3003, [](CGeneral* g) { g->birth += 1; }, false},
        {"another camp", 3004, [this](CGeneral* g) { g->setCamp(camp(1)); }, false},
        {"a captive", 3005, [](CGeneral* g) { g->setPersonalState(CGeneral::kCaptiveInCity); }, false},
        {"no city", 3006, [this](CGeneral* g) { city(1)->removeGeneral(g, false); g->setCity(nullptr); }, false},
        {"special skill 146", 3007, [](CGeneral* g) { g->specialskill = 146; }, false},
        {"all items maxed", 3008, [this](CGeneral* g) { for (int s = 0; s < 4; ++s) temperedItem(g, s, 4); }, false},
        {"three maxed", 3009, [this](CGeneral* g) { for (int s = 0; s < 3; ++s) temperedItem(g, s, 4); }, true},
        {"not a child's id", 2999, [](CGeneral*) {}, false},
    };
    // Each case uses a new id, so a change made for one child does not reach the next. The static
    // check is tried on each of them first, and the page's list afterwards on the same world.
    for (const Case& c : cases) {
        CGeneral* g = grownChild(c.id);
        c.change(g);
        EXPECT_EQ(CLfg_JiYuanUI::isCandidate(g), c.listed) << c.what;
    }
    show();
    const std::vector<CGeneral*> listed = page->listedGenerals();
    EXPECT_EQ(listed.front(), child);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), general(3008)), 0);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), general(3009)), 1);
}

TEST_F(TemperingPage, AnEmptySlotBrowsesItsTemplatesAndAnOccupiedOneOffersTheTwoUpgradesAtTheFirstCost)
{
    // Slot 0 lists templates 1 and 2 in order of id, and slot 3 lists template 5 alone.
    EXPECT_EQ(page->templates(0), (std::vector<int>{1, 2}));
    EXPECT_EQ(page->templates(3), (std::vector<int>{5}));
    temperedItem(child, 1, 2);
    show();
    page->onGeneralSelected(child);
    EXPECT_EQ(page->slotType(), 0);
    EXPECT_TRUE(page->optionBox(0)->isEnabled());
    EXPECT_FALSE(page->optionBox(1)->isEnabled());
    EXPECT_FALSE(page->optionBox(2)->isEnabled());
    EXPECT_TRUE(page->browseButton(1)->isEnabled());
    // Slot 0 has two templates: one step on goes from 1 to 2, the next wraps to 1, and a step back
    // from 1 wraps to 2.
    page->onBrowseClicked(1);
    EXPECT_EQ(page->templateId(), 2);
    page->onBrowseClicked(1);
    EXPECT_EQ(page->templateId(), 1) << "browsing wraps";
    page->onBrowseClicked(-1);
    EXPECT_EQ(page->templateId(), 2);
    page->onSlotClicked(1);
    EXPECT_FALSE(page->optionBox(0)->isEnabled());
    EXPECT_TRUE(page->optionBox(1)->isEnabled());
    EXPECT_TRUE(page->optionBox(2)->isEnabled());
    EXPECT_EQ(page->option(), 1);
    EXPECT_FALSE(page->browseButton(1)->isEnabled());
    // The price is that of template 3, the one template of slot 1. It is neither the 100 the item
    // was made with nor the 250 of template 2, whose id the item carries as its uitype.
    EXPECT_EQ(page->costWords(), "300");
    EXPECT_TRUE(page->confirmAllowed());
    city(1)->setMoney(299);
    EXPECT_FALSE(page->confirmAllowed());
    city(1)->setMoney(300);
    EXPECT_TRUE(page->confirmAllowed()) << "money equal to the cost is enough";
}

TEST_F(TemperingPage, AJobOnAnEmptySlotPaysTheCostAndThreeMonthStepsMakeTheItem)
{
    show();
    page->onGeneralSelected(child);
    page->onBrowseClicked(1);
    ASSERT_EQ(page->templateId(), 2);
    // Read before the confirm, since the 250 for template 2 is taken when the job starts and not
    // when the item is finished.
    const int money = city(1)->getMoney();
    page->confirmPage(0);
    EXPECT_TRUE(child->isTempering());
    EXPECT_EQ(child->getTemperingSlot(), 0);
    EXPECT_EQ(child->getTemperingTemplate(), 2);
    EXPECT_EQ(city(1)->getMoney(), money - 250);
    ASSERT_EQ(illustrations.shown, std::vector<int>{30});
    // Confirming also clears the selection, so the child has to be selected again before the check
    // that follows.
    EXPECT_EQ(page->selectedGeneral(), nullptr);
    // A running job keeps the confirm off for him.
    page->onGeneralSelected(child);
    EXPECT_FALSE(page->confirmAllowed());
    CReportLog::getInstance()->clear();
    for (int month = 0; month < 3; ++month) {
        // The slot is checked before each step and is still empty ahead of the third, so the item
        // comes with the third call and not earlier.
        EXPECT_EQ(child->getTemperingItemId(0), 0) << "month " << month;
        monthrules::veterans();
    }
    EXPECT_FALSE(child->isTempering());
    const CGameItem* made = CLfg_JiYuanUI::slotItem(child, 0);
    ASSERT_NE(made, nullptr);
    // The item carries the id of the chosen template as its uitype, which ties it to the browse
    // made at the start.
    EXPECT_EQ(made->uitype, 2);
    // The month's report tells of it (text 81174: "%s has been given %s.").
    char name[256] = "";
    char itemName[256] = "";
    child->getFullName(name, sizeof name);
    made->getName(itemName, sizeof itemName);
    // The whole phrase is searched for, with the child's and the item's names in place, so a line
    // about another general or item does not pass.
    bool told = false;
    for (const CReportLog::Line& line : CReportLog::getInstance()->lines())
        told = told || (line.text.find(std::string(name) + " has been given " + itemName) != std::string::npos);
    EXPECT_TRUE(told) << "no report line of the new item";
}

TEST_F(TemperingPage, EveryTagPathOfTheScreenFileResolves)
{
    std::vector<std::vector<int>> paths = {{0}, {150}, {150, 1000}, {150, 1000, 0}, {150, 1000, 131},
                                           {150, 1000, 2}, {150, 1000, 3}, {150, 1000, 4}, {150, 1000, 5},
                                           {1, 11, 0}, {1, 12}, {1, 13}, {1, 20}, {1, 21}, {1, 22}, {1, 16, 0},
                                           {1, 1000, 0, 0, 0}, {1, 1000, 0, 0, 1}, {1, 1000, 0, 1, 3, 10},
                                           {1, 1000, 0, 1, 3, 1, 0}, {1, 1000, 0, 1, 3, 2, 0}, {1, 1000, 0, 1, 4},
                                           {1755}, {2000}, {2000, 1}, {2000, 2}};
    // The four slots share one layout of eight tags each, which adds 32 paths.
    for (int t = 0; t < 4; ++t)
        for (int tag : {0, 1, 2, 3, 10, 11, 12, 13})
            paths.push_back({1, t, tag});
    for (int r = 1; r <= 3; ++r) {
        paths.push_back({1, 1000, 0, 1, 0, r, 1});
        paths.push_back({1, 1000, 0, 1, 0, r, 2});
    }
    for (int r = 1; r <= 2; ++r) {
        paths.push_back({1, 1000, 0, 1, 1, r, 0});
        paths.push_back({1, 1000, 0, 1, 2, r, 0});
    }
    EXPECT_EQ(pagetest::missingScreenPaths(CLfg_JiYuanUI::kScreenFile, paths), std::vector<std::string>{});
    EXPECT_EQ(pagetest::framePageOfKind(65), page);
}

} // namespace
