#pragma once

#include "2d/CCLayer.h"
#include "gui/elements/ElementRecords.h"
#include "gui/framework/CMouseProtocol.h"
#include "gui/pages/CComboProtocol.h"

#include <memory>
#include <string>
#include <vector>

class CGeneral;
class CGeneralHead;
class CItemListVertical;

namespace cocos2d {
class Label;
namespace ui {
class Text;
}
} // namespace cocos2d

// The summoning card page: the summoning cards of the player camp's storehouse, each with the general it
// names; confirming brings the chosen card's general into service. No menu row opens it in this game.
class CZhaoHuanKaUI : public cocos2d::Layer, public CMouseProtocol, public CComboProtocol {
public:
    static constexpr const char* kScreenFile = "zhaohuanka_ui.csb";
    static constexpr int kListHolderTag = 100;
    static constexpr int kInfoPanelTag = 0;
    static constexpr int kPortraitTag = 3;
    static constexpr int kChartTag = 4;
    static constexpr int kTitlePanelTag = 20;
    static constexpr int kTitleTag = 21;
    static constexpr int kBiographyTag = 22;
    static constexpr int kSummonIllustration = 123;
    static constexpr int kSummonText = 71919;

    static CZhaoHuanKaUI* getInstance();
    static void destroyInstance();

    void showPage(int tabIndex) override;
    void confirmPage(int tabIndex) override;

    void refresh();
    // Null selects nothing.
    void selectRow(TItemHolderRecord* row);
    // The list's cell texts for a row: 2 the count, 3 the general's birth, 298 his column 161.
    std::string cellText(const TItemHolderRecord* row, int tag) const;

    CItemListVertical* cardList() const { return m_list; }
    int rowCount() const { return static_cast<int>(m_rows.size()); }
    TItemHolderRecord* row(int n) const { return m_rows[static_cast<std::size_t>(n)].get(); }
    TItemHolderRecord* selected() const { return m_selected; }
    CGeneral* lastSummoned() const { return m_summoned; }
    cocos2d::ui::Text* titleText() const { return m_title; }
    cocos2d::ui::Text* officeText() const { return m_office; }

private:
    CZhaoHuanKaUI() = default;
    ~CZhaoHuanKaUI() override = default;
    bool initPage();
    void summon();

    CItemListVertical* m_list = nullptr;
    std::vector<std::unique_ptr<TItemHolderRecord>> m_rows;
    TItemHolderRecord* m_selected = nullptr;
    CGeneral* m_summoned = nullptr;
    CGeneralHead* m_portrait = nullptr;
    cocos2d::Node* m_chart = nullptr;
    cocos2d::Node* m_titlePanel = nullptr;
    cocos2d::ui::Text* m_title = nullptr;
    cocos2d::Label* m_biography = nullptr;
    cocos2d::ui::Text* m_office = nullptr;
};

// The recruitment edict page: its confirm only shows an information box. No menu row opens it either.
class CZhaoXianLingUI : public cocos2d::Layer, public CMouseProtocol, public CComboProtocol {
public:
    static constexpr const char* kScreenFile = "zhaoxianling_ui.csb";
    static constexpr int kEdictText = 72021;

    static CZhaoXianLingUI* getInstance();
    static void destroyInstance();

    void confirmPage(int tabIndex) override;

private:
    CZhaoXianLingUI() = default;
    ~CZhaoXianLingUI() override = default;
    bool initPage();
};
