// The illustration viewer's pages and timers, the end-of-campaign sequence into the defeat screen, and the
// opening story's timed entries, on the headless director stepped at a fixed frame time.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <functional>
#include <string>
#include <vector>

#include "../GuiFixture.h"
#include "RecordedCampaignStarts.h"
#include "battlefield/CBattlefieldFightServices.h"
#include "gui/framework/CPublicLayer.h"
#include "game/CFightWorkServices.h"
#include "game/TurnServices.h"
#include "launch/CampaignWindowScreens.h"
#include "common/Delegate.h"
#include "common/IllustrationManager.h"
#include "world/CampaignInPlay.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/flow/CGameEndAnimationUI.h"
#include "gui/flow/CGameEndUI.h"
#include "gui/flow/CGameOverUI.h"
#include "gui/flow/CGameStartUI.h"
#include "general/CGeneralManager.h"
#include "general/CGeneral.h"
#include "gui/flow/CGameVictoryUI.h"
#include "gui/dialogs/CIllustrationsUI.h"
#include "gui/flow/GameFlowSections.h"
#include "common/GuideMode.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "gui/framework/OpenScreenStack.h"
#include "ui/UIImageView.h"
#include "ui/UILayout.h"
#include "ui/UIScale9Sprite.h"
#include "2d/CCSprite.h"
#include "renderer/CCTexture2D.h"
#include "launch/CSection.h"
#include "renderer/CCTextureCache.h"
#include "system/SetInfo.h"
#include "world/CCampManager.h"

using namespace cocos2d;

namespace {

constexpr float kTick = 0.01f;
// A one-shot timer armed inside a frame first counts from the next one: each of the two timers of a step may
// give way up to two frames late.
constexpr float kFrameSlack = 0.045f;

// Builds a page whose picture number is padded to two digits: picture 1 becomes
// "illustration_01.csb", for which the viewer is later expected to load "illustration_01.jpg".
TIllustrationInfo page(int id, int seconds, int picture)
{
    TIllustrationInfo p;
    p.ID = id;
    p.Time = seconds;
    std::snprintf(p.Resource, sizeof p.Resource, "illustration_%02d.csb", picture);
    return p;
}

// Runs the real screens but records the sections they ask for instead of starting them, so a test
// can read in `sections` where a sequence led.
class GameFlowScreens : public GuiTest {
protected:
    // The base fixture must run first, since it provides the scene that the public layer moves to.
    // The manager is then given the viewer as its screen, and reel speed and guide mode are set to
    // known values because they are global and change how long pages stay.
    void SetUp() override
    {
        GuiTest::SetUp();
        CPublicLayer::getInstance()->moveToScene(scene);
        viewer = CIllustrationsUI::getInstance();
        ASSERT_NE(viewer, nullptr);
        CIllustrationManager::getInstance()->setScreen(viewer);
        theSetInfo().reelSpeed = 1;
        guideMode = guideRunning = false;
        m_previousStarts = setCampaignStarts(&starts);
    }
    // The screens are shared instances that outlive a test, so each is stopped or hidden here.
    // This happens while the recorder is still installed, because ending the animation asks for
    // the title section, and that request must land in the recorder.
    void TearDown() override
    {
        // No timer of a sequence left to fire in a later test.
        if (CGameVictoryUI* victory = CGameVictoryUI::getInstance()) {
            victory->unscheduleAllCallbacks();
            victory->setVisible(false);
        }
        if (CGameStartUI* story = CGameStartUI::getInstance())
            story->unscheduleAllCallbacks();
        if (CGameEndUI* defeat = CGameEndUI::getInstance())
            defeat->setVisible(false);
        if (CGameEndAnimationUI* animation = CGameEndAnimationUI::current())
            animation->onTimelineEnd();
        // The callback is dropped before the viewer closes: tests set lambdas that hold references
        // to their own local counters, which are gone by now.
        viewer->finishCallback = nullptr;
        viewer->closeSilently();
        CIllustrationManager::getInstance()->setScreen(nullptr);
        if (CCommonTalkUI* talk = CCommonTalkUI::getInstance())
            talk->hide();
        setCampaignStarts(m_previousStarts);
        theSetInfo().reelSpeed = 1;
        guideMode = guideRunning = false;
        GuiTest::TearDown();
    }

    // Seconds of stepping (in 0.01 s frames) until the condition holds; the limit when it never does.
    float secondsUntil(const std::function<bool()>& holds, float limit = 30.f)
    {
        // The condition is checked before the first frame, so one that already holds gives 0.
        // Tests pass a condition that is always false to let a fixed time go by.
        float elapsed = 0.f;
        while (!holds() && elapsed < limit) {
            step(1, kTick);
            elapsed += kTick;
        }
        return elapsed;
    }

    // The entry holds pointers to the pages, not copies. The calling test owns them and must keep
    // them alive while the viewer shows them; the entry itself is a member and lasts for the whole
    // test.
    void showEntry(const std::vector<const TIllustrationInfo*>& pages)
    {
        entry.pages = pages;
        viewer->show(entry);
    }

    CIllustrationsUI* viewer = nullptr;
    TIllustrationEntry entry;
    RecordedCampaignStarts starts;
    // Refers into `starts`, so it has to be declared after it.
    std::vector<int>& sections = starts.sections;

private:
    ICampaignStarts* m_previousStarts = nullptr;
};

} // namespace

// Speed 2 shows a page for its own time, and a step slower or faster adds or takes 2 s: 3 s at
// speed 1 gives 5 s, at speed 3 it gives 1 s. A 2 s page at speed 3 would come to 0 and is held at
// 1 s.
TEST_F(GameFlowScreens, APageStaysItsTimeAtTheReelSpeedNeverUnderASecond)
{
    struct Case {
        int seconds;
        int reelSpeed;
        float shown;
    };
    for (const Case c : {Case{3, 1, 5.f}, Case{3, 3, 1.f}, Case{2, 3, 1.f}, Case{3, 2, 3.f}}) {
        theSetInfo().reelSpeed = c.reelSpeed;
        const TIllustrationInfo first = page(1, c.seconds, 0);
        const TIllustrationInfo second = page(2, c.seconds, 1);
        // The second page is there to make the turn visible: the page index reaching 1 marks the
        // end of the first page's time.
        showEntry({&first, &second});
        EXPECT_FLOAT_EQ(viewer->pageSeconds(), c.shown);
        const float took = secondsUntil([this] { return viewer->pageIndex() == 1; });
        // The page timer, then the 0.01 s step, give way within a frame.
        EXPECT_NEAR(took, c.shown + 0.01f, kFrameSlack) << c.seconds << " s at speed " << c.reelSpeed;
    }
}

TEST_F(GameFlowScreens, TheMoreMarkerScaleAndPictureFollowThePages)
{
    const TIllustrationInfo pages[] = {page(116, 3, 0), page(117, 3, 1), page(127, 3, 2)};
    int finished = 0;
    showEntry({&pages[0], &pages[1], &pages[2]});
    // Set after the show, which is early enough here because an entry with pages does not finish
    // inside it.
    viewer->finishCallback = [&finished] { ++finished; };
    EXPECT_TRUE(viewer->isVisible());
    // The scale goes with the page's ID: of these three, 117 is drawn at 1.2 and the other two at
    // 0.72.
    const float scales[] = {0.72f, 1.2f, 0.72f};
    std::string previousKey;
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(viewer->pageIndex(), k);
        EXPECT_EQ(viewer->moreMarker()->isVisible(), k < 2) << "page " << k;
        // Exactly one child shows that a turn replaces the picture and does not stack the new one
        // on the old.
        ASSERT_EQ(viewer->pictureHolder()->getChildrenCount(), 1u);
        EXPECT_FLOAT_EQ(viewer->pictureHolder()->getChildren().at(0)->getScale(), scales[k]);
        const std::string key = "illustration/illustration_0" + std::to_string(k) + ".jpg";
        EXPECT_EQ(viewer->pictureKey(), key);
        EXPECT_NE(TextureCache::getInstance()->getTextureForKey(key), nullptr) << key;
        // Turning the page must also release the previous picture from the texture cache, or a
        // long entry would keep all its pictures in memory.
        if (!previousKey.empty()) {
            EXPECT_EQ(TextureCache::getInstance()->getTextureForKey(previousKey), nullptr) << previousKey;
        }
        previousKey = key;
        // The first two clicks turn to the next page; the third comes on the last page and
        // finishes the entry.
        viewer->onBackdropClick(nullptr);
    }
    EXPECT_TRUE(viewer->finished);
    EXPECT_FALSE(viewer->isVisible());
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(CIllustrationManager::getInstance()->isIllustrationDone());
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey(previousKey), nullptr);
}

TEST_F(GameFlowScreens, ThePagesEndEvenWhenNothingCanTurnThem)
{
    // An entry without pages finishes inside the show and never comes up.
    int finished = 0;
    // The callback must be in place before the show, since an entry without pages calls it from
    // inside.
    viewer->finishCallback = [&finished] { ++finished; };
    showEntry({});
    EXPECT_TRUE(viewer->finished);
    EXPECT_FALSE(viewer->isVisible());
    EXPECT_EQ(finished, 1);

    // Clicks off in the tutorial: the timer still turns the pages.
    guideMode = true;
    const TIllustrationInfo pages[] = {page(1, 3, 0), page(2, 3, 1)};
    showEntry({&pages[0], &pages[1]});
    // With clicks off, the timer has to run even in the tutorial, or nothing could end the entry.
    // Two pages of 3 s at speed 1 stay 5 s each, so about 10 s pass, under the limit of 11.
    viewer->setClickAdvance(false);
    viewer->onBackdropClick(nullptr);
    EXPECT_EQ(viewer->pageIndex(), 0) << "a click does not turn the page";
    EXPECT_LT(secondsUntil([this] { return viewer->finished; }), 11.f);

    // In the tutorial with clicks on, only a click turns the page.
    showEntry({&pages[0], &pages[1]});
    // Six seconds is longer than the 5 s this page would stay, so a running timer would have
    // turned it.
    secondsUntil([] { return false; }, 6.f);
    EXPECT_EQ(viewer->pageIndex(), 0);
    viewer->onBackdropClick(nullptr);
    EXPECT_EQ(viewer->pageIndex(), 1);
}

TEST_F(GameFlowScreens, ACaptionWrittenAsMarkupOrAsAPlainLineIsShownAndNoneLeavesNoEmptyStrip)
{
    const TIllustrationInfo shown = page(1, 3, 0);
    const struct {
        const char* written;
        // The text expected on the first line; null means that the caption has no words and the
        // strip must stay hidden.
        const char* first;
    } cases[] = {
        {"<codelist><code>Banners on the road</code></codelist>", "Banners on the road"},
        {"Harth Helka marches on Givmoor", "Harth Helka marches on Givmoor"},
        {"", nullptr},
        {"<codelist></codelist>", nullptr},
    };
    for (const auto& c : cases) {
        const std::string written = c.written;
        // The lambda keeps its own copy of the text, because the callback stays installed after
        // this round of the loop has ended. Writing through "%s" keeps a percent sign in a caption
        // from being read as a format, and the size cuts a text that is too long.
        CIllustrationManager::getInstance()->setTextCallback(
            new galehold::CFunctionDelegate<const TIllustrationInfo*, char*, int>(
                [written](const TIllustrationInfo*, char* buffer, int size) {
                    std::snprintf(buffer, static_cast<std::size_t>(size), "%s", written.c_str());
                }));
        showEntry({&shown});
        const RichLogLines& lines = viewer->caption()->lines();
        // The strip under the picture is drawn only with words on it.
        EXPECT_EQ(viewer->captionStrip()->isVisible(), c.first != nullptr) << "\"" << c.written << "\"";
        if (c.first == nullptr) {
            // The caption may keep line objects, but none of them may carry text, such as words
            // left over from the case before.
            for (const auto& line : lines.lines())
                for (const RichLogRun& run : line)
                    EXPECT_EQ(run.style.text, "") << "\"" << c.written << "\"";
        } else {
            ASSERT_GE(lines.lineCount(), 1) << c.written;
            // One line can be split into several styled runs, so they are joined before comparing.
            std::string row;
            for (const RichLogRun& run : lines.lines().front())
                row += run.style.text;
            EXPECT_EQ(row, c.first);
        }
        viewer->closeSilently();
    }
}

TEST_F(GameFlowScreens, ADefeatPlaysItsEndingThenTheDefeatScreenReturnsToTheTitle)
{
    CGameVictoryUI* victory = CGameVictoryUI::getInstance();
    ASSERT_NE(victory, nullptr);
    // The end mark is shared campaign state that the defeat sequence leaves at 1, so the test sets
    // it back itself at the end.
    CCampManager::getInstance()->counters.endmark = 1;
    victory->showResult(1);
    EXPECT_EQ(victory->finalType(), 9);
    ASSERT_EQ(victory->entries().size(), 2u);
    EXPECT_EQ(victory->entries()[0].type, 1);
    // The illustration's caption is the entry's own text; clicks do not turn its pages.
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_FALSE(viewer->clickAdvance);
    char caption[CIllustrationManager::kCaptionSize];
    // Called without a page, since the text comes from the current entry and not from the
    // illustration.
    victory->getEntryText(nullptr, caption, sizeof caption);
    EXPECT_EQ(caption, victory->entries()[0].text);
    // Clicks are off during the ending, so this one must leave the page where it is; the timer
    // alone leads on to the talk.
    viewer->onBackdropClick(nullptr);
    EXPECT_EQ(viewer->pageIndex(), 0);

    CCommonTalkUI* talk = CCommonTalkUI::getInstance();
    ASSERT_NE(talk, nullptr);
    secondsUntil([talk] { return talk->isVisible(); });
    EXPECT_EQ(victory->entryIndex(), 1);
    EXPECT_FALSE(talk->userCanClose);
    talk->onBackdropClicked(nullptr);
    EXPECT_TRUE(talk->isVisible()) << "a click does not close the ending's talk";

    CGameEndUI* defeat = CGameEndUI::getInstance();
    ASSERT_NE(defeat, nullptr);
    const float took = secondsUntil([defeat] { return defeat->isVisible(); });
    // The talk stays 10 s, and the 0.01 s step between entries comes on top.
    EXPECT_NEAR(took, 10.01f, kFrameSlack);
    EXPECT_FALSE(talk->isVisible());
    // Nothing times the defeat screen out.
    secondsUntil([] { return false; }, 3.f);
    EXPECT_TRUE(defeat->isVisible());
    EXPECT_TRUE(sections.empty());
    defeat->onReturnClicked(nullptr);
    EXPECT_FALSE(defeat->isVisible());
    // Leaving the screen also gives up its sound, which -1 stands for.
    EXPECT_EQ(defeat->audioId(), -1);
    EXPECT_EQ(sections, std::vector<int>{CSection::kLaunch});
    EXPECT_EQ(CCampManager::getInstance()->counters.endmark, 1);
    CCampManager::getInstance()->counters.endmark = 0;
}

TEST_F(GameFlowScreens, TheOpeningStoryShowsItsEntriesInTurnThenEntersTheWorld)
{
    // The opening belongs to a stage and is found by this guid. It is cleared at the end so that
    // later tests start without a pending story.
    stageInPlay().guid = "7A3C19E05B2D4F81";
    CGameStartUI* story = CGameStartUI::getInstance();
    ASSERT_NE(story, nullptr);
    story->show();
    ASSERT_EQ(story->entries().size(), 3u);
    // The entries last 4, 6 and 5 s, each with the 0.01 s step added. After the third the index
    // becomes 3, one past the last entry, and the story closes.
    const float expected[] = {4.01f, 6.01f, 5.01f};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(story->entryIndex(), k);
        const int next = k + 1;
        const float took = secondsUntil([story, next] { return story->entryIndex() == next; });
        EXPECT_NEAR(took, expected[k], kFrameSlack) << "entry " << k;
    }
    EXPECT_FALSE(story->isVisible());
    EXPECT_EQ(sections, std::vector<int>{CSection::kWorld});

    // Skipped during the second entry: the world at once, nothing shown after.
    sections.clear();
    story->show();
    secondsUntil([story] { return story->entryIndex() == 1; });
    story->onSkip(story);
    EXPECT_FALSE(story->isVisible());
    EXPECT_EQ(sections, std::vector<int>{CSection::kWorld});
    // Seven seconds is more than the 6.01 s of the skipped entry, so a timer that survived the
    // skip would move the index or ask for the world a second time.
    secondsUntil([] { return false; }, 7.f);
    EXPECT_EQ(story->entryIndex(), 1);
    EXPECT_EQ(sections.size(), 1u);
    stageInPlay().guid.clear();
}

// A custom general taking part marks the campaign before the world opens; the roster's own never does.
TEST_F(GameFlowScreens, TheOpeningStoryMarksACampaignWithCustomGeneralsAsEdited)
{
    const int flagBefore = achievementsOff();
    stageInPlay().guid = "7A3C19E05B2D4F81";
    CGeneralManager* generals = CGeneralManager::getInstance();
    struct Case {
        int id;
        int marked;
    };
    // The ID decides: 1420 counts as one of the roster's own and leaves the flag at 0, while 3200
    // counts as custom and sets it.
    for (const Case& c : {Case{1420, 0}, Case{3200, 1}}) {
        CGeneral* custom = generals->getPooledGeneral(c.id);
        // A general takes part only with a fitting state and a place in the slots, so both are set
        // here and both are undone after the case.
        custom->setPersonalState(CGeneral::kServing);
        generals->getSlots()[static_cast<std::size_t>(c.id)] = custom;
        setAchievementsOff(0);
        CGameStartUI* story = CGameStartUI::getInstance();
        ASSERT_NE(story, nullptr);
        story->show();
        EXPECT_EQ(achievementsOff(), c.marked) << c.id;
        // No section has been asked for yet, which shows that the mark is set by the show itself,
        // before the world opens.
        EXPECT_TRUE(sections.empty());
        // The story is stopped in the middle, or its timers would run on into the next case.
        story->unscheduleAllCallbacks();
        story->setVisible(false);
        generals->getSlots()[static_cast<std::size_t>(c.id)] = nullptr;
        custom->reset();
    }
    setAchievementsOff(flagBefore);
    stageInPlay().guid.clear();
}

TEST_F(GameFlowScreens, AGameWithoutAPendingOpeningEntersTheWorldDirectly)
{
    // A loaded save (the new-game mark is 0) never shows the story.
    theSetInfo().newGameStarted = 0;
    EXPECT_FALSE(CGameStartUI::openingStoryPending());
    CGameStartUI::playOpeningOrEnterWorld();
    EXPECT_EQ(sections, std::vector<int>{CSection::kWorld});
    // The screen may exist from an earlier use, so what matters is that it is not visible.
    if (CGameStartUI* story = CGameStartUI::getInstance()) {
        EXPECT_FALSE(story->isVisible());
    }
}

// A new game of a stage without an opening story is tested on its way to the world; a loaded save keeps its flag.
TEST_F(GameFlowScreens, ANewGameWithoutAnOpeningIsMarkedEditedByACustomGeneralTakingPart)
{
    const int flagBefore = achievementsOff();
    CGeneralManager* generals = CGeneralManager::getInstance();
    CGeneral* custom = generals->getPooledGeneral(2500);
    // A free general counts as taking part too, not just a serving one.
    custom->setPersonalState(CGeneral::kFree);
    generals->getSlots()[2500] = custom;
    // The expected flag equals the loop value: with 0 the game is a loaded save and the flag stays
    // 0, with 1 it is a new game and the custom general sets it. No story is pending in either
    // case, so both go straight to the world.
    for (int newGame : {0, 1}) {
        setAchievementsOff(0);
        sections.clear();
        theSetInfo().newGameStarted = newGame;
        EXPECT_FALSE(CGameStartUI::openingStoryPending());
        CGameStartUI::playOpeningOrEnterWorld();
        EXPECT_EQ(sections, std::vector<int>{CSection::kWorld});
        EXPECT_EQ(achievementsOff(), newGame);
    }
    generals->getSlots()[2500] = nullptr;
    custom->reset();
    setAchievementsOff(flagBefore);
}

TEST_F(GameFlowScreens, TheRollEndsCentredAndTheAnimationTakesItAwayAtItsLastFrame)
{
    CGameOverUI* roll = CGameOverUI::getInstance();
    ASSERT_NE(roll, nullptr);
    CGameEndAnimationUI* animation = CGameEndAnimationUI::current();
    ASSERT_NE(animation, nullptr);
    // The roll sits three levels below the animation, so showing the roll has to bring up the
    // animation as the open screen.
    EXPECT_EQ(roll->getParent()->getParent()->getParent(), animation);
    roll->show();
    EXPECT_TRUE(animation->isVisible());
    EXPECT_EQ(topOpenScreen()->screen, animation);
    ASSERT_NE(roll->lastNode(), nullptr);
    const float windowHeight = roll->window()->getContentSize().height;
    cocos2d::Node* last = roll->lastNode();
    const float lastHeight = last->getContentSize().height;
    // Every line starts below the window's top edge.
    EXPECT_LE(last->getPositionY(), 0.f);

    // At the end of the rise the closing picture stands centred in the window, then holds and fades.
    step(1318, 0.1f);
    step(2, 0.1f);
    // The picture's position is its top edge inside the moving container, so half its height is
    // taken off to get its centre in the window.
    const float centre = roll->container()->getPositionY() + last->getPositionY() - lastHeight / 2.f;
    EXPECT_NEAR(centre, windowHeight / 2.f, 1.f);
    EXPECT_EQ(last->getOpacity(), 255);
    // Six seconds later the fade has begun, but the timeline is not over, so no section may have
    // been asked for.
    step(60, 0.1f);
    EXPECT_LT(last->getOpacity(), 255);
    EXPECT_TRUE(sections.empty());

    // The timeline's last frame returns to the title and the screen destroys itself inside its own callback.
    step(200, 0.1f);
    EXPECT_EQ(sections, std::vector<int>{CSection::kLaunch});
    EXPECT_EQ(CGameEndAnimationUI::current(), nullptr);
    // A few frames more, to show that the director runs on after the screen has destroyed itself.
    step(3);
}

// The pictures loaded while the animation plays replace the first one that stood in for them.
TEST_F(GameFlowScreens, TheLatePicturesShowTheirOwnPicturesOnceLoaded)
{
    CGameOverUI* roll = CGameOverUI::getInstance();
    ASSERT_NE(roll, nullptr);
    CGameEndAnimationUI* animation = CGameEndAnimationUI::current();
    ASSERT_NE(animation, nullptr);
    const std::vector<ui::ImageView*> late = animation->latePictures();
    ASSERT_FALSE(late.empty());
    // Follows the view to its renderer, sprite and texture, and gives an empty path when one of
    // them is missing, so a view without a picture counts as not loaded.
    const auto pictureOf = [](ui::ImageView* view) {
        auto* renderer = dynamic_cast<ui::Scale9Sprite*>(view->getVirtualRenderer());
        const Texture2D* texture = renderer && renderer->getSprite() ? renderer->getSprite()->getTexture() : nullptr;
        return texture ? texture->getPath() : std::string();
    };
    const auto allShown = [&] {
        for (ui::ImageView* view : late)
            if (pictureOf(view).find("/" + view->getName() + ".png") == std::string::npos)
                return false;
        return true;
    };
    roll->show();
    // The files load in the background while the results arrive during frames, so each round steps
    // a frame and also sleeps 2 ms of real time. Stepping alone could use up all 200 rounds before
    // a file is read.
    for (int i = 0; i < 200 && !allShown(); ++i) {
        step(1, kTick);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    for (ui::ImageView* view : late)
        EXPECT_NE(pictureOf(view).find("/" + view->getName() + ".png"), std::string::npos)
            << view->getName() << " shows " << pictureOf(view);
}

TEST_F(GameFlowScreens, ALatePictureArrivingAfterTheAnimationIsGoneIsDropped)
{
    CGameOverUI* roll = CGameOverUI::getInstance();
    ASSERT_NE(roll, nullptr);
    CGameEndAnimationUI* animation = CGameEndAnimationUI::current();
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->latePictures().size(), 2u);
    roll->show();
    // Ended before the background loads come back.
    animation->onTimelineEnd();
    EXPECT_EQ(CGameEndAnimationUI::current(), nullptr);
    // A hundred frames with real pauses give the loads at least 0.2 s to come back and find the
    // animation gone.
    for (int i = 0; i < 100; ++i) {
        step(1, kTick);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Exactly one request for the title: the late arrivals must not add another.
    EXPECT_EQ(sections, std::vector<int>{CSection::kLaunch});
}

TEST_F(GameFlowScreens, TheWindowsTurnScreensAndTheFightsOpenTheEndOfTheCampaign)
{
    installCampaignWindowScreens();
    CBattlefieldFightServices::install();
    CGameVictoryUI* victory = CGameVictoryUI::getInstance();
    ASSERT_NE(victory, nullptr);
    CCampManager::getInstance()->counters.endmark = 1;
    struct Case {
        const char* caller;
        std::function<void()> end;
    };
    // The turn loop and the fights reach the ending through separate services, and both must lead
    // to the same victory screen with the same result.
    const Case cases[] = {
        {"the turn loop", [] { turnservices::screens()->showGameEnd(1); }},
        {"a fight", [] { fightworkservices::get()->showGameVictory(1); }},
    };
    for (const Case& c : cases) {
        // Closes what the previous case left open, so the visible viewer at the end is the work of
        // this caller.
        viewer->closeSilently();
        c.end();
        EXPECT_EQ(victory->resultKind(), 1) << c.caller;
        EXPECT_EQ(victory->finalType(), 9) << c.caller;
        EXPECT_TRUE(viewer->isVisible()) << c.caller << ": the ending's illustration is on screen";
    }
    // Both sets of services are global and are removed again, the last one installed first.
    CBattlefieldFightServices::uninstall();
    removeCampaignWindowScreens();
    CCampManager::getInstance()->counters.endmark = 0;
}
