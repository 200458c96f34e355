#include "story/CNpcInfoManager.h"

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
