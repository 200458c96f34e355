#pragma once

#include <vector>

#include "2d/CCNode.h"
#include "base/ccTypes.h"
#include "renderer/CCTrianglesCommand.h"

namespace cocos2d {

class Sprite;

// Shows part of a sprite: a bar growing from the midpoint along the change rate, or a radial sweep clockwise
// from twelve o'clock around the midpoint (counter-clockwise when reversed).
class ProgressTimer : public Node {
public:
    enum class Type { RADIAL, BAR };

    static ProgressTimer* create(Sprite* sp);
    bool initWithSprite(Sprite* sp);

    Type getType() const { return _type; }
    void setType(Type type);
    // 0 to 100; values outside are clamped.
    float getPercentage() const { return _percentage; }
    void setPercentage(float percentage);
    Sprite* getSprite() const { return _sprite; }
    void setSprite(Sprite* sprite);
    bool isReverseDirection() const { return _reverseDirection; }
    void setReverseDirection(bool value);
    // In the sprite's unit square, (0, 0) bottom left.
    void setMidpoint(const Vec2& point);
    Vec2 getMidpoint() const { return _midpoint; }
    void setBarChangeRate(const Vec2& barChangeRate);
    Vec2 getBarChangeRate() const { return _barChangeRate; }

    // The triangles drawn now (three vertices each), in node space.
    const std::vector<V3F_C4B_T2F>& getVertices() const { return _vertices; }

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    ProgressTimer() = default;
    ~ProgressTimer() override;

    void updateColor() override;
    void updateProgress();
    void updateBar();
    void updateRadial();
    V3F_C4B_T2F vertexAt(const Vec2& unit) const;

    Type _type = Type::RADIAL;
    Vec2 _midpoint;
    Vec2 _barChangeRate;
    float _percentage = 0;
    Sprite* _sprite = nullptr;
    bool _reverseDirection = false;
    std::vector<V3F_C4B_T2F> _vertices;
    std::vector<unsigned short> _indices;
    TrianglesCommand _command;
};

} // namespace cocos2d
