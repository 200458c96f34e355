/*
 * Runs one pick of a city or camp on the world screen: begin opens the screen, narrows the
 * clickable cities and lays its own click handlers over the city manager's; release or end undoes
 * this. The callbacks live in m_request and are looked up at the moment of a click, so controls
 * bound once also serve a restarted session. m_running gates those callbacks, and m_pushed tells
 * whether there are handlers to pop.
 */
#include "city/WorldPickSession.h"

#include "bigmap/CWorldMapNodes.h"
#include "city/MilitaryLinks.h"
#include "common/Delegate.h"

#include <utility>

bool WorldPickSession::begin(PickRequest request)
{
    militaryui::IWorldPicks& picks = militaryui::worldPicks();
    CCityManager* cities = CCityManager::getInstance();
    // A restart runs inside one of the world screen's own controls: those stay bound (they read the request
    // anew on each press), so the control that runs is not replaced under itself.
    const bool restarted = m_running;
    // Must come before the new request is stored: release reads mapClickable of the old one to
    // decide whether to restore map taps.
    if (m_running)
        release();
    m_request = std::move(request);
    m_running = true;
    if (!m_request.mapClickable)
        picks.setMapClickable(false);
    // Copied: the list action may end this session and begin another one before it returns.
    std::function<void()> onList = m_request.onList;
    picks.open(m_request.mode, m_request.stepHint, onList ? [this, onList] {
        if (m_running)
            onList();
    } : std::function<void()>());
    // The list action can end the session inside open. Pushing handlers after that would leave
    // them in place, since release does nothing once m_running is false.
    if (!m_running)
        return false;
    CWorldMapNodes::getInstance()->enableOnlyCities(m_request.eligible);
    cities->pushClickHandlers();
    m_pushed = true;
    cities->setWorldCityHandler(picks.newCityMarker());
    if (m_request.onCity)
        cities->setMainCityHandler(new galehold::CFunctionDelegate<CCity*>([this](CCity* city) {
            // Called through a copy, because the callback may begin another pick, which replaces
            // m_request while the function is still executing.
            std::function<void(CCity*)> call = m_request.onCity;
            if (m_running && call)
                call(city);
        }));
    if (m_request.onCamp)
        cities->setCampHandler(new galehold::CFunctionDelegate<CCamp*>([this](CCamp* camp) {
            std::function<void(CCamp*)> call = m_request.onCamp;
            if (m_running && call)
                call(camp);
        }));
    if (!restarted)
        bindControls();
    return true;
}

void WorldPickSession::bindControls()
{
    militaryui::IWorldPicks& picks = militaryui::worldPicks();
    auto close = [this] {
        std::function<void()> call = m_request.onClose;
        if (m_running && call)
            call();
    };
    if (!m_request.onBack && !m_request.onAnswer) {
        picks.setCancel(close);
        return;
    }
    picks.setControls(close,
                      [this] {
                          std::function<void()> call = m_request.onBack;
                          if (m_running && call)
                              call();
                      },
                      [this](int answer) {
                          std::function<void(int)> call = m_request.onAnswer;
                          if (m_running && call)
                              call(answer);
                      });
}

void WorldPickSession::release()
{
    if (!m_running)
        return;
    // Cleared first, so a second release returns above and the handlers are popped only once.
    m_running = false;
    CCityManager* cities = CCityManager::getInstance();
    // Still false when the session ended inside open, before begin pushed anything; a pop would
    // then remove handlers this session did not put aside.
    if (m_pushed)
        cities->popClickHandlers();
    m_pushed = false;
    CWorldMapNodes::getInstance()->enableAllCities();
    if (!m_request.mapClickable)
        militaryui::worldPicks().setMapClickable(true);
}

void WorldPickSession::end()
{
    if (!m_running)
        return;
    // With m_running already false, a control that fires during close finds the session over and
    // calls nothing.
    release();
    militaryui::IWorldPicks& picks = militaryui::worldPicks();
    picks.close();
}

void WorldPickSession::setEligible(const std::vector<CCity*>& cities)
{
    if (m_running)
        CWorldMapNodes::getInstance()->enableOnlyCities(cities);
}
