/*
 * Plays out a duel between one general from each of two units as a small step machine. The opening
 * step picks the generals, notes their health and hands the duel screen a callback that fills a
 * shared result cell. Later steps poll that cell, where 0 means no answer yet, and settle once it
 * holds a code. Settling turns the code into morale changes or a taken general, then checks both
 * generals for new wounds. SetUnits has to run before the first step, or the action ends at once.
 */
#include "map/CSoloAction.h"

#include "general/CGeneral.h"
#include "map/BattleMapCore.h"
#include "map/CBattleFieldMessageManager.h"
#include "map/IBattleDuelScreen.h"

using namespace followups;

namespace {

constexpr int kStepWaiting = 5;
constexpr int kDuelAbility = 8;

IBattleDuelScreen s_defaultScreen;
IBattleDuelScreen* s_screen = nullptr;

bool notCommander(const CMapSprite& unit)
{
    return unit.m_isCommander == 0 && !(unit.m_member && unit.m_member->m_commander);
}

// The loser's loss of morale logs itself; the winner's unit takes heart in the log.
void swingMorale(CMapSprite& unit, int n)
{
    unit.ChangeMorale(n);
    if (n > 0)
        CBattleFieldMessageManager::getInstance()->LogMoraleGain(&unit, n);
}

// A general whose health got worse in the duel holds it against his opponent, both ways.
void blameWound(CGeneral* wounded, int before, CGeneral* opponent)
{
    // A higher state is worse, and only a rise during the duel counts, so an old wound brings no
    // grudge. Going from 2 to 3 passes -15, going from 2 to 4 passes -30.
    if (wounded == nullptr || wounded->getHealthState() <= before)
        return;
    WorsenRelations(wounded, opponent, wounded->getHealthState() > 3 ? -30 : -15);
}

} // namespace

IBattleDuelScreen* battleDuelScreen()
{
    return s_screen ? s_screen : &s_defaultScreen;
}

IBattleDuelScreen* setBattleDuelScreen(IBattleDuelScreen* screen)
{
    IBattleDuelScreen* previous = s_screen;
    s_screen = screen;
    return previous;
}

void CSoloAction::SetUnits(CMapSprite* first, CMapSprite* second)
{
    m_first.Link(first);
    m_second.Link(second);
    m_set = first != nullptr && second != nullptr;
}

int CSoloAction::Step(CMapLayer*, float)
{
    // Checked on each step because a unit can vanish while the duel screen is up; Settle relies on
    // this when it dereferences both links.
    if (!m_set || m_first.Get() == nullptr || m_second.Get() == nullptr)
        return Done();
    switch (m_step) {
    case 0:
        return Open();
    case kStepWaiting:
        return Settle();
    default:
        return Done();
    }
}

int CSoloAction::Open()
{
    CMapSprite& first = *m_first.Get();
    CMapSprite& second = *m_second.Get();
    m_firstGeneral = BestGeneral(&first, kDuelAbility);
    m_secondGeneral = BestGeneral(&second, kDuelAbility);
    if (m_firstGeneral == nullptr || m_secondGeneral == nullptr)
        return Done();
    m_firstHealth = m_firstGeneral->getHealthState();
    m_secondHealth = m_secondGeneral->getHealthState();
    CBattleFieldMessageManager::getInstance()->LogDuelStart(m_firstGeneral, m_secondGeneral);
    m_result = std::make_shared<int>(0);
    IBattleDuelScreen* screen = battleDuelScreen();
    screen->HideBattleScreen();
    m_step = kStepWaiting;
    // The callback holds only a weak pointer, so an answer that comes after this action is
    // destroyed finds no cell and writes nothing.
    std::weak_ptr<int> result = m_result;
    screen->ShowDuelReady(m_firstGeneral, notCommander(first), m_secondGeneral, notCommander(second),
                          [result](int code) {
                              if (auto slot = result.lock())
                                  *slot = code;
                          });
    // Picks up an answer the screen gave before ShowDuelReady returned.
    return Settle();
}

int CSoloAction::Settle()
{
    if (m_result == nullptr || *m_result == 0)
        return 0;
    battleDuelScreen()->BringBattleScreenToFront();
    Apply(*m_result, *m_first.Get(), *m_second.Get());
    blameWound(m_firstGeneral, m_firstHealth, m_secondGeneral);
    blameWound(m_secondGeneral, m_secondHealth, m_firstGeneral);
    return Done();
}

void CSoloAction::Apply(int result, CMapSprite& first, CMapSprite& second)
{
    CBattleFieldMessageManager* log = CBattleFieldMessageManager::getInstance();
    switch (result) {
    case 1:
        log->LogDuelResult1(m_firstGeneral);
        swingMorale(first, -kMoraleSwing);
        swingMorale(second, kMoraleSwing);
        break;
    case 3:
        log->LogDuelResult3(m_firstGeneral);
        swingMorale(first, kMoraleSwing);
        swingMorale(second, -kMoraleSwing);
        break;
    case 4:
        // The call is made on the unit that takes the general; the argument is the unit that loses
        // him.
        second.LoseGeneral(&first, m_firstGeneral->getId());
        break;
    case 5:
        first.LoseGeneral(&second, m_secondGeneral->getId());
        break;
    default:
        // A drawn or broken-off duel changes no morale.
        break;
    }
}
