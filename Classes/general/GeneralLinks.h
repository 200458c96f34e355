#pragma once

class CCamp;
class CCity;
class CGameItem;
class CGeneral;

// What the general and item records ask of the camps, cities, turn clock and game settings, kept behind one
// small interface so the records need none of those headers. The world installs its answers when its camp
// manager is made; until it does, every query answers "none" (and tests install small stand-ins).
class IGeneralLinks {
public:
    virtual ~IGeneralLinks() = default;

    // The home of the system units: the city manager's null city and the camp manager's neutral camp.
    virtual CCity* nullCity() { return nullptr; }
    virtual CCamp* neutralCamp() { return nullptr; }
    // The player's camp, or null.
    virtual CCamp* playerCamp() { return nullptr; }
    // Not null, not the neutral camp, and active.
    virtual bool isValidCamp(const CCamp* /*camp*/) { return false; }
    virtual CGeneral* leaderOf(const CCamp* /*camp*/) { return nullptr; }
    virtual CCity* capitalOf(const CCamp* /*camp*/) { return nullptr; }
    virtual CGeneral* satrapOf(const CCity* /*city*/) { return nullptr; }
    virtual int cityId(const CCity* /*city*/) { return 0; }
    virtual bool isCityEnabled(const CCity* /*city*/) { return false; }
    // The subcamp a city belongs to (1 the camp's own court), 0 for none.
    virtual int subcampOf(const CCity* /*city*/) { return 0; }
    // Who holds post 0..3 of a camp's subcamp: of subcamp 1 the leader and the three court posts, of another
    // the subcamp's officers; null for nobody.
    virtual CGeneral* subcampPostHolder(const CCamp* /*camp*/, int /*subcampId*/, int /*post*/) { return nullptr; }
    // The item goes into the camp's storehouse (one of it). Without a world the item is kept nowhere, which the
    // default says in the log.
    virtual void storeItem(CCamp* camp, CGameItem* item);
    // Some camp in play, active, holds the item in its storehouse.
    virtual bool isInAStorehouse(const CGameItem* /*item*/) { return false; }
    // Drops his id from the player camp's posts (called before his camp changes).
    virtual void clearPlayerPosts(CGeneral* /*general*/) {}
    virtual int currentYear() { return 0; }
    // Months since the campaign began.
    virtual int monthsElapsed() { return 0; }
    // The campaign's experience factor.
    virtual float expFactor() { return 1.0f; }
    // The campaign's ability growth factor (0 stops ability experience).
    virtual float growthFactor() { return 1.0f; }
    // Years the life setting adds to every natural death year.
    virtual float lifeSettingYears() { return 0.0f; }
};

// The installed links (a default answering "none" while nothing is installed).
IGeneralLinks& generalLinks();
// Installs links (null restores the default) and returns the previous ones; the caller keeps ownership.
IGeneralLinks* setGeneralLinks(IGeneralLinks* links);
