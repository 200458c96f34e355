/*
 * Carries an attack order from the choice of two cities to a marching force, as a task stepped by
 * Update(). The states run from source pick to target pick to waiting; the answers of the warning
 * box and the dispatch screen arrive as callbacks that write m_targetStep, which a later pass of
 * Update() reads. The callbacks start no march themselves: startAttack() sends the leader, then
 * end() sends the joint cities and detaches the flow from the screen.
 */
#include "city/CBattleOperatFlow.h"

#include "city/CMilitaryUI.h"
#include "city/JointAttacks.h"

#include "common/Delegate.h"
#include "common/TaskManager.h"
#include "general/CGeneral.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/dialogs/FriendlyAttackQuery.h"
#include "vm/CCampVMManager.h"
#include "world/CCity.h"

namespace {

constexpr int kPickMode = 37;
constexpr int kPanelKind = 0;
constexpr int kSourceHint = 4;
constexpr int kTargetHint = 3;
constexpr int kMarchWork = 6;

enum State { kStart = 0, kSourcePick = 1, kTargetPick = 2, kWaiting = 3 };

} // namespace

CBattleOperatFlow* CBattleOperatFlow::start()
{
    auto* flow = new CBattleOperatFlow();
    CTaskManager::getInstance()->addTask(flow);
    return flow;
}

void CBattleOperatFlow::startSourcePick()
{
    Pick pick{kPickMode, kPanelKind, kSourceHint, CMilitaryUI::sourceCandidates()};
    setUpPick(true, pick);
}

void CBattleOperatFlow::startTargetPick()
{
    // The candidates are worked out from m_source, so this must run after the source pick has
    // settled it.
    Pick pick{kPickMode, kPanelKind, kTargetHint, {}};
    CMilitaryUI::collectAttackTargets(m_source, pick.candidates);
    setUpPick(false, pick);
}

int CBattleOperatFlow::Update(float)
{
    // The loop lets a change of state take effect within the same frame: continue runs the next
    // state at once, while returning 0 waits for the next call.
    for (;;) {
        switch (m_state) {
        case kStart:
            m_joint1 = nullptr;
            m_troops.count = 0;
            startSourcePick();
            m_state = kSourcePick;
            continue;
        case kSourcePick:
            switch (stepSourcePick()) {
            case SourceOutcome::Wait:
                return 0;
            case SourceOutcome::TargetPick:
                startTargetPick();
                m_state = kTargetPick;
                continue;
            case SourceOutcome::Restart:
                m_state = kStart;
                continue;
            case SourceOutcome::End:
                // Leaves the inner switch alone and lands on the return below it, which finishes
                // the task.
                break;
            }
            return end();
        case kTargetPick: {
            const int c = m_confirm;
            if (c == kConfirm) {
                m_targetStep = kDecided;
                m_confirm = kConfirmNone;
            } else if (c == kConfirmBack) {
                m_targetStep = kBack;
                m_confirm = kConfirmNone;
            }
            // Read once, so that the tests below all judge the same step even if restore() or
            // back() changes m_targetStep.
            const int t = m_targetStep;
            if (t == kClosed)
                restore();
            else if (t == kBack)
                back();
            if (t == kPicking)
                return 0;
            if (t == kDecided) {
                confirmTarget();
                m_state = kWaiting;
                continue;
            }
            if (t == kBack) {
                // Both steps go back to picking before the restart, so that the old kBack does not
                // reach the new picks.
                m_sourceStep = m_targetStep = kPicking;
                m_state = kStart;
                continue;
            }
            return end();
        }
        default:
            // Here kDecided means that no answer has come yet. A callback replaces it with
            // kComposed or kDeclined; openDispatch() may have set kDeclined already, and then the
            // flow ends in the same frame.
            if (m_targetStep == kDecided)
                return 0;
            if (m_targetStep == kComposed)
                startAttack();
            return end();
        }
    }
}

void CBattleOperatFlow::confirmTarget()
{
    if (isFriendlyTarget(m_source, m_target) && warnFriendlyAttack(m_source, m_target)) {
        if (CQueryMissionUI* box = CQueryMissionUI::getInstance())
            box->setResultCallback([this](int answer) { onAttackAnswer(answer); });
        // The choice now lies with onAttackAnswer(). m_targetStep stays kDecided meanwhile, which
        // keeps Update() waiting.
        return;
    }
    openDispatch();
}

void CBattleOperatFlow::openDispatch()
{
    CMilitaryUI* screen = CMilitaryUI::getInstance();
    if (screen == nullptr) {
        m_targetStep = kDeclined;
        return;
    }
    screen->prepareAttack(m_source, m_target);
    CMilitaryUI::ResultDelegate* delegate = galehold::newDelegate(this, &CBattleOperatFlow::onTroopsDispatched);
    // Kept so that end() can have the screen drop exactly this delegate, which points at the flow.
    m_dispatchDelegate = delegate;
    screen->setResultDelegate(delegate);
    // A screen closed without a dispatch sends nobody: the flow hears it and ends.
    screen->setCloseReturn([this] { onTroopsDispatched(CTroops(), nullptr, nullptr); });
    screen->show();
}

void CBattleOperatFlow::onAttackAnswer(int answer)
{
    if (CQueryMissionUI* box = CQueryMissionUI::getInstance())
        box->closeQuery();
    restore();
    if (answer == 1)
        openDispatch();
    else
        m_targetStep = kDeclined;
}

void CBattleOperatFlow::onTroopsDispatched(const CTroops& troops, CCity* joint1, CCity* joint2)
{
    restore();
    if (CMilitaryUI* screen = CMilitaryUI::existing()) {
        // The flow goes when it ends: the screen keeps nothing that points at it.
        screen->setCloseReturn(nullptr);
        screen->close();
    }
    if (troops.getCount() == 0) {
        // An empty force, such as the one the close callback passes, counts as declining.
        m_targetStep = kDeclined;
        return;
    }
    // The force is only stored here; the march starts when Update() finds kComposed.
    m_troops = troops;
    m_joint1 = joint1;
    m_joint2 = joint2;
    m_targetStep = kComposed;
}

void CBattleOperatFlow::startAttack()
{
    CGeneral* leader = m_troops.getLeader();
    if (m_troops.getCount() == 0 || leader == nullptr || m_target == nullptr)
        return;
    leader->startAttackCityWork(m_target, m_troops);
    if (!m_target->isPlayerCity())
        CCampVMManager::getInstance()->requestReinforcements(m_target);
    refreshDesk();
}

int CBattleOperatFlow::end()
{
    unbind();
    if (CMilitaryUI* screen = CMilitaryUI::existing())
        screen->dropResultDelegate(m_dispatchDelegate);
    m_dispatchDelegate = nullptr;
    CGeneral* leader = m_troops.getLeader();
    // The joint cities follow only when the leader's work is of the march type. After a decline or
    // a closed pick the count is still the 0 set in kStart, so nobody is sent.
    if (m_troops.getCount() > 0 && leader && leader->getWork()->getType() == kMarchWork)
        launchJointAttacks(m_target, m_joint1, m_joint2);
    m_state = kStart;
    return TASK_FINISHED;
}

void CBattleOperatFlow::onTargetClose()
{
    COperationFlow::onTargetClose();
    m_joint1 = nullptr;
}
