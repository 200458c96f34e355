/*
 * Gives the follow-up actions a way to pause between their steps and a set of helpers for a unit's
 * generals. An action stores its next step and a wake time through Wait, and tests Awake when it
 * runs again. The helpers accept a missing unit, member or general and then answer null, an empty
 * name or no change.
 */
#include "map/CFollowUpAction.h"
#include "map/BattlePacing.h"

#include "common/FormatText.h"
#include "common/GlobalNode.h"
#include "common/LanguageManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "map/BattleMapCore.h"

bool CFollowUpAction::Awake() const
{
    return elapsedMilliseconds() >= m_wakeTime;
}

// Returns 0 so that a step can store its successor and leave in one statement.
int CFollowUpAction::Wait(int step, int milliseconds)
{
    m_step = step;
    m_wakeTime = BattlePauseEnd(milliseconds);
    return 0;
}

namespace followups {

namespace {

CGeneral* generalOf(int id)
{
    // Ids of 0 and below mean that the post is empty.
    return id > 0 ? CGeneralManager::getInstance()->getGeneral(id) : nullptr;
}

} // namespace

CGeneral* MainGeneral(const CMapSprite* unit)
{
    return unit && unit->m_member ? generalOf(unit->m_member->MainGeneralId()) : nullptr;
}

CGeneral* ViceGeneral(const CMapSprite* unit)
{
    return unit && unit->m_member ? generalOf(unit->m_member->ViceGeneralId()) : nullptr;
}

CGeneral* BestGeneral(const CMapSprite* unit, int ability)
{
    CGeneral* main = MainGeneral(unit);
    CGeneral* vice = ViceGeneral(unit);
    if (vice == nullptr)
        return main;
    if (main == nullptr || vice->getAbility(ability) >= main->getAbility(ability))
        return vice;
    return main;
}

std::string TextWithName(int textId, const CGeneral* general)
{
    char name[128] = "";
    if (general)
        general->getFullName(name, sizeof name);
    char line[512];
    formatText(line, sizeof line, CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(textId)),
               static_cast<const char*>(name));
    return line;
}

bool AtNormalSpeed()
{
    const IMapLayerQueries* layer = CurrentMapLayer();
    // Without a map layer the speed counts as normal.
    return layer == nullptr || layer->GetBattleSpeed() == 1;
}

void WorsenRelations(CGeneral* a, CGeneral* b, int delta)
{
    // A general who fills both roles keeps no relation to himself. The delta is added as given, so
    // its sign decides the direction.
    if (a == nullptr || b == nullptr || a == b)
        return;
    a->addRelationWith(b, delta);
    b->addRelationWith(a, delta);
}

} // namespace followups
