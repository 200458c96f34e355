#pragma once

#include "general/ItemCommission.h"

#include <cstdint>
#include <vector>

class CGameItem;
class CGeneral;

// A shop offer kept for the loan page.
struct ShopOffer {
    CGameItem* item = nullptr;
    int value = 1;
    std::int64_t extra[2] = {};
};

// A horse being bred; modeid 0 is an empty slot.
struct BreedingHorse {
    int namefrontid = -1;
    int texunindex = 0;
    int type = 1;
    int lvl = 1;
    int time = 0;
    int modeid = 0;
};

struct StoredArmy {
    CGeneral* general0 = nullptr;
    CGeneral* general1 = nullptr;
    int type = 0;
    int number = 0;
    int weapontype = 0;
    int boattype = 0;
    int used = -1;
};

struct TroopStorageSlot {
    int money = 0;
    int food = 0;
    int cityid = 0;
    StoredArmy armies[6];
};

// The campaign state of the player's side that belongs to no single camp: reward pools, shop offers,
// breeding, counters and switches, pestilence, troop storage and the dispatch tables. The camp manager keeps
// it and saves it in the player's configuration.
struct CCampaignCounters {
    static constexpr int kHorseCount = 4;
    static constexpr int kStorageSlots = 10;
    static constexpr int kStoredArmies = 6;
    static constexpr int kDispatchAreas = 6;
    static constexpr int kDispatchTasks = 10;
    static constexpr int kExtItemStates = 15;

    // The values a new campaign starts with (troop storage keeps each army's `used`).
    void reset();
    // The stored troop sets emptied whole, their `used` marks too: a campaign being torn down leaves no
    // set pointing at its generals.
    void clearTroopStorage();

    std::vector<int> tournamentitems;
    std::vector<int> anniversaryitems;
    std::vector<int> shenshouitemidlist[4];
    std::vector<int> ymzitemidlist;
    std::vector<int> szitemidlist;
    std::vector<int> hpitemidlist;
    std::vector<int> hritemidlist;
    std::vector<ShopOffer> shopItems;
    TItemCommission commissions[TItemCommission::kSlots];

    BreedingHorse horses[kHorseCount];
    int curexp = 0;

    int itemtype1 = 0, itemtype2 = 0, itemtype4 = 0, itemtype5 = 0;
    int contribute = 0, iscontribute = 0, isprestige = 0, isnotoriety = 0, isrank = 0;
    int haseveraskedabandonment = 0;
    int marketnum = 0, yimingwinnum = 0, endmark = 0, affairstokentime = 0;
    int isopentournament = 1, isopenhorserace = 1;

    int pestilencetime = -1;
    int isdealwithpestilence = 0;
    int pestilencetimecityid = 0;
    int pestilencecdtime = 0;

    TroopStorageSlot troopStorage[kStorageSlots];
    int dispatchtroopsstate[kDispatchAreas] = {};
    int dispatchrefreshtime[kDispatchAreas] = {};
    int dispatchAreaTasks[kDispatchAreas][kDispatchTasks] = {};

    // Kept with the turn loop's lists: the generals marked for assassination and the extra-item states.
    std::vector<int> assassinategeneral;
    int extitemgetstate[kExtItemStates] = {};
};
