/*
 * Runs the animation of one battle effect, draws it as a textured quad, and creates the effect
 * object for a kind. Reset prepares a use, Play loads the description and starts an action, Update
 * moves the clock and rebuilds the quad when the frame changes, and Draw sends it to the shader.
 * Resource, action, sequence and frame are each looked up from the one before, so a missing link
 * leaves the later ones null and nothing is drawn.
 */
#include "map/CMapEffectSprite.h"

#include "common/GameRandom.h"
#include "common/SpriteRes.h"
#include "map/CBoatFireEffect.h"
#include "map/CFireBoatSprite.h"
#include "map/CImpactEffects.h"
#include "map/CMapTile.h"
#include "map/CProjectileEffects.h"
#include "render/CBattleShader.h"
#include "render/CEffectGeometry.h"
#include "render/CGeometryRegistry.h"

#include <cmath>
#include <string>

namespace {

// The serial is given at construction and survives Reset, so it tells objects apart, not uses of
// one object.
int g_nextEffectSerial = 0;

// The tile key that draws a ladder half transparent.
constexpr int kHalfHiddenRole = 4;

void bindFramePictures(CEffectShader* shader, const SpriteFrame& frame)
{
    // Both pictures are set on each draw, so no mask of the effect drawn before stays bound.
    shader->setMainEffectTexture(frame.texture);
    if (auto* battle = dynamic_cast<CBattleShader*>(shader))
        battle->setMaskTexture(frame.alphaTexture);
}

} // namespace

CMapEffectSprite::CMapEffectSprite(int kind) : m_serial(g_nextEffectSerial++), m_kind(kind)
{
    if (IMapLayerQueries* layer = CurrentMapLayer())
        m_tileManager = layer->Tiles();
}

CMapEffectSprite::~CMapEffectSprite()
{
    if (m_geometry)
        CGeometryRegistry::release(getBattleMapGeometries(), m_geometry);
    m_owner.Link(nullptr);
    m_weakAnchor.DetachAll();
}

void CMapEffectSprite::Reset()
{
    // A pooled effect must never call back into, or take its visibility from, what its last use knew.
    m_onFinished = nullptr;
    m_owner.Link(nullptr);
    // The constructor does not do this, so a new effect also needs a Reset before weak links are
    // made to it.
    m_weakAnchor.SetSelf(this);
    m_res = nullptr;
    m_action = nullptr;
    m_sequence = nullptr;
    m_frame = nullptr;
    m_x = m_y = 0;
    m_direction = 0;
    m_actionId = 0;
    m_clock = 0;
    m_frameIndex = 0;
    m_frameCount = 0;
    m_anchorTile = nullptr;
    m_alive = 1;
    m_visible = true;
    m_alpha = 1.0f;
    // This virtual call reaches the derived class here; from the base constructor it would not, so
    // derived constructors set the layer themselves.
    m_drawLayer = DefaultDrawLayer();
    m_tint[0] = m_tint[1] = m_tint[2] = 0;
    if (IMapLayerQueries* layer = CurrentMapLayer())
        m_tileManager = layer->Tiles();
}

void CMapEffectSprite::Play(const char* file, float x, float y, int actionId, int direction)
{
    const std::string path = std::string("battlesprite/") + (file ? file : "");
    {
        SpriteResTextureChoiceScope battleTextures(0);
        m_res = acquireSpriteRes(getBattleSpriteResCache(), path.c_str());
    }
    if (m_geometry == nullptr)
        m_geometry = createRegisteredGeometry(getBattleMapGeometries());
    m_x = x;
    m_y = y;
    // Otherwise SetAction would return early for an unchanged id and keep the action of the
    // previous file.
    m_action = nullptr;
    m_direction = direction;
    SetAction(actionId);
    TakeSequence();
    BuildQuad();
    // Reset clears the anchor tile, so it has to be set between Reset and Play to count here.
    if (m_anchorTile && m_anchorTile->role == kHalfHiddenRole)
        m_alpha = 0.5f;
}

void CMapEffectSprite::TakeSequence()
{
    m_sequence = m_action ? m_action->sequence(m_direction) : nullptr;
    m_clock = 0;
    m_frameIndex = 0;
    // Without a sequence the count is 0 and the next Update ends the action at once; an effect
    // that kills itself at the action's end then goes away instead of lingering unseen.
    m_frameCount = m_sequence ? static_cast<float>(m_sequence->frames.size()) : 0.0f;
    m_frame = m_sequence && !m_sequence->frames.empty() ? &m_sequence->frames.front() : nullptr;
}

void CMapEffectSprite::SetAction(int id)
{
    // A file without the id plays its stand animation under the asked id.
    if (m_action && m_actionId == id)
        return;
    m_actionId = id;
    m_action = m_res ? m_res->action(id) : nullptr;
    TakeSequence();
    BuildQuad();
}

void CMapEffectSprite::SetDirection(int direction)
{
    m_direction = direction;
    TakeSequence();
}

void CMapEffectSprite::ShowFrame()
{
    if (m_sequence && m_frameIndex >= 0 && m_frameIndex < static_cast<int>(m_sequence->frames.size()))
        m_frame = &m_sequence->frames[static_cast<std::size_t>(m_frameIndex)];
}

void CMapEffectSprite::SetPosition(float x, float y)
{
    // The quad keeps its old place until the next BuildQuad, which Update skips while the frame
    // stays the same.
    m_x = x;
    m_y = y;
}

void CMapEffectSprite::SetAlpha(float alpha)
{
    m_alpha = alpha > 1.0f ? 1.0f : alpha;
}

int CMapEffectSprite::GetActionId() const
{
    return m_actionId;
}

void CMapEffectSprite::Finish()
{
    // One shot: a callback never fires twice, nor into a later use of the effect.
    FinishCallback callback = std::move(m_onFinished);
    // Emptied before the call, since a moved-from function has no defined content and the callback
    // may set a new one.
    m_onFinished = nullptr;
    if (callback)
        callback(this);
    // Done last, so weak links still reach the effect during the callback.
    m_weakAnchor.DetachAll();
}

float CMapEffectSprite::BattleSpeed()
{
    const IMapLayerQueries* layer = CurrentMapLayer();
    return layer && layer->GetBattleSpeed() == 2 ? 2.0f : 1.0f;
}

bool CMapEffectSprite::Update(float dt)
{
    const float speed = m_action ? m_action->speed : 0.0f;
    // The clock counts frames: speed 10, dt 0.05 and battle speed 2 advance it by 1. A long step
    // can jump over frames, and OnFrameChanged then hears only of the one landed on.
    m_clock += BattleSpeed() * speed * dt;
    if (m_clock >= m_frameCount) {
        OnActionEnd();
        // OnActionEnd may have switched the sequence, so the first frame is taken from the current
        // one. OnFrameChanged is not called for this return to frame 0.
        m_clock = 0;
        m_frameIndex = 0;
        if (m_sequence && !m_sequence->frames.empty())
            m_frame = &m_sequence->frames.front();
    } else {
        const int i = static_cast<int>(m_clock);
        if (i == m_frameIndex)
            return m_alive != 0;
        m_frameIndex = i;
        OnFrameChanged(i);
        ShowFrame();
    }
    BuildQuad();
    return m_alive != 0;
}

void CMapEffectSprite::OnActionEnd()
{
    // With the action already running, SetAction does nothing and the repeat comes from Update
    // setting the clock back. Action 20 loops the same way.
    if (m_actionId >= 11 && m_actionId <= 14)
        SetAction(m_actionId);
    else
        SetAction(20);
}

const char* CMapEffectSprite::RandomHurtEffectName() const
{
    return crtRandomBelow(100) < 50 ? "effect_hurt0.txt" : "effect_hurt1.txt";
}

void CMapEffectSprite::BuildQuad()
{
    // The old vertices then stay in the geometry.
    if (m_geometry == nullptr || m_frame == nullptr || m_sequence == nullptr || m_res == nullptr)
        return;
    TEffectVertex quad[6];
    buildSpriteFrameQuad(*m_res, *m_sequence, *m_frame, m_x, m_y, m_alpha, quad);
    m_geometry->setVertices(quad, 6);
}

bool CMapEffectSprite::OwnerShows() const
{
    const CMapSprite* owner = m_owner.Get();
    if (owner == nullptr)
        return true;
    // A neutral owner hides its effect, a second-side owner does so in fog or under the hidden
    // buff, and an effect without an owner shows.
    if (owner->m_side == kSideNeutral)
        return false;
    return owner->m_side != kSideSecond || (!owner->m_inFog && !owner->HasBuff(kBuffHidden));
}

void CMapEffectSprite::Draw(CEffectShader* shader)
{
    const CMapSprite* owner = m_owner.Get();
    const bool tinted = owner && owner->HasBuff(kBuffLadder);
    if (tinted)
        for (int i = 0; i < 3; ++i)
            m_tint[i] = owner->m_tint[i];
    if (!m_visible || !OwnerShows() || m_frame == nullptr || m_geometry == nullptr || shader == nullptr)
        return;
    if (tinted)
        shader->setUniformVec4(2, m_tint[0], m_tint[1], m_tint[2], 1.0f);
    bindFramePictures(shader, *m_frame);
    shader->applyUniforms();
    m_geometry->bindAttributes(shader);
    m_geometry->draw(CEffectGeometry::kTriangles);
    if (tinted) {
        // Left set, the tint would carry over to whatever the shader draws next.
        shader->setUniformVec4(2, 0, 0, 0, 0);
        shader->applyUniforms();
    }
}

// The caller owns the new object. Numbers between the kinds, such as 1 to 5 and 12, give null.
CMapEffectSprite* createEffectSprite(int kind)
{
    switch (kind) {
    case kEffectArrow:
        return new CArrowSprite;
    case kEffectLadder:
        return new CLadderEffect;
    case kEffectTrap:
        return new CTrapEffect;
    case kEffectBoatFire:
        return new CBoatFireEffect;
    case kEffectBomo:
        return new CBomoEffect;
    case kEffectPersistent:
        return new CPersistentEffect;
    case kEffectFallStone:
        return new CFallStone;
    case kEffectFireBoat:
        return new CFireBoatSprite;
    case kEffectCityGate:
        return new CCityGateSpriteEffect;
    case kEffectStone:
        return new CStoneEffect;
    case kEffectAssault:
        return new CEffectAssault;
    default:
        return nullptr;
    }
}
