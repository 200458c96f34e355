#include "bigmap/CWorldUI_0.h"

#include "bigmap/BigMapWorldScreen.h"
#include "bigmap/CBigMapUI.h"
#include "city/CMainUI.h"
#include "game/CTurnBased.h"
#include "game/CampaignFrame.h"
#include "gui/WindowFit.h"
#include "world/CCityManager.h"
#include "world/WorldNotices.h"

#include "base/CCDirector.h"
#include "cocostudio/CSLoader.h"

namespace {

using namespace cocos2d;

CWorldUI_0* s_instance = nullptr;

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
    return true;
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
    bigmapworld::open();
    bigmapworld::follow(m_map);
    scheduleUpdate();
}

void CWorldUI_0::addWorldMessage(const char* text)
{
    if (CBigMapUI* map = CBigMapUI::existing())
        map->addWorldText(text);
}

void CWorldUI_0::update(float dt)
{
    if (CMainUI* desk = CMainUI::existing())
        desk->updateFrame(dt);
    stepCampaignFrame(dt);
    deliverWorldMessages();
    bigmapworld::follow(m_map);
}

void CWorldUI_0::deliverWorldMessages()
{
    // The records queue their world news; the map's log shows them once its screen is up.
    std::vector<CWorldNotices::Message>& news = CWorldNotices::getInstance()->worldMessages;
    if (!CBigMapUI::existing() || news.empty())
        return;
    for (const CWorldNotices::Message& message : news)
        addWorldMessage(message.text.c_str());
    news.clear();
}
