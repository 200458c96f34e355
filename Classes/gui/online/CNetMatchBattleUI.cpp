/*
 * Shows the two sides of a battlefield match and turns the player's choice of one into a match
 * request. bindContents collects the controls of both sides once; after that each showing runs
 * refreshContents, which reads the sides afresh through netMatchStarts and clears the choice. A
 * portrait click sets m_side, onMatchClicked sends it, and the matched reply comes back through
 * onKindMessage, which closes the screen and starts the battle. The arrays, m_side and the sent
 * corpsid share one index: 0 for side A, 1 for side B.
 */
#include "gui/online/CNetMatchBattleUI.h"

#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/widgets/CGeneralHead.h"

#include "ui/UICheckBox.h"
#include "ui/UIText.h"

#include <new>
#include <string>

using namespace cocos2d;

namespace {

// Filled in THall's field order: 5002 leaves, 5004 starts the wait and 5018 cancels it; 20, 6 and
// 8 are the tags of the match button, portrait and name. The last false makes leaving drop the
// handlers.
constexpr CNetMatchScreen::THall kBattleHall = {
    "NetMatch_Battle.csb", "leavebfgamehall", 5002, 5004, 5018, 20, 6, 8, false};
constexpr int kMatchedCode = 5006;
constexpr int kMarkerTags[2] = {1, 4};
constexpr int kLeaderTags[2] = {2, 5};
constexpr int kListTags[2] = {10, 11};
constexpr int kLeaderHeadKind = 2;
constexpr int kRowHeadKind = 8;
enum RowTag { kRowName = 0, kRowAttack = 2, kRowDefence = 4, kRowSoldiers = 6, kRowTypeName = 7 };

CNetMatchBattleUI* s_battleMatch = nullptr;

// Type 0 is the table's blank type, which no corps is raised as.
bool armyTypeExists(int id)
{
    return id > 0 && CArmyTypeManager::getInstance()->getArmyType(id) != nullptr;
}

void setRowText(Node* row, int tag, const std::string& value)
{
    if (auto* text = dynamic_cast<ui::Text*>(row->getChildByTag(tag)))
        text->setString(value);
}

} // namespace

CNetMatchBattleUI::CNetMatchBattleUI() : CNetMatchScreen(kBattleHall) {}

CNetMatchBattleUI* CNetMatchBattleUI::getInstance()
{
    return screenSingleton(
        s_battleMatch, [] { return new (std::nothrow) CNetMatchBattleUI(); },
        [](CNetMatchBattleUI* screen) { return screen->initMatchScreen(); });
}

void CNetMatchBattleUI::destroyInstance()
{
    // Closing first takes the handlers off the connection, which would otherwise keep delegates to
    // a screen that is gone.
    if (s_battleMatch != nullptr)
        s_battleMatch->close();
    dropScreenSingleton(s_battleMatch);
}

bool CNetMatchBattleUI::bindContents(Node* inner)
{
    const int boxTags[2] = {kSideATag, kSideBTag};
    for (int side = 0; side < 2; ++side) {
        m_boxes[side] = dynamic_cast<ui::CheckBox*>(inner->getChildByTag(boxTags[side]));
        m_markers[side] = inner->getChildByTag(kMarkerTags[side]);
        m_leaders[side] = dynamic_cast<ui::Text*>(inner->getChildByTag(kLeaderTags[side]));
        m_lists[side] = inner->getChildByTag(kListTags[side]);
        if (m_boxes[side] == nullptr || m_markers[side] == nullptr || m_leaders[side] == nullptr ||
            m_lists[side] == nullptr)
            return false;
        for (int row = 0; row < static_cast<int>(kShownCorps); ++row) {
            // showRows uses each row and its portrait holder without a null check, so a layout
            // lacking one must fail here.
            Node* line = m_lists[side]->getChildByTag(row);
            if (line == nullptr || line->getChildByTag(kRowPortraitTag) == nullptr)
                return false;
        }
        // The box is only the portrait's frame: a press anywhere on it chooses the side.
        m_boxes[side]->setTouchEnabled(false);
        // No callback is passed because the click handler needs the head itself, which exists only
        // after this call.
        CGeneralHead* head = addHead(m_boxes[side], kLeaderHeadKind, nullptr);
        if (head == nullptr)
            return false;
        head->setClickCallback([this, head](Ref*) { onSideClicked(head); });
        m_heads[side] = head;
    }
    return true;
}

void CNetMatchBattleUI::refreshContents()
{
    std::vector<battleArmy> sides[2];
    if (netMatchStarts().lobbySides)
        netMatchStarts().lobbySides(sides[0], sides[1]);
    m_side = -1;
    for (int side = 0; side < 2; ++side) {
        // Undoes what onSideClicked did to the chosen box at the last showing.
        m_boxes[side]->setEnabled(true);
        m_boxes[side]->setSelected(false);
        m_markers[side]->setVisible(false);
        const std::vector<battleArmy>& corps = sides[side];
        // A side is represented by the first general of its first corps; an empty side gets a null
        // general and a blank name.
        CGeneral* leader = corps.empty() ? nullptr : CGeneralManager::getInstance()->getGeneral(corps.front().general1);
        m_heads[side]->setGeneral(leader, 0);
        setText(m_leaders[side], fullName(leader));
        m_rows[side] = corpsRows(corps, armyTypeExists, isGeneral);
        showRows(side);
    }
}

void CNetMatchBattleUI::showRows(int side)
{
    for (std::size_t i = 0; i < kShownCorps; ++i) {
        const NetCorpsRow& row = m_rows[side][i];
        Node* line = m_lists[side]->getChildByTag(static_cast<int>(i));
        Node* holder = line->getChildByTag(kRowPortraitTag);
        // Rows are filled again at each showing, so the old head must go or portraits would pile
        // up in the holder.
        holder->removeAllChildren();
        CGeneral* general = CGeneralManager::getInstance()->getGeneral(row.general);
        if (CGeneralHead* head = addHead(holder, kRowHeadKind, nullptr))
            head->setGeneral(general, 0);
        // An unknown army type shows zeros and a blank name, which also overwrites what an earlier
        // showing left in the row.
        const CArmyType* type = CArmyTypeManager::getInstance()->getArmyType(row.armyType);
        setRowText(line, kRowName, fullName(general));
        setRowText(line, kRowAttack, std::to_string(type != nullptr ? type->ShortAttack : 0));
        setRowText(line, kRowDefence, std::to_string(type != nullptr ? type->ShortDefense : 0));
        setRowText(line, kRowSoldiers, std::to_string(row.soldiers));
        setRowText(line, kRowTypeName, type != nullptr && type->getNameText() ? type->getNameText() : "");
    }
}

void CNetMatchBattleUI::onSideClicked(Node* portrait)
{
    Node* box = portrait != nullptr ? portrait->getParent() : nullptr;
    if (box == nullptr || (box->getTag() != kSideATag && box->getTag() != kSideBTag))
        return;
    // A head sits directly in its side's box, so the parent's tag identifies the side: tag 3 gives
    // m_side 1, shows the marker with tag 4 and later sends corpsid "1".
    m_side = box->getTag() == kSideATag ? 0 : 1;
    for (int side = 0; side < 2; ++side) {
        const bool chosen = side == m_side;
        m_boxes[side]->setSelected(chosen);
        m_boxes[side]->setEnabled(!chosen);
        m_markers[side]->setVisible(chosen);
    }
}

void CNetMatchBattleUI::onMatchClicked()
{
    // While no side is chosen m_side is -1 and nothing is sent.
    if (m_side >= 0)
        queueCommand("bfgamematch", {{"corpsid", std::to_string(m_side)}});
}

void CNetMatchBattleUI::onKindMessage(int code, const rapidjson::Value& reply)
{
    TBattleMatch match;
    if (code != kMatchedCode || !readBattleMatch(reply, match))
        return;
    // The match was read into a local object, so it outlives the closing and can still be handed
    // to the battle.
    close();
    if (netMatchStarts().battle)
        netMatchStarts().battle(match);
}
