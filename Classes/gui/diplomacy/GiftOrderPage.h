#pragma once

#include "2d/CCLayer.h"
#include "gui/pages/CComboProtocol.h"
#include "gui/framework/CMouseProtocol.h"
#include "gui/elements/ElementRecords.h"

#include <array>
#include <string>
#include <vector>

class CCamp;
class CCity;
class CGameElementList;
class CGameItem;
class CGeneral;
class CGeneralHead;
class CGeneralListVertical;
class MyRichText;
struct ItemTraits;
struct RichTextSegment;

namespace cocos2d::ui {
class Button;
class ImageView;
class Layout;
class Text;
} // namespace cocos2d::ui

// What the persuasion and the inciting pages share: a target list of generals of other camps, an agent
// picked among the capital's idle officers, a gift from the camp's storehouse, the agent's chance and the
// cost against the capital's money; a confirm sends the agent with the gift. The pages differ in who may be
// a target, the chance, a few sounds and the work they start.
class CGiftOrderPage : public cocos2d::Layer, public CMouseProtocol, public CComboProtocol {
public:
    // What each page tells the shared part: its screen file, the rich lines it hosts (cost line first), how
    // the agent table sorts and sounds, which storehouse classes are gifts and the clear button's sound.
    struct Traits {
        const char* screenFile = "";
        int richLines = 1;
        int agentSortColumn = 76;
        int rowSound = 0;
        int clearSound = 0;
        int firstNonGiftClass = 11;
        int lastNonGiftClass = 11;
    };

    static constexpr int kIllustration = 112;
    static constexpr const char* kNoGiftPicture = "res/itemicon/0.jpg";

    void showPage(int tabIndex) override;
    void confirmPage(int tabIndex) override;

    // The list's selection and filter delegates, the agent's head, the gift picture and its clear button.
    virtual void onTargetChosen(CGeneral* general);
    void onFilterChanged();
    void onAgentHeadClicked();
    void onGiftClicked();
    void onClearGiftClicked();
    void onAgentChosen(CGameElementList* table, int answer, int* keepOpen);
    void onGiftChosen(CGameElementList* table, int answer, int* keepOpen);
    void writeTargetCell(void* element, int line, std::vector<RichTextSegment>& out) const;

    // The targets in their order (free generals first, then captives without a camp, then other campless
    // generals, then officers from the least loyal up).
    void collectSortedTargets(std::vector<CGeneral*>& out) const;
    // The chance shown for the agent against the target with the chosen gift (0 without both).
    virtual float chance() const = 0;

    CGeneral* target() const { return m_target; }
    CGeneral* agent() const { return m_agent; }
    int gift() const { return m_gift; }
    int cost() const { return m_cost; }
    CGeneralListVertical* list() const { return m_list; }
    // The words shown on a panel Text (by its path of tags) or a rich line (0 cost, 1 and 2 the extra lines).
    std::string panelText(std::initializer_list<int> path) const;
    std::string lineText(int line) const;
    // True when the frame's confirm would be enabled now.
    bool confirmAllowed() const;
    cocos2d::ui::ImageView* giftPicture() const { return m_giftPicture; }
    cocos2d::ui::Button* clearButton() const { return m_clearButton; }
    CGeneralHead* agentHead() const { return m_head; }
    cocos2d::Node* agentHint() const { return m_agentHint; }

protected:
    explicit CGiftOrderPage(const Traits& traits) : m_traits(traits) {}
    bool initPage();

    virtual void collectTargets(std::vector<CGeneral*>& out) const = 0;
    // Filter entries the page adds after "all"; none by default.
    virtual void addFilterEntries() {}
    // The extra rich lines of the panel (target and agent set, or not).
    virtual void refreshExtraLines() {}
    // Starts the agent's work with the cost and the gift.
    virtual void startWork() = 0;
    // The caption of the order's illustration, formatted when it is shown.
    virtual std::string captionText() const = 0;

    void resetChoice();
    void fillTargetList();
    void refreshPanel();
    void updateConfirmButton();
    void setLine(int line, const std::string& markup);
    // The chosen gift as the rules take it, or null.
    const CGameItem* giftItem() const;
    bool giftTraits(ItemTraits& out) const;
    static CCamp* playerCamp();
    static CCity* playerCapital();

    CGeneral* m_target = nullptr;
    CGeneral* m_agent = nullptr;
    int m_gift = -1;
    int m_cost = 0;

private:
    Traits m_traits;
    CGeneralListVertical* m_list = nullptr;
    CGeneralHead* m_head = nullptr;
    cocos2d::Node* m_root = nullptr;
    std::array<cocos2d::ui::Text*, 5> m_agentTexts{};
    std::array<cocos2d::ui::Text*, 5> m_giftTexts{};
    cocos2d::ui::Text* m_chanceText = nullptr;
    cocos2d::Node* m_agentHint = nullptr;
    cocos2d::ui::ImageView* m_giftPicture = nullptr;
    cocos2d::ui::Button* m_clearButton = nullptr;
    cocos2d::ui::Layout* m_tipPanel = nullptr;
    std::array<MyRichText*, 3> m_lines{};
    // The storehouse entries the gift table lists, each seen by the target.
    std::vector<TItemHolderRecord> m_giftRecords;
};
