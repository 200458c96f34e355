#pragma once

#include "gui/online/CNetMatchScreen.h"

#include <array>

namespace cocos2d {
namespace ui {
class CheckBox;
}
} // namespace cocos2d

// The battlefield match: the lobby configuration's two sides with their first six corps each; the player
// chooses a side and the match switches to the stand-alone battle with the corps and seed the server sent.
class CNetMatchBattleUI : public CNetMatchScreen {
public:
    static constexpr int kSideATag = 0;
    static constexpr int kSideBTag = 3;
    static constexpr int kRowPortraitTag = 99;

    static CNetMatchBattleUI* getInstance();
    static void destroyInstance();

    void onMatchClicked() override;
    // The portrait of a side was clicked (its parent check box's tag tells which side).
    void onSideClicked(cocos2d::Node* portrait);

    int chosenSide() const { return m_side; }
    const std::array<NetCorpsRow, kShownCorps>& rows(int side) const { return m_rows[side]; }
    cocos2d::Node* corpsList(int side) const { return m_lists[side]; }
    cocos2d::ui::CheckBox* sideBox(int side) const { return m_boxes[side]; }
    CGeneralHead* sideHead(int side) const { return m_heads[side]; }
    cocos2d::Node* sideMarker(int side) const { return m_markers[side]; }

private:
    CNetMatchBattleUI();
    bool bindContents(cocos2d::Node* inner) override;
    void refreshContents() override;
    void onKindMessage(int code, const rapidjson::Value& reply) override;
    void showRows(int side);

    int m_side = -1;
    cocos2d::ui::Text* m_leaders[2] = {};
    cocos2d::ui::CheckBox* m_boxes[2] = {};
    CGeneralHead* m_heads[2] = {};
    cocos2d::Node* m_markers[2] = {};
    cocos2d::Node* m_lists[2] = {};
    std::array<std::array<NetCorpsRow, kShownCorps>, 2> m_rows{};
};
