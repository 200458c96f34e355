/*
 * Edits a list of face records read from a file and drawn as layered pictures. m_faces holds the
 * records, m_current is the index of the one being edited, and m_sex with m_index is a working
 * copy of its sex and choices, from which labels and preview are drawn. Clicks change the working
 * copy and, when a face is current, its record too, so saving simply writes m_faces. The list
 * widget is given pointers into that vector, so adding or removing records must be followed by
 * refreshFaceList. Closing chains two questions, save and then leave, through callbacks.
 */
#include "gui/editors/CEditorFaceUI.h"

#include "gui/framework/CPublicLayer.h"
#include "common/Delegate.h"
#include "platform/FileIO.h"
#include "common/SoundManager.h"
#include "general/StoryFolderName.h"
#include "gui/elements/CGameListVertical5.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/editors/EditorWidgets.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/PageMarkup.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/StyleCodes.h"
#include "platform/Platform.h"

#include "2d/CCLabel.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"

#include <algorithm>
#include <iterator>

using namespace cocos2d;
using editorwidgets::enable;
using editorwidgets::playUI;
using pagetext::text;

namespace {

constexpr int kFacePanelTag = 1792;
constexpr int kListHolderTag = 1896;
constexpr int kFrameHolderTag = 10000;
constexpr int kPreviewTag = 100;
constexpr int kSexNodeTag = 1000;
constexpr int kFaceIdNodeTag = 500;
constexpr int kTabTitleTag = 30;
constexpr int kFirstFacePageTag = 101;
constexpr int kFirstFaceTabTag = 105;
constexpr int kFaceDeleteTag = 91;
constexpr int kNewTag = 92;
constexpr int kFaceSaveTag = 93;
constexpr int kSoundOnlyTag = 94;
constexpr int kUnusedTag = 95;
constexpr int kResetTag = 96;
constexpr int kFaceCloseTag = 97;
constexpr int kNoChoiceText = 4059;
constexpr int kFirstTypeText = 41000;
constexpr int kFirstTabTitle = 41016;
constexpr int kSaveFailedCaption = 8582;
// Slots 0 to 25 can have a picture; 26 stands for a preview layer that has no slot to draw.
constexpr int kEmptyLayer = 26;
const char* const kClearPicture = "res/generalfacecomponent/0.png";
// Light on the chosen tab's dark picture, dark on the others' pale one; drawn whole, as a caption faded to 100
// would not read on either.
const Color4B kTabOn(255, 228, 162, 255);
const Color4B kTabOff(77, 41, 31, 255);

CEditorFaceUI* s_editorFaceUI = nullptr;

// Gives null for a null parent, a missing tag or a widget of another class, so one null check by
// the caller covers a layout that lacks the widget.
template <class T> T* child(Node* parent, int tag)
{
    return parent == nullptr ? nullptr : dynamic_cast<T*>(parent->getChildByTag(tag));
}

} // namespace

CEditorFaceUI* CEditorFaceUI::getInstance()
{
    // The constructor and initScreen are private, so both steps are passed as lambdas written
    // inside a member, where access is allowed.
    return screenSingleton(
        s_editorFaceUI, [] { return new (std::nothrow) CEditorFaceUI(); },
        [](CEditorFaceUI* screen) { return screen->initScreen(); });
}

CEditorFaceUI* CEditorFaceUI::existing()
{
    return s_editorFaceUI;
}

// The order matters: bindSlots searches the pages found by bindTabs, and loadFaces needs m_layers,
// listPath and the bound widgets. The editor ends up built but hidden, with no face current until
// show.
bool CEditorFaceUI::initScreen()
{
    if (!Layer::init())
        return false;
    Node* root = loadScreenLayout(this, "editor_face.csb");
    if (root == nullptr)
        return false;
    m_backdrop = root->getChildByTag(kBackdropTag);
    m_panel = root->getChildByTag(kFacePanelTag);
    if (m_backdrop == nullptr || m_panel == nullptr)
        return false;
    fitBackdropAndPanel(m_backdrop, m_panel);
    if (auto* frame = child<ui::ImageView>(m_panel->getChildByTag(kFrameHolderTag), 10))
        frame->ignoreContentAdaptWithSize(false);
    m_list = CGameListVertical5::create(87, 65, 230, 838, this);
    if (m_list == nullptr)
        return false;
    // The cast holds because refreshFaceList fills this list with TFaceRecord pointers and nothing
    // else.
    m_list->labelFiller = [](void* item, Label* label) {
        label->setString(std::to_string(static_cast<TFaceRecord*>(item)->id));
    };
    m_list->setItemToggledDelegate(galehold::newDelegate(this, &CEditorFaceUI::selectFace));
    if (Node* holder = m_panel->getChildByTag(kListHolderTag))
        holder->addChild(m_list);
    m_preview = m_panel->getChildByTag(kPreviewTag);
    Node* sexNode = m_panel->getChildByTag(kSexNodeTag);
    // The box tags run against the sex values: box 0 stands for sex 1 and box 1 for sex 0, as
    // onSexClicked and refreshSlots both assume.
    for (int tag = 0; tag < 2; ++tag)
        if ((m_sexBoxes[tag] = child<ui::CheckBox>(sexNode, tag)) != nullptr)
            m_sexBoxes[tag]->addEventListener([this, tag](Ref*, ui::CheckBox::EventType) { onSexClicked(tag); });
    bindTabs();
    bindButtons();
    m_faceId = child<ui::Text>(m_panel->getChildByTag(kFaceIdNodeTag), 1);
    m_tabTitle = child<ui::Text>(m_panel, kTabTitleTag);
    m_layers = makeFaceLayers(getFaceComponentTable());
    bindSlots();
    for (int k = 0; k < kPreviewLayers; ++k)
        m_layerViews[k] = child<ui::ImageView>(m_preview, k);
    setVisible(false);
    CPublicLayer::getInstance()->addChild(this);
    listPath = face_edit::faceListPath();
    m_sex = 1;
    loadFaces();
    refreshSlots();
    return true;
}

// Page and tab share the index k: tab 107 is k = 2 and opens page 103. The first pair starts
// shown, matching the m_tab set at the end.
void CEditorFaceUI::bindTabs()
{
    for (int k = 0; k < 4; ++k) {
        m_pages[k] = m_panel->getChildByTag(kFirstFacePageTag + k);
        if (m_pages[k] != nullptr)
            m_pages[k]->setVisible(k == 0);
        const int tag = kFirstFaceTabTag + k;
        if ((m_tabs[k] = child<ui::CheckBox>(m_panel, tag)) != nullptr) {
            m_tabs[k]->addEventListener([this, tag](Ref*, ui::CheckBox::EventType) { onTabClicked(tag); });
            m_tabs[k]->setSelected(k == 0);
            if (auto* caption = child<ui::Text>(m_tabs[k], 0))
                caption->setTextColor(k == 0 ? kTabOn : kTabOff);
            applyWidgetStyle(m_tabs[k]);
        }
    }
    m_tab = kFirstFaceTabTag;
}

void CEditorFaceUI::bindButtons()
{
    struct Binding {
        int tag;
        void (CEditorFaceUI::*action)();
        bool enabled;
    };
    // These states last only until loadFaces runs at the end of initScreen, when delete, save and
    // reset are switched by whether the list has a face. New and close are not part of that switch
    // and stay enabled with an empty list.
    const Binding bindings[] = {
        {kFaceDeleteTag, &CEditorFaceUI::onDeleteFace, true},
        {kNewTag, &CEditorFaceUI::onNewFace, true},
        {kFaceSaveTag, &CEditorFaceUI::onSaveClicked, false},
        {kSoundOnlyTag, nullptr, false},
        {kUnusedTag, nullptr, false},
        {kResetTag, &CEditorFaceUI::onResetFace, false},
        {kFaceCloseTag, &CEditorFaceUI::onCloseClicked, true},
    };
    for (const Binding& b : bindings) {
        ui::Button* button = panelButton(b.tag);
        if (button == nullptr)
            continue;
        // Copied out of the table because the bindings array is gone by the time a click comes.
        const int tag = b.tag;
        auto action = b.action;
        button->addClickEventListener([this, tag, action](Ref*) {
            if (action != nullptr)
                (this->*action)();
            else if (tag == kSoundOnlyTag)
                playUI(0);
        });
        enable(button, b.enabled);
    }
}

// Finds the row of a slot, which hangs on the panel itself for slot 0 and on one of the four pages
// for the others. Slots 23 and 24 belong to no row and give null; stepSlot changes them along with
// slots 6 and 8.
Node* CEditorFaceUI::slotRow(int slot) const
{
    if (slot == 0)
        return m_panel->getChildByTag(0);
    if (slot >= 1 && slot <= 5)
        return m_pages[0] == nullptr ? nullptr : m_pages[0]->getChildByTag(slot);
    if (slot == 6 || slot == 9 || slot == 25)
        return m_pages[1] == nullptr ? nullptr : m_pages[1]->getChildByTag(slot);
    if (slot == 7 || slot == 8 || slot == 10 || slot == 11 || slot == 22)
        return m_pages[2] == nullptr ? nullptr : m_pages[2]->getChildByTag(slot);
    // The rows of the last page sit two nodes deeper, each of those nodes having tag 0.
    if (slot >= 12 && slot <= 21) {
        Node* inner = m_pages[3] == nullptr ? nullptr : m_pages[3]->getChildByTag(0);
        inner = inner == nullptr ? nullptr : inner->getChildByTag(0);
        return inner == nullptr ? nullptr : inner->getChildByTag(slot);
    }
    return nullptr;
}

void CEditorFaceUI::bindSlots()
{
    for (int k = 0; k < kFaceLayerCount; ++k) {
        Node* row = slotRow(k);
        if (row == nullptr)
            continue;
        // A slot without a row is skipped above and keeps null widget pointers, so users of
        // m_slots must expect them.
        TSlot& slot = m_slots[k];
        slot.caption = child<ui::Text>(row, 4);
        slot.left = child<ui::Button>(row, 0);
        slot.right = child<ui::Button>(row, 1);
        slot.value = child<ui::Text>(row, 2);
        for (ui::Button* arrow : {slot.left, slot.right})
            if (arrow != nullptr) {
                const bool next = arrow == slot.right;
                // Replaces the layout tags 0 and 1 by the slot number, so both arrows of slot 6
                // end with tag 6. The lookups by tag have to come first, and a second run would no
                // longer find the arrows.
                arrow->setTag(k);
                arrow->addClickEventListener([this, k, next](Ref*) {
                    if (next)
                        onNextComponent(k);
                    else
                        onPrevComponent(k);
                });
            }
    }
}

ui::Button* CEditorFaceUI::panelButton(int tag) const
{
    return child<ui::Button>(m_panel, tag);
}

// Gives null when m_current is -1 or past the end. The pointer reaches into m_faces and is good
// only until a record is added or removed.
TFaceRecord* CEditorFaceUI::current()
{
    return m_current >= 0 && m_current < static_cast<int>(m_faces.size()) ? &m_faces[std::size_t(m_current)] : nullptr;
}

const TFaceRecord* CEditorFaceUI::currentFace() const
{
    // The cast only lets the const getter share the range check; current() changes nothing.
    return const_cast<CEditorFaceUI*>(this)->current();
}

// Starts at the first face. loadFaces has already copied that face into the working copy, so
// drawing can begin at once.
void CEditorFaceUI::show()
{
    m_current = m_faces.empty() ? -1 : 0;
    refreshSlots();
    refreshFaceList();
    setVisible(true);
    pushOpenScreen(this, this);
}

// Adds to m_faces without clearing it, so a second call on the same screen would list the file's
// faces twice. An unreadable file adds nothing, and an empty list leaves the editor blank with
// editing off.
void CEditorFaceUI::loadFaces()
{
    std::string textOfFile;
    // Parsed into a separate vector so that a failed read cannot leave half a list in m_faces.
    std::vector<TFaceRecord> read;
    if (readWholeFile(listPath, textOfFile) == 0 && face_edit::readFaces(textOfFile.c_str(), m_layers, read))
        m_faces.insert(m_faces.end(), read.begin(), read.end());
    if (!m_faces.empty())
        copyIntoEditor(m_faces.front());
    refreshFaceList();
}

// The records are already up to date, as each edit is written into them when it is made.
// m_lastFailure goes back to 0 on success.
bool CEditorFaceUI::saveFaces()
{
    std::string why;
    if (face_edit::saveFaces(m_faces, listPath, &why)) {
        m_lastFailure = 0;
        return true;
    }
    log("face list %s was not written: %s", listPath.c_str(), why.c_str());
    m_lastFailure = kSaveFailedText;
    platform::showMessageBox(text(kSaveFailedText), text(kSaveFailedCaption));
    return false;
}

void CEditorFaceUI::copyIntoEditor(const TFaceRecord& face)
{
    // Any nonzero sex becomes 1, because m_sex is used as an index into the two lists of bySex.
    m_sex = face.sex != 0 ? 1 : 0;
    if (m_faceId != nullptr)
        m_faceId->setString(std::to_string(face.id));
    std::copy(std::begin(face.choice), std::end(face.choice), m_index);
}

void CEditorFaceUI::selectFace(void* face)
{
    // Matches by address, not by id, so null or a pointer that is not in m_faces selects nothing
    // and leaves the editor as it is.
    const auto at = std::find_if(m_faces.begin(), m_faces.end(), [face](const TFaceRecord& f) { return &f == face; });
    if (at == m_faces.end())
        return;
    m_current = static_cast<int>(at - m_faces.begin());
    refreshSlots();
    copyIntoEditor(*at);
    // Drawn again because the working copy has only now taken the values of the chosen face.
    refreshSlots();
}

// Joins the name of the component's type and the index: type 3 at index 2 gives text 41003
// followed by "2". An index outside the list for this sex, or a type outside 0 to 15, gives the
// no-choice text.
std::string CEditorFaceUI::slotValueText(int slot) const
{
    if (slot < 0 || slot >= kFaceLayerCount)
        return {};
    const auto& list = m_layers[std::size_t(slot)].bySex[m_sex];
    const int index = m_index[slot];
    if (index >= 0 && index < static_cast<int>(list.size())) {
        const int type = list[std::size_t(index)]->Type;
        if (type >= 0 && type <= 15)
            return std::string(text(kFirstTypeText + type)) + std::to_string(index);
    }
    return text(kNoChoiceText);
}

void CEditorFaceUI::showSlotValue(int slot)
{
    if (m_slots[slot].value != nullptr)
        m_slots[slot].value->setString(slotValueText(slot));
}

// Redraws everything that depends on the working copy, without writing to a record. Slots that the
// current sex does not have are disabled here.
void CEditorFaceUI::refreshSlots()
{
    for (int k = 0; k < kFaceLayerCount; ++k) {
        const bool on = face_edit::isSlotAvailable(m_sex, k);
        enable(m_slots[k].caption, on);
        enable(m_slots[k].left, on);
        enable(m_slots[k].right, on);
        showSlotValue(k);
    }
    // Has to follow the loop, which enables arrows by sex alone and would otherwise leave them
    // working with no face to edit.
    if (m_faces.empty())
        setEditingEnabled(false);
    // Both boxes are set from m_sex because a check box flips itself when clicked; a click on the
    // chosen one would otherwise leave both clear.
    if (m_sexBoxes[0] != nullptr)
        m_sexBoxes[0]->setSelected(m_sex != 0);
    if (m_sexBoxes[1] != nullptr)
        m_sexBoxes[1]->setSelected(m_sex == 0);
    composePreview();
}

void CEditorFaceUI::setEditingEnabled(bool on)
{
    for (int k = 0; k < kFaceLayerCount; ++k) {
        // Switching editing on still leaves the arrows of slots unavailable to this sex disabled.
        const bool arrows = on && face_edit::isSlotAvailable(m_sex, k);
        enable(m_slots[k].left, arrows);
        enable(m_slots[k].right, arrows);
    }
    for (ui::CheckBox* box : m_sexBoxes)
        enable(box, on);
    for (int tag : {kFaceDeleteTag, kFaceSaveTag, kResetTag})
        enable(panelButton(tag), on);
}

bool CEditorFaceUI::isSlotEnabled(int slot) const
{
    if (slot < 0 || slot >= kFaceLayerCount || m_slots[slot].right == nullptr)
        return false;
    // The right arrow answers for the pair, since both arrows are switched together.
    return m_slots[slot].right->isEnabled();
}

// Hands the list widget fresh pointers, because growing or erasing m_faces can move the records
// that the old ones pointed to. With no faces it goes through resetFace, whose refreshSlots turns
// editing off.
void CEditorFaceUI::refreshFaceList()
{
    if (!m_faces.empty())
        setEditingEnabled(true);
    else
        resetFace();
    if (m_list == nullptr)
        return;
    std::vector<void*> items;
    for (TFaceRecord& face : m_faces)
        items.push_back(&face);
    std::vector<void*> preselected;
    if (TFaceRecord* face = current())
        preselected.push_back(face);
    CGameListVertical2::fillGameList(m_list, &items, 1, &preselected, nullptr, false);
    m_list->refreshRows();
    composePreview();
}

// Sets sex 1 and choice 0 in every slot of the working copy, and clears the choices of the current
// record. The id is kept; with no current face "---" is shown instead.
void CEditorFaceUI::resetFace()
{
    m_sex = 1;
    if (m_faceId != nullptr)
        m_faceId->setString("---");
    TFaceRecord* face = current();
    if (face != nullptr && m_faceId != nullptr) {
        m_faceId->setString(std::to_string(face->id));
        face->sex = 1;
    }
    std::fill(std::begin(m_index), std::end(m_index), 0);
    if (face != nullptr)
        face_edit::resetChoices(*face);
    refreshSlots();
}

const std::string& CEditorFaceUI::previewFile(int layer) const
{
    // Static, so that the reference returned for a layer out of range stays valid.
    static const std::string none;
    return layer >= 0 && layer < kPreviewLayers ? m_layerFiles[layer] : none;
}

// Goes through the preview layers rather than the slots: faceDrawOrder names the slot drawn on
// each layer for this sex. Layers beyond that order get the clear picture, which also replaces the
// picture of an earlier face.
void CEditorFaceUI::composePreview()
{
    const std::vector<int>& order = faceDrawOrder(m_sex);
    for (int layer = 0; layer < kPreviewLayers; ++layer) {
        const int slot = layer < static_cast<int>(order.size()) ? order[std::size_t(layer)] : kEmptyLayer;
        std::string file = kClearPicture;
        if (slot >= 0 && slot < kEmptyLayer) {
            const auto& list = m_layers[std::size_t(slot)].bySex[m_sex];
            const int index = m_index[slot];
            // The empty choice has no picture; a name that is not a plain file name is never opened.
            if (index >= 0 && index < static_cast<int>(list.size()) &&
                isSingleFolderName(list[std::size_t(index)]->FileName))
                file = "res/generalfacecomponent/" + list[std::size_t(index)]->FileName;
        }
        // Kept even when the layout has no view for the layer, so previewFile can still answer.
        m_layerFiles[layer] = file;
        if (m_layerViews[layer] != nullptr)
            m_layerViews[layer]->loadTexture(file, ui::Widget::TextureResType::LOCAL);
    }
}

void CEditorFaceUI::onSexClicked(int tag)
{
    playUI(3);
    m_sex = tag == 0 ? 1 : 0;
    TFaceRecord* face = current();
    if (face != nullptr)
        face_edit::setSex(*face, m_sex);
    // An index counts within the list of one sex, so the old choices would name other components
    // after the switch. Clicking the sex already chosen clears them as well.
    std::fill(std::begin(m_index), std::end(m_index), 0);
    refreshSlots();
}

void CEditorFaceUI::onTabClicked(int tag)
{
    playUI(0);
    if (tag < kFirstFaceTabTag || tag > kFirstFaceTabTag + 3)
        return;
    if (tag == m_tab) {
        // The box has already flipped itself off by the time this runs; without this line a click
        // on the open tab would leave no tab marked.
        if (m_tabs[tag - kFirstFaceTabTag] != nullptr)
            m_tabs[tag - kFirstFaceTabTag]->setSelected(true);
        return;
    }
    m_tab = tag;
    for (int k = 0; k < 4; ++k) {
        const bool on = kFirstFaceTabTag + k == tag;
        if (m_pages[k] != nullptr)
            m_pages[k]->setVisible(on);
        if (m_tabs[k] == nullptr)
            continue;
        m_tabs[k]->setSelected(on);
        if (auto* caption = child<ui::Text>(m_tabs[k], 0))
            caption->setTextColor(on ? kTabOn : kTabOff);
    }
    // The titles follow the tab order: tab 107 shows text 41018.
    if (m_tabTitle != nullptr)
        m_tabTitle->setString(text(kFirstTabTitle + (tag - kFirstFaceTabTag)));
    for (ui::CheckBox* box : m_tabs)
        if (box != nullptr)
            applyWidgetStyle(box);
}

void CEditorFaceUI::stepSlot(int slot, bool next)
{
    playUI(0);
    if (slot < 0 || slot >= kFaceLayerCount)
        return;
    // The stepping rules work on a record, so the working copy is lent to them as a temporary one.
    // That way they do not depend on a current face.
    TFaceRecord editing;
    editing.sex = m_sex;
    std::copy(std::begin(m_index), std::end(m_index), editing.choice);
    face_edit::setChoice(editing, m_layers, slot, face_edit::steppedChoice(editing, m_layers, slot, next));
    std::copy(std::begin(editing.choice), std::end(editing.choice), m_index);
    showSlotValue(slot);
    if (TFaceRecord* face = current()) {
        face->choice[slot] = m_index[slot];
        // Slots 23 and 24 follow 6 and 8, so the record needs them too. Having no row, they have
        // no value text to redraw.
        if (slot == 6)
            face->choice[23] = m_index[23];
        if (slot == 8)
            face->choice[24] = m_index[24];
    }
    composePreview();
}

void CEditorFaceUI::onPrevComponent(int slot)
{
    stepSlot(slot, false);
}

void CEditorFaceUI::onNextComponent(int slot)
{
    stepSlot(slot, true);
}

void CEditorFaceUI::onNewFace()
{
    playUI(0);
    m_current = static_cast<int>(face_edit::addNewFace(m_faces));
    refreshSlots();
    refreshFaceList();
    // The new face is current already, but the working copy still holds the previous one. The
    // pointer is taken only now, after addNewFace may have moved the records.
    selectFace(current());
}

void CEditorFaceUI::onDeleteFace()
{
    if (m_faces.empty())
        return;
    playUI(0);
    if (current() != nullptr)
        m_faces.erase(m_faces.begin() + m_current);
    if (m_faces.empty()) {
        m_current = -1;
        resetFace();
    } else {
        // The first face becomes current whichever was deleted: removing the third of five goes
        // back to the first, not to the neighbour.
        m_current = 0;
        refreshSlots();
    }
    refreshFaceList();
    selectFace(current());
}

void CEditorFaceUI::onResetFace()
{
    resetFace();
    playUI(0);
}

std::string CEditorFaceUI::faceIdText() const
{
    return m_faceId == nullptr ? std::string() : m_faceId->getString();
}

// Shows a question and passes the pressed value to the given member. Without a query box nothing
// is asked and the answer never runs, so no step may rely on it being called.
void CEditorFaceUI::ask(int textId, void (CEditorFaceUI::*answer)(int))
{
    CQueryMissionUI* query = CQueryMissionUI::getInstance();
    if (query == nullptr)
        return;
    query->setQueryGeneral(nullptr, text(textId), 1);
    query->showQuery();
    query->setResultCallback([this, answer](int pressed) { (this->*answer)(pressed); });
}

void CEditorFaceUI::onSaveClicked()
{
    playUI(0);
    ask(kSaveQuestion, &CEditorFaceUI::onSaveAnswered);
}

void CEditorFaceUI::onSaveAnswered(int answer)
{
    // The answer handlers close the box themselves, and do so first, because a following ask uses
    // the query box again.
    CQueryMissionUI::getInstance()->closeQuery();
    if (answer == 1)
        saveFaces();
}

void CEditorFaceUI::onCloseClicked()
{
    playUI(0);
    ask(kSaveQuestion, &CEditorFaceUI::onCloseAnswered);
}

void CEditorFaceUI::onMouseRightUp(EventMouse*, int)
{
    // Guarded because the editor exists before show makes it visible, and a right click must not
    // raise its question then.
    if (isVisible())
        onCloseClicked();
}

// Asks whether to leave whatever the first answer was, even after a failed save; any answer but 1
// to that second question keeps the editor open with its faces.
void CEditorFaceUI::onCloseAnswered(int answer)
{
    CQueryMissionUI::getInstance()->closeQuery();
    playUI(1);
    if (answer == 1)
        saveFaces();
    ask(kLeaveQuestion, &CEditorFaceUI::onLeaveAnswered);
}

void CEditorFaceUI::onLeaveAnswered(int answer)
{
    CQueryMissionUI::getInstance()->closeQuery();
    playUI(1);
    if (answer == 1)
        leave();
}

void CEditorFaceUI::leave()
{
    m_faces.clear();
    m_current = -1;
    setVisible(false);
    removeOpenScreen(this);
    // Forgetting the pointer makes the next getInstance build a new editor instead of returning
    // this one.
    if (s_editorFaceUI == this)
        s_editorFaceUI = nullptr;
    // The layer goes at the end of the frame: the query box that called here still runs its handler.
    removeFromParent();
    // removeFromParent gives up the parent's reference; this gives up the one a cocos2d object is
    // born with, but only when the pool is emptied.
    autorelease();
}
