#pragma once

#include <cstddef>
#include <vector>

class CGameItem;
struct BreedingHorse;

// What the reward pools and the horse breeding ask of the item records and the reward tables, behind one small
// interface like the storehouse's. The defaults ask the item manager and the shipped reward tables; tests
// install stand-ins.
class IRewardItemLinks {
public:
    virtual ~IRewardItemLinks() = default;

    // A new instance of the definition, or null for an id that names none.
    virtual CGameItem* createItem(int definitionId);
    // The horse item made from a bred horse (definition modeid).
    virtual CGameItem* createHorseItem(const BreedingHorse& horse);
    // A unique item already held by a general or a camp.
    virtual bool hasOwner(const CGameItem* item);
    // The bred horse's name: its prefix text and its definition's name.
    virtual const char* horseName(const BreedingHorse& horse, char* buffer, std::size_t size);

    // ---- the reward tables: each seed appends its table's ids to the list
    virtual void seedTournamentItems(std::vector<int>& list);
    virtual void seedHorseRaceRewards(std::vector<int>& list);
    // The ids above 90,000 of the hp table.
    virtual void seedHpItems(std::vector<int>& list);
    // The hp table's ids (the draw takes those below 90,000) and the horse-race table's ids.
    virtual std::vector<int> hpIds();
    virtual std::vector<int> horseRaceIds();
};

IRewardItemLinks& rewardItemLinks();
// Installs links (null restores the default) and returns the previous ones; the caller keeps ownership.
IRewardItemLinks* setRewardItemLinks(IRewardItemLinks* links);
