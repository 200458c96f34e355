// Which city is selected on the world map and who hears of a click, with the handlers put aside while a
// city-picking screen runs.
#include "world/CCityManager.h"

#include "ui/UIButton.h"

void CCityManager::setSelectedCity(CCity* city)
{
    m_selectedCity = city;
    if (city == nullptr || city->getMapNode() == nullptr || !city->getMapNode()->isTouchEnabled())
        return;
    if (m_mainCityHandler)
        m_mainCityHandler->invoke(city);
}

void CCityManager::setClickedCity(CCity* city)
{
    if (city != nullptr && m_selectedCity == city)
        return;
    m_selectedCity = city;
    if (m_worldCityHandler)
        m_worldCityHandler->invoke(city);
}

void CCityManager::pushClickHandlers()
{
    // A push that was never popped: its saved handlers are dropped.
    m_savedHandlers = std::make_unique<SavedHandlers>();
    m_savedHandlers->worldCity = std::move(m_worldCityHandler);
    m_savedHandlers->mainCity = std::move(m_mainCityHandler);
    m_savedHandlers->camp = std::move(m_campHandler);
    m_savedHandlers->worldScreen = std::move(m_worldScreenHandler);
}

void CCityManager::popClickHandlers()
{
    if (!m_savedHandlers) {
        m_worldCityHandler.reset();
        m_mainCityHandler.reset();
        m_campHandler.reset();
        m_worldScreenHandler.reset();
        return;
    }
    m_worldCityHandler = std::move(m_savedHandlers->worldCity);
    m_mainCityHandler = std::move(m_savedHandlers->mainCity);
    m_campHandler = std::move(m_savedHandlers->camp);
    m_worldScreenHandler = std::move(m_savedHandlers->worldScreen);
    m_savedHandlers.reset();
}
