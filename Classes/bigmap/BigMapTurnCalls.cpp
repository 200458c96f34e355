/*
 * Passes city marks to the city sprite list and the minimap, setting and clearing both together so
 * that they agree on the marked cities.
 */
#include "bigmap/BigMapTurnCalls.h"

#include "bigmap/CBigMapMiniMap.h"
#include "bigmap/CMapCitySpriteList.h"
#include "game/TurnServices.h"

namespace {

// Without the big-map screen only the month's city marks and sprites are drawn.
class BigMapTurnCalls final : public QuietBigMap {
public:
    void markEventCity(CCity* city) override
    {
        if (!city)
            return;
        CMapCitySpriteList::getInstance()->markCity(city);
        CBigMapMiniMap::getInstance()->addDisasterMark(city);
    }
    void clearCityMarks() override
    {
        CMapCitySpriteList::getInstance()->clearMarks();
        CBigMapMiniMap::getInstance()->clearDisasterMarks();
    }
    void refreshSprites() override { CMapCitySpriteList::getInstance()->refreshAll(); }
};

} // namespace

IBigMapCalls& bigMapTurnCalls()
{
    // Built on the first call and kept until the program ends, so the reference may be held.
    static BigMapTurnCalls calls;
    return calls;
}
