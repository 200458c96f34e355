/*
 * Collects shapes as coloured vertices and draws them in at most two batches. Filled shapes become
 * triangles in _buffer, plain lines become vertex pairs in _bufferGLLine, and both buffers grow as
 * needed and stay filled until clear. draw queues a command with a key made from the content;
 * onDraw reads the buffers when the renderer runs it. Triangles are drawn before lines, so lines
 * lie on top whatever the order of the calls.
 */
#include "2d/CCDrawNode.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "renderer/CCGLBackend.h"
#include "renderer/CCGLProgram.h"
#include "renderer/CCGLProgramState.h"
#include "renderer/CCRenderer.h"
#include "renderer/CCVertexDraw.h"
#include "renderer/ccGLStateCache.h"

namespace cocos2d {

namespace {

// Grows a vertex buffer to hold `needed`, at least doubling it.
void grow(V2F_C4B_T2F*& buffer, int& capacity, int needed)
{
    // needed is the total wanted, not the extra. With 512 held and 514 needed, the buffer grows to
    // max(514, 1024) = 1024; doubling keeps the copying rare over many small shapes.
    if (needed <= capacity)
        return;
    int next = std::max(needed, capacity * 2);
    buffer = static_cast<V2F_C4B_T2F*>(realloc(buffer, sizeof(V2F_C4B_T2F) * size_t(next)));
    capacity = next;
}

// The default texture coordinate 0, 0 is the centre of a dot, so the program cuts nothing from
// triangles and lines.
V2F_C4B_T2F vertex(const Vec2& p, const Color4B& c, float u = 0, float v = 0)
{
    V2F_C4B_T2F out;
    out.vertices = p;
    out.colors = c;
    out.texCoords = Tex2F(u, v);
    return out;
}

} // namespace

DrawNode* DrawNode::create(GLfloat defaultLineWidth)
{
    auto* node = new DrawNode(defaultLineWidth);
    if (node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

DrawNode::DrawNode(GLfloat lineWidth) : _lineWidth(lineWidth), _defaultLineWidth(lineWidth) {}

DrawNode::~DrawNode()
{
    // The buffers come from realloc, so they go back through free, not delete.
    free(_buffer);
    free(_bufferGLLine);
    if (_programState)
        _programState->release();
}

bool DrawNode::init()
{
    if (!Node::init())
        return false;
    _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    GLProgramState* state =
        GLProgramState::getOrCreateWithGLProgramName(GLProgram::SHADER_NAME_POSITION_LENGTH_TEXTURE_COLOR);
    // Retained before the old one is released, so a second init that gets the same state keeps it
    // alive.
    if (state)
        state->retain();
    if (_programState)
        _programState->release();
    _programState = state;
    ensureCapacity(512);
    ensureCapacityGLLine(256);
    _dirty = _dirtyGLLine = true;
    return true;
}

void DrawNode::ensureCapacity(int count)
{
    if (count > 0)
        grow(_buffer, _bufferCapacity, _bufferCount + count);
}

void DrawNode::ensureCapacityGLLine(int count)
{
    if (count > 0)
        grow(_bufferGLLine, _bufferCapacityGLLine, _bufferCountGLLine + count);
}

void DrawNode::addTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4B& color)
{
    ensureCapacity(3);
    // Taken only after ensureCapacity, which may move the buffer.
    V2F_C4B_T2F* t = _buffer + _bufferCount;
    t[0] = vertex(a, color);
    t[1] = vertex(b, color);
    t[2] = vertex(c, color);
    _bufferCount += 3;
    _dirty = true;
}

void DrawNode::addLine(const Vec2& a, const Vec2& b, const Color4B& color)
{
    ensureCapacityGLLine(2);
    V2F_C4B_T2F* l = _bufferGLLine + _bufferCountGLLine;
    l[0] = vertex(a, color);
    l[1] = vertex(b, color);
    _bufferCountGLLine += 2;
    _dirtyGLLine = true;
}

void DrawNode::drawPoint(const Vec2& point, const float pointSize, const Color4F& color)
{
    // A point is a filled square around its centre: size 4 at (10, 10) covers 8 to 12 on both
    // axes.
    float h = pointSize / 2;
    drawSolidRect(Vec2(point.x - h, point.y - h), Vec2(point.x + h, point.y + h), color);
}

void DrawNode::drawPoints(const Vec2* position, unsigned int numberOfPoints, const float pointSize,
                          const Color4F& color)
{
    for (unsigned int i = 0; position && i < numberOfPoints; ++i)
        drawPoint(position[i], pointSize, color);
}

void DrawNode::drawLine(const Vec2& origin, const Vec2& destination, const Color4F& color)
{
    addLine(origin, destination, Color4B(color));
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color)
{
    drawRect(origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y), color);
}

void DrawNode::drawRect(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Vec2& p4, const Color4F& color)
{
    Color4B c(color);
    addLine(p1, p2, c);
    addLine(p2, p3, c);
    addLine(p3, p4, c);
    addLine(p4, p1, c);
}

void DrawNode::drawPoly(const Vec2* poli, unsigned int numberOfPoints, bool closePolygon, const Color4F& color)
{
    // This also keeps numberOfPoints - 1 below from wrapping round at 0.
    if (!poli || numberOfPoints < 2)
        return;
    Color4B c(color);
    for (unsigned int i = 0; i + 1 < numberOfPoints; ++i)
        addLine(poli[i], poli[i + 1], c);
    if (closePolygon)
        addLine(poli[numberOfPoints - 1], poli[0], c);
}

void DrawNode::drawCircle(const Vec2& center, float radius, float angle, unsigned int segments, bool drawLineToCenter,
                          float scaleX, float scaleY, const Color4F& color)
{
    if (segments < 3)
        segments = 3;
    // One more point than segments: the last lands back on the first, so the open polyline closes.
    // 4 segments give 5 points a quarter turn apart and 4 lines.
    std::vector<Vec2> points(segments + 1);
    float step = 2.0f * float(M_PI) / float(segments);
    for (unsigned int i = 0; i <= segments; ++i) {
        float a = step * float(i) + angle;
        // The scales apply after the angle, so the ellipse stays aligned with the axes and angle
        // only moves the starting point.
        points[i] = Vec2(radius * std::cos(a) * scaleX + center.x, radius * std::sin(a) * scaleY + center.y);
    }
    drawPoly(points.data(), segments + 1, false, color);
    if (drawLineToCenter)
        addLine(points[0], center, Color4B(color));
}

void DrawNode::drawCircle(const Vec2& center, float radius, float angle, unsigned int segments, bool drawLineToCenter,
                          const Color4F& color)
{
    drawCircle(center, radius, angle, segments, drawLineToCenter, 1.0f, 1.0f, color);
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color)
{
    Vec2 corners[] = {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)};
    drawSolidPoly(corners, 4, color);
}

void DrawNode::drawSolidPoly(const Vec2* poli, unsigned int numberOfPoints, const Color4F& color)
{
    drawPolygon(poli, int(numberOfPoints), color, 0, Color4F(0, 0, 0, 0));
}

void DrawNode::drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments, float scaleX,
                               float scaleY, const Color4F& color)
{
    if (segments < 3)
        segments = 3;
    // No repeated closing point here, as the triangles made by drawPolygon already join the last
    // point to the first; 6 segments give 4 triangles.
    std::vector<Vec2> points(segments);
    float step = 2.0f * float(M_PI) / float(segments);
    for (unsigned int i = 0; i < segments; ++i) {
        float a = step * float(i) + angle;
        points[i] = Vec2(radius * std::cos(a) * scaleX + center.x, radius * std::sin(a) * scaleY + center.y);
    }
    drawSolidPoly(points.data(), segments, color);
}

void DrawNode::drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                               const Color4F& color)
{
    drawSolidCircle(center, radius, angle, segments, 1.0f, 1.0f, color);
}

void DrawNode::drawDot(const Vec2& pos, float radius, const Color4F& color)
{
    // The texture coordinate is the distance from the centre; the program cuts everything beyond 1.
    ensureCapacity(6);
    Color4B c(color);
    V2F_C4B_T2F* t = _buffer + _bufferCount;
    V2F_C4B_T2F a = vertex(Vec2(pos.x - radius, pos.y - radius), c, -1, -1);
    V2F_C4B_T2F b = vertex(Vec2(pos.x - radius, pos.y + radius), c, -1, 1);
    V2F_C4B_T2F d = vertex(Vec2(pos.x + radius, pos.y + radius), c, 1, 1);
    V2F_C4B_T2F e = vertex(Vec2(pos.x + radius, pos.y - radius), c, 1, -1);
    t[0] = a;
    t[1] = b;
    t[2] = d;
    t[3] = a;
    t[4] = d;
    t[5] = e;
    _bufferCount += 6;
    _dirty = true;
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color)
{
    Vec2 d = to - from;
    float length = d.length();
    // Equal end points have no direction; skipping the quad avoids dividing by zero, and the two
    // dots still draw.
    if (length > 0) {
        // n is perpendicular to the segment and radius long. From (0, 0) to (10, 0) with radius 2,
        // n is (0, 2) and the quad spans y from -2 to 2.
        Vec2 n(-d.y / length * radius, d.x / length * radius);
        Vec2 quad[] = {from + n, from - n, to - n, to + n};
        drawSolidPoly(quad, 4, color);
    }
    drawDot(from, radius, color);
    drawDot(to, radius, color);
}

void DrawNode::drawPolygon(const Vec2* verts, int count, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor)
{
    if (!verts || count < 3)
        return;
    Color4B fill(fillColor);
    // A fan from verts[0]: 5 points give the triangles 0-1-2, 0-2-3 and 0-3-4. This fills convex
    // shapes exactly; a concave outline can be filled beyond its edge.
    if (fillColor.a > 0)
        for (int i = 1; i + 1 < count; ++i)
            addTriangle(verts[0], verts[i], verts[i + 1], fill);
    // Each edge becomes a segment centred on it, so half the border lies outside the shape; %
    // count closes the outline. drawSegment comes back here through drawSolidPoly with a border
    // width of 0, which ends the recursion.
    if (borderWidth > 0 && borderColor.a > 0)
        for (int i = 0; i < count; ++i)
            drawSegment(verts[i], verts[(i + 1) % count], borderWidth / 2, borderColor);
}

void DrawNode::drawTriangle(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Color4F& color)
{
    addTriangle(p1, p2, p3, Color4B(color));
}

void DrawNode::clear()
{
    // Only the counts go to zero; the memory is kept for the next shapes.
    _bufferCount = 0;
    _bufferCountGLLine = 0;
    _dirty = _dirtyGLLine = true;
    _lineWidth = _defaultLineWidth;
}

void DrawNode::draw(Renderer* renderer, const Mat4& transform, uint32_t flags)
{
    if (_bufferCount <= 0 && _bufferCountGLLine <= 0)
        return;
    _renderer = renderer;
    _customCommand.init(_globalZOrder, transform, flags);
    // What the buffers hold tells the picture: a shape drawn once (a chart on a page that waits) is not drawn
    // again while it stays the same.
    uint64_t key = foldContentKey(kContentKeySeed, &_bufferCount, sizeof _bufferCount);
    key = foldContentWords(key, _buffer, sizeof(V2F_C4B_T2F) * static_cast<size_t>(std::max(0, _bufferCount)));
    // Folding in each count before its vertices tells apart the same vertices held as triangles
    // and as lines.
    key = foldContentKey(key, &_bufferCountGLLine, sizeof _bufferCountGLLine);
    key = foldContentWords(key, _bufferGLLine,
                           sizeof(V2F_C4B_T2F) * static_cast<size_t>(std::max(0, _bufferCountGLLine)));
    key = foldContentKey(key, &_blendFunc, sizeof _blendFunc);
    _customCommand.setContentKey(foldContentKey(key, &_lineWidth, sizeof _lineWidth));
    // transform and flags are copied but the vertices are not, so the buffers must stay as they
    // are until the command has run.
    _customCommand.func = [this, transform, flags] { onDraw(transform, flags); };
    renderer->addCommand(&_customCommand);
}

void DrawNode::onDraw(const Mat4& transform, uint32_t flags)
{
    int batches = (_bufferCount > 0 ? 1 : 0) + (_bufferCountGLLine > 0 ? 1 : 0);
    // Counted before the backend check, so the figures also grow where nothing is drawn through
    // OpenGL.
    if (_renderer) {
        _renderer->addDrawnBatches(batches);
        _renderer->addDrawnVertices(_bufferCount + _bufferCountGLLine);
    }
    _dirty = _dirtyGLLine = false;
    if (!isOpenGLBackend() || !_programState)
        return;
    _programState->apply(transform);
    GL::blendFunc(_blendFunc.src, _blendFunc.dst);
    drawColouredVertices(_buffer, _bufferCount, GL_TRIANGLES);
    if (_bufferCountGLLine > 0) {
        // One width for all lines: the value at drawing time holds, also for lines added earlier.
        glLineWidth(_lineWidth);
        drawColouredVertices(_bufferGLLine, _bufferCountGLLine, GL_LINES);
    }
}

} // namespace cocos2d
