#pragma once

#include "2d/CCLayer.h"
#include "gui/pages/CComboProtocol.h"
#include "gui/framework/CMouseProtocol.h"

#include <array>
#include <list>
#include <memory>
#include <vector>

class CCamp;
class CCity;
class CGameElementList;
class CGameItem;
class CGeneral;
class CGeneralListVertical;
class MyRichText;
struct RichTextSegment;
struct TItemHolderRecord;

namespace cocos2d::ui {
class Button;
class ImageView;
class Text;
} // namespace cocos2d::ui

// The banquet page (tab page kind 46): three to ten officers of the capital are invited to a banquet that
// costs 200 money and 200 food a guest, one banquet item of the storehouse and one of the camp's banquets.
// The report screen plays it out and gives the gains the page previews.
class CBanquetUI : public cocos2d::Layer, public CMouseProtocol, public CComboProtocol {
public:
    static constexpr const char* kScreenFile = "banquetui.csb";
    static constexpr int kPageKind = 46;
    static constexpr int kLines = 5;

    static CBanquetUI* getInstance();
    static void registerPage();
    static void unregisterPage();
    static void destroyInstance();

    void showPage(int tabIndex) override;
    void hidePage() override;
    void closePage(cocos2d::Ref* sender, int tabIndex) override;
    void confirmPage(int tabIndex) override;
    void onMouseEnter(cocos2d::Ref* widget, cocos2d::EventMouse* event) override;
    void onMouseLeave(cocos2d::Ref* widget, cocos2d::EventMouse* event) override;

    void refreshGuestList();
    void onGuestSelected();
    void chooseItem(cocos2d::Ref* sender);
    void clearItem(cocos2d::Ref* sender);
    void onItemChosen(CGameElementList* table, int answer, int* keepOpen);
    void onReportClosed(unsigned flag);
    void writeRowText(void* general, int line, std::vector<RichTextSegment>& out) const;

    CGeneralListVertical* list() const { return m_list; }
    CGameItem* banquetItem() const { return m_item; }
    MyRichText* line(int n) const { return m_lines[static_cast<std::size_t>(n)]; }
    cocos2d::ui::Text* itemName() const { return m_itemName; }
    cocos2d::ui::Text* counterText() const { return m_counter; }
    cocos2d::ui::Button* itemButton() const { return m_itemButton; }
    cocos2d::ui::Button* clearButton() const { return m_clearButton; }
    const std::list<CGeneral*>& guests() const { return m_guests; }

private:
    CBanquetUI();
    ~CBanquetUI() override;
    bool initPage();
    bool findWidgets();
    void buildList();
    void refreshCosts();
    void refreshEffects();
    void fitItemName();
    void refreshCounter();
    void updateConfirmButton();
    void clearSelection();
    void confirm();
    void holdBanquet();
    int selectedCount() const;
    static CCamp* playerCamp();
    static CCity* capital();

    CGeneralListVertical* m_list = nullptr;
    std::list<CGeneral*> m_guests;
    CGameItem* m_item = nullptr;
    // The rows of the item table while it is open.
    std::vector<std::unique_ptr<TItemHolderRecord>> m_itemRows;
    std::array<MyRichText*, kLines> m_lines{};
    cocos2d::Node* m_root = nullptr;
    cocos2d::Node* m_panel = nullptr;
    cocos2d::ui::Text* m_itemName = nullptr;
    cocos2d::ui::Button* m_itemButton = nullptr;
    cocos2d::ui::Button* m_clearButton = nullptr;
    cocos2d::ui::Text* m_counter = nullptr;
    cocos2d::ui::Button* m_counterMark = nullptr;
    cocos2d::ui::ImageView* m_picture = nullptr;
    cocos2d::Node* m_tipPanel = nullptr;
    cocos2d::ui::ImageView* m_tipPicture = nullptr;
};
