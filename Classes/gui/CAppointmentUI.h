#pragma once

#include "2d/CCLayer.h"
#include "gui/CComboProtocol.h"
#include "gui/CMouseProtocol.h"

#include <array>
#include <string>

class CCamp;
class CGameElementList;
class CGeneral;
class CGeneralHead;
class MyRichText;

namespace cocos2d::ui {
class Button;
class CheckBox;
class Text;
} // namespace cocos2d::ui

// The appointment page (tab page kind 26): its four modes by tab, of which the camp officers' one is built:
// the holders of the camp's ds, im and gov offices, chosen among the capital's officers and given on confirm,
// announced by illustration 28 with a line per replaced office.
class CAppointmentUI : public cocos2d::Layer, public CMouseProtocol, public CComboProtocol {
public:
    static constexpr const char* kScreenFile = "appointment_ui.csb";
    static constexpr int kPageKind = 26;
    static constexpr int kModes = 4;
    static constexpr int kCampOfficerMode = 1;
    static constexpr int kAnnouncement = 28;
    static constexpr int kCaptionText = 2828;
    static constexpr int kSlots = 3;

    static CAppointmentUI* getInstance();
    static void registerPage();
    static void unregisterPage();
    static void destroyInstance();

    // Opens in the mode (0..3) with empty choices.
    void open(int mode);
    void selectMode(int mode, bool silent);

    void showPage(int tabIndex) override { open(0); }
    void confirmPage(int tabIndex) override;
    void closePage(cocos2d::Ref* sender, int tabIndex) override { loadCampOfficers(); }

    void onOfficeHeadClicked(cocos2d::Ref* head);
    void onOfficeClearClicked(cocos2d::Ref* button);
    void onOfficeChosen(CGameElementList* table, int answer, int* keepOpen);

    int mode() const { return m_mode; }
    // Slot 0 ds, 1 im, 2 gov.
    CGeneral* chosenHolder(int slot) const { return m_chosen[static_cast<std::size_t>(slot)]; }
    cocos2d::Node* modeNode(int mode) const { return m_modeNodes[static_cast<std::size_t>(mode)]; }
    cocos2d::ui::Text* holderName(int slot) const { return m_names[static_cast<std::size_t>(slot)]; }
    CGeneralHead* head(int slot) const { return m_heads[static_cast<std::size_t>(slot)]; }
    cocos2d::ui::Button* clearButton(int slot) const { return m_clears[static_cast<std::size_t>(slot)]; }
    // The caption of the announcement for the choices as they stand against the camp's holders.
    std::string campOfficerCaption() const;

private:
    CAppointmentUI() = default;
    bool initPage();
    bool initOfficePanel(int slot, cocos2d::Node* panel);
    void loadCampOfficers();
    void refreshCampOfficers();
    void updateConfirmButton();
    void confirmCampOfficers();
    static CCamp* playerCamp();
    static CGeneral* campHolder(const CCamp* camp, int slot);

    int m_mode = 0;
    int m_currentSlot = 0;
    std::array<cocos2d::Node*, kModes> m_modeNodes{};
    std::array<cocos2d::ui::CheckBox*, kModes> m_tabs{};
    std::array<CGeneral*, kSlots> m_chosen{};
    std::array<CGeneral*, kSlots> m_initial{};
    std::array<CGeneralHead*, kSlots> m_heads{};
    std::array<cocos2d::ui::Text*, kSlots> m_names{};
    std::array<std::array<cocos2d::ui::Text*, 3>, kSlots> m_columns{};
    std::array<std::array<MyRichText*, 3>, kSlots> m_bonuses{};
    std::array<cocos2d::ui::Button*, kSlots> m_clears{};
};
