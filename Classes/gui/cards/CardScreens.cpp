/*
 * Fits a 1920 x 1080 design space into the window and queues a canvas's custom draw. init measures
 * the window once, and touch conversion, its inverse and the clip matrix all read that one
 * measurement, so a picture and the click on it agree. A subclass's draw calls queueDraw, and the
 * renderer later calls back into onDraw.
 */
#include "gui/cards/CardScreens.h"

#include "common/WindowScale.h"
#include "gui/framework/LayoutHelpers.h"

#include "render/CSpecialEffectManager.h"

#include "2d/CCNode.h"
#include "renderer/CCRenderer.h"
#include "base/CCDirector.h"
#include "ui/UIText.h"
#include "ui/UITextBMFont.h"

namespace cardscreens {

cocos2d::Node* nodeAt(cocos2d::Node* parent, std::initializer_list<int> tags)
{
    return childAtTags(parent, tags);
}

void setLabel(cocos2d::Node* node, const std::string& value)
{
    if (auto* t = dynamic_cast<cocos2d::ui::Text*>(node))
        t->setString(value);
    else if (auto* b = dynamic_cast<cocos2d::ui::TextBMFont*>(node))
        b->setString(value);
}

void TCardCanvasFit::measure()
{
    const cocos2d::Size size = cocos2d::Director::getInstance()->getWinSize();
    windowWidth = size.width;
    windowHeight = size.height;
    float fit = 1.f, cover = 1.f;
    getWindowScales(fit, cover);
    scale = fit;
    // A negative offset is an empty band. At scale 0.5 in a 960 x 640 window, offsetY is (540 -
    // 640) / 2 = -50, so 50 units stay free above and below.
    offsetX = (scale * kDesignWidth - windowWidth) * 0.5f;
    offsetY = (scale * kDesignHeight - windowHeight) * 0.5f;
}

cocos2d::Vec2 TCardCanvasFit::designPoint(const cocos2d::Vec2& window) const
{
    return cocos2d::Vec2((offsetX + window.x) / scale, kDesignHeight - (window.y + offsetY) / scale);
}

cocos2d::Vec2 TCardCanvasFit::windowPoint(float x, float y) const
{
    return cocos2d::Vec2(x * scale - offsetX, (kDesignHeight - y) * scale - offsetY);
}

cocos2d::Mat4 TCardCanvasFit::transform() const
{
    cocos2d::Mat4 toClip, scaled;
    // Bottom gets the larger value and top the smaller, which makes y grow downwards as in the
    // design space.
    cocos2d::Mat4::createOrthographicOffCenter(offsetX, offsetX + windowWidth, offsetY + windowHeight, offsetY, -1, 1,
                                               &toClip);
    cocos2d::Mat4::createScale(scale, scale, scale, &scaled);
    return toClip * scaled;
}

bool CCardCanvas::init()
{
    if (!cocos2d::ui::Widget::init())
        return false;
    setPosition(cocos2d::Vec2::ZERO);
    if (!m_material)
        m_material = CSpecialEffectManager::getInstance()->acquireMaterial(0);
    m_fit.measure();
    return true;
}

CCardCanvas::~CCardCanvas()
{
    if (m_material)
        CSpecialEffectManager::getInstance()->releaseMaterial(m_material);
}

void CCardCanvas::queueDraw(cocos2d::Renderer* renderer, const cocos2d::Mat4& transform, uint32_t flags,
                            const std::uint64_t* contentKey)
{
    m_command.init(_globalZOrder, transform, flags);
    // The renderer keeps a pointer to the member command, so the canvas must live until the frame
    // is rendered.
    m_command.func = [this] { onDraw(); };
    if (contentKey != nullptr)
        m_command.setContentKey(*contentKey);
    renderer->addCommand(&m_command);
}

} // namespace cardscreens
