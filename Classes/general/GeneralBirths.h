#pragma once

#include <cstddef>
#include <functional>
#include <vector>

class CGeneral;

// The outcome of one monthly birth attempt: the parents, the child (null when none was born) and a sex flag
// (the child's sex, or a drawn flag for a child that was lost).
struct TBirthRecord {
    CGeneral* father = nullptr;
    CGeneral* mother = nullptr;
    CGeneral* child = nullptr;
    int sex = 0;
};

// ---- births (the turn loop's month hooks)
// One month's attempt of a woman to have a child with her first living husband. True when there is something
// to report (a birth, or a loss that left her gravely ill); the record is filled then.
bool tryConceive(CGeneral* woman, TBirthRecord& record);
// The talk text of a birth record, copied into text (cut to fit); the report line goes to the turn's
// messages. Returns text.
char* reportBirth(const TBirthRecord& record, char* text, std::size_t size);
// A child of one general at once (a game-flow event); null when no created-general record is free.
CGeneral* createChildOf(CGeneral* parent);

// ---- the set-up of a newborn
// The first free record of 3,000..7,999, put into play and cleared as a made general; null when all are used.
CGeneral* newCreatedGeneral();
void initNewbornOfCouple(CGeneral* father, CGeneral* mother, CGeneral* templ, CGeneral* child);
// The same for a child with one given parent (the other may be null): no inherited abilities or skills.
void initNewbornOfParent(CGeneral* parent, CGeneral* father, CGeneral* mother, CGeneral* templ, CGeneral* child);
void inheritAbilities(CGeneral* father, CGeneral* mother, CGeneral* templ, CGeneral* child);
void inheritSkills(CGeneral* father, CGeneral* mother, CGeneral* templ, CGeneral* child);
// Either parent may be null.
void inheritSpecialAttributes(CGeneral* father, CGeneral* mother, CGeneral* templ, CGeneral* child);
void inheritDescriptions(CGeneral* templ, CGeneral* child);
// A given-name text id (12,000.. for a son, 12,200.. for a daughter) that no one of the father's surname bears.
int pickChildName(const CGeneral* father, bool son);
// A drawn entry of the newborn portraits of his sex, 0 when there are none; stored in his icon.
int pickNewbornPortrait(CGeneral* child);
// The portrait ids a newborn of that sex draws from (the portrait data installs them).
void setNewbornPortraits(int sex, std::vector<int> iconIds);

// ---- the special skill of a child coming of age (only while his specialskill is 0)
void inheritSpecialSkill(CGeneral* child);
// The campaign's hall form: every skill passes through drawSkillPairVariant.
void inheritSpecialSkillExtended(CGeneral* child);
// Orders the candidates of a draw; the game generator's shuffle unless a test installs another.
using VariantShuffle = std::function<void(std::vector<int>&)>;
void setVariantShuffle(VariantShuffle shuffle);
// A variant of skill's SkillPair list not yet handed out this campaign (recorded as handed out); 0 when none.
int drawSkillPairVariant(int skill);

// ---- the birth table (ages 16..60; 0 outside)
int fatherFertility(int age);
int motherFertility(int age);
int motherIllness(int age);
int childLoss(int age);
