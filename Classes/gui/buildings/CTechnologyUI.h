#pragma once

#include "gui/pages/TabPageBase.h"

#include <array>
#include <string>
#include <vector>

class CCamp;
class CCampFlagIcon;
class CCity;
class CGameElementList;
class CGeneral;
class CGeneralHead;
class MyRichText;
struct TIllustrationInfo;
struct TTechnology;

namespace cocos2d::ui {
class CheckBox;
class ImageView;
class Text;
} // namespace cocos2d::ui

// The technology page (tab page kind 11): one research at a time in the capital. The player picks a
// technology on the four class panels, a leader and an assistant of the capital who meet its ability
// needs, sees cost and months, and confirms; the money leaves the capital at once and the page then shows the
// running research until it ends.
class CTechnologyUI : public TabPageBase<CTechnologyUI> {
public:
    static constexpr const char* kScreenFile = "internal_technology_0.csb";
    static constexpr int kPageKind = 11;
    static constexpr int kMenuRow = 17;
    static constexpr int kStartIllustration = 77;
    static constexpr int kClassCount = 4;

    // The technology's row, null for ids outside 1..81.
    static const TTechnology* row(int technology);
    // A prerequisite as the page reads it: ids outside 0..81 count as none (with a warning in the log).
    static int parentOf(const TTechnology& tech, int which);
    // The class panel of a technology: classes outside 0..3 count as class 0 (with a warning).
    static int classOf(const TTechnology& tech);

    // What the main screen calls for its research command.
    void refresh();

    bool researched(int technology) const;
    bool prerequisitesMet(int technology) const;
    bool researchRunning() const;
    int runningTechnology() const;
    // The generals the technology's needs admit among the capital's idle officers, the current pair first.
    std::vector<CGeneral*> pickCandidates() const;
    // Why no research can start while a team is wanted: the capital lacks two officers who meet the
    // technology's needs, or the player has still to pick them; empty otherwise.
    std::string teamReason() const;
    int cost() const;

    void refreshClassPanel(int techClass);
    void refreshClassTabs();
    void clearTechMarks();
    void markSelectedTech(int techClass);
    void showTechDetail(int technology);
    void showResearchTeam();
    void refreshResearchTeam();
    void refreshResearchState();
    void clearPage();

    void onClassTab(int tab);
    void onTechButton(int technology);
    void onPickGenerals();
    void onGeneralsPicked(CGameElementList* table, int result, int* keepOpen);
    // The start illustration's caption: leader, assistant and technology.
    std::string formatStartText(const TIllustrationInfo& entry) const;

    bool confirmAllowed() const override;
    void closePage(cocos2d::Ref*, int) override { clearPage(); }
    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override;
    void onMouseEnter(cocos2d::Ref* widget, cocos2d::EventMouse* event) override;
    void onMouseLeave(cocos2d::Ref* widget, cocos2d::EventMouse* event) override;

    int selectedClass() const { return m_selectedClass; }
    int selectedTech() const { return m_selectedTech; }
    CGeneral* leader() const { return m_leader; }
    CGeneral* assistant() const { return m_assistant; }
    void setTeam(CGeneral* leader, CGeneral* assistant);
    cocos2d::ui::CheckBox* techButton(int technology) const;
    std::string costWords() const;
    std::string timeWords() const;
    std::string moneyWords() const;
    std::string requirementWords() const;
    std::string statusWords() const;
    std::string detailName() const;
    std::string effectWords() const;
    std::string descriptionWords() const;
    std::string teamLine(int tag) const;
    CGeneralHead* head(int which) const { return m_heads[static_cast<std::size_t>(which & 1)]; }

protected:
    bool buildPage() override;
    void refreshPage() override { refresh(); }
    void onConfirm() override;

private:
    friend class TabPageBase<CTechnologyUI>;
    CTechnologyUI() = default;

    CCamp* camp() const;
    CCity* capital() const;
    void showMember(int which, CGeneral* general);
    void clearMembers();
    void placeTimeButton();
    void showTeamReason();
    std::string abilityLine(const CGeneral* general, int ability) const;

    int m_selectedClass = -1;
    int m_selectedTech = 0;
    CGeneral* m_leader = nullptr;
    CGeneral* m_assistant = nullptr;
    std::array<cocos2d::Node*, kClassCount> m_panels{};
    cocos2d::Node* m_detail = nullptr;
    cocos2d::Node* m_team = nullptr;
    std::array<CGeneralHead*, 2> m_heads{};
    std::array<CCampFlagIcon*, 2> m_flags{};
    MyRichText* m_cost = nullptr;
    MyRichText* m_time = nullptr;
    MyRichText* m_requirements = nullptr;
    MyRichText* m_money = nullptr;
    cocos2d::ui::Text* m_description = nullptr;
    cocos2d::ui::Text* m_reason = nullptr;
    cocos2d::ui::ImageView* m_tipPicture = nullptr;
};
