#include "bigmap/CBattleVersusPanel.h"

#include <algorithm>

#include "bigmap/CBigMapDrawer.h"
#include "bigmap/CBigMapSprite.h"
#include "bigmap/CWorldUI_0.h"
#include "game/CAutoFightWorkInterface.h"
#include "game/CFightWork.h"
#include "game/CFightWorkPending.h"
#include "general/CWork.h"
#include "common/TextConvert.h"
#include "general/CGeneral.h"
#include "general/CTroops.h"
#include "game/CAutoBattleUI.h"
#include "render/CBigMapShader.h"
#include "render/CGeometryRegistry.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

namespace {

constexpr float kGlyph = 20;
constexpr float kLeastGlyph = 14;
// A name's half of the panel: from this far out of its middle, this wide, up to the flag's inner edge.
constexpr float kNameInner = 4;
constexpr float kNameRoom = 86;

std::string fullName(const CWork* work)
{
    char name[128] = {};
    const char* shown = work && work->general ? work->general->getFullName(name, sizeof name) : nullptr;
    return shown ? shown : "";
}

// Lays the text out at the largest glyph size from the panel's own down to the least at which it fits the
// name's room; true when it fits.
bool fitsAtSomeSize(CMapTextLabel& label, const std::string& text, float x, float y)
{
    for (float glyph = kGlyph; glyph >= kLeastGlyph; glyph -= 1.f) {
        label.setGlyphSize(glyph, glyph);
        label.setTextAlways(x, y, text.c_str());
        if (2 * label.getHalfWidth() <= kNameRoom)
            return true;
    }
    return false;
}

// What the name label shows for a side's name: the whole name, else the surname, else as much of the surname
// as the room holds at the least size.
std::string fittedName(CMapTextLabel& label, const CWork* work, const std::string& name, float x, float y)
{
    if (fitsAtSomeSize(label, name, x, y))
        return name;
    const std::string surname = work && work->general ? work->general->strsurname : std::string();
    if (!surname.empty() && fitsAtSomeSize(label, surname, x, y))
        return surname;
    std::u16string units = utf8ToUtf16(surname.empty() ? name : surname);
    std::string cut = utf16ToUtf8(units);
    while (units.size() > 1 && 2 * label.getHalfWidth() > kNameRoom) {
        units.pop_back();
        cut = utf16ToUtf8(units) + ".";
        label.setTextAlways(x, y, cut.c_str());
    }
    return cut;
}

} // namespace

std::string versusCountText(int soldiers)
{
    return soldiers == CBattleVersusPanel::kHiddenCount ? "****" : std::to_string(soldiers);
}

CBattleVersusPanel::CBattleVersusPanel()
{
    m_background = createRegisteredGeometry(getBigMapGeometries());
    for (CMapTextLabel* label : {&m_leftName, &m_rightName, &m_leftCount, &m_rightCount})
        label->setGlyphSize(kGlyph, kGlyph);
}

CBattleVersusPanel::~CBattleVersusPanel()
{
    release();
}

void CBattleVersusPanel::release()
{
    CGeometryRegistry::release(getBigMapGeometries(), m_background);
    m_background = nullptr;
    for (CMapTextLabel* label : {&m_leftName, &m_rightName, &m_leftCount, &m_rightCount})
        label->release();
    m_leftFlag.release();
    m_rightFlag.release();
    m_fittedNames[0].clear();
    m_fittedNames[1].clear();
}

void CBattleVersusPanel::build(CWork* work)
{
    build(work, work ? CFightWork::getOpponent(*work) : nullptr);
}

void CBattleVersusPanel::build(CWork* work, CWork* opponent)
{
    m_work = work;
    if (!work)
        return;
    const float x = work->curposx, y = work->curposy;
    m_rect = {x - 140, y - 111, x + 140, y - 49};
    if (m_background) {
        TEffectVertex quad[4];
        makeBigMapQuad(quad, m_rect, atlasRect(670, 10, 950, 72));
        m_background->setVertices(quad, 4);
    }
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    const bool players = player && (work->getCamp() == player || (opponent && opponent->getCamp() == player));
    buildSide(0, work, players, x, y);
    buildSide(1, opponent, players, x, y);
}

void CBattleVersusPanel::buildSide(int side, CWork* work, bool playerSide, float x, float y)
{
    CCity* city = work && work->general ? work->general->getCity() : nullptr;
    const int level = city ? city->getIntelLevel() : -1;
    const bool nameShown = playerSide || level >= 1;
    const bool countShown = playerSide || level >= 3;
    m_names[side] = nameShown ? fullName(work) : "****";
    const int soldiers = countShown && work ? work->troops.getSoldierTotal() : kHiddenCount;
    m_counts[side] = versusCountText(soldiers);
    CNameFlag& flag = side == 0 ? m_leftFlag : m_rightFlag;
    CMapTextLabel& name = side == 0 ? m_leftName : m_rightName;
    CMapTextLabel& count = side == 0 ? m_leftCount : m_rightCount;
    const float dir = side == 0 ? -1.f : 1.f;
    CCamp* camp = work ? work->getCamp() : nullptr;
    if (CCamp::isValid(camp)) {
        flag.setup(x + dir * 117, y - 91, 0, camp->color, camp->getFlagCharacter());
        flag.show();
    } else {
        flag.hide();
    }
    // The name holds the half of the panel between its middle and the flag. A name wider than that (a Latin
    // name runs longer than the few characters the panel was drawn for) gets smaller glyphs, down to a least
    // size; one still too wide shows its surname, cut to the room when even that is too wide. It is measured
    // only when it changes: the map builds the panel every frame.
    if (m_names[side] != m_fittedNames[side]) {
        m_fittedNames[side] = m_names[side];
        m_labelNames[side] = fittedName(name, work, m_names[side], x, y - 106);
    }
    name.setText(x + dir * (kNameInner + kNameRoom / 2), y - 106, m_labelNames[side].c_str());
    count.setText(x, y - 73, m_counts[side].c_str());
    count.setText(x + dir * (130 - count.getHalfWidth()), y - 73, m_counts[side].c_str());
}

void CBattleVersusPanel::draw(CBigMapShader* shader) const
{
    if (!m_visible || !shader)
        return;
    drawBigMapGeometry(shader, CBigMapDrawer::mapIconAtlas(), m_background, CEffectGeometry::kTriangleStrip);
    m_leftName.draw(shader);
    m_rightName.draw(shader);
    m_leftFlag.draw(shader);
    m_rightFlag.draw(shader);
    m_leftCount.draw(shader);
    m_rightCount.draw(shader);
}

void CBattleVersusPanel::onClick()
{
    if (!m_work)
        return;
    CWorldUI_0::getInstance();
    CAutoBattleUI::setWatchedFightId(m_work->generalId);
    const TFightData* fight = CFightWork::data(*m_work);
    if (fight && fight->pending && fight->pending->autoFight)
        if (auto* run = dynamic_cast<CAutoFightWorkInterface*>(fight->pending->autoFight.get()))
            run->showBattle();
}
