/*
 * Keeps the strategic AI objects and chooses which of them runs a city's affairs each time
 * runCityAffairs is called. The manager is built on first use with one object already added, and
 * it owns the objects it holds.
 */
#include "ai/CAIManager.h"

#include "ai/AiRuntime.h"
#include "ai/CNewGovernmentAffairsAi.h"
#include "story/CNpcInfoManager.h"
#include "world/CCity.h"

namespace {

CAIManager* g_instance = nullptr;

} // namespace

CAIManager* CAIManager::getInstance()
{
    if (!g_instance)
        g_instance = new CAIManager;
    return g_instance;
}

void CAIManager::destroyInstance()
{
    delete g_instance;
    g_instance = nullptr;
}

CAIManager::CAIManager()
{
    addAffairsAi();
}

CAIManager::~CAIManager() = default;

void CAIManager::addAffairsAi()
{
    m_ais.push_back(std::make_unique<CNewGovernmentAffairsAi>());
}

void CAIManager::clearAis()
{
    m_ais.clear();
}

CAutoAI* CAIManager::ai(int index) const
{
    // An index out of range gives null, so after clearAis runCityAffairs finds no object and stops
    // once the NPC tasks are done.
    return index >= 0 && index < aiCount() ? m_ais[static_cast<std::size_t>(index)].get() : nullptr;
}

int CAIManager::pickAi(const CCity* city) const
{
    // A capital returns before the draw and so leaves the generator where it was; adding a draw
    // here would shift later random results.
    if (city && city->isCapital())
        return 0;
    return aiRandomBelow(aiCount());
}

void CAIManager::runCityAffairs(CAffairs& affairs, CCity* city)
{
    if (!city)
        return;
    CNpcInfoManager::getInstance()->completeCityTasksByAi(city);
    if (CAutoAI* chosen = ai(pickAi(city)))
        chosen->runCityAffairs(affairs, city);
}
