#pragma once

// Small records that element tables list and that live nowhere else (callers keep them in the table's record
// stores or in their own lists).

// A row of the ability and skill table shown by the attribute table: its name, its value and its description.
struct TAttributeInfoRecord {
    int nameText = 0;
    int value = 0;
    int descriptionText = 0;
};

// A row of a text list: an index, a text id, a flag and the kind of list (1 abilities, 2 attributes or item
// skills, 3 item effects).
struct TTextRecord {
    int index = 0;
    int textId = 0;
    int flag = 0;
    int kind = 0;
};

class CCamp;
class CGameItem;
class CGeneral;

// An item as the item lists show it: the item, how many, who holds it and whose interests the row compares with.
struct TItemHolderRecord {
    CGameItem* item = nullptr;
    int count = 0;
    CGeneral* holder = nullptr;
    CGeneral* viewer = nullptr;
};

// Two camps paired in a relation list: the first is the one edited or viewed, the second the one shown.
struct TCampPair {
    CCamp* first = nullptr;
    CCamp* second = nullptr;
};
