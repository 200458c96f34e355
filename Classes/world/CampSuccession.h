#pragma once

class CCamp;
class CGeneral;

// The one way a camp's leadership passes to an heir: the ruler who resigns and the leader who dies both go
// through `passLeadership`. What differs between the two is said by the order's fields.
namespace succession {

// The heir's prestige and notoriety after a resignation: half his own prestige without his bonuses and half the
// ruler's total, and the ruler's total notoriety with his own on top. The resign page's preview shows the same.
struct Fame {
    int prestige = 0;
    int notoriety = 0;
};
Fame resignationFame(const CGeneral* ruler, const CGeneral* heir);

struct TSuccession {
    CCamp* camp = nullptr;
    // The leader whose place the heir takes; on a death he has already left the camp's lists.
    CGeneral* previous = nullptr;
    CGeneral* heir = nullptr;
    // The previous ruler hands over alive: his seal goes to the storehouse, the heir takes the resignation's fame
    // instead of the inherited one, the capital's posts are checked against the capital, and the former ruler
    // serves on with no office and full loyalty. On a death the caller seats the leader itself.
    bool resignation = false;
};

// The heir leads the camp in its leader's office and is the satrap of his city; the officers' loyalty follows
// their attitude toward him, the succession order and the ds, gov and im posts are emptied, and his fame is
// inherited from the previous leader's. Posts the records-changed notice. Nothing happens without a camp, an
// heir, or with an heir who is already its leader.
void passLeadership(const TSuccession& order);

} // namespace succession
