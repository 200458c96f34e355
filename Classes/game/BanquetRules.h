#pragma once

class CGeneral;

// The numbers of a banquet: its grade, how many scenes it plays and what each guest takes away.
namespace banquet {

inline constexpr int kCostPerGuest = 200;
inline constexpr int kMinGuests = 3;
inline constexpr int kMaxGuests = 10;
inline constexpr int kItemClass = 10;

// The grade of n guests at a banquet item of that level: level 1 to 7 runs linearly from 1 to 20 with ten
// guests and from 3 to 30 with three (fewer guests, a finer banquet).
int grade(int guests, int itemLevel);
// 1 scene for 3 or 4 guests, 2 for 5 to 7, 3 for 8 to 10.
int sceneCount(int guests);

// The two ranges the page promises a guest: relation with the leader and loyalty.
struct Preview {
    int relationLow = 0, relationHigh = 0, loyaltyLow = 0, loyaltyHigh = 0;
};
Preview preview(int grade);

// The guest's banquet interest (his interest value 8) as an index of the chance and gain tables: a record
// can carry any small number there, so it is held to 0..3.
int interestIndex(const CGeneral& guest);
float drunkChance(int interest);
float gainFactor(int interest);

struct Gains {
    int relation = 1;
    int loyalty = 1;
};
// What the guest gains at a banquet of the grade, by his interest and his compatibility with the leader.
Gains gains(const CGeneral& guest, const CGeneral* leader, int grade);

} // namespace banquet
