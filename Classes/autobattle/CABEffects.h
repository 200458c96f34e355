#pragma once

#include <memory>
#include <vector>

class CEffectGeometry;
class CEffectMaterial;
class CEffectTexture;

namespace kiwa::mebattle {

// One short animation of the field: a textured quad that changes its picture or its place every frame.
class CABEffect {
public:
    CABEffect();
    virtual ~CABEffect();
    CABEffect(const CABEffect&) = delete;
    CABEffect& operator=(const CABEffect&) = delete;

    // Nonzero once the effect is over.
    virtual int Update(float dt);
    virtual void Draw(CEffectMaterial* material);

    const CEffectGeometry* geometry() const { return m_geometry; }
    const CEffectTexture* texture() const { return m_texture; }

protected:
    CEffectTexture* m_texture = nullptr;
    CEffectGeometry* m_geometry = nullptr;
};

// Every frame of the atlas at 30 a second, then gone.
class CABEffectBoom : public CABEffect {
public:
    CABEffectBoom(float x, float y, const char* plistName);
    int Update(float dt) override;
    int currentFrame() const { return m_current; }

private:
    unsigned m_key = 0;
    float m_speed = 30;
    float m_position = 0;
    int m_frameCount = 0;
    int m_current = 0;
};

// Frames first up to (not including) end at the given speed.
class CABEffectFrameControl : public CABEffect {
public:
    CABEffectFrameControl(float x, float y, const char* plistName, int firstFrame, int endFrame, float speed);
    int Update(float dt) override;
    int currentFrame() const { return m_current; }

private:
    unsigned m_key = 0;
    float m_speed = 0;
    float m_position = 0;
    int m_current = 0;
    int m_end = 0;
};

// The name of a skill rising for a second; a kind without a row, or a language block the atlas lacks, shows
// nothing for that second.
class CABEffectSkillName : public CABEffect {
public:
    CABEffectSkillName(float x, float y, int skillKind, const char* plistName);
    int Update(float dt) override;
    // The atlas frame the kind and language give.
    static int FrameOf(int skillKind, int languageNumber);
    int skillKind() const { return m_skillKind; }

private:
    unsigned m_key = 0;
    float m_speed = 50;
    float m_age = 0;
    int m_skillKind = 0;
};

// A projectile flying straight to its target; gone once it reaches or passes it. The frame carries the direction.
class CABEffectTarget : public CABEffect {
public:
    CABEffectTarget(float fromX, float fromY, float toX, float toY, const char* plistName, int frame, float speed);
    int Update(float dt) override;
    float x() const { return m_x; }
    float y() const { return m_y; }
    float frameWidth() const { return m_frameWidth; }
    float frameHeight() const { return m_frameHeight; }

private:
    unsigned m_key = 0;
    float m_speed = 0;
    float m_frameWidth = 0;
    float m_frameHeight = 0;
    float m_x = 0, m_y = 0;
    float m_toX = 0, m_toY = 0;
    float m_remaining = 0;
    float m_dirX = 0, m_dirY = 0;
};

// The field's running effects, owned, in the order they came.
class CABEffectList {
public:
    void Add(CABEffect* effect);
    // Each effect's update in order; the finished ones are deleted.
    void Update(float dt);
    void Draw(CEffectMaterial* material);
    void Clear();
    std::size_t size() const { return m_effects.size(); }
    const CABEffect* at(std::size_t i) const { return m_effects[i].get(); }

private:
    std::vector<std::unique_ptr<CABEffect>> m_effects;
};

} // namespace kiwa::mebattle
