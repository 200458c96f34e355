/*
 * Turns a layout kind, a plain number, into the column groups of an element table.
 * setupElementColumns offers the kind to four functions in turn (general, place, record, other),
 * and the first that knows it appends its groups to the caller's vector through a Layouts helper.
 * Most general kinds build one tab of their own and then add the sixteen general groups.
 * isGeneralLayoutKind runs the first of the four on a scratch vector, so the list of general kinds
 * exists in one place only.
 */
#include <algorithm>
#include <initializer_list>
#include <iterator>

#include "common/LanguageId.h"
#include "common/ElementColumns.h"

namespace {

using Ids = std::initializer_list<int>;

// Only general group 15 and record kind 39 look at the language; the other groups are the same in
// every language.
constexpr int kLanguageEnglish = 0;
constexpr int kLanguageSimplifiedChinese = 6;
// The caption of a layout's own first tab: text 134 is the mark for "nothing here", which a tab would read as
// an empty page.
constexpr int kOwnTabCaption = 1699;
// The common tail of most general layouts: the six relation and attribute columns.
constexpr int kTail[] = {134, 135, 136, 137, 138, 139};

// Holds a reference to the vector it fills, so that vector must outlive it. Groups are only
// appended, in the order of the calls, and nothing that was there before is cleared.
class Layouts {
public:
    explicit Layouts(std::vector<ColumnGroup>& out) : _out(out) {}

    // A braced list cannot be deduced for a template parameter, so this overload with a fixed list
    // type lets callers write the ids in place.
    void group(int caption, Ids ids) { groupOf(caption, ids); }

    // Columns past a group's room are left out.
    template <class Range> void groupOf(int caption, const Range& ids)
    {
        // count is not set here, so the loop depends on ColumnGroup starting it at zero.
        ColumnGroup g;
        g.caption = caption;
        for (int id : ids) {
            // The longest lists of this file have 16 ids: kind 1009, and kind 9999 with its
            // leading 1. With a smaller kMaxColumns the last of them would drop out without any
            // error.
            if (g.count < ColumnGroup::kMaxColumns)
                g.columns[g.count++] = id;
        }
        _out.push_back(g);
    }

    // A first tab "134: 1 <ids>" followed by the general set.
    template <class Range> void ownTabThenGeneral(const Range& ids)
    {
        // Column 1 leads this tab as it leads every general group. Callers pass their ids without
        // it, or it would show twice.
        std::vector<int> all{1};
        all.insert(all.end(), std::begin(ids), std::end(ids));
        groupOf(kOwnTabCaption, all);
        // With the tab just added this makes 17 groups.
        generalSet(1, 16);
    }

    // For ids written in place; lists put together at run time go straight to the template.
    void ownThenGeneral(Ids ids) { ownTabThenGeneral(ids); }

    // Groups from..to (counting from 1) of the general set.
    void generalSet(int from, int to)
    {
        // Both ends are included: kind 1500 passes 2 and 10 and gets nine groups.
        for (int n = from; n <= to; ++n)
            generalGroup(n);
    }

    void generalGroup(int n)
    {
        switch (n) {
        case 1:
            group(1700, {1, 6, 13, 161, 12, 17, 42, 125, 41, 18, 122, 14});
            break;
        case 2:
            // These six columns are the aptitudes. Each returns as the second column of one of the
            // next six groups, from 128 in group 3 to 133 in group 8.
            group(116, {1, 128, 129, 130, 131, 132, 133});
            break;
        case 3:
            group(7004, {1, 128, 50, 51, 52, 53, 54, 55, 56, 57, 66, 64, 65, 67});
            break;
        case 4:
            group(8082, {1, 129, 58, 59, 60, 61, 62});
            break;
        case 5:
            group(8083, {1, 130, 63, 64, 65, 67, 76});
            break;
        case 6:
            group(8084, {1, 131, 68, 69, 70, 71, 72, 73, 57});
            break;
        case 7:
            group(1712, {1, 132, 74, 75, 79, 76, 78});
            break;
        case 8:
            group(6181, {1, 133, 77, 76, 79, 78, 67});
            break;
        case 9:
            group(1574, {1, 80, 81, 82, 83, 84, 85, 88, 96, 91, 92});
            // Groups 9 and 10 together list the skill columns 80 to 98, each exactly once but not
            // in number order, so a column moved out of one has to go into the other.
            break;
        case 10:
            group(1575, {1, 93, 90, 89, 86, 87, 94, 95, 98, 97});
            break;
        case 11:
            group(9114, {1, 157, 158, 159});
            break;
        case 12:
            group(1707, {1, 105, 103, 104, 106, 107, 108});
            break;
        case 13:
            group(1708, {1, 4, 121, 5, 20, 122, 43, 19, 41, 23, 24});
            break;
        case 14:
            group(1709, {1, 48, 45, 46, 47, 49});
            break;
        case 15:
            // Simplified Chinese has no column 34.
            if (languageId() == kLanguageSimplifiedChinese)
                group(1710, {1, 27, 28, 29, 30, 31, 32, 33, 35});
            else
                group(1710, {1, 27, 28, 29, 30, 31, 32, 33, 34, 35});
            break;
        case 16:
            group(1711, {1, 36, 37, 38, 39, 40});
            break;
        // A number outside 1 to 16 adds no group and gives no sign of it. A seventeenth group
        // would also need the upper bound raised in both calls that ask for groups 1 to 16.
        default:
            break;
        }
    }

    // Each tab leads with column 172, so the first column stays the same from tab to tab. The ids
    // must stay within 171 to 284, because elementIdentity in ElementOrder.cpp decides from the
    // column number alone that a row is a city.
    void citySet()
    {
        group(1700, {172, 173, 174, 255, 271, 183, 179, 180, 181, 256, 257});
        group(8, {172, 184, 186, 185, 188, 187, 189});
        group(503, {172, 202, 204, 206, 208, 210, 212});
        group(502, {172, 192, 197, 193, 196, 268, 247, 248, 282});
        group(8665, {172, 272, 273, 274, 281});
        group(5605, {172, 246, 250, 251, 252, 253});
        group(5606, {172, 182, 221, 259, 215, 216, 260, 218, 217, 219, 214, 223, 222});
    }

    // Column 285 leads only the first tab; the eleven others lead with 296. Unlike 285, column 296
    // has no entry in kTextColumns of ElementOrder.cpp, so it sorts by its own text. The ids must
    // stay within 285 to 403, the range that stands for camps there.
    void campSet()
    {
        group(1700, {285, 286, 287, 288, 289, 291, 294, 295, 386, 399, 400});
        group(502, {296, 297, 300, 298, 299, 301, 302, 303, 304, 305});
        group(1712, {296, 306, 307, 308, 309, 310, 389, 311});
        group(5602, {296, 313, 314, 315, 316, 317, 318});
        group(113, {296, 396, 397, 398});
        group(5620, {296, 319, 320, 321, 322, 323, 324, 325});
        group(77, {296, 326, 327, 328, 329, 330, 331, 332});
        group(78, {296, 333, 334, 335, 336, 337});
        group(80, {296, 338, 339, 340, 341, 342, 343, 344});
        group(1713, {296, 345, 346, 347, 348, 390, 391, 392, 393, 394, 395});
        group(1714, {296, 355, 356, 357, 358, 359, 360, 361});
        group(140, {296, 362, 363, 364, 365, 366, 367, 368});
    }

    // Item layouts 2, 113 and 10100: the columns 427 and 419 may stand in for others.
    void itemSet(int column427, int column419)
    {
        group(1700, {405, 406, 407, 408, column427, column419, 414, 415, 416, 417});
        group(1701, {405, 410, 418, 425, 411, 423});
        group(1702, {405, 413, 409, 424});
    }

    void armyUnitSet()
    {
        group(1700, {431, 432, 434, 437, 472, 480});
        group(1502, {431, 473, 474, 435, 437, 438, 439});
        group(1573, {431, 476, 478, 477, 479, 446, 447, 448, 441, 442});
    }

    void holderSet(bool withHolderId)
    {
        // The two lists differ only in column 523, which comes third in the longer one; the second
        // tab is the same for both.
        if (withHolderId)
            group(1700, {508, 509, 523, 510, 511, 512, 513, 514, 521, 520});
        else
            group(1700, {508, 509, 510, 511, 512, 513, 514, 521, 520});
        group(8153, {508, 515, 516, 525, 517, 526, 518, 519, 527});
    }

    // Columns first, then "17 12" and the common tail, then the general set (the skill-led layouts).
    void leadThenTail(std::vector<int> lead, Ids middle)
    {
        // lead is a copy, so the inserts do not touch the caller's list. For kind 20 it grows from
        // 68 alone to 68, 17, 12 and 134 to 139, and ownTabThenGeneral then puts column 1 in
        // front.
        lead.insert(lead.end(), middle.begin(), middle.end());
        lead.insert(lead.end(), std::begin(kTail), std::end(kTail));
        ownTabThenGeneral(lead);
    }

    bool empty() const { return _out.empty(); }

private:
    std::vector<ColumnGroup>& _out;
};

// Layout kinds 4 to 8: each leads with one of five columns and lists the other four after it.
constexpr int kLeadOrders[5][5] = {
    {68, 69, 70, 72, 71}, {69, 68, 70, 72, 71}, {70, 68, 69, 72, 71}, {72, 68, 69, 70, 71}, {71, 68, 69, 70, 72}};
// Layout kinds 20 to 31: one lead column each.
constexpr int kSingleLeads[12] = {68, 69, 58, 58, 58, 72, 73, 71, 70, 18, 78, 75};

// Skill pairs of kinds 51 to 88 and 104 to 107; a second id of 0 means a single column.
struct SkillPair {
    int kind;
    int first;
    int second;
};
// All ids here lie in 50 to 79, the ability columns of getGeneralCellText. The search takes the
// first row whose kind matches, so a second row with the same kind would never be reached.
constexpr SkillPair kSkillPairs[] = {
    {51, 68, 0},  {52, 70, 0},  {53, 68, 70}, {54, 68, 69},  {55, 61, 58},  {56, 68, 73},  {57, 70, 71},
    {58, 70, 73}, {59, 58, 0},  {60, 58, 71}, {61, 71, 73},  {62, 71, 67},  {63, 69, 71},  {64, 69, 73},
    {65, 50, 0},  {66, 52, 0},  {67, 50, 73}, {68, 51, 0},   {69, 52, 73},  {70, 71, 0},   {71, 63, 71},
    {72, 53, 0},  {73, 53, 50}, {74, 53, 52}, {75, 53, 73},  {76, 78, 0},   {77, 78, 68},  {78, 78, 79},
    {79, 69, 72}, {80, 72, 73}, {81, 74, 79}, {82, 63, 0},   {83, 75, 79},  {84, 63, 73},  {85, 50, 55},
    {86, 50, 54}, {87, 52, 55}, {88, 52, 54}, {104, 68, 71}, {105, 69, 78}, {106, 78, 73}, {107, 69, 0}};

// Returns false without adding a group when no row has this kind. generalLayout hands that on as
// its own answer, since this is the last thing it tries.
bool skillLayout(Layouts& l, int kind)
{
    for (const SkillPair& p : kSkillPairs) {
        if (p.kind != kind)
            continue;
        // Reserved up front: g++ 12 reports a false out-of-bounds copy when the inserts below grow the vector.
        std::vector<int> lead;
        // Two leads and the four fixed columns make 6, the tail adds 6 and column 122 one more, so
        // 13 is the most that is needed and no insert has to reallocate.
        lead.reserve(6 + std::size(kTail) + 1);
        lead.push_back(p.first);
        // Kind 51 has 0 here and gets 68, 73, 12, 17, 18, 134 to 139 and 122. Kind 53 has 70 here,
        // which goes in right after 68.
        if (p.second != 0)
            lead.push_back(p.second);
        lead.insert(lead.end(), {73, 12, 17, 18});
        lead.insert(lead.end(), std::begin(kTail), std::end(kTail));
        lead.push_back(122);
        l.ownTabThenGeneral(lead);
        return true;
    }
    return false;
}

// Kinds 1021 to 1026: one of the six tail columns first, the other five after the middle.
void tailLeadLayout(Layouts& l, int kind)
{
    // The kind must be 1021 to 1026 or the index leaves the array; generalLayout checks that
    // before the call. Kind 1023 reads entry 2, which is column 136.
    int lead = kTail[kind - 1021];
    std::vector<int> columns{lead, 78, 12, 13, 17, 42, 18};
    for (int t : kTail) {
        // Skipping the lead keeps it from showing twice: for kind 1023 the loop adds 134, 135,
        // 137, 138 and 139.
        if (t != lead)
            columns.push_back(t);
    }
    columns.push_back(122);
    l.ownTabThenGeneral(columns);
}

// Kinds with a case of their own are answered first, then the three number ranges, then the skill
// pairs. A new case whose number lies inside a range therefore takes that kind away from the
// range.
bool generalLayout(Layouts& l, int kind)
{
    switch (kind) {
    case 0:
    case 96:
    case 1008:
        l.generalSet(1, 16);
        return true;
    case 1002:
        // General group 1 without column 161, and no further tabs.
        l.group(1700, {1, 6, 13, 12, 17, 42, 125, 41, 18, 122, 14});
        return true;
    case 1500:
        // This list takes the place of group 1, so the set goes on at 2. Groups 11, 12, 14 and 16
        // are left out, which makes 12 tabs.
        l.group(1700, {1, 160, 5, 6, 13, 155, 42, 125, 41, 122});
        l.generalSet(2, 10);
        l.generalGroup(13);
        l.generalGroup(15);
        return true;
    case 1017:
        // Columns 134 to 139 stand for the same six aptitudes as 128 to 133 (see
        // aptitudeOfColumn), so this tab already covers group 2 and the set goes on at 3.
        l.group(1700, {1, 6, 13, 153, 5, 20, 134, 135, 136, 137, 138, 139});
        l.generalSet(3, 10);
        l.generalGroup(14);
        return true;
    case 1012:
        l.ownThenGeneral({6, 13, 148, 149, 5, 17, 12, 20, 23, 24});
        return true;
    case 1015:
        // Differs from kind 1012 in one column, 150 for 148; column 150 sorts by the text of
        // column 151.
        l.ownThenGeneral({6, 13, 150, 149, 5, 17, 12, 20, 23, 24});
        return true;
    case 11:
        l.ownThenGeneral({74, 75, 12, 17, 18, 134, 135, 136, 137, 138, 139});
        return true;
    case 32:
        l.ownThenGeneral({67, 74, 12, 17, 18, 134, 135, 136, 137, 138, 139});
        return true;
    case 12:
        l.ownThenGeneral({57, 50, 52, 51, 6, 147, 134, 135, 136, 137, 138, 139});
        return true;
    case 13:
        l.ownThenGeneral({14, 50, 51, 52, 18, 12, 134, 135, 136, 137, 138, 139});
        return true;
    case 34:
        l.ownThenGeneral({56, 50, 52, 51, 18, 12, 14, 134, 135, 136, 137, 138, 139});
        return true;
    case 17:
        l.ownThenGeneral({12, 13, 161, 17, 42, 134, 135, 136, 137, 138, 139, 122});
        return true;
    case 19:
        l.ownThenGeneral({12, 13, 17, 59, 63, 77});
        return true;
    case 33:
        l.ownThenGeneral({58, 72, 12, 17, 18, 134, 135, 136, 137, 138, 139, 122});
        return true;
    case 35:
        l.ownThenGeneral({77, 76, 79, 12, 13, 17, 134, 135, 136, 137, 138, 139, 122});
        return true;
    case 43:
        l.ownThenGeneral({13, 41, 12, 36, 17, 134, 135, 136, 137, 138, 139});
        return true;
    case 44:
    case 94:
        l.ownThenGeneral({6, 12, 36, 13, 143, 146, 134, 135, 136, 137, 138, 139});
        return true;
    case 45:
        l.ownThenGeneral({6, 79, 75, 134, 135, 136, 137, 138, 139});
        return true;
    case 46:
        l.ownThenGeneral({6, 12, 36, 42, 143, 13, 17, 134, 135, 136, 137, 138, 139});
        return true;
    case 47:
        l.ownThenGeneral({12, 13, 17, 42, 18, 134, 135, 136, 137, 138, 139, 122});
        return true;
    case 48:
        l.ownThenGeneral({125, 134, 135, 136, 137, 138, 139, 12, 13, 17, 42, 122, 127});
        return true;
    case 89:
        l.ownThenGeneral({18, 13, 17, 12, 134, 135, 136, 137, 138, 139});
        return true;
    case 90:
        l.ownThenGeneral({12, 17, 42, 18, 134, 135, 136, 137, 138, 139, 79});
        return true;
    case 91:
        l.ownThenGeneral({140, 12, 17, 41, 42, 134, 135, 136, 137, 138, 139});
        return true;
    case 92:
        l.ownThenGeneral({63, 76, 17, 12, 13, 14, 134, 135, 136, 137, 138, 139});
        return true;
    case 93:
        l.ownThenGeneral({63, 67, 17, 12, 13, 14, 134, 135, 136, 137, 138, 139});
        return true;
    case 95:
        l.ownThenGeneral({6, 76, 63, 12, 134, 135, 136, 137, 138, 139});
        return true;
    case 110:
        // Kinds 110 to 112 move one or two of the six tail columns to the front. The rest follow
        // later in the list, so each still appears once.
        l.ownThenGeneral({136, 139, 12, 13, 17, 42, 18, 134, 135, 137, 138, 122});
        return true;
    case 111:
        l.ownThenGeneral({137, 138, 12, 13, 17, 42, 18, 134, 135, 136, 139, 122});
        return true;
    case 112:
        l.ownThenGeneral({134, 12, 13, 17, 42, 18, 135, 136, 137, 139, 138, 122});
        return true;
    case 1019:
        l.ownThenGeneral({78, 156, 12, 13, 17, 42, 18, 134, 135, 136, 137, 138, 139, 122});
        return true;
    case 1020:
        // Kind 1019 without column 156. Kinds 1021 to 1026 show these same columns with one of the
        // tail columns moved to the front, so a change here probably belongs in tailLeadLayout
        // too.
        l.ownThenGeneral({78, 12, 13, 17, 42, 18, 134, 135, 136, 137, 138, 139, 122});
        return true;
    case 9999:
        l.ownThenGeneral({58, 59, 66, 63, 67, 17, 12, 13, 14, 134, 135, 136, 137, 138, 139});
        return true;
    default:
        break;
    }
    if (kind >= 4 && kind <= 8) {
        // Kind 5 reads row 1, so its tab shows 1, 69, 68, 70, 72, 71, 17, 12 and then the tail.
        const int* lead = kLeadOrders[kind - 4];
        l.leadThenTail({lead[0], lead[1], lead[2], lead[3], lead[4]}, {17, 12});
        return true;
    }
    if (kind >= 20 && kind <= 31) {
        // The twelve kinds match the twelve entries of kSingleLeads, so the bounds above and the
        // array must change together. Kinds 22, 23 and 24 all lead with 58 and give equal layouts.
        l.leadThenTail({kSingleLeads[kind - 20]}, {17, 12});
        return true;
    }
    if (kind >= 1021 && kind <= 1026) {
        tailLeadLayout(l, kind);
        return true;
    }
    return skillLayout(l, kind);
}

// An unknown kind leaves the vector as it was, here and in the other layout functions.
// setupElementColumns relies on that when it tries them one after another on the same vector.
bool placeLayout(Layouts& l, int kind)
{
    switch (kind) {
    case 1:
    case 1007:
        l.citySet();
        return true;
    case 3:
    case 1006:
        l.campSet();
        return true;
    case 49:
        // The first tab of citySet without column 183, placed before the seven tabs of that set.
        l.group(kOwnTabCaption, {172, 173, 174, 255, 271, 179, 180, 181, 256, 257});
        l.citySet();
        return true;
    case 50:
        // Compared with the first tab of campSet, this one adds column 290 and drops 399 and 400.
        l.group(kOwnTabCaption, {285, 286, 287, 288, 289, 290, 291, 294, 295, 386});
        l.campSet();
        return true;
    case 1003:
        // The same ids as the first tab of citySet, written out again, so a change to one list
        // does not reach the other.
        l.group(1700, {172, 173, 174, 255, 271, 183, 179, 180, 181, 256, 257});
        return true;
    case 1004:
        l.group(1700, {285, 286, 287, 289, 291, 294, 386, 399, 400});
        return true;
    case 1005:
        l.group(1700, {285, 289, 402, 291, 310, 294, 297, 292, 293});
        return true;
    default:
        return false;
    }
}

// The columns of one layout must belong to one kind of element, because elementIdentity casts a
// row by the range of the sorted column: 404 to 430 items, 431 to 480 army units, 508 to 528 item
// handles, 529 to 539 technologies, 540 to 556 officials.
bool recordLayout(Layouts& l, int kind)
{
    switch (kind) {
    case 2:
        l.itemSet(427, 419);
        return true;
    case 113:
        // Column 428 stands in for 419, and both sort by the text of column 426.
        l.itemSet(427, 428);
        return true;
    case 10100:
        // Column 429 stands in for 427 but sorts differently: 429 uses the text of column 426,
        // while 427 sorts by its own.
        l.itemSet(429, 419);
        return true;
    case 97:
        l.group(1700, {405, 406, 416, 417, 409});
        return true;
    case 1016:
        l.group(1700, {405, 406, 407, 408, 414, 415, 421, 422});
        l.group(8153, {405, 410, 418, 425, 411, 423, 413, 409, 424});
        return true;
    case 9:
    case 42:
        l.armyUnitSet();
        return true;
    case 16:
        l.group(kOwnTabCaption, {431, 437, 476, 478, 477, 479, 446, 447, 448, 441, 442, 471});
        l.armyUnitSet();
        return true;
    case 10:
        l.group(1700, {482, 483, 484, 485, 486, 487, 488});
        return true;
    case 14:
        l.group(kOwnTabCaption, {483, 496, 498, 500, 499, 501, 497, 491, 492});
        return true;
    case 15:
        l.group(kOwnTabCaption, {504, 496, 482, 498, 500, 499, 501, 497, 491, 492});
        return true;
    case 40:
        l.group(1700, {483, 482, 498, 500, 499, 501, 497, 491, 492, 494});
        l.group(8235, {483, 495});
        return true;
    case 41:
        l.group(1700, {504, 482, 506, 498, 500, 499, 501, 497, 491, 492, 505});
        l.group(8235, {504, 494, 503, 495});
        return true;
    case 18:
    case 98:
        l.holderSet(false);
        return true;
    case 1000:
        l.holderSet(true);
        return true;
    case 37:
        l.group(1700, {529, 530, 531, 533, 534});
        l.group(6670, {529, 535});
        return true;
    case 1028:
        l.group(kOwnTabCaption, {529, 538, 531, 533, 534});
        l.group(6670, {529, 535});
        return true;
    case 38:
        l.group(1700, {540, 541, 547, 549, 545, 546});
        return true;
    case 1027:
        l.group(kOwnTabCaption, {540, 541, 545, 546, 554, 555});
        return true;
    case 1001:
        l.group(1700, {542, 544, 552, 551});
        return true;
    case 39:
        l.group(1700, {558, 559, 561, 562, 563, 564, 565});
        // English spreads these columns over two tabs and repeats 558 as the lead of the second,
        // which makes three tabs in all. Other languages put the same columns on one tab of 13.
        if (languageId() == kLanguageEnglish) {
            l.group(1573, {558, 566, 567, 568, 569, 571});
            l.group(6639, {558, 572, 573, 574, 575, 576, 577, 578});
        } else {
            l.group(1573, {558, 566, 567, 568, 569, 571, 572, 573, 574, 575, 576, 577, 578});
        }
        return true;
    default:
        return false;
    }
}

// All columns here are above 556, where elementIdentity finds no identity, so rows with equal
// texts keep their row order.
bool otherLayout(Layouts& l, int kind)
{
    switch (kind) {
    case 99:
        l.group(kOwnTabCaption, {600, 601});
        return true;
    case 100:
        l.group(kOwnTabCaption, {581, 582, 583, 584, 585});
        return true;
    case 102:
        l.group(kOwnTabCaption, {581, 582, 583, 584, 585, 588});
        return true;
    case 101:
        l.group(kOwnTabCaption, {581, 586, 590, 584, 587});
        return true;
    case 103:
        // Adds 589 to the columns of kind 101, just as kind 102 adds 588 to those of kind 100.
        l.group(kOwnTabCaption, {581, 586, 590, 584, 587, 589});
        return true;
    case 1009:
        l.group(1700, {621, 603, 604, 618, 619, 620, 605, 609, 610, 611, 612, 613, 614, 615, 616, 617});
        return true;
    case 10090:
        l.group(1700, {604, 603, 605, 609, 611, 612, 613, 614, 615, 616, 617});
        return true;
    case 10091:
        // The columns of kind 10090 with 605 moved behind 611.
        l.group(1700, {604, 603, 609, 611, 605, 612, 613, 614, 615, 616, 617});
        return true;
    case 1501:
        l.group(1700, {604, 608});
        return true;
    case 1010:
        l.group(1700, {664, 665, 666, 667, 668});
        return true;
    case 1011:
        l.group(1700, {686, 688, 689, 690, 691, 693, 694, 698, 699, 700, 701, 702, 703});
        return true;
    case 1013:
        l.group(1700, {799, 800, 801, 802, 803});
        return true;
    case 1014:
        l.group(1700, {820, 821, 822, 823, 824, 825});
        return true;
    case 114:
        l.group(1700, {867, 868});
        return true;
    case 200:
        l.group(kOwnTabCaption, {831, 843, 844, 851, 845, 846, 847, 848, 849, 850});
        l.group(503, {831, 843, 832, 833, 834, 835, 836, 837});
        return true;
    case 201:
        l.group(1700, {863, 864, 865});
        return true;
    default:
        return false;
    }
}

} // namespace

bool isGeneralLayoutKind(int layoutKind)
{
    // Only the return value matters here; the groups are built in full and then dropped.
    std::vector<ColumnGroup> groups;
    Layouts l(groups);
    return generalLayout(l, layoutKind);
}

// Returns the vector it was given, or null for an unknown kind, and then nothing was added.
// Earlier contents stay in front of the new groups, so a caller that wants just this layout passes
// an empty vector.
std::vector<ColumnGroup>* setupElementColumns(int layoutKind, std::vector<ColumnGroup>& groups)
{
    Layouts l(groups);
    // The chain stops at the first function that knows the kind. If two of them listed the same
    // kind, the later one would never be asked.
    if (generalLayout(l, layoutKind) || placeLayout(l, layoutKind) || recordLayout(l, layoutKind) ||
        otherLayout(l, layoutKind))
        return &groups;
    return nullptr;
}
