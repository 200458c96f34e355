/*
 * Drives the horse race screens from the show through the choice of a rider, the tournament's
 * bracket and the single race to the champion's prize. The fixture supplies ten mounted riders and
 * helpers that bring the program to a given screen. The tests then call the screens' handlers or
 * tap their buttons and read the state back. Time passes only when a test steps it, so fades,
 * countdowns and races have to be run forward before their results are checked. The screens, the
 * camp manager, the report log and the random generators are shared, so seeds and lists are set
 * before the step that uses them and open screens are closed at the end.
 */
#include "../PageFixture.h"

#include "common/GameRandom.h"
#include "common/GlobalNode.h"
#include "game/orders/HorseRace.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "general/CItem.h"
#include "general/CItemManager.h"
#include "city/CMainUI.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/horserace/HorseRaceUI.h"
#include "gui/horserace/HorseRankListUI.h"
#include "gui/horserace/HorseSelectUI.h"
#include "gui/horserace/HorseShowUI.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "horserace/CHRBuffBase.h"
#include "horserace/CHRBuffManager.h"
#include "horserace/CHorseRacePlayer.h"
#include "horserace/CRaceGround.h"
#include "launch/CommandPageOpener.h"
#include "gui/pages/PageOpener.h"
#include "common/ReportLog.h"
#include "game/works/AwayServices.h"
#include "gui/reports/CReportLogScreen.h"
#include "gui/reports/ReportLogPages.h"
#include "launch/CampaignWindowScreens.h"
#include "platform/CPlatformSdk.h"
#include "world/CampaignInPlay.h"
#include "platform/Platform.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"

#include "2d/CCSpriteFrameCache.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace cocos2d;
using TouchType = ui::Widget::TouchEventType;

namespace {

// Owns the horses the riders point to. The generals come from the page fixture and hold plain
// pointers, so each pointer has to be cleared before its horse is destroyed.
class HorseRaceScreensTest : public pagetest::PageTest {
protected:
    void SetUp() override
    {
        pagetest::PageTest::SetUp();
        CItemManager::getInstance()->loadItems();
        // Ten riders: 300 and 301 the player's, the others two to each rival camp.
        for (int i = 0; i < 10; ++i) {
            CGeneral* g = general(300 + i);
            // Riders 0 and 1 go to camp 0, the player's. From there on an even index gives camp 1
            // and an odd one camp 2.
            g->setCamp(camp(i < 2 ? 0 : 1 + i % 2));
            g->ability[10] = 50 + i;
            auto horse = std::make_unique<CGameItem>();
            horse->horsevalue[0] = 60;
            horse->horsevalue[1] = 60;
            horse->horsevalue[2] = 60;
            // The general gets the plain pointer before ownership moves into the vector. Moving
            // the unique_ptr, or the vector growing later, doesn't move the horse itself.
            g->raceHorse = horse.get();
            horses.push_back(std::move(horse));
            riders.push_back(g);
        }
    }

    // A test may stop at any screen, so each one is looked up without being created and closed if
    // it is there. The rider choice is taken out and released by hand. The two frames let the
    // removals finish before the horses are unhooked and the base fixture takes the scene down.
    void TearDown() override
    {
        HorseShowUI::closeScreen();
        if (HorseRankListUI* t = HorseRankListUI::peekInstance())
            t->onCloseClicked();
        if (HorseRaceUI* r = HorseRaceUI::peekInstance())
            r->onCloseClicked();
        if (HorseSelectUI* s = HorseSelectUI::peekInstance()) {
            s->removeFromParent();
            s->release();
        }
        director.frames(2);
        for (CGeneral* g : riders)
            g->raceHorse = nullptr;
        pagetest::PageTest::TearDown();
    }

    // Steps the frames of so many seconds on the game clock.
    void run(float seconds)
    {
        for (float t = 0; t < seconds; t += kFrame) {
            CGlobalNode::getInstance()->update(kFrame);
            director.frames(1);
        }
    }

    // The race is loaded with the same list it is started with, loading first. The first rider of
    // the list belongs to the player's camp.
    HorseRaceUI* startRace(int riderCount = 5)
    {
        HorseRaceUI* race = HorseRaceUI::getInstance();
        EXPECT_NE(race, nullptr);
        if (race == nullptr)
            return nullptr;
        std::vector<CGeneral*> list(riders.begin(), riders.begin() + riderCount);
        race->preloadRace(list);
        race->startRace(list);
        return race;
    }

    // Clicks the gauge with the pointer put at x, then lets the start panel fade.
    HorseRaceUI* stopGaugeAt(float x)
    {
        HorseRaceUI* race = startRace();
        // The running action would move the pointer off the chosen place before the click reads
        // it.
        race->pointer()->stopAllActions();
        race->pointer()->setPositionX(x);
        race->onGaugeClicked();
        return race;
    }

    // Finds the rider's buff of type 0, the one the gauge gives at the start, or null when he has
    // none.
    static const CHRBuffBase* startBuff(const CHorseRacePlayer* rider)
    {
        for (const CHRBuffBase* buff : CHRBuffManager::getInstance()->buffs())
            if (buff->getRider() == rider && buff->getType() == 0)
                return buff;
        return nullptr;
    }

    // The entrants are set and drawn before the screen opens.
    HorseShowUI* openShow(std::vector<CGeneral*> entrants)
    {
        HorseShowUI* show = HorseShowUI::getInstance();
        EXPECT_NE(show, nullptr);
        show->setEntrants(std::move(entrants));
        show->refreshEntrants();
        show->open();
        return show;
    }

    // Opens the show with the ten riders, joins with the player's first and returns the tournament.
    HorseRankListUI* joinTournament()
    {
        platform::crtSrand(5);
        seedRandom(5); // the heats are a draw of the game generator
        openShow(riders)->onJoinClicked();
        HorseSelectUI* select = HorseSelectUI::peekInstance();
        EXPECT_NE(select, nullptr);
        select->onRiderChosen(101);
        director.frames(1);
        return HorseRankListUI::peekInstance();
    }

    static constexpr float kFrame = 1.0f / 60;
    std::vector<std::unique_ptr<CGameItem>> horses;
    std::vector<CGeneral*> riders;
};

// The cases sit on both sides of each border. From 274 to 407 the bonus is 2, from 155 to 273 and
// from 408 to 523 it is 1, and outside that it is 0. A change of a border by one unit makes a case
// fail.
TEST_F(HorseRaceScreensTest, TheGaugeStopGivesTheStartBonusItsLabelAndItsBuff)
{
    struct Case {
        float x;
        int bonus;
    };
    const Case cases[] = {{274, 2}, {340, 2}, {407, 2}, {155, 1}, {273, 1}, {408, 1}, {523, 1},
                          {154, 0}, {524, 0}, {0, 0},   {626, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        HorseRaceUI* race = stopGaugeAt(c.x);
        race->raceGround()->Update(0);
        EXPECT_EQ(race->startBonus(), c.bonus);
        EXPECT_EQ(race->labelHolder()->isVisible(), c.bonus > 0);
        EXPECT_EQ(race->perfectLabel()->isVisible(), c.bonus == 2);
        EXPECT_EQ(race->goodLabel()->isVisible(), c.bonus == 1);
        // A second click changes nothing.
        race->pointer()->setPositionX(340);
        race->onGaugeClicked();
        EXPECT_EQ(race->startBonus(), c.bonus);
        // The race doesn't run until the start panel has faded, which takes up to about a second.
        run(1.1f);
        EXPECT_EQ(race->raceGround()->isRunning(), 1);
        EXPECT_FALSE(race->startPanel()->isVisible());
        const CHRBuffBase* buff = startBuff(race->raceGround()->GetPlayerRider());
        ASSERT_NE(buff, nullptr);
        // The buff's value is the bonus times 10000, so a bonus of 2 gives 20000. A stop outside
        // the zones still gives a buff, with the value 0. A race started without a click gives
        // none.
        EXPECT_EQ(buff->getValue(), c.bonus * 10000);
        race->onCloseClicked();
        director.frames(1);
    }
}

// The digits change on whole seconds: 3 at the start, 2 after 1.02 seconds, 1 after 2.02, and the
// race runs at 3.02. The extra 0.02 keeps the checks off the exact moment of a change.
TEST_F(HorseRaceScreensTest, WithoutAClickTheCountdownStartsTheRaceAfterThreeSeconds)
{
    HorseRaceUI* race = startRace();
    auto digit = [race] { return dynamic_cast<ui::Text*>(race->countdownDigit())->getString(); };
    EXPECT_EQ(digit(), "3");
    run(1.02f);
    EXPECT_EQ(digit(), "2");
    run(1.0f);
    EXPECT_EQ(digit(), "1");
    EXPECT_EQ(race->raceGround()->isRunning(), 0);
    run(1.0f);
    EXPECT_EQ(race->raceGround()->isRunning(), 1);
    EXPECT_FALSE(race->startPanel()->isVisible());
    EXPECT_EQ(startBuff(race->raceGround()->GetPlayerRider()), nullptr);
    // The pointer went on running while the digits counted.
    EXPECT_NE(race->pointer()->getPositionX(), 0.0f);
}

TEST_F(HorseRaceScreensTest, AShortSprintPressCostsAStaminaUnitMoreThanALongOne)
{
    struct Case {
        float held;
        bool extra;
    };
    for (const Case c : {Case{0.2f, true}, Case{0.6f, false}}) {
        SCOPED_TRACE(c.held);
        HorseRaceUI* race = stopGaugeAt(340);
        run(2.0f);
        CHorseRacePlayer* rider = race->raceGround()->GetPlayerRider();
        // Fills the stamina up, so that a rider running short can't hide the cost of the release.
        rider->AddStamina(rider->getMaxStamina());
        const int before = rider->getStamina();
        race->onSprintTouch(TouchType::BEGAN);
        EXPECT_TRUE(race->sprinting());
        run(c.held);
        // What the sprint itself used is measured before the release and taken off afterwards. The
        // difference left is the charge made at the release alone: one unit after 0.2 seconds,
        // nothing after 0.6.
        const int drained = before - rider->getStamina();
        race->onSprintTouch(TouchType::ENDED);
        EXPECT_FALSE(race->sprinting());
        EXPECT_EQ(before - rider->getStamina() - drained, c.extra ? HorseRaceUI::kStaminaUnit : 0);
        race->onCloseClicked();
        director.frames(1);
    }
}

TEST_F(HorseRaceScreensTest, AHeldSkillButtonDescribesTheSkillAndATapCastsIt)
{
    HorseRaceUI* race = stopGaugeAt(340);
    run(2.0f);
    CHorseRacePlayer* rider = race->raceGround()->GetPlayerRider();
    // Full mana makes the cast possible, so when none follows the long hold, the hold is the
    // reason.
    rider->AddMana(CHorseRacePlayer::kMaxMana);
    race->onSkillTouch(TouchType::BEGAN);
    // The description appears after the button has been held for about a second. Once it has been
    // shown, the release only closes it: no cast, no mana spent.
    run(1.05f);
    EXPECT_TRUE(race->skillPanel()->isVisible());
    race->onSkillTouch(TouchType::ENDED);
    EXPECT_FALSE(race->skillPanel()->isVisible());
    EXPECT_FALSE(rider->HasState(kRiderCasting));
    EXPECT_EQ(rider->getMana(), CHorseRacePlayer::kMaxMana);

    // Released after 0.2 seconds, before the description opens, so it counts as a tap and casts.
    // The mana that is gone shows it.
    race->onSkillTouch(TouchType::BEGAN);
    run(0.2f);
    race->onSkillTouch(TouchType::ENDED);
    EXPECT_FALSE(race->skillPanel()->isVisible());
    EXPECT_LT(rider->getMana(), CHorseRacePlayer::kMaxMana);
}

TEST_F(HorseRaceScreensTest, TheCloseHandsTheFirstTwoToTheCallbackOnceAndTheNextRaceIsANewScreen)
{
    HorseRaceUI* race = startRace(4);
    int calls = 0;
    CGeneral* first = nullptr;
    race->setResultCallback([&](CGeneral* a, CGeneral* b) {
        ++calls;
        first = a;
        EXPECT_NE(b, nullptr);
    });
    // The race is closed long before anyone has finished, and the callback still gets a first and
    // a second rider.
    race->onCloseClicked();
    EXPECT_EQ(calls, 1);
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(HorseRaceUI::peekInstance(), nullptr);
    director.frames(1);
    HorseRaceUI* next = startRace(4);
    ASSERT_NE(next, nullptr);
    // The new screen has no callback of its own. The count staying at 1 shows that the old one was
    // not carried over.
    next->onCloseClicked();
    EXPECT_EQ(calls, 1);
}

// The type table puts horses (type 19) in slot 3 and armour in slot 2: a rider in armour races on his horse,
// and one with armour only is no rider of his armour.
TEST_F(HorseRaceScreensTest, AnEntrantRidesTheHorseOfHisHorseSlotAndNeverHisArmour)
{
    TItemTemplate armourKind;
    armourKind.type = 1;
    TItemTemplate horseKind;
    horseKind.type = CGameItem::kHorseType;
    CGameItem armour(armourKind);
    CGameItem horse(horseKind);
    // The test means something only if the two items go into different slots, so that is checked
    // first.
    ASSERT_NE(armour.getEquipSlot(), horse.getEquipSlot());
    // An id that stands for no horse, so the rider can get a mount only from what he wears.
    constexpr int kNoSuchSubstitute = 400000;
    struct Case {
        const char* worn;
        bool armourOn, horseOn;
        const CGameItem* rides;
    };
    const Case cases[] = {
        {"armour and a horse", true, true, &horse},
        {"a horse only", false, true, &horse},
        {"armour only", true, false, nullptr},
    };
    CGeneral* rider = general(320);
    ASSERT_NE(rider, nullptr);
    for (const Case& c : cases) {
        // Each case starts from a bare rider, or the horse of an earlier case would still be worn
        // in the armour-only one.
        for (int slot = 0; slot < CGeneral::kEquipSlots; ++slot)
            rider->item[slot] = nullptr;
        rider->raceHorse = nullptr;
        if (c.armourOn)
            rider->equipItemDirect(&armour);
        if (c.horseOn)
            rider->equipItemDirect(&horse);
        EXPECT_EQ(orders::mountRaceHorse(rider, kNoSuchSubstitute), c.rides != nullptr) << c.worn;
        EXPECT_EQ(rider->raceHorse, c.rides) << c.worn;
    }
    // The two items live on this test's stack while the general lives on, so no slot may keep
    // pointing at them.
    for (int slot = 0; slot < CGeneral::kEquipSlots; ++slot)
        rider->item[slot] = nullptr;
    rider->raceHorse = nullptr;
}

TEST_F(HorseRaceScreensTest, TheShowRefusesAJoinOfNineWatchesNoneAndEveryWatchDrawsAnew)
{
    HorseShowUI* show = openShow(std::vector<CGeneral*>(riders.begin(), riders.begin() + 9));
    show->onJoinClicked();
    EXPECT_EQ(HorseSelectUI::peekInstance(), nullptr);

    // With no entrants there is no one to race: watching shows no result and leaves the winner
    // null.
    show->setEntrants({});
    show->onWatchClicked();
    EXPECT_FALSE(show->resultPanel()->isVisible());
    EXPECT_EQ(show->lastWinner(), nullptr);

    // Only the player's riders ride: every winner's camp is the player's, and each watch stores a prize.
    show->setEntrants({riders[0], riders[1]});
    // Two ids are offered, so that the second watch still has a prize to give after the first has
    // taken one.
    CCampManager::getInstance()->counters.hritemidlist = {31, 32};
    seedRandom(3);
    show->onWatchClicked();
    CGameItem* firstPrize = show->lastReward();
    show->onWatchClicked();
    CGameItem* secondPrize = show->lastReward();
    ASSERT_NE(firstPrize, nullptr);
    ASSERT_NE(secondPrize, nullptr);
    EXPECT_NE(firstPrize, secondPrize);
    EXPECT_EQ(camp(0)->getItemCountOf(firstPrize), 1);
    EXPECT_EQ(camp(0)->getItemCountOf(secondPrize), 1);
    EXPECT_TRUE(show->resultPanel()->isVisible());
}

TEST_F(HorseRaceScreensTest, ThePlayerThirdOrWorseGetsAChampionDrawnFromTheOtherHeatAndTheFirstTwo)
{
    HorseRankListUI* tournament = joinTournament();
    ASSERT_NE(tournament, nullptr);
    EXPECT_EQ(HorseSelectUI::peekInstance(), nullptr);
    const std::vector<CGeneral*>& heat = tournament->playerInHeatA() ? tournament->heatA() : tournament->heatB();
    const std::vector<CGeneral*>& other = tournament->playerInHeatA() ? tournament->heatB() : tournament->heatA();
    ASSERT_EQ(heat.size(), 5u);
    std::vector<CGeneral*> rivals;
    for (CGeneral* g : heat)
        if (g != tournament->player())
            rivals.push_back(g);
    // The player came in neither first nor second, so no final is run and the champion is named at
    // once. He may be anyone from the other heat or one of the two leaders of this one, and that
    // is the list checked here.
    std::vector<CGeneral*> candidates = other;
    candidates.push_back(rivals[0]);
    candidates.push_back(rivals[1]);
    seedRandom(11);
    tournament->onRaceFinished(rivals[0], rivals[1]);
    EXPECT_TRUE(tournament->finalists().empty());
    EXPECT_NE(std::find(candidates.begin(), candidates.end(), tournament->champion()), candidates.end());
    EXPECT_TRUE(tournament->championPanel()->isVisible());
}

// Who races whom decides the champion: the game seed alone draws the heats and the final's two from the other
// heat, whatever the cosmetic generator was seeded with.
TEST_F(HorseRaceScreensTest, TheGameSeedAloneDrawsTheHeatsAndTheFinal)
{
    HorseRankListUI* tournament = joinTournament();
    ASSERT_NE(tournament, nullptr);
    CGeneral* player = tournament->player();
    // Repeats the whole draw on one tournament screen with both seeds given. The result is heat A
    // followed by the four finalists, so one comparison covers the heats and the final's draw.
    auto draw = [&](int gameSeed, unsigned cosmetic) {
        seedRandom(gameSeed);
        platform::crtSrand(cosmetic);
        EXPECT_TRUE(tournament->setEntrants(riders, player));
        std::vector<CGeneral*> drawn = tournament->heatA();
        const std::vector<CGeneral*>& heat = tournament->playerInHeatA() ? tournament->heatA() : tournament->heatB();
        // Takes the first rider of the heat who isn't the player, so the pair reported below is
        // two different riders.
        CGeneral* rival = heat[0] == player ? heat[1] : heat[0];
        tournament->onRaceFinished(rival, player);
        EXPECT_EQ(tournament->finalists().size(), 4u);
        drawn.insert(drawn.end(), tournament->finalists().begin(), tournament->finalists().end());
        return drawn;
    };
    const std::vector<CGeneral*> a = draw(12, 1);
    // Only the cosmetic seed differs from the first draw, so any use of that generator in the draw
    // would show up here.
    EXPECT_EQ(draw(12, 77), a);
    EXPECT_NE(draw(13, 1), a) << "another game seed, other heats";
}

TEST_F(HorseRaceScreensTest, AQualifiedPlayerRidesAFinalOfFourAndTheChampionsCampGetsTheListsPrize)
{
    HorseRankListUI* tournament = joinTournament();
    ASSERT_NE(tournament, nullptr);
    CGeneral* player = tournament->player();
    const std::vector<CGeneral*>& heat = tournament->playerInHeatA() ? tournament->heatA() : tournament->heatB();
    CGeneral* rival = heat[0] == player ? heat[1] : heat[0];
    // The player comes second, which is enough to qualify: the final gets the two leaders of this
    // heat and two from the other.
    tournament->onRaceFinished(rival, player);
    ASSERT_EQ(tournament->finalists().size(), 4u);
    tournament->showLineup();
    EXPECT_FALSE(tournament->lineupPanel()->getChildByTag(4)->isVisible());
    EXPECT_TRUE(tournament->lineupPanel()->getChildByTag(5)->isVisible());
    tournament->onStartClicked();
    EXPECT_EQ(tournament->raceList().size(), 4u);
    EXPECT_EQ(tournament->raceList().front(), player);
    // The skill chosen on the line-up is handed to the rider when start is pressed, not before.
    EXPECT_EQ(player->raceSkill, tournament->chosenSkill());

    // The champion's prize comes from his camp's list and, being unique, leaves it.
    CCampManager::getInstance()->counters.hritemidlist = {31, 32};
    // The same call as after the heat. Now that there are finalists, it ends the tournament and
    // makes the first rider champion.
    tournament->onRaceFinished(player, rival);
    EXPECT_EQ(tournament->champion(), player);
    CGameItem* prize = tournament->championReward();
    ASSERT_NE(prize, nullptr);
    ASSERT_NE(prize->unique, 0);
    EXPECT_EQ(camp(0)->getItemCountOf(prize), 1);
    const std::vector<int>& list = CCampManager::getInstance()->counters.hritemidlist;
    // The id given out is gone and the other stays: with prize 31 the list is {32}, with prize 32
    // it is {31}.
    EXPECT_EQ(list, std::vector<int>{prize->getDefinition()->id == 31 ? 32 : 31});
}

TEST_F(HorseRaceScreensTest, ARewardIdWithoutADefinitionIsLeftOutOfThePrizesShownAndLogged)
{
    // Set before joining, because the bracket is filled in when the tournament opens. Of the two
    // ids only 31 can be shown, so it moves up to the first place and the second stays hidden.
    CCampManager::getInstance()->counters.hritemidlist = {99999, 31};
    HorseRankListUI* tournament = joinTournament();
    ASSERT_NE(tournament, nullptr);
    Node* bracket = tournament->bracketPanel();
    EXPECT_TRUE(bracket->getChildByTag(949)->isVisible());
    EXPECT_FALSE(bracket->getChildByTag(950)->isVisible());
    EXPECT_NE(std::find(logLines.begin(), logLines.end(), "horse race: reward item 99999 has no definition"),
              logLines.end());
}

// The reserve general is handed in as champion directly, without a race. No prize is stored, the
// child with tag 400 is hidden, and the text has to end after the horse's name.
TEST_F(HorseRaceScreensTest, ASystemUnitChampionGetsNothingAndTheTextNamesOnlyHimAndHisHorse)
{
    HorseRankListUI* tournament = joinTournament();
    ASSERT_NE(tournament, nullptr);
    CGeneral* reserve = general(9701);
    auto horse = std::make_unique<CGameItem>();
    horse->isnew = 1;
    // A horse marked as new with the name "null" has no name of its own, and the text puts
    // "Unnamed horse" in its place.
    horse->namestr = "null";
    reserve->raceHorse = horse.get();
    tournament->showChampion(reserve, nullptr);
    EXPECT_EQ(tournament->championReward(), nullptr);
    EXPECT_FALSE(tournament->championPanel()->getChildByTag(400)->isVisible());
    auto* view = dynamic_cast<MyRichScrollView2*>(tournament->championPanel()->getChildByTag(411)->getChildren().at(0));
    ASSERT_NE(view, nullptr);
    char name[256];
    const std::string expected = std::string(reserve->getFullName(name, sizeof name)) +
                                 " is champion of the horse race on Unnamed horse.";
    // The view splits its text into lines and runs by width and style, so the pieces are joined
    // again before comparing.
    std::string shown;
    for (const RichLogLine& line : view->lines().lines())
        for (const RichLogRun& run : line)
            shown += run.style.text;
    EXPECT_EQ(shown, expected);
    // The horse is destroyed at the end of this test and the general is not.
    reserve->raceHorse = nullptr;
}

// Reports a chosen language id, which decides the language sheet the show loads.
class LanguagePlatform : public CPlatformSdk {
public:
    int language = 0;
    int getLanguageId() const override { return language; }
};

TEST_F(HorseRaceScreensTest, ClosingTheChampionPanelClosesTheShowWhichReleasesTheSheetsItLoaded)
{
    struct Case {
        int language;
        const char* sheet;
    };
    for (const Case c : {Case{0, "res/horserace/plist/Plist_hr_en.plist"}, Case{6, "res/horserace/plist/Plist_hr_cn.plist"}}) {
        SCOPED_TRACE(c.language);
        LanguagePlatform platform;
        platform.language = c.language;
        CPlatformSdk* was = CPlatformSdk::setInstance(&platform);
        HorseRankListUI* tournament = joinTournament();
        // The language is read while the show opens, so the old platform can return straight
        // after. It has to be back before the local one goes out of scope at the end of the pass.
        CPlatformSdk::setInstance(was);
        ASSERT_NE(tournament, nullptr);
        HorseShowUI* show = HorseShowUI::peekInstance();
        ASSERT_NE(show, nullptr);
        // A copy and not a reference, because the show is gone by the time the sheets are checked
        // again.
        const std::vector<std::string> sheets = show->loadedSheets();
        ASSERT_EQ(sheets.size(), static_cast<std::size_t>(HorseShowUI::kSheets));
        EXPECT_EQ(sheets.back(), c.sheet);
        for (const std::string& sheet : sheets)
            EXPECT_TRUE(SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded(sheet)) << sheet;
        tournament->showChampion(tournament->player(), nullptr);
        tournament->onCloseClicked();
        EXPECT_EQ(HorseRankListUI::peekInstance(), nullptr);
        EXPECT_EQ(HorseShowUI::peekInstance(), nullptr);
        // The release takes effect over the next frames, so the sheets are looked up only after
        // these two.
        director.frames(2);
        // Every sheet of the show went with it, the language sheet it chose too.
        for (const std::string& sheet : sheets)
            EXPECT_FALSE(SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded(sheet)) << sheet;
        EXPECT_EQ(topOpenScreen(), nullptr);
    }
    // No show: nothing to close.
    HorseShowUI::closeScreen();
}

// The whole road by taps, as the window delivers them: the question's yes, "Join", a rider, the bracket's next
// race, the line-up's start, the gauge and the result's close of each race, then the champion's close; no
// screen is left and the flag is down.
TEST_F(HorseRaceScreensTest, TheRoadFromTheQuestionToTheChampionsCloseByTaps)
{
    pages::setPageOpener(&gamePageOpener());
    CMainUI* desk = CMainUI::getInstance();
    ASSERT_NE(desk, nullptr) << CMainUI::loadError();
    CCampManager::getInstance()->counters.isopenhorserace = 1;
    platform::crtSrand(9);
    seedRandom(9);
    // Opens the question, not the show. The yes below opens the show and puts the flag back to 0,
    // so the month's show is offered once.
    desk->askOpenHorseShow();
    CQueryMissionUI* query = CQueryMissionUI::getInstance();
    ASSERT_TRUE(query->isVisible());
    tap(query->button(CQueryMissionUI::kOkTag));
    HorseShowUI* show = HorseShowUI::peekInstance();
    ASSERT_NE(show, nullptr);
    ASSERT_TRUE(show->isVisible());
    EXPECT_EQ(CCampManager::getInstance()->counters.isopenhorserace, 0);
    // The world fixture's camps give too few entrants: the show's list is the test's ten.
    show->setEntrants(riders);
    show->refreshEntrants();
    tap(show->joinButton());
    HorseSelectUI* select = HorseSelectUI::peekInstance();
    ASSERT_NE(select, nullptr);
    tap(dynamic_cast<ui::Widget*>(select->panel(0)->getChildByTag(4)));
    HorseRankListUI* tournament = HorseRankListUI::peekInstance();
    ASSERT_NE(tournament, nullptr);
    EXPECT_EQ(HorseSelectUI::peekInstance(), nullptr);
    int races = 0;
    // One pass is one race: the heat, and the final if the player qualifies. The bound of 2 keeps
    // a tournament that never names a champion from looping for ever, and the check after the loop
    // reports it.
    while (!tournament->championPanel()->isVisible() && races < 2) {
        ++races;
        SCOPED_TRACE(races);
        tap(dynamic_cast<ui::Widget*>(tournament->bracketPanel()->getChildByTag(947)));
        run(1.0f);
        ASSERT_TRUE(tournament->lineupPanel()->isVisible());
        tap(dynamic_cast<ui::Widget*>(tournament->lineupPanel()->getChildByTag(945)));
        // The race screen isn't there at the moment of the tap, so it is looked up only after this
        // wait.
        run(3.1f);
        HorseRaceUI* race = HorseRaceUI::peekInstance();
        ASSERT_NE(race, nullptr);
        ASSERT_TRUE(race->isVisible());
        // Stops the gauge wherever the pointer happens to be. The bonus it gives doesn't matter to
        // this test.
        tap(dynamic_cast<ui::Widget*>(race->startPanel()));
        // Runs the race in steps of half a second until the result shows, for at most 400 seconds
        // of game time. A race that never ends fails the check below and doesn't hang the test.
        for (float t = 0; t < 400.f && !race->resultPanel()->isVisible(); t += 0.5f)
            run(0.5f);
        ASSERT_TRUE(race->resultPanel()->isVisible());
        tap(dynamic_cast<ui::Widget*>(race->resultPanel()->getChildByTag(7)));
        EXPECT_EQ(HorseRaceUI::peekInstance(), nullptr);
    }
    ASSERT_TRUE(tournament->championPanel()->isVisible());
    // No finalists means the player dropped out in his heat after one race, otherwise the final
    // was ridden too. The test holds for either outcome of the seeded race.
    EXPECT_EQ(races, tournament->finalists().empty() ? 1 : 2);
    tap(dynamic_cast<ui::Widget*>(tournament->championPanel()->getChildByTag(401)));
    EXPECT_EQ(HorseRankListUI::peekInstance(), nullptr);
    EXPECT_EQ(HorseShowUI::peekInstance(), nullptr);
    EXPECT_EQ(openScreenCount(), 0);
    pages::setPageOpener(nullptr);
    CMainUI::clearGameState();
}

// The month's follow-up: a month with lines opens the report log while its auto-show holds (close mode 2 in a
// horse-show August, whose close asks the question; none in another month), and the question comes at once
// when the log stays shut, whether for want of lines or by the player's choice.
TEST_F(HorseRaceScreensTest, TheMonthsFollowUpShowsTheLogOrAsksAtOnce)
{
    installCampaignWindowScreens();
    pages::setPageOpener(&gamePageOpener());
    general(9591);
    campaignInPlay().campaignStartYear = 200;
    campaignInPlay().year = 202;
    ReportLogPages* log = ReportLogPages::getInstance();
    CQueryMissionUI* query = CQueryMissionUI::getInstance();
    // Here closeMode is the mode the log is expected to have. It is -1 for a log without a
    // follow-up at its close and also fills the field where no log is shown, in which case it
    // isn't read.
    struct Case {
        const char* what;
        int month;
        bool lines;
        bool autoShow;
        bool logShown;
        int closeMode;
        bool asked;
    };
    for (const Case& c : {Case{"show month with lines", 8, true, true, true, 2, false},
                          Case{"show month without lines", 8, false, true, false, -1, true},
                          Case{"show month, log kept shut", 8, true, false, false, -1, true},
                          Case{"another month with lines", 9, true, true, true, -1, false},
                          Case{"another month, log kept shut", 9, true, false, false, -1, false}}) {
        SCOPED_TRACE(c.what);
        campaignInPlay().month = c.month;
        CCampManager::getInstance()->counters.isopenhorserace = 1;
        CReportLog::getInstance()->clearAll();
        CReportLog::getInstance()->autoShow = c.autoShow;
        // A single report is enough to make it a month with lines. Without it the log is empty
        // after clearAll() and stays shut even with auto-show on.
        if (c.lines)
            CReportLog::getInstance()->addReport(nullptr, 2, "<codelist><code>A month</code></codelist>", false);
        awayservices::screens()->openMonthFollowUp();
        // The log's page may not have been made yet, so its screen is tested for null first.
        const bool logShown = log->screen() && log->screen()->isVisible();
        EXPECT_EQ(logShown, c.logShown);
        EXPECT_EQ(query->isVisible(), c.asked);
        if (logShown) {
            EXPECT_EQ(log->closeMode(), c.closeMode);
            log->close();
            // With mode 2 the question comes only now. Case 1 therefore expects none before the
            // close and one after it, while case 4 expects none at either time.
            EXPECT_EQ(query->isVisible(), c.closeMode == 2) << "the log's close asks the question in its month";
        }
        // Answers no, so that the question is closed again before the next case looks at it.
        if (query->isVisible())
            tap(query->button(CQueryMissionUI::kCancelTag));
        EXPECT_EQ(HorseShowUI::peekInstance(), nullptr) << "no opens nothing";
    }
    // The log is shared and the cases leave its auto-show at their last value, off, so it is
    // turned on again for later tests.
    CReportLog::getInstance()->autoShow = true;
    pages::setPageOpener(nullptr);
    removeCampaignWindowScreens();
    CMainUI::clearGameState();
}

} // namespace
