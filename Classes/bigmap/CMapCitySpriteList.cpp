#include "bigmap/CMapCitySpriteList.h"

#include "bigmap/BigMapView.h"
#include "bigmap/CMapCitySprite.h"
#include "world/CCityManager.h"

#include <algorithm>
#include <utility>

namespace {

// How far a plate may stand aside from its city, in map units, and the step it is tried at; then the rows
// above and below its own it may stand in, in the order they are tried.
constexpr float kMostPlateShift = 160.f;
constexpr float kPlateShiftStep = 8.f;
constexpr float kPlateRises[] = {0.f, 24.f, -24.f, 48.f, 72.f, -48.f};

} // namespace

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
    placePlates();
}

void CMapCitySpriteList::placePlates()
{
    // A plate stands 145 units above its city, where a town three to five rows north has its picture: the
    // plate drawn after it would hide the town under a bare name. Such a plate stands aside, as little as
    // leaves every other town's middle and every other plate free (sideways first, then a row higher or lower),
    // or where it hides the least.
    for (CMapCitySprite* sprite : m_sprites)
        sprite->setPlatePlace(0, CMapCitySprite::kPlateLift);
    m_places.assign(m_sprites.size(), {0.f, CMapCitySprite::kPlateLift});
    for (std::size_t index = 0; index < m_sprites.size(); ++index) {
        CMapCitySprite* sprite = m_sprites[index];
        if (!sprite->detailsShown())
            continue;
        const BigMapRect span = sprite->plateSpan();
        // What a place hides: first the towns' middles, then the other plates.
        auto hidden = [&](float shift, float rise) {
            const BigMapRect moved{span.left + shift, span.top - rise, span.right + shift, span.bottom - rise};
            std::pair<float, float> area{0.f, 0.f};
            for (const CMapCitySprite* other : m_sprites)
                if (other != sprite) {
                    area.first += overlapArea(moved, other->pictureMiddle());
                    if (other->detailsShown())
                        area.second += overlapArea(moved, other->plateSpan());
                }
            return area;
        };
        const std::pair<float, float> nothing{0.f, 0.f};
        float bestShift = 0, bestRise = 0;
        std::pair<float, float> leastHidden = hidden(0, 0);
        for (float rise : kPlateRises)
            for (float step = 0; step <= kMostPlateShift && leastHidden != nothing; step += kPlateShiftStep)
                for (float shift : {-step, step}) {
                    const std::pair<float, float> area = hidden(shift, rise);
                    if (area < leastHidden) {
                        leastHidden = area;
                        bestShift = shift;
                        bestRise = rise;
                    }
                }
        sprite->setPlatePlace(bestShift, CMapCitySprite::kPlateLift + bestRise);
        m_places[index] = {bestShift, CMapCitySprite::kPlateLift + bestRise};
    }
}

void CMapCitySpriteList::keepPlateClearOfControls(std::size_t index, const std::vector<BigMapRect>& controls)
{
    CMapCitySprite* sprite = m_sprites[index];
    if (index >= m_places.size() || !sprite->detailsShown())
        return;
    const auto [shift, lift] = m_places[index];
    const BigMapViewRect& view = bigMapViewRect();
    const float width = view.x1 - view.x0, height = view.y1 - view.y0;
    const BigMapRect span = sprite->plateSpan();
    float moved = shift;
    // Stepping left of one control may bring the plate under the one beside it: each is looked at again.
    for (std::size_t round = 0; round < controls.size(); ++round) {
        const float offset = moved - sprite->plateShift();
        const BigMapRect at{span.left + offset, span.top, span.right + offset, span.bottom};
        bool clear = true;
        for (const BigMapRect& share : controls) {
            const BigMapRect area{view.x0 + share.left * width, view.y0 + share.top * height,
                                  view.x0 + share.right * width, view.y0 + share.bottom * height};
            if (overlapArea(at, area) > 0) {
                moved -= at.right - area.left + kPlateShiftStep;
                clear = false;
                break;
            }
        }
        if (clear)
            break;
    }
    sprite->setPlatePlace(moved, lift);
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
    const std::vector<BigMapRect> controls = m_controlAreas ? m_controlAreas() : std::vector<BigMapRect>();
    for (std::size_t index = 0; index < m_sprites.size(); ++index) {
        CMapCitySprite* sprite = m_sprites[index];
        const BigMapRect& square = sprite->visibleSquare();
        if (!isRectInBigMapView(square.left, square.top, square.right, square.bottom))
            continue;
        if (refresh)
            sprite->update(dt);
        keepPlateClearOfControls(index, controls);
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
    m_places.clear();
}

void CMapCitySpriteList::refreshAll()
{
    for (CMapCitySprite* sprite : m_sprites)
        sprite->rebuild();
    placePlates();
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
