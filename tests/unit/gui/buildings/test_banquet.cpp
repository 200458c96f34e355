// The banquet: its grade and previews, who may be invited, what it costs and when it is refused, the item
// table's answers, and the report's scenes and settlement on a manual clock.
#include "../PageFixture.h"

#include "2d/CCLabel.h"
#include "base/CCDirector.h"
#include "base/CCScheduler.h"
#include "common/GameRandom.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "game/BanquetRules.h"
#include "gui/buildings/CBanquetReportUI.h"
#include "gui/buildings/CBanquetUI.h"
#include "gui/generals/CGernalDetailsUI.h"
#include "launch/CampaignWindowScreens.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/CGameListVertical3.h"
#include "gui/lists/CGeneralListVertical.h"
#include "gui/elements/ElementRecords.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "gui/widgets/MyRichText.h"
#include "gui/framework/PageMarkup.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <algorithm>
#include <memory>

namespace {

// Joins the text of the label runs into one string. A line may be split into several runs, so a
// search in a single run could miss words that stand next to each other on the screen.
std::string shown(const MyRichText* rich)
{
    std::string words;
    for (const cocos2d::Label* run : rich->getRunLabels())
        words += run->getString();
    return words;
}

TEST(BanquetRules, GradesAndTheirPreviews)
{
    struct Case {
        int guests, level, grade;
        banquet::Preview preview;
    };
    // Fewer guests give a higher grade: a level 7 dish makes 30 for three guests but 20 for ten.
    // The four rows fit a relation range of the grade plus or minus 6 and a loyalty range of a
    // fifth of the grade plus or minus 2, with the low end held at 1. Grade 20 gives 14 to 26 and
    // 2 to 6; grade 3 would start at -3 and so starts at 1.
    const Case cases[] = {
        {10, 1, 1, {1, 7, 1, 2}},
        {10, 7, 20, {14, 26, 2, 6}},
        {3, 1, 3, {1, 9, 1, 2}},
        {3, 7, 30, {24, 36, 4, 8}},
    };
    for (const Case& c : cases) {
        const int g = banquet::grade(c.guests, c.level);
        EXPECT_EQ(g, c.grade) << c.guests << " guests, level " << c.level;
        const banquet::Preview p = banquet::preview(g);
        EXPECT_EQ(p.relationLow, c.preview.relationLow) << g;
        EXPECT_EQ(p.relationHigh, c.preview.relationHigh) << g;
        EXPECT_EQ(p.loyaltyLow, c.preview.loyaltyLow) << g;
        EXPECT_EQ(p.loyaltyHigh, c.preview.loyaltyHigh) << g;
    }
    // The pairs stand on both sides of the borders: two scenes from five guests, three from eight.
    // Eleven guests are past the last range and fall back to one scene.
    for (auto [guests, scenes] : {std::pair{2, 1}, {3, 1}, {4, 1}, {5, 2}, {7, 2}, {8, 3}, {10, 3}, {11, 1}})
        EXPECT_EQ(banquet::sceneCount(guests), scenes) << guests;
}

TEST(BanquetRules, GainsByInterestAndCompatibilityAndAnInterestOutOfRangeHeldToTheTable)
{
    // These two generals live on the stack and belong to no camp or city; the rules need no more
    // than their fields and the grade.
    CGeneral leader(9001);
    CGeneral guest(9002);
    leader.compatibility = 0;
    struct Case {
        int interest, compatibility, grade, relation, loyalty;
    };
    // The third row must equal the first and the fourth the second: an interest of 8 is held to 3
    // and one of -4 to 0, the two ends of the table.
    const Case cases[] = {
        {3, 0, 20, 23, 5},
        {0, 75, 1, 1, 1},
        // An interest of 8 would index past the four-row tables: it counts as 3.
        {8, 0, 20, 23, 5},
        {-4, 75, 1, 1, 1},
    };
    for (const Case& c : cases) {
        // Entry 8 of the interests is the one the banquet reads.
        guest.interest[8] = static_cast<int8_t>(c.interest);
        guest.compatibility = c.compatibility;
        const banquet::Gains g = banquet::gains(guest, &leader, c.grade);
        EXPECT_EQ(g.relation, c.relation) << c.interest;
        EXPECT_EQ(g.loyalty, c.loyalty) << c.interest;
    }
    // The loop ended with -4, so 8 is set again. interestIndex() does the limiting, and
    // drunkChance() is given its result, which here is the top row.
    guest.interest[8] = 8;
    EXPECT_FLOAT_EQ(banquet::drunkChance(banquet::interestIndex(guest)), 0.2f);
}

// Opens the banquet page for city 1 with eight officers and one dish of each level from 1 to 7.
// The officers get the same loyalty, compatibility and interest, so one calculated gain holds for
// whichever of them are invited. Money, food and the counter are saved first and put back in the
// teardown.
class BanquetPage : public pagetest::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        for (int id : kGuests) {
            CGeneral* g = general(id);
            city(1)->addOfficer(g);
            g->setLoyalty(50);
            g->compatibility = 0;
            g->interest[8] = 3;
        }
        leader(0)->compatibility = 0;
        m_money = city(1)->money;
        m_food = city(1)->food;
        m_counter = CCampManager::getInstance()->counters.itemtype2;
        // A banquet takes one from this counter and is refused at 0, so two can be held unless a
        // test changes it.
        CCampManager::getInstance()->setItemType2(2);
        // Exactly the price of a banquet for three, so that one unit less is already too little.
        setStock(600, 600);
        for (int level = 1; level <= 7; ++level) {
            // The items are owned by the fixture's vector, while the camp's store gets a plain
            // pointer. The teardown therefore has to empty the store before the fixture, and the
            // items with it, is destroyed.
            auto item = std::make_unique<CGameItem>();
            item->id = 3000 + level;
            item->isnew = 1;
            item->itemclass = banquet::kItemClass;
            item->etype = 37;
            item->level = level;
            item->namestr = "Dish " + std::to_string(level);
            // There is a single level 7 dish and two of each other, so one banquet with level 7
            // uses up its entry and one with level 1 would leave a piece.
            camp(0)->addItem(item.get(), level == 7 ? 1 : 2);
            // Moving the unique_ptr leaves the item where it is, so the pointer in the store stays
            // good. The dish of level n ends up at items[n - 1].
            items.push_back(std::move(item));
        }
        CBanquetUI::registerPage();
        page = CBanquetUI::getInstance();
        ASSERT_NE(page, nullptr);
        openBaseFrameMenu(kRow, city(1), 0);
        page->showPage(1);
    }
    void TearDown() override
    {
        CBanquetReportUI::destroyInstance();
        CBanquetUI::unregisterPage();
        CBanquetUI::destroyInstance();
        camp(0)->getItemList().clear();
        CCampManager::getInstance()->setItemType2(m_counter);
        setStock(m_money, m_food);
        PageTest::TearDown();
    }
    void setStock(int money, int food)
    {
        city(1)->money = money;
        city(1)->food = food;
    }
    static CGeneral* byId(int id) { return CGeneralManager::getInstance()->getGeneral(id); }
    // The words of the talk box when it shows.
    static std::string talkWords()
    {
        // A talk box that is missing or hidden gives an empty string. The rows are joined without
        // breaks, so a message wrapped over several rows still compares as one text.
        CCommonTalkUI* talk = CCommonTalkUI::getInstance();
        std::string words;
        if (talk == nullptr || !talk->isVisible())
            return words;
        for (const RichLogLine& row : talk->textLog()->lines().lines())
            for (const RichLogRun& run : row)
                words += run.style.text;
        return words;
    }
    // A missing frame button counts as disabled.
    static bool confirmEnabled() { return getFrameButton(0) && getFrameButton(0)->isEnabled(); }
    // The rows come in the list's own order, so a position in the result is also the row number
    // that addToSelection() takes.
    std::vector<void*> listed() const
    {
        std::vector<void*> rows;
        page->list()->getAllItems(rows);
        return rows;
    }
    // Selects the guests by id, in that order.
    void invite(std::initializer_list<int> ids)
    {
        // A guest who is not in the list stops this helper with a failure, but not the test that
        // called it, as a fatal assertion only returns from its own function.
        for (int id : ids) {
            const std::vector<void*> rows = listed();
            auto it = std::find(rows.begin(), rows.end(), byId(id));
            ASSERT_NE(it, rows.end()) << id;
            page->list()->addToSelection(static_cast<int>(it - rows.begin()));
        }
        // The page is told after the whole group is selected; this is where it works out its lines
        // and the confirm button again.
        page->onGuestSelected();
    }
    // Opens the item table and answers it with the item of the level selected (0 for none).
    void answerItemTable(int level, int answer)
    {
        page->chooseItem(nullptr);
        CGameElementList* table = CGameElementList::getEquipList();
        ASSERT_TRUE(table && table->isOpen());
        CGameListVertical3* rows = table->getInnerList();
        // Drops whatever the table selected by itself on opening, so that the level asked for is
        // the only selection.
        rows->clearSelection();
        // The rows are holder records and not items, so the item inside is compared. The test for
        // level > 0 must come first: with level 0 the index level - 1 would lie far outside the
        // vector.
        for (int i = 0; i < rows->getItemCount(); ++i)
            if (level > 0 && static_cast<TItemHolderRecord*>(rows->getItem(i))->item ==
                                 items[static_cast<std::size_t>(level - 1)].get())
                rows->addToSelection(i);
        if (answer == CGameElementList::kConfirm)
            table->confirm(false);
        else
            table->cancel();
    }
    // Gives 0 for a dish whose entry has left the store, the same as for an entry with no pieces.
    int storeCount(int level) const
    {
        for (const CampItemEntry& entry : camp(0)->getItemList())
            if (entry.item == items[static_cast<std::size_t>(level - 1)].get())
                return entry.count;
        return 0;
    }
    static constexpr int kRow = 13;
    static constexpr int kGuests[] = {20, 21, 22, 23, 24, 25, 26, 27};
    CBanquetUI* page = nullptr;
    // Keeps the dishes alive as long as the fixture.
    std::vector<std::unique_ptr<CGameItem>> items;
    int m_money = 0, m_food = 0, m_counter = 0;
};

TEST_F(BanquetPage, TheFrameGetsThePageOfKind46)
{
    cocos2d::Node* made = nullptr;
    CComboProtocol* face = nullptr;
    createTabPage(CBanquetUI::kPageKind, made, face);
    EXPECT_EQ(made, page);
    EXPECT_EQ(face, static_cast<CComboProtocol*>(page));
}

TEST_F(BanquetPage, TheWindowScreensInstallThePageAndTheFamilyTree)
{
    // The registration from SetUp is taken away first, so that a page made below can only come
    // from the installer.
    CBanquetUI::unregisterPage();
    resetTabPageDescriptors();
    installCampaignWindowScreens();
    cocos2d::Node* made = nullptr;
    CComboProtocol* face = nullptr;
    createTabPage(CBanquetUI::kPageKind, made, face);
    EXPECT_EQ(made, page);
    EXPECT_TRUE(CGernalDetailsUI::familyTreeOpener) << "the details screen's button opens the tree";
    removeCampaignWindowScreens();
    // Cleared because it still points to the page from the first call, which would hide that
    // nothing is created now.
    made = nullptr;
    createTabPage(CBanquetUI::kPageKind, made, face);
    EXPECT_EQ(made, nullptr);
    EXPECT_FALSE(CGernalDetailsUI::familyTreeOpener);
    // The page is registered again so that the teardown finds the state SetUp left.
    CBanquetUI::registerPage();
}

TEST_F(BanquetPage, TheItemButtonOpensTheDishesOfTheStoreAndClearDropsTheChoice)
{
    tap(page->itemButton());
    CGameElementList* table = CGameElementList::getEquipList();
    ASSERT_TRUE(table && table->isOpen());
    // One row stands for a kind of dish and not for a piece: the store holds thirteen pieces in
    // seven entries.
    EXPECT_EQ(table->getInnerList()->getItemCount(), 7);
    table->cancel();
    answerItemTable(4, CGameElementList::kConfirm);
    ASSERT_EQ(page->banquetItem(), items[3].get());
    tap(page->clearButton());
    EXPECT_EQ(page->banquetItem(), nullptr);
    EXPECT_EQ(page->itemName()->getString(), pagetext::text(134));
}

TEST_F(BanquetPage, OfficersAwayIllOrDrunkAreNotOffered)
{
    // Each of the three officers fails for a different reason, and officer 20 with none of them
    // shows that the list is not simply empty.
    byId(21)->health = 3;
    byId(22)->setDrunkState(1);
    byId(23)->getWork()->type = 6;
    page->refreshGuestList();
    const std::vector<void*> rows = listed();
    EXPECT_NE(std::find(rows.begin(), rows.end(), byId(20)), rows.end());
    for (int id : {21, 22, 23})
        EXPECT_EQ(std::find(rows.begin(), rows.end(), byId(id)), rows.end()) << id;
    // The fixture's teardown does not reset these fields, so the test does it itself.
    byId(21)->health = 0;
    byId(22)->setDrunkState(0);
    byId(23)->getWork()->type = -1;
}

TEST_F(BanquetPage, ThreeGuestsWithExactly600MoneyAndFoodHoldItAnd599OfEitherDoesNot)
{
    // Guests alone are not enough for the confirm button; the dish is chosen afterwards to show
    // which of the two was missing.
    invite({20, 21, 22});
    EXPECT_FALSE(confirmEnabled()) << "no banquet item yet";
    answerItemTable(7, CGameElementList::kConfirm);
    ASSERT_EQ(page->banquetItem(), items[6].get());
    EXPECT_TRUE(confirmEnabled());
    // Three guests and a level 7 dish make grade 30, hence 30 - 6 to 30 + 6 for the relation and 6
    // - 2 to 6 + 2 for the loyalty.
    EXPECT_NE(shown(page->line(3)).find("+(24~36)"), std::string::npos) << shown(page->line(3));
    EXPECT_NE(shown(page->line(4)).find("+(4~8)"), std::string::npos);
    EXPECT_NE(shown(page->line(1)).find("-600"), std::string::npos);

    // Money and food are each made one short in turn while the other suffices. A change of stock
    // does not come from the page, so it is told to look again before the button is read.
    for (auto [money, food] : {std::pair{599, 600}, {600, 599}}) {
        setStock(money, food);
        page->onGuestSelected();
        EXPECT_FALSE(confirmEnabled()) << money << " " << food;
    }
    setStock(600, 600);
    page->onGuestSelected();
    page->confirmPage(1);
    EXPECT_EQ(city(1)->money, 0);
    EXPECT_EQ(city(1)->food, 0);
    EXPECT_EQ(CCampManager::getInstance()->counters.itemtype2, 1);
    // The level 7 dish was stocked once, so its entry disappears, and the page must drop its
    // choice too, as it would point to a dish the camp no longer has.
    EXPECT_EQ(storeCount(7), 0) << "the last of the dish is gone from the store";
    EXPECT_EQ(page->banquetItem(), nullptr);
    CBanquetReportUI* report = CBanquetReportUI::getInstance();
    ASSERT_TRUE(report->isVisible());
    EXPECT_EQ(report->grade(), 30);
    EXPECT_EQ(report->scenes().size(), 1u);
}

TEST_F(BanquetPage, TwoGuestsEnableConfirmButAreRefusedAndNothingChanges)
{
    // The button looks at less than the confirm does: with two guests it is enabled, and the lower
    // limit of three is applied when confirmPage() runs. The refusal must come before anything is
    // paid or used up.
    invite({20, 21});
    answerItemTable(1, CGameElementList::kConfirm);
    EXPECT_TRUE(confirmEnabled());
    page->confirmPage(1);
    EXPECT_EQ(talkWords(), pagetext::text(9249));
    EXPECT_EQ(city(1)->money, 600);
    EXPECT_EQ(CCampManager::getInstance()->counters.itemtype2, 2);
    EXPECT_EQ(storeCount(1), 2);
    EXPECT_TRUE(page->guests().empty());
    CBanquetReportUI* report = CBanquetReportUI::getInstance();
    // The report may not have been created at all or may exist hidden; both mean that no banquet
    // was held.
    EXPECT_FALSE(report && report->isVisible());

    // The other refusals, in the order they are tried; every confirm refreshes the list, so the guests are
    // invited again.
    invite({20, 21, 22});
    // The refused banquet kept its dish, so it is cleared to reach the refusal for a missing one.
    page->clearItem(nullptr);
    page->confirmPage(1);
    EXPECT_EQ(talkWords(), pagetext::text(9251)) << "three guests but no dish";
    invite({20, 21, 22});
    // No dish is chosen at this point either, yet the answer is about the stock, so the stock is
    // tested before the dish.
    setStock(599, 600);
    page->confirmPage(1);
    EXPECT_EQ(talkWords(), pagetext::text(9250));
    // The stock is still short and the dish still missing, so this answer shows that the counter
    // is tested before both.
    CCampManager::getInstance()->setItemType2(0);
    page->confirmPage(1);
    EXPECT_EQ(talkWords(), pagetext::text(9248));
    EXPECT_EQ(city(1)->food, 600);
}

TEST_F(BanquetPage, CancellingTheItemTableChangesNothing)
{
    invite({20, 21, 22});
    // The row of level 3 is selected when the table is cancelled, so the test shows that a
    // selection counts only with a confirm.
    answerItemTable(3, CGameElementList::kCancel);
    EXPECT_EQ(page->banquetItem(), nullptr) << "a cancel takes no row";
    EXPECT_FALSE(confirmEnabled());
    answerItemTable(2, CGameElementList::kConfirm);
    ASSERT_EQ(page->banquetItem(), items[1].get());
    answerItemTable(5, CGameElementList::kCancel);
    EXPECT_EQ(page->banquetItem(), items[1].get()) << "a cancel keeps the chosen item";
    EXPECT_TRUE(confirmEnabled());
    EXPECT_EQ(page->itemName()->getString(), "Dish 2");
    // A confirm without a row clears the choice, says so and leaves the table open.
    answerItemTable(0, CGameElementList::kConfirm);
    EXPECT_EQ(page->banquetItem(), nullptr);
    EXPECT_FALSE(confirmEnabled());
    EXPECT_TRUE(CGameElementList::getEquipList()->isOpen());
    // Closed by hand, as the confirm left the table open and it would otherwise stay so after the
    // test.
    CGameElementList::getEquipList()->closeList();
}

// Adds to the page tests a way to hold a whole banquet and a scheduler that moves only when the
// test says so.
class BanquetReport : public BanquetPage {
protected:
    void holdWith(std::initializer_list<int> ids, int level)
    {
        invite(ids);
        answerItemTable(level, CGameElementList::kConfirm);
        page->confirmPage(1);
        report = CBanquetReportUI::getInstance();
        ASSERT_TRUE(report && report->isVisible());
    }
    // Moves the scheduler clock on in steps of a tenth of a second.
    static void advance(float seconds)
    {
        // Small steps matter: a timer started by one step gets its own ticks from the following
        // ones, as it would from the frames of the running game.
        for (float t = 0; t < seconds; t += 0.1f)
            cocos2d::Director::getInstance()->getScheduler()->update(0.1f);
    }
    std::string logText() const
    {
        // Each row ends with a line break, so a search cannot match words that belong to two
        // different rows.
        std::string words;
        for (const RichLogLine& row : report->log()->lines().lines()) {
            for (const RichLogRun& run : row)
                words += run.style.text;
            words += "\n";
        }
        return words;
    }
    // The guests who got drunk are left out of the next list: everyone sobers up.
    void soberUp()
    {
        for (int id : kGuests)
            byId(id)->setDrunkState(0);
        page->refreshGuestList();
    }
    CBanquetReportUI* report = nullptr;
};

TEST_F(BanquetReport, ScenesByGuestNumber)
{
    // A fixed seed makes the drawn scenes and the drunken guests the same in each run.
    seedRandom(7);
    setStock(50000, 50000);
    // Three banquets are held below and each takes one from the counter.
    CCampManager::getInstance()->setItemType2(3);
    holdWith({20, 21, 22}, 1);
    EXPECT_EQ(report->scenes().size(), 1u);
    report->close();
    soberUp();
    holdWith({20, 21, 22, 23, 24}, 2);
    EXPECT_EQ(report->scenes().size(), 2u);
    report->close();
    soberUp();
    // General 1 is the leader. With him there are nine guests, which gives three scenes, and he
    // counts as a guest although no scene may use him.
    holdWith({1, 20, 21, 22, 23, 24, 25, 26, 27}, 3);
    EXPECT_EQ(report->scenes().size(), 3u);
    for (const BanquetScene& scene : report->scenes())
        for (const CGeneral* who : scene.participants)
            EXPECT_NE(who, leader(0)) << "the leader takes part in no drawn scene";
}

TEST_F(BanquetReport, ClosingAtOnceSettlesEveryGuestButTheLeaderExactlyOnce)
{
    seedRandom(3);
    // Three guests with a level 1 dish make grade 3, the leader among them.
    holdWith({1, 20, 21}, 1);
    const int grade = report->grade();
    ASSERT_EQ(grade, 3);
    const int leaderLoyalty = leader(0)->getLoyalty();
    // Closed before the clock has moved, so no scene has played. The gains must still be paid, but
    // without a line in the log.
    report->close();
    EXPECT_TRUE(report->isSettled());
    EXPECT_EQ(report->linesWritten(), 0) << "no scene and no settlement line";
    // Worked out for guest 20 and used for 21 as well, since the fixture gave both the same
    // interest and compatibility. The checks count the relation from 0 and the loyalty from 50.
    const banquet::Gains expected = banquet::gains(*byId(20), leader(0), grade);
    for (int id : {20, 21}) {
        EXPECT_EQ(byId(id)->getRelationWithLeader(), expected.relation) << id;
        EXPECT_EQ(byId(id)->getLoyalty(), 50 + expected.loyalty) << id;
    }
    EXPECT_EQ(leader(0)->getLoyalty(), leaderLoyalty);
    report->close();
    for (int id : {20, 21}) {
        EXPECT_EQ(byId(id)->getRelationWithLeader(), expected.relation) << "a second close adds nothing";
        EXPECT_EQ(byId(id)->getLoyalty(), 50 + expected.loyalty);
    }
}

TEST_F(BanquetReport, OnTheClockAScenePlaysAfterTwoSecondsAndTheSettlementAfterTheLast)
{
    seedRandom(11);
    setStock(50000, 50000);
    holdWith({20, 21, 22, 23, 24, 25, 26, 27}, 4);
    const std::size_t scenes = report->scenes().size();
    ASSERT_GE(scenes, 1u);
    // -1 means that no scene has played yet.
    EXPECT_EQ(report->sceneIndex(), -1);
    // 1.9 seconds are just short of the wait of two; the 0.6 after them bring the clock to 2.5,
    // enough for the first scene but not the second.
    advance(1.9f);
    EXPECT_EQ(report->linesWritten(), 0);
    // A timer's first tick only starts its clock, and the step comes a hop after the wait.
    advance(0.6f);
    EXPECT_EQ(report->sceneIndex(), 0);
    EXPECT_EQ(report->linesWritten(), 1);
    // A guest already drunk when the settlement comes always ends drunk.
    byId(21)->setDrunkState(1);
    // Allows 3.5 seconds for each scene, so three scenes get 10.5, which covers the scenes still
    // to come and the settlement after them.
    advance(3.5f * static_cast<float>(scenes));
    EXPECT_TRUE(report->isSettled());
    EXPECT_NE(logText().find(pagetext::fullName(byId(21)) + " (drunk)"), std::string::npos) << logText();
    EXPECT_EQ(report->linesWritten(), static_cast<int>(scenes) + 8) << "a line for each scene and each guest";
    // Read after the settlement has paid its gains, so any further payment by close() would show.
    const int relation = byId(20)->getRelationWithLeader();
    report->close();
    EXPECT_EQ(byId(20)->getRelationWithLeader(), relation) << "closing after the settlement adds nothing";
}

} // namespace
