/*
 * Runs the battle's one weather object: a change of kind ends it, parks it in the pool and begins
 * another, which then receives the steps and pauses until the next change.
 */
#include "map/CMapLayer.h"

#include "map/CMapObjectPool.h"
#include "weather/CWeather.h"

using namespace cocos2d;

namespace {

// The kind the battle map shows for a plan entry: petals and dead leaves are city weathers, fine here.
int battleKind(int kind)
{
    return kind == CWeather::kPetals || kind == CWeather::kDeadLeaves ? CWeather::kFine : kind;
}

} // namespace

void CMapLayer::ChangeRoundWeather(int round)
{
    int kind = 0;
    int wind = 1;
    GetRoundWeather(round, kind, wind);
    ChangeWeather(kind);
}

void CMapLayer::ChangeWeather(int kind)
{
    // The wanted kind is mapped first because the pool does the same. Compared raw, petals would
    // never equal the fine weather shown for them, and each call would restart it.
    if (m_weather && m_weather->kind() == battleKind(kind))
        return;
    CMapObjectPool* pool = CMapObjectPool::getInstance();
    if (m_weather) {
        m_weather->end();
        pool->releaseWeather(m_weather);
    }
    m_weather = pool->acquireWeather(kind);
    if (m_weather)
        m_weather->begin();
}

void CMapLayer::StepWeather(float dt)
{
    if (m_weather)
        m_weather->update(dt);
}

void CMapLayer::PauseWeather(bool paused)
{
    if (!m_weather)
        return;
    if (paused)
        m_weather->pause();
    else
        m_weather->resume();
}

void CMapLayer::setLightColour(float red, float green, float blue, float alpha)
{
    m_lightColour = {red, green, blue, alpha};
}
