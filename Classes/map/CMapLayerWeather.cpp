#include "map/CMapLayer.h"

#include "map/CMapObjectPool.h"
#include "render/CSpecialEffectManager.h"
#include "render/CBattleShader.h"
#include "weather/CWeather.h"

#include "base/CCDirector.h"
#include "renderer/CCGLBackend.h"
#include "renderer/CCRenderer.h"
#include "renderer/ccGLStateCache.h"

#include <epoxy/gl.h>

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

Mat4 CMapLayer::MapTransform() const
{
    Mat4 move;
    Mat4::createTranslation(getContentSize().width / 2, getContentSize().height, 0, &move);
    Mat4 flip;
    Mat4::createScale(1, -1, 1, &flip);
    return move * flip;
}

void CMapLayer::draw(Renderer* renderer, const Mat4& transform, uint32_t flags)
{
    ui::Widget::draw(renderer, transform, flags);
    if (!m_weather)
        return;
    m_weatherCommand.init(_globalZOrder, transform, flags);
    m_weatherCommand.func = [this, transform] { DrawWeather(transform); };
    renderer->addCommand(&m_weatherCommand);
}

void CMapLayer::DrawWeather(const Mat4& transform)
{
    auto* shader = static_cast<CBattleShader*>(CSpecialEffectManager::getInstance()->getShader(10));
    if (!m_weather || !shader || !isOpenGLBackend())
        return;
    const Mat4 toClip =
        Director::getInstance()->getMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION) * transform * MapTransform();
    shader->use(transform);
    shader->setUniformMat4(0, toClip);
    shader->setUniformVec2(4, 1, 1);
    shader->setUniformVec2(5, 0, 0);
    shader->setUniformVec4(2, 0, 0, 0, 0);
    shader->setUniformVec4(3, m_lightColour[0], m_lightColour[1], m_lightColour[2], m_lightColour[3]);
    glDisable(GL_DEPTH_TEST);
    GL::blendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    m_weather->draw(shader);
}
