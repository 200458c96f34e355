#pragma once

#include "world/CCity.h"

#include <array>
#include <vector>

class CCamp;
class CGameItem;
class CGeneral;
class COfficial;
class CSubcamp;

// The court's orders: the camp's ranks and posts, its satraps and sub-camps, a city's policy and the ruler's
// title. The screens fill them; nothing of the court is changed anywhere else by a screen.
namespace orders {

// ---- appointments

enum class AppointmentKind {
    // `office` goes to `general` (none: nobody); its holder before gives it up.
    kRank,
    // Every vacant rank to the best qualified officer (locked ranks kept).
    kAutoRanks,
    // Every rank but the leader's and the locked ones taken back, then given out afresh.
    kRedoRanks,
    // The ranks as `restore` recorded them, with the loyalty and the regard for the leader each had.
    kRestoreRanks,
    // `general` becomes the satrap of `city`.
    kSatrap,
    // The capital's ds, im and gov posts as `posts` gives them.
    kCapitalPosts,
};

struct TRankRecord {
    CGeneral* officer = nullptr;
    COfficial* office = nullptr;
    int loyalty = 0;
    int relation = 0;
};

struct TAppointmentOrder {
    AppointmentKind kind = AppointmentKind::kRank;
    CCamp* camp = nullptr;
    CGeneral* general = nullptr;
    COfficial* office = nullptr;
    CCity* city = nullptr;
    std::array<CGeneral*, 3> posts{};
    std::vector<TRankRecord> restore;
};

// Carries the order out and posts the records-changed notice. Nothing happens without a camp.
void appoint(const TAppointmentOrder& order);

// ---- rewards

// The regard toward his leader that an officer rewarded with a treasure gains.
constexpr int kRewardRegard = 50;

struct TRewardOrder {
    CCamp* camp = nullptr;
    // A treasure of the camp's storehouse that no officer holds (the page offers no other).
    CGameItem* item = nullptr;
    CGeneral* receiver = nullptr;
};

// The treasure goes to the officer, who gains `kRewardRegard` toward his own camp's leader; returns that leader
// (none: the reward was not given, or his camp has none).
CGeneral* rewardOfficer(const TRewardOrder& order);

// ---- sub-camp slots

// One slot of the sub-camp page: slot 1 is the main domain, whose posts 1..3 are the capital's ds, im and gov.
struct TSubcampSlot {
    // None: the slot holds no sub-camp (and one standing there is dissolved).
    CCity* seat = nullptr;
    std::vector<CCity*> cities;
    std::array<CGeneral*, 4> officers{};
};

struct TSubcampSlotsOrder {
    CCamp* camp = nullptr;
    std::vector<TSubcampSlot> slots; // slot n + 1 at index n
};

// Every city of the camp goes back to the main domain, then each slot's cities join it and its posts are set.
void setSubcampSlots(const TSubcampSlotsOrder& order);

// A new sub-camp of the cities, the seat and the four post holders; none when the camp can have no more.
CSubcamp* createSubcamp(CCamp* camp, const TSubcampSlot& slot);

// ---- the city's policy

// How many cities' worth of policy a copy takes: taxes, development targets, stores, transports and troops.
enum PolicyCopy { kCopyTaxes, kCopyDevelopment, kCopyStores, kCopyTransports, kPolicyCopies };

struct TPolicyOrder {
    CCity* city = nullptr;
    // Entrusted to the satrap: the policy below is his to follow and may be copied; otherwise the player rules
    // the city himself and only the taxes change.
    bool entrusted = false;
    TCityPolicy policy;
    int moneyTaxPercent = 0;
    int foodTaxPercent = 0;
    // With an entrusted policy: what the camp's other cities of the main domain take over from it.
    std::array<bool, kPolicyCopies> copy{};
};

// False, and nothing changed, when the city has no satrap on the map to carry it out.
bool setCityPolicy(const TPolicyOrder& order);

// A development target kept as the same share of another city's maximum.
int scaledPolicyTarget(int target, int fromMaximum, int toMaximum);

// ---- the ruler's title

enum class ThroneWay {
    // The title alone.
    kTitle,
    // The figurehead hands the supreme office over (the title stays).
    kFromFigurehead,
    kByFounding,
    kByProclamation,
    // Taken by the fight that won the throne: founded, without its game event.
    kByConquest,
};

struct TTitleOrder {
    CCamp* camp = nullptr;
    int title = 0;
    ThroneWay way = ThroneWay::kTitle;
};

void takeCountryTitle(const TTitleOrder& order);

} // namespace orders
