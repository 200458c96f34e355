#pragma once

#include "2d/CCLayer.h"
#include "editor/FaceListEdit.h"
#include "gui/framework/CMouseProtocol.h"

#include <string>
#include <vector>

namespace cocos2d {
namespace ui {
class Button;
class CheckBox;
class ImageView;
class Text;
} // namespace ui
} // namespace cocos2d

class CGameListVertical5;

// The face editor: the composed faces of the face list, one of them current, its sex and the component of
// every slot chosen with arrows, a layered preview, and the list written on request. The screen is thrown
// away when it is left and built again, with the file read again, at the next opening. The rules on the
// faces are editor/FaceListEdit; the preview draws the layers the portraits compose.
class CEditorFaceUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr int kPreviewLayers = 30;
    static constexpr int kSaveQuestion = 5322;
    static constexpr int kLeaveQuestion = 8958;
    static constexpr int kSaveFailedText = 8925;

    // Builds the editor on first use (null when its screen cannot be built).
    static CEditorFaceUI* getInstance();
    // The editor while it exists, else null; never builds one.
    static CEditorFaceUI* existing();

    void show();
    void loadFaces();
    // Writes the list; false (text 8925 shown, the old file kept) when it could not be written.
    bool saveFaces();
    void selectFace(void* face);
    void refreshSlots();
    void setEditingEnabled(bool on);
    void refreshFaceList();
    void resetFace();
    void composePreview();

    void onSexClicked(int tag);
    void onTabClicked(int tag);
    void onPrevComponent(int slot);
    void onNextComponent(int slot);
    void onNewFace();
    void onDeleteFace();
    void onResetFace();
    void onSaveClicked();
    void onSaveAnswered(int answer);
    void onCloseClicked();
    void onCloseAnswered(int answer);
    void onLeaveAnswered(int answer);
    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override;

    const std::vector<TFaceRecord>& faces() const { return m_faces; }
    // The current face, null with an empty list.
    const TFaceRecord* currentFace() const;
    int editorSex() const { return m_sex; }
    int currentTab() const { return m_tab; }
    cocos2d::ui::CheckBox* tabBox(int k) const { return k >= 0 && k < 4 ? m_tabs[k] : nullptr; }
    int slotIndex(int slot) const { return slot >= 0 && slot < kFaceLayerCount ? m_index[slot] : 0; }
    std::string slotValueText(int slot) const;
    std::string faceIdText() const;
    // Whether the arrows of a slot's row respond; false for the slots without a row.
    bool isSlotEnabled(int slot) const;
    cocos2d::ui::Button* panelButton(int tag) const;
    // The picture file a preview layer shows.
    const std::string& previewFile(int layer) const;
    // The last failure text shown (0 for none), for checks.
    int lastFailureText() const { return m_lastFailure; }
    // Where the list is read and written; the writable folder's list unless a test points elsewhere.
    std::string listPath;

private:
    struct TSlot {
        cocos2d::ui::Text* caption = nullptr;
        cocos2d::ui::Button* left = nullptr;
        cocos2d::ui::Button* right = nullptr;
        cocos2d::ui::Text* value = nullptr;
    };

    CEditorFaceUI() = default;
    bool initScreen();
    void bindSlots();
    void bindTabs();
    void bindButtons();
    cocos2d::Node* slotRow(int slot) const;
    void copyIntoEditor(const TFaceRecord& face);
    void showSlotValue(int slot);
    void stepSlot(int slot, bool next);
    void ask(int textId, void (CEditorFaceUI::*answer)(int));
    void leave();
    TFaceRecord* current();

    face_edit::Layers m_layers;
    std::vector<TFaceRecord> m_faces;
    int m_current = -1;
    int m_sex = 1;
    int m_tab = 105;
    int m_lastFailure = 0;
    int m_index[kFaceLayerCount] = {};
    TSlot m_slots[kFaceLayerCount];
    cocos2d::Node* m_backdrop = nullptr;
    cocos2d::Node* m_panel = nullptr;
    cocos2d::Node* m_preview = nullptr;
    cocos2d::Node* m_pages[4] = {};
    cocos2d::ui::CheckBox* m_tabs[4] = {};
    cocos2d::ui::CheckBox* m_sexBoxes[2] = {};
    cocos2d::ui::ImageView* m_layerViews[kPreviewLayers] = {};
    std::string m_layerFiles[kPreviewLayers];
    cocos2d::ui::Text* m_faceId = nullptr;
    cocos2d::ui::Text* m_tabTitle = nullptr;
    CGameListVertical5* m_list = nullptr;
};
