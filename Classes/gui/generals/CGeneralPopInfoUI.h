#pragma once

#include <array>

#include "2d/CCNode.h"
#include "gui/framework/CMouseProtocol.h"

class CAbilityListVertical2;
class CGeneral;
class CSkillListVertical2;

namespace cocos2d::ui {
class CheckBox;
class Text;
} // namespace cocos2d::ui

// The panel that lists every value of one kind for one general at once (general_pop_ui.csb): page 0 his
// thirty abilities, page 1 his nineteen skills and his special skill. Opened by the details screen, above it.
class CGeneralPopInfoUI : public cocos2d::Node, public CMouseProtocol {
public:
    static constexpr const char* kScreenFile = "res/layers/general_pop_ui.csb";
    static constexpr int kTitleTag = 10;
    static constexpr int kCloseTag = 20;
    static constexpr int kAbilityPageTag = 100;
    static constexpr int kSkillPageTag = 101;
    static constexpr int kSpecialSkillTag = 10;

    // Built on first use; a screen file without one of its nodes stops the program, so this is never null.
    static CGeneralPopInfoUI* getInstance();

    void show(CGeneral* general, int page);
    void showPage(int page);
    void fillSkillPage();
    void onCloseButton(cocos2d::Ref* sender);
    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override;

    CGeneral* getGeneral() const { return m_general; }
    CAbilityListVertical2* abilityList() const { return m_abilities; }
    CSkillListVertical2* skillList() const { return m_skills; }
    cocos2d::Node* page(int n) const { return n == 0 ? m_abilityPage : m_skillPage; }
    cocos2d::ui::CheckBox* specialSkillBox() const { return m_specialSkill; }
    cocos2d::ui::Text* title() const { return m_title; }

private:
    CGeneralPopInfoUI() = default;
    bool init() override;
    void close();

    CGeneral* m_general = nullptr;
    cocos2d::Node* m_backdrop = nullptr;
    cocos2d::Node* m_panel = nullptr;
    cocos2d::Node* m_abilityPage = nullptr;
    cocos2d::Node* m_skillPage = nullptr;
    cocos2d::ui::Text* m_title = nullptr;
    cocos2d::ui::CheckBox* m_specialSkill = nullptr;
    CAbilityListVertical2* m_abilities = nullptr;
    CSkillListVertical2* m_skills = nullptr;
    // Each entry holds its own index; the lists point into them.
    std::array<int, 30> m_abilityRows{};
    std::array<int, 19> m_skillRows{};
};
