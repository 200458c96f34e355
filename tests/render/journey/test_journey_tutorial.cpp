// A first-time player meets the tutorial offer on the title: yes leads to the selection, the main city's
// tutorial starts a game on the tutorial stage whose desk steps it to the guide's first words, and the player
// clicks through every step (the events button through the spotlight's hole works as itself) to the guide's
// last words, which return him to the title; the title's "Tutorials" opens the selection again. A player of a
// campaign meets the first-visit guide of the sub-camp page once and the world screen's help button, whose guide
// asks a question the player answers, and leafs through the events panel's chronicle to the appointment page.
#include "CampaignSteps.h"
#include "JourneyHarness.h"

#include "common/GuideMode.h"
#include "ai/AiGuideServices.h"
#include "common/LanguageManager.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/guide/CGuideAskUI.h"
#include "gui/guide/CGuideConfig.h"
#include "gui/guide/CGuideSelUI.h"
#include "gui/guide/CGuideUI.h"
#include "gui/guide/CNewGame4EeventUI.h"
#include "gui/guide/CNoviceGuidanceTalkUI.h"
#include "gui/guide/GuideHelp.h"
#include "gui/officers/CAppointmentUI.h"
#include "launch/CSection.h"
#include "story/CMissionManager.h"
#include "world/CampaignInPlay.h"
#include "story/TMissionInfo.h"
#include "system/SetInfo.h"
#include "2d/CCLabel.h"
#include "ui/UIButton.h"
#include "ui/UILayout.h"
#include "vm/CNoviceGuidanceVMManager.h"

#include "2d/CCNode.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

// The mission the tutorial game offers whatever its trigger draws.
constexpr int kTutorialErrand = 44;

std::string tutorialSettingsText(const journey::Journey& j)
{
    std::ifstream in(j.dataFolder() + "setinfo.json");
    return std::string(std::istreambuf_iterator<char>(in), {});
}

int tutorialSection()
{
    return currentSection() ? currentSection()->kind : -1;
}

// The dimmed panel with the most room: a click there is a click anywhere.
cocos2d::Node* tutorialWidestPanel(CGuideUI* overlay)
{
    cocos2d::Node* widest = nullptr;
    float most = 0.f;
    for (int tag = CGuideUI::kAboveTag; tag <= CGuideUI::kRightTag; ++tag) {
        const cocos2d::Size size = overlay->panel(tag)->getContentSize();
        if (size.width * size.height > most) {
            most = size.width * size.height;
            widest = overlay->panel(tag);
        }
    }
    return widest;
}

TEST(JourneyTutorial, TheOfferLeadsThroughTheMainCityTutorialAndBackToTheTitle)
{
    journey::Journey j("tutorial", journey::Journey::TutorialOffer::Shown);
    ASSERT_TRUE(j.started());
    ASSERT_EQ(j.topScreenName(), "CGuideAskUI") << "no save and no tutorial yet: the title offers it";
    ASSERT_TRUE(j.pressText("Yes", "offer yes"));
    EXPECT_EQ(j.topScreenName(), "CGuideSelUI");
    EXPECT_EQ(tutorialSettingsText(j).find("\"guideLevel\":1"), std::string::npos) << "the box was not ticked";
    ASSERT_TRUE(j.pressText("The main city", "main city tutorial"));
    EXPECT_TRUE(guideRunning);
    EXPECT_NE(tutorialSettingsText(j).find("\"guideLevel\":1"), std::string::npos)
        << "a tutorial file read marks the offer: " << tutorialSettingsText(j);
    auto overlay = [] {
        CGuideConfig* machine = CGuideConfig::existing();
        return machine ? machine->overlay() : nullptr;
    };
    // The tutorial stage plays no opening; were there one, its skip would lead on to the desk.
    ASSERT_TRUE(j.runUntil([&] { return j.find("CGameStartUI/3") || (overlay() && overlay()->isVisible()); }, 30.f))
        << j.topScreenName();
    j.settle();
    if (j.find("CGameStartUI/3")) {
        ASSERT_TRUE(j.pressPath("CGameStartUI/3", "opening skip"));
    }
    ASSERT_TRUE(j.runUntil([&] { return overlay() && overlay()->isVisible(); }, 30.f))
        << "the desk's frame stepped the tutorial to its first talk; top " << j.topScreenName();
    EXPECT_TRUE(overlay()->talkPanel()->isVisible());
    EXPECT_TRUE(overlay()->quitButton()->isVisible());

    bool eventsPressed = false;
    for (int n = 0; n < 30 && guideRunning && CGuideConfig::existing(); ++n) {
        CGuideUI* shown = overlay();
        if (shown == nullptr || !shown->isVisible())
            break;
        const std::string step = "tutorial step " + std::to_string(n);
        if (shown->clickAnywhere()) {
            ASSERT_TRUE(j.press(tutorialWidestPanel(shown), step));
            continue;
        }
        // A spotlight with its pointer: the control under the hole takes the press and the tutorial goes on.
        const bool events = j.find("CMainUI/shijian") != nullptr &&
                            j.windowRect(shown->hole()).intersectsRect(j.windowRect(j.find("CMainUI/shijian")));
        ASSERT_TRUE(j.press(shown->hole(), step));
        if (events) {
            eventsPressed = true;
            EXPECT_NE(j.findText("Events"), nullptr) << "the events button opened its panel";
        }
    }
    EXPECT_TRUE(eventsPressed);
    ASSERT_TRUE(j.runUntil([] { return CCommonTalkUI::getInstance()->isVisible(); }, 5.f))
        << "the guide's last words; top " << j.topScreenName();
    EXPECT_FALSE(guideMode);
    ASSERT_TRUE(j.press(j.find("CCommonTalkUI/1000"), "last words closed"));
    ASSERT_TRUE(j.runUntil([] { return tutorialSection() == CSection::kLaunch; }, 10.f));
    j.settle();
    EXPECT_FALSE(guideRunning);
    EXPECT_EQ(CGuideConfig::existing(), nullptr);
    EXPECT_EQ(j.topScreenName(), "CLaunchUI") << "the offer is not made again";

    ASSERT_TRUE(j.pressText("Tutorials", "title tutorials"));
    EXPECT_EQ(j.topScreenName(), "CGuideSelUI");
    ASSERT_TRUE(j.pressText("Close", "selection closed"));
    EXPECT_EQ(j.topScreenName(), "CLaunchUI");
}

// The campaign tutorial's spotlight on the date box ends the tutorial game's first month; the next month's
// publication offers the tutorial's own errand, whatever its trigger draws, and the square's plate shows an
// offer.
TEST(JourneyTutorial, TheCampaignTutorialsMonthOffersTheTutorialsErrand)
{
    journey::Journey j("tutorial_errand");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.pressText("Tutorials", "title tutorials"));
    ASSERT_TRUE(j.pressText("The campaign", "campaign tutorial"));
    auto overlay = [] {
        CGuideConfig* machine = CGuideConfig::existing();
        return machine ? machine->overlay() : nullptr;
    };
    ASSERT_TRUE(j.runUntil([&] { return overlay() && overlay()->isVisible(); }, 30.f)) << j.topScreenName();
    const TMissionInfo* errand = CMissionManager::getInstance()->findMissionById(kTutorialErrand);
    ASSERT_NE(errand, nullptr) << "the task list has no mission " << kTutorialErrand;
    EXPECT_FALSE(CMissionManager::isOffered(*errand)) << "the first month publishes nothing";
    ASSERT_TRUE(j.press(tutorialWidestPanel(overlay()), "the guide's first words"));
    ASSERT_FALSE(overlay()->clickAnywhere()) << "the date box's spotlight";
    ASSERT_TRUE(j.press(overlay()->hole(), "the date box through the spotlight"));
    const int month = campaignInPlay().getMonthsElapsed();
    // The month's talk boxes and pages that stop the days are answered as they come.
    ASSERT_TRUE(journey::runDaysUntil(
        j, [&] { return campaignInPlay().getMonthsElapsed() > month; }, 120.f, "the tutorial game's month"));
    j.settle();
    j.shot("the second month");
    EXPECT_TRUE(CMissionManager::isOffered(*errand));
    const cocos2d::Node* marker = j.find("4006");
    EXPECT_TRUE(marker && !marker->getChildren().empty()) << "the square's plate shows no offer";
}

TEST(JourneyTutorial, ASubCampPageGuidesOnceAndTheWorldScreenHasItsHelp)
{
    journey::Journey j("guide_help");
    ASSERT_TRUE(j.started());
    ASSERT_EQ(j.topScreenName(), "CLaunchUI");
    ASSERT_TRUE(j.startNewGame());
    CNoviceGuidanceVMManager* guides = CNoviceGuidanceVMManager::getInstance();
    ASSERT_TRUE(j.pressPath("CMainUI/func_node/290/0", "state button"));
    ASSERT_TRUE(j.pressText("Sub-camps", "sub-camp tab"));
    EXPECT_EQ(guides->lastGuide, 63);
    EXPECT_NE(static_cast<unsigned>(theSetInfoBeside().nd1) & 0x80000000u, 0u);
    const std::string first = tutorialSettingsText(j);
    EXPECT_NE(first.find("\"nd1\":-2147483648"), std::string::npos) << first;
    const int asked = guides->guidesAsked;
    journey::backToTheDesk(j, "sub-camps closed");
    ASSERT_TRUE(j.pressPath("CMainUI/func_node/290/0", "state button again"));
    ASSERT_TRUE(j.pressText("Sub-camps", "sub-camp tab again"));
    EXPECT_EQ(guides->guidesAsked, asked) << "a second visit asks nothing";
    EXPECT_EQ(tutorialSettingsText(j), first);
    journey::backToTheDesk(j, "back to the desk");

    ASSERT_TRUE(j.pressText("Map", "world map"));
    ASSERT_EQ(j.topScreenName(), "CWorldUI_0");
    // The "?" stands beside the map's Close, not over it: each takes its own press.
    cocos2d::Node* help = j.findText("?", j.topScreen());
    cocos2d::Node* close = j.findText("Close", j.topScreen());
    ASSERT_TRUE(help && close);
    EXPECT_FALSE(j.windowRect(help).intersectsRect(j.windowRect(close)));
    ASSERT_TRUE(j.press(help, "world help"));
    EXPECT_EQ(guides->lastGuide, 34);
    const int helped = guides->guidesAsked;
    // The guide's question covers the map until it is answered.
    ASSERT_TRUE(j.pressText("Not now", "guide declined"));
    ASSERT_TRUE(j.press(close, "world map closed"));
    EXPECT_EQ(guides->guidesAsked, helped) << "the press on Close asked for the guide";
    EXPECT_EQ(j.topScreenName(), "CMainUI");
}

// The world screen's help asks whether the guide should explain the map: "Tell me" explains it and a click
// closes the box; asked again, "Not now" closes it at once.
TEST(JourneyTutorial, TheWorldScreensHelpAsksAndTheAnswersLeadOnOrClose)
{
    journey::Journey j("guide_talk");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());
    CNoviceGuidanceVMManager* guides = CNoviceGuidanceVMManager::getInstance();
    CLanguageManager* texts = CLanguageManager::getInstance();
    ASSERT_TRUE(j.pressText("Map", "world map"));
    ASSERT_EQ(j.topScreenName(), "CWorldUI_0");
    ASSERT_TRUE(j.press(j.find("CWorldUI_0/188888"), "world help"));
    CNoviceGuidanceTalkUI* box = CNoviceGuidanceTalkUI::existing();
    ASSERT_TRUE(box && box->isVisible()) << "the help's guide shows its talk box";
    ASSERT_NE(box->label(), nullptr);
    EXPECT_EQ(box->label()->getString(), texts->getText(86460));
    const int answers = guides->answers;
    ASSERT_TRUE(j.pressText("Tell me", "tell me"));
    EXPECT_EQ(guides->answers, answers + 1);
    EXPECT_EQ(guides->lastAnswer, 1);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->label()->getString(), texts->getText(86463)) << "the guide explains the map";
    EXPECT_FALSE(box->answer(1)->isVisible() || box->answer(2)->isVisible());
    const int clicks = guides->talkClicks;
    ASSERT_TRUE(j.press(box->mask(), "go on"));
    EXPECT_EQ(guides->talkClicks, clicks + 1);
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(guideTalkBox().shown);
    EXPECT_EQ(j.topScreenName(), "CWorldUI_0");

    ASSERT_TRUE(j.press(j.find("CWorldUI_0/188888"), "world help again"));
    ASSERT_TRUE(box->isVisible());
    ASSERT_TRUE(j.pressText("Not now", "not now"));
    EXPECT_EQ(guides->lastAnswer, 2);
    EXPECT_FALSE(box->isVisible()) << "not now closes the box";
    EXPECT_EQ(guides->talkClicks, clicks + 1);
    ASSERT_TRUE(j.pressText("Close", "world map closed"));
    EXPECT_EQ(j.missingTexts(), 0u);
}

// The events panel's chronicle opens the new-game popup; two nexts lead to the appointment page's affair, whose
// go opens the appointment page for the capital over the popup; Escape closes the page, then the popup.
TEST(JourneyTutorial, TheChronicleLeafsToTheAppointmentPage)
{
    journey::Journey j("new_game_popup");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());
    ASSERT_TRUE(j.pressPath("CMainUI/shijian", "events button"));
    ASSERT_TRUE(j.pressText("Chronicle", "chronicle"));
    CNewGame4EeventUI* popup = CNewGame4EeventUI::existing();
    ASSERT_TRUE(popup && popup->isVisible()) << "top " << j.topScreenName();
    EXPECT_EQ(popup->page(), 0);
    for (int page = 1; page <= 2; ++page) {
        ASSERT_TRUE(j.pressPath("CNewGame4EeventUI/Next", "next to page " + std::to_string(page)));
        EXPECT_EQ(popup->page(), page);
    }
    EXPECT_TRUE(popup->goButton()->isVisible());
    ASSERT_TRUE(j.press(popup->goButton(), "go"));
    CAppointmentUI* page = CAppointmentUI::getInstance();
    ASSERT_TRUE(page && page->isVisible()) << "top " << j.topScreenName();
    EXPECT_TRUE(popup->isVisible()) << "the popup stays beneath the page";
    // Escape closes what lies on top, the page and then the popup at the page it was left on.
    j.pressKey(SDLK_ESCAPE, "escape the appointment page");
    EXPECT_FALSE(page->isVisible());
    EXPECT_TRUE(popup->isVisible());
    j.pressKey(SDLK_ESCAPE, "escape the popup");
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(j.topScreenName(), "CMainUI");
    EXPECT_EQ(j.missingTexts(), 0u);
}

} // namespace
