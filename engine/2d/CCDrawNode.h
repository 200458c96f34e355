#pragma once

#include "2d/CCNode.h"
#include "base/ccTypes.h"
#include "renderer/CCCustomCommand.h"

namespace cocos2d {

class GLProgramState;

// Shapes kept as vertices: filled triangles (points, dots, solid shapes, segments) in one buffer, lines in
// another; drawn in one custom command with the node's transform. A subclass may append its own triangles:
// ensureCapacity, write at _buffer + _bufferCount, add to _bufferCount and set _dirty.
class DrawNode : public Node {
public:
    static DrawNode* create(GLfloat defaultLineWidth = 2.0f);

    void drawPoint(const Vec2& point, const float pointSize, const Color4F& color);
    void drawPoints(const Vec2* position, unsigned int numberOfPoints, const float pointSize, const Color4F& color);
    void drawLine(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawRect(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Vec2& p4, const Color4F& color);
    void drawPoly(const Vec2* poli, unsigned int numberOfPoints, bool closePolygon, const Color4F& color);
    void drawCircle(const Vec2& center, float radius, float angle, unsigned int segments, bool drawLineToCenter,
                    float scaleX, float scaleY, const Color4F& color);
    void drawCircle(const Vec2& center, float radius, float angle, unsigned int segments, bool drawLineToCenter,
                    const Color4F& color);
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    // A convex polygon (triangulated as a fan).
    void drawSolidPoly(const Vec2* poli, unsigned int numberOfPoints, const Color4F& color);
    void drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments, float scaleX,
                         float scaleY, const Color4F& color);
    void drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments, const Color4F& color);
    void drawDot(const Vec2& pos, float radius, const Color4F& color);
    // A thick line with round ends.
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    // A convex polygon filled, with a border of the given width outside it (none for width 0).
    void drawPolygon(const Vec2* verts, int count, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor);
    void drawTriangle(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Color4F& color);

    void clear();
    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }
    void setLineWidth(GLfloat lineWidth) { _lineWidth = lineWidth; }
    GLfloat getLineWidth() const { return _lineWidth; }

    int getVertexCount() const { return _bufferCount; }
    int getLineVertexCount() const { return _bufferCountGLLine; }
    const V2F_C4B_T2F* getBuffer() const { return _buffer; }

    bool init() override;
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;
    void onDraw(const Mat4& transform, uint32_t flags);

protected:
    DrawNode(GLfloat lineWidth = 2.0f);
    ~DrawNode() override;

    // Makes room for `count` more triangle vertices; the buffer at least doubles when it grows.
    void ensureCapacity(int count);
    void ensureCapacityGLLine(int count);
    void addTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4B& color);
    void addLine(const Vec2& a, const Vec2& b, const Color4B& color);

    int _bufferCapacity = 0;
    GLsizei _bufferCount = 0;
    V2F_C4B_T2F* _buffer = nullptr;
    int _bufferCapacityGLLine = 0;
    GLsizei _bufferCountGLLine = 0;
    V2F_C4B_T2F* _bufferGLLine = nullptr;
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    CustomCommand _customCommand;
    GLProgramState* _programState = nullptr;
    bool _dirty = false;
    bool _dirtyGLLine = false;
    GLfloat _lineWidth;
    GLfloat _defaultLineWidth;
    Renderer* _renderer = nullptr;
};

} // namespace cocos2d
