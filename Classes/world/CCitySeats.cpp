#include "world/CCity.h"

#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"

#include <array>

namespace {

constexpr int kServesCamp = 3;
constexpr int kTrainingSeat = 16;
constexpr int kFifthSeat = 5;

// The seats a city offers, in order: training, seat 5, then each development kind below its maximum
// (agriculture, business, irrigation and defence with their special-attribute bonus, safety without).
// Asked for every city many times a month: the list lives on the stack.
struct OfferedSeats {
    std::array<int, 7> seat{};
    std::size_t count = 0;
    void push_back(int value) { seat[count++] = value; }
    std::size_t size() const { return count; }
    int operator[](std::size_t k) const { return seat[k]; }
};

OfferedSeats offeredSeats(const CCity& city)
{
    OfferedSeats seats;
    seats.push_back(kTrainingSeat);
    seats.push_back(kFifthSeat);
    const bool open[5] = {city.getEffectiveAgriculture() < city.getMaxAgriculture(),
                          city.getEffectiveBusiness() < city.getMaxBusiness(),
                          city.getEffectiveIrrigation() < city.getMaxIrrigation(),
                          city.getSafety() < city.getMaxSafety(), city.getEffectiveDefence() < city.getMaxDefence()};
    for (int kind = 0; kind < 5; ++kind)
        if (open[kind])
            seats.push_back(kind);
    return seats;
}

// The player's capital, and a player city of the main domain left to its deputy, show no officers.
bool showsSeats(const CCity& city, int subcamp, int depute)
{
    const CCamp* owner = city.getCityOwner();
    if (!CCamp::isValid(owner))
        return false;
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    if (player && player->getCapital() == &city)
        return false;
    return !(city.isPlayerCity() && subcamp == 1 && depute != 0);
}

} // namespace

void CCity::rebuildSeats()
{
    seats.clear();
    if (!showsSeats(*this, subcampid, policy.depute))
        return;
    const OfferedSeats offered = offeredSeats(*this);
    std::size_t next = 0;
    for (CGeneral* officer : officers) {
        if (next == offered.size())
            break;
        if (officer && officer->getPersonalState() == kServesCamp && officer->isIdle())
            seats.emplace_back(officer, offered[next++]);
    }
}
