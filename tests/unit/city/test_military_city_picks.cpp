// The cities of a dispatch: the source, target and joint cities picked on the world map or from the city
// table, under the attack-target rule, with the friendly-target test and the joint-attack report.
#include "MilitaryFixture.h"

#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "common/TextById.h"
#include "gui/dialogs/FriendlyAttackQuery.h"
#include "gui/elements/CGameListVertical3.h"
#include "ui/UIButton.h"
#include "world/CCampManager.h"
#include "world/CCityManager.h"

#include <algorithm>

using militarytest::MilitaryTest;
namespace {

// Cities are compared by pointer, so a different object with the same id would not be found.
bool contains(const std::vector<CCity*>& list, const CCity* city)
{
    return std::find(list.begin(), list.end(), city) != list.end();
}

class MilitaryCityPicks : public MilitaryTest {
protected:
    void SetUp() override
    {
        MilitaryTest::SetUp();
        relations = CCampRelationManager::getInstance();
        openAttack(city(3));
    }
    // A test may leave a handler that holds a reference to one of its own locals. Both handlers
    // are taken out here so that none is called after that local is gone.
    void TearDown() override
    {
        CCityManager::getInstance()->setWorldCityHandler(nullptr);
        CCityManager::getInstance()->setMainCityHandler(nullptr);
        MilitaryTest::TearDown();
    }
    // A city clicked on the world map while a pick runs.
    static void clickOnMap(CCity* city)
    {
        // The handler is looked up at each click because a pick puts its own in place and later
        // gives the old one back. The assertion leaves only this helper, so the calling test goes
        // on after a failure.
        CityHandler* handler = CCityManager::getInstance()->getMainCityHandler();
        ASSERT_NE(handler, nullptr);
        handler->invoke(city);
    }
    std::vector<CCity*> targetsFrom(CCity* source)
    {
        std::vector<CCity*> list;
        CMilitaryUI::collectAttackTargets(source, list);
        return list;
    }
    CCampRelationManager* relations = nullptr;
};

TEST_F(MilitaryCityPicks, ANewSourceEmptiesTheTargetAndTheArmiesAndTheMapGetsItsHandlersBack)
{
    int mapClicks = 0;
    CCityManager::getInstance()->setMainCityHandler(
        new galehold::CFunctionDelegate<CCity*>([&mapClicks](CCity*) { ++mapClicks; }));
    // Picking city 1 keeps the target and picking city 2 drops it, though both empty the armies.
    // The dispatch is opened again in each round so that the second starts with a target and an
    // army as well.
    for (const auto& [picked, targetKept] : {std::pair{1, true}, {2, false}}) {
        SCOPED_TRACE(picked);
        openAttack(city(3));
        army(0, gen(11), nullptr, kInfantry, 1000);
        screen->onChooseSourceCity(nullptr);
        EXPECT_FALSE(screen->isVisible()) << "the map is shown for the pick";
        clickOnMap(city(picked));
        EXPECT_TRUE(screen->isVisible());
        EXPECT_EQ(screen->sourceCity(), city(picked));
        EXPECT_EQ(screen->targetCity(), targetKept ? city(3) : nullptr);
        EXPECT_EQ(screen->composition().count(), 0) << "the armies are emptied either way";
        // The garrison copy is taken anew from the picked city, so it holds all of that city's
        // troops again.
        EXPECT_EQ(screen->composition().garrisonSoldiers(), city(picked)->getTotalTroops());
        // The map's own handler is back after the pick.
        clickOnMap(city(2));
        // One click per round reaches the map's handler, giving 1 and then 2. The click that made
        // the pick is not counted, so the pick's handler replaced the map's and did not pass the
        // city on.
        EXPECT_EQ(mapClicks, picked == 1 ? 1 : 2);
    }
}

TEST_F(MilitaryCityPicks, TheAttackTargetsKeepToTheRule)
{
    EXPECT_TRUE(contains(targetsFrom(home()), city(3)));
    EXPECT_TRUE(contains(targetsFrom(home()), city(6)));
    EXPECT_TRUE(contains(targetsFrom(home()), city(2))) << "an own city of the same sub-camp";
    city(2)->setSubcampId(2);
    EXPECT_FALSE(contains(targetsFrom(home()), city(2))) << "an own city of another sub-camp";
    relations->setArmisticeMonths(camp(0), camp(1), 6);
    EXPECT_FALSE(contains(targetsFrom(home()), city(3))) << "under armistice";
    // Two camps with the same union target form a coalition, here against camp 1, and do not
    // attack each other. The target is undone below together with the armistice, which brings
    // cities 3 and 6 back before the table is counted.
    camp(0)->setUnionTargetId(1);
    camp(2)->setUnionTargetId(1);
    EXPECT_FALSE(contains(targetsFrom(home()), city(6))) << "in the player's coalition";
    camp(0)->setUnionTargetId(-1);
    camp(2)->setUnionTargetId(-1);
    relations->setArmisticeMonths(camp(0), camp(1), 0);
    // The table offers the same cities as the map.
    screen->onChooseTargetCity(nullptr);
    screen->onCityList();
    CGameElementList* table = CGameElementList::getCityList();
    ASSERT_TRUE(table && table->isOpen());
    // City 2 still belongs to another sub-camp here, so the table must leave it out just as the
    // map rule does.
    EXPECT_EQ(table->getInnerList()->getItemCount(), static_cast<int>(targetsFrom(home()).size()));
    table->cancel();
    EXPECT_TRUE(screen->isVisible()) << "a cancelled table ends the pick";
    EXPECT_FALSE(table->isOpen());
}

TEST_F(MilitaryCityPicks, JointCitiesAreOtherOwnCitiesNotYetChosen)
{
    CCity* third = addExtraCity(110, 3, 3);
    // The link is made on both sides, the city's camp and the camp's list of cities, so that
    // either way of looking finds the new city.
    third->setCamp(camp(0));
    camp(0)->getCities().push_back(third);
    std::vector<CCity*> offered = screen->jointCandidates();
    EXPECT_FALSE(contains(offered, home())) << "the capital";
    EXPECT_TRUE(contains(offered, city(2)));
    screen->onChooseJointCity(screen->jointChooseButton(0));
    clickOnMap(city(2));
    EXPECT_EQ(screen->jointCity(0), city(2));
    EXPECT_TRUE(screen->isVisible());
    // The candidates are collected again after the pick; the earlier vector is a copy and would
    // still hold city 2.
    offered = screen->jointCandidates();
    EXPECT_FALSE(contains(offered, city(2))) << "already in a joint slot";
    EXPECT_TRUE(contains(offered, third));
    char label[256];
    formatText(label, sizeof label, textById(8571), city(2)->getName());
    EXPECT_EQ(screen->textAt("2000/100/6/0/0/0"), label);
    EXPECT_EQ(screen->textAt("2000/103/1/1/1"), city(2)->getName());
    screen->onClearJointCity(screen->nodeAt("2000/100/6/0/1"));
    EXPECT_EQ(screen->jointCity(0), nullptr);
}

TEST_F(MilitaryCityPicks, TheWorldScreenSaysWhichCityThePickIsFor)
{
    // The hint the world screen shows over the map while a city is picked.
    struct HintPicks : militaryui::IWorldPicks {
        // The third parameter, a callback, is ignored, so these picks end only by a click on the
        // map.
        void open(int, int stepHint, std::function<void()>) override { hints.push_back(stepHint); }
        std::vector<int> hints;
    } picks;
    militaryui::setWorldPicks(&picks);
    // The source and the joint cities are the camp's own ("Pick from your own cities"), the target is "the
    // city to send to".
    screen->onChooseSourceCity(nullptr);
    clickOnMap(city(1));
    screen->onChooseTargetCity(nullptr);
    clickOnMap(city(3));
    screen->onChooseJointCity(screen->jointChooseButton(0));
    clickOnMap(city(2));
    militaryui::setWorldPicks(nullptr);
    EXPECT_EQ(picks.hints, (std::vector<int>{4, 1, 4}));
}

TEST_F(MilitaryCityPicks, AFriendlyTargetIsAnAllyOrACampOnGoodTerms)
{
    struct Case {
        int allianceMonths;
        int relation;
        bool friendly;
    };
    // An alliance counts whatever the relation, even at -100. Without one the relation decides: 50
    // is enough and 30 is not. Negative alliance months are no alliance, but they do not undo a
    // relation of 70.
    const Case cases[] = {{6, -100, true}, {0, 70, true}, {0, 50, true}, {0, 30, false}, {-3, 70, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.relation);
        relations->setAllianceMonths(camp(0), camp(1), c.allianceMonths);
        relations->setRelationValue(camp(0), camp(1), c.relation);
        EXPECT_EQ(isFriendlyTarget(home(), city(3)), c.friendly);
    }
    EXPECT_FALSE(isFriendlyTarget(home(), addExtraCity(111, 4, 4))) << "a city of no camp";
}

TEST_F(MilitaryCityPicks, AJointCityWithoutASatrapReportsWithItsOwnName)
{
    city(2)->setSatrap(nullptr);
    CMilitaryUI::reportJointAttack(city(2), leader(0), 0);
    char expected[1024];
    // The city's name fills both places of the text: its own and the one where the satrap would be
    // named.
    formatText(expected, sizeof expected, textById(25087), city(2)->getName(), city(2)->getName());
    ASSERT_FALSE(CReportLog::getInstance()->lines().empty());
    EXPECT_EQ(CReportLog::getInstance()->lines().back().text, expected);
    CMilitaryUI::reportJointAttack(city(2), nullptr, 0);
    // The log still has the single line of the first call, so the second one added nothing.
    EXPECT_EQ(CReportLog::getInstance()->lines().size(), 1u) << "no leader, no line";
}

} // namespace
