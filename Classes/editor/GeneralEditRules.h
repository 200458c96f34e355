#pragma once

#include "editor/CPeopleRecord.h"

#include <functional>
#include <string>
#include <vector>

// The general editor's rules on person records, apart from the screen that shows them: the snapshot that
// apply and revert work with, the sex, voice and office toggles, the names and their word filter, the
// years with the family age check, and the random interests. Every function acts on records of one table.
namespace general_edit {

// Copies the fields the editor can change into snapshot; persons of id 3000 or more are never snapshotted.
void takeSnapshot(CPeopleRecord& snapshot, const CPeopleRecord& person);
// Writes the snapshot back. Both sides of every relation are put back: the partners the person has now
// lose it, the snapshot's partners get it again, so each link agrees with its partner afterwards.
void restoreSnapshot(CPeopleRecord& person, const CPeopleRecord& snapshot);

// Flips the sex (and the voice with it). When the new sex differs from the snapshot's, the weapon and the
// duel model follow it and every child, spouse and sworn brother is let go on both sides; returns whether
// the person is now changed.
bool toggleSex(CPeopleRecord& person, const CPeopleRecord& snapshot);
// 1 from 0, else 0.
int toggledOfficialType(int officialType);
// The text naming an official type: the civil or military office for 0 and 1, the aptitude class for 2..11
// (as the general tables name it), none (0) for anything else.
int officialTypeText(int officialType);
// A new person's names read "---" until they are typed; an empty name is as unnamed.
bool isNamed(const CPeopleRecord& person);
// Previous (button tag 1) or next voice type, wrapping within 0..5.
int steppedVoiceType(int voiceType, int buttonTag);

// The word filter the names go through: true when the text is allowed; masked receives the filtered text.
using TextFilter = std::function<bool(const std::string& text, std::string& masked)>;
enum class NameField { Surname = 0, Given = 1, Style = 2 };
struct NameResult {
    bool stored = false;  // the text was allowed and went into the field
    int comboRejects = 0; // combinations turned into "**" (one warning 8991 each)
};
// A typed name: stored only when the filter leaves it alone; then every combination of the names it forms
// that the filter rejects turns both its fields into "**".
NameResult enterName(CPeopleRecord& person, NameField field, const std::string& text, const TextFilter& allowed);
// A typed description keeps the filtered text; returns whether the filter changed it.
bool enterDescription(CPeopleRecord& person, int kind, const std::string& text, const TextFilter& allowed);

// Unlinks the relatives the person's birth year no longer fits: parents born less than 21 years before,
// children born less than 21 years after, spouses more than 20 years apart. Never adds a link.
void checkFamilyAges(CPeopleRecord& person);
// A new birth year: the lifespan is kept, the debut is 16 years after it; then the family check.
void setBirth(CPeopleRecord& person, int year);
// The lifespan slider (0..70) stands for 30..100 years.
void setLifespanFromSlider(CPeopleRecord& person, int sliderValue);
// The age table's shift; a birth below 0 stops at 0 with debut 16 and the death year left alone.
void shiftBirth(CPeopleRecord& person, int step);
// The age table's step of a button tag: 10 -1, 11 -10, 12 +1, 13 +10, else 0.
int ageShiftStep(int buttonTag);

// A random set of interests through the game generator; a woman's interest 7 is never touched.
void randomizeInterests(CPeopleRecord& person);

// The level frame of an ability value: below 60 0, then 1, 5, 2, 3 by tens and 4 from 100.
int abilityLevel(int value);
// A person's state in a reference year: the text id (417 dead, 8905 not yet born, 8906 alive) and the age.
struct YearState {
    int textId = 0;
    int age = 0;
};
YearState yearState(const CPeopleRecord& person, int year);
// The basic page's reference years, in row order.
inline constexpr int kReferenceYears[7] = {184, 190, 195, 200, 207, 215, 201};

// Whether every wife, brother, child, father and mother link of the table's records agrees with its partner.
bool relationsSymmetric(const CPeopleRecord* table, int count);

} // namespace general_edit

namespace general_edit {

// The clan links the family page keeps: a man's founder by his father's line; a married woman's first spouse
// as the clan she married into; an unmarried woman's founder in both links.
void updateFamilyClan(CPeopleRecord& person);

// A person's line in the age table for a year: 8905 before the birth, 8906 with the age while alive, else 72019.
YearState ageTableState(const CPeopleRecord& person, int year);
// The age table's reference years, in row order.
inline constexpr int kAgeTableYears[8] = {184, 190, 195, 200, 207, 215, 201, 300};
// The youngest (largest birth year) and the oldest compared person; the first wins a tie. Null for none.
const CPeopleRecord* youngestOf(const std::vector<CPeopleRecord*>& persons);
const CPeopleRecord* oldestOf(const std::vector<CPeopleRecord*>& persons);

} // namespace general_edit
