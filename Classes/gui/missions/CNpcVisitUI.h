#pragma once

#include "gui/pages/TabPageBase.h"

#include <string>
#include <vector>

#include "story/CNpcInfo.h"

class CCity;
class CNpcTaskSelectList;
class MyRichText;
struct TMissionInfo;

namespace cocos2d {
class Label;
} // namespace cocos2d

namespace cocos2d::ui {
class ImageView;
class Text;
} // namespace cocos2d::ui

// The NPCs who stay in the capital, by the tab's group: the chosen one's task (name, picture, description and
// reward), started on the frame's confirm; in the tavern's card tab the card players and the card visitor, who
// plays for the capital's money.
class CNpcVisitUI : public TabPageBase<CNpcVisitUI> {
public:
    static constexpr int kPageKind = 48;
    static constexpr int kPageKinds[] = {48, 49, 50, 51, 62};
    static constexpr const char* kScreenFile = "npc_laifang.csb";
    static constexpr int kCardGroup = 6;
    static constexpr int kAcademyRow = 6;
    static constexpr int kVisitorGeneral = 9037;
    static constexpr int kVisitorIcon = 3037;
    static constexpr int kVisitorFee = 1000;
    static constexpr int kVisitorPrize = 2000;

    static void registerPages(bool on);

    // The group a frame's tab shows: 1 for the academy's row, else 5, 2, 6 or 3 by the tab.
    static int groupOf(int menuRow, int tab);

    void attachPage(int frameValue, CCity* city, int value2) override;
    void showPage(int tab) override;
    void hidePage() override;
    bool confirmAllowed() const override { return m_selected != nullptr; }

    void fillList();
    void showNpc(CNpcInfo* npc);
    // The answer of the visitor's question: 1 play for the fee, 0 not.
    void onVisitorAnswer(int answer);
    void onVisitorGameResult(int result);
    void onNpcGameResult(int result, int second);

    int group() const { return m_group; }
    CNpcInfo* selected() const { return m_selected; }
    CNpcInfo* cardVisitor() { return &m_visitor; }
    CNpcTaskSelectList* npcList() const { return m_list; }
    std::string taskName() const;
    std::string description() const;
    std::string reward() const;
    // The task an NPC offers now (null for none).
    static TMissionInfo* taskOf(const CNpcInfo* npc);
    // The description's second value by the task id: the caption of a column from a task value, or none.
    static std::string describeArgument(const CNpcInfo* npc, int taskId);

protected:
    bool buildPage() override;
    void refreshPage() override {}
    void onConfirm() override;

private:
    friend class TabPageBase<CNpcVisitUI>;
    CNpcVisitUI() = default;

    void describeNpc(const CNpcInfo* npc);
    void say(int speakerId, const std::string& words, bool markup);
    // Item ids of the card reward table's rows of a type, in the table's order.
    static std::vector<int> rewardRows(int type);

    CNpcTaskSelectList* m_list = nullptr;
    int m_menuRow = 0;
    int m_tab = 0;
    int m_group = 3;
    CNpcInfo* m_selected = nullptr;
    CNpcInfo m_visitor;
    cocos2d::ui::Text* m_name = nullptr;
    cocos2d::ui::ImageView* m_picture = nullptr;
    MyRichText* m_description = nullptr;
    cocos2d::Label* m_descriptionLabel = nullptr;
    cocos2d::ui::Text* m_reward = nullptr;
};
