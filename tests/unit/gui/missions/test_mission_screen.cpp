// The mission screen: the order of the offers, the accept button's rule, the start check and its messages, the
// details of an offer, and the city scene's mission office opening it in the game's window.
#include "../PageFixture.h"
#include "../RecruitPageSupport.h"

#include "city/CitySceneServices.h"
#include "common/ElementColumns.h"
#include "common/Hash.h"
#include "general/CGeneral.h"
#include "gui/framework/PageMarkup.h"
#include "gui/lists/CMissionSelectList.h"
#include "gui/missions/CMissionUI.h"
#include "launch/CampaignWindowScreens.h"
#include "story/CMissionManager.h"
#include "story/TMissionInfo.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include "ui/UIButton.h"
#include "ui/UIText.h"

#include <string>
#include <vector>

namespace {

using recruittest::talkWords;

// Fills the fields the ordering and the cost rules read. Ability, difficulty, class and effects
// keep their defaults, and tests that need them set them on the returned value.
TMissionInfo offer(int id, int important, int type = 1, int money = 0, int food = 0)
{
    TMissionInfo m(id);
    m.important = important;
    m.type = type;
    m.money = money;
    m.food = food;
    return m;
}

// Offer 3 comes in first and stays there with importance 0. The others are sorted: 9 and 5 share
// importance 2, so the higher id leads, and 7 follows with importance 1. The result holds pointers
// to the offers passed in, not copies.
TEST(MissionOffers, TheFirstOfferLeadsThenImportanceThenTheHigherId)
{
    TMissionInfo a = offer(3, 0), b = offer(5, 2), c = offer(9, 2), d = offer(7, 1);
    const std::vector<TMissionInfo*> ordered = CMissionUI::orderOffers({&a, &b, &c, &d});
    std::vector<int> ids;
    for (const TMissionInfo* m : ordered)
        ids.push_back(m->id);
    EXPECT_EQ(ids, (std::vector<int>{3, 9, 5, 7})) << "the first offer stays on top though it matters least";
    EXPECT_TRUE(CMissionUI::orderOffers({}).empty());
}

TEST(MissionOffers, TheAcceptButtonFollowsMoneyFoodAndKind)
{
    struct Case {
        int type, money, food, haveMoney, haveFood;
        bool enabled;
    };
    // An ordinary offer must ask for something and the city must have it; exactly the amount is
    // enough. With both costs at zero, kinds 1, 97 and 100 stay off however rich the city is.
    // Kinds 98, 99, 101 and 120 are on even with an empty treasury, and 99 does not mind asking
    // for 500.
    const Case cases[] = {
        {1, 200, 0, 200, 0, true},     {1, 200, 0, 199, 9999, false}, // money only
        {1, 0, 300, 0, 300, true},     {1, 0, 300, 9999, 299, false}, // food only
        {1, -5, -300, 0, 0, true},     // a food of any sign but zero with no money asked, measured as asked
        {1, 200, 300, 200, 300, true}, {1, 200, 300, 200, 299, false}, {1, 200, 300, 199, 300, false},
        {1, 0, 0, 9999, 9999, false},  {97, 0, 0, 9999, 9999, false}, {100, 0, 0, 9999, 9999, false},
        {98, 0, 0, 0, 0, true},        {99, 500, 0, 0, 0, true},       {101, 0, 0, 0, 0, true},
        {120, 10, 10, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.type) + " money " + std::to_string(c.money) + " food " +
                     std::to_string(c.food) + " have " + std::to_string(c.haveMoney) + "/" +
                     std::to_string(c.haveFood));
        TMissionInfo m = offer(1, 0, c.type, c.money, c.food);
        EXPECT_EQ(CMissionUI::acceptAllowed(&m, c.haveMoney, c.haveFood), c.enabled);
    }
    // With no offer selected the button is off, whatever the city owns.
    EXPECT_FALSE(CMissionUI::acceptAllowed(nullptr, 9999, 9999));
}

// Levels 1 to 3 map to 2001 plus the level, so 3 gives 2004. Anything below or above gives 0 and
// does not run past the table.
TEST(MissionOffers, ADangerLevelOutsideTheTableReadsAsLevelZero)
{
    const std::pair<int, int> cases[] = {{0, 0}, {1, 2002}, {2, 2003}, {3, 2004}, {4, 0}, {7, 0}, {-1, 0}};
    for (const auto& [level, textId] : cases)
        EXPECT_EQ(CMissionUI::dangerTextId(level), textId) << "level " << level;
}

TEST(MissionOffers, TheSelectionWarningsNameNoAmount)
{
    // This offer asks for 200 money and 300 food, and the city has the money but no food. The
    // choice of text goes by what the offer asks for, money first, and not by what is lacking.
    TMissionInfo both = offer(1, 0, 1, 200, 300);
    EXPECT_EQ(CMissionUI::selectionWarningId(&both, 200, 0), 1781) << "the money text, though money is there";
    TMissionInfo food = offer(2, 0, 1, 0, 300);
    EXPECT_EQ(CMissionUI::selectionWarningId(&food, 0, 0), 8994);
    // Zero means no warning: 300 food meets the 300 asked. The offer of kind 98 below gets zero as
    // well, though it asks for 200 and the city has none.
    EXPECT_EQ(CMissionUI::selectionWarningId(&food, 0, 300), 0);
    TMissionInfo court = offer(3, 0, 98, 200, 0);
    EXPECT_EQ(CMissionUI::selectionWarningId(&court, 0, 0), 0);
    // The shipped texts are read as the game reads them: nothing in them asks for a number.
    for (int id : {1781, 8994}) {
        const std::string words = pagetext::text(id);
        // An empty text would pass the search for a percent sign, so it is ruled out first.
        EXPECT_FALSE(words.empty()) << id;
        EXPECT_EQ(words.find('%'), std::string::npos) << id << ": " << words;
    }
}

// The mission manager is shared by the whole process, so it is cleared on both sides of each test;
// otherwise offers of one test would show up in the list of the next. Officers 20 and 21 join city
// 1 and are kept in officers, apart from those the city already has.
class MissionScreen : public pagetest::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        CMissionManager::getInstance()->clear();
        for (int id : {20, 21}) {
            CGeneral* g = general(id);
            home()->addOfficer(g);
            officers.push_back(g);
        }
        home()->money = 1000;
        home()->food = 1000;
        screen = CMissionUI::getInstance();
        ASSERT_NE(screen, nullptr);
    }
    void TearDown() override
    {
        for (CGeneral* g : home()->getOfficerList())
            g->getWork()->reset();
        // The screen refers to the manager's missions through its list and its selection, so it is
        // destroyed before the manager is cleared.
        CMissionUI::destroyInstance();
        CMissionManager::getInstance()->clear();
        PageTest::TearDown();
    }
    CCity* home() const { return city(1); }
    // Adds the definition and publishes it, which puts it on offer. Tests go on with the returned
    // pointer, the manager's own mission, and not with the definition they passed in.
    TMissionInfo* addOffer(const TMissionInfo& definition)
    {
        TMissionInfo* m = CMissionManager::getInstance()->addDefinition(definition);
        CMissionManager::publish(*m);
        return m;
    }
    std::vector<CGeneral*> officers;
    CMissionUI* screen = nullptr;
};

// Starts with everything wrong and mends one thing at a time, so each step shows which check comes
// next. The amounts lie one below the limit and then on it: 199 and 200 money, 299 and 300 food,
// ability 69 and 70.
TEST_F(MissionScreen, TheStartCheckAsksMoneyFoodAFreeOfficerThenAnAbleOne)
{
    TMissionInfo definition = offer(0, 0, 1, 200, 300);
    definition.ability = 12;
    definition.difficulty = 70;
    definition.name = "Granary survey";
    TMissionInfo* m = addOffer(definition);
    for (CGeneral* g : home()->getOfficerList())
        g->setAbilityTotal(12, 69);
    // Makes sure that the value read back is the 69 just set. If something raised it to 70, the
    // later step for a missing able officer would prove nothing.
    ASSERT_EQ(officers[0]->getAbility(12), 69);

    home()->money = 199;
    home()->food = 299;
    EXPECT_EQ(CMissionUI::checkMissionStart(m), CMissionUI::kMoneyShort) << "8395 comes first";
    home()->money = 200;
    EXPECT_EQ(CMissionUI::checkMissionStart(m), CMissionUI::kFoodShort) << "then 8396";
    home()->food = 300;
    // The conscript work only serves to make the others busy. The leader stays idle and still does
    // not count as a free officer.
    for (CGeneral* g : home()->getOfficerList())
        if (g != leader(0))
            g->startConscriptWork(1, 10, 0, 0, 0);
    EXPECT_EQ(CMissionUI::checkMissionStart(m), CMissionUI::kNoFreeOfficer) << "then 8393: only the leader is idle";
    for (CGeneral* g : home()->getOfficerList())
        g->getWork()->reset();
    // With 90 against the 70 required the leader would do, yet the result is that no able officer
    // exists: he is left out of this check too. The others are idle again but stand at 69.
    leader(0)->setAbilityTotal(12, 90);
    EXPECT_EQ(CMissionUI::checkMissionStart(m), CMissionUI::kNoAbleOfficer) << "then 8394: the able one leads";

    char caption[128] = "";
    // The message names the ability by its column caption, here column 62 for ability 12, so the
    // test reads the caption from the same table and does not spell it out.
    getColumnCaption(62, caption, sizeof caption);
    const std::string message = CMissionUI::startCheckMessage(m, CMissionUI::kNoAbleOfficer);
    EXPECT_NE(message.find(caption), std::string::npos) << message;
    EXPECT_NE(message.find("70"), std::string::npos) << message;

    // The same failure through the screen: showing it selects the only offer, and accepting runs
    // the check, speaks its message and leaves no mission running.
    screen->showScreen();
    screen->onAccept();
    EXPECT_NE(talkWords().find(caption), std::string::npos) << "[" << talkWords() << "] [" << caption << "] " << message;
    EXPECT_EQ(CMissionManager::getInstance()->getCurrentMission(), nullptr) << "a failed check starts nothing";

    officers[1]->setAbilityTotal(12, 70);
    EXPECT_EQ(CMissionUI::checkMissionStart(m), CMissionUI::kStartAllowed);
}

// Every requirement fails at once: no money, no food, and all officers busy, the leader included.
// Class 9 passes whatever its kind asks, here kind 3, and so do the kinds 98, 99, 101 and 130. The
// offers need not be published, as the check works on the pointer it is given.
TEST_F(MissionScreen, ClassNineAndTheCourtsKindsSkipEveryCheck)
{
    home()->money = 0;
    home()->food = 0;
    for (CGeneral* g : home()->getOfficerList())
        g->startConscriptWork(1, 10, 0, 0, 0);
    TMissionInfo free = offer(0, 0, 3, 500, 500);
    free.missionClass = 9;
    free.ability = 0;
    free.difficulty = 99;
    EXPECT_EQ(CMissionUI::checkMissionStart(&free), CMissionUI::kStartAllowed);
    for (int kind : {98, 99, 101, 130}) {
        TMissionInfo court = offer(1, 0, kind, 500, 500);
        EXPECT_EQ(CMissionUI::checkMissionStart(&court), CMissionUI::kStartAllowed) << kind;
    }
    // The counterpart: kind 97 is still checked and fails on money, which shows that the passes
    // above come from the class and kind and not from the state of the city.
    TMissionInfo plain = offer(2, 0, 97, 500, 0);
    EXPECT_EQ(CMissionUI::checkMissionStart(&plain), CMissionUI::kMoneyShort);
}

TEST_F(MissionScreen, ShowingSelectsTheFirstOfferAndDetailsIt)
{
    TMissionInfo first = offer(0, 0, 1, 200, 0);
    first.name = "First";
    first.danger = 7;
    first.ability = 12;
    first.difficulty = 70;
    // An effect is a pair of a hashed name and an amount. The two used here must both appear in
    // the rewards line further down.
    first.success[0] = {{static_cast<std::int32_t>(nameHash("agriculture")), 30},
                        {static_cast<std::int32_t>(nameHash("leadernotoriety")), 5}};
    // The same name is listed twice on purpose. The details keep the later amount, so 8 is
    // expected and 3 must be gone.
    first.failure = {{static_cast<std::int32_t>(nameHash("leadernotoriety")), 3},
                     {static_cast<std::int32_t>(nameHash("leadernotoriety")), 8}};
    TMissionInfo second = offer(1, 3, 1, 0, 100);
    second.name = "Second";
    TMissionInfo third = offer(2, 3, 1, 0, 100);
    third.name = "Third";
    addOffer(first)->live = 45;
    addOffer(second);
    addOffer(third);
    screen->showScreen();
    ASSERT_TRUE(screen->isVisible());
    ASSERT_NE(screen->selected(), nullptr);
    EXPECT_EQ(screen->selected()->name, "First");
    CMissionSelectList* list = screen->missionList();
    ASSERT_EQ(list->getItemCount(), 3);
    // The offers have ids 0, 1 and 2. The first keeps the top with importance 0, and the two with
    // importance 3 follow by falling id, so "Third" stands at index 1.
    EXPECT_EQ(static_cast<TMissionInfo*>(list->getItem(1))->name, "Third") << "equal importance: higher id first";
    EXPECT_EQ(list->getSelectedItem(0), screen->selected());
    // The chosen row is written at the size of the others: it still fits its cells.
    std::vector<float> sizes;
    // The pool may also hold rows that are not in use, so hidden ones are skipped. One text cell
    // tagged 0 is taken from each visible row, which gives three sizes for three offers.
    for (cocos2d::Node* row : list->getRowPool())
        if (row->isVisible())
            for (cocos2d::Node* cell : row->getChildren())
                if (auto* words = dynamic_cast<cocos2d::ui::Text*>(cell); words && cell->getTag() == 0)
                    sizes.push_back(words->getFontSize());
    ASSERT_EQ(sizes.size(), 3u);
    EXPECT_EQ(sizes[0], sizes[1]);
    EXPECT_EQ(sizes[0], sizes[2]);
    EXPECT_EQ(screen->missionTitle(), "First");
    // Position 0 is required, so the text has to begin with the month wording and not merely
    // contain it.
    EXPECT_EQ(CMissionSelectList::monthsText(screen->selected()).find(std::string(pagetext::text(5619)) + " 1"), 0u)
        << "45 days are one month";
    EXPECT_EQ(screen->detailWords(CMissionUI::kDangerTag), std::string(pagetext::text(71341)))
        << "level 7 reads as text 0";
    EXPECT_NE(screen->detailWords(CMissionUI::kPenaltyTag).find(" 8"), std::string::npos) << "the last penalty";
    EXPECT_EQ(screen->detailWords(CMissionUI::kPenaltyTag).find(" 3"), std::string::npos);
    EXPECT_NE(screen->detailWords(CMissionUI::kMoneyTag).find("-200"), std::string::npos);
    EXPECT_EQ(screen->detailWords(CMissionUI::kFoodTag), "") << "no stray \"---\" beside the money";
    EXPECT_NE(screen->detailWords(CMissionUI::kRequirementTag).find("70+"), std::string::npos);
    EXPECT_NE(screen->detailWords(CMissionUI::kCityTag).find(home()->getName()), std::string::npos)
        << "no target city: the capital";
    const std::string rewards = screen->detailWords(CMissionUI::kRewardsTag);
    EXPECT_NE(rewards.find(pagetext::text(5620)), std::string::npos) << rewards;
    EXPECT_NE(rewards.find(pagetext::text(8801)), std::string::npos) << rewards;
    EXPECT_TRUE(screen->acceptButton()->isEnabled());

    // A pick of the food offer the city cannot feed warns and leaves the button off.
    home()->food = 0;
    screen->selectMission(static_cast<TMissionInfo*>(list->getItem(1)));
    EXPECT_EQ(talkWords(), pagetext::text(8994));
    EXPECT_FALSE(screen->acceptButton()->isEnabled());
    EXPECT_EQ(screen->missionTitle(), "Third");
    EXPECT_NE(screen->detailWords(CMissionUI::kFoodTag).find("-100"), std::string::npos);
    EXPECT_EQ(screen->detailWords(CMissionUI::kMoneyTag), "") << "no stray \"---\" beside the food";
    screen->closeScreen();
    EXPECT_FALSE(screen->isVisible());
}

TEST_F(MissionScreen, AnAcceptedMissionRunsAndItsEndRefillsTheList)
{
    TMissionInfo definition = offer(0, 0, 1, 100, 0);
    definition.name = "Errand";
    TMissionInfo* m = addOffer(definition);
    screen->showScreen();
    screen->onAccept();
    ASSERT_NE(CMissionManager::getInstance()->getCurrentMission(), nullptr);
    // The offer asks for 100, and the city still has its 1000 after the accept. A second deduction
    // must not be added to the screen.
    EXPECT_EQ(home()->money, 1000) << "the screen takes no money; the script does";
    CMissionManager::close(*m);
    // No method of the screen is called between the end of the mission and the checks. The
    // manager's update is what makes the screen drop its selection and refill the list.
    CMissionManager::getInstance()->update(0.f);
    EXPECT_EQ(screen->selected(), nullptr) << "the ended mission is no longer offered";
    EXPECT_EQ(screen->missionList()->getItemCount(), 0);
    EXPECT_FALSE(screen->acceptButton()->isEnabled());
}

TEST_F(MissionScreen, TheMissionOfficeOpensTheScreenOrRunsTheCheckInTheWindow)
{
    // Connects the city scene's services to the real screens. This outlives the fixture's objects,
    // so the test removes it again at its end.
    installCampaignWindowScreens();
    TMissionInfo definition = offer(0, 0, 1, 5000, 0);
    definition.name = "Costly";
    addOffer(definition);
    // The offer costs 5000 and the city has 1000, so the service must give the same answer as the
    // screen's own check. Showing the offers then opens the one shared screen that the fixture
    // already holds.
    EXPECT_EQ(cityscene::services().checkMissionRequirements(CMissionManager::getInstance()->findMissionById(0)),
              CMissionUI::kMoneyShort);
    EXPECT_EQ(cityscene::services().collectOfferedMissions().size(), 1u);
    cityscene::services().showOfferedMissions();
    EXPECT_TRUE(screen->isVisible());
    screen->hideScreen();
    removeCampaignWindowScreens();
}

} // namespace
