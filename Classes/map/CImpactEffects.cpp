/*
 * Plays the map's short and lasting effects by choosing an effect file, a position and an action,
 * and leaving the playback to the base class. The ladder and the city gate replace the base
 * class's Update with their own clock, counted in frames, which moves on by the action's speed
 * times dt. When the clock has passed the action's frames, the ladder goes over to action 0 and
 * the gate to the resting state that belongs to its action. A missing tile gives position (0, 0)
 * in the plain effects, while the cavalry dust and the ladder play nothing without a unit on the
 * tile.
 */
#include "map/CImpactEffects.h"

#include "common/SpriteRes.h"
#include "map/CMapTile.h"

#include <cstring>

namespace {

// Compares the full name, case included; a null file is in no list.
bool inList(const char* file, const char* const* list, int count)
{
    if (file == nullptr)
        return false;
    for (int i = 0; i < count; ++i)
        if (std::strcmp(file, list[i]) == 0)
            return true;
    return false;
}

// Ground files: the first six for both show operations, the last two for ShowOnTile only.
const char* const kGroundFiles[] = {"effect_poisontrap1.txt", "effect_poisonland.txt", "effect_firetrap0.txt",
                                    "effect_watertrap.txt",   "effect_fallstone.txt",  "effect_luoxue.txt",
                                    "effect_whear.txt",       "effect_footcheck.txt"};

} // namespace

void CBomoEffect::Reset()
{
    CMapEffectSprite::Reset();
    // A reused effect would otherwise call the callback of its former user.
    m_onFrame = nullptr;
}

void CBomoEffect::ShowOnTileAs(const CMapTile* tile, const char* file, int actionId, int direction)
{
    // The count of 6 leaves out the last two names, so the order of the list matters. For other
    // files the layer stays as it was.
    if (inList(file, kGroundFiles, 6))
        m_drawLayer = -1;
    Play(file, tile ? tile->centerX : 0.0f, tile ? tile->centerY : 0.0f, actionId, direction);
}

void CBomoEffect::ShowOnTile(const CMapTile* tile, const char* file)
{
    // Takes the whole list of eight, so effect_whear.txt and effect_footcheck.txt go to layer -1
    // here but not in ShowOnTileAs.
    if (inList(file, kGroundFiles, 8))
        m_drawLayer = -1;
    Play(file, tile ? tile->centerX : 0.0f, tile ? tile->centerY : 0.0f, 0, 0);
}

void CBomoEffect::OnFrameChanged(int frameIndex)
{
    if (m_onFrame) {
        // The callback may remove itself; keep it alive for its own call.
        FrameCallback callback = m_onFrame;
        callback(this, frameIndex);
    }
}

void CPersistentEffect::ShowAt(float x, float y, const char* file, int actionId, int direction, int drawLayer)
{
    // The caller chooses the layer here; the list of ground files is not consulted.
    m_drawLayer = drawLayer;
    Play(file, x, y, actionId, direction);
}

void CPersistentEffect::ShowOnTileAs(const CMapTile* tile, const char* file, int actionId, int direction, int drawLayer)
{
    ShowAt(tile ? tile->centerX : 0.0f, tile ? tile->centerY : 0.0f, file, actionId, direction, drawLayer);
}

void CPersistentEffect::ShowOnTile(const CMapTile* tile, const char* file, int drawLayer)
{
    ShowOnTileAs(tile, file, 0, 0, drawLayer);
}

const char* CTrapEffect::TrapFile(int trapKind)
{
    static const char* const kFiles[] = {"trap_dutrap.txt", "trap_firetrap.txt", "trap_watertrap.txt",
                                         "trap_stonetrap.txt", "trap_xuetrap.txt"};
    // Kinds run from 0 to 4, and others give null.
    return trapKind >= 0 && trapKind < 5 ? kFiles[trapKind] : nullptr;
}

void CTrapEffect::ShowTrap(const CMapTile* tile, int trapKind)
{
    // For an unknown kind nothing is played and the effect keeps its present state.
    if (const char* file = TrapFile(trapKind))
        Play(file, tile ? tile->centerX : 0.0f, tile ? tile->centerY : 0.0f, 0, 0);
}

void CEffectAssault::Reset()
{
    CMapEffectSprite::Reset();
    // Drops the link so that a reused effect does not follow the unit of its last use.
    m_followed.Link(nullptr);
}

void CEffectAssault::Show(const CMapTile* tile)
{
    CMapSprite* unit = tile ? tile->unit : nullptr;
    // Linked even when the tile is empty: the null ends an earlier link, and Update then leaves
    // the position alone.
    m_followed.Link(unit);
    if (unit)
        Play("effect_cavalrymanSurpriseAttack.txt", tile->centerX, tile->centerY, 0, unit->m_facing);
}

bool CEffectAssault::Update(float dt)
{
    // A unit gone before its dust ends leaves the dust where it was last seen.
    if (const CMapSprite* unit = m_followed.Get())
        SetPosition(unit->m_x, unit->m_y);
    // The position is set first, so the base class's step already works with the unit's new place.
    return CMapEffectSprite::Update(dt);
}

const char* CLadderEffect::LadderFile(int armyType)
{
    struct Entry {
        int type;
        const char* file;
    };
    static const Entry kFiles[] = {
        {1, "aacity_qingbu.txt"},      {2, "aacity_daodun.txt"},       {3, "aacity_tengjia.txt"},
        {4, "aacity_xiandeng.txt"},    {5, "aacity_baier.txt"},        {6, "aacity_danyang.txt"},
        {7, "aacity_daji.txt"},        {8, "aacity_jiefan.txt"},       {9, "aacity_xianzheng.txt"},
        {10, "aacity_huangjinbu.txt"}, {11, "aacity_nanman.txt"},      {12, "aacity_shanyue.txt"},
        {25, "aacity_qinggong.txt"},   {26, "aacity_qiangnu.txt"},     {27, "aacity_wudang.txt"},
        {28, "aacity_liannu.txt"},     {29, "aacity_wuxi.txt"},        {30, "aacity_huangjingong.txt"},
        {31, "aacity_qiangbing.txt"},  {46, "aacity_xiamaqingqi.txt"}, {47, "aacity_xiamazhongqi.txt"},
    };
    // Types 13 to 24 and 32 to 45 are among those without an entry; they get null and therefore no
    // ladder.
    for (const Entry& e : kFiles)
        if (e.type == armyType)
            return e.file;
    return nullptr;
}

void CLadderEffect::Show(CMapTile* tile, int direction)
{
    const CMapSprite* unit = tile ? tile->unit : nullptr;
    const char* file = unit ? LadderFile(unit->m_armyType) : nullptr;
    // Leaves before anything is changed, so the anchor tile is set only for a ladder that really
    // plays.
    if (file == nullptr)
        return;
    m_anchorTile = tile;
    // Starts with action 1; Update changes to action 0 once its frames have run.
    Play(file, tile->centerX, tile->centerY, 1, direction);
}

bool CLadderEffect::Update(float dt)
{
    // The ladder's pace does not follow the battle speed.
    m_clock += (m_action ? m_action->speed : 0.0f) * dt;
    bool restarted = false;
    // At 10 frames a second a step of 0.1 moves the clock by one frame, so an action of 12 frames
    // ends after about 1.2 seconds.
    if (m_clock >= m_frameCount) {
        SetAction(0);
        m_clock = 0;
        m_frameIndex = 0;
        ShowFrame();
        OnActionEnd();
        // Clock and frame index are both 0 now, so the comparison below may see no change; the
        // flag makes sure that the quad is still built for the new action.
        restarted = true;
    }
    // The picture changes only when the whole part of the clock does: 3.2 to 3.9 keeps frame 3.
    if (static_cast<int>(m_clock) != m_frameIndex) {
        m_frameIndex = static_cast<int>(m_clock);
        OnFrameChanged(m_frameIndex);
        ShowFrame();
        BuildQuad();
    } else if (restarted) {
        BuildQuad();
    }
    return m_alive != 0;
}

void CCityGateSpriteEffect::Show(const CMapTile* tile)
{
    Play("city_door.txt", tile ? tile->centerX : 0.0f, tile ? tile->centerY : 0.0f, kClosed, 0);
}

void CCityGateSpriteEffect::Open()
{
    const int action = GetActionId();
    // A closing gate may turn back, and its opening then starts at the first frame. A gate that is
    // open, opening or destroyed ignores the call.
    if (action == kClosed || action == kClosing)
        SetGateAction(kOpening);
}

void CCityGateSpriteEffect::Close()
{
    const int action = GetActionId();
    // The mirror of Open: a destroyed gate cannot be closed either.
    if (action == kOpen || action == kOpening)
        SetGateAction(kClosing);
}

void CCityGateSpriteEffect::Destroy()
{
    // Works from every state, and neither Open nor Close leads out of it.
    SetGateAction(kDestroyed);
}

void CCityGateSpriteEffect::SetGateAction(int id)
{
    // Keeps a repeated request from throwing the running action back to its first frame.
    if (GetActionId() == id)
        return;
    SetAction(id);
    m_clock = 0;
    m_frameIndex = 0;
    ShowFrame();
    BuildQuad();
}

// Moving states lead to their resting state, and resting states lead to themselves: kOpening gives
// kOpen, and kOpen gives kOpen again. The -1 tells Update to leave an unknown action alone.
int CCityGateSpriteEffect::GateActionAfter(int action)
{
    switch (action) {
    case kClosed:
    case kClosing:
        return kClosed;
    case kOpen:
    case kOpening:
        return kOpen;
    case kDestroyed:
        return kDestroyed;
    default:
        return -1;
    }
}

// Steps the gate much as the ladder is stepped, but calls neither OnFrameChanged nor OnActionEnd.
bool CCityGateSpriteEffect::Update(float dt)
{
    m_clock += (m_action ? m_action->speed : 0.0f) * dt;
    bool restarted = false;
    if (m_clock > m_frameCount) {
        const int next = GateActionAfter(GetActionId());
        if (next >= 0) {
            // Does nothing when the gate already rests in this state, which is why the reset is
            // repeated below.
            SetGateAction(next);
            // The resting states loop: the same action starts again.
            m_clock = 0;
            m_frameIndex = 0;
            ShowFrame();
            restarted = true;
        }
    }
    if (static_cast<int>(m_clock) != m_frameIndex) {
        m_frameIndex = static_cast<int>(m_clock);
        ShowFrame();
        BuildQuad();
    } else if (restarted) {
        BuildQuad();
    }
    return m_alive != 0;
}
