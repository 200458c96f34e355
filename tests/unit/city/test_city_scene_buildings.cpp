/*
 * Builds a city scene through the shared fixture and checks what its building plates, task
 * markers, figures and walkers do, and how a scene copes with absent files and nodes. The click
 * tests hand a plate to the scene's click handler and compare, in order, the calls that the
 * services object recorded. The other tests read nodes and records straight from the scene. City
 * level, animation setting and offered missions are shared state that a test sets before the
 * build, click or refresh that depends on it.
 */
#include "CitySceneFixture.h"

#include "common/LanguageManager.h"
#include "world/CCampManager.h"

#include "cocostudio/CCActionTimeline.h"
#include "platform/CCFileUtils.h"
#include "ui/UIButton.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {

using namespace cityscenetest;
using cocos2d::Node;

class CityBuildingsTest : public CitySceneTest {
protected:
    // The recorded calls are cleared first, so the returned copy holds only what this one click
    // caused. The button check reports a wrong or absent plate by its tag but does not end the
    // test.
    std::vector<std::string> click(int tag)
    {
        services.calls.clear();
        Node* plate = CCityScence::findTagged(scene->sceneRoot(), tag);
        EXPECT_NE(dynamic_cast<cocos2d::ui::Button*>(plate), nullptr) << tag;
        scene->onBuildingClicked(plate);
        return services.calls;
    }
    // A holder that is not in the scene counts as 0, the same as a holder without markers.
    static std::size_t markersUnder(Node* root, int holder)
    {
        Node* node = CCityScence::findTagged(root, holder);
        return node ? node->getChildrenCount() : 0;
    }
    TMissionInfo mission(const char* name, int money, int food)
    {
        TMissionInfo m;
        m.name = name;
        m.money = money;
        m.food = food;
        return m;
    }
};

using Calls = std::vector<std::string>;

TEST_F(CityBuildingsTest, PlatesSoundAndOpenTheirBuildings)
{
    buildIn(1);
    // Bit 5 decides what plate 2013 does further down: off, it only talks; on, it opens menu 39.
    // The manager is shared by the whole process, so the bit is set to a known state here and
    // switched off again at the end.
    CCampManager::getInstance()->setDlcBit(5, false);
    // The sound comes first and the click last in each list; whatever the plate opens stands
    // between them. These two plates open nothing, so only the two outer calls appear.
    EXPECT_EQ(click(2002), (Calls{"sound sound/menu/shuiqu.ogg", "click"}));
    EXPECT_EQ(click(2011), (Calls{"sound sound/menu/taimiao.ogg", "click"}));
    EXPECT_EQ(click(2000), (Calls{"sound sound/menu/binying.ogg", "menu 9", "click"}));
    EXPECT_EQ(click(2012), (Calls{"sound sound/menu/yangmachang.ogg", "menu 36", "click"}));
    // The tab switches follow the menu they belong to. They are compared in the order they are
    // made, which is not the order of the tab numbers.
    EXPECT_EQ(click(2007), (Calls{"sound sound/menu/joudian.ogg", "menu 13", "tab 2 off", "tab 5 on", "tab 3 off",
                                  "tab 4 off", "click"}));
    services.listsFilled = true;
    EXPECT_EQ(click(2005), (Calls{"sound sound/menu/shuyuan.ogg", "menu 6", "tab 3 on", "tab 4 on", "click"}));
    // The expected talk is looked up under the same text id the plate uses, so the test holds for
    // whichever language is loaded.
    const std::string hallTalk = std::string("talk ") + CLanguageManager::getInstance()->getText(81104);
    EXPECT_EQ(click(2013), (Calls{"sound sound/menu/shuyuan.ogg", hallTalk, "click"}));
    CCampManager::getInstance()->setDlcBit(5, true);
    EXPECT_EQ(click(2013), (Calls{"sound sound/menu/shuyuan.ogg", "menu 39", "click"}));
    CCampManager::getInstance()->setDlcBit(5, false);
}

TEST_F(CityBuildingsTest, TheSquareOffersItsMissions)
{
    buildIn(1);
    TMissionInfo own = mission("buildingfunc_2006", 0, 0);
    TMissionInfo a = mission("harvest", 250, 900);
    TMissionInfo b = mission("patrol", 0, 0);
    // None offered: the square's own mission, when there is one.
    EXPECT_EQ(click(2006), (Calls{"sound sound/menu/guancan.ogg", "click"}));
    // The services hold pointers to these local missions, so the missions must outlive the clicks.
    // The key is the plate's tag behind a fixed prefix, which is how the square finds its own
    // mission.
    services.missions["buildingfunc_2006"] = &own;
    EXPECT_EQ(click(2006), (Calls{"sound sound/menu/guancan.ogg", "start buildingfunc_2006", "click"}));
    services.offered = {&a, &b};
    EXPECT_EQ(click(2006), (Calls{"sound sound/menu/guancan.ogg", "mission list", "click"}));
    // A single offered mission starts at once, without the list. The square's own mission is still
    // registered here but gives way to the offered one.
    services.offered = {&b};
    EXPECT_EQ(click(2006), (Calls{"sound sound/menu/guancan.ogg", "start patrol", "click"}));
    // Short of money and food at once: the money is named.
    services.offered = {&a};
    services.requirement = cityscene::kMoneyShort;
    const Calls calls = click(2006);
    // Sound, talk and click make three calls. The assertion has to stop the test on a shorter
    // list, because the talk is read by index below.
    ASSERT_EQ(calls.size(), 3u);
    char expected[1024];
    // Text 8395 is a format that takes the mission's name and its money, here "harvest" and 250;
    // the 900 food is not mentioned. Text 8393 below takes the name alone.
    std::snprintf(expected, sizeof expected, CLanguageManager::getInstance()->getText(8395), "harvest", 250);
    EXPECT_EQ(calls[1], std::string("talk ") + expected);
    services.requirement = cityscene::kNoIdleOfficer;
    std::snprintf(expected, sizeof expected, CLanguageManager::getInstance()->getText(8393), "harvest");
    EXPECT_EQ(click(2006)[1], std::string("talk ") + expected);
}

TEST_F(CityBuildingsTest, MarkersAreOnePerHolderAtMost)
{
    buildIn(1);
    Node* root = scene->sceneRoot();
    TMissionInfo a = mission("harvest", 0, 0);
    services.offered = {&a};
    services.listsFilled = true;
    services.taskNpcs = 1;
    scene->refreshTaskMarkers(root);
    // The second refresh runs on holders that already have their marker and must leave the count
    // at 1 instead of adding another.
    scene->refreshTaskMarkers(root);
    for (int holder : {4004, 4005, 4006, 4007, 4008})
        EXPECT_EQ(markersUnder(root, holder), 1u) << holder;
    for (int holder : {4000, 4001, 4002, 4003, 4009, 4010, 4011})
        EXPECT_EQ(markersUnder(root, holder), 0u) << holder;
    // Nothing offered any more, and the tavern's only reason is gone: the markers go with them.
    services.offered.clear();
    services.taskNpcs = 0;
    // Rumours can mark holder 4007 by themselves, so both lists have to be emptied too.
    // listsFilled stays true, which shows that filled lists alone keep no marker.
    scene->rumourGenerals().clear();
    scene->rumourAttributes().clear();
    scene->refreshTaskMarkers(root);
    for (int holder = 4000; holder <= 4011; ++holder)
        EXPECT_EQ(markersUnder(root, holder), 0u) << holder;
    // A rumour on offer marks the tavern.
    scene->rumourGenerals().push_back(leader(1));
    scene->refreshTaskMarkers(root);
    EXPECT_EQ(markersUnder(root, 4007), 1u);
}

TEST_F(CityBuildingsTest, WithoutAnimationsNothingShowsOrPlays)
{
    // The setting is global and has to be off before the build. It is switched back on below,
    // ahead of the rebuild that must start the figures again.
    theSetInfo().isShowCityAnimation = 0;
    buildIn(1);
    int figures = 0;
    for (const SceneNodeRecord& r : scene->npcSprites()) {
        ASSERT_NE(r.node, nullptr) << r.tag;
        ++figures;
        EXPECT_FALSE(r.node->isVisible()) << r.tag;
        ASSERT_NE(r.sprite, nullptr) << r.tag;
        EXPECT_FALSE(r.sprite->isVisible()) << r.tag;
        ASSERT_NE(r.timeline, nullptr) << r.tag;
        EXPECT_FALSE(r.timeline->isPlaying()) << r.tag;
    }
    // Comparing the count with kGroups makes sure the loop above really looked at every figure and
    // did not pass on an empty list.
    EXPECT_EQ(figures, CCityScence::kGroups);
    for (auto& [id, walker] : scene->walkers()) {
        ASSERT_NE(walker.node, nullptr) << id;
        EXPECT_FALSE(walker.node->isVisible()) << id;
        EXPECT_FALSE(walker.timeline->isPlaying()) << id;
    }
    // Two hundred frames of 0.1 seconds are 20 seconds of play. A walker that was never started
    // finishes no walk, so its wait must still be the -1 it began with.
    director.frames(200, 0.1f);
    for (auto& [id, walker] : scene->walkers())
        EXPECT_FLOAT_EQ(walker.wait, -1) << id;
    theSetInfo().isShowCityAnimation = 1;
    rebuildIn(1);
    for (const SceneNodeRecord& r : scene->npcSprites())
        EXPECT_TRUE(r.timeline->isPlaying()) << r.tag;
}

TEST_F(CityBuildingsTest, BuildingAScenePlacesStylesAndHides)
{
    // The level picks both the scene file and the set of plate positions, so it must be set before
    // the build. Level 2 therefore goes with plateModes()[2] below.
    city(1)->dim = 2;
    buildIn(1);
    Node* root = scene->sceneRoot();
    // The position file's level-2 points move the palace and its marker; the hall has no key and stays.
    const PlateMode& mode = scene->plateModes()[2];
    ASSERT_TRUE(mode.hasPositions);
    Node* palace = CCityScence::findTagged(root, 2001);
    // Position 4 belongs to plate 2001. Its marker holder has the same tag plus 2000, which is
    // 4001, and is moved to the same point.
    EXPECT_FLOAT_EQ(palace->getPositionX(), mode.positions[4].x);
    EXPECT_FLOAT_EQ(palace->getPositionY(), mode.positions[4].y);
    EXPECT_FLOAT_EQ(CCityScence::findTagged(root, 4001)->getPositionX(), mode.positions[4].x);
    EXPECT_FLOAT_EQ(CCityScence::findTagged(root, 2013)->getPositionX(), 1660);
    for (const SceneNodeRecord& bubble : scene->taskBubbles()) {
        ASSERT_NE(bubble.node, nullptr);
        EXPECT_FALSE(bubble.node->isVisible());
    }
    EXPECT_FALSE(CCityScence::findTagged(root, CCityScence::kHiddenNode)->isVisible());
    // The drawers sit under their holders.
    EXPECT_EQ(CCityScence::findTagged(root, CCityScence::kBackgroundHolder)->getChildrenCount(), 1u);
    EXPECT_EQ(CCityScence::findTagged(root, CCityScence::kForegroundHolder)->getChildrenCount(), 1u);
}

// A scene file of a level the world does not have, and one that lacks the nodes the scene needs: the scene
// warns and leaves the missing pieces out.
TEST_F(CityBuildingsTest, MissingFilesAndNodesAreLeftOut)
{
    // There is no scene file for level 6, so the build ends with a null root and a log line that
    // names the file.
    city(1)->dim = 6;
    buildIn(1);
    EXPECT_EQ(scene->sceneRoot(), nullptr);
    // Searches all lines logged so far, including those of the earlier build. That is why the
    // words looked for name the scene file or the figure.
    const auto logged = [this](const std::string& words) {
        for (const std::string& line : logLines)
            if (line.find(words) != std::string::npos)
                return true;
        return false;
    };
    EXPECT_TRUE(logged("MainScene6.csb"));
    // The process id in the name keeps test runs that go on at the same time out of each other's
    // folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("varkelm-cityscene-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "res" / "cityscene");
    // The scene has a walker node 600, a figure node 5000 and two plates, but no sprites, holders
    // or marker nodes. The stream is a temporary, so the file is closed and complete at the end of
    // the statement. It is written as JSON although the log speaks of MainScene7.csb.
    std::ofstream(folder / "res" / "cityscene" / "MainScene7.json")
        << R"({"version": 1, "root": {"type": "Node", "children": [
            {"type": "Node", "tag": 600}, {"type": "Node", "tag": 5000}, {"type": "Node", "tag": 2001},
            {"type": "Button", "tag": 2002}]}})";
    cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
    // The search paths belong to the shared FileUtils, so they are saved here and put back at the
    // end. The new folder goes to the front of the list and is searched first.
    const std::vector<std::string> paths = files->getSearchPaths();
    files->addSearchPath(folder.string() + "/", true);
    city(1)->dim = 7;
    buildIn(2);
    ASSERT_NE(scene->sceneRoot(), nullptr);
    EXPECT_TRUE(logged("MainScene7.csb has no node 10000"));
    EXPECT_TRUE(logged("MainScene7.csb has no node 4011"));
    EXPECT_TRUE(logged("figure 5000"));
    // A walker or figure whose node lacks a sprite keeps its record, with the sprite left null.
    EXPECT_EQ(scene->walkers().at(600).sprite, nullptr);
    EXPECT_EQ(scene->npcSprites()[0].sprite, nullptr);
    // These calls run over records with null sprites and over holders that do not exist. They must
    // get through, and the touch must find nothing to hit.
    scene->refreshTaskMarkers(scene->sceneRoot());
    scene->refreshNpcSprites(scene->sceneRoot());
    scene->update(1);
    EXPECT_FALSE(scene->touchEndedAt(cocos2d::Vec2(0, 0)));
    scene->clearScene();
    files->setSearchPaths(paths);
    std::filesystem::remove_all(folder);
}

} // namespace
