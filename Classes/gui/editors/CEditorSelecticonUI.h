#pragma once

#include "2d/CCLayer.h"
#include "gui/framework/CMouseProtocol.h"

#include <functional>
#include <string>
#include <vector>

class CCommonCellList;

// The icon picker: a grid of portrait ids (the configured portraits of one sex, then the composed faces of
// that sex) or of item icon ids, each cell with its picture and id; a click hands the id to resultCallback.
class CEditorSelecticonUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr int kColumns = 10;
    static constexpr int kPortraitTitleText = 8989;
    static constexpr int kIdCaptionText = 6300;

    static CEditorSelecticonUI* getInstance();

    // Where the ids come from: the start-up's configured portraits by sex flag and its item icon list. Both
    // answer nothing until the start-up installs them.
    struct TIconSources {
        std::function<std::vector<int>(bool female)> portraits;
        std::function<std::vector<int>()> itemIcons;
    };
    static void setIconSources(TIconSources sources);

    // The portraits of a sex (0 female, any other male) with current shown as the current one. The leading
    // number is every caller's 0 and means nothing here.
    void openIconList(int unused, int current, int sex);
    // The item icons of the game data with current shown as the current one.
    void openItemIconList(int current);
    // Hides the picker without a choice (the close button, the right button, a right click on the backdrop).
    void closeWithoutChoice();
    // A right-button release: closes only over the backdrop.
    void onRightReleaseOver(cocos2d::Node* target);
    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override;
    // Empties the grid and its ids (the general editor's leaving).
    void clearList();
    // The grid's selection: the id the item points at.
    void onIconClicked(void* item);

    // Called once per choice with the chosen id; the caller assigns it after opening, it is never cleared here.
    std::function<void(int)> resultCallback;

    int getCurrentIcon() const { return m_currentIcon; }
    bool isPortraitMode() const { return m_portraitMode != 0; }
    const std::vector<int>& getIconIds() const { return m_iconIds; }
    CCommonCellList* getList() const { return m_list; }
    cocos2d::Node* getPanel() const { return m_panel; }

    // The picture file of an item icon: its own when it exists, else the stand-in "res/itemicon/0.jpg".
    static std::string itemIconPath(int id);
    // The ids the portrait list of a sex offers, in display order.
    static std::vector<int> portraitIds(int sex);

    void buildCell(cocos2d::Node* cell);
    void fillCell(void* item, cocos2d::Node* cell);

private:
    CEditorSelecticonUI() = default;
    ~CEditorSelecticonUI() override;
    bool initScreen();
    bool initList(cocos2d::Node* holder);
    void showIds(bool portraits, int current, std::vector<int> ids);
    // Lists m_iconIds in the grid, nothing preselected.
    void fillGrid();

    int m_currentIcon = 0;
    int m_portraitMode = 0;
    CCommonCellList* m_list = nullptr;
    cocos2d::Node* m_backdrop = nullptr;
    cocos2d::Node* m_panel = nullptr;
    cocos2d::Node* m_cellTemplate = nullptr;
    std::vector<int> m_iconIds;
    std::vector<void*> m_items;
};
