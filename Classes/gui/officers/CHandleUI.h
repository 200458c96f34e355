#pragma once

#include "gui/elements/ElementRecords.h"
#include "gui/pages/TabPageBase.h"

#include <array>
#include <list>
#include <string>
#include <vector>

class CCampFlagIcon;
class CCity;
class CGameItem;
class CGeneral;
class CGeneralHead;
class CGeneralListVertical;
class CItemListVertical;
class MyRichScrollView2;
class MyRichText;
struct RichTextSegment;

namespace cocos2d::ui {
class CheckBox;
class ImageView;
class Text;
} // namespace cocos2d::ui

// The handle page (tab page kind 27): officers dismissed from service, captives of the camp's cities released
// or executed, each with its preview before the frame's OK; the page posts the captives order that carries them out.
class CHandleUI : public TabPageBase<CHandleUI> {
public:
    static constexpr const char* kScreenFile = "handleui.csb";
    static constexpr int kPageKind = 27;
    static constexpr int kEquipmentMode = 0;
    static constexpr int kDismissMode = 1;
    static constexpr int kExtraItemMode = 2;
    static constexpr int kReclaimIllustration = 91;
    static constexpr int kReleaseMode = 3;
    static constexpr int kExecuteMode = 4;
    static constexpr int kDismissIllustration = 65;
    static constexpr int kReleaseIllustration = 68;
    static constexpr int kExecuteIllustration = 64;
    static constexpr int kSeekWork = 19;

    static void destroyInstance();

    // The page's release and execution: with announce, the illustration (64 executed, 68 released) before the
    // captives order is carried out with its report lines.
    void executeGenerals(const std::vector<CGeneral*>& generals, int announce);
    void releaseGenerals(const std::vector<CGeneral*>& generals, int announce);

    // The caption of the generals' illustration: the text formatted with the first name and, for more than
    // one, the count's suffix.
    static std::string generalsCaption(int textId, const std::vector<CGeneral*>& generals);

    // How many generals the page handled last.
    int handledCount = 0;

    // The desk's command 105: the page shown by itself, on its first mode.
    void openPage();
    void enterMode(int mode);
    int mode() const { return m_mode; }
    std::vector<CGeneral*> dismissCandidates() const;
    std::vector<CGeneral*> captiveCandidates(int filterIndex, const CCity* filterCity) const;
    void takeDismissSelection();
    void takeCaptiveSelection();
    void onDismissAnswer(int answer);
    // Dismisses the officers at once (the question answered).
    void dismiss(const std::vector<CGeneral*>& officers);
    std::string dismissQuestion() const;

    // ---- the extra item mode: the item in an officer's first extra slot taken back into the storehouse
    // The officers of the camp's cities whose first extra slot holds an item of the type (0: any).
    std::vector<CGeneral*> holderCandidates(int type) const;
    void selectHolder(const TItemHolderRecord* entry);
    // Takes the selected holder's item back, reports it and announces it, then lists the holders anew.
    void reclaimExtraItem();
    CItemListVertical* holderList() const { return m_holderList; }
    const TItemHolderRecord* selectedHolder() const { return m_selectedHolder; }
    // The holder panel's relation (0) and loyalty (1) lines.
    std::string holderLine(int line) const;
    bool effectNoteShown() const;
    std::string holderName() const;
    cocos2d::ui::ImageView* holderSlot(int slot) const { return m_holderSlots[static_cast<std::size_t>(slot)]; }

    // ---- the equipment mode: equipped items taken from an officer or a held captive into the storehouse
    // One line of the preview: -2 relation, -1 loyalty, an ability, 100 + a skill, 1000 + an effect kind.
    struct EffectRecord {
        int id = 0;
        int value = 0;
        int amount = 0;
    };
    // The officers (filter 0 or 1) and the captives (0 or 2) of the camp's cities who wear an item.
    std::vector<CGeneral*> equipmentCandidates(int filterValue) const;
    void chooseGeneral(CGeneral* general);
    // A click on slot 0..5 (marks it when the chosen general wears an item there) and on "take all".
    void onEquipmentSlot(int slot);
    void markAllSlots();
    // The preview's records of the marked items, in id order.
    std::vector<EffectRecord> equipmentEffects() const;
    // Takes the marked items into the storehouse; the general answers in the talk box.
    void confiscateEquipment();
    CGeneralListVertical* equipmentList() const { return m_equipmentList; }
    CGeneral* chosenGeneral() const { return m_chosenGeneral; }
    bool slotMarked(int slot) const;
    cocos2d::ui::ImageView* equipmentSlot(int slot) const { return m_equipSlots[static_cast<std::size_t>(slot)]; }
    const std::vector<std::string>& effectLines() const { return m_effectLines; }

    bool confirmAllowed() const override;
    CGeneralListVertical* dismissList() const { return m_dismissList; }
    CGeneralListVertical* captiveList() const { return m_captiveList; }
    cocos2d::ui::CheckBox* modeBox(int mode) const;
    const std::vector<CGeneral*>& dismissSelection() const { return m_dismissSelection; }
    const std::vector<CGeneral*>& captiveSelection() const { return m_captiveSelection; }
    // The words of preview line 0..2 of the mode (the dismissal has one).
    std::string previewText(int mode, int line) const;

protected:
    CHandleUI() = default;
    bool buildPage() override;
    void refreshPage() override;
    void onConfirm() override;

private:
    friend class TabPageBase<CHandleUI>;

    void onModeBox(cocos2d::Ref* box, int event);
    void fillDismissList();
    void fillCaptiveList();
    void showDismissPreview();
    void showCaptivePreview();
    void resetPageState();
    void writeDismissRow(void* element, int kind, std::vector<RichTextSegment>& out) const;
    void writeCaptiveRow(void* element, int kind, std::vector<RichTextSegment>& out) const;
    bool buildExtraItemMode();
    bool buildEquipmentMode();
    void fillEquipmentList();
    void resetEquipmentSlots();
    void showEquipmentEffects();
    void writeEquipmentRow(void* element, int kind, std::vector<RichTextSegment>& out) const;
    void fillHolderList();
    void resetExtraItemMode();
    void showHolderPanel();
    void writeHolderRow(void* element, int kind, std::vector<RichTextSegment>& out) const;
    // The six equipment slots of a panel show the general's items (none: the empty pictures), marks as given.
    static void showEquipmentSlots(const std::array<cocos2d::ui::ImageView*, 6>& slots, const CGeneral* general,
                                   const std::array<bool, 6>& marks);
    // The general info block: name, and lines A and B ("---" figures without a general).
    static void showGeneralInfo(cocos2d::ui::Text* name, MyRichText* lineA, MyRichText* lineB, CGeneral* general);

    int m_mode = kDismissMode;
    std::vector<CGeneral*> m_dismissSelection;
    std::vector<CGeneral*> m_captiveSelection;
    CGeneralListVertical* m_dismissList = nullptr;
    CGeneralListVertical* m_captiveList = nullptr;
    std::array<cocos2d::ui::CheckBox*, 5> m_boxes{};
    std::array<cocos2d::Node*, 5> m_panels{};
    cocos2d::Node* m_captiveHolder = nullptr;
    MyRichText* m_dismissPreview = nullptr;
    std::array<std::array<MyRichText*, 3>, 2> m_captiveLines{};

    CItemListVertical* m_holderList = nullptr;
    // The rows of the extra item list; freed by every fill and reset.
    std::list<TItemHolderRecord> m_holderEntries;
    const TItemHolderRecord* m_selectedHolder = nullptr;
    CGeneralHead* m_holderHead = nullptr;
    CCampFlagIcon* m_holderFlag = nullptr;
    cocos2d::ui::Text* m_holderName = nullptr;
    std::array<MyRichText*, 2> m_holderInfo{};
    std::array<MyRichText*, 2> m_holderLines{};
    cocos2d::Node* m_effectNote = nullptr;
    cocos2d::ui::Text* m_effectText = nullptr;
    std::array<cocos2d::ui::ImageView*, 6> m_holderSlots{};

    CGeneralListVertical* m_equipmentList = nullptr;
    CGeneral* m_chosenGeneral = nullptr;
    std::array<cocos2d::ui::ImageView*, 6> m_equipSlots{};
    CGeneralHead* m_equipHead = nullptr;
    CCampFlagIcon* m_equipFlag = nullptr;
    cocos2d::ui::Text* m_equipName = nullptr;
    std::array<MyRichText*, 2> m_equipInfo{};
    MyRichScrollView2* m_effectView = nullptr;
    std::vector<std::string> m_effectLines;
};
