#include "gui/cards/HuaPaiCanvas.h"

#include "common/ResourceRegistry.h"
#include "huapai/CGameTable.h"
#include "huapai/FlowerCardDrawing.h"
#include "huapai/FlowerGameRandom.h"
#include "platform/Platform.h"
#include "render/CEffectGeometry.h"
#include "render/CEffectMaterial.h"
#include "render/CEffectShader.h"
#include "render/CSpecialEffectManager.h"
#include "render/EffectCanvasDraw.h"

#include "base/CCDirector.h"
#include "renderer/CCGLBackend.h"
#include "renderer/CCRenderer.h"

using namespace cocos2d;

namespace {

std::optional<int> s_seed;

// The calendar's time and the games dealt so far in this run: a new deal every time the player sits down, also
// for the games of a match that begin within one second.
int calendarSeed()
{
    static std::uint32_t dealt = 0;
    const platform::LocalTime t = platform::localTime();
    std::uint32_t seconds = static_cast<std::uint32_t>(t.year) * 12u + static_cast<std::uint32_t>(t.month);
    seconds = seconds * 31u + static_cast<std::uint32_t>(t.day);
    seconds = (seconds * 24u + static_cast<std::uint32_t>(t.hour)) * 60u + static_cast<std::uint32_t>(t.minute);
    seconds = seconds * 60u + static_cast<std::uint32_t>(t.second) + 7919u * dealt++;
    return static_cast<int>(seconds & 0x7FFFFFFFu);
}

} // namespace

void HuaPaiCanvas::setGameSeed(std::optional<int> seed)
{
    s_seed = seed;
}

HuaPaiCanvas::HuaPaiCanvas() : m_random(std::make_unique<CFlowerGameRandom>()) {}

HuaPaiCanvas::~HuaPaiCanvas()
{
    destroyTable();
}

HuaPaiCanvas* HuaPaiCanvas::create()
{
    auto* canvas = new HuaPaiCanvas();
    if (!canvas->init()) {
        delete canvas;
        return nullptr;
    }
    canvas->autorelease();
    return canvas;
}

void HuaPaiCanvas::newGame(int blueStarts, int level)
{
    destroyTable();
    m_blocked = 0;
    m_random->begin(s_seed ? *s_seed : calendarSeed());
    m_table = new CGameTable(static_cast<int>(kDesignWidth), static_cast<int>(kDesignHeight));
    int order[kFlowerCardCount];
    shuffledDeckOrder(order);
    m_table->setDeckOrder(order);
    m_table->setupGame(blueStarts, level);
    m_painter = std::make_unique<CFlowerTablePainter>(m_table);
}

void HuaPaiCanvas::destroyTable()
{
    m_painter.reset();
    delete m_table;
    m_table = nullptr;
    // The cards' quads, the deck's and the highlights' and the felt sheet all belong to the table's group.
    CResourceRegistry::getInstance()->releaseGroup(CFlowerTablePainter::kResourceGroup);
    m_random->end();
}

void HuaPaiCanvas::show()
{
    setVisible(true);
    unscheduleUpdate();
    scheduleUpdate();
}

void HuaPaiCanvas::hide()
{
    unscheduleUpdate();
    setVisible(false);
}

void HuaPaiCanvas::click(float x, float y)
{
    if (m_blocked || m_table == nullptr)
        return;
    m_table->onClick(x, y);
}

void HuaPaiCanvas::getSideLists(int side, const std::vector<CGameCard*>*& cards,
                                const std::vector<TComboEntry>*& combos) const
{
    static const CardList kNoCards;
    static const TComboList kNoCombos;
    cards = &kNoCards;
    combos = &kNoCombos;
    if (m_table == nullptr)
        return;
    cards = &m_table->area(side == 0 ? AREA_RED_TAKEN : AREA_BLUE_TAKEN)->cards();
    combos = side == 0 ? &m_table->redCombos : &m_table->blueCombos;
}

void HuaPaiCanvas::update(float dt)
{
    if (m_blocked || m_table == nullptr)
        return;
    m_table->Update(dt);
    // The table may have been closed by what its update told the screen.
    if (m_table != nullptr)
        m_table->updateAreas(dt);
}

void HuaPaiCanvas::draw(Renderer* renderer, const Mat4& transform, uint32_t flags)
{
    if (!isOpenGLBackend() || !m_painter || !m_material || !m_material->shader()) {
        queueDraw(renderer, transform, flags);
        return;
    }
    // What the cards would draw, asked without drawing: a table at rest is not drawn again.
    uint64_t key = 0x68756170u;
    beginEffectSigning(key);
    m_painter->draw(m_material->shader());
    endEffectSigning();
    key = foldContentKey(key, &m_fit, sizeof m_fit);
    queueDraw(renderer, transform, flags, &key);
}

void HuaPaiCanvas::onDraw()
{
    if (m_table == nullptr || m_painter == nullptr || m_material == nullptr)
        return;
    drawWithEffectMaterial(m_material, m_fit.transform(), [this](CEffectShader* shader) { m_painter->draw(shader); });
}
