// The screens after a fight over the test world: the statement's buttons by mode, siege, result and side, its
// figures, the reward drawn and shown, the loot and sack of a conquered city, the result details, the way the
// window's answer closes them before the fight goes on, and the quick duel's playback.
#include "../PageFixture.h"

#include "battlefield/CBattleFieldInfoManager.h"
#include "common/FormatText.h"
#include "common/GameRandom.h"
#include "common/LanguageManager.h"
#include "game/CCombatStatistics.h"
#include "game/CampConquest.h"
#include "general/CWork.h"
#include "game/TurnAnnouncements.h"
#include "game/TurnServices.h"
#include "game/WarSpoils.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CItemManager.h"
#include "common/XMLDocment.h"
#include "general/CGeneral.h"
#include "general/CTroops.h"
#include "gui/battle/CBattleResultDetailUI.h"
#include "gui/battle/CBattleRewardUI.h"
#include "gui/battle/CBattleStatementUI.h"
#include "gui/battle/CBattleStatementUI_1.h"
#include "gui/duel/CAutoSoloBattleUI.h"
#include "gui/framework/OpenScreenStack.h"
#include "launch/CampaignWindowScreens.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/GameSettings.h"
#include "world/WorldNotices.h"

#include "ui/UIButton.h"
#include "ui/UIScrollView.h"
#include "ui/UISlider.h"
#include "ui/UIText.h"

#include <string>
#include <vector>

namespace {

// The work type of a march; its counterpart for a city's defending force is 7. buildGroups adds
// the city's own group in a siege only when the defender has the latter.
constexpr int kMarch = 6;

// Gives null when no screen is open, so a check that a closed screen is no longer on top also
// holds on an empty stack.
cocos2d::Node* topScreen()
{
    const OpenScreenEntry* top = topOpenScreen();
    return top ? top->screen : nullptr;
}
constexpr int kCityForce = 7;

// Stands for the moment after a fight: two works with troops, the statistics of their units, and
// the statement with a delegate that notes each answer in codes. Tests choose the outcome through
// setupButtons or showMarch, press buttons by tag and compare the codes and texts.
class AfterFight : public pagetest::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        statement = CBattleStatementUI::getInstance();
        ASSERT_NE(statement, nullptr);
        // The delegate is used up by the first answer, so a test that expects a further one has to
        // set a new delegate before pressing again.
        statement->setQueryDelegate(new galehold::CFunctionDelegate<int>([this](int code) { codes.push_back(code); }));
        // The player's march from city 1 against camp 1's city 3, met by its defending force.
        mine = force(leader(0), kMarch, {4000, 2000});
        theirs = force(officer(3), kCityForce, {3000});
        mine->targetCity = city(3);
        // This has to follow both force calls, because the statistics are keyed by the addresses
        // of the units those calls create.
        setStatistics({{1500, 1000, 1}, {900, 200, 0}}, {{2500, 700, 0}});
    }
    void TearDown() override
    {
        // A test may set one of the works to null once the fight has ended it, hence the check.
        // The works belong to their generals, so they are reset and not deleted.
        for (CWork* w : {mine, theirs})
            if (w)
                w->reset();
        CBattleStatementUI::setCaptivesOpener(nullptr);
        CBattleStatementUI::destroyInstance();
        CBattleStatementUI_1::destroyInstance();
        CBattleResultDetailUI::destroyInstance();
        CBattleRewardUI::destroyInstance();
        CAutoSoloBattleUI::destroyInstance();
        // The last statistics are global and keyed by unit addresses in the works reset above; an
        // empty record keeps the next test from reading them.
        battlespoils::lastCombatStatistics() = CCombatStatistics();
        PageTest::TearDown();
    }
    // Turns a general's own work into a force with one unit per entry of soldiers. The troops are
    // reset first, so it may be called again for the same general, but statistics keyed to the old
    // units must then be set anew.
    CWork* force(CGeneral* g, int type, const std::vector<int>& soldiers)
    {
        CWork* w = g->getWork();
        w->setType(type);
        w->troops.reset();
        w->troops.leader = g;
        for (std::size_t i = 0; i < soldiers.size(); ++i) {
            CArmyUnit unit;
            // The general leads the first unit himself. The further ones go to officer 1 for the
            // player's leader and to officer 4 for anyone else, so the two forces never share a
            // general.
            unit.setGeneral(i == 0 ? g : officer(g == leader(0) ? 1 : 4));
            unit.armyType = 1;
            unit.soldiers = soldiers[i];
            w->troops.addArmy(unit);
        }
        return w;
    }
    // {origin, kill, prison} per unit of the player's march and of the defenders.
    void setStatistics(const std::vector<CCombatStatistics::TArmyInfo>& ours,
                       const std::vector<CCombatStatistics::TArmyInfo>& others)
    {
        CCombatStatistics stats(mine, theirs, city(3));
        // Entry i belongs to unit i, so a list must not be longer than the force. A shorter or
        // empty list just leaves the remaining units without a record.
        for (std::size_t i = 0; i < ours.size(); ++i)
            stats.armyInfo[&mine->troops.units[i]] = ours[i];
        if (theirs)
            for (std::size_t i = 0; i < others.size(); ++i)
                stats.armyInfo[&theirs->troops.units[i]] = others[i];
        stats.generalExp[leader(0)] = 120;
        battlespoils::copyLastCombatStatistics(stats);
    }
    // Reads the three command slots from first to last and returns the tags of the visible ones,
    // so a comparison checks the order of the buttons as well as the choice.
    std::vector<int> shownCodes() const
    {
        std::vector<int> out;
        for (int i = 0; i < 3; ++i)
            if (statement->slot(i)->isVisible())
                out.push_back(statement->slot(i)->getTag());
        return out;
    }
    std::string caption(int slot) const
    {
        auto* t = dynamic_cast<cocos2d::ui::Text*>(statement->slot(slot)->getChildByTag(0));
        return t ? t->getString() : "";
    }
    static std::string text(int id) { return CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(id)); }
    // A statement of the player's march with rewards off (the draws stay for the tests that count them).
    void showMarch(int siege, int result, int extraFoe = 0, int drawReward = 0)
    {
        // The buttons are set up first, then the works are handed over, then the screen is shown.
        // A reward, if asked for, is already drawn in the first of these calls.
        statement->setupButtons(1, siege, result, 1, 0, drawReward, extraFoe);
        statement->setFightWorks(mine, theirs, siege);
        statement->showStatement();
    }

    CBattleStatementUI* statement = nullptr;
    CWork* mine = nullptr;
    CWork* theirs = nullptr;
    std::vector<int> codes;
};

TEST_F(AfterFight, TheCommandButtonsFollowModeSiegeResultAndSide)
{
    struct Case {
        int manual, siege, result, extraFoe;
        std::vector<int> marching, defending;
    };
    // Each row gives manual, siege, result and extraFoe, then the codes for the marching and for
    // the defending side. An extra foe in a siege leaves 101 alone for both sides. The mode
    // matters too: a field battle with result 3 reads 105, 101, 102 when manual and 102, 101, 105
    // otherwise.
    const Case cases[] = {
        {1, 0, 3, 0, {105, 101, 102}, {101, 105}}, {1, 0, 2, 0, {101}, {101}},
        {1, 1, 3, 0, {100, 101, 105}, {103}},      {1, 1, 3, 1, {101}, {101}},
        {1, 1, 2, 0, {101}, {104}},                {1, 1, 2, 1, {101}, {101}},
        {0, 0, 3, 0, {102, 101, 105}, {101}},      {0, 0, 2, 0, {101}, {101}},
        {0, 1, 3, 0, {100, 101, 105}, {105, 103}}, {0, 1, 3, 1, {101}, {101}},
        {0, 1, 2, 0, {101}, {104}},                {0, 1, 2, 1, {101}, {101}},
    };
    for (const Case& c : cases)
        for (int marching : {1, 0}) {
            SCOPED_TRACE(testing::Message() << "mode " << c.manual << " siege " << c.siege << " result " << c.result
                                            << " extra " << c.extraFoe << " marching " << marching);
            statement->setupButtons(marching, c.siege, c.result, c.manual, 0, 0, c.extraFoe);
            const std::vector<int>& expected = marching ? c.marching : c.defending;
            EXPECT_EQ(shownCodes(), expected);
            for (std::size_t i = 0; i < expected.size(); ++i)
                EXPECT_EQ(caption(static_cast<int>(i)), text(CBattleStatementUI::captionTextId(expected[i])));
        }
    // The player's won field battle: captions 117, 51, 54.
    statement->setupButtons(1, 0, 3, 1, 0, 0, 0);
    EXPECT_EQ(caption(0), text(117));
    EXPECT_EQ(caption(1), text(51));
    EXPECT_EQ(caption(2), text(54));
    // Another result sets no banner and shows no command.
    statement->setupButtons(1, 0, 5, 1, 0, 0, 0);
    EXPECT_TRUE(shownCodes().empty());
}

TEST_F(AfterFight, EachCommandReportsItsCodeAndAWonSiegeLeadsToTheLootInstead)
{
    showMarch(0, 3);
    // A won field battle: nothing of a taken city is offered.
    EXPECT_EQ(shownCodes(), (std::vector<int>{105, 101, 102}));
    EXPECT_FALSE(statement->button(CBattleStatementUI::kSackTag)->isVisible());
    // Three presses, but only the first is answered: 105 reports 14, and the other two find no
    // delegate any more.
    for (int tag : {105, 102, 101})
        statement->press(tag);
    EXPECT_EQ(codes, (std::vector<int>{14}));
    // One answer per asking: the delegate went with the first.
    EXPECT_FALSE(statement->hasQueryDelegate());

    const struct {
        int tag, code;
    } reports[] = {{100, 7}, {102, 9}, {103, 10}, {104, 8}, {105, 14}};
    for (const auto& r : reports) {
        codes.clear();
        statement->setQueryDelegate(new galehold::CFunctionDelegate<int>([this](int code) { codes.push_back(code); }));
        // press goes by the tag and not by what is visible: 100, 103 and 104 are not among the
        // commands shown for this field battle, yet they report their codes. 101 is left out of
        // the table because its effect depends on the siege.
        statement->press(r.tag);
        EXPECT_EQ(codes, (std::vector<int>{r.code})) << "tag " << r.tag;
    }

    codes.clear();
    // The loop's last press used up its delegate, so the siege needs a new one. It must last
    // through the loot panel, the cancel and the sack, since none of the steps before confirmSack
    // may answer.
    statement->setQueryDelegate(new galehold::CFunctionDelegate<int>([this](int code) { codes.push_back(code); }));
    showMarch(1, 3);
    EXPECT_EQ(shownCodes(), (std::vector<int>{100, 101, 105}));
    EXPECT_TRUE(statement->button(CBattleStatementUI::kSackTag)->isVisible()) << "the attacker is the player";
    // Slot 1 holds code 101, as the list checked above shows. The tap goes through the real
    // button, where other steps call press directly.
    tap(statement->slot(1));
    EXPECT_TRUE(codes.empty()) << "101 of a won siege reports nothing yet";
    EXPECT_FALSE(statement->isVisible());
    CBattleStatementUI_1* second = CBattleStatementUI_1::existing();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isVisible());
    EXPECT_TRUE(second->panel(CBattleStatementUI_1::kLootPanel)->isVisible());
    // Cancelling brings the statement back without an answer, so the player can still choose the
    // sack. The second screen is the same instance throughout and only swaps its panels.
    second->cancelLoot();
    EXPECT_TRUE(statement->isVisible());
    statement->press(CBattleStatementUI::kSackTag);
    EXPECT_TRUE(second->panel(CBattleStatementUI_1::kSackPanel)->isVisible());
    EXPECT_FALSE(second->panel(CBattleStatementUI_1::kLootPanel)->isVisible());
    second->confirmSack();
    EXPECT_EQ(codes, (std::vector<int>{8})) << "the sack reports 8";
}

TEST_F(AfterFight, KilledFiguresFollowTheSettingAndNeverExceedTheStart)
{
    // The share taken off the kills at each setting level. Level 3 takes half: 1200 kills read 600
    // and the 700 on the other side read 350.
    const float factors[6] = {0.1f, 0.2f, 0.3f, 0.5f, 0.7f, 0.8f};
    // Unit kills 1000 + 200 against a start of 1500 + 900: the reduced kills stay below the start.
    for (int level = 0; level <= 5; ++level) {
        CCampManager::getInstance()->setSetting(kSoldierHurtPercent, level);
        showMarch(0, 3);
        // The expected value uses the same float arithmetic and the same cut to an int, so a
        // product that lands just under a whole number is rounded down on both sides of the
        // comparison.
        EXPECT_EQ(statement->text(205), std::to_string(static_cast<int>(1200 * (1 - factors[level])))) << level;
        EXPECT_EQ(statement->text(305), std::to_string(static_cast<int>(700 * (1 - factors[level])))) << level;
    }
    // At level 2 a kill of 1000 from a start of 500 is cut to the start.
    CCampManager::getInstance()->setSetting(kSoldierHurtPercent, 2);
    setStatistics({{500, 1000, 0}}, {{2500, 0, 0}});
    // Only the first unit of 4000 counts now, so start and troops no longer fit together: the
    // kills of 1000 * 0.7 = 700 are cut to the start of 500, and the loss reads 500 - 4000 =
    // -3500.
    mine->troops.count = 1;
    showMarch(0, 3);
    EXPECT_EQ(statement->text(202), "500");
    EXPECT_EQ(statement->text(205), "500");
    EXPECT_EQ(statement->text(203), "4000");
    EXPECT_EQ(statement->text(204), "-3500");
    // Without a defender the left start is the troops now: no losses; the right column reads zeros.
    statement->setFightWorks(mine, nullptr, 0);
    EXPECT_EQ(statement->text(202), "4000");
    EXPECT_EQ(statement->text(204), "0");
    EXPECT_EQ(statement->text(302), "0");
    EXPECT_EQ(statement->text(301), "");
}

TEST_F(AfterFight, EachSideCountsTheGeneralsItTookFromTheOther)
{
    // A capture stands against the beaten unit: the defenders lost two generals, the march one.
    setStatistics({{1500, 1000, 1}, {900, 200, 0}}, {{2500, 700, 2}});
    showMarch(1, 3);
    EXPECT_EQ(statement->text(206), "2");
    EXPECT_EQ(statement->text(306), "1");
}

TEST_F(AfterFight, AgainstAnExtraCityCapitalOnlyTurningBackIsOfferedAndNothingIsWon)
{
    // Camp 1 rules from an extra city; the march took its officer.
    CCity* seat = addExtraCity(110, 3, 3);
    seat->setCamp(camp(1));
    // The seat needs all three links: its camp, a place in the camp's list of cities, and the role
    // of capital.
    camp(1)->getCities().push_back(seat);
    camp(1)->capital = seat;
    CGeneral* taken = officer(4);
    mine->capturedNow = {taken};
    CCampManager* camps = CCampManager::getInstance();
    // A copy of the token counters taken before the draws; together with the strengthen size it
    // shows that neither kind of reward was granted.
    const std::vector<int> before(std::begin(camps->calltype), std::end(camps->calltype));
    const int strengthen = camp(0)->getStrengthenSize();
    // A single draw could miss by chance. Thirty seeds with drawReward set to 1 and still no index
    // make it clear that the extra foe suppresses the draw.
    for (int seed = 1; seed <= 30; ++seed) {
        seedRandom(seed);
        statement->setupButtons(1, 1, 3, 1, 0, 1, 1);
        EXPECT_EQ(statement->rewardIndex(), -1) << "no reward is drawn, seed " << seed;
    }
    EXPECT_EQ(std::vector<int>(std::begin(camps->calltype), std::end(camps->calltype)), before);
    EXPECT_EQ(camp(0)->getStrengthenSize(), strengthen);
    // One of the march's units is recorded with a lost general, yet both captive figures must read
    // 0 against an extra capital.
    setStatistics({{1500, 1000, 1}, {900, 200, 0}}, {{2500, 700, 0}});
    statement->setFightWorks(mine, theirs, 1);
    EXPECT_EQ(shownCodes(), (std::vector<int>{101}));
    EXPECT_EQ(statement->text(206), "0");
    EXPECT_EQ(statement->text(306), "0");
    EXPECT_FALSE(statement->button(CBattleStatementUI::kCaptivesTag)->isVisible());
    EXPECT_FALSE(statement->button(CBattleStatementUI::kRewardTag)->isVisible());
    EXPECT_FALSE(statement->button(CBattleStatementUI::kSackTag)->isVisible());
    EXPECT_TRUE(mine->capturedNow.empty()) << "the captive is settled at once";
    // Joined or not, he is back with his own camp: in his city or at its seat.
    EXPECT_EQ(taken->getCamp(), camp(1));
    EXPECT_TRUE(taken->getCity() == city(4) || taken->getCity() == seat);
    // The siege was won, but 101 answers at once with 8 here, where an ordinary won siege would
    // open the loot panel first.
    statement->press(101);
    EXPECT_EQ(codes, (std::vector<int>{8}));
}

TEST_F(AfterFight, TheRewardDrawnGrantsItsTokenAndTheScreenShowsItsItemOnce)
{
    CCampManager* camps = CCampManager::getInstance();
    bool sawToken5 = false, sawStrengthen = false;
    std::uint32_t stateFor5 = 0;
    // One seed feeds all 600 draws, so the run is repeatable yet long enough to meet both the
    // token of index 5 and the strengthening.
    seedRandom(11);
    for (int draw = 1; draw <= 600; ++draw) {
        const std::vector<int> before(std::begin(camps->calltype), std::end(camps->calltype));
        const int strengthen = camp(0)->getStrengthenSize();
        // The generator's state is noted before the draw, so that a draw which gives index 5 can
        // be replayed later from the same point.
        const std::uint32_t state = randomState();
        statement->setupButtons(1, 0, 3, 1, 0, 1, 0);
        const int index = statement->rewardIndex();
        std::vector<int> expected = before;
        int expectedStrengthen = strengthen;
        // Indexes 0 to 5 add one token of the type listed in kRewardTokenTypes, and index 6 adds
        // one strengthening. With -1 nothing is added, and the comparison of the whole array also
        // catches a token of the wrong type.
        if (index >= 0 && index <= 5)
            ++expected[static_cast<std::size_t>(battlespoils::kRewardTokenTypes[index])];
        if (index == 6)
            ++expectedStrengthen;
        ASSERT_EQ(std::vector<int>(std::begin(camps->calltype), std::end(camps->calltype)), expected) << draw;
        ASSERT_EQ(camp(0)->getStrengthenSize(), expectedStrengthen) << draw;
        EXPECT_EQ(statement->button(CBattleStatementUI::kRewardTag)->isVisible(), index >= 0);
        // Only the first hit is kept; the test on sawToken5 must come before that flag is updated
        // below.
        if (index == 5 && !sawToken5)
            stateFor5 = state;
        sawToken5 = sawToken5 || index == 5;
        sawStrengthen = sawStrengthen || index == 6;
    }
    EXPECT_TRUE(sawToken5 && sawStrengthen);
    // A defender's lost statement is rewarded too; its won one is not.
    for (int seed = 1; seed <= 40; ++seed) {
        seedRandom(seed);
        statement->setupButtons(0, 0, 3, 1, 0, 1, 0);
        EXPECT_EQ(statement->rewardIndex(), -1);
    }

    ASSERT_TRUE(sawToken5);
    // The reward item of index 5 as the item table holds it.
    CGameItemManager* items = CGameItemManager::getInstance();
    items->releaseAll();
    ASSERT_TRUE(CItemManager::getInstance()->loadItemsFromText(
        R"({"items": [{"ID": 92005, "Name": 77092, "Class": 7, "Type": 45, "Level": 3, "Unique": 0}]})",
        R"({"s": []})", R"({"c": []})"));
    CXMLDocment doc(R"(<gameiteminfo><gameitem id="92005" modeid="92005"/></gameiteminfo>)");
    items->loadItems(doc.rootElement());
    // The state must be restored directly before showMarch, as any random number used in between
    // would change the reward drawn. The assertion on index 5 guards this.
    setRandomState(stateFor5);
    const int token0 = camps->calltype[0];
    showMarch(0, 3, 0, 1);
    ASSERT_EQ(statement->rewardIndex(), 5);
    EXPECT_EQ(camps->calltype[0], token0 + 1) << "index 5 adds one type-0 token";
    EXPECT_EQ(statement->text(207), "1");
    EXPECT_EQ(statement->text(307), "0");
    EXPECT_TRUE(statement->rewardLightShown());
    // Copied after the grant, so the second opening of the reward can be compared with it: showing
    // the item must not add a token again.
    const std::vector<int> granted(std::begin(camps->calltype), std::end(camps->calltype));

    statement->press(CBattleStatementUI::kRewardTag);
    CBattleRewardUI* reward = CBattleRewardUI::existing();
    ASSERT_NE(reward, nullptr);
    EXPECT_TRUE(reward->isVisible());
    EXPECT_EQ(topScreen(), reward);
    const CGameItem* item = CGameItemManager::getInstance()->findItem(92005);
    ASSERT_NE(item, nullptr) << "the reward items are in the item table";
    char name[256] = "";
    EXPECT_EQ(reward->line(), std::string(item->getName(name, sizeof name)) + " X1");
    EXPECT_FALSE(statement->rewardLightShown()) << "the light goes once the reward was opened";
    // Confirming closes the reward and sets the statement's figure 207 from 1 to 0, while the
    // reward button stays available.
    reward->onOk();
    EXPECT_FALSE(reward->isVisible());
    EXPECT_NE(topScreen(), reward);
    EXPECT_EQ(statement->text(207), "0");
    // Opened again: the same item, nothing more granted.
    statement->press(CBattleStatementUI::kRewardTag);
    EXPECT_EQ(reward->shownIndex(), 5);
    EXPECT_EQ(std::vector<int>(std::begin(camps->calltype), std::end(camps->calltype)), granted);
    EXPECT_TRUE(statement->button(CBattleStatementUI::kRewardTag)->isVisible());
    reward->onOk();
    // The made-up item must not stay in the shared table, where a later test would find it.
    items->releaseAll();
}

TEST_F(AfterFight, TheRewardButtonMovesBesideTheCaptivesButtonOnlyWhileItIsShown)
{
    int seed = 1;
    // Looks for a seed whose draw gives some reward, since the reward button is shown only then.
    // The seed is kept for the second half.
    for (; seed < 400; ++seed) {
        seedRandom(seed);
        statement->setupButtons(1, 0, 3, 1, 0, 1, 0);
        if (statement->rewardIndex() >= 0)
            break;
    }
    cocos2d::ui::Button* captives = statement->button(CBattleStatementUI::kCaptivesTag);
    cocos2d::ui::Button* reward = statement->button(CBattleStatementUI::kRewardTag);
    statement->setFightWorks(mine, theirs, 0);
    EXPECT_FALSE(captives->isVisible());
    EXPECT_FLOAT_EQ(reward->getPositionX(), captives->getPositionX());
    mine->capturedNow = {officer(4)};
    // The same seed gives the same draw again, so the captive is the only difference between the
    // two layouts and the shift of 120 can be put down to it.
    seedRandom(seed);
    statement->setupButtons(1, 0, 3, 1, 0, 1, 0);
    statement->setFightWorks(mine, theirs, 0);
    EXPECT_TRUE(captives->isVisible());
    EXPECT_FLOAT_EQ(reward->getPositionX(), captives->getPositionX() - 120);
    mine->capturedNow.clear();
}

// Adds what loot and sack are worked out from: a battlefield entry that leads from the march's
// position to city 3, stores in the city and with its defenders, and a known total of ability 16.
class LootAndSack : public AfterFight {
protected:
    void SetUp() override
    {
        AfterFight::SetUp();
        // The march stands on city 3's battlefield.
        ASSERT_TRUE(CBattleFieldInfoManager::getInstance()->loadFieldsFromText(
            R"({"f": [{"X": 11, "Y": 5, "ID": 2310, "BFMap": 1, "CityID": 3, "WeatherArea": 0}]})"));
        // A field cell is 36 units wide and the 4 puts the march inside it: 11 * 36 + 4 = 400 and
        // 5 * 36 + 4 = 184 fall in cell 11, 5, which belongs to city 3.
        mine->posx = 11 * 36 + 4;
        mine->posy = 5 * 36 + 4;
        leader(0)->setAbilityTotal(16, 250);
        officer(1)->setAbilityTotal(16, 250);
        CCity* target = city(3);
        target->money = 6000;
        target->food = 9000;
        theirs->troops.money = 1000;
        theirs->troops.food = 3000;
        second = CBattleStatementUI_1::getInstance();
        ASSERT_NE(second, nullptr);
    }
    void TearDown() override
    {
        // The field table and the two amounts taken are global, so they are cleared before the
        // base class removes the screens and the world.
        CBattleFieldInfoManager::destroyInstance();
        battlespoils::setMoneyTaken(0);
        battlespoils::setFoodTaken(0);
        AfterFight::TearDown();
    }
    CBattleStatementUI_1* second = nullptr;
};

TEST_F(LootAndSack, TheLimitsAreTheAbilityShareOfTheStoresAndTheSlidersTakeTheirPercent)
{
    ASSERT_EQ(leader(0)->getAbility(16) + officer(1)->getAbility(16), 500);
    showMarch(1, 3);
    statement->press(101);
    const battlespoils::SackPlan& plan = second->plan();
    ASSERT_EQ(plan.city, city(3));
    // An ability total of 500 opens half of the stores, those of the city and of its defenders
    // together. With an effective 6000 in the city and 1000 with the force, the limit would be
    // 3500.
    EXPECT_EQ(plan.moneyLimit, (city(3)->getEffectiveMoney() + 1000) / 2);
    EXPECT_EQ(plan.foodLimit, (city(3)->getEffectiveFood() + 3000) / 2);
    EXPECT_EQ(second->lootText(202), std::to_string(plan.moneyLimit));
    // The amount is cut, not rounded: half of 333 is 166.5 and gives 166.
    EXPECT_EQ(battlespoils::sliderAmount(333, 50), 166);
    second->moveMoneySlider(50);
    second->moveFoodSlider(100);
    EXPECT_EQ(second->moneyTaken(), plan.moneyLimit / 2);
    EXPECT_EQ(second->lootText(200), std::to_string(plan.moneyLimit / 2));
    // Cancel leaves both amounts at 0.
    second->cancelLoot();
    EXPECT_EQ(second->moneyTaken(), 0);
    EXPECT_EQ(second->foodTaken(), 0);
    EXPECT_EQ(second->slider(CBattleStatementUI_1::kMoneySlider)->getPercent(), 0);

    // Confirm: the force carries the amounts; the conquest deducts them from the city and clears them.
    statement->press(101);
    second->moveMoneySlider(50);
    // Food is typed in here instead of moved with the slider, which covers the second way of
    // entering an amount.
    second->onFoodEntered(1000);
    const int money = second->moneyTaken();
    const int carried = mine->troops.money;
    second->confirmLoot();
    EXPECT_EQ(codes, (std::vector<int>{8}));
    // The carried money rises on confirmation already; conquerCity then settles the city's side
    // and clears the amounts, so it must run after confirmLoot.
    EXPECT_EQ(mine->troops.money, carried + money);
    conquerCity(camp(0), city(3), mine);
    EXPECT_GE(city(3)->money, 0);
    EXPECT_EQ(battlespoils::moneyTaken(), 0);
    EXPECT_EQ(battlespoils::foodTaken(), 0);
}

TEST_F(LootAndSack, AZeroLimitKeepsTheSliderAtZeroAndNoCityConfirmsNothing)
{
    leader(0)->setAbilityTotal(16, 0);
    officer(1)->setAbilityTotal(16, 0);
    showMarch(1, 3);
    statement->press(101);
    ASSERT_EQ(second->plan().moneyLimit, 0);
    // With a limit of 0 the percentage for an entered amount would be 0 divided by 0; the slider
    // has to stay at 0 instead.
    second->onMoneyEntered(0);
    EXPECT_EQ(second->slider(CBattleStatementUI_1::kMoneySlider)->getPercent(), 0);

    // Off any battlefield: no city, nothing carried off, 8 all the same.
    statement->setQueryDelegate(new galehold::CFunctionDelegate<int>([this](int code) { codes.push_back(code); }));
    // The only field loaded is cell 11, 5, so a march at 0, 0 finds no city. The statement is
    // shown and the sack pressed again so that the city is looked up from the new position.
    mine->posx = 0;
    mine->posy = 0;
    statement->showStatement();
    statement->press(CBattleStatementUI::kSackTag);
    EXPECT_EQ(second->conqueredCity(), nullptr);
    const int money = mine->troops.money, prestige = leader(0)->getPrestige();
    second->confirmSack();
    EXPECT_EQ(codes, (std::vector<int>{8}));
    EXPECT_EQ(mine->troops.money, money);
    EXPECT_EQ(leader(0)->getPrestige(), prestige);
}

TEST_F(LootAndSack, TheSackPreviewFollowsTheCitySizeAndItsUprisingHasTheShownChance)
{
    battlespoils::SackPlan plan;
    plan.oldValues[0] = 4000;
    battlespoils::computeSack(plan, 0);
    // For size 0, 4000 drops to 1960, which is 49 % of the old value.
    EXPECT_EQ(plan.newValues[0], 1960);
    // A size-3 city loses at least 35 % of every one of the six values.
    battlespoils::SackPlan big;
    const int values[7] = {30000, 20000, 8000, 5000, 900, 800, 400000};
    std::copy(std::begin(values), std::end(values), big.oldValues);
    for (float p : {0.5f, 1.f}) {
        big.lootFactor = p;
        battlespoils::computeSack(big, 3);
        // The array has seven values, but the bound is checked only for the first six. Of the
        // 30000 in the first, for example, at most 19500 may remain.
        for (int k = 0; k < 6; ++k)
            EXPECT_LE(big.newValues[k], static_cast<int>(values[k] * 0.65)) << k;
        EXPECT_LT(big.leaderPrestige, 0);
        // The loss of prestige is three times the gain in notoriety: a notoriety of 10 would go
        // with a prestige of -30.
        EXPECT_EQ(big.leaderPrestige, -3 * big.leaderNotoriety);
    }
    // The loop above ended with a factor of 1, so big holds the full sack and its copy is worked
    // out again at half of it.
    battlespoils::SackPlan low = big;
    low.lootFactor = 0.5f;
    battlespoils::computeSack(low, 3);
    EXPECT_LT(low.leaderNotoriety, big.leaderNotoriety) << "the changes grow with the loot factor";

    showMarch(1, 3);
    statement->press(CBattleStatementUI::kSackTag);
    const battlespoils::SackPlan& shown = second->plan();
    EXPECT_EQ(second->cityTitle(), city(3)->getName());
    // The chance is a fraction and the text shows whole percent, cut off: 0.357 would be looked
    // for as 35.
    EXPECT_NE(second->uprisingText().find(std::to_string(static_cast<int>(shown.uprisingChance * 100))),
              std::string::npos);
    EXPECT_EQ(second->gainText(2), std::to_string(shown.leaderPrestige));
    EXPECT_EQ(second->gainText(1), "+" + std::to_string(shown.moneyGain));
    EXPECT_NE(second->valueMarkup(1).find(std::to_string(shown.oldValues[0])), std::string::npos);

    // A thousand seeded sacks raise the flag in about c of them.
    for (float chance : {0.1f, 0.35f}) {
        seedRandom(77);
        int raised = 0;
        for (int i = 0; i < 1000; ++i)
            raised += battlespoils::rollUprising(chance) ? 1 : 0;
        // The spread of such a count is about 15 at a chance of 0.35 and about 9.5 at 0.1, so 45
        // leaves three spreads or more. The fixed seed keeps the result the same on every run.
        EXPECT_NEAR(raised, chance * 1000, 45) << chance;
    }
    // The old amounts are noted before confirmSack, which changes both the force's money and the
    // city.
    const int carried = mine->troops.money;
    const int agriculture = city(3)->agri;
    second->confirmSack();
    EXPECT_EQ(codes, (std::vector<int>{8}));
    EXPECT_EQ(mine->troops.money, carried + shown.moneyGain);
    EXPECT_EQ(second->moneyTaken(), shown.moneyGain);
    EXPECT_LE(city(3)->agri, agriculture);
}

TEST_F(AfterFight, TheDetailsGroupBySideAndAddTheGarrisonedCity)
{
    CBattleResultDetailUI* details = CBattleResultDetailUI::getInstance();
    ASSERT_NE(details, nullptr);
    // The last argument is the siege flag. Without a siege there are two groups, the march first,
    // each with a section of generals and then one of units.
    std::vector<DetailGroup> groups = CBattleResultDetailUI::buildGroups(mine, theirs, 0);
    ASSERT_EQ(groups.size(), 2u);
    for (const DetailGroup& g : groups)
        EXPECT_EQ(g.sections.size(), 2u);
    EXPECT_EQ(groups[0].camp, camp(0));
    ASSERT_EQ(groups[0].sections[1].rows.size(), 2u);
    EXPECT_EQ(groups[0].sections[1].rows[0][4], "1000") << "the raw kill count";
    // Both generals of the march were recorded when the fight began; the leader earned 120.
    ASSERT_EQ(groups[0].sections[0].rows.size(), 2u);
    EXPECT_EQ(groups[0].sections[0].rows[0][1], "120");

    CCombatStatistics stats = battlespoils::lastCombatStatistics();
    // The city's losses are kept as positive numbers and shown with a minus, so 120 reads -120,
    // while a loss of 0 reads plain 0 without a sign.
    stats.agr = 120;
    stats.saf = 0;
    battlespoils::copyLastCombatStatistics(stats);
    groups = CBattleResultDetailUI::buildGroups(mine, theirs, 1);
    ASSERT_EQ(groups.size(), 3u);
    ASSERT_EQ(groups[2].sections.size(), 1u);
    const std::vector<std::string>& row = groups[2].sections[0].rows.at(0);
    EXPECT_EQ(row[0], city(3)->getName());
    EXPECT_EQ(row[1], "-120");
    EXPECT_EQ(row[5], "0");
    // A marching defender holds no city.
    theirs->setType(kMarch);
    EXPECT_EQ(CBattleResultDetailUI::buildGroups(mine, theirs, 1).size(), 2u);

    // A table shorter than the view: view height + 5, on the stack while shown.
    theirs->setType(kCityForce);
    // The details button shows the works last given to the statement, so they are handed over
    // again after the defender's type was set back.
    statement->setFightWorks(mine, theirs, 0);
    statement->press(CBattleStatementUI::kDetailsTag);
    EXPECT_TRUE(details->isVisible());
    EXPECT_EQ(topScreen(), details);
    cocos2d::ui::ScrollView* view = details->scrollView();
    EXPECT_FLOAT_EQ(details->contentHeight(), view->getContentSize().height + 5);
    // Six units a side make a table taller than the view; the wheel moves it 12 px a notch.
    mine = force(leader(0), kMarch, {900, 900, 900, 900, 900, 900});
    theirs = force(officer(3), kCityForce, {800, 800, 800, 800, 800, 800});
    // Both forces were just rebuilt, so the old records no longer match their units. Empty lists
    // are enough here, because only the height of the table matters.
    setStatistics({}, {});
    details->showDetails(mine, theirs, 1);
    ASSERT_GT(details->contentHeight(), view->getContentSize().height + 100);
    // The long time step lets the view finish any movement before its position is read; the same
    // is done after each notch, or the position would be taken on the way.
    view->update(1.f);
    const float top = view->getInnerContainer()->getPositionY();
    details->scrollBy(-1);
    view->update(1.f);
    EXPECT_NEAR(view->getInnerContainer()->getPositionY(), top + 12, 0.5f);
    details->scrollBy(1);
    view->update(1.f);
    EXPECT_NEAR(view->getInnerContainer()->getPositionY(), top, 0.5f);
    details->closeDetails();
    EXPECT_FALSE(details->isVisible());
    EXPECT_NE(topScreen(), details);
}

TEST_F(AfterFight, TheWindowsAnswerClosesTheStatementsBeforeTheFightGoesOn)
{
    installCampaignWindowScreens();
    bool closedFirst = false;
    int answer = -1;
    // The callback runs inside the answer and looks at the screens at that very moment: the
    // statement hidden with both works dropped, and the other screens closed. Checking after the
    // call would not show the order.
    turnservices::screens()->battleStatement(mine, theirs, 1, 1, 3, 0, false, [&](int code) {
        // Screens that were never created count as closed, since existing() gives null for them
        // and does not build one.
        answer = code;
        const CBattleStatementUI_1* second = CBattleStatementUI_1::existing();
        const CBattleResultDetailUI* details = CBattleResultDetailUI::existing();
        closedFirst = !statement->isVisible() && statement->attackerWork() == nullptr &&
                      statement->defenderWork() == nullptr && !(second && second->isVisible()) &&
                      !(details && details->isVisible());
        // The fight work ends with the answer.
        mine->reset();
    });
    EXPECT_TRUE(statement->isVisible());
    EXPECT_EQ(statement->attackerWork(), mine);
    statement->press(CBattleStatementUI::kDetailsTag);
    // In this won siege 101 opens the loot panel while the details are still up, so the answer
    // that follows has several screens to close.
    statement->press(101);
    CBattleStatementUI_1::existing()->confirmLoot();
    EXPECT_EQ(answer, 8);
    EXPECT_TRUE(closedFirst);
    // The callback has already reset the march, as the game does when the fight is over; null
    // makes TearDown leave it alone.
    mine = nullptr;
    removeCampaignWindowScreens();
}

class QuickDuelPlayback : public pagetest::PageTest {
protected:
    void TearDown() override
    {
        CAutoSoloBattleUI::destroyInstance();
        PageTest::TearDown();
    }
    // Writes a duel record by hand. Side 0 loses damagePerRound in each round and side 1 half of
    // it in whole numbers, so 24 gives 24 and 12. The last round is an index, hence rounds - 1.
    static DuelPlayback record(int rounds, int result, int damagePerRound)
    {
        DuelPlayback r;
        r.lastRound[0] = r.lastRound[1] = rounds - 1;
        r.damage[0].assign(static_cast<std::size_t>(rounds), damagePerRound);
        r.damage[1].assign(static_cast<std::size_t>(rounds), damagePerRound / 2);
        r.result = result;
        return r;
    }
};

TEST_F(QuickDuelPlayback, TheHealthBarsSwitchFramesAt20And21And76)
{
    EXPECT_EQ(std::string(CAutoSoloBattleUI::healthBarFrame(20)), "elements/a1/new_solo_08_3.png");
    EXPECT_EQ(std::string(CAutoSoloBattleUI::healthBarFrame(21)), "elements/a1/new_solo_08_1.png");
    EXPECT_EQ(std::string(CAutoSoloBattleUI::healthBarFrame(75)), "elements/a1/new_solo_08_1.png");
    EXPECT_EQ(std::string(CAutoSoloBattleUI::healthBarFrame(76)), "elements/a1/new_solo_08_2.png");
    CAutoSoloBattleUI* duel = CAutoSoloBattleUI::getInstance();
    ASSERT_NE(duel, nullptr);
    duel->play(leader(0), leader(1), record(3, 3, 24), nullptr);
    // The first step stops just short of one second and the second one crosses it, 0.99 + 0.02 =
    // 1.01, which pins the moment the first round is played.
    duel->advance(0.99f);
    EXPECT_EQ(duel->roundIndex(), 0) << "the first round falls due after a second";
    duel->advance(0.02f);
    // Health starts at 100 and loses 24 a round: 76, 52, 28. The first value sits right on the
    // edge of the upper frame, the second falls into the middle one.
    EXPECT_EQ(duel->health(0), 76);
    EXPECT_EQ(duel->barFrame(0), "elements/a1/new_solo_08_2.png");
    duel->advance(1.1f);
    EXPECT_EQ(duel->health(0), 52);
    EXPECT_EQ(duel->barFrame(0), "elements/a1/new_solo_08_1.png");
    duel->advance(1.1f);
    EXPECT_EQ(duel->health(0), 28);
    // All three rounds have been played by now; one further interval is needed before the duel
    // counts as finished.
    duel->advance(1.1f);
    EXPECT_TRUE(duel->finished());
}

TEST_F(QuickDuelPlayback, ARecordOfSevenRoundsShowsTheFiveRowsAndEveryResultItsPicture)
{
    CAutoSoloBattleUI* duel = CAutoSoloBattleUI::getInstance();
    ASSERT_NE(duel, nullptr);
    int handed = 0;
    DuelPlayback seven = record(7, 5, 30);
    // Side 1 makes move 12 in round index 1, which adds a second line to that round, the special
    // text checked below.
    seven.moves[1][1] = 12;
    duel->play(leader(0), leader(1), seven, [&](int result) { handed = result; });
    // One large step has to play every round in turn and reach the end. The health would be 100 -
    // 5 * 30 = -50 after five rows and must stop at 0.
    duel->advance(30.f);
    for (int row = 0; row < 5; ++row)
        EXPECT_TRUE(duel->roundRowShown(row)) << row;
    EXPECT_EQ(duel->roundIndex(), 5);
    EXPECT_EQ(duel->health(0), 0) << "health never drops below 0";
    EXPECT_TRUE(duel->endBox()->isVisible());
    ASSERT_EQ(duel->roundLines(1).size(), 2u);
    // Each name needs its own buffer, since both are used in the same formatText call. The side
    // that made the move is named first.
    char name0[64] = "", name1[64] = "", special[256];
    formatText(special, sizeof special, CLanguageManager::getInstance()->getText(8426),
               leader(1)->getFullName(name1, sizeof name1), leader(0)->getFullName(name0, sizeof name0));
    EXPECT_EQ(duel->roundLines(1)[1], special);
    // The result reaches the callback only when the player closes the duel, not when the last
    // round has been played.
    duel->onFinish();
    EXPECT_EQ(handed, 5);
    EXPECT_FALSE(duel->isVisible());

    // A duel over after round 2 shows rows 0..2 only.
    duel->play(leader(0), leader(1), record(3, 2, 10), nullptr);
    duel->advance(30.f);
    EXPECT_TRUE(duel->roundRowShown(2));
    EXPECT_FALSE(duel->roundRowShown(3));
    // Results run from 1 to 5, so entry 0 is only a filler. Results 1 and 4 share a picture, and
    // so do 3 and 5.
    const char* pictures[6] = {"", "new_solo_24", "new_solo_23", "new_solo_25", "new_solo_24", "new_solo_25"};
    for (int result = 1; result <= 5; ++result) {
        duel->play(leader(0), leader(1), record(1, result, 10), nullptr);
        duel->advance(5.f);
        EXPECT_EQ(duel->endPicture(), std::string("elements/a1/") + pictures[result] + "_en.png") << result;
    }
}

TEST_F(QuickDuelPlayback, AResolvedDuelPlaysItsOwnRecord)
{
    CAutoSoloBattleUI* duel = CAutoSoloBattleUI::getInstance();
    ASSERT_NE(duel, nullptr);
    // Here the duel is worked out by startDuel itself and not taken from a written record. The
    // seed makes the run repeatable, and the test asks only for a result from 1 to 5, not for a
    // certain winner.
    seedRandom(5);
    int first[5] = {0, 1, 3, 0, 1}, second[5] = {1, 0, 0, 3, 1};
    int result = 0;
    duel->startDuel(0, leader(0), leader(1), first, second, 0, 0, 0, 0, [&](int r) { result = r; });
    duel->advance(30.f);
    ASSERT_TRUE(duel->finished());
    EXPECT_FALSE(duel->endPicture().empty());
    duel->onFinish();
    EXPECT_GE(result, 1);
    EXPECT_LE(result, 5);
}

} // namespace
