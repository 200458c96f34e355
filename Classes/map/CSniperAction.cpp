/*
 * Runs a sniper's shot as an action in two steps. Step 0 picks one of the target's generals,
 * worsens his health and relations, and opens an illustration; step 8 returns 0 until the
 * illustration is done, then ends the action. The caption is written by a callback that outlives
 * Shoot, so step 8 removes it before finishing.
 */
#include "map/CSniperAction.h"

#include "common/Delegate.h"
#include "common/FormatText.h"
#include "common/GameRandom.h"
#include "common/IllustrationManager.h"
#include "common/LanguageManager.h"
#include "common/TextById.h"
#include "general/CGeneral.h"
#include "map/BattleMapCore.h"
#include "map/CBattleFieldMessageManager.h"
#include "map/formulacalc1/FormulaCalc.h"

#include <string>
#include <vector>

using namespace followups;

namespace {

constexpr int kSniperSkill = 33;
constexpr int kShotText = 70;
constexpr int kLightText = 414;
constexpr int kBadText = 415;

std::string nameOf(const CGeneral* general)
{
    // Starts empty, so a null general gives an empty name.
    char name[128] = "";
    if (general)
        general->getFullName(name, sizeof name);
    return name;
}

} // namespace

void CSniperAction::SetUnits(int, CMapSprite* shooter, CMapSprite* target)
{
    m_shooter.Link(shooter);
    m_target.Link(target);
}

int CSniperAction::Step(CMapLayer*, float)
{
    switch (m_step) {
    case 0:
        return Shoot();
    case 8:
        if (!CIllustrationManager::getInstance()->isIllustrationDone())
            return 0;
        CIllustrationManager::getInstance()->clearTextCallback();
        return Done();
    default:
        return Done();
    }
}

int CSniperAction::Shoot()
{
    CMapSprite* shooter = m_shooter.Get();
    CMapSprite* target = m_target.Get();
    std::vector<CGeneral*> candidates;
    for (CGeneral* general : {MainGeneral(target), ViceGeneral(target)})
        if (general)
            candidates.push_back(general);
    // Has to precede the draw, which needs at least one candidate, and the use of
    // target->m_member.
    if (candidates.empty())
        return Done();
    CGeneral* victim = candidates[static_cast<std::size_t>(randomBelow(static_cast<int>(candidates.size())))];
    m_victim = victim;
    // With the skill the wound is severe for certain and RollSnipeChance is not called.
    const bool severe = (shooter && shooter->HasSpecialSkill(kSniperSkill)) || RollSnipeChance(target->m_member);
    const int level = severe ? 4 : 1;
    const int penalty = severe ? -30 : -15;
    // A wound only ever gets worse: a general already worse off stays as he is.
    victim->worsenHealth(level);
    CBattleFieldMessageManager::getInstance()->LogSnipe(shooter, victim, level);
    // Relations suffer with both of the target's generals, not only the victim: two against two
    // makes four calls, each with the full penalty.
    for (CGeneral* own : {MainGeneral(shooter), ViceGeneral(shooter)})
        for (CGeneral* other : {MainGeneral(target), ViceGeneral(target)})
            WorsenRelations(own, other, penalty);
    // The caption tells the victim's state as it is now, not the shot's level.
    const std::string victimName = nameOf(victim), shooterName = nameOf(MainGeneral(shooter));
    using Writer = galehold::CFunctionDelegate<const TIllustrationInfo*, char*, int>;
    CIllustrationManager* illustrations = CIllustrationManager::getInstance();
    // The names are captured as copies because Shoot's locals are gone when the page is written.
    // The victim is captured as a pointer, so his health is read at that moment.
    illustrations->setTextCallback(new Writer([victim, victimName, shooterName](const TIllustrationInfo* page,
                                                                                char* buffer, int size) {
        // The size is checked before the cast below, where a negative int would turn into a huge
        // length.
        if (page == nullptr || buffer == nullptr || size <= 0)
            return;
        formatText(buffer, static_cast<std::size_t>(size), textById(page->TextID), victimName.c_str(),
                   shooterName.c_str(), textById(kShotText),
                   textById(victim->getHealthState() == 1 ? kLightText : kBadText));
    }));
    illustrations->showIllustration(kIllustration);
    m_step = 8;
    return 0;
}
