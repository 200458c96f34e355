#pragma once

#include "gui/editors/CEditorItemUI.h"

#include <functional>
#include <vector>

class CGameItem;

// The item editor over the campaign's game items made from templates: the same screen and bonus rules, the
// item in play changed at once and saved with the campaign. It keeps no file and asks nothing; its type,
// small type and name stay as they are. Moving to another item discards the edits of the one left, revert
// restores the item as it was when it became current, and closing keeps them and marks the campaign as
// edited when the current item changed.
class CEditorGameItemUI : public CEditorItemUI {
public:
    static constexpr int kGameButtonsTag = 262;
    static constexpr int kGameRevertTag = 263;
    static constexpr int kDoneTag = 269;

    static CEditorGameItemUI* getInstance();
    static CEditorGameItemUI* existing();

    void setCloseCallback(std::function<void()> callback) { m_closeCallback = std::move(callback); }
    void show(const std::vector<CGameItem*>& items, CGameItem* current);

    void selectItem(void* item) override;
    void onRevertClicked() override;
    void onCloseClicked() override;
    void onDoneClicked();

    CGameItem* currentGameItem() const;
    const std::vector<CGameItem*>& gameItems() const { return m_gameItems; }

protected:
    void beforeRefresh() override;
    std::string listLabel(void* item) const override;

private:
    CEditorGameItemUI() = default;
    bool initGameScreen();
    void finish(int sound);
    int indexOf(const TItemTemplate* mirror) const;

    std::vector<CGameItem*> m_gameItems;
    // One mirror per game item, in the same order: the base screen edits these and every drawing writes the
    // current one back into its item.
    std::vector<TItemTemplate> m_mirrors;
    std::function<void()> m_closeCallback;
};
