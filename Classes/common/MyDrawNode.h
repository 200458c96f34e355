#pragma once

#include "2d/CCDrawNode.h"

// A draw node that can fill a triangle with a colour per corner (the ability charts), which the engine then
// interpolates across the triangle.
class CMyDrawNode : public cocos2d::DrawNode {
public:
    // Null when initialisation fails.
    static CMyDrawNode* create(int lineWidth);

    void drawColorTriangle(const cocos2d::Vec2& p1, const cocos2d::Vec2& p2, const cocos2d::Vec2& p3,
                           const cocos2d::Color4F& c1, const cocos2d::Color4F& c2, const cocos2d::Color4F& c3);

protected:
    explicit CMyDrawNode(int lineWidth) : cocos2d::DrawNode(static_cast<GLfloat>(lineWidth)) {}
};
