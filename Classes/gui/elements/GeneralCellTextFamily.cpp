/*
 * Turns a general's kin, enemies and relations into the text of his table columns.
 * generalFamilyCellText picks a helper by column number; the helper fills the caller's CellText
 * and answers its buffer, or answers the shared placeholder without using it. Columns 148, 149 and
 * 152 also read CGameElementList::referenceGeneral, which has to be set before the table is drawn
 * for them to show more than the placeholder. A column not handled here gives null.
 */
#include "gui/elements/CGameElementList.h"
#include "common/LanguageId.h"
#include "gui/elements/CellTextFormat.h"
#include "gui/elements/GeneralCellTextParts.h"

#include <cstdint>
#include <vector>

#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"

namespace {

constexpr int kDeadState = 6;
// The offset that keeps a relation sort key positive.
constexpr int kRelationSortOffset = 100000;
// The relation levels 0..6, from hostile to close.
constexpr int kRelationLevelTexts[] = {1593, 5128, 8531, 8450, 9041, 9040, 9039};

// Names joined by commas; the empty text for none.
const char* joinNames(const std::vector<CGeneral*>& generals, CellText& out)
{
    // The appends below add to what the buffer holds, so it is emptied first; a list that is empty
    // or holds only nulls then gives the empty text.
    out.text("");
    char name[256];
    bool first = true;
    for (const CGeneral* g : generals) {
        if (g == nullptr)
            continue;
        if (!first)
            out.append(listSeparator());
        out.append(g->getFullName(name, sizeof name));
        // Cleared only after a real name, so null entries leave no stray separator: {null, A,
        // null, B} gives A, separator, B.
        first = false;
    }
    return out.buffer();
}

const char* joinNamesOrNone(const std::vector<CGeneral*>& generals, CellText& out)
{
    joinNames(generals, out);
    // Tests the joined text rather than the list, so a list of nulls also ends as the placeholder.
    return out.buffer()[0] != '\0' ? out.buffer() : kCellNotApplicable;
}

const char* relativeName(const CGeneral* relative, CellText& out)
{
    return relative != nullptr ? out.name(relative) : kCellNotApplicable;
}

// Children that have appeared and are alive.
const char* livingChildren(const CGeneral& g, CellText& out)
{
    std::vector<CGeneral*> living;
    for (CGeneral* c : g.child) {
        if (c != nullptr && c->getPersonalState() > 1 && c->getPersonalState() != kDeadState)
            living.push_back(c);
    }
    return joinNames(living, out);
}

struct Kinship {
    int text;
    int rank;
};

// How the camp leader stands to him; the rank is the sort key of the text.
Kinship kinshipWithLeader(const CGeneral& g)
{
    const CCamp* camp = g.getCamp();
    const CGeneral* leader = camp != nullptr ? camp->getLeader() : nullptr;
    // No camp or no leader reads the same as an unrelated leader.
    if (leader == nullptr)
        return {8495, 1};
    // The first match wins, so the order of the tests matters: a spouse who is also of the same
    // clan gets rank 5, not 3.
    if (g.isChild(leader))
        return {8494, 4};
    if (g.isParent(leader))
        return {1617, 6};
    if (g.isSpouse(leader))
        return {6082, 5};
    if (g.isSameClan(leader))
        return {1709, 3};
    if (leader->isSwornBrother(&g))
        return {1590, 2};
    return {8495, 1};
}

// How he stands to the reference general r.
int kinshipWithReference(const CGeneral& g, const CGeneral& r)
{
    // Same directions as in kinshipWithLeader, with r in the leader's place: g.isParent(leader)
    // there and r.isChild(&g) here both give 1617.
    if (r.isChild(&g))
        return 1617;
    if (r.isParent(&g))
        return 8494;
    if (r.isSpouse(&g))
        return 6082;
    if (g.isSameClan(&r))
        return 1709;
    if (r.isSwornBrother(&g))
        return 6094;
    return 5311;
}

const char* referenceRelation(const CGeneral& g, const CGeneral& r, CellText& out)
{
    if (&r == &g)
        return kCellNotApplicable;
    // This is r's relation toward g, not g's toward r.
    int value = r.getRelation(g.getId());
    // relationLevel's result indexes a table of seven texts, so it has to stay within 0..6.
    const char* level =
        CLanguageManager::getInstance()->getText(std::uint32_t(kRelationLevelTexts[relationLevel(value)]));
    return formatText(out.buffer(), std::size_t(out.size()), "%s(%d)", level, value);
}

const char* referenceCellText(const CGeneral& g, int column, CellText& out)
{
    const CGeneral* r = CGameElementList::referenceGeneral;
    if (r == nullptr)
        return kCellNotApplicable;
    switch (column) {
    case 148:
        return out.language(kinshipWithReference(g, *r));
    case 149:
        return referenceRelation(g, *r, out);
    default:
        // Widened before the addition so the sum cannot overflow an int; a relation of -300 gives
        // 99700 and sorts below one of 200, which gives 100200.
        return out.number((long long)r->getRelation(g.getId()) + kRelationSortOffset);
    }
}

} // namespace

const char* generalFamilyCellText(const CGeneral& g, int column, CellText& out)
{
    std::vector<CGeneral*> found;
    switch (column) {
    case 37:
        return joinNames(g.brother, out);
    case 38:
        g.collectBrotherCandidates(found);
        return joinNames(found, out);
    case 39:
        g.collectEnemies(found);
        // The two enemy columns show the placeholder for nobody, while the brother and wife
        // columns stay blank.
        return joinNamesOrNone(found, out);
    case 40:
        g.collectMortalEnemies(found);
        return joinNamesOrNone(found, out);
    case 45:
        return relativeName(g.father, out);
    case 46:
        return relativeName(g.mother, out);
    case 47:
        return joinNames(g.wife, out);
    case 48:
        return relativeName(g.ancestors, out);
    case 49:
        return livingChildren(g, out);
    case 140:
        return out.language(kinshipWithLeader(g).text);
    case 144:
        // The rank comes from the same Kinship as the text of column 140, so sorting by it groups
        // equal texts.
        return out.number(kinshipWithLeader(g).rank);
    case 148:
    case 149:
    case 152:
        return referenceCellText(g, column, out);
    default:
        return nullptr;
    }
}
