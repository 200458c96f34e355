#include "story/CNpcInfoManager.h"

#include "common/GameRandom.h"
#include "general/CGeneralManager.h"
#include "world/CCityManager.h"

CGeneral* CNpcInfo::getGeneral() const
{
    return generalId > 0 ? CGeneralManager::getInstance()->getGeneral(generalId) : nullptr;
}

CNpcInfoManager* CNpcInfoManager::getInstance()
{
    static CNpcInfoManager instance;
    return &instance;
}

CNpcInfoManager::CNpcInfoManager()
{
    reset();
}

CNpcInfo* CNpcInfoManager::getNpc(int slot)
{
    return slot >= 0 && slot < kCount ? &m_npcs[slot] : nullptr;
}

const CNpcInfo* CNpcInfoManager::getNpc(int slot) const
{
    return slot >= 0 && slot < kCount ? &m_npcs[slot] : nullptr;
}

void CNpcInfoManager::reset()
{
    for (int slot = 0; slot < kCount; ++slot)
        m_npcs[slot] = CNpcInfo{slot, 0, nullptr};
}

void CNpcInfoManager::scatterNpcs()
{
    constexpr int kFirstCity = 1;
    constexpr int kLastCity = 66;
    CCityManager* cities = CCityManager::getInstance();
    for (CNpcInfo& npc : m_npcs) {
        npc.active = 0;
        npc.city = cities->findCity(randomRange(kFirstCity, kLastCity + 1));
    }
}
