#include "ui/UIAbstractCheckButton.h"

#include "2d/CCSprite.h"
#include "renderer/CCGLProgram.h"
#include "renderer/CCGLProgramState.h"
#include "ui/UISpriteLoad.h"
#include "ui/UIText.h"

namespace cocos2d::ui {

namespace {

// Swaps the shader program of one sprite by its registered name; a null sprite is skipped.
void useProgram(Sprite* sprite, const char* name)
{
    if (sprite != nullptr) sprite->setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(name));
}

} // namespace

bool AbstractCheckButton::init()
{
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    return true;
}

// The plain init must succeed first, since the loaders draw into sprites that have to exist by
// then.
bool AbstractCheckButton::init(const std::string& backGround, const std::string& backGroundSelected,
                               const std::string& cross, const std::string& backGroundDisabled,
                               const std::string& frontCrossDisabled, TextureResType texType)
{
    if (!init()) return false;
    loadTextures(backGround, backGroundSelected, cross, backGroundDisabled, frontCrossDisabled, texType);
    return true;
}

// All five share z-order -1, so order of arrival decides what lies on top: the cross is added
// after the two boxes it is drawn over. Only the normal background starts visible.
void AbstractCheckButton::initRenderer()
{
    _backGroundBoxRenderer = Sprite::create();
    _backGroundSelectedBoxRenderer = Sprite::create();
    _frontCrossRenderer = Sprite::create();
    _backGroundBoxDisabledRenderer = Sprite::create();
    _frontCrossDisabledRenderer = Sprite::create();
    addProtectedChild(_backGroundBoxRenderer, -1);
    addProtectedChild(_backGroundSelectedBoxRenderer, -1);
    addProtectedChild(_frontCrossRenderer, -1);
    addProtectedChild(_backGroundBoxDisabledRenderer, -1);
    addProtectedChild(_frontCrossDisabledRenderer, -1);
    _backGroundSelectedBoxRenderer->setVisible(false);
    _frontCrossRenderer->setVisible(false);
    _backGroundBoxDisabledRenderer->setVisible(false);
    _frontCrossDisabledRenderer->setVisible(false);
}

void AbstractCheckButton::loadTextures(const std::string& background, const std::string& backgroundSelected,
                                       const std::string& cross, const std::string& backgroundDisabled,
                                       const std::string& frontCrossDisabled, TextureResType texType)
{
    loadTextureBackGround(background, texType);
    loadTextureBackGroundSelected(backgroundSelected, texType);
    loadTextureFrontCross(cross, texType);
    loadTextureBackGroundDisabled(backgroundDisabled, texType);
    loadTextureFrontCrossDisabled(frontCrossDisabled, texType);
}

void AbstractCheckButton::loadTextureBackGround(const std::string& backGround, TextureResType type)
{
    // An empty name keeps the present picture and its flag, so a caller can pass "" for the
    // pictures it does not want to change.
    if (backGround.empty()) return;
    _isBackgroundLoaded = loadSpriteInto(_backGroundBoxRenderer, backGround, type);
    // Only the normal background sets the widget's size. The qualified call goes past overrides in
    // derived classes, so onSizeChanged is called by hand afterwards.
    if (_ignoreSize) ProtectedNode::setContentSize(getVirtualRendererSize());
    onSizeChanged();
}

void AbstractCheckButton::loadTextureBackGroundSelected(const std::string& backGroundSelected, TextureResType type)
{
    if (backGroundSelected.empty()) return;
    // This flag decides the pressed look: true swaps in this sprite, false zooms the normal ones.
    _isBackgroundSelectedTextureLoaded = loadSpriteInto(_backGroundSelectedBoxRenderer, backGroundSelected, type);
    onSizeChanged();
}

void AbstractCheckButton::loadTextureFrontCross(const std::string& cross, TextureResType type)
{
    if (cross.empty()) return;
    // The result is not kept, because no look is chosen by whether the cross has loaded.
    loadSpriteInto(_frontCrossRenderer, cross, type);
    onSizeChanged();
}

void AbstractCheckButton::loadTextureBackGroundDisabled(const std::string& backGroundDisabled, TextureResType type)
{
    if (backGroundDisabled.empty()) return;
    _isBackgroundDisabledTextureLoaded = loadSpriteInto(_backGroundBoxDisabledRenderer, backGroundDisabled, type);
    onSizeChanged();
}

void AbstractCheckButton::loadTextureFrontCrossDisabled(const std::string& frontCrossDisabled, TextureResType type)
{
    if (frontCrossDisabled.empty()) return;
    // The disabled look needs this flag and the disabled background's flag together; one alone
    // still gives the grey form.
    _isFrontCrossDisabledTextureLoaded = loadSpriteInto(_frontCrossDisabledRenderer, frontCrossDisabled, type);
    onSizeChanged();
}

void AbstractCheckButton::setSelected(bool selected)
{
    if (selected == _isSelected) return;
    _isSelected = selected;
    showCross();
}

// Shows at most one of the two crosses, and none when unselected. It must run after _isSelected
// changes, or the picture lags behind the value.
void AbstractCheckButton::showCross()
{
    _frontCrossRenderer->setVisible(_isSelected && _bright);
    _frontCrossDisabledRenderer->setVisible(_isSelected && !_bright);
}

bool AbstractCheckButton::hitTest(const Vec2& pt, const Camera* camera, Vec3* p) const
{
    if (Widget::hitTest(pt, camera, p))
        return true;
    // Only direct ordinary children that are Text count as captions; protected children and deeper
    // descendants are not searched. Hidden or empty texts are passed over so that they take no
    // presses.
    for (const Node* child : getChildren()) {
        const auto* words = dynamic_cast<const Text*>(child);
        if (words == nullptr || !words->isVisible() || words->getString().empty())
            continue;
        // Moving the point into the caption's own space takes its position, scale and rotation
        // into account. A caption of 80 by 20 is hit at local (40, 10) and missed at (100, 10).
        const Vec2 local = words->convertToNodeSpace(pt);
        if (Rect(0.f, 0.f, words->getContentSize().width, words->getContentSize().height).containsPoint(local))
            return true;
    }
    return false;
}

Size AbstractCheckButton::getVirtualRendererSize() const
{
    // Zero until initRenderer has made the sprite.
    return _backGroundBoxRenderer != nullptr ? _backGroundBoxRenderer->getContentSize() : Size::ZERO;
}

Node* AbstractCheckButton::getVirtualRenderer()
{
    return _backGroundBoxRenderer;
}

// Fits first and then multiplies, so the zoom is relative to the fitted scale: a sprite fitted at
// 2 with a zoom of 1.1 ends at 2.2. A zoom of 1 gives the plain fit. Null sprites are skipped, as
// a size change may come before they are made.
void AbstractCheckButton::refit(float zoom)
{
    for (Sprite* sprite : {_backGroundBoxRenderer, _backGroundSelectedBoxRenderer, _frontCrossRenderer,
                           _backGroundBoxDisabledRenderer, _frontCrossDisabledRenderer}) {
        if (sprite == nullptr) continue;
        fitSprite(sprite, _contentSize, _ignoreSize);
        if (zoom != 1.f) sprite->setScale(sprite->getScaleX() * zoom, sprite->getScaleY() * zoom);
    }
}

void AbstractCheckButton::onSizeChanged()
{
    Widget::onSizeChanged();
    refit(1.f);
}

void AbstractCheckButton::onPressStateChangedToNormal()
{
    // The five sprites are created together, so testing this one stands for all.
    if (_backGroundBoxRenderer == nullptr) return;
    _backGroundBoxRenderer->setVisible(true);
    _backGroundSelectedBoxRenderer->setVisible(false);
    _backGroundBoxDisabledRenderer->setVisible(false);
    // Puts back the ordinary program on the two sprites that the disabled look may have greyed.
    useProgram(_backGroundBoxRenderer, GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP);
    useProgram(_frontCrossRenderer, GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP);
    // Takes back the zoom left by a press.
    refit(1.f);
    showCross();
}

void AbstractCheckButton::onPressStateChangedToPressed()
{
    if (_backGroundBoxRenderer == nullptr) return;
    useProgram(_backGroundBoxRenderer, GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP);
    if (!_isBackgroundSelectedTextureLoaded) {
        // Zooms all five sprites, so the cross grows with its box; the default _zoomScale of 0.1
        // gives 1.1.
        refit(1.f + _zoomScale);
    } else {
        // The normal cross keeps its visibility here, so a selected button still shows its mark
        // over the pressed background.
        _backGroundBoxRenderer->setVisible(false);
        _backGroundSelectedBoxRenderer->setVisible(true);
        _backGroundBoxDisabledRenderer->setVisible(false);
        _frontCrossDisabledRenderer->setVisible(false);
    }
}

void AbstractCheckButton::onPressStateChangedToDisabled()
{
    if (_backGroundBoxRenderer == nullptr) return;
    // Both disabled pictures are needed. With only one of them the box and the cross would be in
    // different styles, so both fall back to grey. The crosses are set directly rather than
    // through showCross, which hides the normal cross while the button is not bright.
    if (!_isBackgroundDisabledTextureLoaded || !_isFrontCrossDisabledTextureLoaded) {
        useProgram(_backGroundBoxRenderer, GLProgram::SHADER_NAME_POSITION_GRAYSCALE);
        useProgram(_frontCrossRenderer, GLProgram::SHADER_NAME_POSITION_GRAYSCALE);
        _backGroundBoxRenderer->setVisible(true);
        _backGroundBoxDisabledRenderer->setVisible(false);
        // Without a disabled cross the greyed cross stands in for it.
        _frontCrossRenderer->setVisible(_isSelected);
        _frontCrossDisabledRenderer->setVisible(false);
    } else {
        _backGroundBoxRenderer->setVisible(false);
        _backGroundBoxDisabledRenderer->setVisible(true);
        _frontCrossRenderer->setVisible(false);
        _frontCrossDisabledRenderer->setVisible(_isSelected);
    }
    _backGroundSelectedBoxRenderer->setVisible(false);
    refit(1.f);
}

// A model of another type copies nothing.
void AbstractCheckButton::copySpecialProperties(Widget* model)
{
    auto* button = dynamic_cast<AbstractCheckButton*>(model);
    if (button == nullptr) return;
    copySpriteLook(_backGroundBoxRenderer, button->_backGroundBoxRenderer);
    copySpriteLook(_backGroundSelectedBoxRenderer, button->_backGroundSelectedBoxRenderer);
    copySpriteLook(_frontCrossRenderer, button->_frontCrossRenderer);
    copySpriteLook(_backGroundBoxDisabledRenderer, button->_backGroundBoxDisabledRenderer);
    copySpriteLook(_frontCrossDisabledRenderer, button->_frontCrossDisabledRenderer);
    _isBackgroundLoaded = button->_isBackgroundLoaded;
    _isBackgroundSelectedTextureLoaded = button->_isBackgroundSelectedTextureLoaded;
    _isBackgroundDisabledTextureLoaded = button->_isBackgroundDisabledTextureLoaded;
    _isFrontCrossDisabledTextureLoaded = button->_isFrontCrossDisabledTextureLoaded;
    _zoomScale = button->_zoomScale;
    _isSelected = button->_isSelected;
    // The copied background may differ in size, so a widget that follows its picture takes the new
    // size before the sprites are refitted.
    if (_ignoreSize) ProtectedNode::setContentSize(getVirtualRendererSize());
    onSizeChanged();
    // Comes last, once the pictures, flags, zoom and selection that the press-state methods read
    // are in place.
    setBright(_bright);
}

} // namespace cocos2d::ui
