/*
 * Sorts the map's marked tiles into lists, then follows the pointer and judges the tile below it
 * by the current mode. InitPreview must come first, since it creates the geometries, binds the
 * panel and resets the state; mode, trap kind and weapon spots are set after that reset.
 * UpdatePreview then moves the picture, colours the cursor and enables the confirm button, and
 * OnConfirm freezes the cursor tile for the caller to read. One vertex batch serves picture,
 * cursor and allowed marks in turn, so its contents are handed to a geometry before the next
 * reset.
 */
#include "map/CPlacePreview.h"

#include "base/CCConsole.h"
#include "common/EffectTextureCache.h"
#include "platform/FileIO.h"
#include "common/SpriteRes.h"
#include "map/BattleMapCore.h"
#include "map/CBattleInputController.h"
#include "map/CBattleBuffs.h"
#include "map/CMapLayer.h"
#include "map/CMapTile.h"
#include "map/CTileManager.h"
#include "map/IBattleHud.h"
#include "map/IBattleInputMode.h"
#include "render/CEffectGeometry.h"
#include "render/CGeometryRegistry.h"
#include "ui/UIButton.h"

#include <algorithm>

using namespace cocos2d;

namespace {

constexpr int kArmyTypeJinNan = 39;
constexpr int kArmyTypeGongChengChe = 38;
constexpr int kSiteFlag = 5;
constexpr int kPanelTag = 500;

const CPlacePreview::TileList& emptyList()
{
    // The tile getters return references, so an out-of-range query needs an object that outlives
    // the call.
    static const CPlacePreview::TileList empty;
    return empty;
}

// The highlight atlas is a grid of 8 x 8 cells; each quad samples its cell a texel in from the edges.
COverlayBatch::TexRect atlasCell(int column, int row)
{
    constexpr float kCell = 0.125f;
    constexpr float kInset = 0.0009765625f;
    const float left = static_cast<float>(column) * kCell + kInset;
    const float top = static_cast<float>(row) * kCell + kInset;
    return {left, top, left + kCell, top + kCell};
}

bool contains(const CPlacePreview::TileList& list, const CMapTile* tile)
{
    return tile && std::find(list.begin(), list.end(), tile) != list.end();
}

} // namespace

// The battle's own input controller answers unless a test installs another.
class CControllerInput : public IBattleInputMode {
public:
    int InputMode() const override { return GetInputController()->GetMode(); }
    void SetInputMode(int mode) override { GetInputController()->SetMode(mode); }
    void SetCommand(int command) override { GetInputController()->SetCommand(command); }
};

namespace {
CControllerInput g_controllerInput;
IBattleInputMode* g_input = nullptr;
} // namespace

IBattleInputMode* CurrentBattleInput()
{
    return g_input ? g_input : &g_controllerInput;
}

// The pointer is borrowed, so the caller keeps the object alive while it is installed. Passing
// null brings the controller adapter back.
void SetCurrentBattleInput(IBattleInputMode* input)
{
    g_input = input;
}

// Defined here rather than in the header because the unique_ptr member needs the full CSpriteRes
// type, which the header only declares.
CPlacePreview::CPlacePreview() = default;

// Lets go of the panel and the picture; the registered geometries are given back by
// ReleasePreview, not here.
CPlacePreview::~CPlacePreview()
{
    UnbindPanel();
    DropPicture();
}

// Nulling the cursor geometry makes the next InitPreview create the geometries and the buffer
// again. With m_layer null the tile lookups find no tile manager, so later updates return early.
void CPlacePreview::ReleasePreview()
{
    CGeometryRegistry* registry = getBattleMapGeometries();
    for (CEffectGeometry** geometry : {&m_pictureGeometry, &m_cursorGeometry, &m_allowedGeometry, &m_targetGeometry}) {
        CGeometryRegistry::release(registry, *geometry);
        *geometry = nullptr;
    }
    m_batch.DestroyBatch();
    DropPicture();
    UnbindPanel();
    m_layer = nullptr;
}

void CPlacePreview::UnbindPanel()
{
    // The battle screen keeps the panel: its buttons must not call into a preview of a battle that ended.
    for (ui::Button* button : {m_confirmButton, m_cancelButton})
        if (button)
            button->addClickEventListener(nullptr);
    ShowPanelNode(false);
    // Balances the retain in InitPreview. The button pointers are not retained themselves, so they
    // are cleared together with the panel that holds them.
    if (m_panel)
        m_panel->release();
    m_panel = nullptr;
    m_confirmButton = m_cancelButton = nullptr;
}

// m_frame points into the data owned by m_sprite, so the two are dropped together; a frame kept
// past the reset would dangle.
void CPlacePreview::DropPicture()
{
    if (m_sprite)
        m_sprite->releaseTextures();
    m_sprite.reset();
    m_frame = nullptr;
}

bool CPlacePreview::IsFreeForPlacement(const CMapTile* tile)
{
    if (tile == nullptr || tile->unit != nullptr)
        return false;
    return tile->buff == nullptr || tile->buff->m_type == CMiasmalplaceTileBuff::kType ||
           tile->buff->m_type == CMarshlandTileBuff::kType;
}

bool CPlacePreview::IsWeaponGround(const CMapTile* tile)
{
    return tile && tile->kind == kTileKindOrdinary && (tile->terrain < 5 || tile->terrain == 7);
}

void CPlacePreview::SetGroups(int a, int b)
{
    if (a > 3 || b > 3)
        return;
    m_groupA = a;
    m_groupB = b;
}

void CPlacePreview::InitPreview(CMapLayer* layer, const TileList& allowed)
{
    // The cursor geometry stands for all four: they are created and released together, so a second
    // InitPreview reuses them.
    if (m_cursorGeometry == nullptr) {
        CGeometryRegistry* registry = getBattleMapGeometries();
        for (CEffectGeometry** geometry :
             {&m_pictureGeometry, &m_cursorGeometry, &m_allowedGeometry, &m_targetGeometry})
            *geometry = createRegisteredGeometry(registry);
        m_batch.InitBatch();
    }
    m_layer = layer;
    for (auto& group : m_trapTiles)
        for (TileList& list : group)
            list.clear();
    for (TileList& list : m_siteTiles)
        list.clear();
    m_allowedTiles = allowed;
    const CTileManager* tiles = layer ? layer->GetTileManager() : nullptr;
    for (int row = 0; tiles && row < tiles->Height(); ++row) {
        for (int column = 0; column < tiles->Width(); ++column) {
            CMapTile* tile = tiles->GetTile(column, row);
            // Indices 0 to 4 are the trap kinds and go to m_trapTiles; index 5 goes to
            // m_siteTiles. A tile with several marks lands in several lists.
            for (int flag = 0; flag <= kSiteFlag; ++flag) {
                if (tile->trap[flag] == 0)
                    continue;
                for (int group : {kGroupA, kGroupB}) {
                    // The groups are tested separately, so when both hold the same number a
                    // matching tile is listed for both.
                    if (tile->p0 != (group == kGroupA ? m_groupA : m_groupB))
                        continue;
                    TileList& list = flag < kSiteFlag ? m_trapTiles[group][flag] : m_siteTiles[group];
                    list.push_back(tile);
                }
            }
        }
    }
    // Drops an earlier binding first; otherwise a repeated InitPreview would overwrite m_panel
    // without releasing it.
    UnbindPanel();
    if (IBattleHud* hud = CurrentBattleHud()) {
        Node* info = hud->InfoGroup();
        Node* screen = info ? info->getParent() : nullptr;
        m_panel = screen ? screen->getChildByTag(kPanelTag) : nullptr;
    }
    if (m_panel) {
        m_panel->retain(); // held while bound: the preview may outlast the screen that made it
        m_confirmButton = dynamic_cast<ui::Button*>(m_panel->getChildByTag(0));
        m_cancelButton = dynamic_cast<ui::Button*>(m_panel->getChildByTag(1));
        if (m_confirmButton)
            m_confirmButton->addClickEventListener([this](Ref*) { OnConfirm(); });
        if (m_cancelButton)
            m_cancelButton->addClickEventListener([this](Ref*) { OnCancel(); });
    }
    // Runs after the panel is bound so that it also hides it. It keeps the trap, site and allowed
    // lists filled above, but clears the weapon spots.
    ResetPreview();
    m_canPlace = true;
}

void CPlacePreview::SetActive(int active)
{
    // The map draw leaves out the move-range display while a preview is active.
    m_active = active;
}

const CPlacePreview::TileList& CPlacePreview::GetTrapTiles(int group, int kind) const
{
    if ((group != kGroupA && group != kGroupB) || kind < 0 || kind >= kTrapKinds)
        return emptyList();
    return m_trapTiles[static_cast<std::size_t>(group)][static_cast<std::size_t>(kind)];
}

const CPlacePreview::TileList& CPlacePreview::GetSiteTiles(int group) const
{
    if (group != kGroupA && group != kGroupB)
        return emptyList();
    return m_siteTiles[static_cast<std::size_t>(group)];
}

const char* CPlacePreview::PreviewFileName() const
{
    static const char* const kTraps[kTrapKinds] = {"trap_dutrap.txt", "trap_firetrap.txt", "trap_watertrap.txt",
                                                   "trap_stonetrap.txt", "trap_xuetrap.txt"};
    switch (m_mode) {
    case kModeTrap:
        // The initial kind, kNoTrapKind (5), gives null, which LoadPreviewSprite logs and ignores.
        return m_trapKind >= 0 && m_trapKind < kTrapKinds ? kTraps[m_trapKind] : nullptr;
    case kModeBarricade:
        return "weapon_lujiao.txt";
    case kModeJinNan:
        return "weapon_jinnan.txt";
    case kModeGongChengChe:
        return "weapon_gongchengche.txt";
    case kModeCatapult:
        return "weapon_piliche.txt";
    default:
        return nullptr;
    }
}

void CPlacePreview::LoadPreviewSprite(const char* fileName, int frame)
{
    if (fileName == nullptr) {
        log("No Find filename");
        return;
    }
    // The name and frame number are recorded before loading, so they stay set even if the file
    // cannot be read.
    m_spriteFile = std::string("battlesprite/") + fileName;
    m_previewFrame = frame;
    DropPicture();
    m_sprite = std::make_unique<CSpriteRes>();
    SpriteResTextureChoiceScope battleTextures(0);
    if (!m_sprite->load(m_spriteFile.c_str())) {
        m_sprite.reset();
        return;
    }
    // The preview's frame number picks the sequence of the stand animation.
    const CSpriteAction* action = m_sprite->action(0);
    const CSpriteSequenceRes* row = action ? action->sequence(frame) : nullptr;
    // Stays null when the action, its sequence or its frames are absent, and UpdatePreview then
    // does nothing.
    m_frame = row && !row->frames.empty() ? &row->frames[0] : nullptr;
}

bool CPlacePreview::IsAllowed(const CMapTile* tile) const
{
    switch (m_mode) {
    case kModeUnit:
        return contains(m_allowedTiles, tile);
    case kModeTrap:
        // With no trap kind chosen this searches an empty list, so no tile is allowed.
        return contains(GetTrapTiles(kGroupA, m_trapKind), tile);
    case kModeBarricade:
        return contains(m_siteTiles[kGroupA], tile);
    case kModeJinNan:
    case kModeGongChengChe:
    case kModeCatapult:
        return contains(m_weaponTiles, tile);
    default:
        return false;
    }
}

bool CPlacePreview::InDeploymentMode() const
{
    return CurrentBattleInput()->InputMode() == IBattleInputMode::kModeDeployment;
}

// Stricter than IsFreeForPlacement: a marsh or miasma buff, which the other weapons accept, blocks
// a catapult. Such a tile can therefore be among the weapon spots and still be refused here.
bool CPlacePreview::IsFreeCatapultTile(const CMapTile* tile) const
{
    return tile && IsAllowed(tile) && tile->unit == nullptr && tile->buff == nullptr && IsWeaponGround(tile);
}

bool CPlacePreview::CanPlaceAt(const CMapTile* tile) const
{
    if (tile == nullptr)
        return false;
    switch (m_mode) {
    case kModeUnit:
        if (m_subMode == 2)
            return IsAllowed(tile) && IsFreeForPlacement(tile) && tile->kind != kTileKindPassageEnd &&
                   InDeploymentMode();
        return (m_subMode == 1 || m_subMode == 3) && IsAllowed(tile) && IsFreeForPlacement(tile) && InDeploymentMode();
    case kModeTrap:
    case kModeBarricade:
        return IsAllowed(tile) && IsFreeForPlacement(tile) && InDeploymentMode();
    // The weapon modes leave out the deployment test because siege weapons are called during a
    // unit's turn.
    case kModeJinNan:
    case kModeGongChengChe:
        return IsAllowed(tile) && IsFreeForPlacement(tile) && IsWeaponGround(tile);
    case kModeCatapult: {
        const CTileManager* tiles = m_layer ? m_layer->GetTileManager() : nullptr;
        if (tiles == nullptr)
            return false;
        // The tile is the low corner of a 2 x 2 block, and all four tiles must be weapon spots.
        // Around centre (10, 10) the spots span 8 to 12: block (11, 11) fits, (9, 9) fails because
        // it covers the centre, and (12, 11) fails because it reaches column 13.
        for (auto [dc, dr] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}})
            if (!IsFreeCatapultTile(tiles->GetTile(tile->column + dc, tile->row + dr)))
                return false;
        return true;
    }
    default:
        return false;
    }
}

bool CPlacePreview::AnyWeaponSpot() const
{
    return std::any_of(m_weaponTiles.begin(), m_weaponTiles.end(), [this](const CMapTile* t) { return CanPlaceAt(t); });
}

void CPlacePreview::UpdateWeaponCanPutTileList(CMapTile* centre, int armyType)
{
    if (centre == nullptr) {
        log("CPlacePreview::UpdateWeaponCanPutTileList( CMapTile* pCenterTile ) pCenterTile ==  NULL");
        return;
    }
    // Cleared after the null test, so a null centre keeps the old spots, while a missing tile
    // manager leaves none.
    m_weaponTiles.clear();
    const CTileManager* tiles = m_layer ? m_layer->GetTileManager() : nullptr;
    if (tiles == nullptr)
        return;
    // Reach 1 gives at most 8 spots and reach 2 at most 24, as the centre is skipped.
    const int n = armyType == kArmyTypeGongChengChe || armyType == kArmyTypeJinNan ? 1 : 2;
    for (int dr = -n; dr <= n; ++dr) {
        for (int dc = -n; dc <= n; ++dc) {
            CMapTile* tile = tiles->GetTile(centre->column + dc, centre->row + dr);
            if ((dc != 0 || dr != 0) && tile && tile->block == 0 && IsFreeForPlacement(tile) && IsWeaponGround(tile))
                m_weaponTiles.push_back(tile);
        }
    }
}

void CPlacePreview::HighlightTile(const CMapTile& tile, int cellColumn, int cellRow)
{
    m_batch.AddTileQuad(tile, atlasCell(cellColumn, cellRow), 1.0f, m_offsetX, m_offsetY);
}

// Copies the mode's list into m_highlighted and redraws the marks. Unit mode falls to the default
// and marks nothing, although IsAllowed has a list for it.
void CPlacePreview::ShowAllowedTiles()
{
    switch (m_mode) {
    case kModeTrap:
        m_highlighted = GetTrapTiles(kGroupA, m_trapKind);
        break;
    case kModeBarricade:
        m_highlighted = m_siteTiles[kGroupA];
        break;
    case kModeJinNan:
    case kModeGongChengChe:
    case kModeCatapult:
        m_highlighted = m_weaponTiles;
        break;
    default:
        m_highlighted.clear();
        break;
    }
    m_batch.ResetBatch();
    for (const CMapTile* tile : m_highlighted)
        HighlightTile(*tile, 3, 1);
    // Set directly instead of through CopyTo, which skips an empty batch and would leave the
    // previous mode's marks on the map.
    if (m_allowedGeometry)
        m_allowedGeometry->setVertices(m_batch.GetVertices(), m_batch.GetCount());
}

void CPlacePreview::ShowPanelNode(bool shown)
{
    if (m_panel)
        m_panel->setVisible(shown);
}

void CPlacePreview::ShowPanel()
{
    ShowPanelNode(true);
}

// Returns to no mode and empties the geometries. Callers set the mode, the weapon spots and the
// active flag afterwards, since values set earlier are lost here.
void CPlacePreview::ResetPreview()
{
    m_mode = kModeNone;
    m_active = 0;
    m_placed = 0;
    m_trapKind = kNoTrapKind;
    m_previewFrame = -1;
    m_spriteFile.clear();
    m_cursorTile = nullptr;
    m_offsetX = m_offsetY = 0;
    m_subMode = 0;
    m_weaponTiles.clear();
    m_highlighted.clear();
    m_previewTargets.clear();
    DropPicture();
    for (CEffectGeometry* geometry : {m_pictureGeometry, m_cursorGeometry, m_allowedGeometry, m_targetGeometry})
        if (geometry)
            geometry->setVertices(nullptr, 0);
    ShowPanelNode(false);
}

int CPlacePreview::CountFree(const TileList& list) const
{
    return static_cast<int>(std::count_if(list.begin(), list.end(), IsFreeForPlacement));
}

bool CPlacePreview::CountFreeTrapTiles(int group, int& minimum) const
{
    int count = 0;
    // Sums the list sizes by kind, so a free tile marked for two trap kinds counts twice.
    for (int kind = 0; kind < kTrapKinds; ++kind)
        count += CountFree(GetTrapTiles(group, kind));
    minimum = std::min(minimum, count);
    return count > 0;
}

bool CPlacePreview::CountFreeSiteTiles(int group, int& minimum) const
{
    const int count = CountFree(GetSiteTiles(group));
    minimum = std::min(minimum, count);
    return count > 0;
}

bool CPlacePreview::HasFreeTrapTile(int kind) const
{
    return CountFree(GetTrapTiles(kGroupA, kind)) > 0;
}

bool CPlacePreview::HasPlacementArea(int group) const
{
    if (!GetSiteTiles(group).empty())
        return true;
    for (int kind = 0; kind < kTrapKinds; ++kind)
        if (!GetTrapTiles(group, kind).empty())
            return true;
    return false;
}

void CPlacePreview::UpdatePreview(float mapX, float mapY)
{
    // Once OnConfirm clears m_active, this early return keeps the confirmed tile from following
    // the pointer.
    if (!m_active || m_frame == nullptr)
        return;
    const CTileManager* tiles = m_layer ? m_layer->GetTileManager() : nullptr;
    CMapTile* tile = tiles ? tiles->TileAtPoint(mapX, mapY) : nullptr;
    // Off the map the last tile, picture and button state stay as they were.
    if (tile == nullptr)
        return;
    m_cursorTile = tile;
    // The picture stands on the tile's centre by its foot point; a catapult's is raised to the middle of its
    // block.
    const float raise = m_mode == kModeCatapult ? 40.0f : 0.0f;
    // The frame's x and y are its foot point, subtracted to put that point on the tile centre.
    // With centre x 400, foot x 30, width 64 and no offset, the picture spans 370 to 434.
    const float left = tile->centerX - m_frame->x + m_offsetX;
    const float top = tile->centerY - m_frame->y + m_offsetY + raise;
    m_batch.ResetBatch();
    m_batch.SetRect(left, left + m_frame->w, top, top + m_frame->h);
    // The depth comes from the tile centre without the catapult's raise: a centre y of 400 gives
    // 5, whatever the mode.
    m_batch.AddRectQuad({m_frame->l, m_frame->t, m_frame->r, m_frame->b}, tile->centerY / 80.0f);
    if (m_pictureGeometry)
        m_pictureGeometry->setVertices(m_batch.GetVertices(), m_batch.GetCount());
    m_previewTargets.clear();
    UpdateCursor(tile);
    if (m_confirmButton)
        m_confirmButton->setEnabled(!m_placed && CanPlaceAt(m_cursorTile));
}

void CPlacePreview::UpdateCursor(CMapTile* tile)
{
    m_canPlace = true;
    m_batch.ResetBatch();
    if (m_mode == kModeCatapult) {
        // UpdatePreview found its tile through this same layer, so m_layer is set here.
        const CTileManager* tiles = m_layer->GetTileManager();
        for (auto [dc, dr] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
            const CMapTile* part = tiles->GetTile(tile->column + dc, tile->row + dr);
            if (part == nullptr)
                continue;
            const bool free = IsFreeCatapultTile(part);
            m_canPlace = m_canPlace && free;
            // Atlas column 2 marks a tile that can be taken and column 1 one that cannot. The four
            // tiles are coloured separately, so the player sees which one blocks the block.
            HighlightTile(*part, free ? 2 : 1, 0);
        }
    } else {
        m_canPlace = false;
        HighlightTile(*tile, CanPlaceAt(tile) ? 2 : 1, 0);
    }
    if (m_cursorGeometry)
        m_cursorGeometry->setVertices(m_batch.GetVertices(), m_batch.GetCount());
}

// Checks the spot again, because the button's state dates from the last update and a unit may have
// entered since. Afterwards IsPlaced and CursorTile carry the result to the caller.
void CPlacePreview::OnConfirm()
{
    if (!m_active || m_placed || !CanPlaceAt(m_cursorTile))
        return;
    m_active = 0;
    m_placed = 1;
    ShowPanelNode(false);
}

// Leaves m_active and the mode alone; whoever handles the cancel command switches the preview off.
void CPlacePreview::OnCancel()
{
    CurrentBattleInput()->SetCommand(IBattleInputMode::kCommandCancel);
    ShowPanelNode(false);
}
