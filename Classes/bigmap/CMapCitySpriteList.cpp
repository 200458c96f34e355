#include "bigmap/CMapCitySpriteList.h"

#include "bigmap/BigMapPlatePlaces.h"
#include "bigmap/BigMapView.h"
#include "bigmap/CMapCitySprite.h"
#include "world/CCityManager.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <tuple>
#include <utility>

namespace {

// How far a plate may stand aside from its city, in map units, and the step it is tried at; then the rows
// above and below its own it may stand in, in the order they are tried.
constexpr float kMostPlateShift = 160.f;
constexpr float kPlateShiftStep = 8.f;
constexpr float kPlateRises[] = {0.f, 24.f, -24.f, 48.f, 72.f, -48.f};
// The least room left between a plate stepped aside of a control and the plates around it.
constexpr float kPlateGap = 8.f;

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
    std::vector<BigMapRect> middles;
    middles.reserve(m_sprites.size());
    for (const CMapCitySprite* sprite : m_sprites)
        middles.push_back(sprite->pictureMiddle());
    const auto [lowestRise, highestRise] = std::minmax_element(std::begin(kPlateRises), std::end(kPlateRises));
    std::vector<BigMapRect> nearMiddles, nearPlates;
    for (std::size_t index = 0; index < m_sprites.size(); ++index) {
        CMapCitySprite* sprite = m_sprites[index];
        if (!sprite->detailsShown())
            continue;
        const BigMapRect span = sprite->plateSpan();
        // Only the towns and plates within the plate's reach can be hidden by one of its places: the hundred and
        // more others, each asked again for every place tried, made the month's end slow. The plates placed
        // before this one stand where they were placed.
        const BigMapRect reach{span.left - kMostPlateShift, span.top - *highestRise, span.right + kMostPlateShift,
                               span.bottom - *lowestRise};
        nearMiddles.clear();
        nearPlates.clear();
        for (std::size_t other = 0; other < m_sprites.size(); ++other) {
            if (other == index)
                continue;
            if (overlapArea(reach, middles[other]) > 0)
                nearMiddles.push_back(middles[other]);
            if (m_sprites[other]->detailsShown())
                if (const BigMapRect plate = m_sprites[other]->plateSpan(); overlapArea(reach, plate) > 0)
                    nearPlates.push_back(plate);
        }
        // What a place hides: first the towns' middles, then the other plates.
        auto hidden = [&](float shift, float rise) {
            const BigMapRect moved{span.left + shift, span.top - rise, span.right + shift, span.bottom - rise};
            return std::pair<float, float>{hiddenArea(moved, nearMiddles), hiddenArea(moved, nearPlates)};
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
    m_placedIcons.clear();
    for (const CMapCitySprite* sprite : m_sprites)
        m_placedIcons.push_back(sprite->statusIcons().size());
}

void CMapCitySpriteList::standClearOfControls(const std::vector<std::size_t>& inView,
                                              const std::vector<BigMapRect>& shares)
{
    const BigMapViewRect& view = bigMapViewRect();
    const float width = view.x1 - view.x0, height = view.y1 - view.y0;
    std::vector<BigMapRect> controls;
    for (const BigMapRect& share : shares)
        controls.push_back({view.x0 + share.left * width, view.y0 + share.top * height, view.x0 + share.right * width,
                            view.y0 + share.bottom * height});
    // The plate of a sprite at a place, from where it stands now.
    const auto spanAt = [](const CMapCitySprite* sprite, float shift, float lift) {
        const BigMapRect now = sprite->plateSpan();
        const float dx = shift - sprite->plateShift(), dy = sprite->plateLift() - lift;
        return BigMapRect{now.left + dx, now.top + dy, now.right + dx, now.bottom + dy};
    };
    // The plates no control covers stay at their places among the towns.
    std::vector<BigMapRect> plates, middles;
    std::vector<std::size_t> covered;
    for (std::size_t index : inView) {
        CMapCitySprite* sprite = m_sprites[index];
        middles.push_back(sprite->pictureMiddle());
        if (!sprite->detailsShown() || index >= m_places.size())
            continue;
        const auto [shift, lift] = m_places[index];
        const BigMapRect span = spanAt(sprite, shift, lift);
        if (hiddenArea(span, controls) > 0) {
            covered.push_back(index);
            continue;
        }
        sprite->setPlatePlace(shift, lift);
        plates.push_back(span);
    }
    // A covered one steps off the controls over it, towards the middle of the window (left of those on its right
    // half, right of those on its left half), then as little further or a row higher or lower as leaves a gap to
    // the controls and to every other plate and spares the towns' middles (a row's height counted as that many
    // units of a step, its own row first), or where it hides the least; no further than a plate stands aside
    // among the towns, not to be taken for another town's.
    const float middle = (view.x0 + view.x1) / 2;
    for (std::size_t index : covered) {
        CMapCitySprite* sprite = m_sprites[index];
        const float shift = m_places[index].first, lift = m_places[index].second;
        const BigMapRect self = sprite->pictureMiddle();
        const BigMapRect home = spanAt(sprite, shift, lift);
        float over = 0, overLeft = 0;
        for (const BigMapRect& control : controls)
            if (const float area = overlapArea(home, control); area > 0) {
                over += area;
                if (control.left + control.right < 2 * middle)
                    overLeft += area;
            }
        const float toward = 2 * overLeft > over ? 1.f : -1.f;
        float first = 0;
        for (const BigMapRect& control : controls)
            if (overlapArea(home, control) > 0)
                first = std::max(first, toward > 0 ? control.right + kPlateGap - home.left
                                                   : home.right + kPlateGap - control.left);
        const auto placeAt = [&](float step, std::size_t row) {
            const BigMapRect at = spanAt(sprite, shift + toward * step, lift + kPlateRises[row]);
            const BigMapRect apart{at.left - kPlateGap, at.top - kPlateGap, at.right + kPlateGap,
                                   at.bottom + kPlateGap};
            return std::pair{at, apart};
        };
        // Only what lies within the places tried can be hidden by one of them: this runs on every frame of the
        // map, and asking every control, plate and town in view for each place tried made it slow.
        BigMapRect reach = placeAt(first, 0).second;
        for (float step = first; step <= first + kMostPlateShift; step += kPlateShiftStep)
            for (std::size_t row = 0; row < std::size(kPlateRises); ++row) {
                const BigMapRect apart = placeAt(step, row).second;
                reach = {std::min(reach.left, apart.left), std::min(reach.top, apart.top),
                         std::max(reach.right, apart.right), std::max(reach.bottom, apart.bottom)};
            }
        const auto within = [&reach](const std::vector<BigMapRect>& all) {
            std::vector<BigMapRect> near;
            std::copy_if(all.begin(), all.end(), std::back_inserter(near),
                         [&reach](const BigMapRect& r) { return overlapArea(reach, r) > 0; });
            return near;
        };
        const std::vector<BigMapRect> nearControls = within(controls), nearPlates = within(plates),
                                      nearMiddles = within(middles);
        const auto rank = [&](float step, std::size_t row) {
            const auto [at, apart] = placeAt(step, row);
            return std::tuple{hiddenArea(apart, nearControls), hiddenArea(apart, nearPlates),
                              hiddenArea(at, nearMiddles) - overlapArea(at, self), step - first +
                              std::fabs(kPlateRises[row]), row};
        };
        float bestStep = first;
        std::size_t bestRow = 0;
        auto best = rank(first, 0);
        for (float step = first; step <= first + kMostPlateShift; step += kPlateShiftStep) {
            const bool clear = std::get<0>(best) == 0 && std::get<1>(best) == 0 && std::get<2>(best) == 0;
            if (clear && step - first > std::get<3>(best))
                break;
            for (std::size_t row = 0; row < std::size(kPlateRises); ++row)
                if (const auto r = rank(step, row); r < best) {
                    best = r;
                    bestStep = step;
                    bestRow = row;
                }
        }
        sprite->setPlatePlace(shift + toward * bestStep, lift + kPlateRises[bestRow]);
        plates.push_back(sprite->plateSpan());
    }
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
    std::vector<std::size_t> inView;
    bool iconsChanged = false;
    for (std::size_t index = 0; index < m_sprites.size(); ++index) {
        CMapCitySprite* sprite = m_sprites[index];
        const BigMapRect& square = sprite->visibleSquare();
        if (!isRectInBigMapView(square.left, square.top, square.right, square.bottom))
            continue;
        if (refresh)
            sprite->update(dt);
        iconsChanged = iconsChanged || index >= m_placedIcons.size() ||
                       sprite->statusIcons().size() != m_placedIcons[index];
        inView.push_back(index);
        float x = 0, y = 0;
        sprite->getMapPosition(x, y);
        m_drawMap.emplace(std::make_pair(y, x), sprite);
    }
    // A row of status icons come or gone widens or narrows its plate's room: the plates make way again.
    if (iconsChanged)
        placePlates();
    standClearOfControls(inView, controlAreas());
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
    m_placedIcons.clear();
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
