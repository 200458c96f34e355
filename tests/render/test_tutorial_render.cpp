// The tutorial over the sample desk at the player's window size: the spotlight with its pointer on the events
// button, the offer, the selection and the new-game popup's first page, each shot and read back; the popup's
// go on its appointment page; both shipped tutorial files run to the guide's last words by a scripted clicker.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "RenderHarness.h"
#include "SampleSceneTest.h"
#include "2d/CCSpriteFrameCache.h"
#include "city/CMainUI.h"
#include "common/GuideMode.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/guide/CGuideAskUI.h"
#include "gui/guide/CGuideConfig.h"
#include "gui/guide/CGuideSelUI.h"
#include "gui/guide/CGuideUI.h"
#include "gui/guide/CNewGame4EeventUI.h"
#include "gui/pages/CBaseLayerMapUI.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/pages/TabPages.h"
#include "platform/CCImage.h"
#include "system/SetInfo.h"
#include "ui/UILayout.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

using namespace cocos2d;
using renderharness::pixelAt;

namespace {

// Adds the three colour channels, giving 0 for black up to 765 for white. Alpha is ignored.
int brightness(const Color4B& c)
{
    return c.r + c.g + c.b;
}

// The tutorial is tied to state outside its own screens: the running flags, the settings and the
// desk it points at. The fixture builds the desk for the capital and TearDown puts all of this
// back, so one test's tutorial cannot run on into the next.
class TutorialRender : public SampleSceneTest {
protected:
    renderharness::GameSizedWindow window;
    void SetUp() override
    {
        SampleSceneTest::SetUp();
        // The shared pictures' sheet of this window, as the caching screen loads it before the title.
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/elements/a1.plist");
        // The settings are copied by value before the desk or a tutorial can change them, and the
        // copy is written back in TearDown.
        m_infoWas = theSetInfo();
        capital = CCampManager::getInstance()->getPlayerCamp()->getCapital();
        ASSERT_NE(capital, nullptr);
        desk = CMainUI::getInstance();
        ASSERT_NE(desk, nullptr) << CMainUI::loadError();
        // The order of -1 puts the desk beneath scene children that have the default order of 0.
        scene->addChild(desk, -1);
        desk->refreshForCity(capital);
        desk->backToMainScreen();
    }
    void TearDown() override
    {
        // The tutorial is closed first, while the screens and the desk it works over still exist.
        CGuideConfig::closeTutorial();
        guideRunning = guideMode = false;
        CGuideAskUI::destroyInstance();
        CGuideSelUI::destroyInstance();
        CNewGame4EeventUI::destroyInstance();
        if (CCommonTalkUI* talk = CCommonTalkUI::getInstance())
            talk->hide();
        destroyTabFrames();
        resetTabPageDescriptors();
        CMainUI::clearGameState();
        theSetInfo() = m_infoWas;
        SampleSceneTest::TearDown();
    }
    // Wraps the given step rows in a guide file and starts the shared machine on it. The file has
    // one fixed name, so each call overwrites the last one's steps.
    CGuideConfig* start(const std::string& rows)
    {
        const std::string path = std::string(std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "/tmp") +
                                 "/tutorial-render.txt";
        // The stream is a temporary that is destroyed at the end of this statement, which flushes
        // and closes the file before the machine reads it.
        std::ofstream(path) << "{\"guide\": [" << rows << "]}";
        CGuideConfig* machine = CGuideConfig::getInstance();
        machine->start(path.c_str());
        return machine;
    }
    // Clicks each step on as a player would until the steps end; false when they do not within the clicks.
    static bool clickThrough(CGuideConfig* machine)
    {
        // Each round advances the guide by a sixtieth of a second and then makes at most one
        // click. The limit of 200 rounds, about 3.3 seconds of guide time, turns a step that never
        // ends into a false result instead of an endless loop.
        for (int n = 0; n < 200; ++n) {
            if (machine->Update(1.f / 60) == 3)
                return true;
            CGuideUI* overlay = machine->overlay();
            // A step that is already ready gets no click; the next Update is left to move it on.
            if (machine->ready())
                continue;
            // A step that takes a click anywhere gets it on the backdrop. The others are given the
            // hole's own node, as if the player had hit the spotlit place.
            if (overlay->clickAnywhere())
                overlay->onBackdropClicked();
            else
                overlay->onHoleClicked(overlay->hole());
        }
        return false;
    }
    CMainUI* desk = nullptr;
    CCity* capital = nullptr;

private:
    SetInfo m_infoWas;
};

TEST_F(TutorialRender, TheSpotlightOnTheEventsButtonWithItsPointer)
{
    // The undimmed desk is drawn before the guide starts, as the reference for the same pixels
    // later on.
    Image* before = renderharness::renderScene(scene, "tutorial_desk");
    ASSERT_NE(before, nullptr);
    CGuideConfig* machine = start(R"({"ID": 2, "Function": "locksel", "Enable": 1, "Parame0": "shijian",
        "Parame1": "", "Parame2": "", "Parame3": "", "Parame4": "1"})");
    // This Update must return 0, not the 3 that clickThrough takes as the end, so the single step
    // is still waiting when the picture is taken.
    EXPECT_EQ(machine->Update(0.f), 0);
    CGuideUI* overlay = machine->overlay();
    ASSERT_TRUE(overlay->isVisible());
    ASSERT_TRUE(overlay->pointerHolder()->isVisible());
    Image* shot = renderharness::renderScene(scene, "tutorial_spotlight");
    ASSERT_NE(shot, nullptr);
    const int height = shot->getHeight();
    // pixelAt counts rows from the bottom, as the window's points do.
    const Vec2 centre = overlay->pointerHolder()->getPosition();
    // Looks through the 25 x 25 pixels around the pointer's position for one gold pixel: strong
    // red and green with little blue. The flag in both loop conditions ends the search at the
    // first hit.
    bool pointer = false;
    for (int dy = -12; dy <= 12 && !pointer; ++dy)
        for (int dx = -12; dx <= 12 && !pointer; ++dx) {
            const Color4B c = pixelAt(shot, int(centre.x) + dx, int(centre.y) + dy);
            pointer = c.r > 200 && c.g > 160 && c.b < 120;
        }
    EXPECT_TRUE(pointer) << "the pointer's gold over the hole at " << centre.x << ", " << centre.y << " of "
                         << shot->getWidth() << " x " << height;
    // The desk beneath is dimmed away from the hole (the city panel) and clear inside it.
    const Vec2 away(60, float(height - 120));
    // The dimmed pixel must keep less than three quarters of its brightness: one that summed to
    // 400 before must now be below 300.
    EXPECT_LT(brightness(pixelAt(shot, int(away.x), int(away.y))),
              brightness(pixelAt(before, int(away.x), int(away.y))) * 3 / 4);
    const Rect hole = overlay->hole()->getBoundingBox();
    // Two pixels in from the hole's lower left corner keeps the sample off the boundary, where
    // rounding could pick a dimmed pixel. Inside, the sum must match the earlier picture exactly.
    const int hx = int(hole.getMinX()) + 2;
    const int hy = int(hole.getMinY()) + 2;
    EXPECT_EQ(brightness(pixelAt(shot, hx, hy)), brightness(pixelAt(before, hx, hy))) << "the hole is not dimmed";
    shot->release();
    before->release();
}

TEST_F(TutorialRender, TheOfferAndTheSelection)
{
    CGuideAskUI* offer = CGuideAskUI::getInstance();
    ASSERT_NE(offer, nullptr);
    offer->show();
    Image* shot = renderharness::renderScene(scene, "tutorial_offer");
    ASSERT_NE(shot, nullptr);
    const Color4B panel = pixelAt(shot, 640, 240);
    EXPECT_TRUE(renderharness::near(panel, Color4B(52, 40, 28, 255), 20)) << renderharness::describe(panel);
    shot->release();
    // The yes button is reached as a sibling of the do-not-ask box, through their common parent
    // and its tag, and handed over as the clicked node.
    offer->onAnswer(offer->doNotAsk()->getParent()->getChildByTag(CGuideAskUI::kYesTag));
    // Asks for the selection that is already there, so that it has to come from the answer and not
    // from this test.
    CGuideSelUI* selection = CGuideSelUI::existing();
    ASSERT_TRUE(selection && selection->isVisible());
    shot = renderharness::renderScene(scene, "tutorial_selection");
    ASSERT_NE(shot, nullptr);
    EXPECT_GT(renderharness::drawnOverFrame(shot, 440, 200, 840, 520), 0);
    shot->release();
}

TEST_F(TutorialRender, ThePopupsFirstPageAndItsAppointmentPage)
{
    CNewGame4EeventUI* popup = CNewGame4EeventUI::getInstance();
    ASSERT_NE(popup, nullptr);
    popup->show();
    Image* shot = renderharness::renderScene(scene, "tutorial_popup_page1");
    ASSERT_NE(shot, nullptr);
    // The first page's picture fills the panel's upper part.
    const Color4B picture = pixelAt(shot, 640, 300);
    EXPECT_GT(brightness(picture), 200) << renderharness::describe(picture);
    shot->release();
    popup->onNext(nullptr);
    popup->onNext(nullptr);
    // Two steps forward from the first page must reach the page whose go button leads to menu row
    // 19. Checking it first keeps a change in the page order from looking like a failure to open
    // the frame.
    ASSERT_EQ(popup->menuRow(), 19);
    popup->onGo(nullptr);
    CBaseLayerMapUI* frame = CBaseLayerMapUI::getInstance();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible()) << "the appointment page opened for the capital";
    // Besides opening, the frame must be set to stay open on a confirmation.
    EXPECT_FALSE(frame->closesOnConfirm());
    EXPECT_TRUE(popup->isVisible()) << "the popup stays beneath";
}

TEST_F(TutorialRender, BothTutorialFilesRunToTheGuidesLastWords)
{
    for (const char* file : {CGuideSelUI::kMainCityFile, CGuideSelUI::kSecondFile}) {
        CGuideConfig* machine = CGuideConfig::getInstance();
        machine->start(file);
        // A file that could not be read or holds no steps would otherwise look like a tutorial
        // that ended at once.
        ASSERT_GT(machine->stepCount(), 0) << file;
        // When this fails, the count in the message is taken after the clicking, so it tells how
        // many steps were still to come.
        EXPECT_TRUE(clickThrough(machine)) << file << " hung with " << machine->stepCount() << " steps left";
        EXPECT_TRUE(CCommonTalkUI::getInstance()->isVisible()) << file;
        CGuideConfig::closeTutorial();
        // The talk box is hidden before the next file starts. Left open, it would satisfy the
        // check for the second file even if that one never reached its last words.
        CCommonTalkUI::getInstance()->hide();
    }
}

} // namespace
