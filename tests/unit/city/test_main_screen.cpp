// The main screen: its build from the screen file, the city panel, the date line and the dynamic buttons,
// hiding and showing, the per-frame step and the way back to the title.
#include "gui/pages/PageOpener.h"
#include "system/SetInfo.h"
#include "platform/CPlatformSdk.h"
#include "MainScreenFixture.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "bigmap/WorldDesk.h"
#include "general/CGeneral.h"
#include "gui/editors/CGeneralEditUI.h"
#include "gui/widgets/CCampFlagIcon.h"
#include "gui/flow/CArchiveFileUI.h"
#include "gui/setsystemui/CSetSystemUI.h"
#include "launch/MainScreenSetup.h"
#include "math/CCAffineTransform.h"
#include "ui/UIButton.h"
#include "ui/UILayout.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"

#include "platform/CCFileUtils.h"

namespace mainscreentest {
namespace {

using cocos2d::ui::Button;

TEST_F(MainScreenTest, InitHidesTheUnusedButtonsAndShowsSystemAndSettings)
{
    for (const char* name : {"taptap_btn", "yueka", "qiandao", "huodong", "youjian"})
        EXPECT_FALSE(desk->button(name)->isVisible()) << name;
    for (int tag : {296, 297, 298})
        EXPECT_FALSE(desk->functionButton(tag)->isVisible()) << tag;
    for (int i = 0; i < CMainUI::kDynamicCount; ++i) {
        EXPECT_FALSE(desk->dynamicButton(i)->isVisible()) << i;
        EXPECT_EQ(desk->dynamicNewFlag(i), 1) << i;
    }
    EXPECT_TRUE(desk->button("edit")->isVisible());
    EXPECT_TRUE(desk->functionButton(295)->isVisible());
    // Built hidden, with the input blocked, and the scene built for the player's capital.
    EXPECT_FALSE(desk->isVisible());
    EXPECT_TRUE(desk->inputBlocker()->isVisible());
    ASSERT_EQ(recorder.builtFor.size(), 1u);
    EXPECT_EQ(recorder.builtFor[0], city(1));
    EXPECT_NE(&rulerquestions::currentScreens(), nullptr);
}

// The nodes below root in the order they are drawn.
void drawOrder(cocos2d::Node* node, std::vector<cocos2d::Node*>& out)
{
    node->sortAllChildren();
    const auto& children = node->getChildren();
    const auto count = children.size();
    decltype(children.size()) i = 0;
    for (; i < count && children.at(i)->getLocalZOrder() < 0; ++i)
        drawOrder(children.at(i), out);
    out.push_back(node);
    for (; i < count; ++i)
        drawOrder(children.at(i), out);
}

bool shownUpTo(const cocos2d::Node* node, const cocos2d::Node* root)
{
    for (; node && node != root; node = node->getParent())
        if (!node->isVisible())
            return false;
    return true;
}

cocos2d::Rect worldBox(const cocos2d::Node* node)
{
    return RectApplyTransform(cocos2d::Rect(cocos2d::Vec2::ZERO, node->getContentSize()),
                              node->getNodeToWorldTransform());
}

// The unfolded resources open under the capital panel, clear of the top buttons and of every other button of the
// desk, and Escape (the right-up forwarded to the top screen) folds them again.
TEST_F(MainScreenTest, TheResourcePanelOfMoreCoversNoButtonAndEscapeFoldsIt)
{
    desk->onResourceDetailButton(desk->button("Button_detail_res"));
    std::vector<cocos2d::Node*> order;
    drawOrder(desk, order);
    const auto panel = std::find_if(order.begin(), order.end(),
                                    [](const cocos2d::Node* n) { return n->getName() == "otherResNode"; });
    ASSERT_NE(panel, order.end());
    ASSERT_TRUE(shownUpTo(*panel, desk));
    const cocos2d::Rect box = worldBox(*panel);
    int buttons = 0;
    for (cocos2d::Node* node : order) {
        auto* button = dynamic_cast<cocos2d::ui::Button*>(node);
        if (!button || !shownUpTo(button, desk))
            continue;
        ++buttons;
        EXPECT_FALSE(worldBox(button).intersectsRect(box)) << button->getName() << " lies under the open panel";
    }
    EXPECT_GT(buttons, 5) << "the desk shows its buttons";
    desk->onMouseRightUp(nullptr, 0);
    EXPECT_FALSE((*panel)->isVisible()) << "Escape folds the resources";
    desk->onMouseRightUp(nullptr, 0);
    EXPECT_FALSE((*panel)->isVisible()) << "a second Escape leaves them folded";
}

TEST_F(MainScreenTest, AListenerAlreadyRegisteredIsNotAddedTwice)
{
    CTurnBased* turn = CTurnBased::getInstance();
    const size_t begins = turn->playerTurnBeginListeners.size();
    const size_t ends = turn->playerTurnEndListeners.size();
    desk->registerTurnListeners();
    EXPECT_EQ(turn->playerTurnBeginListeners.size(), begins);
    EXPECT_EQ(turn->playerTurnEndListeners.size(), ends);
    // The player's turn reaches the screen once: the date line is written and the screen comes back.
    turn->playerTurnBeginListeners.fire(201, 4, 1);
    EXPECT_EQ(desk->yearText()->getString(), "Year 201 Month 4\nSummer");
    EXPECT_EQ(stackEntriesOf(desk), 1);
    EXPECT_EQ(recorder.count("onShown"), 1);
}

// A copy of the shipped screen file without one node fails the build with the file and the node named.
TEST_F(MainScreenTest, AScreenFileWithoutANodeFailsNamingIt)
{
    CMainUI::clearGameState();
    const std::string shipped = cocos2d::FileUtils::getInstance()->getStringFromFile("res/layers/maincity.json");
    ASSERT_FALSE(shipped.empty());
    struct Case {
        const char* node;
        const char* renamed;
        const char* named;
    };
    for (const Case& c : {Case{"\"cityname\"", "\"citynam\"", "cityinfo_node/6000/cityname"},
                          Case{"\"turnbased\"", "\"turnbase\"", "func_node/maincity_turnbase/turnbased"},
                          Case{"\"tag\": 405", "\"tag\": 415", "cityinfo_node/Node_dynamicBtn/405"}}) {
        std::string broken = shipped;
        const size_t at = broken.find(c.node);
        ASSERT_NE(at, std::string::npos) << c.node;
        broken.replace(at, std::string(c.node).size(), c.renamed);
        const std::string path = testing::TempDir() + "maincity_broken.json";
        std::ofstream(path) << broken;
        CMainUI::setScreenFileForTests(path);
        EXPECT_EQ(CMainUI::getInstance(), nullptr) << c.node;
        EXPECT_EQ(CMainUI::existing(), nullptr);
        EXPECT_EQ(CMainUI::loadError(), "screen file " + path + " has no node " + c.named);
        std::remove(path.c_str());
    }
}

TEST_F(MainScreenTest, TheDateLineShowsYearMonthAndSeason)
{
    struct Case {
        int year;
        int month;
        const char* line;
    };
    // The months are numbered, not named after a calendar whose seasons fall elsewhere: month 4 is the first
    // of summer here, and "April" over "Summer" read as a fault.
    for (const Case& c :
         {Case{200, 1, "Year 200 Month 1\nSpring"}, Case{200, 3, "Year 200 Month 3\nSpring"},
          Case{200, 4, "Year 200 Month 4\nSummer"}, Case{200, 9, "Year 200 Month 9\nAutumn"},
          Case{200, 12, "Year 200 Month 12\nWinter"}, Case{-35, 7, "Year 35 Month 7\nAutumn"}}) {
        desk->setDateText(c.year, c.month);
        EXPECT_EQ(desk->yearText()->getString(), c.line) << c.year << "/" << c.month;
    }
}

class DynamicButtonsTest : public MainScreenTest {
protected:
    void SetUp() override
    {
        MainScreenTest::SetUp();
        // Kinds 0 (development) and 6 (intelligence) are open: an idle officer and money in the capital.
        city(1)->money = 100000;
        city(1)->maxdim = 5;
        for (int i = 0; i < CMainUI::kDynamicCount; ++i)
            desk->setDynamicNewFlag(i, i == 0 || i == 6);
    }
};

TEST_F(DynamicButtonsTest, TheAvailableNewButtonsAreLaidOutInARowWithRings)
{
    ASSERT_EQ(desk->isFunctionAvailable(0), 1);
    ASSERT_EQ(desk->isFunctionAvailable(6), 1);
    desk->layoutFunctionButtons();
    EXPECT_EQ(desk->shownDynamicButtons(), (std::vector<int>{0, 6}));
    const float w = desk->dynamicButton(0)->getContentSize().width;
    for (int i = 0; i < CMainUI::kDynamicCount; ++i)
        EXPECT_EQ(desk->dynamicButton(i)->isVisible(), i == 0 || i == 6) << i;
    EXPECT_FLOAT_EQ(desk->dynamicButton(0)->getPositionX(), 16 + w);
    EXPECT_FLOAT_EQ(desk->dynamicButton(6)->getPositionX(), 22 + 2 * w);
    EXPECT_NE(desk->dynamicButton(0)->getChildByTag(CMainUI::kRingTag), nullptr);
    EXPECT_NE(desk->dynamicButton(6)->getChildByTag(CMainUI::kRingTag), nullptr);
    EXPECT_EQ(desk->dynamicButton(6)->getChildByTag(CMainUI::kRingTag)->getScale(), 1.8f);
}

TEST_F(DynamicButtonsTest, AFunctionOpenedThisTurnIsNotLaidOutAndLightsNothing)
{
    desk->onDynamicButton(desk->dynamicButton(0));
    desk->onDynamicButton(desk->dynamicButton(6));
    EXPECT_EQ(desk->dynamicNewFlag(0), 0);
    desk->layoutFunctionButtons();
    EXPECT_TRUE(desk->shownDynamicButtons().empty());
    for (int i = 0; i < CMainUI::kDynamicCount; ++i)
        EXPECT_FALSE(desk->dynamicButton(i)->isVisible()) << i;
    desk->refreshForCity(city(1));
    EXPECT_EQ(desk->button("shijian")->getChildByTag(CMainUI::kRingTag), nullptr);
    // While one is new, the events button is ringed.
    desk->setDynamicNewFlag(6, 1);
    desk->refreshForCity(city(1));
    EXPECT_NE(desk->button("shijian")->getChildByTag(CMainUI::kRingTag), nullptr);
}

// The events panel marks the buttons of the new available functions with the shipped exclamation mark, whose
// own animation runs; the others carry nothing.
TEST_F(DynamicButtonsTest, TheEventsPanelMarksTheNewFunctionsWithThePlayingAlert)
{
    desk->openPanel(1);
    cocos2d::Node* panel = desk->openPanel();
    ASSERT_NE(panel, nullptr);
    cocos2d::Node* items = panel->getChildByTag(2000)->getChildByTag(2);
    ASSERT_NE(items, nullptr);
    int index = 0;
    for (cocos2d::Node* child : items->getChildren()) {
        if (dynamic_cast<Button*>(child) == nullptr)
            continue;
        cocos2d::Node* holder = child->getChildByTag(0);
        ASSERT_NE(holder, nullptr) << index;
        const bool marked = index == 0 || index == 6;
        ASSERT_EQ(holder->getChildrenCount(), marked ? 1u : 0u) << index;
        if (marked) {
            cocos2d::Node* mark = holder->getChildren().at(0);
            EXPECT_GT(mark->getChildrenCount(), 0u) << "the mark is the shipped screen, not an empty stand-in";
            EXPECT_EQ(mark->getNumberOfRunningActions(), 1u) << index;
        }
        ++index;
    }
    EXPECT_GT(index, 8);
    desk->closePanel(nullptr);
}

TEST_F(DynamicButtonsTest, TheTreasureButtonGoesWhenNobodyIsIllAnyMore)
{
    officer(2)->health = 3;
    desk->refreshForCity(city(1));
    Button* treasure = desk->dynamicButton(5);
    EXPECT_TRUE(treasure->isVisible());
    ASSERT_NE(treasure->getChildByTag(CMainUI::kRingTag), nullptr);
    EXPECT_FLOAT_EQ(treasure->getChildByTag(CMainUI::kRingTag)->getScale(), 1.09f);
    officer(2)->health = 0;
    desk->refreshForCity(city(1));
    EXPECT_FALSE(treasure->isVisible());
}

// The texts of the panel's top rows, filled with the longest the sample world gives, keep clear of each other
// and of the upgrade button and stay on the panel: the city's scale once sat on the ruler's banner.
TEST_F(MainScreenTest, ThePanelsTopTextsKeepClearOfEachOther)
{
    desk->refreshForCity(city(1));
    cocos2d::Node* panel = desk->cityPanel();
    ASSERT_NE(panel, nullptr);
    cocos2d::Node* flagHolder = panel->getChildByName("CampFlag");
    ASSERT_NE(flagHolder, nullptr);
    CCampFlagIcon* flag = nullptr;
    for (cocos2d::Node* child : flagHolder->getChildren())
        flag = flag ? flag : dynamic_cast<CCampFlagIcon*>(child);
    ASSERT_NE(flag, nullptr);
    flag->getTitle()->setString("Dastmor Nerys");
    const std::pair<const char*, const char*> longest[] = {{"cityname", "Thiathstead"}, {"prosper", "Great city"},
                                                           {"zhou", "Fenwick"},         {"cityarea", "Isles of Quell"},
                                                           {"prestige_num", "99999"}, {"notoriety_num", "99999"}};
    std::vector<std::pair<std::string, cocos2d::Node*>> nodes;
    for (const auto& [name, text] : longest) {
        cocos2d::ui::Text* label = desk->panelText(name);
        ASSERT_NE(label, nullptr) << name;
        label->setString(text);
        nodes.emplace_back(name, label);
    }
    nodes.emplace_back("banner title", flag->getTitle());
    nodes.emplace_back("prosper_btn", panel->getChildByName("prosper_btn"));
    auto box = [](cocos2d::Node* node) {
        const cocos2d::Size size = node->getContentSize();
        return cocos2d::RectApplyAffineTransform(cocos2d::Rect(0, 0, size.width, size.height),
                                                 node->getNodeToWorldAffineTransform());
    };
    const cocos2d::Rect frame = box(panel);
    for (size_t i = 0; i < nodes.size(); ++i) {
        ASSERT_NE(nodes[i].second, nullptr) << nodes[i].first;
        const cocos2d::Rect a = box(nodes[i].second);
        EXPECT_GT(a.size.width, 0) << nodes[i].first;
        EXPECT_TRUE(frame.containsPoint(a.origin) && frame.containsPoint({a.getMaxX(), a.getMaxY()}))
            << nodes[i].first << " leaves the panel: " << a.origin.x << "," << a.origin.y << " " << a.size.width << "x"
            << a.size.height << " in " << frame.origin.x << "," << frame.origin.y << " " << frame.size.width << "x"
            << frame.size.height;
        for (size_t j = i + 1; j < nodes.size(); ++j)
            EXPECT_FALSE(a.intersectsRect(box(nodes[j].second))) << nodes[i].first << " over " << nodes[j].first;
    }
}

TEST_F(MainScreenTest, ThePanelShowsACityAndSurvivesNoPlayerCampAndNoCity)
{
    desk->refreshForCity(city(3));
    EXPECT_EQ(desk->currentCity(), city(3));
    EXPECT_EQ(desk->panelText("cityname")->getString(), city(3)->getName());
    // Observer mode after a hand-over, then no city at all.
    CCampManager::getInstance()->setPlayerCamp(-1, false);
    desk->refreshForCity(city(3));
    EXPECT_EQ(desk->panelText("cityname")->getString(), city(3)->getName());
    EXPECT_FALSE(desk->dynamicButton(5)->isVisible());
    for (int kind = 0; kind < CMainUI::kDynamicCount; ++kind)
        EXPECT_EQ(desk->isFunctionAvailable(kind), 0) << kind;
    desk->refreshForCity(nullptr);
    EXPECT_EQ(desk->currentCity(), nullptr);
    EXPECT_EQ(desk->panelText("cityname")->getString(), "");
    EXPECT_EQ(desk->panelText("money")->getString(), "");
    desk->onDetailedButton(nullptr);
    desk->onTaskDetailButton(nullptr);
    desk->refreshCurrentCity();
}

// The general edit page changes records behind the desk: when it closes, kept or not, the capital's panel and
// the big map's satrap panel show the general as he now is, also when the desk showed another city.
TEST_F(MainScreenTest, TheGeneralEditPageLeavesTheDeskShowingTheCapitalAsEdited)
{
    CGeneral* satrap = general(1);
    ASSERT_NE(satrap, nullptr);
    city(1)->setSatrap(satrap);
    CGeneralEditUI* page = CGeneralEditUI::getInstance();
    ASSERT_NE(page, nullptr);
    for (bool keep : {true, false}) {
        desk->refreshForCity(city(3));
        recorder.satrapPanels.clear();
        page->showPage({satrap}, satrap);
        const int prestige = satrap->getTotalPrestige() + 111;
        page->onValueEntered(2, prestige);
        if (keep) {
            page->onKeep();
        } else {
            page->onCloseRequest();
            page->onDiscardAnswer(1);
        }
        ASSERT_FALSE(page->isVisible()) << keep;
        EXPECT_EQ(desk->currentCity(), city(1)) << keep;
        EXPECT_EQ(desk->panelText("prestige_num")->getString(), std::to_string(satrap->getTotalPrestige())) << keep;
        EXPECT_EQ(satrap->getTotalPrestige() == prestige, keep);
        ASSERT_FALSE(recorder.satrapPanels.empty()) << keep;
        EXPECT_EQ(recorder.satrapPanels.back(), city(1)) << keep;
    }
    if (CQueryMissionUI* query = CQueryMissionUI::getInstance())
        query->closeQuery();
    CGeneralEditUI::destroyInstance();
}

TEST_F(MainScreenTest, HidingAndShowingTwiceLeavesOneStackEntry)
{
    for (int round = 0; round < 2; ++round) {
        desk->backToMainScreen();
        desk->hideForWorld();
    }
    EXPECT_EQ(stackEntriesOf(desk), 0);
    EXPECT_TRUE(desk->inputBlocker()->isVisible());
    desk->backToMainScreen();
    desk->backToMainScreen();
    EXPECT_EQ(stackEntriesOf(desk), 1);
    EXPECT_TRUE(desk->isVisible());
    EXPECT_FALSE(desk->inputBlocker()->isVisible());
    // The weather is paused and resumed only when there is one.
    EXPECT_EQ(recorder.count("pauseWeather") + recorder.count("resumeWeather"), 0);
    recorder.weather = true;
    desk->hideForWorld();
    desk->backToMainScreen();
    EXPECT_EQ(recorder.count("pauseWeather"), 1);
    EXPECT_EQ(recorder.count("resumeWeather"), 1);
}

TEST_F(MainScreenTest, TheEndedAllianceIsToldOnceOnTheReturn)
{
    CCommonTalkUI* talk = CCommonTalkUI::getInstance();
    ASSERT_NE(talk, nullptr);
    talk->hide();
    CCampRelationManager::getInstance()->allianceEndedNotice = 1;
    desk->backToMainScreen();
    EXPECT_TRUE(talk->isVisible());
    EXPECT_EQ(CCampRelationManager::getInstance()->allianceEndedNotice, 0);
    talk->hide();
    desk->hideForWorld();
    desk->backToMainScreen();
    EXPECT_FALSE(talk->isVisible());
}

TEST_F(MainScreenTest, AFinishedTutorialIsDestroyedInThatFrame)
{
    guideRunning = true;
    recorder.tutorialAnswer = 1;
    desk->updateFrame(0.1f);
    EXPECT_TRUE(guideRunning);
    recorder.tutorialAnswer = 3;
    desk->updateFrame(0.1f);
    EXPECT_FALSE(guideRunning);
    EXPECT_EQ(recorder.count("tutorial.destroy"), 1);
    desk->updateFrame(0.1f);
    EXPECT_EQ(recorder.count("tutorial.update"), 2);
}

TEST_F(MainScreenTest, APickedCityFillsThePanelWhileTheSceneIsBuiltAgain)
{
    recorder.builtFor.clear();
    desk->enterCity(city(4));
    EXPECT_TRUE(desk->isVisible());
    EXPECT_EQ(desk->currentCity(), city(4));
    EXPECT_EQ(desk->panelText("cityname")->getString(), city(4)->getName());
    EXPECT_EQ(recorder.builtFor.size(), 1u);
    EXPECT_EQ(stackEntriesOf(desk), 1);
}

TEST_F(MainScreenTest, TheEndOfThePlayersTurnHidesTheScreenForTheBigMap)
{
    desk->backToMainScreen();
    CTurnBased::getInstance()->playerTurnEndListeners.fire(200, 12, 1);
    EXPECT_FALSE(desk->isVisible());
    EXPECT_EQ(stackEntriesOf(desk), 0);
    EXPECT_EQ(recorder.count("openMapUI"), 1);
    EXPECT_EQ(desk->yearText()->getString(), "Year 200 Month 12\nWinter");
}

// Under the address sanitizer a use of the released screen would stop the test.
// The new-game popup comes by itself once, and only where its language is spoken; the menu still opens it.
TEST_F(MainScreenTest, TheNewGamePopupOpensItselfOnceOnlyInItsLanguage)
{
    struct Case {
        int language;
        unsigned flag;
        int opened;
        unsigned flagAfter;
    } cases[] = {{6, 1, 1, 0}, {6, 0, 0, 0}, {0, 1, 0, 1}};
    const unsigned flagWas = theSetInfo().isFirst4Event;
    for (const Case& c : cases) {
        CPlatformSdk::setLanguageSetting({[language = c.language] { return language; }, nullptr});
        theSetInfo().isFirst4Event = c.flag;
        pages::recordingOpener().clear();
        CTurnBased::getInstance()->playerTurnBeginListeners.fire(200, 2, 1);
        int opened = 0;
        for (const pages::PageCall& call : pages::recordingOpener().calls())
            opened += call.page == "CNewGame4EeventUI::open";
        EXPECT_EQ(opened, c.opened) << c.language << " " << c.flag;
        EXPECT_EQ(theSetInfo().isFirst4Event, c.flagAfter) << c.language << " " << c.flag;
    }
    CPlatformSdk::setLanguageSetting({});
    theSetInfo().isFirst4Event = flagWas;
}

TEST_F(MainScreenTest, ReturningToTheTitleReleasesTheScreenAndTouchesNothingOfIt)
{
    desk->backToMainScreen();
    ASSERT_EQ(stackEntriesOf(desk), 1);
    // The world screens ask the desk that exists, and none once it is gone.
    EXPECT_EQ(worlddesk::desk(), desk);
    desk->returnToTitle(0);
    EXPECT_EQ(CMainUI::existing(), desk);
    EXPECT_EQ(recorder.count("showTitle"), 0);

    const cocos2d::Node* gone = desk;
    CTurnBased* turn = CTurnBased::getInstance();
    const size_t listeners = turn->playerTurnBeginListeners.size();
    recorder.weather = true;
    // The question comes from the settings' title button; the settings must not outlive the campaign.
    CSetSystemUI* settings = CSetSystemUI::getInstance();
    ASSERT_NE(settings, nullptr);
    settings->showSettings(CSetSystemUI::kCampaignMask);
    // Nor the events panel the desk holds open.
    desk->onEventsButton(nullptr);
    ASSERT_NE(CPublicLayer::getInstance()->getChildByName("qingbao_ui2"), nullptr);
    desk->returnToTitle(1);
    desk = nullptr;
    EXPECT_EQ(CPublicLayer::getInstance()->getChildByName("qingbao_ui2"), nullptr);
    EXPECT_FALSE(settings->isVisible());
    EXPECT_EQ(stackEntriesOf(settings), 0);
    EXPECT_EQ(CMainUI::existing(), nullptr);
    EXPECT_EQ(worlddesk::desk(), nullptr);
    EXPECT_EQ(stackEntriesOf(gone), 0);
    EXPECT_EQ(recorder.calls.back(), "resetGameTables");
    EXPECT_EQ(recorder.count("tearDownCampaign"), 1);
    EXPECT_EQ(recorder.count("showTitle"), 1);
    EXPECT_EQ(recorder.count("pauseWeather"), 1);
    // The turn keeps no handler of the old screen: firing it reaches nothing that is gone.
    EXPECT_EQ(turn->playerTurnBeginListeners.size(), listeners);
    turn->playerTurnBeginListeners.fire(200, 2, 1);
    EXPECT_EQ(turn->playerTurnBeginListeners.size(), listeners - 1);
    topOpenScreen();
    director.frames(2);
    // The next access builds a fresh screen.
    desk = CMainUI::getInstance();
    ASSERT_NE(desk, nullptr);
    EXPECT_EQ(worlddesk::desk(), desk);
    director.runningScene()->addChild(desk);
}

} // namespace
} // namespace mainscreentest

namespace mainscreentest {
namespace {

// The loading's world step builds the desk of the new campaign; the save list's load tears it down again.
TEST_F(MainScreenTest, EachCampaignGetsAFreshDeskAndALoadTearsItDown)
{
    const std::function<void()> before = CArchiveFileUI::setLeaveWorld(nullptr);
    CTurnBased* turn = CTurnBased::getInstance();
    desk = installMainScreen();
    ASSERT_NE(desk, nullptr);
    director.runningScene()->addChild(desk);
    turn->playerTurnBeginListeners.fire(200, 2, 1);
    EXPECT_EQ(turn->playerTurnBeginListeners.size(), 1u);
    EXPECT_TRUE(desk->isVisible());

    const std::function<void()> leave = CArchiveFileUI::setLeaveWorld(before);
    ASSERT_TRUE(leave);
    leave();
    desk = nullptr;
    EXPECT_EQ(CMainUI::existing(), nullptr);
    turn->playerTurnBeginListeners.fire(200, 3, 1);
    EXPECT_EQ(turn->playerTurnBeginListeners.size(), 0u);
    mainscreen::setLeaving(&recorder);
}

} // namespace
} // namespace mainscreentest
