// The battle layer's per-frame step: the camera keys, the deployment layout or the round machine, and every
// unit, tile buff, special skill, effect and rising text of the battle.

#include "map/CBattleInputController.h"
#include "map/CBattleMap.h"
#include "map/CFloatingTexts.h"
#include "map/CMapEffectSprite.h"
#include "map/CMapLayer.h"
#include "map/CMapObjectPool.h"
#include "map/CScreenFollowAction.h"
#include "map/CTileManager.h"
#include "map/IBattleDeployment.h"
#include "map/IBattleRounds.h"
#include "weather/CWeather.h"

#include <algorithm>

namespace {

IBattleRounds* g_rounds = nullptr;

// Steps each entry; one whose step reports it over is handed to `done` and leaves the list. A step or an end
// may append to the list (a sprung trap sets its fires): what it appends waits for the next frame.
template <typename T, typename Step, typename Done> void stepList(std::vector<T*>& list, Step step, Done done)
{
    const std::size_t count = list.size();
    std::size_t keep = 0;
    for (std::size_t i = 0; i < count; ++i) {
        T* entry = list[i];
        if (step(entry))
            list[keep++] = entry;
        else
            done(entry);
    }
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(keep), list.begin() + static_cast<std::ptrdiff_t>(count));
}

} // namespace

IBattleRounds* battleRounds()
{
    return g_rounds;
}

IBattleRounds* setBattleRounds(IBattleRounds* rounds)
{
    IBattleRounds* previous = g_rounds;
    g_rounds = rounds;
    return previous;
}

void CMapLayer::update(float dt)
{
    Update(dt);
}

int CMapLayer::Update(float dt)
{
    if (GetCurrent() == nullptr || m_released)
        return 0;
    // A failed set-up has no map and no layout: it ends once with 3, and the owner releases it.
    if (m_setupFailed) {
        if (!m_failureReported && m_endCallback) {
            m_failureReported = 1;
            m_endCallback(3);
        }
        return m_failureReported ? 3 : 0;
    }
    // A long frame (a window dragged, a slow load) must not make the battle jump.
    dt = std::min(dt, kMaxFrameStep);
    m_onlineCountdown -= dt;
    if (m_tileManager)
        m_tileManager->AdvanceWater(dt);
    if (CBattleMap* minimap = CBattleMap::current())
        minimap->MarkDirty();
    const bool menuHidden = m_menuPanel == nullptr || !m_menuPanel->isVisible();
    if (menuHidden) {
        TBattleCamera& camera = battleCamera();
        const TBattleCamera before = camera;
        camera.x += (m_keyFlags[kKeyRight] ? kCameraKeyStep : 0) - (m_keyFlags[kKeyLeft] ? kCameraKeyStep : 0);
        camera.y += (m_keyFlags[kKeyDown] ? kCameraKeyStep : 0) - (m_keyFlags[kKeyUp] ? kCameraKeyStep : 0);
        camera.zoom += (m_keyFlags[kKeyZoomOut] ? 0.01f : 0) - (m_keyFlags[kKeyZoomIn] ? 0.01f : 0);
        if (camera.x != before.x || camera.y != before.y || camera.zoom != before.zoom) {
            ClampCamera();
            CameraMoved();
        }
        if (m_screenFollow)
            m_screenFollow->Update();
    }
    if (m_fieldLayout)
        StepDeployment(dt);
    else
        StepBattle(dt);
    if (!m_released && m_weather)
        m_weather->update(dt);
    return 0;
}

void CMapLayer::StepUnitsAndEffects(float dt, bool pooled)
{
    CMapObjectPool* pool = CMapObjectPool::getInstance();
    for (CMapSprite* unit : m_unitSprites)
        unit->Update(dt);
    stepList(
        m_tileBuffs, [dt](CBuffer* b) { return b->Update(dt); },
        [pool, pooled](CBuffer* b) {
            b->End(0);
            if (pooled)
                pool->releaseBuff(b);
            else
                delete b;
        });
    stepList(
        m_specialSkills, [dt](CSpecialSkill* s) { return s->Update(dt); },
        [](CSpecialSkill* s) {
            s->Deactivate();
            delete s;
        });
    stepList(
        m_effectSprites, [dt](CMapEffectSprite* e) { return e->Update(dt); },
        [pool, pooled](CMapEffectSprite* e) {
            e->Finish();
            if (pooled)
                pool->releaseEffectSprite(e);
            else
                delete e;
        });
}

void CMapLayer::StepFloatingTexts(float dt)
{
    CMapObjectPool* pool = CMapObjectPool::getInstance();
    stepList(
        m_floatingNumbers, [dt](CFloatingNumber* n) { return n->Update(dt); },
        [pool](CFloatingNumber* n) { pool->releaseFloatingNumber(n); });
    for (auto* list : {&m_skillTexts, &m_equipSkillTexts})
        stepList(
            *list, [dt](CSkillNameText* n) { return n->Update(dt); },
            [pool](CSkillNameText* n) { pool->releaseSkillName(n); });
}

void CMapLayer::StepDeployment(float dt)
{
    const bool done = m_fieldLayout->Update(dt);
    StepUnitsAndEffects(dt, false);
    if (!done || m_fieldLayout == nullptr)
        return;
    m_deployDone = 1;
    m_fieldLayout->Stop();
    delete m_fieldLayout;
    m_fieldLayout = nullptr;
    if (CBattleMap* minimap = CBattleMap::current())
        minimap->RefreshUnits();
    RefreshInfoPanel();
    m_tileFireEffectIds.clear();
    if (GetInputController()->IsMode(CBattleInputController::kDeploy))
        GetInputController()->SetMode(CBattleInputController::kReleased);
    if (g_rounds)
        g_rounds->BeginBattleDay(this, 1);
}

void CMapLayer::StepBattle(float dt)
{
    if (g_rounds)
        g_rounds->UpdateBattleRound(this, dt);
    if (GetCurrent() == nullptr || m_released)
        return;
    StepTalkBubbles(dt);
    StepUnitsAndEffects(dt, true);
    StepFloatingTexts(dt);
}
