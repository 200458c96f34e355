#pragma once

#include "2d/CCLayer.h"
#include "gui/pages/CComboProtocol.h"
#include "gui/framework/CMouseProtocol.h"

#include <array>

class CCamp;
class CGameElementList;
class CGeneral;
class CGeneralHead;
class MyRichText;

namespace cocos2d::ui {
class Button;
class ImageView;
class Text;
} // namespace cocos2d::ui

// One teacher of the academy as the page holds it: the chosen general differs from the camp's until the
// page is confirmed.
struct TeacherSlot {
    int index = 0;
    CGeneral* general = nullptr;
    cocos2d::Node* panel = nullptr;
    CGeneralHead* head = nullptr;
    cocos2d::ui::Text* name = nullptr;
    // The slot's aptitude, then its teaching on a line of its own (the head teacher shows only his teaching).
    MyRichText* info = nullptr;
    MyRichText* teaching = nullptr;
    std::array<cocos2d::ui::ImageView*, 5> stars{};
};

// The academy teacher page (tab page kind 7): the head teacher and the six aptitude teachers of the player's
// camp, chosen among the capital's officers and written into the camp on confirm. Nothing is paid.
class CAcademyUI : public cocos2d::Layer, public CMouseProtocol, public CComboProtocol {
public:
    static constexpr const char* kScreenFile = "academy_ui.csb";
    static constexpr int kPageKind = 7;
    static constexpr int kSlots = 7;

    static CAcademyUI* getInstance();
    static void registerPage();
    static void unregisterPage();
    static void destroyInstance();

    // Throws away an unconfirmed choice and shows the camp's teachers.
    void open();

    void showPage(int tabIndex) override { open(); }
    void confirmPage(int tabIndex) override;

    void onHeadClicked(cocos2d::Ref* head);
    void onClearClicked(cocos2d::Ref* button);
    void onTeacherChosen(CGameElementList* table, int answer, int* keepOpen);

    bool hasChanges() const;
    const TeacherSlot& slot(int n) const { return m_slots[static_cast<std::size_t>(n)]; }
    int editedSlot() const { return m_editedSlot; }
    // The stars a teaching value earns in the slot: its step (19 for the head teacher, 27 for the others)
    // scaled by the game's setting, at most five.
    static int starsFor(int slot, int teachingValue);

private:
    CAcademyUI() = default;
    bool initPage();
    bool buildSlot(int n);
    void setSlotTeacher(int n, CGeneral* general);
    void setSlotStars(int n, int stars);
    void loadTeachers();
    static CCamp* playerCamp();

    int m_editedSlot = 0;
    std::array<TeacherSlot, kSlots> m_slots{};
    cocos2d::Node* m_root = nullptr;
};
