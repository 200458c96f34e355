/*
 * Stands the main screen up for a test with one Recorder installed as city scene, big map, leaving
 * and tutorial at once, so calls through these four links gather in a single object. SetUp starts
 * the world, then the director, empties shared state, installs the recorder and only then fetches
 * the screen and adds it to the running scene. TearDown closes what a test may have left open,
 * takes the recorder out, and stops the director before the world.
 */
#pragma once

// The main screen over the test world (camp 0 the player's, capital city 1) on a headless director, with the
// screens around it answered by recording doubles and the shipped texts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/CCScene.h"
#include "HeadlessDirector.h"
#include "WorldFixture.h"
#include "gui/framework/CPublicLayer.h"
#include "city/CMainUI.h"
#include "city/MainScreenLinks.h"
#include "gui/pages/PageOpener.h"
#include "game/CTurnBased.h"
#include "game/RulerQuestions.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/framework/CMouseEventManager.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "common/GuideMode.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/StyleTables.h"
#include "story/GameEventInfoManager.h"

namespace mainscreentest {

// Every call the main screen makes to the screens around it, in order.
struct Recorder final : mainscreen::ICityScene, mainscreen::IBigMap, mainscreen::ILeaving, mainscreen::ITutorial {
    std::vector<std::string> calls;
    std::vector<CCity*> builtFor;
    // Filled by setSatrapPanel, which adds nothing to calls, so the order of a panel change
    // against other calls cannot be read here.
    std::vector<CCity*> satrapPanels;
    // The answer of hasWeather, which leaves no entry in calls; set it before the step that asks.
    bool weather = false;
    int tutorialAnswer = 0;

    // calls and builtFor grow together, so the second "buildScene" entry belongs to builtFor[1]. A
    // null city is stored as well.
    void buildScene(cocos2d::Node*, CCity* city) override
    {
        calls.push_back("buildScene");
        builtFor.push_back(city);
    }
    void onHidden() override { calls.push_back("onHidden"); }
    void onShown() override { calls.push_back("onShown"); }
    void clearScene() override { calls.push_back("clearScene"); }
    bool hasWeather() override { return weather; }
    void pauseWeather() override { calls.push_back("pauseWeather"); }
    void resumeWeather() override { calls.push_back("resumeWeather"); }
    void openMapUI() override { calls.push_back("openMapUI"); }
    void closeMapUI() override { calls.push_back("closeMapUI"); }
    void setSatrapPanel(CCity* city) override { satrapPanels.push_back(city); }
    void tearDownCampaign() override { calls.push_back("tearDownCampaign"); }
    void showTitle() override { calls.push_back("showTitle"); }
    void resetGameTables() override { calls.push_back("resetGameTables"); }
    // Logged as "tutorial.update", not under the method's name, so count("step") stays 0.
    int step(float) override
    {
        calls.push_back("tutorial.update");
        return tutorialAnswer;
    }
    void destroy() override { calls.push_back("tutorial.destroy"); }

    // Whole strings are compared: with "tutorial.update" logged twice, count("tutorial.update") is
    // 2 and count("tutorial") is 0.
    int count(const std::string& call) const
    {
        int n = 0;
        for (const std::string& c : calls)
            n += c == call;
        return n;
    }
};

// What the talk box shows, its runs joined; empty while it is hidden.
inline std::string talkWords()
{
    // A null box and one without a text log also give the empty string. Runs are joined with no
    // separator, so lines "ab" and "cd" read "abcd".
    CCommonTalkUI* box = CCommonTalkUI::getInstance();
    std::string words;
    if (box && box->isVisible() && box->textLog())
        for (const auto& line : box->textLog()->lines().lines())
            for (const auto& run : line)
                words += run.style.text;
    return words;
}

// The headless director as a helper of a world test.
class Director final : public HeadlessDirectorTest {
public:
    void start() { SetUp(); }
    void stop() { TearDown(); }
    void frames(int n) { step(n); }
    cocos2d::Scene* runningScene() const { return scene; }
    // GoogleTest leaves TestBody pure virtual; this empty body lets a Director be a plain member
    // of another fixture.
    void TestBody() override {}
};

class MainScreenTest : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        director.start();
        resetOpenScreenStack();
        CMouseEventManager::destroyInstance();
        StyleTables::get().clear();
        director.frames(1);
        CPublicLayer::getInstance()->moveToScene(director.runningScene());
        mainscreen::setCityScene(&recorder);
        mainscreen::setBigMap(&recorder);
        mainscreen::setLeaving(&recorder);
        mainscreen::setTutorial(&recorder);
        pages::setPageOpener(nullptr);
        pages::recordingOpener().clear();
        rulerquestions::reset();
        guideMode = guideRunning = false;
        GameEventInfoManager::getInstance()->clear();
        desk = CMainUI::getInstance();
        // A failed assert leaves SetUp before a null screen is added to the scene. GoogleTest
        // still runs TearDown then, so TearDown must not rely on desk.
        ASSERT_NE(desk, nullptr) << CMainUI::loadError();
        director.runningScene()->addChild(desk);
    }

    void TearDown() override
    {
        // The recorder is still installed during this clearing and closing, so any call made
        // through the four links lands in it.
        CMainUI::clearGameState();
        CMainUI::setScreenFileForTests("");
        if (CCommonTalkUI* talk = CCommonTalkUI::getInstance())
            talk->hide();
        if (CQueryMissionUI* query = CQueryMissionUI::getInstance())
            query->closeQuery();
        if (CGameElementList* table = CGameElementList::getCountryList())
            table->closeList();
        rulerquestions::reset();
        guideMode = guideRunning = false;
        // The recorder is a member and dies with the test object, so no link may keep pointing to
        // it after TearDown.
        mainscreen::setCityScene(nullptr);
        mainscreen::setBigMap(nullptr);
        mainscreen::setLeaving(nullptr);
        mainscreen::setTutorial(nullptr);
        pages::setPageOpener(nullptr);
        pages::recordingOpener().clear();
        GameEventInfoManager::getInstance()->clear();
        resetOpenScreenStack();
        director.stop();
        WorldFixture::TearDown();
    }

    // Entries of the main screen on the open-screen stack.
    static int stackEntriesOf(const cocos2d::Node* screen)
    {
        // Counts by pointer: 0 when the screen is not on the stack, 2 when it was pushed twice.
        int n = 0;
        for (int i = 0; i < openScreenCount(); ++i)
            n += openScreenAt(i)->screen == screen;
        return n;
    }

    Director director;
    Recorder recorder;
    CMainUI* desk = nullptr;
};

} // namespace mainscreentest
