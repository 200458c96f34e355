#pragma once

#include "gui/flow/ScenarioRows.h"
#include "ui/UIWidget.h"

#include <functional>
#include <vector>

class CCommonCellList;
class CMouseProtocol;

// The list of the scenario selection: one cell per row, cloned from the template of customscript_select.csb,
// showing an official story's time and names or a scenario's name, a badge of the row's kind and, on
// scenarios of the writable folder, a share button. It keeps its own copies of the rows.
class CScriptList : public cocos2d::ui::Widget {
public:
    static constexpr int kTimeTag = 0;
    static constexpr int kNameTag = 1;
    static constexpr int kName2Tag = 2;
    static constexpr int kStoryNameTag = 3;
    static constexpr int kShareMarkTag = 10;
    static constexpr int kShareButtonTag = 11;
    static constexpr int kBadgeTag = 20;
    static constexpr int kSpareButtonTag = 1000;

    static CScriptList* create(int x, int y, int width, int height, CMouseProtocol* owner);

    bool init() override;
    void setRows(const std::vector<CampScriptInfo>& rows);

    // The badge text of a row: its category's text, an official story's by its history flag.
    static std::string formatCategoryBadge(const CampScriptInfo& row);
    // Whether a row carries the share button: a custom scenario of the writable folder.
    static bool offersShare(const CampScriptInfo& row) { return row.category == 1 && row.source == 0; }

    std::function<void(CampScriptInfo)> onSelect;
    std::function<void(const CampScriptInfo*)> onShare;

    const std::vector<CampScriptInfo>& rows() const { return m_rows; }
    CCommonCellList* innerList() const { return m_list; }
    void onShareClicked(cocos2d::Ref* button);

protected:
    CScriptList(int x, int y, int width, int height, CMouseProtocol* owner);
    ~CScriptList() override;

private:
    void createCell(cocos2d::Node* cell);
    void fillCell(void* item, cocos2d::Node* cell, int index);
    void setCellLook(cocos2d::Node* background, int state);
    void onRowSelected(void* item);

    int m_x, m_y, m_width, m_height;
    CMouseProtocol* m_owner;
    cocos2d::Node* m_template = nullptr;
    CCommonCellList* m_list = nullptr;
    std::vector<CampScriptInfo> m_rows;
};
