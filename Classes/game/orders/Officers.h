#pragma once

#include <array>
#include <vector>

class CCamp;
class CCity;
class CGeneral;

// The orders of the camp's officers: the succession order and a move to another city.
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

} // namespace orders
