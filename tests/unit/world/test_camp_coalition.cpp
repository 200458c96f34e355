/*
 * Builds a world in which a strong player borders three rival camps, then checks when those rivals
 * unite against him, how long the coalition lasts and what ends it. checkCoalition takes the
 * decision and returns whether a coalition formed; stepCoalitionMonth counts down both the
 * coalition and the protection that follows it. The state is split between the camp manager
 * (unionmonth) and the camps (uniontargetid, protectunioncount), so the tests read both. A
 * recording screen stands in for the real one and shows which illustration and caption announced
 * the event.
 */
#include "CampFallFixture.h"

#include "common/GameRandom.h"
#include "common/IllustrationManager.h"
#include "game/CoalitionForming.h"
#include "game/WorldTurnSteps.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"
#include "world/GameSettings.h"
#include "world/WorldNotices.h"

#include <functional>
#include <string>

namespace {

// Records the illustrations shown and the caption of their first page.
class RecordingScreen final : public IIllustrationScreen {
public:
    void present(const TIllustrationEntry& illustration) override
    {
        shown.push_back(illustration.ID);
        // Zeroed, so the caption reads as an empty string even if nothing is written to it.
        char buffer[CIllustrationManager::kCaptionSize] = {};
        static const TIllustrationInfo blank;
        const TIllustrationInfo* page = illustration.pages.empty() ? &blank : illustration.pages.front();
        CIllustrationManager::getInstance()->writeCaption(*page, buffer, sizeof buffer);
        captions.emplace_back(buffer);
        // Nothing is drawn, so isFinished answers true straight after the call.
        finished = true;
    }
    void setFinished(bool value) override { finished = value; }
    bool isFinished() const override { return finished; }

    // shown and captions grow together, one entry each for every call of present.
    std::vector<int> shown;
    std::vector<std::string> captions;
    bool finished = true;
};

// Four camps: a fourth (camp 3, city 7) borders the player's city 1, so the player has three neighbours.
class CoalitionTest : public CampFallFixture {
protected:
    void SetUp() override
    {
        CampFallFixture::SetUp();
        CCampManager* camps = CCampManager::getInstance();
        CCamp* fourth = camps->createCamp(3);
        // Must come before registerCamp below, which brings only an active camp into play.
        fourth->active = 1;
        CCity* seventh = addExtraCity(7, 30, 5);
        seventh->markOccupied();
        seventh->setCamp(fourth);
        fourth->getCities().push_back(seventh);
        fourth->setCapital(seventh);
        camps->registerCamp(fourth);
        fourth->setLeader(general(4));
        seventh->addOfficer(general(4));
        // Each city keeps its own list, so the border is entered on both sides.
        seventh->neighbours = {city(1)};
        city(1)->neighbours.push_back(seventh);
        // The gate test runs SetUp repeatedly on one fixture object, so entries from the row
        // before have to go.
        screen.shown.clear();
        screen.captions.clear();
        CIllustrationManager::getInstance()->setScreen(&screen);
    }
    void TearDown() override
    {
        // The screen is a member of this fixture while the manager is a singleton that outlives
        // it, so the pointer must not stay behind.
        CIllustrationManager::getInstance()->setScreen(nullptr);
        CampFallFixture::TearDown();
    }

    RecordingScreen screen;
};

TEST_F(CoalitionTest, NeighboursJoinAgainstTheStrongPlayerForTwoYears)
{
    CCampManager* camps = CCampManager::getInstance();
    ASSERT_TRUE(checkCoalition(*camps));
    EXPECT_EQ(camps->unionmonth, 24);
    for (int index : {1, 2, 3})
        EXPECT_EQ(camp(index)->uniontargetid, 0) << index;
    EXPECT_EQ(camps->getUnionTarget(), camp(0));
    EXPECT_TRUE(camps->inSameCoalition(camp(1), camp(2)));
    EXPECT_FALSE(camps->inSameCoalition(camp(1), camp(1)));
    EXPECT_FALSE(camps->inSameCoalition(camp(0), camp(1)));
    EXPECT_TRUE(hasWorldMessage(5104));
    ASSERT_EQ(screen.shown, std::vector<int>{69});
    // The fixed words before the first placeholder; rfind at position 0 then tests that the
    // caption starts with them.
    const std::string opening = text(5106).substr(0, text(5106).find('%'));
    EXPECT_EQ(screen.captions.front().rfind(opening, 0), 0u) << screen.captions.front();
    EXPECT_NE(screen.captions.front().find("3"), std::string::npos);
    // The members read as a list: a space after each comma.
    char first[256], second[256];
    const std::string pair = std::string(camp(1)->getName(first, sizeof first)) + ", " +
                             camp(2)->getName(second, sizeof second);
    EXPECT_NE(screen.captions.front().find(pair), std::string::npos) << screen.captions.front();

    // 24 steps take unionmonth from 24 to 0. The last one also releases the members and gives the
    // former target a protection count of 36.
    for (int month = 0; month < 24; ++month)
        camps->stepCoalitionMonth();
    EXPECT_EQ(camps->unionmonth, 0);
    EXPECT_EQ(camp(0)->protectunioncount, 36);
    EXPECT_EQ(camp(1)->uniontargetid, -1);
    EXPECT_TRUE(camps->getCoalitionMembers().empty());
    // The neighbours have not changed; it is the protection that now refuses a second coalition.
    EXPECT_FALSE(checkCoalition(*camps));
}

TEST_F(CoalitionTest, TheMonthFormsItAtItsThirdMonthEndStepAndCountsItDownAtTheFirst)
{
    CCampManager* camps = CCampManager::getInstance();
    WorldTurnSteps month;
    // Each step is run singly, so the drop from 24 to 23 can only come from CampMonthEnd1.
    month.run(TurnStep::CampMonthEnd3);
    EXPECT_EQ(camps->unionmonth, 24);
    month.run(TurnStep::CampMonthEnd1);
    EXPECT_EQ(camps->unionmonth, 23);
}

TEST_F(CoalitionTest, EachFailingGateStopsTheCoalition)
{
    struct Row {
        const char* gate;
        // Called after the row's own SetUp, so camp(), city() and officer() find the rebuilt world
        // and not the one torn down.
        std::function<void()> arrange;
    };
    const Row rows[] = {
        {"peace not over", [] { CCampManager::getInstance()->setSetting(kInitialPeaceTime, 5); }},
        {"a coalition runs", [] { CCampManager::getInstance()->unionmonth = 3; }},
        {"only three camps", [this] { CCampManager::getInstance()->removeCampQuietly(camp(3)); }},
        {"player fourth by power",
         [this] {
             // All three rivals must outgrow the player, since the gate is about being fourth of
             // four.
             for (int index : {1, 2, 3})
                 camp(index)->getCapital()->getArmySlot(1).soldiers = 500000;
         }},
        {"player protected", [this] { camp(0)->protectunioncount = 1; }},
        {"fewer than three neighbours",
         [this] {
             // SetUp added city 7 last, so pop_back removes exactly that border and leaves the
             // player two neighbours.
             city(1)->neighbours.pop_back();
             city(7)->neighbours.clear();
         }},
        {"an ally", [this] { CCampRelationManager::getInstance()->setAllianceMonths(camp(0), camp(1), 6); }},
        {"a friend", [this] { CCampRelationManager::getInstance()->setRelationValue(camp(0), camp(2), 60); }},
        {"neighbours at war",
         [this] {
             // An officer of camp 1 marches (type 6) on camp 2's capital, so two would-be members
             // are fighting each other.
             CWork* w = officer(3)->getWork();
             w->type = 6;
             w->targetCity = city(5);
         }},
        {"a stronger neighbour", [this] { camp(3)->getCapital()->getArmySlot(1).soldiers = 500000; }},
        {"the draw",
         [] {
             CCampManager::getInstance()->setSetting(kAiMoulveRate, 2);
             int seed = 1;
             // Looks for a seed whose first randomPercent(10) is true. The trial draw uses up that
             // number, so the same seed is set again before checkCoalition runs.
             for (;; ++seed) {
                 seedRandom(seed);
                 if (randomPercent(10))
                     break;
             }
             seedRandom(seed);
         }},
    };
    for (const Row& row : rows) {
        // The framework has already called SetUp once, so each row tears down first; the last
        // world is left for the framework's own TearDown.
        TearDown();
        SetUp();
        row.arrange();
        CCampManager* camps = CCampManager::getInstance();
        // Not simply 0: the row with a running coalition sets 3, and a refused check must leave
        // that 3 alone.
        const int before = camps->unionmonth;
        EXPECT_FALSE(checkCoalition(*camps)) << row.gate;
        EXPECT_EQ(camps->unionmonth, before) << row.gate;
        EXPECT_TRUE(screen.shown.empty()) << row.gate;
    }
}

TEST_F(CoalitionTest, ATargetLeavingPlayEndsTheCoalitionAtOnce)
{
    CCampManager* camps = CCampManager::getInstance();
    ASSERT_TRUE(checkCoalition(*camps));
    // No month step is run here: removing the target alone takes unionmonth from 24 to 0 and frees
    // the members.
    camps->removeCampQuietly(camp(0));
    EXPECT_EQ(camps->unionmonth, 0);
    EXPECT_EQ(camp(1)->uniontargetid, -1);
    EXPECT_TRUE(camps->getCoalitionMembers().empty());
}

TEST_F(CoalitionTest, ProtectionOfOneMonthRunsOutWithTheMonthStep)
{
    CCampManager* camps = CCampManager::getInstance();
    camp(0)->protectunioncount = 1;
    EXPECT_FALSE(checkCoalition(*camps));
    // The step lowers the protection from 1 to 0 although no coalition is running, and the next
    // check succeeds.
    camps->stepCoalitionMonth();
    EXPECT_TRUE(checkCoalition(*camps));
}

} // namespace
