#pragma once

// The big-map screen on a headless director over the test world (camp 0 the player's, capital city 1), with
// its resources loaded, its answers to the drawer installed and the popup menu behind a recording double.

#include "../city/MainScreenFixture.h"
#include "../common/CommonTestFiles.h"
#include "FlagPictures.h"

#include "bigmap/BigMapPopmenuLink.h"
#include "bigmap/BigMapScreen.h"
#include "bigmap/CBigMapDrawer.h"
#include "bigmap/CBigMapUI.h"
#include "common/SoundManager.h"
#include "game/CTurnBased.h"

#include <vector>

// Records what the screen asks of the popup menu.
struct RecordingPopmenu final : IBigMapPopmenu {
    void openFor(CBigMapSprite* sprite) override { opened.push_back(sprite); }
    void close() override { ++closed; }
    void openMenuBar(int kind) override { bars.push_back(kind); }
    void onBackButton() override { ++backs; }
    void setState(int state) override { states.push_back(state); }

    std::vector<CBigMapSprite*> opened;
    std::vector<int> bars;
    std::vector<int> states;
    int closed = 0;
    int backs = 0;
};

class BigMapScreenTest : public WorldFixture {
protected:
    // The city sprites' flags read their pictures once a process: these known ones come first.
    TempFolder m_folder{"bigmapscreen"};
    TestFlagPictures m_pictures{m_folder.path()};

    void SetUp() override
    {
        WorldFixture::SetUp();
        director.start();
        resetOpenScreenStack();
        drawer = CBigMapDrawer::getInstance();
        ASSERT_NE(drawer, nullptr);
        m_saved = {drawer->centreX(), drawer->centreY(), drawer->zoom(), drawer->windowWidth(), drawer->windowHeight()};
        drawer->setWindowMetrics(1920, 1080);
        screen = CBigMapUI::getInstance();
        ASSERT_NE(screen, nullptr);
        director.runningScene()->addChild(screen);
        screen->loadMapResources();
        turnservices::setBigMap(screen);
        m_oldScreen = setBigMapScreen(&bigMapUIAnswers());
        m_oldMenu = setBigMapPopmenu(&menu);
    }
    void TearDown() override
    {
        setBigMapPopmenu(m_oldMenu);
        setBigMapScreen(m_oldScreen);
        turnservices::setBigMap(nullptr);
        CBigMapUI::destroyInstance();
        CTurnBased::release();
        drawer->setWindowMetrics(m_saved.width, m_saved.height);
        drawer->setCentre(m_saved.x, m_saved.y);
        drawer->setZoom(m_saved.zoom);
        drawer->setPendingAction(CBigMapDrawer::kBrowsing);
        // The clicks' sounds would hold the audio engine's instances for the tests after this one.
        SoundManager::getInstance()->stopAllSounds();
        resetOpenScreenStack();
        director.stop();
        WorldFixture::TearDown();
    }

    mainscreentest::Director director;
    CBigMapUI* screen = nullptr;
    CBigMapDrawer* drawer = nullptr;
    RecordingPopmenu menu;

private:
    struct Saved {
        float x, y, zoom, width, height;
    } m_saved{};
    IBigMapScreen* m_oldScreen = nullptr;
    IBigMapPopmenu* m_oldMenu = nullptr;
};
