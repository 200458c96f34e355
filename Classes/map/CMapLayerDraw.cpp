// The battle map's drawing: one custom render command a frame draws ground, items, water, the overlays of
// the current pick, three unit passes, effects, texts and the weather in map space, then the minimap in the
// screen's own projection.

#include "map/CBattleInputController.h"
#include "map/CBattleMap.h"
#include "map/CFloatingTexts.h"
#include "map/CMapBackground.h"
#include "map/CMapEffectSprite.h"
#include "map/CMapItemList.h"
#include "map/CMapLayer.h"
#include "map/CTileManager.h"
#include "map/IBattleDeployment.h"
#include "render/CEffectGeometry.h"
#include "render/CEffectMaterial.h"
#include "render/CEffectShader.h"
#include "render/CSpecialEffectManager.h"
#include "weather/CWeather.h"

#include "renderer/CCGLBackend.h"
#include "renderer/CCRenderer.h"
#include "renderer/ccGLStateCache.h"

#include <epoxy/gl.h>

#include <algorithm>

using namespace cocos2d;

namespace {

constexpr int kBattleShaderKind = 10;

// GL state is only touched on the GL backend: the null renderer has no context.
void depthTestOff()
{
    if (isOpenGLBackend())
        glDisable(GL_DEPTH_TEST);
}

void alphaBlending()
{
    if (!isOpenGLBackend())
        return;
    glEnable(GL_BLEND);
    GL::blendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void drawTriangles(CEffectShader* shader, const CEffectGeometry* geometry)
{
    if (geometry == nullptr)
        return;
    geometry->bindAttributes(shader);
    geometry->draw(CEffectGeometry::kTriangles);
}

// Hidden enemies, and enemies in the day's fog, are drawn in no pass.
bool visibleToPlayer(const CMapSprite* unit)
{
    return unit->m_side != kSideSecond || (!unit->m_hidden && !unit->m_inFog);
}

} // namespace

Mat4 CMapLayer::MapProjection()
{
    return BattleMapProjection();
}

void CMapLayer::draw(Renderer* renderer, const Mat4& transform, uint32_t flags)
{
    ui::Widget::draw(renderer, transform, flags);
    m_mapCommand.init(_globalZOrder, transform, flags);
    m_mapCommand.func = [this, transform, flags] { DrawBattleMap(transform, flags); };
    if (isOpenGLBackend()) {
        // What the field would draw, asked without drawing: a field that waits for the player's order is not
        // drawn again until something on it changes.
        uint64_t key = kContentKeySeed;
        beginEffectSigning(key);
        DrawBattleMap(transform, flags);
        endEffectSigning();
        m_mapCommand.setContentKey(foldContentKey(key, transform.m, sizeof transform.m));
    }
    renderer->addCommand(&m_mapCommand);
}

void CMapLayer::TraceDraw(const char* step) const
{
    // The draw asked without drawing is not a draw.
    if (m_drawTrace && !effectSigning())
        m_drawTrace(step);
}

void CMapLayer::DrawBattleMap(const Mat4& /*transform*/, uint32_t /*flags*/)
{
    // Nothing to show after the battle let its map go; before a map is set up only the weather shows.
    if (m_released)
        return;
    CEffectShader* shader =
        m_mapMaterial ? m_mapMaterial->shader() : CSpecialEffectManager::getInstance()->getShader(kBattleShaderKind);
    const Mat4 projection = MapProjection();
    if (m_mapMaterial)
        m_mapMaterial->apply(projection);
    else if (shader)
        shader->use(projection);
    depthTestOff();
    alphaBlending();
    if (shader) {
        shader->setUniformMat4(0, projection);
        shader->setUniformVec4(2, 0, 0, 0, 0);
        shader->setUniformVec4(3, m_lightColour[0], m_lightColour[1], m_lightColour[2], 1.0f);
        shader->setUniformVec2(4, 1.0f, 1.0f);
        shader->setUniformVec2(5, 0, 0);
        shader->applyUniforms();
    }
    DrawGround(shader);
    depthTestOff();
    TraceDraw("groundItems");
    if (m_mapObjects)
        m_mapObjects->DrawGroundItems(shader);
    TraceDraw("water");
    if (m_tileManager)
        m_tileManager->DrawWater(shader);
    if (shader) {
        shader->setMainEffectTexture(m_overlayTexture);
        shader->applyUniforms();
    }
    DrawOverlays(shader, GetInputController()->GetMode());
    DrawUnits(shader);
    TraceDraw("texts");
    DrawFloatingTexts(shader);
    if (m_weather) {
        // The weather lies over everything of the map, tinted by the light it sets.
        TraceDraw("weather");
        if (shader) {
            shader->setUniformVec4(3, m_lightColour[0], m_lightColour[1], m_lightColour[2], m_lightColour[3]);
            shader->applyUniforms();
        }
        m_weather->draw(shader);
    }
    DrawScreenPass(shader);
}

void CMapLayer::DrawGround(CEffectShader* shader)
{
    TraceDraw("ground");
    auto drawPiece = [shader](const CEffectTexture* texture, const CEffectGeometry* geometry) {
        if (shader) {
            if (texture)
                shader->setMainEffectTexture(texture);
            shader->applyUniforms();
        }
        drawTriangles(shader, geometry);
    };
    if (m_background) {
        for (const CMapBackground::Piece& piece : m_background->Pieces())
            drawPiece(piece.texture, piece.geometry);
        return;
    }
    for (const auto& [texture, geometry] : m_tileTextureGroups)
        drawPiece(texture, geometry);
}

void CMapLayer::DrawOverlay(CEffectShader* shader, const CEffectGeometry* geometry, const char* name)
{
    TraceDraw(name);
    drawTriangles(shader, geometry);
}

void CMapLayer::DrawOverlays(CEffectShader* shader, int mode)
{
    using Controller = CBattleInputController;
    if (mode == Controller::kDeploy) {
        if (m_fieldLayout) {
            DrawOverlay(shader, m_geoGrid, "grid");
            if (m_fieldLayout->Phase() == 0)
                DrawOverlay(shader, m_geoGrid2, "grid2");
            else
                DrawOverlay(shader, m_geoGrid3, "grid3");
        }
    } else if (m_hudToggle) {
        DrawOverlay(shader, m_geoGrid, "grid");
    }
    const CMapSprite* selected = SelectedUnit();
    // A destination is only picked for a selected unit; without one there is no range to show.
    if (mode == Controller::kPickDestination && selected) {
        DrawOverlay(shader, m_geoExtra[0], "enemiesInRange");
        if (selected->m_category != kCategoryMachine)
            DrawOverlay(shader, m_geoReachable, "reachable");
        if (m_overlayShown.path)
            DrawOverlay(shader, m_geoPath, "path");
        if (m_overlayShown.water)
            DrawOverlay(shader, m_geoExtra[1], "water");
        if (m_overlayShown.waterBuff)
            DrawOverlay(shader, m_geoExtra[2], "waterBuff");
    }
    if (mode == Controller::kPickCommand || mode == Controller::kPickTarget || mode == Controller::kBusy) {
        if (m_overlayShown.path)
            DrawOverlay(shader, m_geoPath, "path");
        if (mode != Controller::kBusy && m_overlayShown.moveRange)
            DrawOverlay(shader, m_geoMoveRange, "moveRange");
        if (mode == Controller::kPickTarget && m_overlayShown.extended)
            DrawOverlay(shader, m_geoExtended, "extended");
    }
    if (selected && selected->m_side != kSideSecond && !selected->CarriesBuff(kBuffAppoint))
        DrawOverlay(shader, m_geoSelf, "selected");
    if (m_hoverTile)
        DrawOverlay(shader, m_geoHover, "hover");
}

void CMapLayer::DrawUnits(CEffectShader* shader)
{
    TraceDraw("units1");
    for (CMapSprite* unit : m_unitSprites)
        if (visibleToPlayer(unit))
            unit->DrawShadow(shader);
    TraceDraw("effectsBelow");
    for (CMapEffectSprite* effect : m_effectSprites)
        if (effect->m_drawLayer < 0)
            effect->Draw(shader);
    depthTestOff();
    TraceDraw("units2");
    std::vector<CMapSprite*> sorted = m_unitSprites;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const CMapSprite* a, const CMapSprite* b) { return a->m_sortKey < b->m_sortKey; });
    for (CMapSprite* unit : sorted)
        if (visibleToPlayer(unit))
            unit->Draw(2, shader);
    TraceDraw("upperItems");
    if (m_mapObjects)
        m_mapObjects->DrawUpperItems(shader);
    TraceDraw("units3");
    // An enemy under the hiding buff keeps its labels to itself; the player's own show theirs.
    for (CMapSprite* unit : m_unitSprites)
        if (visibleToPlayer(unit) && !(unit->m_side == kSideSecond && unit->CarriesBuff(kBuffHidden)))
            unit->DrawLabels(shader);
    TraceDraw("effectsAbove");
    for (CMapEffectSprite* effect : m_effectSprites)
        if (effect->m_drawLayer >= 0)
            effect->Draw(shader);
}

void CMapLayer::DrawFloatingTexts(CEffectShader* shader)
{
    for (const CFloatingNumber* number : m_floatingNumbers)
        number->Draw(shader);
    for (const auto* list : {&m_skillTexts, &m_equipSkillTexts})
        for (const CSkillNameText* name : *list)
            name->Draw(shader);
}

void CMapLayer::DrawScreenPass(CEffectShader* shader)
{
    TraceDraw("screen");
    const TBattleCamera& c = battleCamera();
    const Vec2 origin = convertToWorldSpace(Vec2::ZERO);
    Mat4 projection;
    Mat4::createOrthographicOffCenter(origin.x, origin.x + c.visibleWidth, origin.y + c.visibleHeight, origin.y, -1, 1,
                                      &projection);
    Mat4 scale;
    Mat4::createScale(c.scale, c.scale, 1, &scale);
    if (shader) {
        shader->setUniformMat4(0, projection * scale);
        shader->setUniformVec4(3, 1.0f, 1.0f, 1.0f, 1.0f);
        shader->applyUniforms();
    }
    depthTestOff();
    if (isOpenGLBackend())
        glDepthMask(GL_FALSE);
    alphaBlending();
    if (CBattleMap* minimap = CBattleMap::current()) {
        TraceDraw("minimap");
        minimap->Draw(shader);
    }
}
