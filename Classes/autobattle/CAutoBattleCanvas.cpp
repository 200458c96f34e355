/*
 * Shows a running battle field inside the widget tree. show() links the canvas to a field, draw()
 * queues a command for each frame, and onDraw() lets the field draw itself when the renderer runs
 * that command. The field is looked up through the link each time instead of being stored, because
 * it can go away before the canvas does.
 */
#include "autobattle/CAutoBattleCanvas.h"

#include "common/WindowScale.h"
#include "render/CEffectGeometry.h"
#include "render/CEffectMaterial.h"
#include "render/EffectCanvasDraw.h"
#include "render/CSpecialEffectManager.h"

#include "base/CCDirector.h"
#include "renderer/CCGLBackend.h"
#include "renderer/CCRenderer.h"

using namespace cocos2d;
using kiwa::mebattle::CAnimatedAutoBattleFiled;

// Turns the y-up window point into a y-down origin: in a window 1080 high, y 900 becomes 180.
CAutoBattleCanvas::CAutoBattleCanvas(const Vec2& position)
    : m_originX(position.x), m_originY(Director::getInstance()->getWinSize().height - position.y)
{
}

CAutoBattleCanvas::~CAutoBattleCanvas()
{
    m_link.unlink();
    if (m_material)
        CSpecialEffectManager::getInstance()->releaseMaterial(m_material);
}

CAutoBattleCanvas* CAutoBattleCanvas::create(const Vec2& position)
{
    auto* canvas = new CAutoBattleCanvas(position);
    if (!canvas->init()) {
        delete canvas;
        return nullptr;
    }
    canvas->autorelease();
    return canvas;
}

bool CAutoBattleCanvas::init()
{
    if (!ui::Widget::init())
        return false;
    // The widget itself stays at zero; the field's place comes from the origin members through
    // fieldTransform.
    setAnchorPoint(Vec2::ZERO);
    setPosition(Vec2::ZERO);
    if (!m_material)
        m_material = CSpecialEffectManager::getInstance()->acquireMaterial(0);
    return true;
}

void CAutoBattleCanvas::onExit()
{
    ui::Widget::onExit();
}

void CAutoBattleCanvas::show(CAnimatedAutoBattleFiled* field)
{
    m_link.unlink();
    if (field)
        m_link.linkInto(&field->viewers());
}

CAnimatedAutoBattleFiled* CAutoBattleCanvas::field() const
{
    return m_link.list ? m_link.list->owner : nullptr;
}

void CAutoBattleCanvas::draw(Renderer* renderer, const Mat4& transform, uint32_t flags)
{
    m_command.init(_globalZOrder, transform, flags);
    m_command.func = [this, transform, flags] { onDraw(transform, flags); };
    CAnimatedAutoBattleFiled* shown = field();
    if (isOpenGLBackend() && shown && m_material && m_material->shader()) {
        // What the field would draw, asked without drawing: a paused battle, or one between its moves, is not
        // drawn again.
        uint64_t key = kContentKeySeed;
        beginEffectSigning(key);
        shown->Draw(m_material);
        endEffectSigning();
        // The matrix goes into the key as well, so a changed window size or scale redraws a field
        // that is otherwise unchanged.
        const Size size = Director::getInstance()->getWinSize();
        const Mat4 m = fieldTransform(size.width, size.height, m_originX, m_originY, fieldScale());
        m_command.setContentKey(foldContentKey(key, m.m, sizeof m.m));
    }
    renderer->addCommand(&m_command);
}

// Scales first, then shifts, then projects. On a 1920 x 1080 window with origin (100, 50) and s
// 0.5, the design point (1720, 980) lands on (960, 540), the centre of clip space.
Mat4 CAutoBattleCanvas::fieldTransform(float w, float h, float originX, float originY, float s)
{
    Mat4 toClip, origin, scale;
    Mat4::createOrthographicOffCenter(0, w, h, 0, -1, 1, &toClip);
    Mat4::createTranslation(originX, originY, 0, &origin);
    Mat4::createScale(s, s, s, &scale);
    return toClip * origin * scale;
}

float CAutoBattleCanvas::fieldScale()
{
    float fit = 1, cover = 1;
    getWindowScales(fit, cover);
    return fit;
}

void CAutoBattleCanvas::onDraw(const Mat4&, uint32_t)
{
    // Asked again here because the command runs after draw() has returned.
    CAnimatedAutoBattleFiled* shown = field();
    if (!shown || !m_material)
        return;
    const Size size = Director::getInstance()->getWinSize();
    const Mat4 m = fieldTransform(size.width, size.height, m_originX, m_originY, fieldScale());
    drawWithEffectMaterial(m_material, m, [shown, this](CEffectShader*) { shown->Draw(m_material); });
}
