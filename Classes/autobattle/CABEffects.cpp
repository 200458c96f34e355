/*
 * Runs the short animations of the auto battle, each owning one quad geometry from construction to
 * destruction. A constructor registers its atlas, keeps the key and texture, and places the first
 * picture; Update then swaps the picture or shifts the quad and returns nonzero when the effect is
 * over. CABEffectList owns the effects, drives Update and Draw, and deletes an effect as soon as
 * its Update reports the end.
 */
#include "autobattle/CABEffects.h"

#include "autobattle/ABQuads.h"
#include "autobattle/CABAtlasTable.h"
#include "common/LanguageId.h"

#include <cmath>

namespace kiwa::mebattle {

CABEffect::CABEffect() : m_geometry(newAutoBattleGeometry()) {}

CABEffect::~CABEffect()
{
    releaseAutoBattleGeometry(m_geometry);
}

// The base never ends by itself; an effect that does not override this stays until the list is
// cleared.
int CABEffect::Update(float)
{
    return 0;
}

void CABEffect::Draw(CEffectMaterial* material)
{
    drawGeometry(material, m_texture, m_geometry);
}

namespace {

void showAt(CEffectGeometry* geometry, float x, float y, const PlistFrame* frame)
{
    if (!geometry)
        return;
    TEffectVertex quad[6];
    // A null frame still sets six vertices, but all at one point. Later pictures only change
    // texture coordinates, so such a quad stays without size.
    effectQuad(x, y, frame, quad);
    geometry->setVertices(quad, 6);
}

void showFrame(CEffectGeometry* geometry, unsigned key, int frame)
{
    const PlistFrame* picture = CABAtlasTable::getInstance()->GetFrame(key, frame);
    if (geometry && picture)
        retextureQuad(*geometry, *picture);
}

// Moves a frame animation on; 1 once it reaches its end frame. A frame the atlas lacks keeps the last picture.
int playFrames(CEffectGeometry* geometry, unsigned key, float& position, int& current, int end, float advance)
{
    // The position keeps its fraction between updates, so slow and fast frame rates play at the
    // same speed. At 30 a second and dt = 0.05 it goes 0, 1.5, 3.0: frame 1 is shown, then frame
    // 3, and 2 is skipped.
    position += advance;
    const int f = static_cast<int>(position);
    // Tested before the picture changes, so the end frame itself is not shown. An end of 0, as for
    // an atlas without frames, finishes on the first update.
    if (f >= end)
        return 1;
    if (f > current) {
        current = f;
        showFrame(geometry, key, f);
    }
    return 0;
}

} // namespace

CABEffectBoom::CABEffectBoom(float x, float y, const char* plistName)
{
    CABAtlasTable* atlas = CABAtlasTable::getInstance();
    m_key = atlas->Register(plistName);
    // The count serves as the end frame, so the animation relies on frames numbered from 0 without
    // gaps.
    m_frameCount = atlas->GetFrameCount(m_key);
    m_texture = atlas->GetTexture(m_key);
    showAt(m_geometry, x, y, atlas->GetFrame(m_key, 0));
}

int CABEffectBoom::Update(float dt)
{
    return playFrames(m_geometry, m_key, m_position, m_current, m_frameCount, dt * m_speed);
}

CABEffectFrameControl::CABEffectFrameControl(float x, float y, const char* plistName, int firstFrame, int endFrame,
                                             float speed)
    : m_speed(speed), m_position(static_cast<float>(firstFrame)), m_current(firstFrame), m_end(endFrame)
{
    CABAtlasTable* atlas = CABAtlasTable::getInstance();
    m_key = atlas->Register(plistName);
    m_texture = atlas->GetTexture(m_key);
    // Frame 0 fixes the size of the quad for the whole animation; the next call only swaps in the
    // texture rectangle of firstFrame. Reversing the two calls would leave frame 0 showing.
    showAt(m_geometry, x, y, atlas->GetFrame(m_key, 0));
    showFrame(m_geometry, m_key, firstFrame);
}

int CABEffectFrameControl::Update(float dt)
{
    return playFrames(m_geometry, m_key, m_position, m_current, m_end, dt * m_speed);
}

int CABEffectSkillName::FrameOf(int skillKind, int languageNumber)
{
    // 255 lies beyond rows 0 to 5 of each block: an unknown kind gives 255, 355, 455, 555 or 655,
    // none of them a number that a known kind can give.
    int row = 255;
    switch (skillKind) {
    case 2: row = 0; break;
    case 6: row = 1; break;
    case 5: row = 2; break;
    case 1: row = 3; break;
    case 3: row = 4; break;
    case 4: row = 5; break;
    default: break;
    }
    int block = 200;
    switch (languageNumber) {
    case 6: block = 0; break;
    case 7: block = 100; break;
    case 10: block = 300; break;
    case 4: block = 400; break;
    default: break;
    }
    // Kind 5 in language 7 gives 2 + 100 = 102; in a language not listed it gives 202.
    return row + block;
}

CABEffectSkillName::CABEffectSkillName(float x, float y, int skillKind, const char* plistName)
    : m_skillKind(skillKind)
{
    CABAtlasTable* atlas = CABAtlasTable::getInstance();
    m_key = atlas->Register(plistName);
    m_texture = atlas->GetTexture(m_key);
    // Without a frame no quad is built here, yet Update still counts the age, so the effect ends
    // on time.
    if (const PlistFrame* frame = atlas->GetFrame(m_key, FrameOf(skillKind, languageId())))
        showAt(m_geometry, x, y, frame);
}

int CABEffectSkillName::Update(float dt)
{
    m_age += dt;
    // y grows downwards, so the negative shift raises the name, by about 50 pixels over its
    // second.
    if (m_geometry)
        shiftGeometry(*m_geometry, 0, -m_speed * dt);
    return m_age > 1.0f ? 1 : 0;
}

CABEffectTarget::CABEffectTarget(float fromX, float fromY, float toX, float toY, const char* plistName, int frame,
                                 float speed)
    : m_speed(speed), m_x(fromX), m_y(fromY), m_toX(toX), m_toY(toY)
{
    CABAtlasTable* atlas = CABAtlasTable::getInstance();
    m_key = atlas->Register(plistName);
    m_texture = atlas->GetTexture(m_key);
    const PlistFrame* picture = atlas->GetFrame(m_key, frame);
    if (picture) {
        m_frameWidth = picture->w;
        m_frameHeight = picture->h;
    }
    showAt(m_geometry, fromX, fromY, picture);
    const float dx = toX - fromX, dy = toY - fromY;
    // Kept as a square, so that Update can compare distances without a root.
    m_remaining = dx * dx + dy * dy;
    const float distance = std::sqrt(m_remaining);
    // A shot at its own starting point has arrived: no direction, and the first update ends it.
    if (distance > 0) {
        // A unit vector: for an offset of (30, 40) the distance is 50 and the direction (0.6,
        // 0.8).
        m_dirX = dx / distance;
        m_dirY = dy / distance;
    }
}

int CABEffectTarget::Update(float dt)
{
    const float stepX = m_dirX * m_speed * dt, stepY = m_dirY * m_speed * dt;
    m_x += stepX;
    m_y += stepY;
    const float dx = m_toX - m_x, dy = m_toY - m_y;
    const float d = dx * dx + dy * dy;
    // An update that brings the shot no nearer ends it. From 100 away in steps of 30 the distances
    // run 70, 40, 10, then 20 on the far side, and 400 >= 100 finishes it. The picture is not
    // shifted on that last step.
    if (d >= m_remaining)
        return 1;
    m_remaining = d;
    if (m_geometry)
        shiftGeometry(*m_geometry, stepX, stepY);
    return 0;
}

// Takes ownership, so the effect must come from new and must not be deleted by the caller; null is
// ignored.
void CABEffectList::Add(CABEffect* effect)
{
    if (effect)
        m_effects.emplace_back(effect);
}

void CABEffectList::Update(float dt)
{
    for (std::size_t i = 0; i < m_effects.size();) {
        if (m_effects[i]->Update(dt) != 0)
            m_effects.erase(m_effects.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

void CABEffectList::Draw(CEffectMaterial* material)
{
    for (auto& effect : m_effects)
        effect->Draw(material);
}

void CABEffectList::Clear()
{
    // Destroys the effects still running, and each destructor gives its geometry back to the
    // registry.
    m_effects.clear();
}

} // namespace kiwa::mebattle
