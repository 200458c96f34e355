#pragma once

#include "editor/ItemScreenRules.h"
#include "general/CGameItem.h"

#include <string>

// The item editors' fixed tables and what their card and bonus page show, apart from any screen: the item
// types with their small types, the item screen row of each small type, the effects a row may offer and the
// labels of the bonus rows.
namespace item_edit {

constexpr const char* kEmptyValue = "----";
constexpr int kNoneText = 1585;

// One effect a row's EFFECT list may name by key: the code a template stores, its name text, and whether it
// carries no strength.
struct TItemEffectInfo {
    int code = 0;
    int nameText = 0;
    int noValue = 0;
    int reserved = 0;
};

// Types run 1..6 and wrap; a type outside them steps to 1 both ways.
int nextNewType(int newType);
int prevNewType(int newType);
// The small type after (or before) smallType within newType's list, wrapping; a small type not in the list
// gives the list's first. Type 2 toggles between 17 and 18, type 3 is always 19, a type outside 1..6 uses
// type 6's list.
int stepSmallType(int newType, int smallType, bool forward);
// The small type a type change lands on: the forward step from the old small type in the new type's list.
int smallTypeAfterTypeChange(int newType, int oldSmallType);

// Name texts; 0 when the number has none. Type 0 names as type 1, small type 0 as small type 7.
int typeNameText(int newType);
int smallTypeNameText(int smallType);
int skillNameText(int skillSlot);

// The item screen row id of a small type, 0 when it has none.
int screenRowOfSmallType(int smallType);
const TItemEffectInfo* effectOfKey(int key);
const TItemEffectInfo* effectOfCode(int code);
// Whether an effect code carries a strength: 1..10 and 14 on.
bool effectHasValue(int code);
// A name text up to its first "+".
std::string upToPlus(const std::string& name);
// A caption text with one %d replaced by n, or n after it when it has no %d; any other % sign is kept as
// written, so a translated text can never be read as a format.
std::string withNumber(const std::string& caption, int n);

// What the bonus page shows for a template under its row: row null means nothing may be edited there (a small
// type without a row, or a row the table lacks).
struct TBonusView {
    bool abilityButtons = false;
    bool skillButtons = false;
    bool effectButtons[4] = {};
    std::string abilityName[3];
    std::string abilityValue[3];
    std::string skillName[2];
    std::string effectName[2];
    std::string effectValue[2];
};
// item null: no template is current (ability and skill buttons on, effect buttons off, every label "----").
// abilityCaption gives an ability slot's caption; skillText and effectText give a text by id.
template <class Texts> TBonusView bonusView(const TItemTemplate* item, const TItemScreenInfo* row, const Texts& texts);

// Whether two templates hold the same values in every field an item editor shows (the id aside).
bool sameEditableFields(const TItemTemplate& a, const TItemTemplate& b);

// The row a template's bonuses follow, null when its small type has none or the table lacks it.
const TItemScreenInfo* rowOf(const CItemScreenTable& table, const TItemTemplate* item);

} // namespace item_edit

#include "editor/ItemEditing.inl"
