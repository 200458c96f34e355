/*
 * Gives both sides their morale gain in a fixed sequence: collect the units and gains, show the
 * speech if the first side has a commanding unit, apply the gains, then hold for 1500 ms. Step
 * goes from 0 to 2 to 3 with a speaker and straight from 0 to 3 without one. The unit and general
 * pointers gathered at the start are kept raw, so they must stay valid while the illustration is
 * open.
 */
#include "map/action/COpeninginSpiration.h"
#include "map/BattlePacing.h"

#include "common/Delegate.h"
#include "common/FormatText.h"
#include "common/GlobalNode.h"
#include "common/IllustrationManager.h"
#include "common/LanguageManager.h"
#include "common/TextById.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "map/CBattleFieldMessageManager.h"
#include "map/CMapLayer.h"

#include <algorithm>

namespace {

constexpr int kWaitMs = 1500;
constexpr int kTacticAddress = 9;
constexpr int kArmyTypeUnlogged = 51;

MilitaryAptitudeReader s_reader = nullptr;

bool addresses(const CMapSprite& unit)
{
    return unit.m_armyClass >= 1 && unit.m_armyClass <= 3;
}

bool isCommanding(const CMapSprite& unit)
{
    return unit.m_member && unit.m_member->m_commander != 0;
}

// Answers null for an id of 0 or less; the commander then counts as aptitude 0 and still earns the
// minimum gain.
const CGeneral* mainGeneralOf(const CMapSprite& unit)
{
    const int id = unit.MainGeneralId();
    return id > 0 ? CGeneralManager::getInstance()->getGeneral(id) : nullptr;
}

} // namespace

MilitaryAptitudeReader setMilitaryAptitudeReader(MilitaryAptitudeReader reader)
{
    MilitaryAptitudeReader previous = s_reader;
    s_reader = reader;
    return previous;
}

int militaryAptitude(const CGeneral& general)
{
    return s_reader ? s_reader(general) : 0;
}

int COpeninginSpiration::GainFor(int aptitude)
{
    // Integer division: aptitude 100 gives 110 / 5 - 10 = 12, while 59 gives 69 / 5 = 13, less 10,
    // the minimum 3; 60 is the first value to give 4.
    return std::max(3, (aptitude + 10) / 5 - 10);
}

void COpeninginSpiration::Start()
{
    m_started = true;
    m_units.clear();
    m_layer = CMapLayer::GetCurrent();
    m_hasSpeaker = 0;
    // A side with no commanding unit keeps the gain 0, though its other units are still listed.
    m_gain = {};
    m_speaker = nullptr;
    if (m_layer == nullptr)
        return;
    const std::vector<CMapSprite*>& units = m_layer->UnitSprites();
    for (int side : {kSideFirst, kSideSecond}) {
        // The commander first, then the side's other fighting units, in the list's order.
        for (CMapSprite* unit : units) {
            if (unit->m_side != side || !addresses(*unit) || !isCommanding(*unit))
                continue;
            m_units.push_back(unit);
            const CGeneral* general = mainGeneralOf(*unit);
            m_gain[static_cast<std::size_t>(side)] = GainFor(general ? militaryAptitude(*general) : 0);
            if (side == kSideFirst) {
                m_speaker = general;
                m_hasSpeaker = 1;
            }
            // The first commanding unit alone sets the side's gain, and the loop below skips
            // commanding units, so it is not listed twice.
            break;
        }
        for (CMapSprite* unit : units)
            if (unit->m_side == side && addresses(*unit) && !isCommanding(*unit))
                m_units.push_back(unit);
    }
}

void COpeninginSpiration::WriteText(const TIllustrationInfo* page, char* buffer, int size) const
{
    if (page == nullptr || buffer == nullptr || size <= 0 || page->TextID != kSpeechText || m_speaker == nullptr)
        return;
    char name[256] = {};
    m_speaker->getFullName(name, sizeof name);
    formatTextBlankMissing(buffer, static_cast<std::size_t>(size), textById(kSpeechText), name,
                           textById(kSpeechTailText));
}

int COpeninginSpiration::Step(CMapLayer*, float)
{
    if (!m_started)
        Start();
    CIllustrationManager* illustrations = CIllustrationManager::getInstance();
    switch (m_step) {
    case 0:
        if (m_hasSpeaker == 1) {
            using Writer = galehold::CFunctionDelegate<const TIllustrationInfo*, char*, int>;
            // The writer captures this, so the action must outlive the illustration; step 2 clears
            // the callback before the gains are applied.
            illustrations->setTextCallback(new Writer(
                [this](const TIllustrationInfo* page, char* buffer, int size) { WriteText(page, buffer, size); }));
            illustrations->showIllustration(kIllustration);
            m_step = 2;
            return 0;
        }
        ApplyGains();
        return 0;
    case 2:
        if (!illustrations->isIllustrationDone())
            return 0;
        illustrations->clearTextCallback();
        ApplyGains();
        return 0;
    case 3:
        if (elapsedMilliseconds() < m_wakeTime)
            return 0;
        m_step = 0;
        return kDone;
    default:
        m_step = 0;
        return kDone;
    }
}

void COpeninginSpiration::ApplyGains()
{
    CBattleFieldMessageManager* log = CBattleFieldMessageManager::getInstance();
    for (CMapSprite* unit : m_units) {
        const int gain = Gain(unit->m_side);
        if (addresses(*unit)) {
            if (isCommanding(*unit)) {
                log->LogAttackKind(unit, kTacticAddress);
                log->LogMoraleGain(unit, gain);
            } else if (unit->m_armyType != kArmyTypeUnlogged) {
                log->LogMoraleGain(unit, gain);
            }
        }
        // Outside the log conditions, so a non-commanding unit of army type 51 gains morale
        // without a log line.
        if (unit->m_member)
            unit->m_member->addMorale(gain);
    }
    m_step = 3;
    m_wakeTime = BattlePauseEnd(kWaitMs);
}
