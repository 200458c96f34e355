#include "city/COperationFlow.h"

#include "bigmap/CWorldMapNodes.h"
#include "city/CMainUI.h"
#include "city/MilitaryLinks.h"

#include "common/Delegate.h"
#include "world/CCityManager.h"

COperationFlow::COperationFlow()
{
    m_troops.reset();
}

COperationFlow::~COperationFlow()
{
    // A flow dropped while it still holds the map's handlers gives them back.
    if (m_bound)
        unbind();
}

void COperationFlow::setUpPick(bool sourcePick, const Pick& pick)
{
    militaryui::IWorldPicks& picks = militaryui::worldPicks();
    if (sourcePick) {
        picks.clearSelection();
        m_confirm = kConfirmNone;
    }
    // The source's pick gives the desk back as it closes, so the target's pick puts it aside again: a desk
    // left over the map would take the clicks meant for its cities.
    if (CMainUI* desk = CMainUI::existing(); desk && (sourcePick || desk->isVisible()))
        desk->hideForWorld();
    picks.open(pick.mode, pick.stepHint, nullptr);
    picks.setSelectionCities(m_source, m_target, pick.panelKind);
    picks.setConfirmEnabled(m_source && m_target);
    CCityManager* cities = CCityManager::getInstance();
    CWorldMapNodes::getInstance()->enableOnlyCities(pick.candidates);
    // A second pick before the first gave the map back: the map's own handlers are put aside once only.
    if (m_bound)
        cities->popClickHandlers();
    cities->pushClickHandlers();
    cities->setWorldCityHandler(picks.newCityMarker());
    if (sourcePick) {
        cities->setMainCityHandler(galehold::newDelegate(this, &COperationFlow::onSourcePicked));
        picks.setControls([this] { onSourceClose(); }, [this] { onSourceBack(); },
                          [this](int code) { setConfirmCode(code); });
    } else {
        cities->setMainCityHandler(galehold::newDelegate(this, &COperationFlow::onTargetPicked));
        picks.setControls([this] { onTargetClose(); }, [this] { onTargetBack(); },
                          [this](int code) { setConfirmCode(code); });
    }
    m_bound = true;
}

void COperationFlow::restore()
{
    CCityManager* cities = CCityManager::getInstance();
    if (m_bound)
        cities->popClickHandlers();
    m_bound = false;
    militaryui::worldPicks().close();
    if (CMainUI* desk = CMainUI::existing())
        desk->backToMainScreen();
    CWorldMapNodes::getInstance()->enableAllCities();
}

void COperationFlow::back()
{
    CCityManager* cities = CCityManager::getInstance();
    if (m_bound)
        cities->popClickHandlers();
    m_bound = false;
    CWorldMapNodes::getInstance()->enableAllCities();
    militaryui::IWorldPicks& picks = militaryui::worldPicks();
    picks.clearSelection();
    picks.disableFilterButton();
}

void COperationFlow::unbind()
{
    // Only the flow's own handlers go: once a pick has given the map back, the handlers are the map's again.
    if (m_bound)
        CCityManager::getInstance()->popClickHandlers();
    m_bound = false;
    militaryui::worldPicks().setControls(nullptr, nullptr, nullptr);
}

void COperationFlow::refreshPanel(int panelKind)
{
    militaryui::IWorldPicks& picks = militaryui::worldPicks();
    picks.setSelectionCities(m_source, m_target, panelKind);
    picks.setConfirmEnabled(m_source && m_target);
}

void COperationFlow::refreshDesk()
{
    if (CCity* capital = CMainUI::playerCapital())
        if (CMainUI* desk = CMainUI::existing())
            desk->refreshForCity(capital);
}

void COperationFlow::onSourcePicked(CCity* city)
{
    m_source = city;
    m_sourceStep = kDecided;
    refreshPanel(0);
}

void COperationFlow::onTargetPicked(CCity* city)
{
    m_target = city;
    m_targetStep = kPicking;
    refreshPanel(0);
}

void COperationFlow::onSourceBack()
{
    m_sourceStep = kBack;
    m_source = m_target = nullptr;
}

void COperationFlow::onTargetBack()
{
    m_targetStep = kBack;
    m_source = m_target = nullptr;
}

void COperationFlow::onSourceClose()
{
    m_sourceStep = kClosed;
    m_source = m_target = nullptr;
}

void COperationFlow::onTargetClose()
{
    m_targetStep = kClosed;
    m_source = m_target = nullptr;
}

COperationFlow::SourceOutcome COperationFlow::stepSourcePick()
{
    const int s = m_sourceStep;
    if (s == kDecided || s == kClosed)
        restore();
    else if (s == kBack)
        back();
    if (s == kPicking)
        return SourceOutcome::Wait;
    if (s == kDecided)
        return SourceOutcome::TargetPick;
    if (s == kBack) {
        m_sourceStep = m_targetStep = kPicking;
        return SourceOutcome::Restart;
    }
    return SourceOutcome::End;
}
