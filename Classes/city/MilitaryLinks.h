#pragma once

#include "map/ArmySetupFile.h"
#include "world/CCityManager.h"

#include <cstdint>
#include <functional>
#include <vector>

class CCamp;
class CGeneral;
class CTroops;

// What the dispatch screen and the operation flows reach of the screens around them.
namespace militaryui {

// The start-up's battle set-ups and sections for a mission's battle. The quiet default reads no set-up and
// starts nothing; the campaign's services install the start-up's.
class IMissionBattles {
public:
    virtual ~IMissionBattles() = default;
    // Mode 3 reads the custom set-up, mode 4 the anniversary one; false when it cannot be read.
    virtual bool loadMissionSetup(int /*mode*/) { return false; }
    // Entry index of the set-up list becomes the next battle's; false (nothing changed) when the list has no
    // such entry.
    virtual bool loadIndexedSetup(int /*index*/) { return false; }
    // The enemy armies of the set-up loaded last.
    virtual std::vector<battleArmy> enemyArmies() { return {}; }
    // The player's armies of the next battle replace the ones it had.
    virtual void setPlayerArmies(const std::vector<battleArmy>& /*armies*/) {}
    virtual void setBattleTestSetup(int /*online*/, int /*secondValue*/, int /*ownKind*/, int /*ownPosition*/,
                                    int /*enemyKind*/, int /*enemyPosition*/, std::uint32_t /*seed*/, int /*idType*/,
                                    int /*returnFlag*/)
    {
    }
    virtual void changeSection(int /*kind*/) {}
};

// The world screen while a city is picked for the dispatch screen or an operation flow: its picking mode, step
// hint and list action, the selection panel of the flows and its controls. The city clicks themselves come
// through the city manager's handlers. Until the world screen has a picking mode, the default runs the list
// action at once, so a pick is made in the city table.
class IWorldPicks {
public:
    virtual ~IWorldPicks() = default;
    virtual void clearSelection() {}
    // The world screen in a picking mode with a step hint; onList is its list action.
    virtual void open(int /*mode*/, int /*stepHint*/, std::function<void()> onList)
    {
        if (onList)
            onList();
    }
    virtual void close() {}
    virtual void disableFilterButton() {}
    virtual void resetFilterMode() {}
    // Whether a tap on the map itself (not on a city) is taken.
    virtual void setMapClickable(bool /*clickable*/) {}
    // The world screen's own handler of a clicked city, which marks it; null when there is none.
    virtual CityHandler* newCityMarker() { return nullptr; }
    // The flows' selection panel: the two cities by panel kind and its confirm button.
    virtual void setSelectionCities(CCity* /*first*/, CCity* /*second*/, int /*kind*/) {}
    // The same panel naming two camps (a pick of camps by their capitals).
    virtual void setSelectionCamps(CCamp* /*first*/, CCamp* /*second*/, int /*kind*/) {}
    virtual void setConfirmEnabled(bool /*enabled*/) {}
    // Who hears of the close and back controls and of the confirm (1) or back (2) code; empty functions
    // unbind them.
    virtual void setControls(std::function<void()> /*onClose*/, std::function<void()> /*onBack*/,
                             std::function<void(int)> /*onConfirm*/)
    {
    }
    // Who hears of a cancelled pick.
    virtual void setCancel(std::function<void()> /*onCancel*/) {}
    // The sub-camp legend of a pick of sub-camp cities: the sub-camp's number and how many cities it would
    // hold; its done (0) and start-over (1) buttons go to onFinish. Closing the world screen unbinds them.
    virtual void showSubcampHint(int /*number*/, int /*count*/) {}
    virtual void setSubcampFinish(std::function<void(int)> /*onFinish*/) {}
    // The map browsed without a pick: its detail control reports onDetail, its back control onCancel. With
    // no world screen there is no map to browse, and the default leaves through onCancel at once.
    virtual void browse(std::function<void()> /*onDetail*/, std::function<void()> onCancel)
    {
        if (onCancel)
            onCancel();
    }
};

// What the transport page reports: the force (null when the page closed without one), the target, the
// captives carried along, the money, the food and two further values, the second passed to the transport work.
struct TTransportChoice {
    const CTroops* troops = nullptr;
    CCity* target = nullptr;
    std::vector<CGeneral*> captives;
    int money = 0;
    int food = 0;
    int third = 0;
    int fourth = 0;
};

// The transport page of the city buildings, opened by the transport flow once both cities are confirmed. Its
// answer may come at once, inside the call. The quiet default has no page: it answers that nothing goes.
class ITransportPage {
public:
    virtual ~ITransportPage() = default;
    virtual void open(CCity* /*source*/, CCity* target, std::function<void(const TTransportChoice&)> onChosen)
    {
        TTransportChoice none;
        none.target = target;
        if (onChosen)
            onChosen(none);
    }
};

// Null puts back the quiet default. The caller keeps ownership and resets before the object goes away.
void setMissionBattles(IMissionBattles* battles);
IMissionBattles& missionBattles();
void setWorldPicks(IWorldPicks* picks);
IWorldPicks& worldPicks();
void setTransportPage(ITransportPage* page);
ITransportPage& transportPage();

} // namespace militaryui
