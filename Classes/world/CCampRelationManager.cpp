/*
 * Keeps what each pair of camps in play has between them in two square tables, one for relation
 * value, alliance months and temporary value, the other for armistice months. Rows and columns
 * follow the order of CCampManager's list of camps in play, and positions() turns two camp
 * pointers into indices or refuses the pair. Both halves of a table hold the same numbers, so
 * every write to [i][j] is repeated at [j][i]. addCamp and removeCamp must therefore keep step
 * with that list. Saving goes by camp id, and loading goes back through the setters, so the camps
 * and their rows must exist before it.
 */
#include "world/CCampRelationManager.h"

#include "base/CCConsole.h"
#include "common/FormatText.h"
#include "common/GameRandom.h"
#include "common/LanguageManager.h"
#include "common/TextBuffer.h"
#include "common/TextConvert.h"
#include "common/XMLDocment.h"
#include "world/SettingFactor.h"
#include "general/CGeneral.h"
#include "common/ReportLog.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kArmisticeEndedText = 25108;

const std::vector<CCamp*>& campsInPlay()
{
    return CCampManager::getInstance()->getCampsInPlay();
}

// Moves a value toward 0 by a random step. With v = 3 and a first roll of 5, the step is 3 and the
// result exactly 0; with v = -50 and a second roll of 4, the result is -46.
int stepTowardZero(int v)
{
    const int first = randomRange(3, 6);
    const int step = std::abs(v) <= first ? std::abs(v) : randomRange(3, 6);
    return std::clamp(v > 0 ? v - step : v + step, -100, 100);
}

} // namespace

CCampRelationManager* CCampRelationManager::getInstance()
{
    static CCampRelationManager* instance = new CCampRelationManager;
    return instance;
}

int CCampRelationManager::campPosition(const CCamp* camp) const
{
    const auto& camps = campsInPlay();
    auto it = std::find(camps.begin(), camps.end(), camp);
    return it == camps.end() ? -1 : static_cast<int>(it - camps.begin());
}

// The gate for every lookup by camp. i and j may be used only after a true result: they can be
// unset for an invalid camp, -1 for one not in play, or beyond a table that has fewer rows than
// the list.
bool CCampRelationManager::positions(const CCamp* a, const CCamp* b, int& i, int& j) const
{
    if (!CCamp::isValid(a) || !CCamp::isValid(b))
        return false;
    i = campPosition(a);
    j = campPosition(b);
    return i >= 0 && j >= 0 && i < size() && j < size();
}

// Turns the sign of the months into a state: 0 for an alliance still running, 1 for negative
// months such as those set by a declared attack, 2 for neither. A pair that positions() refuses
// has 0 months and so gives 2.
int CCampRelationManager::getAllianceState(const CCamp* a, const CCamp* b) const
{
    const int months = getAllianceMonths(a, b);
    return months > 0 ? 0 : months < 0 ? 1 : 2;
}

// A lower level is a better relation, and each lower bound belongs to the better level: 45 gives
// 1, 0 gives 3, -20 gives 4 and -21 gives 5.
int CCampRelationManager::relationLevelOfValue(int value)
{
    if (value >= 60)
        return 0;
    if (value >= 40)
        return 1;
    if (value >= 20)
        return 2;
    if (value >= 0)
        return 3;
    return value >= -20 ? 4 : 5;
}

int CCampRelationManager::getRelationLevel(const CCamp* a, const CCamp* b) const
{
    // An invalid camp counts as the worst level, while a valid one without a place in the table
    // gets 3, the level of a neutral value of 0.
    if (!CCamp::isValid(a) || !CCamp::isValid(b))
        return 5;
    int i, j;
    if (!positions(a, b, i, j))
        return 3;
    return relationLevelOfValue(m_relations[i][j].relationValue);
}

int CCampRelationManager::getAllianceMonths(const CCamp* a, const CCamp* b) const
{
    int i, j;
    return positions(a, b, i, j) ? m_relations[i][j].allianceMonths : 0;
}

int CCampRelationManager::getRelationValue(const CCamp* a, const CCamp* b) const
{
    int i, j;
    return positions(a, b, i, j) ? m_relations[i][j].relationValue : 0;
}

int CCampRelationManager::getTempValue(const CCamp* a, const CCamp* b) const
{
    int i, j;
    return positions(a, b, i, j) ? m_relations[i][j].tempValue : 0;
}

int CCampRelationManager::getArmisticeMonths(const CCamp* a, const CCamp* b) const
{
    int i, j;
    return positions(a, b, i, j) ? m_armistice[i][j] : 0;
}

bool CCampRelationManager::hasArmistice(const CCamp* a, const CCamp* b) const
{
    if (!CCamp::isValid(a) || !CCamp::isValid(b) || a->id > 1000 || b->id > 1000)
        return false;
    return getArmisticeMonths(a, b) > 0;
}

void CCampRelationManager::setAllianceMonths(const CCamp* a, const CCamp* b, int months)
{
    int i, j;
    if (positions(a, b, i, j))
        m_relations[i][j].allianceMonths = m_relations[j][i].allianceMonths = months;
}

// The value is held within -100 to 100 here, so callers may pass sums that go beyond. A pair
// without a place in the table is ignored, as in the other setters.
void CCampRelationManager::setRelationValue(const CCamp* a, const CCamp* b, int value)
{
    int i, j;
    if (positions(a, b, i, j))
        m_relations[i][j].relationValue = m_relations[j][i].relationValue = std::clamp(value, -100, 100);
}

void CCampRelationManager::setTempValue(const CCamp* a, const CCamp* b, int months)
{
    int i, j;
    if (positions(a, b, i, j))
        m_relations[i][j].tempValue = m_relations[j][i].tempValue = months;
}

void CCampRelationManager::setArmisticeMonths(const CCamp* a, const CCamp* b, int months)
{
    int i, j;
    if (positions(a, b, i, j))
        m_armistice[i][j] = m_armistice[j][i] = months;
}

void CCampRelationManager::addCamp(const CCamp* camp)
{
    if (camp && camp->id > 1000)
        return;
    // Existing rows grow by one column before the new row is added, so the new row's length is the
    // old row count plus one and the table stays square. The new camp takes the last position,
    // with 0 armistice months toward all others.
    for (auto& row : m_relations)
        row.emplace_back();
    for (auto& row : m_armistice)
        row.push_back(0);
    m_relations.emplace_back(m_relations.size() + 1);
    m_armistice.emplace_back(m_armistice.size() + 1, 0);
}

void CCampRelationManager::removeCamp(const CCamp* camp)
{
    // The position is looked up in the list of camps in play, so this has to run while the camp is
    // still in it; afterwards the lookup gives -1 and its row would stay.
    const int p = campPosition(camp);
    if (p < 0 || p >= size())
        return;
    m_relations.erase(m_relations.begin() + p);
    // With the row gone, the same position is cut from each remaining row, which moves later camps
    // down by one in both directions.
    for (auto& row : m_relations)
        row.erase(row.begin() + p);
    m_armistice.erase(m_armistice.begin() + p);
    for (auto& row : m_armistice)
        row.erase(row.begin() + p);
}

void CCampRelationManager::clear()
{
    m_relations.clear();
    m_armistice.clear();
}

CCampRelationManager::AttackCost CCampRelationManager::attackCost(const CCamp* attacker, const CCamp* target) const
{
    AttackCost cost;
    if (!CCamp::isValid(attacker) || !CCamp::isValid(target))
        return cost;
    // An alliance is judged first and ends the method, so its cost replaces that of a good
    // relation and is not added to it. Levels 2 and worse cost nothing.
    if (getAllianceState(attacker, target) == 0) {
        cost.allied = true;
        cost.notoriety = 250;
        cost.prestige = -500;
        return cost;
    }
    const int level = getRelationLevel(attacker, target);
    if (level == 0) {
        cost.notoriety = 150;
        cost.prestige = -300;
    } else if (level == 1) {
        cost.notoriety = 100;
        cost.prestige = -200;
    }
    return cost;
}

void CCampRelationManager::onAttackDeclared(const CCamp* attacker, const CCamp* target, bool penalise)
{
    if (!CCamp::isValid(attacker) || !CCamp::isValid(target))
        return;
    if (penalise) {
        if (CGeneral* leader = attacker->getLeader()) {
            // The cost must be worked out before the months are set to -3 below, since that ends
            // the alliance it is based on.
            const AttackCost cost = attackCost(attacker, target);
            if (cost.notoriety) {
                leader->adjustNotoriety(cost.notoriety);
                leader->addPrestige(cost.prestige);
            }
        }
    }
    setAllianceMonths(attacker, target, -3);
    const int v = getRelationValue(attacker, target);
    // A relation already at -20 or lower falls by 20 more, and any better one drops straight to
    // -40: -30 becomes -50, 50 becomes -40, and -90 ends at -100 through the setter's limit.
    setRelationValue(attacker, target, v <= -20 ? v - 20 : -40);
}

// Works on one cell of the pair and copies it to the mirror cell at the end, so it must run once
// per pair; a second run with i and j swapped would count the month twice.
void CCampRelationManager::monthlyPairStep(int i, int j)
{
    const auto& camps = campsInPlay();
    CampPairRelation& cell = m_relations[i][j];
    if (cell.relationValue != 0) {
        // The further apart the two leaders are, the more often the value drifts toward 0: a
        // distance of 75 gives 0.1 + 0.1, a chance of 0.2 each month.
        const float p = compatibilityDistance(camps[i]->getLeader(), camps[j]->getLeader()) / 750.0f + 0.1f;
        if (randomChance(p))
            cell.relationValue = stepTowardZero(cell.relationValue);
    }
    // Positive and negative months both run toward 0, so the -3 set by an attack is used up after
    // three monthly steps.
    if (cell.allianceMonths > 0)
        --cell.allianceMonths;
    else if (cell.allianceMonths < 0)
        ++cell.allianceMonths;
    int& armistice = m_armistice[i][j];
    if (armistice > 0) {
        // The report is made only in the month the count goes from 1 to 0; a negative count runs
        // out without one.
        if (--armistice == 0) {
            char nameA[128], nameB[128], line[1024];
            camps[i]->getName(nameA, sizeof nameA);
            camps[j]->getName(nameB, sizeof nameB);
            formatText(line, sizeof line, CLanguageManager::getInstance()->getText(kArmisticeEndedText), nameA,
                       nameB);
            CReportLog::getInstance()->addReport(nullptr, 4, line, false);
        }
    } else if (armistice < 0) {
        ++armistice;
    }
    if (cell.tempValue > 0)
        --cell.tempValue;
    m_relations[j][i] = cell;
    m_armistice[j][i] = armistice;
}

void CCampRelationManager::endAllianceOfFirstTwo(const std::vector<CCamp*>& camps, bool notice)
{
    int i, j;
    if (camps.size() < 2 || !positions(camps[0], camps[1], i, j))
        return;
    CampPairRelation& cell = m_relations[i][j];
    if (cell.allianceMonths > 0) {
        cell.allianceMonths = 0;
        if (notice)
            allianceEndedNotice = 1;
    }
    // A friendly value is cut to 0 even if there was no alliance, while a negative one stays as it
    // is.
    cell.relationValue = std::min(cell.relationValue, 0);
    m_relations[j][i] = cell;
}

void CCampRelationManager::monthlyUpdate()
{
    // The smaller of the two sizes bounds the loops, so neither the list nor the tables are read
    // past their end. Starting j at i + 1 visits each pair once.
    const auto& camps = campsInPlay();
    const int n = std::min(static_cast<int>(camps.size()), size());
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            monthlyPairStep(i, j);
    // With three camps or fewer left, the computer camps may not stay allied with each other. If
    // fewer than two of them remain, the call returns without effect.
    if (camps.size() <= 3) {
        std::vector<CCamp*> computer;
        for (CCamp* camp : camps)
            if (!camp->isPlayerCamp())
                computer.push_back(camp);
        endAllianceOfFirstTwo(computer, false);
    }
    // Between the last two camps the alliance ends whoever plays them, and this time the notice is
    // set if one was running.
    if (camps.size() == 2)
        endAllianceOfFirstTwo(camps, true);
}

void CCampRelationManager::save(CTextBuffer& buffer) const
{
    const auto& camps = campsInPlay();
    const int n = std::min(static_cast<int>(camps.size()), size());
    char line[1024];
    buffer.appendText("<camprelationship>\n");
    // Only the half above the diagonal is written, as the other half repeats it. Camps are named
    // by id because positions can differ when the data is loaded.
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            const CampPairRelation& cell = m_relations[i][j];
            formatText(line, sizeof line,
                       "\t<item campId1=\"%d\" campId2=\"%d\" month=\"%d\" value=\"%d\" tempvalue = \"%d\" />\n",
                       camps[i]->id, camps[j]->id, cell.allianceMonths, cell.relationValue, cell.tempValue);
            buffer.appendText(line);
        }
    buffer.appendText("</camprelationship>\n");
    buffer.appendText("<camparmistice>\n");
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            formatText(line, sizeof line, "\t<item1 campId3=\"%d\" campId4=\"%d\" month1=\"%d\" />\n", camps[i]->id,
                       camps[j]->id, m_armistice[i][j]);
            buffer.appendText(line);
        }
    buffer.appendText("</camparmistice>\n");
}

void CCampRelationManager::loadRelations(const CXMLNode& element)
{
    CCampManager* manager = CCampManager::getInstance();
    for (CXMLNode item = element.firstChild("item"); item; item = item.nextSiblingNamed("item")) {
        const char* id1 = item.attribute("campId1");
        const char* id2 = item.attribute("campId2");
        const char* month = item.attribute("month");
        const char* value = item.attribute("value");
        // An entry without its camps or values would silently set a pair to 0: it is skipped.
        if (!id1 || !id2 || !month || !value) {
            cocos2d::log("camp relations: an item lacks a camp, month or value and is skipped");
            continue;
        }
        const CCamp* a = manager->findCampById(textToInt(id1));
        const CCamp* b = manager->findCampById(textToInt(id2));
        setAllianceMonths(a, b, textToInt(month));
        setRelationValue(a, b, textToInt(value));
        // Unlike the other attributes, tempvalue may be missing; the pair then gets 0.
        const char* temp = item.attribute("tempvalue");
        setTempValue(a, b, temp ? textToInt(temp) : 0);
    }
}

void CCampRelationManager::loadArmistice(const CXMLNode& element)
{
    CCampManager* manager = CCampManager::getInstance();
    for (CXMLNode item = element.firstChild("item1"); item; item = item.nextSiblingNamed("item1")) {
        const char* id3 = item.attribute("campId3");
        const char* id4 = item.attribute("campId4");
        const char* month = item.attribute("month1");
        if (!id3 || !id4 || !month) {
            cocos2d::log("camp armistices: an item lacks a camp or month and is skipped");
            continue;
        }
        // The setter fills both halves, so one item per pair is enough, and it drops a pair whose
        // camps have no place in the table.
        setArmisticeMonths(manager->findCampById(textToInt(id3)), manager->findCampById(textToInt(id4)),
                           textToInt(month));
    }
}
