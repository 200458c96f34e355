/*
 * Owns the table of one match and its painter, and stands between them and the screen. Start
 * builds the table, then the painter on top of it; from then on time steps, clicks and the play
 * command are passed on unless the canvas is paused. Drawing does not look at the pause, so the
 * cards stay visible. Stop tears both down and does no harm when nothing is running.
 */
#include "gui/cards/CLeafCardCanvas.h"

#include "common/EffectTextureCache.h"
#include "leafcard/CAITable.h"
#include "leafcard/CVSTable.h"
#include "leafcard/LeafCardDrawing.h"
#include "render/CEffectGeometry.h"
#include "render/CEffectMaterial.h"
#include "render/CGeometryRegistry.h"
#include "render/CSpecialEffectManager.h"
#include "render/EffectCanvasDraw.h"

#include "base/CCDirector.h"
#include "renderer/CCGLBackend.h"
#include "renderer/CCRenderer.h"

using namespace cocos2d;

CLeafCardCanvas* CLeafCardCanvas::create()
{
    auto* canvas = new CLeafCardCanvas();
    if (!canvas->init()) {
        delete canvas;
        return nullptr;
    }
    canvas->autorelease();
    return canvas;
}

CLeafCardCanvas::~CLeafCardCanvas()
{
    Stop();
}

void CLeafCardCanvas::clearResources()
{
    CEffectTextureCache::getLeafCardCache()->clear();
    getLeafCardGeometries()->clear();
}

void CLeafCardCanvas::Start(int mode, CGeneral* first, CGeneral* second)
{
    // A second start never leaks the running table.
    Stop();
    clearResources();
    std::unique_ptr<CTable> table;
    if (mode == 1)
        table = std::make_unique<CVSTable>();
    else
        table = std::make_unique<CAITable>(leafAiLevel());
    // The callbacks go in before Init and Start, so that one fired during the setup already finds
    // its listener.
    table->m_onGameOver = onGameOver;
    table->m_onPlayEnabled = onPlayEnabled;
    table->m_onScore = onScore;
    table->m_onCardClicked = onCardClicked;
    table->m_onTalk = onTalk;
    table->m_onCountdown = onCountdown;
    m_table = std::move(table);
    m_table->Init();
    m_table->Start(first, second);
    m_painter = std::make_unique<CLeafTablePainter>(m_table.get());
}

void CLeafCardCanvas::Stop()
{
    // The painter was built on the table's raw pointer, so it has to go first.
    m_painter.reset();
    if (m_table) {
        m_table->Release();
        m_table.reset();
    }
    clearResources();
}

void CLeafCardCanvas::PlayCard()
{
    if (!m_paused && m_table)
        m_table->PlayCard();
}

void CLeafCardCanvas::Click(float x, float y)
{
    if (!m_paused && m_table)
        m_table->OnClick(x, y);
}

void CLeafCardCanvas::update(float dt)
{
    if (!m_paused && m_table)
        m_table->Update(dt);
}

void CLeafCardCanvas::draw(Renderer* renderer, const Mat4& transform, uint32_t flags)
{
    queueDraw(renderer, transform, flags);
}

void CLeafCardCanvas::onDraw()
{
    if (!m_table || !m_painter || !m_material)
        return;
    drawWithEffectMaterial(m_material, m_fit.transform(), [this](CEffectShader* shader) { m_painter->draw(shader); });
}
