#pragma once

#include "2d/CCLayer.h"
#include "editor/ItemImports.h"
#include "gui/framework/CMouseProtocol.h"

#include <functional>
#include <vector>

namespace cocos2d {
namespace ui {
class Button;
class ScrollView;
class Widget;
} // namespace ui
} // namespace cocos2d

class CGameElementList;
class CGameItem;
class CNumberInputdlgUI;

// The camp selection's item import: the player chooses some of the custom items, picks a give list from
// them with a count each and gives it to a camp; each camp's allotment becomes storehouse items when the game
// starts. The choices live in CItemImports from the first choice until the camp selection is left or the game
// starts; the candidates belong to the camp selection and are forgotten at every close.
class CItemImportUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr int kRemoveGiveQuestion = 72163;
    static constexpr int kRemoveAllotmentQuestion = 72164;
    static constexpr int kPanelTag = 4000;
    static constexpr int kChooseNodeTag = 3981;
    static constexpr int kChooseItemsTag = 3986;
    static constexpr int kCounterTag = 3984;
    static constexpr int kGiveListTag = 17;
    static constexpr int kGiveAreaTag = 3316;
    static constexpr int kCampButtonTag = 15;
    static constexpr int kGiveViewTag = 5455;
    static constexpr int kAllotmentViewTag = 5416;
    static constexpr int kGiveRowTemplateTag = 1001;
    static constexpr int kAllotmentRowTemplateTag = 1000;
    static constexpr int kOkTag = 3317;
    static constexpr int kCloseTag = 6;

    static CItemImportUI* getInstance();
    static CItemImportUI* existing();

    void show(const std::vector<CGameItem*>& candidates, std::function<void()> onClose);
    void applyImports();
    void reset();

    void onChooseItemsClicked();
    void onChooseGiveClicked();
    void onChooseCampClicked();
    void onCountClicked(int row);
    void onRemoveGiveClicked(int row);
    void onRemoveAllotmentClicked(int row);
    void onOkClicked();
    void onCloseClicked();
    // The table answers, public so that a test can stand in for the tables.
    void chooseItems(const std::vector<CGameItem*>& chosen);
    void chooseGive(const std::vector<CGameItem*>& give);
    void giveToCamp(int campId);
    void setCount(int row, int count);

    const CItemImports& imports() const { return m_imports; }
    cocos2d::ui::Button* button(int tag) const;
    std::string counterText() const;
    int giveRowCount() const;
    int allotmentRowCount() const;
    // The labels of an allotment row (camp, kinds, total), for checks.
    std::vector<std::string> allotmentRowTexts(int row) const;

private:
    CItemImportUI() = default;
    bool initScreen();
    void updateButtons();
    void refreshChosenCount();
    void rebuildGiveRows();
    void rebuildAllotmentRows();
    void layOut(cocos2d::ui::ScrollView* view, float width, float shortHeight, float firstY);
    void onItemsChosen(CGameElementList* table, int button, int* keep);
    void onGiveChosen(CGameElementList* table, int button, int* keep);
    void onCampChosen(CGameElementList* table, int button, int* keep);
    void onCountEntered(CNumberInputdlgUI* pad, int value);
    void hide();
    void openItemTable(const std::vector<CGameItem*>& entries,
                       void (CItemImportUI::*answer)(CGameElementList*, int, int*));

    CItemImports m_imports;
    std::function<void()> m_onClose;
    cocos2d::Node* m_root = nullptr;
    cocos2d::Node* m_backdrop = nullptr;
    cocos2d::Node* m_panel = nullptr;
    cocos2d::Node* m_givePanel = nullptr;
    cocos2d::ui::ScrollView* m_giveView = nullptr;
    cocos2d::ui::ScrollView* m_allotmentView = nullptr;
    int m_pendingCount = -1;
};
