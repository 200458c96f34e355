/*
 * Gives the text of one table cell for a general and a column number. getGeneralCellText answers
 * the interest and ability ranges first, then offers the column to three part functions, and only
 * then turns to its own switch and the skill and aptitude ranges. Texts go into the caller's
 * buffer through a CellText, but a value that does not apply comes back as kCellNotApplicable, so
 * callers must use the returned pointer and not read the buffer.
 */
#include "gui/elements/CellTextFormat.h"
#include "common/LanguageId.h"
#include "gui/elements/ElementCellText.h"
#include "gui/elements/GeneralCellTextParts.h"

#include <algorithm>

#include <string>

#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"

namespace {

// U+2665, one per interest level.
constexpr const char* kHeart = "\xE2\x99\xA5";
// One for each of the columns 27 to 35.
constexpr int kInterestKinds = 9;
// Personal state 1: a general not yet appeared, whose abilities are not shown.
constexpr int kNotAppeared = 1;

const char* interestText(const CGeneral& g, int kind, CellText& out)
{
    int level = kind >= 0 && kind < kInterestKinds ? g.interest[kind] : 0;
    if (level <= 0)
        return kCellNotApplicable;
    out.text("");
    // Level 2 gives two hearts, and any level above 3 still gives three.
    for (int i = 0; i < std::min(level, 3); ++i)
        out.append(kHeart);
    return out.buffer();
}

const char* loyaltyText(const CGeneral& g, CellText& out)
{
    CCamp* camp = g.getCamp();
    // Validity is tested first because the camp is used right after it. A camp's own leader has no
    // loyalty to show.
    if (!CCamp::isValid(camp) || camp->getLeader() == &g)
        return kCellNotApplicable;
    return out.number(g.getLoyaltyCapped());
}

constexpr int kSexText = 410;
constexpr int kEthnicText = 4125;
constexpr int kHighSkillText = 1586;
constexpr int kLowSkillText = 160;
constexpr int kExpLevelText = 5712;
constexpr int kNoExpLevelText = 8658;
constexpr int kFirstFlagText = 5414;
constexpr int kMoreFlagsText = 2849;
// The names are consecutive texts, 5414 to 5440, so they must stay in the order of the achieve
// entries.
constexpr int kFlagCount = 27;
constexpr int kCaptiveText = 128;
constexpr int kCaptiveState = 4;

const char* keyText(const std::string& key, CellText& out)
{
    return out.text(CLanguageManager::getInstance()->getTextForKey(key.c_str()));
}

const char* healthText(int health, CellText& out)
{
    // The tests run upwards, so each needs only its upper bound: 5 fails the first two and gets
    // text 415. Values above 14 give an empty text.
    if (health == 0)
        return out.language(413);
    if (health <= 3)
        return out.language(414);
    if (health <= 6)
        return out.language(415);
    if (health <= 12)
        return out.language(416);
    if (health == 13)
        return out.language(417);
    return health == 14 ? out.language(5658) : out.text("");
}

const char* skillText(const CGeneral& g, int skill, CellText& out)
{
    int level = g.getSkillLevelForUse(skill);
    // A level of 49 gives the low text and 50 the high one; below 30 the skill counts as absent.
    if (level < 30)
        return kCellNotApplicable;
    return out.language(level < 50 ? kLowSkillText : kHighSkillText);
}

// The six aptitudes in column order: military, martial, strategy, administration, recruiting, diplomacy.
int aptitude(const CGeneral& g, int n)
{
    switch (n) {
    case 0:
        return g.getMilitaryAptitude();
    case 1:
        return g.getMartialAptitude();
    case 2:
        return g.getStrategyAptitude();
    case 3:
        return g.getAdministrationAptitude();
    case 4:
        return g.getRecruitAptitude();
    // Any number other than 0 to 4 ends here; the numbers from aptitudeOfColumn run only to 5.
    default:
        return g.getDiplomacyAptitude();
    }
}

// The aptitude a column shows (112..117, 128..133, 134..139), or -1.
int aptitudeOfColumn(int column)
{
    // Column 130 falls in the block that starts at 128 and gives 2, strategy.
    for (int first : {112, 128, 134}) {
        if (column >= first && column < first + 6)
            return column - first;
    }
    return -1;
}

const char* flagsText(const CGeneral& g, CellText& out)
{
    out.text("");
    int shown = 0;
    for (int i = 0; i < kFlagCount; ++i) {
        if (g.achieve[i] == 0)
            continue;
        // Tested only once a further flag is found, so exactly four flags show with nothing after
        // them, while five or more show four and then text 2849.
        if (shown == 4) {
            out.append(CLanguageManager::getInstance()->getText(kMoreFlagsText));
            break;
        }
        if (shown > 0)
            out.append(listSeparator());
        out.append(CLanguageManager::getInstance()->getText(std::uint32_t(kFirstFlagText + i)));
        ++shown;
    }
    return out.buffer();
}

// The general's standing (17); the roster form (155) also names state 6 and keeps camp 0.
const char* stateText(const CGeneral& g, bool roster, CellText& out)
{
    // The personal state is answered before any camp role, and the first role that matches wins: a
    // general who is both getGov of his camp and satrap of his city shows text 294.
    int state = g.getPersonalState();
    if (state == 4 || state == 5)
        return out.language(5616);
    if (state == 2)
        return out.language(515);
    if (state == 8)
        return out.language(8963);
    if (roster && state == 6)
        return out.language(417);
    CCamp* camp = g.getCamp();
    if (camp == nullptr || (!roster && camp->id == 0))
        return out.text("");
    if (camp->getLeader() == &g)
        return out.language(400);
    if (camp->getDs() == &g)
        return out.language(401);
    if (camp->getIm() == &g)
        return out.language(402);
    if (camp->getGov() == &g)
        return out.language(294);
    if (g.getCity() != nullptr && g.getCity()->getSatrap() == &g)
        return out.language(403);
    return out.language(404);
}

const char* expLevelText(const CGeneral& g, CellText& out)
{
    CCamp* camp = g.getCamp();
    if (camp != nullptr && camp->getLeader() == &g)
        return kCellNotApplicable;
    if (!CCamp::isValid(camp))
        return out.language(kNoExpLevelText);
    // The clamp keeps the text id within 5712 to 5727.
    return out.language(kExpLevelText + std::clamp(g.getExpLevel(), 0, 15));
}

} // namespace

const char* getGeneralCellText(void* element, int column, char* buffer, int size)
{
    // element must point to a CGeneral and must not be null; nothing here checks it.
    auto* g = static_cast<CGeneral*>(element);
    CellText out(buffer, size);
    out.text("");
    if (column >= 27 && column <= 35)
        return interestText(*g, column - 27, out);
    // Column 50 is ability 0 and column 79 ability 29.
    if (column >= 50 && column <= 79)
        return g->getPersonalState() == kNotAppeared ? kCellNotApplicable : out.number(g->getAbility(column - 50));
    // A part returns null for a column it leaves alone. The first text wins, so a case below
    // counts only when all three decline.
    for (auto part : {generalFamilyCellText, generalListCellText, generalRecordCellText}) {
        if (const char* text = part(*g, column, out))
            return text;
    }
    switch (column) {
    case 0:
    case 141:
        return out.number(g->getId());
    case 1:
        return out.name(g);
    case 2:
        return keyText(g->strsurname, out);
    case 3:
        return keyText(g->strname, out);
    case 4:
        return keyText(g->strword, out);
    case 5:
        return out.language(kSexText + g->sex);
    case 7:
        return keyText(g->desc0, out);
    case 8:
    case 9:
    case 10:
        return out.number(g->individuality[column - 8]);
    case 17:
        return stateText(*g, false, out);
    case 155:
        return stateText(*g, true, out);
    case 19:
        return out.number(g->getMoneySalary());
    case 21:
        return out.text(g->getWork()->type == 10 ? CLanguageManager::getInstance()->getText(2000) : "");
    case 22:
    case 122:
        return healthText(g->getHealthState(), out);
    case 36:
        return out.number(g->getRelationWithLeader());
    case 43:
    case 123:
        // Age plus birth year gives the present year, from which entryyear is taken: age 30, birth
        // year 170 and entryyear 195 give 5.
        return g->getCamp() == nullptr ? out.text("0") : out.number(g->getAge() + g->getBirthYear() - g->entryyear);
    case 118:
        return out.language(kEthnicText + g->ethnic);
    case 120:
        return flagsText(*g, out);
    case 125:
        return expLevelText(*g, out);
    case 126: {
        CCamp* camp = g->getCamp();
        // The same condition as in loyaltyText, but the answer is "0" where column 12 shows the
        // not-applicable mark, so each cell here holds a number.
        bool member = CCamp::isValid(camp) && camp->getLeader() != g;
        return member ? out.number(g->getLoyaltyCapped()) : out.text("0");
    }
    case 143:
        if (g->getPersonalState() != kCaptiveState)
            return kCellNotApplicable;
        return formatText(out.buffer(), std::size_t(out.size()), CLanguageManager::getInstance()->getText(92),
                          std::max(0, g->capturedate));
    case 145:
        return g->getPersonalState() == kCaptiveState ? out.language(kCaptiveText) : kCellNotApplicable;
    case 153:
        // Types 0 and below give text 5710, type 1 gives 5711, and type 2 jumps to 9042.
        return out.language(g->officialtype <= 1 ? 5710 + std::max(0, g->officialtype) : 9040 + g->officialtype);
    case 154:
        // Column 153 sorts by this number. Types up to 1 give 0, type 2 gives 11 and type 12 gives
        // 1, so from type 2 on a higher type comes earlier in ascending order.
        return out.number(g->officialtype <= 1 ? 0 : 13 - g->officialtype);
    case 162:
        return out.number(g->itemmainweapontype);
    case 6:
        return CCamp::isValid(g->getCamp()) ? out.name(g->getCamp()) : kCellNotApplicable;
    case 11:
    case 44:
    case 109:
    case 121:
        return kCellNotApplicable;
    case 12:
        return loyaltyText(*g, out);
    case 13:
    case 124:
        return g->getCity() != nullptr ? out.text(g->getCity()->getName()) : kCellNotApplicable;
    case 16:
    case 110:
        return out.text("0");
    case 18:
        return out.number(g->getMaxSoldiers());
    case 20:
        return out.number(std::clamp(g->getAge(), 0, 99));
    case 160:
        // One more than column 20 under the same cap, so ages 98 and 99 both show 99.
        return out.number(std::clamp(g->getAge() + 1, 0, 99));
    case 23:
        return out.number(g->getTotalPrestige());
    case 24:
        return out.number(g->getTotalNotoriety());
    case 41:
        return out.number(g->getExp());
    case 119:
        return out.number(g->getBirthYear());
    case 142:
        // Column 125 shows a level as words and sorts by this number instead.
        return out.number(std::max(0, g->getExpLevel()));
    default:
        if (column >= 80 && column <= 98)
            return skillText(*g, column - 80, out);
        if (int n = aptitudeOfColumn(column); n >= 0)
            return g->getPersonalState() == kNotAppeared ? kCellNotApplicable : out.number(aptitude(*g, n));
        // An unknown column gives an empty text, not null.
        return out.text("");
    }
}
