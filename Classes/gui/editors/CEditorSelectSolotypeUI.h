#pragma once

#include "2d/CCLayer.h"
#include "gui/framework/CMouseProtocol.h"

#include <functional>
#include <vector>

namespace cocos2d {
namespace ui {
class Text;
}
} // namespace cocos2d

class CCommonCellList;
struct DuelModelEntry;

// The duel model picker: the models of one sex in three columns, each with its icon, name, sex word and
// weapon; a click hands the entry index back through onModelChosen. The table itself is editor/DuelModelTable.
class CEditorSelectSolotypeUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr int kColumns = 3;
    static constexpr int kTitleText = 8992;

    static CEditorSelectSolotypeUI* getInstance();

    // Shows the models of the sex, the current index preselected when it is one of them.
    void open(int currentIndex, int sex);
    // Hides the picker without a choice.
    void close();
    // The list's selection: the entry clicked.
    void onModelClicked(void* entry);

    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override;

    // Called with a null data pointer and the chosen index; assigned by the caller, never cleared here.
    std::function<void(void*, int)> onModelChosen;

    int getSelectedIndex() const { return m_selectedIndex; }
    CCommonCellList* getList() const { return m_list; }
    cocos2d::Node* getCellTemplate() const { return m_cellTemplate; }

    // Builds a cell's content from the template and fills it for the entry.
    void buildCell(cocos2d::Node* cell);
    void fillCell(void* entry, cocos2d::Node* cell);

private:
    CEditorSelectSolotypeUI() = default;
    ~CEditorSelectSolotypeUI() override;
    bool initScreen();
    bool initList(cocos2d::Node* container);

    int m_selectedIndex = 0;
    CCommonCellList* m_list = nullptr;
    cocos2d::Node* m_hiddenButton = nullptr;
    cocos2d::Node* m_root = nullptr;
    cocos2d::ui::Text* m_title = nullptr;
    cocos2d::Node* m_backdrop = nullptr;
    cocos2d::Node* m_panel = nullptr;
    cocos2d::Node* m_cellTemplate = nullptr;
    std::vector<void*> m_items;
    std::vector<void*> m_preselected;
};
