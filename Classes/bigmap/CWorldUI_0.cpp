#include "bigmap/CWorldUI_0.h"

#include "bigmap/BigMapWorldScreen.h"

#include "game/CTurnBased.h"
#include "game/CampaignFrame.h"
#include "gui/WindowFit.h"
#include "world/CCityManager.h"

#include "base/CCDirector.h"
#include "cocostudio/CSLoader.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"

#include <cstdio>

namespace {

using namespace cocos2d;

CWorldUI_0* s_instance = nullptr;

constexpr const char* kPanelFont = "res/font/font0.ttf";
// The screen file's plain coloured panel under the cities: the big map is drawn there instead.
constexpr int kPlainLandTag = 3;

} // namespace

CWorldUI_0* CWorldUI_0::getInstance()
{
    if (s_instance == nullptr) {
        s_instance = new CWorldUI_0();
        s_instance->init();
    }
    return s_instance;
}

void CWorldUI_0::destroyInstance()
{
    if (s_instance == nullptr)
        return;
    CCityManager::getInstance()->unbindWorldMap();
    bigmapworld::detach();
    s_instance->removeFromParentAndCleanup(true);
    s_instance->release();
    s_instance = nullptr;
}

bool CWorldUI_0::init()
{
    if (!Layer::init())
        return false;
    m_map = CSLoader::createNode(kMapFile);
    if (m_map != nullptr) {
        addChild(m_map);
        m_map->setAnchorPoint(Vec2(0.5f, 0.5f));
        centerDesignSizedOnScreen(m_map, true);
        if (Node* plain = m_map->getChildByTag(kPlainLandTag))
            plain->setVisible(false);
    }
    bigmapworld::attach(this);
    buildPanel();
    return true;
}

void CWorldUI_0::buildPanel()
{
    m_panel = Node::create();
    m_panel->setTag(6000);
    addChild(m_panel, 10);
    // Laid out on the design size, then fitted to the window like every screen's panel.
    const Size win(kDesignWidth, kDesignHeight);
    m_date = ui::Text::create("", kPanelFont, 40);
    m_date->setAnchorPoint(Vec2(0, 1));
    m_date->setPosition(Vec2(24, win.height - 16));
    m_date->setTextColor(Color4B(250, 240, 210, 255));
    m_date->enableOutline(Color4B(20, 20, 20, 255), 2);
    m_panel->addChild(m_date);
    // The turn loop's affairs find their button by this name.
    m_endTurn = ui::Button::create("res/elements/a1/public_30_n.png", "", "res/elements/a1/public_30_d.png");
    m_endTurn->setScale9Enabled(true);
    m_endTurn->setContentSize(Size(260, 80));
    m_endTurn->setName("turnbased");
    m_endTurn->setTitleText("End turn");
    m_endTurn->setTitleFontName(kPanelFont);
    m_endTurn->setTitleFontSize(36);
    m_endTurn->setPosition(Vec2(win.width - 180, 70));
    m_panel->addChild(m_endTurn);
    fitChildrenToWindow(m_panel);
}

void CWorldUI_0::bindCampaign()
{
    CCityManager* cities = CCityManager::getInstance();
    if (m_map != nullptr) {
        cities->unbindWorldMap();
        cities->createCityNodes(m_map);
        cities->setIconLayers(m_map);
        cities->collectBorderSegments(m_map);
        cities->setLayerNode(m_map);
        cities->setOverlayMode(1);
    }
    CTurnBased::getInstance()->bindEndTurnButton(m_panel);
    bigmapworld::open();
    bigmapworld::follow(m_map);
    refreshDate();
    scheduleUpdate();
}

void CWorldUI_0::update(float dt)
{
    stepCampaignFrame(dt);
    bigmapworld::follow(m_map);
    refreshDate();
}

void CWorldUI_0::refreshDate()
{
    if (m_date == nullptr)
        return;
    const CTurnBased* turn = CTurnBased::getInstance();
    char text[64];
    std::snprintf(text, sizeof text, "Year %d, month %d", turn->year, turn->month);
    m_date->setString(text);
}
