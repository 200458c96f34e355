/*
 * Drives the battle menu through its entries and its back step, and watches the results in the
 * widgets of a small panel and in a recording substitute for the screens the menu opens. Entries
 * are added first, then a page is shown or an entry is clicked by its number. Screens that wait
 * for the player hand over a callback, which the tests call themselves to play the closing or the
 * answer. The recorder is installed globally in setup, and the former screens are put back in
 * teardown.
 */
#include <gtest/gtest.h>

#include "BattleLayerFixtures.h"
#include "general/CBattleSkillTable.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "world/CCamp.h"
#include "world/CCity.h"
#include "map/CBattleInputController.h"
#include "map/IBattleMenuScreens.h"

#include "ui/UIButton.h"
#include "ui/UILayout.h"
#include "ui/UIScrollView.h"

namespace {

// What the menu asked of the screens above it.
class RecordingMenuScreens : public IBattleMenuScreens {
public:
    void StyleMenuButton(cocos2d::ui::Button*, int style) override { styles.push_back(style); }
    void ShowGeneralList(const std::vector<int>& ids, Closed c) override
    {
        generals = ids;
        // The callback is kept and not called, so the menu stays blocked until the test runs it.
        closed = std::move(c);
    }
    void ShowTroopTable(const std::vector<TroopRow>& rows, Closed c) override
    {
        troops = rows;
        closed = std::move(c);
    }
    void ShowArmyTypeList(const std::vector<int>& types) override { armyTypes = types; }
    void ShowSettings(int mask, Closed c) override
    {
        settingsMask = mask;
        closed = std::move(c);
    }
    // Of the two callbacks only the answer is kept; shown is dropped without being called.
    void ShowQuery(int generalId, const std::string& text, std::function<void(int)> a, Closed shown) override
    {
        queryGeneral = generalId;
        queryText = text;
        answered = std::move(a);
        (void)shown;
    }
    void CloseQuery() override { ++closes; }
    // Alternates by counting: the first call returns true, the second false.
    bool ToggleTalkBubbles() override { return ++bubbleToggles % 2 == 1; }

    std::vector<int> styles, generals, armyTypes;
    std::vector<TroopRow> troops;
    Closed closed;
    std::function<void(int)> answered;
    int settingsMask = 0, queryGeneral = -1, closes = 0, bubbleToggles = 0;
    std::string queryText;
};

// A general record put in play under an id for one test, and taken out again.
struct TestGeneral {
    explicit TestGeneral(int id) : id(id)
    {
        // The record comes from the manager's pool, so this struct neither allocates nor frees it;
        // it resets the record on the way in and on the way out.
        general = CGeneralManager::getInstance()->getPooledGeneral(id);
        general->reset();
        CGeneralManager::getInstance()->getSlots()[id] = general;
    }
    ~TestGeneral()
    {
        general->reset();
        general->camp = nullptr;
        general->city = nullptr;
        // With the slot empty again, a later test finds no general under this id.
        CGeneralManager::getInstance()->getSlots()[id] = nullptr;
    }
    int id;
    CGeneral* general;
};

class EnergyMember : public FakeMember {
public:
    // Adds up signed changes, so a gain and a cost made in separate calls show as their net sum.
    void addEnergy(int d) override { energy += d; }
    int energy = 0;
};

// A bare layer with a menu panel (its scroll view, tag 3, and back button, tag 5) and recording screens.
class BattleMenuTest : public BattleLayerTest {
protected:
    void SetUp() override
    {
        BattleLayerTest::SetUp();
        previousScreens = setBattleMenuScreens(&screens);
        DestroyInputController();
        GetInputController()->InitController(layer);
        panel = cocos2d::ui::Layout::create();
        // create() returns an autoreleased object and the panel has no parent, so this reference
        // keeps it alive until the release in TearDown. The scroll view and the button are held by
        // the panel as its children.
        panel->retain();
        scroll = cocos2d::ui::ScrollView::create();
        scroll->setContentSize(
            cocos2d::Size(330, 300)); // lower than three buttons: the inner container is not stretched
        scroll->setTag(3);
        panel->addChild(scroll);
        back = cocos2d::ui::Button::create();
        back->setTag(5);
        panel->addChild(back);
        layer->m_menuPanel = panel;
        layer->m_menuLayout = scroll;
    }
    void TearDown() override
    {
        // The layer lets go of its pointers first, because releasing the panel can destroy it
        // together with its children.
        layer->m_menuPanel = nullptr;
        layer->m_menuLayout = nullptr;
        panel->release();
        DestroyInputController();
        // The recorder is a member of this fixture and dies with it, so it must not stay
        // installed.
        setBattleMenuScreens(previousScreens);
        BattleLayerTest::TearDown();
    }

    RecordingMenuScreens screens;
    IBattleMenuScreens* previousScreens = nullptr;
    cocos2d::ui::Layout* panel = nullptr;
    cocos2d::ui::ScrollView* scroll = nullptr;
    cocos2d::ui::Button* back = nullptr;
};

TEST_F(BattleMenuTest, APageOfThreeEntriesStacksItsButtonsWithGaps)
{
    // 349 fits three buttons of 103 with two gaps of 20: 3 * 103 + 2 * 20. Half of 103 is the 51.5
    // used for the centres below.
    EXPECT_FLOAT_EQ(CMapLayer::MenuInnerHeight(3), 349);
    // The checks below show what the arguments do: a second argument of 0 disables Wait, a third
    // of 6 gives Weather style 110 instead of 109, and a fourth of 1 keeps the last entry off page
    // 0.
    layer->AddMenuEntry(0, 1, 0, 0, 1, "Attack");
    layer->AddMenuEntry(1, 0, 0, 0, 1, "Wait");
    layer->AddMenuEntry(2, 1, 6, 0, 1, "Weather");
    layer->AddMenuEntry(3, 1, 0, 1, 1, "On another page");
    layer->ShowMenuLevel(0, 1, false);
    EXPECT_FLOAT_EQ(scroll->getInnerContainerSize().height, 349);
    ASSERT_EQ(scroll->getChildrenCount(), 3u);
    auto* first = dynamic_cast<cocos2d::ui::Button*>(scroll->getChildByTag(0));
    auto* third = dynamic_cast<cocos2d::ui::Button*>(scroll->getChildByTag(2));
    ASSERT_TRUE(first && third);
    // In cocos2d-x y grows upwards, so the first entry has the largest value, 297.5, and the third
    // ends the stack at 51.5.
    EXPECT_FLOAT_EQ(first->getPositionY(), 349 - 51.5f);
    EXPECT_FLOAT_EQ(third->getPositionY(), 51.5f);
    EXPECT_FALSE(dynamic_cast<cocos2d::ui::Button*>(scroll->getChildByTag(1))->isEnabled());
    EXPECT_EQ(screens.styles, (std::vector<int>{109, 109, 110}));
    EXPECT_FALSE(back->isEnabled());
    EXPECT_TRUE(panel->isVisible());
    // In the battle screen's list, taller than three buttons, they still start at its top edge, not at the
    // bottom under an empty band.
    scroll->setContentSize(cocos2d::Size(310, 430));
    // The page is shown again on the same scroll view; a count of still three means the earlier
    // buttons were removed first.
    layer->ShowMenuLevel(0, 1, false);
    ASSERT_EQ(scroll->getChildrenCount(), 3u);
    // The container takes the view's 430 because 349 is lower. The 81 left over lies below the
    // buttons, so the centres move up to 378.5 and 132.5.
    EXPECT_FLOAT_EQ(scroll->getInnerContainerSize().height, 430);
    EXPECT_FLOAT_EQ(scroll->getChildByTag(0)->getPositionY(), 430 - 51.5f);
    EXPECT_FLOAT_EQ(scroll->getChildByTag(2)->getPositionY(), 430 - 349 + 51.5f);
    // An empty page shows an empty panel.
    layer->ShowMenuLevel(5, 5, true);
    EXPECT_EQ(scroll->getChildrenCount(), 0u);
    EXPECT_TRUE(back->isEnabled());
}

TEST_F(BattleMenuTest, AVariantEntryOpensTheNextPageOfItsGroupAndBackReturns)
{
    // Weather lies on page 1 in group 2 and names group 6, so clicking it leads to page 2, group
    // 6, where Rain was put.
    const int weather = layer->AddMenuEntry(7, 1, 6, 1, 2, "Weather");
    layer->AddMenuEntry(3, 1, 0, 2, 6, "Rain");
    layer->ShowMenuLevel(1, 2, true);
    layer->OnMenuEntryClicked(weather);
    EXPECT_EQ(layer->m_menuPage, 2);
    EXPECT_EQ(layer->m_menuGroup, 6);
    EXPECT_EQ(scroll->getChildrenCount(), 1u);
    // Going back must restore the group along with the page: 2 and 6 become 1 and 2, then 0 and 0.
    layer->OnMenuBack();
    EXPECT_EQ(layer->m_menuPage, 1);
    EXPECT_EQ(layer->m_menuGroup, 2);
    layer->OnMenuBack();
    EXPECT_EQ(layer->m_menuPage, 0);
    EXPECT_EQ(layer->m_menuGroup, 0);
    // Back on the first page closes the menu and ends the pick it was for.
    GetInputController()->SetMode(CBattleInputController::kPickCommand);
    layer->ShowMenuLevel(0, 1, false);
    layer->OnMenuBack();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(GetInputController()->GetCommand(), CBattleInputController::kCommandCancel);
}

TEST_F(BattleMenuTest, TheWeatherStrategyChangesTomorrowOnceADay)
{
    auto* member = new EnergyMember;
    members.emplace_back(member);
    CBattleUnit* unit = addUnit(kSideFirst, 1, 1, 3, 3);
    // The recorder replaces the member that addUnit gave the unit, so it is set after that call.
    unit->m_member = member;
    layer->SetSelectedUnit(unit);
    layer->m_round = 10;
    // Round 11 is tomorrow, since m_round is 10. Starting from kind 0 and wind 2, the checks can
    // tell that the strategy changes the kind and leaves the wind alone.
    layer->SetRoundWeather(11, 0, 2);
    const int rain = layer->AddMenuEntry(3, 1, 0, 2, 6, "Rain");
    const int snow = layer->AddMenuEntry(5, 1, 0, 2, 6, "Snow");
    layer->OnMenuEntryClicked(rain);
    int kind = -1, wind = -1;
    layer->GetRoundWeather(11, kind, wind);
    EXPECT_EQ(kind, 3);
    EXPECT_EQ(wind, 2);
    const TBattleSkill* skill = CBattleSkillTable::getInstance()->getSkill(404);
    // The sum starts at 0, so the changes must add up to 10 less the skill's points, or to plain
    // 10 if the table has no skill 404.
    EXPECT_EQ(member->energy, 10 - (skill ? skill->SkillPoint : 0));
    EXPECT_TRUE(GetInputController()->IsCommand(12));
    // Snow's first argument is 5, so a second strategy that was accepted would show as kind 5.
    layer->OnMenuEntryClicked(snow);
    layer->GetRoundWeather(11, kind, wind);
    EXPECT_EQ(kind, 3) << "a second strategy the same day is ignored";
}

TEST_F(BattleMenuTest, TheListsNameTheTroopsGeneralsAndTheirCloseFreesTheMenu)
{
    CBattleUnit* a = addUnit(kSideFirst, 1, 11, 1, 1);
    members.back()->viceId = 12;
    addUnit(kSideFirst, kCategoryMachine, 13, 2, 1);
    addUnit(kSideSecond, 2, 14, 3, 1, 49);
    CBattleUnit* b = addUnit(kSideSecond, 2, 15, 4, 1);
    const int list = layer->AddMenuEntry(0, 1, 0, 0, 3, "Generals");
    const int table = layer->AddMenuEntry(1, 1, 0, 0, 3, "Troops");
    const int types = layer->AddMenuEntry(2, 1, 0, 0, 3, "Army types");
    layer->OnMenuEntryClicked(list);
    // 11 and his vice 12 come from one unit. 13 on the machine and 14 on the unit of army type 49
    // are left out, so 15 follows.
    EXPECT_EQ(screens.generals, (std::vector<int>{11, 12, 15}));
    EXPECT_EQ(layer->m_menuModalOpen, 1);
    EXPECT_TRUE(layer->MenuEntries().empty()) << "the menu closes first";
    // 0x100 is not zero but its low byte is. Keeping the whole value would leave the flag set and
    // the menu blocked.
    screens.closed(0x100);
    EXPECT_EQ(layer->m_menuModalOpen, 0) << "the low byte of the close value";
    (void)table;
    (void)types;
    // Each troop is listed under the camp and city of its side's last unit led by a general (the machine's, on
    // the player's side): he marches for a camp from its city; the other side's has no camp.
    TestGeneral ours(13), theirs(15);
    CCamp camp;
    camp.id = 4;
    CCity city;
    city.id = 9;
    ours.general->camp = &camp;
    ours.general->city = &city;
    // The first click emptied the menu, so the numbers in table and types no longer name an entry.
    // This one is added afresh and, being alone, has number 0.
    layer->AddMenuEntry(1, 1, 0, 0, 3, "Troops");
    layer->OnMenuEntryClicked(0);
    ASSERT_EQ(screens.troops.size(), 2u);
    EXPECT_EQ(layer->m_menuModalOpen, 1);
    EXPECT_EQ(screens.troops[0].unit, a);
    EXPECT_EQ(screens.troops[0].campId, 4);
    EXPECT_EQ(screens.troops[0].cityId, 9);
    EXPECT_EQ(screens.troops[1].unit, b);
    // This general was reset and given neither camp nor city, and -1 stands for none.
    EXPECT_EQ(screens.troops[1].campId, -1);
    EXPECT_EQ(screens.troops[1].cityId, -1);
    // The camp and the city are declared after the two records and so are destroyed before them;
    // the pointers are cleared while both still exist.
    ours.general->camp = nullptr;
    ours.general->city = nullptr;
    layer->AddMenuEntry(2, 1, 0, 0, 3, "Army types");
    layer->OnMenuEntryClicked(0);
    EXPECT_EQ(screens.armyTypes,
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 13, 14, 15, 16, 17, 18, 19, 25, 26, 27, 28, 29, 31}));
}

TEST_F(BattleMenuTest, WithoutAGeneralOnBothSidesTheTroopTableStaysShut)
{
    addUnit(kSideFirst, 1, 11, 1, 1);
    // General id 0 means nobody leads this unit, and one side without a general is enough to keep
    // the table shut.
    addUnit(kSideSecond, 2, 0, 4, 1);
    layer->AddMenuEntry(1, 1, 0, 0, 3, "Troops");
    layer->OnMenuEntryClicked(0);
    EXPECT_TRUE(screens.troops.empty());
    // An empty std::function tests false, so this shows that the screen was not called at all;
    // empty rows alone could also come from a call without rows.
    EXPECT_FALSE(screens.closed);
    EXPECT_EQ(layer->m_menuModalOpen, 0) << "no table is up to free the menu again";
}

TEST_F(BattleMenuTest, TheRetreatQuestionAndTheSpeedButton)
{
    layer->AddMenuEntry(1, 1, 0, 0, 4, "Retreat");
    layer->OnMenuEntryClicked(0);
    EXPECT_EQ(layer->m_menuModalOpen, 1);
    // An assertion that stops the test, because calling an empty std::function throws.
    ASSERT_TRUE(screens.answered);
    // Both answers are played on the same question: 0 closes it and requests no end, 1 sets the
    // request.
    screens.answered(0);
    EXPECT_EQ(screens.closes, 1);
    EXPECT_EQ(layer->m_endRequested, 0);
    screens.answered(1);
    EXPECT_EQ(layer->m_endRequested, 1);

    layer->ToggleBattleSpeed();
    EXPECT_EQ(layer->GetBattleSpeed(), 2);
    layer->ToggleBattleSpeed();
    EXPECT_EQ(layer->GetBattleSpeed(), 1);
}

} // namespace
