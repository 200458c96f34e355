#pragma once

#include "ui/UIWidget.h"

#include <functional>
#include <string>
#include <vector>

class CCommonCellList;
class CGeneral;
class CMouseProtocol;

// The table of the task removal screen: a row for each general at work (name, title, task, target, days,
// money, food, experience) with a button that asks whether to call the work off. It only asks; the owner
// carries the removal out.
class CTaskSelectList : public cocos2d::ui::Widget {
public:
    static constexpr const char* kScreenFile = "special_taskselect.csb";
    static constexpr int kColumns = 8;
    static constexpr int kRemoveButtonTag = 8;
    static constexpr int kQuestionText = 8756;

    static CTaskSelectList* create(int x, int y, int width, int height, CMouseProtocol* owner);
    // The text of a column (0..7) of a general's row; the same words sort the table.
    static std::string columnText(const CGeneral* general, int column);
    // Whether a goes before b sorted by a column: descending puts the longer text first, then the greater
    // bytes, then the greater id; ascending is the exact reverse. Comparing lengths first sorts numbers of
    // different lengths by their value ("-50" is longer than "10", so it comes first descending).
    static bool sortsBefore(const std::string& a, int idA, const std::string& b, int idB, bool descending);

    // With a list: keeps it and shows it; without: shows the kept list again (the owner re-sorted it).
    void setGenerals(const std::vector<CGeneral*>* generals);
    std::vector<CGeneral*>& shownGenerals() { return m_shown; }
    void close();
    // The row button of the general was pressed: the question is asked.
    void askRemoval(CGeneral* general);
    // The question's answer (1 yes).
    void onRemoveAnswer(int answer);
    CCommonCellList* cells() const { return m_cells; }

    std::function<void(CGeneral*)> onRemove;

protected:
    CTaskSelectList() = default;
    ~CTaskSelectList() override;
    bool initList(int x, int y, int width, int height, CMouseProtocol* owner);

private:
    void buildCell(cocos2d::Node* cell);
    void fillCell(void* general, cocos2d::Node* cell);

    cocos2d::Node* m_rowTemplate = nullptr;
    CCommonCellList* m_cells = nullptr;
    std::vector<CGeneral*> m_shown;
    CGeneral* m_pending = nullptr;
};
