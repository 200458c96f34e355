/*
 * Declares a tab page that shows one student at a time, with check boxes for 19 skills and 30
 * abilities, a portrait and a name. The list hands its choice to onStudentSelected and draws its
 * row texts through writeRowText; the page keeps the current student, the one ticked box and the
 * current view as shared state. Confirming goes by way of confirmPage, and the inline getters
 * expose the page's state without changing it.
 */
#pragma once

#include "2d/CCLayer.h"
#include "gui/pages/CComboProtocol.h"
#include "gui/framework/CMouseProtocol.h"

#include <array>
#include <string>
#include <vector>

// Forward declarations are enough here because the class uses these types only through pointers
// and references; a member held by value would need the full header.
class CCamp;
class CGeneral;
class CGeneralHead;
class CGeneralListVertical;
struct RichTextSegment;

namespace cocos2d::ui {
class Button;
class CheckBox;
class LoadingBar;
class ScrollView;
class Text;
class Widget;
} // namespace cocos2d::ui

// The academy student page (tab page kind 8): the camp's children of 5 to 15, on whom the camp's
// strengthening chances are spent, one skill or one ability a chance; a child can be renamed here.
class CAcademyUI1 : public cocos2d::Layer, public CMouseProtocol, public CComboProtocol {
public:
    static constexpr const char* kScreenFile = "academy1_ui.csb";
    static constexpr int kPageKind = 8;
    // This count and the next one size m_skillBoxes and m_grades, so valid skills run from 0 to 18
    // and valid abilities from 0 to 29.
    static constexpr int kSkills = 19;
    static constexpr int kAbilities = 30;

    static CAcademyUI1* getInstance();
    static void registerPage();
    static void unregisterPage();
    static void destroyInstance();

    void showPage(int tabIndex) override;
    void confirmPage(int tabIndex) override;

    void onStudentSelected(CGeneral* general);
    void onListChanged();
    void onChoiceEvent(cocos2d::ui::CheckBox* box, bool selected);
    void onToggleViewClicked();
    void onRenameClicked();
    void onRenameEntered(const std::string& entered);
    // The row's general arrives as an untyped pointer, and the text goes out through the vector,
    // since the method returns nothing and is const.
    void writeRowText(void* general, int line, std::vector<RichTextSegment>& out) const;

    // Null until a student has been set, so callers must test it.
    CGeneral* student() const { return m_student; }
    cocos2d::ui::CheckBox* choice() const { return m_choice; }
    int view() const { return m_view; }
    CGeneralListVertical* list() const { return m_list; }
    // The index is not checked: it must lie in 0 to 18, and a negative one would turn into a huge
    // unsigned value in the cast.
    cocos2d::ui::CheckBox* skillBox(int skill) const { return m_skillBoxes[static_cast<std::size_t>(skill)]; }
    cocos2d::ui::CheckBox* abilityBox(int ability) const;
    cocos2d::ui::LoadingBar* abilityBar(int ability) const;
    // The grade shown on the ability's frame (the last one set), or -1.
    int abilityGradeShown(int ability) const { return m_grades[static_cast<std::size_t>(ability)]; }
    cocos2d::Node* maxMark(int ability) const;
    cocos2d::ui::Text* nameText() const { return m_name; }
    cocos2d::ui::Text* chancesText() const { return m_chances; }
    cocos2d::ui::Button* renameButton() const { return m_rename; }
    CGeneralHead* portrait() const { return m_head; }
    cocos2d::Node* chart() const { return m_chart; }
    cocos2d::Node* skillGroup() const { return m_skillGroup; }

private:
    CAcademyUI1() = default;
    bool initPage();
    bool findWidgets();
    void buildList();
    void buildAbilityRows();
    cocos2d::ui::Widget* abilityRow(int ability) const;
    void clearStudent();
    void fillStudentList();
    void refreshStudentPanel();
    void refreshStudentName();
    void refreshStrengthenCount();
    void refreshChoices();
    void refreshAbilityRow(int ability, const std::array<int, kAbilities>* floors);
    void setView(int view);
    void updateConfirmButton();
    void strengthen();
    std::string strengthenSkill(int skill);
    std::string strengthenAbility(int ability);
    void floatMessage(const std::string& words);
    static CCamp* playerCamp();
    static std::string givenNameOf(const CGeneral* general);

    // Both the student and the ticked box start as null, which stands for nothing chosen.
    CGeneral* m_student = nullptr;
    cocos2d::ui::CheckBox* m_choice = nullptr;
    int m_view = 1;
    CGeneralListVertical* m_list = nullptr;
    cocos2d::Node* m_root = nullptr;
    cocos2d::Node* m_panel = nullptr;
    cocos2d::Node* m_skillGroup = nullptr;
    cocos2d::ui::ScrollView* m_abilityView = nullptr;
    cocos2d::Node* m_chart = nullptr;
    CGeneralHead* m_head = nullptr;
    cocos2d::ui::Text* m_name = nullptr;
    cocos2d::ui::Text* m_type = nullptr;
    cocos2d::ui::Text* m_chancesCaption = nullptr;
    cocos2d::ui::Text* m_chances = nullptr;
    cocos2d::ui::Text* m_captionA = nullptr;
    cocos2d::ui::Text* m_captionB = nullptr;
    cocos2d::ui::Button* m_rename = nullptr;
    cocos2d::ui::Button* m_toggle = nullptr;
    // The empty braces set every entry to null until the boxes are looked up.
    std::array<cocos2d::ui::CheckBox*, kSkills> m_skillBoxes{};
    // Every grade starts at 0 here, so abilityGradeShown gives 0 until another value, or the -1,
    // is written.
    std::array<int, kAbilities> m_grades{};
};
