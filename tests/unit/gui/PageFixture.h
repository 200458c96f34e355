#pragma once

// The command pages over the test world (camp 0 the player's, capital city 1) on a headless director: the
// shipped screen files and texts, the public layer in the running scene, a recording illustration screen and
// the pages' taps through the director's touch dispatcher.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/CCDirector.h"
#include "base/CCTouch.h"
#include "2d/CCScene.h"
#include "HeadlessDirector.h"
#include "WorldFixture.h"
#include "gui/framework/CPublicLayer.h"
#include "common/IllustrationManager.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/dialogs/CNumberInputdlgUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/CGameListVertical3.h"
#include "gui/framework/CMouseEventManager.h"
#include "common/GuideMode.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/StyleTables.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/pages/TabPages.h"
#include "ui/UIWidget.h"

namespace pagetest {

// Records the illustrations shown and the caption of each of their pages, and finishes at once.
class RecordingIllustrations final : public IIllustrationScreen {
public:
    void present(const TIllustrationEntry& illustration) override
    {
        shown.push_back(illustration.ID);
        std::vector<std::string> pages;
        for (const TIllustrationInfo* page : illustration.pages) {
            char buffer[CIllustrationManager::kCaptionSize] = {};
            if (page)
                CIllustrationManager::getInstance()->writeCaption(*page, buffer, sizeof buffer);
            pages.emplace_back(buffer);
        }
        captions.push_back(pages);
        finished = true;
    }
    void setFinished(bool value) override { finished = value; }
    bool isFinished() const override { return finished; }

    std::vector<int> shown;
    std::vector<std::vector<std::string>> captions;
    bool finished = true;
};

class PageDirector final : public HeadlessDirectorTest {
public:
    void start() { SetUp(); }
    // Started with the screens' shared state fresh: no open screens, mouse manager or style tables, and the
    // public layer in the running scene.
    void startWithScreens()
    {
        start();
        resetOpenScreenStack();
        CMouseEventManager::destroyInstance();
        StyleTables::get().clear();
        frames(1);
        CPublicLayer::getInstance()->moveToScene(runningScene());
    }
    void stop() { TearDown(); }
    void frames(int n) { step(n); }
    cocos2d::Scene* runningScene() const { return scene; }
    void TestBody() override {}
};

class PageTest : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        director.startWithScreens();
        guideMode = guideRunning = false;
        CIllustrationManager::getInstance()->setScreen(&illustrations);
        m_talkHook = setFrameTalkHook(nullptr);
    }

    void TearDown() override
    {
        setFrameTalkHook(m_talkHook);
        CIllustrationManager::getInstance()->clearTextCallback();
        CIllustrationManager::getInstance()->setScreen(nullptr);
        if (CCommonTalkUI* talk = CCommonTalkUI::getInstance())
            talk->hide();
        // A test may answer a number pad by its result call, which leaves the pad shown for the next test.
        if (CNumberInputdlgUI* pad = CNumberInputdlgUI::getInstance())
            pad->hide();
        if (CGameElementList* table = CGameElementList::getMain())
            table->closeList();
        destroyTabFrames();
        resetTabPageDescriptors();
        resetOpenScreenStack();
        director.stop();
        WorldFixture::TearDown();
    }

    // A tap at the widget's centre, handed to the widget as its touch listener would: its enabled state,
    // visibility and hit test decide as in the window.
    void tap(cocos2d::ui::Widget* widget)
    {
        ASSERT_NE(widget, nullptr);
        const cocos2d::Size size = widget->getContentSize();
        const cocos2d::Vec2 centre = widget->convertToWorldSpace(cocos2d::Vec2(size.width / 2, size.height / 2));
        const cocos2d::Vec2 view = cocos2d::Director::getInstance()->convertToUI(centre);
        cocos2d::Touch touch;
        touch.setTouchInfo(0, view.x, view.y);
        if (widget->onTouchBegan(&touch, nullptr))
            widget->onTouchEnded(&touch, nullptr);
        director.frames(1);
    }

    // Answers the open pick table with the element alone selected (none for null) and confirms it.
    static void pickInTable(const void* chosen) { pickInTable(CGameElementList::getMain(), chosen); }
    // The same in another of the pooled tables.
    static void pickInTable(CGameElementList* table, const void* chosen)
    {
        ASSERT_TRUE(table && table->isOpen());
        CGameListVertical3* rows = table->getInnerList();
        rows->clearSelection();
        for (int i = 0; i < rows->getItemCount(); ++i)
            if (rows->getItem(i) == chosen)
                rows->addToSelection(i);
        table->confirm(false);
    }

    // The talk box's words, when it is shown.
    static std::string talkShown()
    {
        CCommonTalkUI* talk = CCommonTalkUI::getInstance();
        return talk && talk->isVisible() ? "shown" : "";
    }

    static constexpr float kViewHeight = 600.f;
    PageDirector director;
    RecordingIllustrations illustrations;

private:
    std::function<void(int)> m_talkHook;
};

} // namespace pagetest
