// The capital's building scenes: each fills its tagged nodes from the capital; a page kind without a page
// leaves its tab disabled; every tag path the scene and page files must hold resolves.
#include "../PageFixture.h"

#include "general/CWork.h"
#include "general/CGeneral.h"
#include "gui/pages/CDemoLayerUI.h"
#include "gui/pages/CBaseLayerUI2.h"
#include "gui/buildings/CBuildingScenes.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/military/CConscriptionUI.h"
#include "gui/military/CTrainUI.h"
#include "gui/military/CTransportUI.h"
#include "launch/CampaignWindowScreens.h"
#include "gui/framework/PageMarkup.h"
#include "gui/pages/TabPages.h"
#include "2d/CCNode.h"
#include "cocostudio/CSLoader.h"
#include "ui/UICheckBox.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <sstream>

namespace {

// Scenes and pages are reached through getInstance and stay alive until they are destroyed, so a
// test that forgets one would hand its state on to the next test. The tear-down destroys them
// whether or not a test used them.
class BuildingScenes : public pagetest::PageTest {
protected:
    void TearDown() override
    {
        // The scenes and the three pages go before the base fixture takes its world down. They
        // hand out pointers to generals of that world, as headGeneral does, and must not outlive
        // them.
        destroyBuildingScenes();
        CConscriptionUI::destroyInstance();
        CTrainUI::destroyInstance();
        CTransportUI::destroyInstance();
        PageTest::TearDown();
    }
};

TEST_F(BuildingScenes, TheBarracksListsTheFirstTenGarrisonedTypes)
{
    // The scene is never given a city: showPage takes just a number, so the scene finds the
    // capital itself, which is city 1 in this world.
    CCity* capital = city(1);
    // The slots are indexed by army type, 1 to 31. Clearing them first removes soldiers the
    // fixture may have placed, which would otherwise show up in the list.
    for (int type = 1; type <= 31; ++type)
        capital->getArmySlots()[type].soldiers = 0;
    CSceneConscription* scene = CSceneConscription::getInstance();
    ASSERT_NE(scene, nullptr);
    // With an empty garrison the list has to be empty too. The same scene object is shown again
    // further down, so this also proves that showPage collects the types anew on each call.
    scene->showPage(0);
    EXPECT_TRUE(scene->shownTypes().empty());
    // Twelve types get soldiers, two more than the ten rows can take, so 29 and 31 have to drop
    // out. The count of 100 times the type tells the rows apart: type 2 has 200 men, type 23 has
    // 2300.
    for (int type : {2, 3, 5, 7, 8, 11, 13, 17, 19, 23, 29, 31})
        capital->getArmySlots()[type].soldiers = 100 * type;
    scene->showPage(0);
    EXPECT_EQ(scene->shownTypes(), (std::vector<int>{2, 3, 5, 7, 8, 11, 13, 17, 19, 23}));
    // Tag 200 plus the row number holds the count of that row, so 200 belongs to type 2 in the
    // first row and 209 to type 23 in the tenth.
    EXPECT_EQ(scene->textOf(200), "200");
    EXPECT_EQ(scene->textOf(209), "2300");
    for (int type = 1; type <= 31; ++type)
        capital->getArmySlots()[type].soldiers = 0;
}

TEST_F(BuildingScenes, PeopleMissingShowVacantHeadsAndDashes)
{
    // Taking the leader away must empty the head and turn texts 1 and 4 into dashes instead of
    // reading a null general.
    camp(0)->setLeader(nullptr);
    CSceneZhiSuo* seat = CSceneZhiSuo::getInstance();
    ASSERT_NE(seat, nullptr);
    seat->showPage(0);
    EXPECT_EQ(seat->headGeneral(0), nullptr);
    EXPECT_EQ(seat->textOf(1), "---");
    EXPECT_EQ(seat->textOf(4), "---");
    // The leader returns and the same scene is shown again, so the vacant head and the dashes from
    // the first call have to be overwritten.
    camp(0)->setLeader(leader(0));
    seat->showPage(0);
    EXPECT_EQ(seat->headGeneral(0), leader(0));
    EXPECT_EQ(seat->textOf(1), pagetext::fullName(leader(0)));

    CSceneShaoSuo* outpost = CSceneShaoSuo::getInstance();
    ASSERT_NE(outpost, nullptr);
    outpost->showPage(0);
    // Nobody in this world has work type 10 at this point, the type the outpost looks for, so its
    // head is vacant.
    EXPECT_TRUE(outpost->headVacant(0));
    EXPECT_EQ(outpost->textOf(1), "---");

    CSceneGongFang* workshop = CSceneGongFang::getInstance();
    ASSERT_NE(workshop, nullptr);
    workshop->showPage(0);
    // Heads sit at tags 0, 2 and 6, and the name that belongs to a head has the tag one higher: 1,
    // 3 and 7.
    for (int holder : {0, 2, 6})
        EXPECT_TRUE(workshop->headVacant(holder)) << holder;
    for (int tag : {1, 3, 7})
        EXPECT_EQ(workshop->textOf(tag), "---");
    // Nothing researched: each line still says what it is about.
    EXPECT_EQ(workshop->richText(4), "Research: ---");
    EXPECT_EQ(workshop->richText(5), "Time left: ---");

    CSceneMarket* market = CSceneMarket::getInstance();
    ASSERT_NE(market, nullptr);
    market->showPage(0);
    EXPECT_EQ(market->textOf(0), "---") << "no keeper in this world";
}

TEST_F(BuildingScenes, TheOutpostShowsTheFirstOfficerGatheringIntelligence)
{
    // Setting work type 10 is enough for the outpost to pick the officer. The type must be in
    // place before showPage, which does the search.
    officer(1)->getWork()->setType(10);
    CSceneShaoSuo* outpost = CSceneShaoSuo::getInstance();
    ASSERT_NE(outpost, nullptr);
    outpost->showPage(0);
    EXPECT_EQ(outpost->headGeneral(0), officer(1));
    officer(1)->getWork()->setType(CWork::kIdle);
}

// The tavern's guests are the capital's free generals who know the player, the first four on heads.
TEST_F(BuildingScenes, TheTavernSeatsTheFirstFourAcquaintedFreeGeneralsAndListsTheRest)
{
    CCity* capital = city(1);
    std::vector<CGeneral*> acquainted;
    // Six generals, 200 to 205, become free in the capital, and 201 has a connection of 0. That
    // leaves 200, 202, 203, 204 and 205 as guests, in the order they were appended.
    for (int id = 200; id < 206; ++id) {
        CGeneral* g = general(id);
        g->setConnectionWithPlayer(id == 201 ? 0 : 1);
        capital->appendFreeGeneral(g);
        if (id != 201)
            acquainted.push_back(g);
    }
    CSceneTavern* tavern = CSceneTavern::getInstance();
    ASSERT_NE(tavern, nullptr);
    tavern->showPage(0);
    // The guest list keeps all five, while the heads stop at four: 205 is a guest without a head.
    // The name of head n stands in text 10 + n.
    EXPECT_EQ(tavern->guests(), acquainted);
    for (int head = 0; head < 4; ++head) {
        EXPECT_EQ(tavern->headGeneral(head), acquainted[static_cast<std::size_t>(head)]) << head;
        EXPECT_EQ(tavern->textOf(10 + head), pagetext::fullName(acquainted[static_cast<std::size_t>(head)]));
    }
    // No rumour waits in a world without a city scene: the keeper's seat stays empty.
    EXPECT_TRUE(tavern->headVacant(4));
    EXPECT_EQ(tavern->textOf(14), "---");
    // The capital's own list is emptied in place and the page shown again, so heads filled by the
    // earlier call must become vacant.
    capital->getFreeGeneralList().clear();
    tavern->showPage(0);
    for (int head = 0; head < 4; ++head)
        EXPECT_TRUE(tavern->headVacant(head)) << head;
}

// Which texts tell of a city's attribute; one that no row holds is only marked as heard.
TEST_F(BuildingScenes, ACityRumourTellsOnlyOfTheAttributesItsRowsHold)
{
    // What cityRumourTexts should answer for one attribute: whether there is a text at all, and
    // the ids it writes into its two output arguments.
    struct Case {
        int attribute;
        bool told;
        int talk;
        int report;
    };
    // In the four told cases the report id is the talk id plus 320, for example 8442 and 8762 for
    // attribute 150. Attributes 200 and 1 have no texts.
    for (const Case& c : {Case{150, true, 8442, 8762}, Case{4, true, 8444, 8764}, Case{179, true, 8441, 8761},
                          Case{176, true, 8443, 8763}, Case{200, false, 0, 0}, Case{1, false, 0, 0}}) {
        SCOPED_TRACE(c.attribute);
        // Both ids start at 0, so an attribute without a row has to leave them at 0; stale values
        // from the case before cannot pass for an answer.
        int talk = 0;
        int report = 0;
        EXPECT_EQ(CSceneTavern::cityRumourTexts(c.attribute, talk, report), c.told);
        EXPECT_EQ(talk, c.talk);
        EXPECT_EQ(report, c.report);
    }
    CSceneTavern* tavern = CSceneTavern::getInstance();
    ASSERT_NE(tavern, nullptr);
    CCity* far = city(3);
    // Attribute 200 has no texts and 150 has them, so the two rounds show both ways through
    // tellCityRumour.
    for (int attribute : {200, 150}) {
        SCOPED_TRACE(attribute);
        // The attribute sits in slot 0 with its hearsay mark cleared, so
        // hasRumouredSpecialAttribute can turn true only through the call under test.
        far->staticSpecialAttributes[0] = attribute;
        far->hearsay[0] = 0;
        // The talk is hidden before the call, so its visibility afterwards tells of this round
        // alone.
        CCommonTalkUI::getInstance()->hide();
        tavern->tellCityRumour(far, attribute);
        // The mark is set in both rounds, also for attribute 200, where the keeper has nothing to
        // say.
        EXPECT_TRUE(far->hasRumouredSpecialAttribute(attribute));
        EXPECT_EQ(CCommonTalkUI::getInstance()->isVisible(), attribute == 150) << "the keeper's talk";
    }
    far->staticSpecialAttributes[0] = 0;
    far->hearsay[0] = 0;
}

// The row's tabs: a kind with a page is enabled, one without stays disabled.
TEST_F(BuildingScenes, BuildingFramesOpenOnTheirScenesWithOnlyBuiltTabsEnabled)
{
    // The screens are installed before the first frame is opened and removed again at the end, so
    // the installed state does not reach other tests.
    installCampaignWindowScreens();
    // Row 9 opens on the barracks scene, and its four tabs all have a page behind them.
    openBaseFrame2Menu(9, city(1), 0, 0);
    CBaseLayerUI2* frame = CBaseLayerUI2::getInstance();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(CSceneConscription::getInstance()->isVisible());
    for (int tab = 0; tab < 4; ++tab)
        EXPECT_TRUE(frame->tab(tab)->isEnabled()) << tab;
    // The workshop's research and smith pages are built.
    openBaseFrame2Menu(10, city(1), 0, 0);
    EXPECT_TRUE(CSceneGongFang::getInstance()->isVisible());
    for (const auto& [tab, built] : {std::pair{0, true}, {1, true}, {2, true}}) {
        SCOPED_TRACE(tab);
        EXPECT_EQ(frame->tab(tab)->isEnabled(), built);
    }
    // Enabling from outside cannot wake a tab without its page: row 38's second tab, shown and without one.
    openBaseFrame2Menu(38, city(1), 0, 0);
    // The second tab of row 38 has to be visible first; a hidden tab would say nothing about how a
    // shown one without a page behaves.
    ASSERT_TRUE(frame->tab(1)->isVisible());
    EXPECT_FALSE(frame->tab(1)->isEnabled());
    setFrameTabEnabled(1, 1);
    EXPECT_FALSE(frame->tab(1)->isEnabled());
    // Both outputs start as null, so a kind that createTabPage does not handle fails here with its
    // number. A page needs the node to be displayed and the interface to be driven by the frame.
    for (int kind : {4, 5, 12, 53, 54, 55, 56, 57, 58, 59, 60, 64}) {
        cocos2d::Node* page = nullptr;
        CComboProtocol* pageInterface = nullptr;
        createTabPage(kind, page, pageInterface);
        EXPECT_NE(page, nullptr) << kind;
        EXPECT_NE(pageInterface, nullptr) << kind;
    }
    removeCampaignWindowScreens();
}

// A frame whose building has no scene opens on a first tab that names the tabs holding its work, not a blank.
TEST_F(BuildingScenes, ThePlaceholderFirstTabNamesTheFramesOtherTabs)
{
    installCampaignWindowScreens();
    // The row of the frame and the page kinds of its other tabs, in the order their captions
    // appear in the note.
    struct Case {
        int row;
        std::vector<int> tabs;
    };
    // The horse ranch (its horses) and the city gate (transport, travel, search).
    for (const Case& c : {Case{36, {52}}, Case{11, {12, 13, 14}}}) {
        SCOPED_TRACE(c.row);
        openBaseFrame2Menu(c.row, city(1), 0, 0);
        CDemoLayerUI* placeholder = CDemoLayerUI::getInstance();
        ASSERT_NE(placeholder, nullptr);
        EXPECT_TRUE(placeholder->isVisible());
        // The expected list is joined from the captions with a comma and a space between them. Row
        // 36 has one caption and so no comma; row 11 has three captions and two commas.
        std::string named;
        for (int kind : c.tabs)
            named += std::string(named.empty() ? "" : ", ") + pagetext::text(tabPageDescriptor(kind).captionId);
        EXPECT_EQ(placeholder->noteText(), pagetext::formatTextPlain(95890, named));
        // The comparison before it formats text 95890 itself, so it could hold even if that text
        // had no place for the names. Finding the last caption in the note proves that the names
        // are really there.
        EXPECT_NE(placeholder->noteText().find(pagetext::text(tabPageDescriptor(c.tabs.back()).captionId)),
                  std::string::npos)
            << placeholder->noteText();
    }
    removeCampaignWindowScreens();
}

// Every tag path the pages look up, one row per screen file.
TEST_F(BuildingScenes, EveryTagPathOfTheAuthoredFilesResolves)
{
    // A path is a chain of child tags from the file's root downwards: {2, 10, 0} is child 2 of the
    // root, then its child 10, then that node's child 0.
    struct FileCase {
        const char* file;
        std::vector<std::vector<int>> paths;
    };
    std::vector<std::vector<int>> barracks = {{60}};
    // Ten rows with three paths each. Row 3, for example, needs 103/0, 3 and 203, where 203 is the
    // count text that the barracks test reads by tag.
    for (int r = 0; r < 10; ++r) {
        barracks.push_back({100 + r, 0});
        barracks.push_back({r});
        barracks.push_back({200 + r});
    }
    std::vector<std::vector<int>> conscription = {{0, 15, 0}, {0, 13, 0}, {0, 14, 0}, {1}, {2, 10, 0}, {2, 12},
                                                  {287, 3}, {287, 2}, {287, 859}, {789, 345}, {1000}};
    // Nine entries with two paths each: entry 4 gives 0/848/4/0 and 0/848/24.
    for (int i = 0; i < 9; ++i) {
        conscription.push_back({0, 848, i, 0});
        conscription.push_back({0, 848, 20 + i});
    }
    for (int tag : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 141, 20, 21, 22, 23})
        conscription.push_back({287, 10, 1000, tag});
    // Three lines with two labels each make six more paths, from 287/10/1000/10/1/0 to
    // 287/10/1000/12/2/0.
    for (int line : {10, 11, 12})
        for (int label : {1, 2})
            conscription.push_back({287, 10, 1000, line, label, 0});
    std::vector<std::vector<int>> removeTask = {{1000}, {2000, 101, 0}, {2000, 101, 1}, {2000, 101, 2}, {2000, 101, 3},
                                                {2000, 101, 4}, {2000, 2000}, {2000, 1001}, {2000, 1}, {2000, 4}};
    for (int tag = 10; tag <= 16; ++tag)
        removeTask.push_back({2000, tag});
    for (int tag = 20; tag <= 27; ++tag)
        removeTask.push_back({2000, tag});
    std::vector<std::vector<int>> transport = {{0, 0, 0}, {0, 1, 0}, {0, 2}, {0, 3}, {0, 4}, {0, 8}, {0, 5043},
                                               {0, 2222}, {1}, {303}, {2, 2}, {2, 3, 0}, {2, 5}, {2, 7}, {737},
                                               {789, 345}, {1000}};
    for (int tag = 10; tag <= 17; ++tag)
        transport.push_back({0, tag});
    const FileCase cases[] = {
        {"res/layers/scene_conscription.csb", barracks},
        {"res/layers/scene_gongfang.csb", {{0}, {2}, {6}, {1}, {3}, {7}, {4}, {5}}},
        {"res/layers/scene_longfengge.csb", {{0}, {1}, {2}, {3}, {10}, {11}, {12}, {13}}},
        {"res/layers/scene_market.csb", {{1}, {3}, {0}, {2}}},
        {"res/layers/scene_tavern.csb", {{0}, {1}, {2}, {3}, {4}, {10}, {11}, {12}, {13}, {14}, {60}}},
        {"res/layers/scene_renshifu.csb", {{0}, {2}, {4}, {1}, {3}, {5}}},
        {"res/layers/scene_shaosuo.csb", {{0}, {1}}},
        {"res/layers/scene_taixue.csb", {{0}, {1}, {2}, {3}, {10}, {11}, {12}, {13}}},
        {"res/layers/scene_zhisuo.csb", {{0}, {1}, {2}, {3}, {4}}},
        {"res/layers/military_conscription.csb", conscription},
        {"res/layers/military_train.csb", {{0}, {1}, {2, 0}, {1000}}},
        {"res/layers/special_taskselect.csb", {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {0, 8}}},
        {"res/layers/special_removetask.csb", removeTask},
        {"res/layers/internal_transport.csb", transport},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.file);
        cocos2d::Node* root = cocos2d::CSLoader::createNode(c.file);
        // A file that does not load ends the whole test here, because its paths cannot be walked;
        // the files listed after it are then not checked in that run.
        ASSERT_NE(root, nullptr);
        for (const std::vector<int>& path : c.paths) {
            // Every path starts again at the root, so a broken path has no effect on the next one.
            cocos2d::Node* node = root;
            std::ostringstream where;
            for (int tag : path) {
                where << "/" << tag;
                // After a step that finds nothing the node stays null and the later steps are
                // skipped instead of dereferencing it. The trail still collects every tag, so the
                // message shows the full path, not the step at which it broke.
                node = node ? node->getChildByTag(tag) : nullptr;
            }
            // An EXPECT and not an ASSERT, so one run lists all the missing paths of a file.
            EXPECT_NE(node, nullptr) << where.str();
        }
    }
}

} // namespace
