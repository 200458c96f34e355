#pragma once

class CCamp;
class CCity;
class CGameItem;

// A raid the player's camp pays the camp of a special city for, as the intrusion page confirms it.
struct TIntrusionOrder {
    CCamp* payer = nullptr;  // the paying camp, which gives the item
    CCity* purse = nullptr;  // its capital, which pays the money and the food
    CCamp* intruder = nullptr;
    CCity* target = nullptr; // the city next to the intruder's seat that is raided
    int money = 0;
    int food = 0;
    const CGameItem* item = nullptr; // one of the payer's stored items, or none
};

namespace intrusion {
// The most army units the seat sends.
constexpr int kMaxUnits = 6;
} // namespace intrusion

// The intruder's seat, or null (an intruder without a seat counts as none).
CCity* intrusionSeat(const CCamp* intruder);

// The offer's chance against the intruder (0..1, 0 without one): three parts, each and the sum at most 1.
float intrusionChance(const CCamp* intruder, int money, int food, const CGameItem* item);

// Pays the offer whatever the roll, draws the chance and on a success sends the seat's force against the target.
// True when a force marches: a success whose seat fields nobody is no raid.
bool carryOutIntrusion(const TIntrusionOrder& order);
