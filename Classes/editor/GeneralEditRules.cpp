/*
 * Changes person records in place for the general editor while keeping spouse, sworn brother and
 * parent-child links in step on both records. An edit works against a snapshot: takeSnapshot fills
 * it, toggleSex compares with it, and restoreSnapshot writes it back and repairs the partners'
 * lists. New birth years go through setBirth or shiftBirth, which both end in checkFamilyAges to
 * unlink relatives whose years no longer fit. Records point at each other directly, so they must
 * stay at fixed addresses. A sex of 0 is a woman, anything else a man.
 */
#include "editor/GeneralEditRules.h"

#include "common/GameRandom.h"
#include "editor/DuelModelTable.h"
#include "general/CGameItem.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace general_edit {
namespace {

constexpr int kSnapshotIdLimit = 3000;
constexpr int kParentGap = 20;
constexpr int kSpouseGap = 20;
constexpr int kDebutAge = 16;
constexpr int kShortestLife = 30;
constexpr int kManWeapon = 5;
constexpr int kWomanWeapon = 10;
constexpr int kManModel = 20;
constexpr int kWomanModel = 25;

using List = CPeopleRecord::PersonList;

bool contains(const List& list, const CPeopleRecord* person)
{
    return std::find(list.begin(), list.end(), person) != list.end();
}

void removeFrom(List& list, const CPeopleRecord* person)
{
    list.erase(std::remove(list.begin(), list.end(), person), list.end());
}

void appendOnce(List& list, CPeopleRecord* person)
{
    if (person != nullptr && !contains(list, person))
        list.push_back(person);
}

// Lets every partner of a two-sided list go on both sides.
void dropBothSides(CPeopleRecord& person, List CPeopleRecord::*list)
{
    for (CPeopleRecord* other : person.*list)
        if (other != nullptr)
            removeFrom(other->*list, &person);
    (person.*list).clear();
}

// The two-sided list becomes the snapshot's, with the person back in each partner's list.
void restoreBothSides(CPeopleRecord& person, const List& saved, List CPeopleRecord::*list)
{
    dropBothSides(person, list);
    person.*list = saved;
    for (CPeopleRecord* other : saved)
        if (other != nullptr && other != &person)
            appendOnce(other->*list, &person);
}

void restoreParent(CPeopleRecord& person, CPeopleRecord* CPeopleRecord::*link, CPeopleRecord* saved)
{
    CPeopleRecord* now = person.*link;
    if (now != saved && now != nullptr)
        removeFrom(now->child, &person);
    person.*link = saved;
    if (saved != nullptr)
        appendOnce(saved->child, &person);
}

void restoreChildren(CPeopleRecord& person, const List& saved)
{
    for (CPeopleRecord* c : person.child) {
        if (c == nullptr)
            continue;
        // A child may hold the person in either link, whatever the sex is now, so both are tested;
        // a link to someone else is left alone.
        if (c->father == &person)
            c->father = nullptr;
        if (c->mother == &person)
            c->mother = nullptr;
    }
    person.child = saved;
    auto parentLink = person.sex != 0 ? &CPeopleRecord::father : &CPeopleRecord::mother;
    for (CPeopleRecord* c : saved) {
        if (c == nullptr)
            continue;
        // A saved child may have another parent of this sex by now. That parent has to drop the
        // child before the link is taken over, or it would list a child that no longer points to
        // it.
        CPeopleRecord* before = c->*parentLink;
        if (before != nullptr && before != &person)
            removeFrom(before->child, c);
        c->*parentLink = &person;
    }
}

void copyModelKeyInto(char* dest, const char* source)
{
    // The unused tail stays zero, as the record is written whole.
    std::memset(dest, 0, CPeopleRecord::kModelKeyBytes);
    // Copies at most kModelKeyBytes - 1 bytes, so the last byte stays zero and the key is
    // terminated even when the source is longer.
    std::memcpy(dest, source, strnlen(source, CPeopleRecord::kModelKeyBytes - 1));
}

std::string* nameField(CPeopleRecord& person, NameField field)
{
    switch (field) {
    case NameField::Given:
        return &person.name;
    case NameField::Style:
        return &person.word;
    case NameField::Surname:
        break;
    }
    return &person.surname;
}

bool rejectPair(std::string& a, std::string& b, const TextFilter& allowed)
{
    std::string masked;
    if (allowed(a + b, masked))
        return false;
    a = "**";
    b = "**";
    return true;
}

// The fields of the snapshot that are plain values or names, copied the same way in both directions.
void copyValueFields(CPeopleRecord& to, const CPeopleRecord& from)
{
    to.surname = from.surname;
    to.name = from.name;
    to.word = from.word;
    to.icon = from.icon;
    to.exp = from.exp;
    to.loyalty = from.loyalty;
    to.sex = from.sex;
    to.officialtype = from.officialtype;
    to.soundtype = from.soundtype;
    to.birth = from.birth;
    to.deathyear = from.deathyear;
    to.debutyear = from.debutyear;
    to.specialskill = from.specialskill;
    std::copy(std::begin(from.skill), std::end(from.skill), to.skill);
    std::copy(std::begin(from.ability), std::end(from.ability), to.ability);
    std::copy(std::begin(from.specialattributes), std::end(from.specialattributes), to.specialattributes);
    to.itemmainweapontype = from.itemmainweapontype;
    to.subweapontype = from.subweapontype;
    std::copy(std::begin(from.individuality), std::end(from.individuality), to.individuality);
    to.prestige = from.prestige;
    to.notoriety = from.notoriety;
    to.solotype = from.solotype;
    std::memcpy(to.solores1, from.solores1, sizeof to.solores1);
    std::copy(std::begin(from.interest), std::end(from.interest), to.interest);
    // The clan links are copied as they stand, without touching the records they point to.
    // Equipment and the two-sided relations are left out here because putting them back also
    // changes items or other persons.
    to.ancestors = from.ancestors;
    to.ancestors1 = from.ancestors1;
    to.intimacy = from.intimacy;
    to.friend_ = from.friend_;
    to.hategeneral = from.hategeneral;
    to.enemy = from.enemy;
    to.desc0 = from.desc0;
    to.desc1 = from.desc1;
    to.desc2 = from.desc2;
}

} // namespace

// When the id is out of range, s keeps whatever it held before. Relations and equipment are copied
// as pointers, so the partners know nothing of the snapshot.
void takeSnapshot(CPeopleRecord& s, const CPeopleRecord& p)
{
    if (p.id >= kSnapshotIdLimit)
        return;
    copyValueFields(s, p);
    std::copy(p.equipment, p.equipment + 5, s.equipment);
    s.father = p.father;
    s.mother = p.mother;
    s.wife = p.wife;
    s.child = p.child;
    s.brother = p.brother;
}

// The value fields have to come first, because restoreChildren picks the father or mother link
// from the restored sex. Each relation is then undone on the present partners and redone on the
// saved ones.
void restoreSnapshot(CPeopleRecord& p, const CPeopleRecord& s)
{
    if (p.id >= kSnapshotIdLimit)
        return;
    copyValueFields(p, s);
    for (int slot = 0; slot < 5; ++slot) {
        CGameItem* leaving = p.equipment[slot];
        CGameItem* entering = s.equipment[slot];
        if (leaving == entering)
            continue;
        if (leaving != nullptr && leaving->unique != 0)
            leaving->setEditorOwner(nullptr);
        if (entering != nullptr && entering->unique != 0)
            entering->setEditorOwner(&p);
        p.equipment[slot] = entering;
    }
    restoreParent(p, &CPeopleRecord::father, s.father);
    restoreParent(p, &CPeopleRecord::mother, s.mother);
    restoreBothSides(p, s.wife, &CPeopleRecord::wife);
    restoreChildren(p, s.child);
    restoreBothSides(p, s.brother, &CPeopleRecord::brother);
}

// Sex and voice flip on each call. When the flip lands on the snapshot's sex, weapon, model and
// relations stay as they are; restoreSnapshot is what writes the saved ones back.
bool toggleSex(CPeopleRecord& p, const CPeopleRecord& snapshot)
{
    const int now = p.sex == 0 ? 1 : 0;
    p.sex = now;
    p.soundtype = now;
    if (now == snapshot.sex)
        return false;
    p.itemmainweapontype = now != 0 ? kManWeapon : kWomanWeapon;
    char key[CPeopleRecord::kModelKeyBytes] = {};
    copyModelKeyInto(p.solores1, copyModelKey(key, now != 0 ? kManModel : kWomanModel));
    for (CPeopleRecord* c : p.child) {
        if (c == nullptr)
            continue;
        // p.sex is already flipped here, so the snapshot's sex tells which link the children used
        // for this person.
        if (snapshot.sex != 0)
            c->father = nullptr;
        else
            c->mother = nullptr;
    }
    p.child.clear();
    dropBothSides(p, &CPeopleRecord::wife);
    dropBothSides(p, &CPeopleRecord::brother);
    return true;
}

int toggledOfficialType(int officialType)
{
    return officialType == 0 ? 1 : 0;
}

int officialTypeText(int officialType)
{
    if (officialType == 0 || officialType == 1)
        return 5710 + officialType;
    return officialType >= 2 && officialType <= 11 ? 9040 + officialType : 0;
}

bool isNamed(const CPeopleRecord& person)
{
    auto named = [](const std::string& part) { return !part.empty() && part != "---"; };
    return named(person.surname) && named(person.name);
}

int steppedVoiceType(int voiceType, int buttonTag)
{
    const int n = CPeopleRecord::kVoiceTypes;
    const int next = buttonTag == 1 ? (voiceType == 0 ? n - 1 : voiceType - 1) : voiceType + 1;
    // Adding n after the first remainder folds negative values too: with six types, -2 stays -2 at
    // first and then becomes 4.
    return ((next % n) + n) % n;
}

// A rejected text leaves the field untouched and the result at its defaults. An accepted one is
// stored first, because the pair checks read the record's fields; comboRejects then counts at most
// two failures.
NameResult enterName(CPeopleRecord& p, NameField field, const std::string& text, const TextFilter& allowed)
{
    NameResult result;
    std::string masked;
    if (!allowed(text, masked))
        return result;
    *nameField(p, field) = text;
    result.stored = true;
    switch (field) {
    case NameField::Surname:
        // The checks run in turn on the live fields: if surname and given name fail together, both
        // are "**" by the time the next line tests the surname with the style.
        result.comboRejects += rejectPair(p.surname, p.name, allowed);
        result.comboRejects += rejectPair(p.surname, p.word, allowed);
        break;
    case NameField::Given:
        result.comboRejects += rejectPair(p.surname, p.name, allowed);
        break;
    case NameField::Style:
        result.comboRejects += rejectPair(p.surname, p.word, allowed);
        result.comboRejects += rejectPair(p.name, p.word, allowed);
        break;
    }
    return result;
}

bool enterDescription(CPeopleRecord& p, int kind, const std::string& text, const TextFilter& allowed)
{
    std::string masked;
    const bool changed = !allowed(text, masked);
    std::string& field = kind == 1 ? p.desc1 : kind == 2 ? p.desc2 : p.desc0;
    field = changed ? masked : text;
    return changed;
}

// Each unlink is done on both records. With a birth of 200, a parent born in 180 is let go and one
// born in 179 stays; a child born in 220 goes and one born in 221 stays; a spouse born from 180 to
// 220 stays. Null entries are stepped over and kept.
void checkFamilyAges(CPeopleRecord& p)
{
    const int b = p.birth;
    if (p.father != nullptr && p.father->birth >= b - kParentGap) {
        removeFrom(p.father->child, &p);
        p.father = nullptr;
        p.ancestors = &p;
    }
    if (p.mother != nullptr && p.mother->birth >= b - kParentGap) {
        removeFrom(p.mother->child, &p);
        p.mother = nullptr;
    }
    for (auto it = p.child.begin(); it != p.child.end();) {
        CPeopleRecord* c = *it;
        if (c == nullptr || c->birth > b + kParentGap) {
            ++it;
            continue;
        }
        it = p.child.erase(it);
        if (p.sex != 0) {
            c->father = nullptr;
            c->ancestors = c;
        } else {
            c->mother = nullptr;
        }
    }
    for (auto it = p.wife.begin(); it != p.wife.end();) {
        CPeopleRecord* w = *it;
        if (w == nullptr || std::abs(w->birth - b) <= kSpouseGap) {
            ++it;
            continue;
        }
        removeFrom(w->wife, &p);
        it = p.wife.erase(it);
        if (p.sex == 0)
            p.ancestors1 = nullptr;
    }
}

// The death year moves before the birth is overwritten, since it needs the old value: birth 160
// and death 220 with year 170 give death 230 and debut 186.
void setBirth(CPeopleRecord& p, int year)
{
    p.deathyear += year - p.birth;
    p.debutyear = year + kDebutAge;
    p.birth = year;
    checkFamilyAges(p);
}

void setLifespanFromSlider(CPeopleRecord& p, int sliderValue)
{
    p.deathyear = p.birth + sliderValue + kShortestLife;
}

// Debut and death move by the same step as the birth, so a debut age other than 16 survives. Birth
// 5 with step -10 stops at 0 instead: the debut becomes 16 and the unchanged death year makes the
// life 5 years longer.
void shiftBirth(CPeopleRecord& p, int step)
{
    p.birth += step;
    if (p.birth < 0) {
        p.birth = 0;
        p.debutyear = kDebutAge;
    } else {
        p.deathyear += step;
        p.debutyear += step;
    }
    checkFamilyAges(p);
}

int ageShiftStep(int buttonTag)
{
    switch (buttonTag) {
    case 10:
        return -1;
    case 11:
        return -10;
    case 12:
        return 1;
    case 13:
        return 10;
    default:
        return 0;
    }
}

// Sets one favourite to 3, then gives some other interests values drawn from a pool; those not
// drawn keep their old value. The draws index vectors with randomRange(0, size), so its upper
// bound has to be exclusive, which makes n start at 4..6.
void randomizeInterests(CPeopleRecord& p)
{
    constexpr int kWomanKept = 7;
    int n = randomRange(4, 7);
    int favourite = 0;
    if (p.sex != 0)
        favourite = randomRange(0, 9);
    else
        favourite = randomRange(0, 2) != 0 ? randomRange(0, 7) : 8;
    p.interest[favourite] = 3;
    // The favourite counts as one of the n, except for a man whose interest 7 holds 2: with n = 5
    // he has five more to draw instead of four.
    if (!(p.sex != 0 && p.interest[kWomanKept] == 2))
        --n;
    std::vector<int> positions;
    for (int i = 0; i < CPeopleRecord::kInterestCount; ++i)
        if (i != favourite && (p.sex != 0 || i != kWomanKept))
            positions.push_back(i);
    // Seven values against an n of at most 6, so the pool cannot run out before n does.
    std::vector<int> pool{3, 2};
    for (int i = 0; i < 5; ++i)
        pool.push_back(randomRange(1, 3));
    while (n >= 1 && !positions.empty() && !pool.empty()) {
        const int pi = randomRange(0, static_cast<int>(positions.size()));
        const int position = positions[pi];
        positions.erase(positions.begin() + pi);
        const int vi = randomRange(0, static_cast<int>(pool.size()));
        const int value = pool[vi];
        pool.erase(pool.begin() + vi);
        p.interest[position] = static_cast<int8_t>(value);
        --n;
    }
}

int abilityLevel(int value)
{
    if (value < 60)
        return 0;
    if (value >= 100)
        return 4;
    constexpr int kByTens[4] = {1, 5, 2, 3}; // 60s, 70s, 80s, 90s
    // The tests above leave 60..99, which keeps the index in 0..3: 75 gives 15 / 10 = 1 and so
    // level 5.
    return kByTens[(value - 60) / 10];
}

YearState yearState(const CPeopleRecord& p, int year)
{
    if (p.deathyear < year)
        return {417, 0};
    if (year < p.birth)
        return {8905, 0};
    return {8906, year - p.birth};
}

// Partners are compared by address, so links have to point at the table's own records. A null
// entry in a list counts as a broken link, while a null father or mother is accepted. A count of 0
// passes.
bool relationsSymmetric(const CPeopleRecord* table, int count)
{
    for (int i = 0; i < count; ++i) {
        const CPeopleRecord& p = table[i];
        for (const CPeopleRecord* w : p.wife)
            if (w == nullptr || !contains(w->wife, &p))
                return false;
        for (const CPeopleRecord* b : p.brother)
            if (b == nullptr || !contains(b->brother, &p))
                return false;
        for (const CPeopleRecord* c : p.child)
            if (c == nullptr || (c->father != &p && c->mother != &p))
                return false;
        if (p.father != nullptr && !contains(p.father->child, &p))
            return false;
        if (p.mother != nullptr && !contains(p.mother->child, &p))
            return false;
    }
    return true;
}

} // namespace general_edit

namespace general_edit {

// A man's ancestors1 and a married woman's ancestors are left alone. The spouse list picks the
// branch, so it has to be up to date before the call.
void updateFamilyClan(CPeopleRecord& person)
{
    if (person.sex != 0) {
        person.ancestors = CPeopleRecord::clanByFatherLine(&person);
        return;
    }
    if (!person.wife.empty()) {
        person.ancestors1 = person.wife.front();
        return;
    }
    person.ancestors = CPeopleRecord::clanByFatherLine(&person);
    person.ancestors1 = person.ancestors;
}

// The birth is tested first here, unlike in yearState, which shows when the death year lies before
// the birth: birth 200 and death 190 give 8905 for the year 195 here and 417 there.
YearState ageTableState(const CPeopleRecord& person, int year)
{
    if (year < person.birth)
        return {8905, 0};
    const int age = year - person.birth;
    if (age <= person.deathyear - person.birth)
        return {8906, age};
    return {72019, 0};
}

namespace {

// The comparisons are strict, so of two persons born in 180 the earlier in the list is kept. Null
// entries are skipped.
const CPeopleRecord* firstBy(const std::vector<CPeopleRecord*>& persons, bool youngest)
{
    const CPeopleRecord* best = nullptr;
    for (const CPeopleRecord* p : persons) {
        if (p == nullptr)
            continue;
        if (best == nullptr || (youngest ? p->birth > best->birth : p->birth < best->birth))
            best = p;
    }
    return best;
}

} // namespace

const CPeopleRecord* youngestOf(const std::vector<CPeopleRecord*>& persons)
{
    return firstBy(persons, true);
}

const CPeopleRecord* oldestOf(const std::vector<CPeopleRecord*>& persons)
{
    return firstBy(persons, false);
}

} // namespace general_edit
