#include "ui/UISlider.h"

#include <algorithm>

#include "2d/CCSprite.h"
#include "base/CCTouch.h"
#include "renderer/CCGLProgram.h"
#include "renderer/CCGLProgramState.h"
#include "ui/UIScale9Sprite.h"
#include "ui/UISpriteLoad.h"

namespace cocos2d::ui {

namespace {

bool containsWorldPoint(const Node* node, const Vec2& pt)
{
    const Size& size = node->getContentSize();
    return Rect(0.f, 0.f, size.width, size.height).containsPoint(node->convertToNodeSpace(pt));
}

void useProgram(Sprite* sprite, const char* name)
{
    sprite->setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(name));
}

} // namespace

Slider* Slider::create()
{
    auto* slider = new (std::nothrow) Slider();
    if (slider != nullptr && slider->init()) {
        slider->autorelease();
        return slider;
    }
    delete slider;
    return nullptr;
}

Slider* Slider::create(const std::string& barTextureName, const std::string& normalBallTextureName,
                       TextureResType resType)
{
    Slider* slider = create();
    if (slider == nullptr) return nullptr;
    slider->loadBarTexture(barTextureName, resType);
    slider->loadSlidBallTextureNormal(normalBallTextureName, resType);
    return slider;
}

Slider::~Slider() = default;

bool Slider::init()
{
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    return true;
}

void Slider::initRenderer()
{
    _barRenderer = Scale9Sprite::create();
    _progressBarRenderer = Scale9Sprite::create();
    _barRenderer->setScale9Enabled(false);
    _progressBarRenderer->setScale9Enabled(false);
    _progressBarRenderer->setAnchorPoint(Vec2(0.f, 0.5f));
    addProtectedChild(_barRenderer, -1);
    addProtectedChild(_progressBarRenderer, -1);

    _slidBallNormalRenderer = Sprite::create();
    _slidBallPressedRenderer = Sprite::create();
    _slidBallDisabledRenderer = Sprite::create();
    _slidBallPressedRenderer->setVisible(false);
    _slidBallDisabledRenderer->setVisible(false);
    _slidBallRenderer = Node::create();
    _slidBallRenderer->addChild(_slidBallNormalRenderer);
    _slidBallRenderer->addChild(_slidBallPressedRenderer);
    _slidBallRenderer->addChild(_slidBallDisabledRenderer);
    _slidBallRenderer->setCascadeColorEnabled(true);
    _slidBallRenderer->setCascadeOpacityEnabled(true);
    addProtectedChild(_slidBallRenderer, -1);
}

void Slider::loadBarTexture(const std::string& fileName, TextureResType resType)
{
    if (fileName.empty()) return;
    loadScale9Into(_barRenderer, fileName, resType, _capInsetsBarRenderer);
    _barTextureSize = _barRenderer->getOriginalSize();
    if (_ignoreSize) ProtectedNode::setContentSize(_barTextureSize);
    onSizeChanged();
}

void Slider::loadProgressBarTexture(const std::string& fileName, TextureResType resType)
{
    if (fileName.empty()) return;
    loadScale9Into(_progressBarRenderer, fileName, resType, _capInsetsProgressBarRenderer);
    _progressBarTextureSize = _progressBarRenderer->getOriginalSize();
    progressBarRendererScaleChangedWithSize();
}

void Slider::loadSlidBallTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                                  TextureResType texType)
{
    loadSlidBallTextureNormal(normal, texType);
    loadSlidBallTexturePressed(pressed, texType);
    loadSlidBallTextureDisabled(disabled, texType);
}

void Slider::loadSlidBallTextureNormal(const std::string& normal, TextureResType resType)
{
    if (normal.empty()) return;
    loadSpriteInto(_slidBallNormalRenderer, normal, resType);
}

void Slider::loadSlidBallTexturePressed(const std::string& pressed, TextureResType resType)
{
    if (pressed.empty()) return;
    _isSliderBallPressedTextureLoaded = loadSpriteInto(_slidBallPressedRenderer, pressed, resType);
}

void Slider::loadSlidBallTextureDisabled(const std::string& disabled, TextureResType resType)
{
    if (disabled.empty()) return;
    _isSliderBallDisabledTexturedLoaded = loadSpriteInto(_slidBallDisabledRenderer, disabled, resType);
}

void Slider::setScale9Enabled(bool enabled)
{
    if (_scale9Enabled == enabled) return;
    _scale9Enabled = enabled;
    _barRenderer->setScale9Enabled(enabled);
    _progressBarRenderer->setScale9Enabled(enabled);
    Widget::ignoreContentAdaptWithSize(adaptionForScale9(enabled, _ignoreSize, _prevIgnoreSize));
    onSizeChanged();
}

void Slider::ignoreContentAdaptWithSize(bool ignore)
{
    if (_scale9Enabled && ignore) return;
    Widget::ignoreContentAdaptWithSize(ignore);
    _prevIgnoreSize = ignore;
}

void Slider::setCapInsets(const Rect& capInsets)
{
    setCapInsetsBarRenderer(capInsets);
    setCapInsetProgressBarRenderer(capInsets);
}

void Slider::setCapInsetsBarRenderer(const Rect& capInsets)
{
    _capInsetsBarRenderer = capInsets;
    _barRenderer->setCapInsets(capInsets);
}

void Slider::setCapInsetProgressBarRenderer(const Rect& capInsets)
{
    _capInsetsProgressBarRenderer = capInsets;
    _progressBarRenderer->setCapInsets(capInsets);
}

void Slider::setPercent(int percent)
{
    _percent = std::clamp(percent, 0, std::max(0, _maxPercent));
    updateVisualSlider();
}

void Slider::setMaxPercent(int percent)
{
    _maxPercent = std::max(0, percent);
    _percent = std::min(_percent, _maxPercent);
    updateVisualSlider();
}

void Slider::updateVisualSlider()
{
    float res = _maxPercent > 0 ? float(_percent) / float(_maxPercent) : 0.f;
    float dis = _barLength * res;
    _slidBallRenderer->setPosition(Vec2(dis, _contentSize.height / 2.f));
    if (_scale9Enabled) {
        sliceScale9(_progressBarRenderer, Size(dis, _contentSize.height));
    } else {
        cropScale9(_progressBarRenderer, res);
    }
}

void Slider::barRendererScaleChangedWithSize()
{
    _barLength = _contentSize.width;
    if (_ignoreSize) {
        _barRenderer->setPreferredSize(_barRenderer->getOriginalSize());
        _barRenderer->setScale(1.f);
    } else {
        fitScale9(_barRenderer, _contentSize, false, _scale9Enabled);
    }
    _barRenderer->setPosition(Vec2(_contentSize.width / 2.f, _contentSize.height / 2.f));
}

void Slider::progressBarRendererScaleChangedWithSize()
{
    if (_scale9Enabled && !_ignoreSize) {
        _progressBarRenderer->setScale(1.f);
    } else if (_progressBarTextureSize.width > 0.f && _progressBarTextureSize.height > 0.f) {
        _progressBarRenderer->setScale(_contentSize.width / _progressBarTextureSize.width,
                                       _contentSize.height / _progressBarTextureSize.height);
    }
    _progressBarRenderer->setPosition(Vec2(0.f, _contentSize.height / 2.f));
    updateVisualSlider();
}

void Slider::onSizeChanged()
{
    Widget::onSizeChanged();
    if (_barRenderer == nullptr) return;
    barRendererScaleChangedWithSize();
    progressBarRendererScaleChangedWithSize();
}

float Slider::getPercentWithBallPos(const Vec2& pt) const
{
    if (_barLength <= 0.f) return 0.f;
    Vec2 local = convertToNodeSpace(pt);
    return local.x / _barLength * float(_maxPercent);
}

bool Slider::hitTest(const Vec2& pt, const Camera*, Vec3*) const
{
    return containsWorldPoint(_slidBallNormalRenderer, pt) || containsWorldPoint(_barRenderer, pt);
}

bool Slider::onTouchBegan(Touch* touch, Event* event)
{
    bool pass = Widget::onTouchBegan(touch, event);
    if (_hitted) {
        setPercent(int(getPercentWithBallPos(_touchBeganPosition)));
        percentChangedEvent(EventType::ON_SLIDEBALL_DOWN);
    }
    return pass;
}

void Slider::onTouchMoved(Touch* touch, Event*)
{
    // The ball follows the finger even off the bar, until it is lifted.
    _touchMovePosition = touch->getLocation();
    setPercent(int(getPercentWithBallPos(_touchMovePosition)));
    percentChangedEvent(EventType::ON_PERCENTAGE_CHANGED);
}

void Slider::onTouchEnded(Touch* touch, Event* event)
{
    retain();
    Widget::onTouchEnded(touch, event);
    percentChangedEvent(EventType::ON_PERCENTAGE_CHANGED);
    percentChangedEvent(EventType::ON_SLIDEBALL_UP);
    release();
}

void Slider::onTouchCancelled(Touch* touch, Event* event)
{
    retain();
    Widget::onTouchCancelled(touch, event);
    percentChangedEvent(EventType::ON_SLIDEBALL_CANCEL);
    release();
}

void Slider::percentChangedEvent(EventType event)
{
    retain();
    if (_eventCallback) _eventCallback(this, event);
    release();
}

Size Slider::getVirtualRendererSize() const
{
    return _barTextureSize;
}

Node* Slider::getVirtualRenderer()
{
    return _barRenderer;
}

void Slider::showBall(Sprite* which, float zoom)
{
    for (Sprite* ball : {_slidBallNormalRenderer, _slidBallPressedRenderer, _slidBallDisabledRenderer})
        ball->setVisible(ball == which);
    _slidBallNormalRenderer->setScale(which == _slidBallNormalRenderer ? zoom : 1.f);
}

void Slider::onPressStateChangedToNormal()
{
    if (_slidBallNormalRenderer == nullptr) return;
    useProgram(_slidBallNormalRenderer, GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP);
    showBall(_slidBallNormalRenderer, 1.f);
}

void Slider::onPressStateChangedToPressed()
{
    if (_slidBallNormalRenderer == nullptr) return;
    useProgram(_slidBallNormalRenderer, GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP);
    if (_isSliderBallPressedTextureLoaded) {
        showBall(_slidBallPressedRenderer, 1.f);
    } else {
        showBall(_slidBallNormalRenderer, 1.f + _zoomScale);
    }
}

void Slider::onPressStateChangedToDisabled()
{
    if (_slidBallNormalRenderer == nullptr) return;
    if (_isSliderBallDisabledTexturedLoaded) {
        showBall(_slidBallDisabledRenderer, 1.f);
    } else {
        useProgram(_slidBallNormalRenderer, GLProgram::SHADER_NAME_POSITION_GRAYSCALE);
        showBall(_slidBallNormalRenderer, 1.f);
    }
}

Widget* Slider::createCloneInstance()
{
    return Slider::create();
}

void Slider::copySpecialProperties(Widget* model)
{
    auto* slider = dynamic_cast<Slider*>(model);
    if (slider == nullptr) return;
    _scale9Enabled = slider->_scale9Enabled;
    _prevIgnoreSize = slider->_prevIgnoreSize;
    _capInsetsBarRenderer = slider->_capInsetsBarRenderer;
    _capInsetsProgressBarRenderer = slider->_capInsetsProgressBarRenderer;
    copyScale9Look(_barRenderer, slider->_barRenderer);
    copyScale9Look(_progressBarRenderer, slider->_progressBarRenderer);
    _barTextureSize = slider->_barTextureSize;
    _progressBarTextureSize = slider->_progressBarTextureSize;
    copySpriteLook(_slidBallNormalRenderer, slider->_slidBallNormalRenderer);
    copySpriteLook(_slidBallPressedRenderer, slider->_slidBallPressedRenderer);
    copySpriteLook(_slidBallDisabledRenderer, slider->_slidBallDisabledRenderer);
    _isSliderBallPressedTextureLoaded = slider->_isSliderBallPressedTextureLoaded;
    _isSliderBallDisabledTexturedLoaded = slider->_isSliderBallDisabledTexturedLoaded;
    _zoomScale = slider->_zoomScale;
    _maxPercent = slider->_maxPercent;
    _percent = slider->_percent;
    _eventCallback = slider->_eventCallback;
    if (_ignoreSize) ProtectedNode::setContentSize(_barTextureSize);
    onSizeChanged();
    setBright(_bright);
}

} // namespace cocos2d::ui
