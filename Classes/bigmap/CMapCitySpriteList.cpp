#include "bigmap/CMapCitySpriteList.h"

#include "bigmap/BigMapView.h"
#include "bigmap/CMapCitySprite.h"
#include "world/CCityManager.h"

CMapCitySpriteList* CMapCitySpriteList::getInstance()
{
    static CMapCitySpriteList* instance = new CMapCitySpriteList();
    return instance;
}

void CMapCitySpriteList::createAll()
{
    releaseAll();
    CCityManager* cities = CCityManager::getInstance();
    for (int i = 1; i <= kLastCityIndex; ++i)
        if (CCity* city = cities->findCity(i))
            m_sprites.push_back(new CMapCitySprite(city));
}

void CMapCitySpriteList::update(float dt)
{
    collectInView(dt, true);
}

void CMapCitySpriteList::cull()
{
    collectInView(0, false);
}

void CMapCitySpriteList::collectInView(float dt, bool refresh)
{
    m_drawMap.clear();
    for (CMapCitySprite* sprite : m_sprites) {
        const BigMapRect& square = sprite->visibleSquare();
        if (!isRectInBigMapView(square.left, square.top, square.right, square.bottom))
            continue;
        if (refresh)
            sprite->update(dt);
        float x = 0, y = 0;
        sprite->getMapPosition(x, y);
        m_drawMap.emplace(std::make_pair(y, x), sprite);
    }
}

void CMapCitySpriteList::draw(CBigMapShader* shader) const
{
    for (const auto& entry : m_drawMap)
        entry.second->draw(shader);
}

CMapCitySprite* CMapCitySpriteList::findAt(float x, float y) const
{
    for (CMapCitySprite* sprite : m_sprites)
        if (sprite->bodyContains(x, y))
            return sprite;
    return nullptr;
}

void CMapCitySpriteList::releaseAll()
{
    m_drawMap.clear();
    for (CMapCitySprite* sprite : m_sprites)
        delete sprite;
    m_sprites.clear();
}

void CMapCitySpriteList::refreshAll()
{
    for (CMapCitySprite* sprite : m_sprites)
        sprite->rebuild();
}

void CMapCitySpriteList::markCity(const CCity* city)
{
    for (CMapCitySprite* sprite : m_sprites)
        if (city && sprite->getCity() == city)
            sprite->setMarked(true);
}

void CMapCitySpriteList::clearMarks()
{
    for (CMapCitySprite* sprite : m_sprites)
        sprite->setMarked(false);
}
