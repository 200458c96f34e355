/*
 * Creates autoreleased draw nodes and appends triangles with a colour per corner to the engine
 * node's own vertex buffer.
 */
#include "common/MyDrawNode.h"

CMyDrawNode* CMyDrawNode::create(int lineWidth)
{
    auto* node = new CMyDrawNode(lineWidth);
    if (node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

void CMyDrawNode::drawColorTriangle(const cocos2d::Vec2& p1, const cocos2d::Vec2& p2, const cocos2d::Vec2& p3,
                                    const cocos2d::Color4F& c1, const cocos2d::Color4F& c2, const cocos2d::Color4F& c3)
{
    // Room must be made before the write pointer is taken, because growing the buffer may move it.
    ensureCapacity(3);
    cocos2d::V2F_C4B_T2F* out = _buffer + _bufferCount;
    out[0] = {p1, cocos2d::Color4B(c1), cocos2d::Tex2F(0, 0)};
    out[1] = {p2, cocos2d::Color4B(c2), cocos2d::Tex2F(0, 0)};
    out[2] = {p3, cocos2d::Color4B(c3), cocos2d::Tex2F(0, 0)};
    _bufferCount += 3;
    _dirty = true;
}
