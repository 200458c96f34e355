#pragma once

#include "2d/CCLayer.h"
#include "editor/NewGeneralEditorRules.h"
#include "gui/elements/RecordCellText.h"
#include "gui/framework/CMouseProtocol.h"

#include <functional>
#include <vector>

class CCamp;
class CCity;
class CGameElementList;
class CGeneral;
class CGeneralHead;

namespace cocos2d::ui {
class Button;
class ImageView;
class Text;
} // namespace cocos2d::ui

// The new-general editor of a camp selection: which of the player's custom generals take part in the new
// campaign, where they stand, and up to four camps founded around them, each with a leader, a capital and a
// colour. Opened by the camp selection's "Custom generals"; its choices stay until the selection starts anew.
class CNewEditorUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr const char* kScreenFile = "new_editorui.csb";
    static constexpr int kPanelTag = 921;
    static constexpr int kPictureHolderTag = 3;
    static constexpr int kDoneTag = 4;
    static constexpr int kCloseTag = 5;
    static constexpr int kCommandsTag = 100;
    static constexpr int kCountsTag = 300;
    static constexpr int kCardsTag = 400;
    // The command buttons.
    static constexpr int kParticipantsTag = 0;
    static constexpr int kPlaceTag = 1;
    static constexpr int kRemoveTag = 2;
    static constexpr int kResetTag = 3;
    // A card's children.
    static constexpr int kCardPortraitTag = 0;
    static constexpr int kCardLeaderTextTag = 1;
    static constexpr int kCardLeaderTag = 2;
    static constexpr int kCardCapitalTextTag = 3;
    static constexpr int kCardCapitalTag = 4;
    static constexpr int kCardColourTag = 6;
    static constexpr int kCardColourImageTag = 7;
    static constexpr int kCardDeleteTag = 8;
    static constexpr int kResetQuestionText = 9247;

    // What the editor asks of the camp selection it works for (installed by the game's start).
    struct CampSelection {
        // Reads and clears the selection's request to read the list again.
        std::function<bool()> takeReloadRequest;
        // True: the selection shows over the map for a city click, with only its way back to the editor;
        // false: with its own buttons again.
        std::function<void(bool picking)> showForPick;
        std::function<void(CCamp*)> selectCamp;
        // A pick ended: the selection hides and gives the map back to its own clicks.
        std::function<void()> hideAfterPick;
    };
    static void setCampSelection(CampSelection selection);

    enum class Pick { kNone, kPlace, kCapital };

    static CNewEditorUI* getInstance();
    static CNewEditorUI* existing();
    static void destroyInstance();

    void open();
    void close();
    void refresh();

    void onCommandButton(int tag);
    void onCardButton(int slot, int tag);
    void onDeleteCamp(int slot);
    void onDone();
    void onResetAnswer(int answer);
    // A city clicked on the map while a pick waits; the pick's own handling runs on the next frame.
    void onPickedCity(CCity* city);
    // The camp selection's way back: the pick ends without a change.
    void endCityPick(bool markersChanged);
    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override;

    Pick pick() const { return _pick; }
    const new_general_editor::TEditorChoices& choices() const { return _choices; }
    cocos2d::Node* getPanel() const { return _panel; }
    cocos2d::ui::Button* commandButton(int tag) const;
    cocos2d::Node* card(int slot) const;
    cocos2d::ui::Text* countText(int row) const;

protected:
    CNewEditorUI() = default;

private:
    bool initScreen();
    void openGeneralTable(int command);
    void openLeaderTable(int slot);
    void openColourTable(int slot);
    void onGeneralsChosen(int command, CGameElementList* table, int* keep);
    void onLeaderChosen(int slot, CGameElementList* table, int* keep);
    void onColourChosen(int slot, CGameElementList* table, int* keep);
    void startCityPick(Pick pick);
    void placeGenerals(CCity* city);
    void pickCapital(CCity* city);
    void enablePlacing();
    void refreshCard(int slot);
    std::vector<CGeneral*> placeableGenerals() const;

    cocos2d::Node* _panel = nullptr;
    std::vector<cocos2d::Node*> _cards;
    std::vector<CGeneralHead*> _heads;
    cocos2d::ui::Text* _countTexts[2] = {};
    new_general_editor::TEditorChoices _choices;
    std::vector<CGeneral*> _placing;
    // The colour table's rows while it is open.
    std::vector<TCampColourRecord> _colours;
    int _selectedSlot = 0;
    Pick _pick = Pick::kNone;
};
