#include "huapai/FlowerGameRandom.h"

#include "common/GameRandom.h"

void CFlowerGameRandom::begin(int seed)
{
    // A second begin keeps the state saved by the first: the campaign's is the one to give back.
    if (!m_active)
        m_saved = randomState();
    m_active = true;
    seedRandom(seed);
}

void CFlowerGameRandom::end()
{
    if (!m_active)
        return;
    setRandomState(m_saved);
    m_active = false;
}

void shuffledDeckOrder(int order[kFlowerCardCount])
{
    for (int i = 0; i < kFlowerCardCount; ++i)
        order[i] = i;
    shuffleInts(order, kFlowerCardCount);
}
