/*
 * Writes an automatic fight into the save text and rebuilds it from parsed XML in two passes. The
 * save names works by the id of their general. The first pass, loadFight, finds the attacker and
 * the defender at once but keeps the reinforcements only as ids; the second, restoreAfterLoad,
 * turns those ids into works and lets the statistics bind their units. The second pass therefore
 * has to wait until the generals have their works back.
 */
#include "base/CCConsole.h"
#include "common/LanguageManager.h"
#include "common/TextBuffer.h"
#include "common/XMLDocment.h"
#include "common/XmlEscape.h"
#include "game/CAutoFightWorkInterface.h"
#include "game/CCombatStatistics.h"
#include "general/CWork.h"
#include "game/works/WorkSaveText.h"
#include "general/CGeneral.h"

#include <algorithm>

namespace {

// What a save may hold: a fight lasts days, never years, and positions are battlefield sides.
constexpr int kMaxFightDays = 100000;

// Writes -1 for no work, which savedWork turns back into null, so a fight without a defender
// survives saving and loading.
int workId(const CWork* work)
{
    return work ? work->getGeneralId() : -1;
}

// Goes through the general, so it gives the work that general holds at the moment of the call. An
// unknown general or one without a work gives null, and callers must expect that.
CWork* savedWork(int id, const char* what)
{
    if (id < 0)
        return nullptr;
    CGeneral* general = worksave::savedGeneral(id, what);
    return general ? general->getWork() : nullptr;
}

// A reinforcement read back must still be an engaged march of type 6 or 7.
CWork* checkedReinforcement(int id, const CWork* fighting)
{
    CWork* work = savedWork(id, "automatic fight reinforcement");
    // A work must not reinforce itself: settle would make it leave the fight twice, once as the
    // fighter and once as the reinforcement.
    if (!work || work == fighting)
        return nullptr;
    // A march that fails the test is only dropped. The fight goes on without it, since settle
    // accepts a null reinforcement.
    if ((work->getType() != 6 && work->getType() != 7) || work->getState() != 2) {
        cocos2d::log("automatic fight: reinforcement %d is no engaged march any more; dropped", id);
        return nullptr;
    }
    return work;
}

} // namespace

void CAutoFightWorkInterface::saveFight(CTextBuffer& out, const char* elementName,
                                        const CTextBuffer* fieldElement) const
{
    worksave::appendf(out,
                      "      <%s type=\"%d\"attackwork=\"%d\"beattackwork=\"%d\"fightresult=\"%d\"fightday=\"%d\""
                      "totalfightday=\"%d\"attackworkposition=\"%d\"beattackworkposition=\"%d\"bfmap=\"%d\""
                      "battlename=\"%s\"citydefence=\"%d\"battlearea=\"%d\"battletype=\"%d\">\n",
                      elementName, m_type, workId(m_attacker), workId(m_defender), m_fightResult, m_fightDay,
                      m_totalFightDay, m_attackerPosition, m_defenderPosition, m_bfMap,
                      escapeXmlText(m_battleName).c_str(), m_cityDefence, m_battleArea, m_battleType);
    // With no reinforcement the child is left out, and loadFight reads its absence as id -1.
    if (m_attackerReinforcement)
        worksave::appendf(out, "          <attackworkreinforcements id=\"%d\"/>\n", workId(m_attackerReinforcement));
    if (m_defenderReinforcement)
        worksave::appendf(out, "          <beattackworkreinforcements id=\"%d\"/>\n", workId(m_defenderReinforcement));
    // The caller's text goes in as it stands, so it must already be complete, escaped XML; null or
    // empty adds nothing.
    if (fieldElement && fieldElement->size() > 0)
        out.append(fieldElement->data(), fieldElement->size());
    if (m_statistics)
        m_statistics->save(out);
    worksave::appendf(out, "      </%s>\n", elementName);
}

bool CAutoFightWorkInterface::loadFight(const CXMLNode& element)
{
    using worksave::intAttribute;
    // Every value but 1 becomes 0, so settle's siege test (type 1) has just two cases to tell
    // apart.
    m_type = intAttribute(element, "type") == 1 ? 1 : 0;
    m_attacker = savedWork(intAttribute(element, "attackwork", -1), "automatic fight attacker");
    m_defender = savedWork(intAttribute(element, "beattackwork", -1), "automatic fight defender");
    // Only the attacker is required. A null defender is a valid state that settle handles.
    if (!m_attacker) {
        cocos2d::log("automatic fight: no attacker in the save; the fight is dropped");
        return false;
    }
    m_fightResult = intAttribute(element, "fightresult", kUndecided);
    // Day counts are held to the range: a saved 250000 becomes 100000 and -3 becomes 0.
    m_fightDay = std::clamp(intAttribute(element, "fightday", 1), 0, kMaxFightDays);
    m_totalFightDay = std::clamp(intAttribute(element, "totalfightday"), 0, kMaxFightDays);
    // Positions stay within 0 to 3, the range sectorOfAngle produces.
    m_attackerPosition = std::clamp(intAttribute(element, "attackworkposition"), 0, 3);
    m_defenderPosition = std::clamp(intAttribute(element, "beattackworkposition"), 0, 3);
    m_bfMap = intAttribute(element, "bfmap");
    const char* name = element.attribute("battlename");
    m_battleName = name ? name : "";
    // A text id takes precedence over the literal name and is looked up in the language manager.
    // saveFight writes only the literal name.
    if (const char* nameId = element.attribute("battlenameid"))
        m_battleName = CLanguageManager::getInstance()->getTextForIdText(nameId);
    if (m_battleName.size() > static_cast<std::size_t>(kMaxBattleName))
        m_battleName.resize(kMaxBattleName);
    m_cityDefence = intAttribute(element, "citydefence");
    m_battleArea = intAttribute(element, "battlearea");
    m_battleType = intAttribute(element, "battletype", -1);
    // Saved reinforcements are read back, so a fight loaded from a save goes on as it stood.
    CXMLNode joined = element.firstChild("attackworkreinforcements");
    // Only the id is noted here, as the reinforcement's general may not have its work yet.
    m_loadedAttackerReinforcement = joined ? intAttribute(joined, "id", -1) : -1;
    joined = element.firstChild("beattackworkreinforcements");
    m_loadedDefenderReinforcement = joined ? intAttribute(joined, "id", -1) : -1;
    m_attackerReinforcement = nullptr;
    m_defenderReinforcement = nullptr;
    // Statistics are made even when the save holds none; load then returns early and the fight
    // starts with empty counters.
    m_statistics = std::make_unique<CCombatStatistics>();
    m_statistics->load(element);
    return true;
}

void CAutoFightWorkInterface::restoreAfterLoad()
{
    if (m_statistics)
        m_statistics->bindWorks();
    // Runs after loadFight has set m_attacker, which the check against self-reinforcement compares
    // with.
    if (m_loadedAttackerReinforcement >= 0)
        m_attackerReinforcement = checkedReinforcement(m_loadedAttackerReinforcement, m_attacker);
    if (m_loadedDefenderReinforcement >= 0)
        m_defenderReinforcement = checkedReinforcement(m_loadedDefenderReinforcement, m_defender);
    // With the ids back at -1, a repeated call leaves the reinforcements as they are by then.
    m_loadedAttackerReinforcement = -1;
    m_loadedDefenderReinforcement = -1;
}
