#pragma once

#include "2d/CCLayer.h"
#include "gui/pages/CComboProtocol.h"
#include "gui/framework/CMouseProtocol.h"

#include <array>
#include <string>
#include <vector>

class CCity;
class CGeneral;
class CGeneralListVertical;
class MyRichText;
struct RichTextSegment;

namespace cocos2d::ui {
class CheckBox;
class ImageView;
class Text;
} // namespace cocos2d::ui

// The conscription page (tab page kind 5): idle officers of the city raise men of one army type out of the
// city's reserve, each his capacity, together at most the reserve.
class CConscriptionUI : public cocos2d::Layer, public CMouseProtocol, public CComboProtocol {
public:
    static constexpr const char* kScreenFile = "military_conscription.csb";
    static constexpr int kPageKind = 5;
    static constexpr int kEntries = 9;
    static constexpr int kCannotRaiseText = 5316;
    static constexpr int kNoMoreMenText = 1784;
    static constexpr int kTreasuryShortText = 8706;
    static constexpr int kIllustration = 33;

    struct Entry {
        int armyType = 0;
        bool recruitable = false;
        cocos2d::ui::CheckBox* box = nullptr;
        cocos2d::ui::ImageView* icon = nullptr;
        cocos2d::ui::Text* name = nullptr;
    };

    static CConscriptionUI* getInstance();
    static void registerPage();
    static void unregisterPage();
    static void destroyInstance();
    // The ordered army types a city may be offered: the seven fixed ones, then those of its attributes.
    static int collectArmyTypes(const CCity* city, int types[kEntries], bool recruitable[kEntries]);

    void attachPage(int frameValue, CCity* city, int value2) override { m_city = city; }
    void showPage(int tabIndex) override { preparePage(); }
    void confirmPage(int tabIndex) override { onConfirm(); }
    // The right button released over the page: the list is emptied and hidden until the next showing.
    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override;
    void onMouseEnter(cocos2d::Ref* widget, cocos2d::EventMouse* event) override;
    void onMouseLeave(cocos2d::Ref* widget, cocos2d::EventMouse* event) override;

    void preparePage();
    void chooseEntry(int entry);
    void onGeneralSelected();
    void onRowClicked(int row);
    void onConfirm();

    CCity* city() const { return m_city; }
    CGeneralListVertical* list() const { return m_list; }
    const Entry& entry(int n) const { return m_entries[static_cast<std::size_t>(n)]; }
    int selectedEntry() const { return m_selected; }
    int selectedCapacity() const;
    // The last prompt shown (a text id; 0 for none since the page was shown).
    int lastPrompt() const { return m_lastPrompt; }
    std::string countText() const;
    std::string reserveLeftText() const;
    int reserveLeftStyle() const { return m_reserveStyle; }
    std::string moneyLineText() const;
    // The requirement line's words and its sub-labels' (0 the line, 1 and 2 the sub-labels).
    std::string requirementText(int line, int part) const;
    bool requirementShown(int line, int part) const;
    // The illustration caption for the order just given.
    std::string illustrationText() const;

private:
    CConscriptionUI() = default;
    bool initPage();
    void buildTypePanel();
    void refreshGeneralList();
    void applySelectionLimit();
    void refreshTexts();
    void showTypeDetails();
    void requirementLine(int line, int captionId, int id1, int id2, bool on1, bool on2);
    void showPrompt(int kind);
    void styleNames();
    void assignConscription();
    void writeRowText(void* general, int line, std::vector<RichTextSegment>& out) const;
    bool available() const;
    int reserve() const;
    int selectedType() const;
    cocos2d::Node* detailNode() const;

    CCity* m_city = nullptr;
    std::array<Entry, kEntries> m_entries{};
    int m_selected = 0;
    CGeneral* m_clicked = nullptr;
    CGeneralListVertical* m_list = nullptr;
    cocos2d::Node* m_root = nullptr;
    cocos2d::ui::Text* m_wounded = nullptr;
    cocos2d::ui::Text* m_troops = nullptr;
    cocos2d::ui::Text* m_reserveLeft = nullptr;
    cocos2d::ui::Text* m_count = nullptr;
    MyRichText* m_moneyLine = nullptr;
    MyRichText* m_attribute = nullptr;
    cocos2d::Node* m_tip = nullptr;
    int m_reserveStyle = 0;
    int m_lastPrompt = 0;
    // The order last given: who, in selection order, and the type's name, for the illustration's caption.
    std::vector<CGeneral*> m_ordered;
    std::string m_orderedType;
};
