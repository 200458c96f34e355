#pragma once

#include "general/ForgeTables.h"

#include <list>
#include <vector>

struct BreedingHorse;
class CCamp;
class CCity;
class CGameItem;
class CGeneral;
struct TUpgradeCostGroup;

// The treasury's orders: what the storehouse and the capital's purse pay for and what they receive. The
// screens fill them and use the outcomes for their texts.
namespace orders {

// ---- the forge

struct TForgeOrder {
    CCamp* camp = nullptr;
    // The purse that pays the smith's fee.
    CCity* city = nullptr;
    TForgeRule rule;
    int itemClass = 0;
    int forgeLevel = 0;
};

// The materials and the fee are spent whatever comes of it; the made item, if any, goes to the storehouse.
CGameItem* forgeItem(const TForgeOrder& order);

struct TFusionOrder {
    CCamp* camp = nullptr;
    int itemClass = 0;
    int itemType = 0;
    // The three items melted down (one item may fill two slots).
    CGameItem* inputs[3] = {};
};

// The inputs leave the storehouse and are freed whatever comes of it; the made item goes to the storehouse.
CGameItem* fuseItems(const TFusionOrder& order);

struct TRefineOrder {
    CCamp* camp = nullptr;
    CCity* city = nullptr;
    CGameItem* item = nullptr;
    // What the next star costs; none: nothing but the star.
    const TUpgradeCostGroup* cost = nullptr;
};

// The item gains a star for the cost's money (booked as a forge expense) and materials.
void refineItem(const TRefineOrder& order);

// ---- the banquet

struct TBanquetOrder {
    CCamp* camp = nullptr;
    // The purse that pays for the guests' food and wine.
    CCity* city = nullptr;
    // The banquet item the storehouse gives up.
    CGameItem* item = nullptr;
    int guests = 0;
};

// Pays for the banquet and returns its grade (0 without a camp, a city or an item).
int holdBanquet(const TBanquetOrder& order);

// How much a scene of the banquet moves the regard between those in it.
constexpr int kBanquetSceneRegard = 10;

struct TBanquetSceneOrder {
    // 0..4 two guests (0 and 1 quarrel, 2 drink together), 5 one guest toasts everyone, 6 and 7 one guest drawn
    // from those left leaves the table (7 drunk).
    int kind = 0;
    std::vector<CGeneral*> participants;
    // Every guest's id, and the ids not yet drawn, from which scenes 6 and 7 draw (one draw of the game
    // generator) and remove the one they take.
    const std::list<int>* guests = nullptr;
    std::list<int>* available = nullptr;
};

// Plays the scene; returns the guest drawn by scenes 6 and 7, none for the others.
CGeneral* playBanquetScene(const TBanquetSceneOrder& order);

struct TBanquetGain {
    CGeneral* guest = nullptr;
    int relation = 0;
    int loyalty = 0;
    bool drunk = false;
};

// Each guest but the leader gains regard for him and loyalty by the grade, and may get drunk (one draw of the
// game generator each).
std::vector<TBanquetGain> giveBanquetGains(const std::list<int>& guests, CGeneral* leader, int grade);

// ---- the tavern

enum class TavernAct {
    // A drink of the storehouse poured for the guest: regard both ways by its level.
    kDrink,
    // A gift of the storehouse: regard both ways by what it means to the guest.
    kGift,
    // The host talks with the guest, who may be won for a contest (one draw of the game generator).
    kTalk,
    // A duel for the guest's service: both fighters come to it worn.
    kDuel,
};

struct TTavernOrder {
    TavernAct act = TavernAct::kTalk;
    CCamp* camp = nullptr;
    CGeneral* host = nullptr;
    CGeneral* guest = nullptr;
    CGameItem* item = nullptr;
    // For a talk: the chance to win the guest for a contest.
    float winChance = 0.f;
};

struct TTavernOutcome {
    // For a drink or a gift: the regard it brought; for a talk: won for a contest.
    int regard = 0;
    bool won = false;
    // For a talk: the guest had talked before (he will not be won again).
    bool talkedBefore = false;
};

TTavernOutcome actInTavern(const TTavernOrder& order);

// ---- the tournament

// Both fighters of a match learn from it.
void rewardTournamentMatch(CGeneral* player, CGeneral* opponent);
// The runner-up's camp receives a drawn item, then the champion's camp the drawn prize (drawn in that order
// whether given or not); returns the prize.
CGameItem* awardTournamentPrizes(CGeneral* champion, CGeneral* runnerUp);

// ---- the treasure

struct TTreasureOrder {
    CCamp* camp = nullptr;
    CGeneral* general = nullptr;
    CGameItem* item = nullptr;
    int count = 0;
    bool equip = false;
};

struct TTreasureOutcome {
    // The item's effect kind and what it brought.
    int kind = 0;
    std::vector<int> trained; // five abilities for a training
    CGeneral* joined = nullptr;
    CGeneral* child = nullptr;
    int ability = -1;
    int skill = -1;
    // The receiver's regard change toward his leader for one item.
    int relationGain = 0;
};

// The item's effect by its kind (a training, a general joining, a child, a drawn ability or skill), then count
// items handed to the general.
TTreasureOutcome giveTreasure(const TTreasureOrder& order);

// ---- the purse and the storehouse

// Money a page's own act pays from a city's purse or brings into it at once: a scout sent out before a fight, a
// visitor's fee or prize, a foal's care.
struct TPaymentOrder {
    CCity* purse = nullptr;
    // What the purse gains; negative: what it pays.
    int money = 0;
};

void bookPayment(const TPaymentOrder& order);

// An item the camp is given: a visitor's prize.
struct TStoreOrder {
    CCamp* camp = nullptr;
    CGameItem* item = nullptr;
    int count = 1;
};

void storeItem(const TStoreOrder& order);

// The tournament decided without the player's fighter: the drawn prize goes to the champion's camp. Unlike the
// bracket's award, the champion's camp is not tested for validity, and no runner-up's item is drawn.
CGameItem* awardEntrancePrize(CGeneral* champion);

// ---- the tempering

struct TTemperOrder {
    CGeneral* general = nullptr;
    // The purse that pays the template's cost.
    CCity* purse = nullptr;
    int slot = 0;
    int templateId = 0;
    int option = 0;
    int cost = 0;
};

// The general starts tempering the slot's equipment and the purse pays; false, and nothing changed, when he is
// tempering already or the purse cannot pay.
bool startTempering(const TTemperOrder& order);

// ---- the book

struct TBookOrder {
    CCamp* camp = nullptr;
    CGeneral* writer = nullptr;
    // The book written; none: the work failed.
    CGameItem* book = nullptr;
    // Written with the scholar's help: the writer is known as its author.
    bool authored = false;
    // One of each goes into the work whatever came of it; 0 or below: an empty slot.
    std::vector<int> materials;
};

void writeBook(const TBookOrder& order);

// ---- the breeding house

struct TBreedingOrder {
    CCamp* camp = nullptr;
    const CGameItem* parents[2] = {};
    // The stall the foal stands in, and the foal as the parents gave it.
    BreedingHorse* stall = nullptr;
    const BreedingHorse* foal = nullptr;
};

// Both parents leave the storehouse and the foal takes the stall.
void breedHorses(const TBreedingOrder& order);

// ---- the handle page's items

struct TConfiscationOrder {
    // The camp that takes the items, the player's, and its leader, toward whom a general of another camp cools.
    CCamp* taker = nullptr;
    CGeneral* leader = nullptr;
    CGeneral* general = nullptr;
    std::vector<CGameItem*> items;
};

struct TConfiscated {
    CGameItem* item = nullptr;
    // What the item was worth to him: the regard he loses toward the taker's leader if he serves another camp.
    int gain = 0;
};

// Each item comes off the general into the taker's storehouse.
std::vector<TConfiscated> confiscateEquipment(const TConfiscationOrder& order);

// The keepsake the general holds goes back to his camp's storehouse; returns the regard he loses toward his
// leader (none for the leader himself).
int reclaimKeepsake(CGeneral* holder);

} // namespace orders
