/*
 * Runs the editor screen on which custom generals are picked for a campaign, placed in cities and
 * set at the head of up to kCampSlots camps. Button clicks open a list table or start a city pick
 * on the map; the answer goes through the new_general_editor rules, which change _choices and the
 * world, and refresh() then rebuilds the cards and counts from that state. While a pick waits, the
 * editor is hidden, _pick says what the clicked city is for, and one callback on the city manager
 * feeds onPickedCity. Each way out of a pick must reset _pick and clear that callback together.
 * The table handlers answer through keep: 1 leaves the table open, 0 lets it close.
 */
#include "gui/editors/CNewEditorUI.h"

#include "gui/editors/EditorWidgets.h"

#include "base/CCDirector.h"
#include "base/CCScheduler.h"
#include "common/CampPalette.h"
#include "common/Delegate.h"
#include "common/SoundManager.h"
#include "editor/CustomGenerals.h"
#include "general/CGeneral.h"
#include "gui/elements/CGameElementList.h"
#include "gui/framework/CPublicLayer.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/framework/PageMarkup.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/widgets/CCampFlagIcon.h"
#include "gui/widgets/CGeneralHead.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/WorldMapMarks.h"

#include <algorithm>
#include <new>
#include <string>

using namespace cocos2d;
using new_general_editor::TEditorChoices;

namespace {

CNewEditorUI* s_newEditor = nullptr;
// Kept outside the instance, so the hooks installed once still serve an editor that is created
// after destroyInstance.
CNewEditorUI::CampSelection s_campSelection;

constexpr int kNewEditorConfirmSound = 0;
constexpr int kNewEditorCancelSound = 1;
constexpr int kNewEditorLeaderRowSound = 2;
constexpr int kNewEditorHeadKind = 4;
// The command tags run from 0 to 3 without a gap, so initScreen can use its loop counter as the
// tag.
constexpr int kNewEditorCommands = 4;
constexpr int kNewEditorGeneralLayout = 1500;
constexpr int kNewEditorLeaderLayout = 1002;
constexpr int kNewEditorColourLayout = 1014;
constexpr int kNewEditorSortColumn = 0;
constexpr int kNewEditorColourSortColumn = 820;
// The colour table names the owner of a colour while its user value is set.
constexpr std::intptr_t kNewEditorColourOwnerShown = 9999;

// Gives null for a missing parent, a missing child or a child of another type, so lookups can be
// nested and checked once at the end.
template <class T> T* nodeOf(Node* parent, int tag)
{
    return parent == nullptr ? nullptr : dynamic_cast<T*>(parent->getChildByTag(tag));
}

void setNewEditorText(Node* node, const std::string& words)
{
    if (auto* text = dynamic_cast<ui::Text*>(node))
        text->setString(words);
}

bool isDead(const CGeneral* general)
{
    return general->getPersonalState() == CGeneral::kDead;
}

// The tables hold untyped pointers. What goes in as a CGeneral* must be cast back to exactly that
// type, as selectedGenerals does.
std::vector<void*> asElements(const std::vector<CGeneral*>& generals)
{
    return std::vector<void*>(generals.begin(), generals.end());
}

// Keeps the table's own order of selection and drops null entries, so callers get only usable
// generals, or an empty list when nothing is selected.
std::vector<CGeneral*> selectedGenerals(CGameElementList* table)
{
    std::vector<CGeneral*> chosen;
    for (int n = 0; n < table->getSelectedCount(); ++n)
        if (auto* general = static_cast<CGeneral*>(table->getSelected(n)))
            chosen.push_back(general);
    return chosen;
}

void redrawCityMarkers()
{
    worldMapMarks().refreshOwnerMarkers();
}

} // namespace

// Each hook may be left empty. Calling an empty std::function throws, which is why every use in
// this class tests the hook first.
void CNewEditorUI::setCampSelection(CampSelection selection)
{
    s_campSelection = std::move(selection);
}

CNewEditorUI* CNewEditorUI::getInstance()
{
    // The nothrow new yields null when memory runs out, and initScreen answers false when the
    // layout lacks a needed node; both count as a failed creation.
    return screenSingleton(
        s_newEditor, [] { return new (std::nothrow) CNewEditorUI(); },
        [](CNewEditorUI* screen) { return screen->initScreen(); });
}

// Unlike getInstance, this never creates the editor, so late callbacks can ask for it without
// bringing it back.
CNewEditorUI* CNewEditorUI::existing()
{
    return s_newEditor;
}

void CNewEditorUI::destroyInstance()
{
    // A waiting pick still has its callback on the city manager. It is taken off first, or map
    // clicks would go on being sent to an editor that is gone.
    if (s_newEditor != nullptr && s_newEditor->_pick != Pick::kNone)
        CCityManager::getInstance()->setCityClickCallback(nullptr);
    dropScreenSingleton(s_newEditor);
}

ui::Button* CNewEditorUI::commandButton(int tag) const
{
    return nodeOf<ui::Button>(_panel != nullptr ? _panel->getChildByTag(kCommandsTag) : nullptr, tag);
}

// Null for a slot outside the cards built so far, which includes every slot before initScreen has
// filled _cards.
Node* CNewEditorUI::card(int slot) const
{
    return slot >= 0 && slot < static_cast<int>(_cards.size()) ? _cards[static_cast<std::size_t>(slot)] : nullptr;
}

ui::Text* CNewEditorUI::countText(int row) const
{
    return row == 0 || row == 1 ? _countTexts[row] : nullptr;
}

// Finds and wires every node the other methods use later without a check. A missing one makes the
// whole screen fail here, so refresh and refreshCard may rely on cards, heads and count texts
// being present.
bool CNewEditorUI::initScreen()
{
    if (!Layer::init())
        return false;
    setVisible(false);
    Node* root = loadScreenLayout(this, kScreenFile);
    Node* backdrop = root != nullptr ? root->getChildByTag(kBackdropTag) : nullptr;
    _panel = root != nullptr ? root->getChildByTag(kPanelTag) : nullptr;
    if (backdrop == nullptr || _panel == nullptr)
        return false;
    fitBackdropAndPanel(backdrop, _panel);
    // The picture is optional: without it the screen still opens. Ignoring the adapted size lets
    // the image take the size of its own texture.
    if (auto* picture = nodeOf<ui::ImageView>(_panel->getChildByTag(kPictureHolderTag), 2))
        picture->ignoreContentAdaptWithSize(true);
    auto* done = nodeOf<ui::Button>(_panel, kDoneTag);
    auto* close = nodeOf<ui::Button>(_panel, kCloseTag);
    Node* counts = _panel->getChildByTag(kCountsTag);
    Node* cards = _panel->getChildByTag(kCardsTag);
    if (done == nullptr || close == nullptr || counts == nullptr || cards == nullptr)
        return false;
    done->addClickEventListener([this](Ref*) { onDone(); });
    close->addClickEventListener([this](Ref*) {
        SoundManager::getInstance()->playUISound(kNewEditorCancelSound);
        // The local button named close hides the method of the same name in this scope, so the
        // call needs this->.
        this->close();
    });
    // The tag is captured by value and becomes the command number in onCommandButton, so tags in
    // the layout and the k...Tag constants must stay equal.
    for (int tag = 0; tag < kNewEditorCommands; ++tag) {
        ui::Button* button = commandButton(tag);
        if (button == nullptr)
            return false;
        button->addClickEventListener([this, tag](Ref*) { onCommandButton(tag); });
    }
    for (int row = 0; row < 2; ++row) {
        _countTexts[row] = nodeOf<ui::Text>(counts->getChildByTag(row), 1);
        if (_countTexts[row] == nullptr)
            return false;
    }
    for (int slot = 0; slot < new_general_editor::kCampSlots; ++slot) {
        Node* entry = cards->getChildByTag(slot);
        Node* holder = entry != nullptr ? entry->getChildByTag(kCardPortraitTag) : nullptr;
        CGeneralHead* head = CGeneralHead::createHead(kNewEditorHeadKind);
        // The texts and the colour image are only tested here, not stored; refreshCard looks them
        // up again by tag each time.
        if (holder == nullptr || head == nullptr || nodeOf<ui::Text>(entry, kCardLeaderTextTag) == nullptr ||
            nodeOf<ui::Text>(entry, kCardCapitalTextTag) == nullptr ||
            nodeOf<ui::ImageView>(entry, kCardColourImageTag) == nullptr)
            return false;
        head->setTag(0);
        holder->addChild(head);
        for (int tag : {kCardLeaderTag, kCardCapitalTag, kCardColourTag}) {
            auto* button = nodeOf<ui::Button>(entry, tag);
            if (button == nullptr)
                return false;
            button->addClickEventListener([this, slot, tag](Ref*) { onCardButton(slot, tag); });
        }
        auto* dissolve = nodeOf<ui::Button>(entry, kCardDeleteTag);
        if (dissolve == nullptr)
            return false;
        dissolve->addClickEventListener([this, slot](Ref*) { onDeleteCamp(slot); });
        // Both vectors grow together once a card has passed all its checks, so the same slot
        // number indexes the card and its head.
        _cards.push_back(entry);
        _heads.push_back(head);
    }
    // Attached last, so a screen that failed one of the checks above is never put on the public
    // layer.
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

void CNewEditorUI::open()
{
    // Taking the request also clears it, so it may be read only once per opening; the result is
    // kept for both uses below. Without a hook the earlier choices stay.
    const bool reload = s_campSelection.takeReloadRequest ? s_campSelection.takeReloadRequest() : false;
    // A new camp selection: the flag the stage set is noted again for a later reset.
    if (reload)
        new_general_editor::forgetSelection(_choices);
    new_general_editor::openEditor(_choices, reload);
    enablePlacing();
    refresh();
    // The layer may have been detached since initScreen added it. Adding a node that already has a
    // parent is an error in cocos2d, hence the test.
    if (getParent() == nullptr)
        CPublicLayer::getInstance()->addChild(this);
    showScreen(this, this);
}

void CNewEditorUI::close()
{
    // Closing in the middle of a pick drops it without a change. A city click already queued for
    // the next frame then finds kNone and does nothing.
    if (_pick != Pick::kNone) {
        CCityManager::getInstance()->setCityClickCallback(nullptr);
        _pick = Pick::kNone;
    }
    if (s_campSelection.showForPick)
        s_campSelection.showForPick(false);
    redrawCityMarkers();
    closeScreen(this);
}

// Placing and removing need at least one participant. The test does not ask whether any of them
// can be placed: if all of them lead camps, the buttons work but the table they open is empty.
void CNewEditorUI::enablePlacing()
{
    const bool any = !_choices.participants.empty();
    editorwidgets::enable(commandButton(kPlaceTag), any);
    editorwidgets::enable(commandButton(kRemoveTag), any);
}

// Redraws one card from its slot. A slot without a camp shows "---" twice, a white colour field
// and no portrait general. The slot must be one of the built cards, as in the loop of refresh; it
// is not checked here.
void CNewEditorUI::refreshCard(int slot)
{
    Node* entry = card(slot);
    const new_general_editor::TCampSlot& chosen = _choices.slots[static_cast<std::size_t>(slot)];
    CCamp* camp = chosen.camp;
    CGeneral* leader = camp != nullptr ? camp->getLeader() : nullptr;
    CCity* capital = camp != nullptr ? camp->getCapital() : nullptr;
    _heads[static_cast<std::size_t>(slot)]->setGeneral(leader, 0);
    setNewEditorText(entry->getChildByTag(kCardLeaderTextTag), leader != nullptr ? pagetext::fullName(leader) : "---");
    setNewEditorText(entry->getChildByTag(kCardCapitalTextTag),
                     capital != nullptr && capital->getName() != nullptr ? capital->getName() : "---");
    Color3B tint = Color3B::WHITE;
    if (camp != nullptr) {
        std::uint8_t rgba[4] = {};
        CCamp::getCampColor(camp->color, rgba);
        // Only the first three bytes make the tint; the fourth is no opacity here, and
        // openColourTable stores it as the record's dark value.
        tint = Color3B(rgba[0], rgba[1], rgba[2]);
    }
    tintImageView(nodeOf<ui::ImageView>(entry, kCardColourImageTag), tint);
    // Capital and colour belong to a camp with a leader, so a leader has to be chosen before these
    // two buttons work.
    const bool led = leader != nullptr;
    editorwidgets::enable(nodeOf<ui::Button>(entry, kCardCapitalTag), led);
    editorwidgets::enable(nodeOf<ui::Button>(entry, kCardColourTag), led);
}

// To be called after any change to _choices or to where generals stand, since the cards and counts
// do not update themselves.
void CNewEditorUI::refresh()
{
    for (int slot = 0; slot < static_cast<int>(_cards.size()); ++slot)
        refreshCard(slot);
    const int takingPart = custom_generals::countCustomGenerals(0);
    const int placed = custom_generals::countCustomGenerals(1);
    // The first number of this row is the second of the next. With 10 custom generals, 6 taking
    // part and 4 of them placed, the rows read "6/10" and "4/6".
    _countTexts[0]->setString(pagetext::formatPlain("%d/%d", takingPart, _choices.customTotal));
    _countTexts[1]->setString(pagetext::formatPlain("%d/%d", placed, takingPart));
}

std::vector<CGeneral*> CNewEditorUI::placeableGenerals() const
{
    std::vector<CGeneral*> generals;
    for (CGeneral* general : _choices.participants) {
        // A null entry gets -1, which falls outside the accepted states 0 to 3. Camp leaders are
        // left out as well, so placing or removing cannot move a leader away from his camp.
        const int state = general != nullptr ? general->getPersonalState() : -1;
        if (general != nullptr && !new_general_editor::leadsACamp(_choices, general) && state >= 0 && state <= 3)
            generals.push_back(general);
    }
    return generals;
}

void CNewEditorUI::onCommandButton(int tag)
{
    SoundManager::getInstance()->playUISound(kNewEditorConfirmSound);
    if (tag == kResetTag) {
        // Nothing is reset until the question is answered. The box is closed before the answer is
        // handled, whichever answer it was.
        editorwidgets::ask(kResetQuestionText, [this](int answer) {
            if (CQueryMissionUI* box = CQueryMissionUI::getInstance())
                box->closeQuery();
            onResetAnswer(answer);
        });
        return;
    }
    if (tag >= kParticipantsTag && tag <= kRemoveTag)
        openGeneralTable(tag);
}

// One table serves three commands. For the participants it lists all custom generals, with the
// present ones already ticked; for placing and removing it lists the placeable ones with nothing
// ticked.
void CNewEditorUI::openGeneralTable(int command)
{
    CGameElementList* table = CGameElementList::getMain();
    if (table == nullptr)
        return;
    std::vector<CGeneral*> listed;
    std::vector<void*> preselected;
    std::vector<void*> locked;
    if (command == kParticipantsTag) {
        listed = custom_generals::customGenerals();
        for (CGeneral* general : listed) {
            // Leaders and the dead are shown but locked. A leader is also kept out of the ticked
            // rows, although he is in play.
            const bool leader = new_general_editor::leadsACamp(_choices, general);
            if (isDead(general) || leader)
                locked.push_back(general);
            const int state = general->getPersonalState();
            if (!leader && state != CGeneral::kNotAppeared && state != CGeneral::kDead && state != CGeneral::kNotInPlay)
                preselected.push_back(general);
        }
    } else {
        listed = placeableGenerals();
    }
    std::vector<void*> elements = asElements(listed);
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(kNewEditorGeneralLayout, groups);
    CGameElementList::sortElements(elements, kNewEditorSortColumn, true);
    // The command is captured because the answer comes later, through the same handler for all
    // three. Any button but confirm leaves the choices untouched.
    table->setResultDelegate(new galehold::CFunctionDelegate<CGameElementList*, int, int*>(
        [this, command](CGameElementList* list, int button, int* keep) {
            if (button == CGameElementList::kConfirm)
                onGeneralsChosen(command, list, keep);
        }));
    // As many rows may be chosen as there are entries, 12 for a list of 12; the lower bound turns
    // the 0 of an empty list into a limit of 1.
    table->openList(elements, groups, std::max(1, static_cast<int>(elements.size())), &preselected, &locked, 0, true,
                    true, kNewEditorConfirmSound);
}

void CNewEditorUI::onGeneralsChosen(int command, CGameElementList* table, int* keep)
{
    // Starts from "stay open", so an early return keeps the table, and each finished branch sets 0
    // itself.
    if (keep != nullptr)
        *keep = 1;
    const std::vector<CGeneral*> chosen = selectedGenerals(table);
    if (command == kParticipantsTag) {
        new_general_editor::chooseParticipants(_choices, chosen);
        // The new choice may have emptied the participants or given the first one, so the two
        // buttons are set again.
        enablePlacing();
        refresh();
    } else if (command == kPlaceTag) {
        // Nothing chosen: no map pick starts and the table stays.
        if (chosen.empty())
            return;
        // The city is clicked long after this handler has returned, so the generals are kept in a
        // member until placeGenerals uses them.
        _placing = chosen;
        if (keep != nullptr)
            *keep = 0;
        startCityPick(Pick::kPlace);
        return;
    } else if (command == kRemoveTag) {
        new_general_editor::removeFromCities(chosen);
        refresh();
    }
    if (keep != nullptr)
        *keep = 0;
}

void CNewEditorUI::onResetAnswer(int answer)
{
    // Only the answer 1 resets; any other value leaves everything as it was.
    if (answer != 1)
        return;
    new_general_editor::resetCustomGenerals(_choices);
    enablePlacing();
    redrawCityMarkers();
    refresh();
}

void CNewEditorUI::onCardButton(int slot, int tag)
{
    SoundManager::getInstance()->playUISound(kNewEditorConfirmSound);
    if (slot < 0 || slot >= new_general_editor::kCampSlots)
        return;
    // Remembered for pickCapital, because the city click that answers the pick carries no slot.
    _selectedSlot = slot;
    if (tag == kCardLeaderTag)
        openLeaderTable(slot);
    else if (tag == kCardCapitalTag && _choices.slots[static_cast<std::size_t>(slot)].camp != nullptr)
        startCityPick(Pick::kCapital);
    else if (tag == kCardColourTag && _choices.slots[static_cast<std::size_t>(slot)].camp != nullptr)
        openColourTable(slot);
}

void CNewEditorUI::openLeaderTable(int slot)
{
    CGameElementList* table = CGameElementList::getMain();
    if (table == nullptr)
        return;
    std::vector<void*> elements;
    std::vector<void*> locked;
    for (CGeneral* general : _choices.participants) {
        // The dead and anyone who already leads a camp are not listed at all, while generals below
        // kAdultAge appear locked: the player sees them but cannot choose them.
        if (general == nullptr || isDead(general) || new_general_editor::leadsACamp(_choices, general))
            continue;
        elements.push_back(general);
        if (new_general_editor::ageOf(general) < new_general_editor::kAdultAge)
            locked.push_back(general);
    }
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(kNewEditorLeaderLayout, groups);
    CGameElementList::sortElements(elements, kNewEditorSortColumn, true);
    const std::vector<void*> none;
    table->setResultDelegate(new galehold::CFunctionDelegate<CGameElementList*, int, int*>(
        [this, slot](CGameElementList* list, int button, int* keep) {
            if (button == CGameElementList::kConfirm)
                onLeaderChosen(slot, list, keep);
        }));
    table->openList(elements, groups, 1, &none, &locked, 0, true, true, kNewEditorLeaderRowSound);
}

void CNewEditorUI::onLeaderChosen(int slot, CGameElementList* table, int* keep)
{
    if (keep != nullptr)
        *keep = 1;
    // An empty selection is passed on as null and refused by chooseLeader, so that case needs no
    // branch of its own.
    CGeneral* leader = table->getSelectedCount() > 0 ? static_cast<CGeneral*>(table->getSelected(0)) : nullptr;
    // No free city, no choice or the slot's own leader again: the table stays for another choice.
    if (!new_general_editor::chooseLeader(_choices, slot, leader))
        return;
    redrawCityMarkers();
    refresh();
    if (keep != nullptr)
        *keep = 0;
}

// Offers each slot colour as a row. Colours of other camps in play are locked, and the slot camp's
// present colour is ticked.
void CNewEditorUI::openColourTable(int slot)
{
    CGameElementList* table = CGameElementList::getEditorList();
    CCamp* camp = _choices.slots[static_cast<std::size_t>(slot)].camp;
    if (table == nullptr || camp == nullptr)
        return;
    // The rows are pointers into _colours, and the answer reads them after this method has
    // returned, so the records must live in a member. They may not be added to while the table is
    // open, since a growing vector moves its elements.
    _colours.clear();
    for (int index = new_general_editor::kFirstSlotColour; index <= new_general_editor::kLastSlotColour; ++index) {
        TCampColourRecord record;
        record.index = index;
        std::uint8_t rgba[4] = {};
        CCamp::getCampColor(index, rgba);
        std::copy(rgba, rgba + 3, record.rgb);
        record.dark = rgba[3];
        _colours.push_back(record);
    }
    std::vector<void*> elements;
    std::vector<void*> locked;
    std::vector<void*> preselected;
    for (CCamp* other : CCampManager::getInstance()->getCampsInPlay()) {
        if (other == nullptr || other->color < new_general_editor::kFirstSlotColour ||
            other->color > new_general_editor::kLastSlotColour)
            continue;
        // A colour's row is its number minus one, so colour 3 is at index 2. This holds only while
        // kFirstSlotColour is 1.
        TCampColourRecord& record = _colours[static_cast<std::size_t>(other->color - 1)];
        record.camp = other;
        if (other != camp)
            locked.push_back(&record);
        else
            preselected.push_back(&record);
    }
    // Pointers are taken only now that all records are in place. Sorting below reorders this list
    // of pointers and leaves _colours in colour order.
    for (TCampColourRecord& record : _colours)
        elements.push_back(&record);
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(kNewEditorColourLayout, groups);
    CGameElementList::sortElements(elements, kNewEditorColourSortColumn, true);
    // Set before the table opens and cleared on both ways out, by the else branch here or by
    // onColourChosen, so that the mark does not carry over to the next user of this table.
    table->setUserData(reinterpret_cast<void*>(kNewEditorColourOwnerShown));
    table->setResultDelegate(new galehold::CFunctionDelegate<CGameElementList*, int, int*>(
        [this, slot](CGameElementList* list, int button, int* keep) {
            if (button == CGameElementList::kConfirm)
                onColourChosen(slot, list, keep);
            else
                list->setUserData(nullptr);
        }));
    table->openList(elements, groups, 1, &preselected, &locked, 0, true, false, kNewEditorConfirmSound);
}

void CNewEditorUI::onColourChosen(int slot, CGameElementList* table, int* keep)
{
    if (keep != nullptr)
        *keep = 1;
    const auto* record = table->getSelectedCount() > 0 ? static_cast<const TCampColourRecord*>(table->getSelected(0))
                                                      : nullptr;
    // Nothing chosen: the table stays open, and so its user value must stay set too.
    if (record == nullptr)
        return;
    new_general_editor::setSlotColour(_choices, slot, record->index);
    redrawCityMarkers();
    refresh();
    table->setUserData(nullptr);
    if (keep != nullptr)
        *keep = 0;
}

// Acts at once, without a question. The button is never disabled, so a slot without a camp has to
// be turned away here.
void CNewEditorUI::onDeleteCamp(int slot)
{
    SoundManager::getInstance()->playUISound(kNewEditorConfirmSound);
    if (slot < 0 || slot >= new_general_editor::kCampSlots || _choices.slots[static_cast<std::size_t>(slot)].camp == nullptr)
        return;
    new_general_editor::dissolveSlotCamp(_choices, slot);
    redrawCityMarkers();
    refresh();
}

// Differs from the close button in that the generals are equipped first. Neither way undoes the
// choices already made, which took effect as they were made.
void CNewEditorUI::onDone()
{
    new_general_editor::equipContentGenerals();
    SoundManager::getInstance()->playUISound(kNewEditorConfirmSound);
    close();
}

// Hides the editor so that the map can be clicked, and leaves it hidden until endCityPick. _pick
// is set first because it decides how the coming click is read.
void CNewEditorUI::startCityPick(Pick pick)
{
    _pick = pick;
    setVisible(false);
    if (s_campSelection.showForPick)
        s_campSelection.showForPick(true);
    // The delegate holds no pointer to the editor and asks for the existing one when the queued
    // call runs, since the editor may have been destroyed between the click and the next frame.
    CCityManager::getInstance()->setCityClickCallback(new galehold::CFunctionDelegate<CCity*>([](CCity* city) {
        // The handling ends the pick and lets go of this delegate: it runs after the click's own calls.
        Director::getInstance()->getScheduler()->performFunctionInCocosThread([city] {
            if (CNewEditorUI* editor = CNewEditorUI::existing())
                editor->onPickedCity(city);
        });
    }));
}

void CNewEditorUI::onPickedCity(CCity* city)
{
    if (city == nullptr)
        return;
    // With kNone the city is ignored. This covers two clicks queued in one frame: the first ends
    // the pick, and the second then finds nothing waiting.
    if (_pick == Pick::kPlace)
        placeGenerals(city);
    else if (_pick == Pick::kCapital)
        pickCapital(city);
}

void CNewEditorUI::placeGenerals(CCity* city)
{
    // Gives back the camp the generals joined, which the camp selection then marks as chosen; null
    // means there is no camp to select.
    CCamp* joined = new_general_editor::placeInCity(_placing, city);
    _placing.clear();
    if (joined != nullptr && s_campSelection.selectCamp)
        s_campSelection.selectCamp(joined);
    endCityPick(false);
}

void CNewEditorUI::pickCapital(CCity* city)
{
    // A city of a camp or a minor site: the pick waits for another city.
    if (!new_general_editor::moveCapital(_choices, _selectedSlot, city))
        return;
    endCityPick(true);
}

void CNewEditorUI::endCityPick(bool markersChanged)
{
    // Makes a second call harmless: the camp selection's way back can come when the pick is
    // already over, and the hook, refresh and showing must not run again.
    if (_pick == Pick::kNone)
        return;
    _pick = Pick::kNone;
    CCityManager::getInstance()->setCityClickCallback(nullptr);
    if (s_campSelection.hideAfterPick)
        s_campSelection.hideAfterPick();
    if (markersChanged)
        redrawCityMarkers();
    refresh();
    // Shown last, so the cards already carry the new state when the editor reappears.
    setVisible(true);
}

void CNewEditorUI::onMouseRightUp(EventMouse*, int)
{
    // During a pick the editor is hidden but still exists; without this test a right click on the
    // map would close it and drop the pick.
    if (!isVisible())
        return;
    SoundManager::getInstance()->playUISound(kNewEditorCancelSound);
    close();
}
