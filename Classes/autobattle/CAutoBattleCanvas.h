#pragma once

#include "autobattle/CAnimatedAutoBattleFiled.h"

#include "math/Mat4.h"
#include "renderer/CCCustomCommand.h"
#include "ui/UIWidget.h"

class CEffectMaterial;

// The widget through which the auto-battle viewer shows a running field: it draws nothing of its own but queues
// a command that lets the field draw itself in design pixels (y downwards) at the window's scale. It watches
// the field through its link, which the field clears when it goes.
class CAutoBattleCanvas : public cocos2d::ui::Widget {
public:
    // position: the window point (y upwards) where the field's top-left corner appears.
    explicit CAutoBattleCanvas(const cocos2d::Vec2& position);
    ~CAutoBattleCanvas() override;
    // A canvas made and initialised, autoreleased; null when init fails.
    static CAutoBattleCanvas* create(const cocos2d::Vec2& position);

    bool init() override;
    void draw(cocos2d::Renderer* renderer, const cocos2d::Mat4& transform, uint32_t flags) override;
    void onExit() override;
    void update(float) override {}
    virtual int isFieldCanvas() const { return 1; }

    // Shows the field (null shows none); a former field is let go first.
    void show(kiwa::mebattle::CAnimatedAutoBattleFiled* field);
    // The field shown, null once it has gone.
    kiwa::mebattle::CAnimatedAutoBattleFiled* field() const;
    kiwa::mebattle::TABViewerLink& link() { return m_link; }
    float originX() const { return m_originX; }
    float originY() const { return m_originY; }
    // The field's design pixels to clip space on a w x h window at scale s.
    static cocos2d::Mat4 fieldTransform(float w, float h, float originX, float originY, float s);
    // The window's fit scale: the smaller of h / 1080 and w / 1920.
    static float fieldScale();

    void onDraw(const cocos2d::Mat4& transform, uint32_t flags);

private:
    cocos2d::CustomCommand m_command;
    kiwa::mebattle::TABViewerLink m_link;
    CEffectMaterial* m_material = nullptr;
    float m_originX = 0;
    float m_originY = 0;
};
