/*
 * Builds a triangle list that shows only the share of a sprite given by a percentage, and draws it
 * in the sprite's place. The setters store their value and call updateProgress(), which rebuilds
 * the vertices through updateBar() or updateRadial(). Both work in the sprite's unit square and
 * leave positions, texture coordinates and colours to vertexAt(). draw() only submits the last
 * result, so a field changed without updateProgress() would not show.
 */
#include "2d/CCProgressTimer.h"

#include <algorithm>
#include <cmath>

#include "2d/CCSprite.h"
#include "renderer/CCRenderer.h"
#include "renderer/CCTexture2D.h"

namespace cocos2d {

namespace {

Vec2 lerp(const Vec2& a, const Vec2& b, float t)
{
    return Vec2(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
}

// Where a ray from `from` in direction `dir` leaves the unit square.
Vec2 exitPoint(const Vec2& from, const Vec2& dir)
{
    // A component near zero never reaches its edges, so it is skipped rather than divided by; the
    // nearest edge wins. From (0.5, 0.5) along (1, 0), t is 0.5 and the exit is (1, 0.5).
    float t = 1e9f;
    if (dir.x > 1e-6f)
        t = std::min(t, (1 - from.x) / dir.x);
    if (dir.x < -1e-6f)
        t = std::min(t, -from.x / dir.x);
    if (dir.y > 1e-6f)
        t = std::min(t, (1 - from.y) / dir.y);
    if (dir.y < -1e-6f)
        t = std::min(t, -from.y / dir.y);
    return Vec2(from.x + dir.x * t, from.y + dir.y * t);
}

} // namespace

ProgressTimer* ProgressTimer::create(Sprite* sp)
{
    auto* timer = new ProgressTimer();
    if (timer->initWithSprite(sp)) {
        timer->autorelease();
        return timer;
    }
    delete timer;
    return nullptr;
}

ProgressTimer::~ProgressTimer()
{
    if (_sprite)
        _sprite->release();
}

bool ProgressTimer::initWithSprite(Sprite* sp)
{
    if (!Node::init())
        return false;
    _percentage = 0;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    _type = Type::RADIAL;
    _reverseDirection = false;
    _midpoint = Vec2(0.5f, 0.5f);
    _barChangeRate = Vec2(1, 1);
    setSprite(sp);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite)
{
    if (sprite == _sprite)
        return;
    // Retained first, so the new sprite survives even if the old one held its last other
    // reference.
    if (sprite)
        sprite->retain();
    if (_sprite)
        _sprite->release();
    _sprite = sprite;
    if (_sprite)
        setContentSize(_sprite->getContentSize());
    updateProgress();
}

void ProgressTimer::setType(Type type)
{
    _type = type;
    updateProgress();
}

void ProgressTimer::setPercentage(float percentage)
{
    _percentage = std::clamp(percentage, 0.0f, 100.0f);
    updateProgress();
}

void ProgressTimer::setReverseDirection(bool value)
{
    _reverseDirection = value;
    updateProgress();
}

void ProgressTimer::setMidpoint(const Vec2& point)
{
    _midpoint = Vec2(std::clamp(point.x, 0.0f, 1.0f), std::clamp(point.y, 0.0f, 1.0f));
    updateProgress();
}

void ProgressTimer::setBarChangeRate(const Vec2& barChangeRate)
{
    _barChangeRate = Vec2(std::clamp(barChangeRate.x, 0.0f, 1.0f), std::clamp(barChangeRate.y, 0.0f, 1.0f));
    updateProgress();
}

void ProgressTimer::updateColor()
{
    updateProgress();
}

// Blends the quad's corners along the bottom and top edges by unit.x, then between those by
// unit.y. _sprite is read unchecked: updateProgress() has already ruled out null.
V3F_C4B_T2F ProgressTimer::vertexAt(const Vec2& unit) const
{
    const V3F_C4B_T2F_Quad& q = _sprite->getQuad();
    V3F_C4B_T2F v;
    Vec2 bottom = lerp(Vec2(q.bl.vertices.x, q.bl.vertices.y), Vec2(q.br.vertices.x, q.br.vertices.y), unit.x);
    Vec2 top = lerp(Vec2(q.tl.vertices.x, q.tl.vertices.y), Vec2(q.tr.vertices.x, q.tr.vertices.y), unit.x);
    Vec2 p = lerp(bottom, top, unit.y);
    v.vertices = Vec3(p.x, p.y, 0);
    Vec2 tb = lerp(Vec2(q.bl.texCoords.u, q.bl.texCoords.v), Vec2(q.br.texCoords.u, q.br.texCoords.v), unit.x);
    Vec2 tt = lerp(Vec2(q.tl.texCoords.u, q.tl.texCoords.v), Vec2(q.tr.texCoords.u, q.tr.texCoords.v), unit.x);
    Vec2 t = lerp(tb, tt, unit.y);
    v.texCoords = Tex2F(t.x, t.y);
    Color4B c(_sprite->getDisplayedColor(), _displayedOpacity);
    // Premultiplied colours need their channels scaled by alpha too: 200 at alpha 128 becomes 200
    // * 128 / 255 = 100.
    if (_sprite->isOpacityModifyRGB()) {
        c.r = GLubyte(c.r * c.a / 255);
        c.g = GLubyte(c.g * c.a / 255);
        c.b = GLubyte(c.b * c.a / 255);
    }
    v.colors = c;
    return v;
}

void ProgressTimer::updateProgress()
{
    // Cleared before the check, so that 0 percent or a null sprite leaves nothing to draw.
    _vertices.clear();
    if (!_sprite || _percentage <= 0)
        return;
    if (_type == Type::BAR)
        updateBar();
    else
        updateRadial();
    // Triangles share no vertices, so the indices just count up, to 15 at most for a full sweep.
    _indices.resize(_vertices.size());
    for (size_t i = 0; i < _indices.size(); ++i)
        _indices[i] = static_cast<unsigned short>(i);
}

void ProgressTimer::updateBar()
{
    float alpha = _percentage / 100.0f;
    // Half the bar's size on each axis. At 50 percent, a change rate of 1 gives 0.25, while a rate
    // of 0 gives 0.5, the full extent whatever the percentage.
    Vec2 offset((1.0f - _barChangeRate.x + alpha * _barChangeRate.x) * 0.5f,
                (1.0f - _barChangeRate.y + alpha * _barChangeRate.y) * 0.5f);
    Vec2 lo = _midpoint - offset, hi = _midpoint + offset;
    // A midpoint at an edge grows the bar from that edge.
    if (lo.x < 0) {
        // Shifts the bar instead of cutting it, so its size still matches the percentage: midpoint
        // 0 with offset 0.25 spans -0.25 to 0.25 and becomes 0 to 0.5.
        hi.x -= lo.x;
        lo.x = 0;
    }
    if (hi.x > 1) {
        lo.x -= hi.x - 1;
        hi.x = 1;
    }
    if (lo.y < 0) {
        hi.y -= lo.y;
        lo.y = 0;
    }
    if (hi.y > 1) {
        lo.y -= hi.y - 1;
        hi.y = 1;
    }
    V3F_C4B_T2F bl = vertexAt(lo), br = vertexAt(Vec2(hi.x, lo.y)), tl = vertexAt(Vec2(lo.x, hi.y)), tr = vertexAt(hi);
    _vertices = {tl, bl, tr, tr, bl, br};
}

void ProgressTimer::updateRadial()
{
    float sweep = 2.0f * float(M_PI) * _percentage / 100.0f;
    float sign = _reverseDirection ? -1.0f : 1.0f;
    // Angles run clockwise from twelve o'clock; a corner enters the fan when the sweep passes it.
    auto directionAt = [sign](float angle) { return Vec2(sign * std::sin(angle), std::cos(angle)); };
    auto angleOf = [&](const Vec2& p) {
        Vec2 d = p - _midpoint;
        // Passing x before y measures from straight up. Seen from the centre, corner (1, 0) lies
        // at 135 degrees, or at 225 when reversed, once the negative angle is wrapped.
        float a = std::atan2(sign * d.x, d.y);
        return a < 0 ? a + 2.0f * float(M_PI) : a;
    };
    std::vector<std::pair<float, Vec2>> rim;
    rim.emplace_back(0.0f, exitPoint(_midpoint, directionAt(0)));
    for (Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        if (corner == _midpoint)
            continue;
        float a = angleOf(corner);
        if (a > 0 && a < sweep)
            rim.emplace_back(a, corner);
    }
    rim.emplace_back(sweep, exitPoint(_midpoint, directionAt(sweep)));
    // The fan joins neighbouring rim points, so they must be in angular order. At 25 percent
    // around the centre they are (0.5, 1), (1, 1), (1, 0.5): two triangles.
    std::sort(rim.begin(), rim.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    V3F_C4B_T2F centre = vertexAt(_midpoint);
    for (size_t i = 0; i + 1 < rim.size(); ++i) {
        _vertices.push_back(centre);
        _vertices.push_back(vertexAt(rim[i].second));
        _vertices.push_back(vertexAt(rim[i + 1].second));
    }
}

void ProgressTimer::draw(Renderer* renderer, const Mat4& transform, uint32_t flags)
{
    if (_vertices.empty() || !_sprite || !_sprite->getTexture())
        return;
    // Holds pointers into the member vectors, which outlive this call as local ones would not.
    TrianglesCommand::Triangles triangles;
    triangles.verts = _vertices.data();
    triangles.vertCount = int(_vertices.size());
    triangles.indices = _indices.data();
    triangles.indexCount = int(_indices.size());
    _command.init(_globalZOrder, _sprite->getTexture()->getName(), _sprite->getGLProgramState(),
                  _sprite->getBlendFunc(), triangles, transform, flags);
    renderer->addCommand(&_command);
}

} // namespace cocos2d
