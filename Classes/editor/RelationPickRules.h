#pragma once

#include "editor/CPeopleRecord.h"

#include <vector>

class CPeopleDatabase;

// Who the general editor's relation pickers offer for each kind of relation, and how a confirmed choice or
// a removal is written: spouses and sworn brothers on both sides, parents and children through the parent's
// child list, friends, hated persons and the enemy one way. Only the person table's registered persons of
// ids 1..2999 take part; configured persons are never offered.
namespace relation_pick {

enum class Kind { Father, Mother, Spouse, Child, Brother, Friend, Hated, Enemy };

// Each listed candidate's mark is left as the pick table shows it: 0 already chosen, 1 selectable,
// 2 unavailable (an unavailable chosen one stays in both lists).
struct Candidates {
    std::vector<CPeopleRecord*> listed;
    std::vector<CPeopleRecord*> preselected;
    std::vector<CPeopleRecord*> marked;
};

// The most persons the table lets the user select for the kind.
int selectionLimit(Kind kind, const CPeopleRecord& person);
Candidates collect(Kind kind, CPeopleRecord& person, const CPeopleDatabase& db);
// Replaces the relation with the chosen persons (in selection order); an empty choice changes nothing.
void applyChoice(Kind kind, CPeopleRecord& person, const std::vector<CPeopleRecord*>& chosen,
                 const CPeopleDatabase& db);
// Drops the relation at a list position (the father, mother and enemy take any index); a position past the
// list's end changes nothing. Returns whether anything was dropped.
bool removeAt(Kind kind, CPeopleRecord& person, int index);

} // namespace relation_pick
