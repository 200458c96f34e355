#include "bigmap/BigMapWorldScreen.h"

#include "bigmap/BigMapView.h"
#include "bigmap/CBigMapBackground.h"
#include "bigmap/CBigMapDrawer.h"
#include "bigmap/CBigMapHotspots.h"
#include "bigmap/CBigMapMarkers.h"
#include "bigmap/CBigMapMiniMap.h"
#include "bigmap/CBigMapRouteOverlay.h"
#include "bigmap/CMapCitySpriteList.h"
#include "bigmap/CWorkDrawerList.h"
#include "bigmap/CWorkDrawerPool.h"
#include "render/CGeometryRegistry.h"
#include "world/CCityManager.h"

#include "2d/CCNode.h"

namespace bigmapworld {

namespace {

// The layers of the screen file whose pictures keep their size whatever the view: areas, city buttons,
// markers and icons. The outlines between them stretch with the layer.
constexpr int kFixedSizeLayers[] = {0, 1, 8, 10};

bool s_loaded = false;

} // namespace

void attach(cocos2d::Node* screen)
{
    CBigMapDrawer* drawer = CBigMapDrawer::getInstance();
    if (!drawer || !screen || drawer->getParent() == screen)
        return;
    drawer->removeFromParentAndCleanup(false);
    screen->addChild(drawer, -1);
}

void loadResources()
{
    CBigMapDrawer* drawer = CBigMapDrawer::getInstance();
    if (!drawer || s_loaded)
        return;
    drawer->loadIcons();
    CBigMapBackground::getInstance()->loadTiles();
    CBigMapMarkers::getInstance()->build();
    CBigMapHotspots::getInstance()->createOutlineGeometry();
    CMapCitySpriteList::getInstance()->createAll();
    CWorkDrawerPool::getInstance()->reset();
    CWorkDrawerList::getInstance()->clear();
    drawer->setLandSize(bigMapLandWidth(), bigMapLandHeight());
    CBigMapMiniMap::getInstance()->init();
    CBigMapRouteOverlay::getInstance()->buildGrid();
    s_loaded = true;
}

bool resourcesLoaded()
{
    return s_loaded;
}

void open()
{
    CBigMapDrawer* drawer = CBigMapDrawer::getInstance();
    if (!drawer)
        return;
    loadResources();
    // The seats are a cache the month rebuilds; a campaign just loaded has none yet.
    CCityManager::getInstance()->rebuildSeatLists();
    drawer->setZoom(1);
    drawer->centreOnPlayerCapital();
    drawer->clampView();
    drawer->startInput();
    drawer->setPendingAction(CBigMapDrawer::kBrowsing);
}

void releaseResources()
{
    if (!s_loaded)
        return;
    CBigMapDrawer* drawer = CBigMapDrawer::existingInstance();
    if (drawer) {
        drawer->stopInput();
        drawer->setPendingAction(CBigMapDrawer::kClosed);
        drawer->releaseIcons();
    }
    CBigMapHotspots::getInstance()->release();
    CBigMapMiniMap::getInstance()->release();
    CBigMapRouteOverlay::getInstance()->release();
    CWorkDrawerList::getInstance()->clear();
    CMapCitySpriteList::getInstance()->releaseAll();
    CBigMapMarkers::getInstance()->release();
    CBigMapBackground::getInstance()->release();
    CWorkDrawerPool::getInstance()->releaseAll();
    s_loaded = false;
}

void follow(cocos2d::Node* map)
{
    const CBigMapDrawer* d = CBigMapDrawer::existingInstance();
    if (!map || !d || d->zoom() <= 0)
        return;
    // A layout point (bx, by) is the map point (36 (bx - 40) / 15, 36 (1040 - by) / 12.5); the drawer shows
    // map point m at window ((m x scale - left) / zoom, height - (m y scale - top) / zoom).
    const float cell = 36.f;
    const float sx = cell / kLayoutCellX * d->scale() / d->zoom();
    const float sy = cell / kLayoutCellY * d->scale() / d->zoom();
    const float left = d->centreX() - d->zoom() * d->windowWidth() / 2;
    const float top = d->centreY() - d->zoom() * d->windowHeight() / 2;
    const float x0 = (-cell / kLayoutCellX * kLayoutOriginX * d->scale() - left) / d->zoom();
    const float y0 = d->windowHeight() - (cell / kLayoutCellY * kLayoutOriginY * d->scale() - top) / d->zoom();
    map->setAnchorPoint(cocos2d::Vec2::ZERO);
    map->setPosition(cocos2d::Vec2(x0, y0));
    map->setScaleX(sx);
    map->setScaleY(sy);
    // The pictures keep the size they have on a design-sized window at zoom 1.
    const float keep = d->scale() / d->zoom();
    for (int tag : kFixedSizeLayers)
        if (cocos2d::Node* layer = map->getChildByTag(tag))
            for (cocos2d::Node* child : layer->getChildren())
                if (child->getScaleX() != keep / sx || child->getScaleY() != keep / sy) {
                    child->setScaleX(keep / sx);
                    child->setScaleY(keep / sy);
                }
}

void detach()
{
    if (CBigMapDrawer* drawer = CBigMapDrawer::existingInstance())
        drawer->removeFromParentAndCleanup(false);
}

} // namespace bigmapworld
