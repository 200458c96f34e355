/*
 * Resolves a duel in one go, then replays the finished record round by round on a single reused
 * screen. startDuel runs the resolver and boils its events down to a DuelPlayback; play resets the
 * screen for that record and starts the clock. From then on update feeds advance, which calls
 * roundStep whenever a step falls due, and roundStep lowers the health, redraws the bars and
 * writes the log until the record is used up. The end box then appears, and a click on its button
 * closes the screen and hands the result code to the callback. Nothing shown during playback
 * affects the outcome, which is fixed before the first step.
 */
#include "gui/duel/CAutoSoloBattleUI.h"

#include "gui/framework/CPublicLayer.h"
#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "duel/CSoloDuel.h"
#include "general/CGeneral.h"
#include "gui/elements/ElementCellText.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/widgets/MyRichScrollView2.h"

#include "ui/UIImageView.h"
#include "ui/UILayout.h"
#include "ui/UILoadingBar.h"
#include "ui/UIText.h"

#include <algorithm>
#include <new>

using namespace cocos2d;

namespace {

CAutoSoloBattleUI* s_duel = nullptr;

constexpr int kSideNodes[2] = {0, 1};
constexpr int kRoundsNode = 2;
constexpr int kEndNode = 3;
constexpr int kHeadKind = 2;
constexpr int kFlee = 2;
constexpr int kSpecialStrike = 12;
constexpr int kHealthColumn = 122;
constexpr int kCityColumn = 13;
// Pairs a caption's text id with the general column that supplies its value. The array order is
// the display order: entry k goes to the side panel's child with tag 2 + k, so entry 0 fills tag 2
// and entry 5 tag 7.
struct AbilityLine {
    int caption;
    int column;
};
constexpr AbilityLine kAbilityLines[6] = {{6020, 58}, {6021, 59}, {6022, 60}, {6023, 61}, {6024, 62}, {6026, 65}};

const char* text(int id)
{
    return CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(id));
}

// The string is built from the local buffer before it goes out of scope; a null general gives an
// empty name.
std::string fullName(const CGeneral* g)
{
    char name[256] = "";
    return g ? g->getFullName(name, sizeof name) : "";
}

ui::Text* textIn(Node* parent, int tag)
{
    return parent ? dynamic_cast<ui::Text*>(parent->getChildByTag(tag)) : nullptr;
}

} // namespace

// A round outside the recorded ones counts as no damage, so a record passed straight to play may
// hold fewer damage entries than rounds. The side is not checked and must be 0 or 1.
int DuelPlayback::damageIn(int side, int round) const
{
    const std::vector<int>& d = damage[side];
    return round >= 0 && round < static_cast<int>(d.size()) ? d[static_cast<std::size_t>(round)] : 0;
}

CAutoSoloBattleUI* CAutoSoloBattleUI::getInstance()
{
    return screenSingleton(
        s_duel, [] { return new (std::nothrow) CAutoSoloBattleUI(); },
        [](CAutoSoloBattleUI* screen) { return screen->initScreen(); });
}

// Reads the pointer without building the screen, so callers must expect null; getInstance is the
// one that creates it.
CAutoSoloBattleUI* CAutoSoloBattleUI::existing()
{
    return s_duel;
}

void CAutoSoloBattleUI::destroyInstance()
{
    dropScreenSingleton(s_duel);
}

// Checks here are what the later code leans on: the side nodes, their bars, the round rows and the
// finish button are used afterwards without a null test. A part that becomes optional in the
// layout needs its own test where it is used.
bool CAutoSoloBattleUI::initScreen()
{
    if (!Layer::init())
        return false;
    setVisible(false);
    if (!loadDialogLayout(this, kScreenFile, kBackdropTag, m_backdrop, m_panel))
        return false;
    for (int side = 0; side < 2; ++side) {
        Node* node = m_panel->getChildByTag(kSideNodes[side]);
        Node* holder = node ? node->getChildByTag(0) : nullptr;
        if (!holder || !dynamic_cast<ui::LoadingBar*>(node->getChildByTag(1)))
            return false;
        m_heads[side] = CGeneralHead::createHead(kHeadKind);
        if (!m_heads[side])
            return false;
        m_heads[side]->setAnchorPoint(Vec2::ZERO);
        holder->addChild(m_heads[side]);
    }
    Node* rounds = m_panel->getChildByTag(kRoundsNode);
    if (!rounds)
        return false;
    for (int k = 0; k < kRoundRows; ++k) {
        Node* row = rounds->getChildByTag(k);
        Node* host = row ? row->getChildByTag(0) : nullptr;
        if (!host)
            return false;
        MyRichScrollView2* log = MyRichScrollView2::create(host->getContentSize());
        if (!log)
            return false;
        log->setFontSize(26);
        log->setScrollBarEnabled(false);
        log->setBackGroundColorType(ui::Layout::BackGroundColorType::NONE);
        // It fills its row's host from the corner, as a centred view of the host's size would.
        log->setAnchorPoint(Vec2::ZERO);
        log->setPosition(Vec2::ZERO);
        log->setMaxLines(500);
        log->setItemSpacing(4);
        host->addChild(log);
        m_logs[k] = log;
    }
    auto* finish = dynamic_cast<ui::Widget*>(finishButton());
    if (!finish)
        return false;
    finish->setTouchEnabled(true);
    finish->addClickEventListener([this](Ref*) { onFinish(); });
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

Node* CAutoSoloBattleUI::endBox() const
{
    return m_panel ? m_panel->getChildByTag(kEndNode) : nullptr;
}

Node* CAutoSoloBattleUI::finishButton() const
{
    Node* box = endBox();
    return box ? box->getChildByTag(1) : nullptr;
}

// The bands are 76 and up, 21 to 75, and 20 or less: 76 still takes the first frame, 75 the
// second, 20 the third.
const char* CAutoSoloBattleUI::healthBarFrame(int health)
{
    if (health >= 76)
        return "elements/a1/new_solo_08_2.png";
    if (health >= 21)
        return "elements/a1/new_solo_08_1.png";
    return "elements/a1/new_solo_08_3.png";
}

// The pattern's %s takes the language code. An empty return tells roundStep to leave the end
// picture as it is.
std::string CAutoSoloBattleUI::resultPicture(int result)
{
    const char* pattern = nullptr;
    switch (result) {
    case 1:
    case 4:
        pattern = "elements/a1/new_solo_24_%s.png";
        break;
    case 2:
        pattern = "elements/a1/new_solo_23_%s.png";
        break;
    case 3:
    case 5:
        pattern = "elements/a1/new_solo_25_%s.png";
        break;
    default:
        return {};
    }
    char path[128];
    return formatText(path, sizeof path, pattern, languageCode());
}

// The moves are copied only after the run, because the resolver may rewrite the arrays and the log
// must show what was really played.
void CAutoSoloBattleUI::startDuel(int, CGeneral* first, CGeneral* second, int firstMoves[5], int secondMoves[5],
                                  int settingA, int settingB, int, int resolverFlag, std::function<void(int)> onResult)
{
    CSoloDuel duel;
    DuelPlayback record;
    record.result = duel.run(first, firstMoves, second, secondMoves, settingA, settingB, resolverFlag);
    for (int side = 0; side < 2; ++side) {
        const TSoloSide& s = duel.side(side);
        record.lastRound[side] = s.round;
        record.damage[side].assign(kRoundRows, 0);
        // Several hits in one round add up: events of 12 and 8 in round 1 give damage[side][1] =
        // 20. Events outside the five displayed rounds are dropped, which also keeps the index
        // inside the vector.
        for (const TSoloEvent& e : s.events)
            if (e.kind == kSoloDamage && e.round >= 0 && e.round < kRoundRows)
                record.damage[side][static_cast<std::size_t>(e.round)] += e.value;
    }
    for (int k = 0; k < 5; ++k) {
        record.moves[0][k] = firstMoves[k];
        record.moves[1][k] = secondMoves[k];
    }
    play(first, second, record, std::move(onResult));
}

// The generals are kept as plain pointers and their names are read again at each round, so both
// must outlive the playback. showGenerals has to run after they are stored, and it clears the logs
// of the previous duel.
void CAutoSoloBattleUI::play(CGeneral* first, CGeneral* second, const DuelPlayback& record,
                             std::function<void(int)> onResult)
{
    m_generals[0] = first;
    m_generals[1] = second;
    m_record = record;
    m_onResult = std::move(onResult);
    showGenerals();
    endBox()->setVisible(false);
    m_endPicture.clear();
    if (getParent() == nullptr)
        CPublicLayer::getInstance()->addChild(this);
    setLocalZOrder(static_cast<int>(takeScreenZOrder()));
    setVisible(true);
    m_health[0] = m_health[1] = 100;
    m_round = 0;
    m_over = false;
    m_running = true;
    m_untilStep = kFirstDelay;
    scheduleUpdate();
}

void CAutoSoloBattleUI::showGenerals()
{
    Node* rounds = m_panel->getChildByTag(kRoundsNode);
    for (int k = 0; k < kRoundRows; ++k) {
        m_logs[k]->clearRows();
        m_lines[k].clear();
        rounds->getChildByTag(k)->setVisible(false);
    }
    for (int side = 0; side < 2; ++side) {
        CGeneral* g = m_generals[side];
        Node* node = m_panel->getChildByTag(kSideNodes[side]);
        m_heads[side]->setGeneral(g, 0);
        m_health[side] = 100;
        // Sets the bar and the number from m_health, so the health must be back at 100 first.
        setBar(side);
        for (int k = 0; k < 6; ++k) {
            char value[64] = "";
            if (g)
                getGeneralCellText(g, kAbilityLines[k].column, value, sizeof value);
            char line[256];
            formatText(line, sizeof line, "%s %s", text(kAbilityLines[k].caption), value);
            if (ui::Text* t = textIn(node->getChildByTag(2 + k), 0))
                t->setString(line);
        }
        static const char* const kKinds[3] = {"elements/a1/solo_7_%s.png", "elements/a1/solo_6_%s.png",
                                              "elements/a1/solo_10_%s.png"};
        // A null general becomes kind -1, and the range check keeps the index within the three
        // patterns; otherwise no picture is loaded.
        const int kind = g ? g->getSoloType() : -1;
        if (kind >= 0 && kind <= 2) {
            char frame[128];
            formatText(frame, sizeof frame, kKinds[kind], languageCode());
            if (auto* picture = dynamic_cast<ui::ImageView*>(node->getChildByTag(8)))
                picture->loadTexture(frame, ui::Widget::TextureResType::PLIST);
        }
        if (ui::Text* name = textIn(node, 9))
            name->setString(fullName(g));
        char state[256] = "", city[256] = "";
        if (g) {
            getGeneralCellText(g, kHealthColumn, state, sizeof state);
            getGeneralCellText(g, kCityColumn, city, sizeof city);
        }
        const char* infos[3] = {"100", state, city};
        for (int k = 0; k < 3; ++k)
            if (ui::Text* t = textIn(node->getChildByTag(10 + k), 1))
                t->setString(infos[k]);
    }
}

void CAutoSoloBattleUI::setBar(int side)
{
    Node* node = m_panel->getChildByTag(kSideNodes[side]);
    auto* bar = dynamic_cast<ui::LoadingBar*>(node->getChildByTag(1));
    m_barFrame[side] = healthBarFrame(m_health[side]);
    bar->loadTexture(m_barFrame[side], ui::Widget::TextureResType::PLIST);
    bar->setPercent(static_cast<float>(m_health[side]));
    char number[16];
    if (ui::Text* t = textIn(node->getChildByTag(10), 1))
        t->setString(formatText(number, sizeof number, "%d", m_health[side]));
}

void CAutoSoloBattleUI::update(float dt)
{
    advance(dt);
}

void CAutoSoloBattleUI::advance(float seconds)
{
    while (m_running && seconds > 0) {
        if (seconds < m_untilStep) {
            m_untilStep -= seconds;
            return;
        }
        seconds -= m_untilStep;
        m_untilStep = kRoundInterval;
        roundStep();
    }
}

// lastRound is inclusive and counts from 0: with last rounds 2 and 1, rounds 0, 1 and 2 are played
// and the fourth step shows the end box. The end thus comes one interval after the last round,
// leaving time to read it.
void CAutoSoloBattleUI::roundStep()
{
    const int r = m_round;
    // The rows stop at the fifth: a record of more rounds ends the playback there.
    if (r > std::max(m_record.lastRound[0], m_record.lastRound[1]) || r >= kRoundRows) {
        m_running = false;
        m_over = true;
        endBox()->setVisible(true);
        m_endPicture = resultPicture(m_record.result);
        if (!m_endPicture.empty())
            if (auto* picture = dynamic_cast<ui::ImageView*>(endBox()->getChildByTag(0)))
                picture->loadTexture(m_endPicture, ui::Widget::TextureResType::PLIST);
        return;
    }
    const int damage1 = m_record.damageIn(0, r);
    const int damage2 = m_record.damageIn(1, r);
    // Health stops at zero: 30 less a damage of 45 shows 0, not -15.
    m_health[0] = std::max(0, m_health[0] - damage1);
    m_health[1] = std::max(0, m_health[1] - damage2);
    setBar(0);
    setBar(1);
    showRoundLog(m_record.moves[0][r], m_record.moves[1][r], damage1, damage2, r);
    m_round = r + 1;
}

// Picks the sentence for one move. A special strike names both generals and no damage. A flee uses
// text 8381 or 8380 depending on the round, the side's last round and the result; when no case
// fits it falls through to the ordinary line, which adds 4001 to the move for its text id, so move
// 2 reads text 4003, the same one the flee lines use.
std::string CAutoSoloBattleUI::moveLine(int side, int move, int damageDealt, int r) const
{
    const std::string name = fullName(m_generals[side]);
    const std::string other = fullName(m_generals[1 - side]);
    char line[512];
    if (move == kSpecialStrike)
        return formatText(line, sizeof line, text(8426), name.c_str(), other.c_str());
    if (move == kFlee) {
        const int result = m_record.result;
        int special = 0;
        if (side == 0) {
            if (r < m_record.lastRound[0] || result == 4)
                special = 8381;
            else if (result == 5)
                special = 8380;
        } else if (r < m_record.lastRound[1]) {
            // The second side also looks at the first side's last round. With last rounds 3 and 3
            // and result 4, a flee in round 2 gives 8381 and one in round 3 gives 8380.
            special = 8381;
        } else if (r >= m_record.lastRound[0]) {
            special = result == 5 ? 8381 : result == 4 ? 8380 : 0;
        }
        if (special)
            return formatText(line, sizeof line, text(special), name.c_str(), text(4003));
    }
    return formatText(line, sizeof line, text(8379), name.c_str(), text(move + 4001), damageDealt);
}

void CAutoSoloBattleUI::showRoundLog(int move1, int move2, int damage1, int damage2, int r)
{
    Node* rounds = m_panel->getChildByTag(kRoundsNode);
    for (int k = 0; k < kRoundRows; ++k)
        rounds->getChildByTag(k)->setVisible(k <= r);
    // The damages cross over: the record holds what each side took, while a line tells what its
    // general dealt, so the first general's line gets damage2.
    const std::string first = moveLine(0, move1, damage2, r);
    const std::string second = moveLine(1, move2, damage1, r);
    for (const std::string& line : {first, second}) {
        m_logs[r]->appendMarkup(line.c_str());
        // A plain copy of the markup is kept beside the view so that roundLines can return it.
        m_lines[r].push_back(line);
    }
}

bool CAutoSoloBattleUI::roundRowShown(int row) const
{
    Node* rounds = m_panel->getChildByTag(kRoundsNode);
    Node* node = rounds ? rounds->getChildByTag(row) : nullptr;
    return node && node->isVisible();
}

std::vector<std::string> CAutoSoloBattleUI::roundLines(int row) const
{
    return row >= 0 && row < kRoundRows ? m_lines[row] : std::vector<std::string>{};
}

// Stops the clock and hides the screen, but neither calls nor clears the callback; onFinish does
// that.
void CAutoSoloBattleUI::closeDuel()
{
    m_running = false;
    unscheduleUpdate();
    setVisible(false);
}

void CAutoSoloBattleUI::onFinish()
{
    closeDuel();
    // The callback is moved out and the member cleared before the call, so a callback that starts
    // another duel can store its own without having it wiped here. The result is read before the
    // callback's body runs, so a new record cannot change it.
    std::function<void(int)> done = std::move(m_onResult);
    m_onResult = nullptr;
    if (done)
        done(m_record.result);
}
