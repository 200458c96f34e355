#pragma once

#include <array>
#include <string>
#include <vector>

class CCamp;
class CCity;
class CGeneral;

// The orders of the camp's officers: the succession order, a move to another city, the academy's teachers and
// lessons, the bonds of sworn brothers and of marriage, and the hall's seats.
namespace orders {

// ---- the heir order

constexpr int kHeirSlots = 4;
// The regard toward the leader that a heir of each rank of the order gains on his placing (and loses on his
// removal); the fifth is the order's closing slot.
constexpr int kHeirPlacingRegard[kHeirSlots + 1] = {100, 70, 40, 20, 0};

struct THeirOrder {
    CCamp* camp = nullptr;
    // Rank 1 first; an empty rank is closed up by the heirs below it.
    std::array<CGeneral*, kHeirSlots> heirs{};
};

// Each heir removed or moved down loses his old rank's regard, each placed or moved up gains his new rank's,
// every change with a report line; posts the records-changed notice.
void setHeirOrder(const THeirOrder& order);

// ---- the officer move

struct TOfficerMoveOrder {
    std::vector<CGeneral*> officers;
    CCity* destination = nullptr;
};

struct TOfficerMoved {
    CGeneral* officer = nullptr;
    CCity* from = nullptr;
};

// Each officer at home leaves the posts of a further sub-camp he holds (the camp's own posts go with him) and
// walks to the destination; an officer still busy after his work is called off stays. Returns those sent.
std::vector<TOfficerMoved> moveOfficers(const TOfficerMoveOrder& order);

// ---- the academy

struct TTeachersOrder {
    CCamp* camp = nullptr;
    // Slot n's teacher at index n (none: the slot is empty); slots beyond the list are left as they are.
    std::vector<CGeneral*> teachers;
};

void setTeachers(const TTeachersOrder& order);

struct TLessonOrder {
    CCamp* camp = nullptr;
    CGeneral* student = nullptr;
    // The skill taught, or else the ability; -1: none.
    int skill = -1;
    int ability = -1;
    // The experience the lesson gives, as the academy's teachers reckon it.
    int experience = 0;
};

// The lesson uses one of the camp's strengthenings; false, and nothing changed, when none is left.
bool teachLesson(const TLessonOrder& order);

// The general's given name becomes the name (already checked by the academy's rename rule).
void renameGeneral(CGeneral* general, const std::string& name);

// ---- the bonds

enum class BondKind { kSwornBrothers, kMarriage };

struct TBondGain {
    int ability = 0;
    int gain = 0;
};

struct TBonded {
    CGeneral* general = nullptr;
    // What the bond teaches him: two abilities for a sworn brother, one for a spouse.
    std::vector<TBondGain> gains;
};

struct TBondOrder {
    BondKind kind = BondKind::kSwornBrothers;
    CCamp* camp = nullptr;
    // The gift of the storehouse the bond costs.
    int giftId = 0;
    // Three sworn brothers or two spouses.
    std::vector<TBonded> generals;
};

// False, and nothing changed, without the camp or the right number of generals.
bool makeBond(const TBondOrder& order);

// ---- the hall

// The hall's seats as the page arranged them, seat n + 1 at index n: a general seated takes the seat's sign, the
// one he replaced loses his; one taken out without a replacement keeps it.
void seatHall(const std::vector<CGeneral*>& seats);

} // namespace orders
