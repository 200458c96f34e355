#include "city/CTransportOperatFlow.h"

#include "city/CMilitaryUI.h"
#include "city/MilitaryLinks.h"

#include "common/TaskManager.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <algorithm>
#include <deque>

namespace {

constexpr int kPickMode = 35;
constexpr int kPanelKind = 2;
constexpr int kSourceHint = 2;
constexpr int kTargetHint = 1;

enum State { kStart = 0, kSourcePick = 1, kTargetPick = 2, kWaiting = 3 };

// The owner's cities the source reaches by road through the owner's own cities, in id order.
std::vector<CCity*> collectTransportTargets(CCity* source)
{
    std::vector<CCity*> out;
    const CCamp* owner = source ? source->getCityOwner() : nullptr;
    if (owner == nullptr)
        return out;
    std::vector<const CCity*> seen{source};
    std::deque<const CCity*> open{source};
    while (!open.empty()) {
        const CCity* from = open.front();
        open.pop_front();
        for (CCity* next : from->neighbours) {
            if (!next || next->getCityOwner() != owner || std::find(seen.begin(), seen.end(), next) != seen.end())
                continue;
            seen.push_back(next);
            open.push_back(next);
            out.push_back(next);
        }
    }
    std::sort(out.begin(), out.end(), [](const CCity* a, const CCity* b) { return a->id < b->id; });
    return out;
}

} // namespace

CTransportOperatFlow* CTransportOperatFlow::start()
{
    auto* flow = new CTransportOperatFlow();
    CTaskManager::getInstance()->addTask(flow);
    return flow;
}

void CTransportOperatFlow::startSourcePick()
{
    Pick pick{kPickMode, kPanelKind, kSourceHint, {}};
    if (CCamp* player = CCampManager::getInstance()->getPlayerCamp())
        player->collectOtherCities(nullptr, pick.candidates);
    militaryui::worldPicks().resetFilterMode();
    setUpPick(true, pick);
}

void CTransportOperatFlow::startTargetPick()
{
    Pick pick{kPickMode, kPanelKind, kTargetHint, collectTransportTargets(m_source)};
    militaryui::worldPicks().resetFilterMode();
    setUpPick(false, pick);
}

void CTransportOperatFlow::onTargetPicked(CCity* city)
{
    m_target = city;
    m_targetStep = kPicking;
    // The map stays open for the confirmation with no city to click.
    militaryui::worldPicks().resetFilterMode();
    Pick confirmation{kPickMode, kPanelKind, kTargetHint, {}};
    setUpPick(false, confirmation);
}

int CTransportOperatFlow::Update(float)
{
    for (;;) {
        switch (m_state) {
        case kStart:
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
                break;
            }
            return end();
        case kTargetPick: {
            if (m_confirm == kConfirm || m_targetStep == kDecided) {
                m_confirm = kConfirmNone;
                m_targetStep = kDecided;
                restore();
                unbind();
                m_state = kWaiting;
                openTransportPage();
                continue;
            }
            if (m_confirm == kConfirmBack) {
                m_confirm = kConfirmNone;
                m_targetStep = kBack;
            }
            const int t = m_targetStep;
            if (t == kClosed)
                restore();
            else if (t == kBack)
                back();
            if (t == kPicking)
                return 0;
            if (t == kBack) {
                m_sourceStep = m_targetStep = kPicking;
                m_state = kStart;
                continue;
            }
            return end();
        }
        default:
            if (m_targetStep == kDecided)
                return 0;
            if (m_targetStep == kComposed &&
                (m_troops.getCount() > 0 || m_troops.money > 0 || m_troops.food > 0 || !m_captives.empty()))
                startTransport();
            return end();
        }
    }
}

void CTransportOperatFlow::openTransportPage()
{
    m_waiting = true;
    militaryui::transportPage().open(m_source, m_target, [this](const militaryui::TTransportChoice& choice) {
        if (m_waiting)
            onTransportChosen(choice);
    });
}

void CTransportOperatFlow::onTransportChosen(const militaryui::TTransportChoice& choice)
{
    m_waiting = false;
    if (CMilitaryUI* screen = CMilitaryUI::existing())
        screen->close();
    // A page closed without a force sends nothing: the flow ends at its next step.
    if (choice.troops == nullptr) {
        m_targetStep = kDeclined;
        return;
    }
    m_captives.clear();
    m_target = choice.target;
    m_money = choice.money;
    m_food = choice.food;
    m_third = choice.third;
    m_fourth = choice.fourth;
    m_troops = *choice.troops;
    m_troops.money = choice.money;
    m_troops.food = choice.food;
    m_targetStep = kComposed;
    m_captives = choice.captives;
}

void CTransportOperatFlow::startTransport()
{
    CGeneral* leader = m_troops.getLeader();
    if (leader == nullptr || m_target == nullptr)
        return;
    leader->startTransportWork(m_target, m_troops, m_captives, m_fourth, 0);
    refreshDesk();
}

int CTransportOperatFlow::end()
{
    m_waiting = false;
    unbind();
    m_state = kStart;
    return TASK_FINISHED;
}
