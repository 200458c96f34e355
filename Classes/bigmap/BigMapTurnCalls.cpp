#include "bigmap/BigMapTurnCalls.h"

#include "bigmap/CBigMapMiniMap.h"
#include "bigmap/CMapCitySpriteList.h"
#include "game/TurnServices.h"

namespace {

class BigMapTurnCalls final : public IBigMapCalls {
public:
    void showCampTurn(CCamp*) override {}
    void setContinueMarker(bool) override {}
    void refreshContinueControl() override {}
    void setTurnButtonEnabled(bool) override {}
    void clearSatrapPanel() override {}
    void setCityAreaBlink(CCity*, bool) override {}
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
    static BigMapTurnCalls calls;
    return calls;
}
