/*
 * Edits one city at a time: its values through a number dialog, its garrison through a small army
 * panel. Value edits go straight into the city, while army edits collect in _edited and reach the
 * city only on OK. Before a city can be edited, setCurrentCity records it in _backups, so a
 * discard can restore each city visited since openCity. Two change flags decide whether closing
 * asks first. After a change the texts and the garrison list are read again from the city, which
 * stays the single source of what is shown.
 */
#include "gui/editors/CCityEditUI.h"

#include "gui/editors/CCityEditArmyList.h"

#include "2d/CCLabel.h"
#include "common/Delegate.h"
#include "gui/editors/EditorWidgets.h"
#include "common/SoundManager.h"
#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "gui/dialogs/CNumberInputdlgUI.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/CGameListVertical5.h"
#include "gui/elements/ElementCellText.h"
#include "gui/framework/CPublicLayer.h"
#include "gui/framework/PageMarkup.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/widgets/CCampFlagIcon.h"
#include "gui/widgets/CGeneralHead.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <algorithm>
#include <new>
#include <string>

using namespace cocos2d;

namespace {

CCityEditUI* s_cityEditPage = nullptr;

constexpr int kCityEditConfirmSound = 0;
constexpr int kCityEditCloseSound = 1;
constexpr int kCityEditNumberIcon = 4;
constexpr int kCityEditArmyTypeLayout = 41;
constexpr int kCityEditSatrapHeadKind = 4;
constexpr int kCityEditFlagTag = 0;
constexpr int kCityEditSatrapTag = 4;
constexpr int kCityEditGarrisonX = 506;
constexpr int kCityEditGarrisonY = 38;
constexpr int kCityEditGarrisonWidth = 1082;
constexpr int kCityEditGarrisonHeight = 213;
constexpr int kCityEditNewArmySoldiers = 1000;
// The value buttons in tag order, with the value each one edits (button 1 adds an army).
constexpr int kCityEditValueButtons[] = {0, 2, 3, 4, 5, 6, 7, 8, 9};
// Information texts: (tag, city column).
constexpr std::pair<int, int> kCityEditInfoColumns[] = {{651, 174}, {11, 173}, {5, 255}, {13, 179}, {14, 180},
                                                        {15, 181}, {16, 256}, {17, 257}, {18, 258}, {4186, 183}};
constexpr int kCityEditNameColumn = 172;

// Tag 1 adds an army and has no value, so the tags after it are shifted by one: button 2 edits
// value 1 and button 9 edits value 8. Callers must reject tag 1 first.
orders::CityValue valueOfButton(int tag)
{
    // Button 0 is people; buttons 2 to 9 follow the order of the values after it.
    return tag == 0 ? orders::CityValue::kPeople : static_cast<orders::CityValue>(tag - 1);
}

void setCityEditText(Node* node, const std::string& words)
{
    // A missing node or one of another kind is passed over, so callers can hand in the result of
    // getChildByTag unchecked.
    if (auto* text = dynamic_cast<ui::Text*>(node))
        text->setString(words);
}

std::string cityCell(CCity* city, int column)
{
    char buffer[256] = "";
    const char* words = getCityCellText(city, column, buffer, sizeof buffer);
    // Copied into a string before returning, since the words may lie in the local buffer. A null
    // result becomes an empty text.
    return words ? words : "";
}

const char* armyTypeName(int type)
{
    const CArmyType* record = CArmyTypeManager::getInstance()->getArmyType(type);
    // A type without a record gives an empty name.
    return record != nullptr ? record->getName() : "";
}

} // namespace

CCityEditUI* CCityEditUI::getInstance()
{
    return screenSingleton(
        s_cityEditPage, [] { return new (std::nothrow) CCityEditUI(); },
        [](CCityEditUI* page) { return page->initScreen(); });
}

void CCityEditUI::destroyInstance()
{
    dropScreenSingleton(s_cityEditPage);
}

ui::Button* CCityEditUI::armyButton(int tag) const
{
    // Null until initArmyPanel has found the panel, and for a child that is missing or no button.
    // Once initArmyPanel has succeeded, the eight tags it checks can be used without a null test.
    return _armyPanel != nullptr ? dynamic_cast<ui::Button*>(_armyPanel->getChildByTag(tag)) : nullptr;
}

bool CCityEditUI::initScreen()
{
    if (!Layer::init())
        return false;
    // Built hidden; openCity is what shows the page.
    setVisible(false);
    const ScreenNodes nodes = loadScreenNodes(this, kScreenFile);
    if (!nodes.complete())
        return false;
    fitBackdropAndPanel(nodes.backdrop, nodes.panel);
    _panel = nodes.panel;
    // Tags are looked up among direct children only, so the same number can mean different nodes
    // under different parents. Tag 4 is the first tab box on the panel, the satrap's holder in the
    // information block, a value button on the values page and the soldiers button on the army
    // panel.
    Node* cityHolder = _panel->getChildByTag(kCityListTag);
    _info = _panel->getChildByTag(kInfoTag);
    _valuesPage = _panel->getChildByTag(kValuesPageTag);
    auto* save = dynamic_cast<ui::Button*>(_panel->getChildByTag(kSaveTag));
    auto* close = dynamic_cast<ui::Button*>(_panel->getChildByTag(kCloseTag));
    // All of these nodes are used later without a null test, so a screen file lacking one makes
    // the whole page fail here.
    if (cityHolder == nullptr || _info == nullptr || _valuesPage == nullptr || save == nullptr || close == nullptr ||
        _info->getChildByTag(kCityEditFlagTag) == nullptr || _info->getChildByTag(kCityEditSatrapTag) == nullptr)
        return false;
    _flag = CCampFlagIcon::create();
    _satrapHead = CGeneralHead::createHead(kCityEditSatrapHeadKind);
    if (_flag == nullptr || _satrapHead == nullptr)
        return false;
    _info->getChildByTag(kCityEditFlagTag)->addChild(_flag);
    _info->getChildByTag(kCityEditSatrapTag)->addChild(_satrapHead);

    const Rect column = getLeftColumnRect();
    _cityList = CGameListVertical5::create(static_cast<int>(column.origin.x), static_cast<int>(column.origin.y),
                                           static_cast<int>(column.size.width),
                                           static_cast<int>(column.size.height), this);
    if (_cityList == nullptr)
        return false;
    _cityList->setMaxSelected(1);
    // The list's elements are untyped pointers. Both this filler and the toggle delegate below
    // cast them to CCity, so nothing else may be put in this list.
    _cityList->labelFiller = [](void* element, Label* label) {
        const char* name = element ? static_cast<CCity*>(element)->getName() : nullptr;
        if (label)
            label->setString(name ? name : "");
    };
    _cityList->setItemToggledDelegate(new galehold::CFunctionDelegate<void*>([this](void* element) {
        if (element)
            setCurrentCity(static_cast<CCity*>(element));
    }));
    cityHolder->addChild(_cityList);

    // Box tags 4, 5 and 6 pair with pages 10, 11 and 12. The first page is therefore the same node
    // as _valuesPage.
    for (int n = 0; n < kTabCount; ++n) {
        auto* box = dynamic_cast<ui::CheckBox*>(_panel->getChildByTag(kFirstTabTag + n));
        Node* page = _panel->getChildByTag(kFirstTabTag + n + kPageTagOffset);
        if (box == nullptr || page == nullptr)
            return false;
        box->addEventListener([this, n](Ref*, ui::CheckBox::EventType) {
            SoundManager::getInstance()->playUISound(kCityEditConfirmSound);
            // A check box flips itself when clicked. selectTab sets every box again, so clicking
            // the open tab leaves it checked.
            selectTab(n);
        });
        _tabs.push_back(Tab{box, page});
    }
    save->addClickEventListener([this](Ref*) { onSave(); });
    close->addClickEventListener([this](Ref*) { onCloseRequest(); });
    // All ten buttons must exist. The tag is captured by value, because each listener runs long
    // after the loop has ended.
    for (int tag = 0; tag <= 9; ++tag) {
        auto* button = dynamic_cast<ui::Button*>(_valuesPage->getChildByTag(tag));
        if (button == nullptr)
            return false;
        button->addClickEventListener([this, tag](Ref*) {
            if (tag == kAddArmyTag)
                openNewArmy();
            else
                onValueButton(tag);
        });
    }
    _garrisonList = CCityEditArmyList::create(kCityEditGarrisonX, kCityEditGarrisonY, kCityEditGarrisonWidth,
                                              kCityEditGarrisonHeight, this);
    if (_garrisonList == nullptr)
        return false;
    _garrisonList->setMaxSelected(1);
    // Only the army type is taken from the row; openArmy then reads the slot from the current city
    // by that type.
    _garrisonList->setItemToggledDelegate(new galehold::CFunctionDelegate<void*>([this](void* element) {
        if (element)
            openArmy(static_cast<const CArmyUnit*>(element)->armyType);
    }));
    _valuesPage->addChild(_garrisonList, 1);
    if (!initArmyPanel())
        return false;
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

bool CCityEditUI::initArmyPanel()
{
    _armyPanel = _panel->getChildByTag(kArmyPanelTag);
    if (_armyPanel == nullptr)
        return false;
    // All eight buttons are checked before a listener is attached, which lets the code below and
    // refreshArmyPanel use them directly.
    for (int tag : {kArmyTypeTag, kSoldiersTag, kWoundedTag, kExpTag, kMoraleTag, kArmyOkTag, kArmyCancelTag,
                    kArmyDeleteTag})
        if (armyButton(tag) == nullptr)
            return false;
    armyButton(kArmyTypeTag)->addClickEventListener([this](Ref*) { onArmyTypeButton(); });
    for (int tag : {kSoldiersTag, kWoundedTag, kExpTag, kMoraleTag})
        armyButton(tag)->addClickEventListener([this, tag](Ref*) { onArmyNumberButton(tag); });
    armyButton(kArmyOkTag)->addClickEventListener([this](Ref*) { onArmyOk(); });
    armyButton(kArmyCancelTag)->addClickEventListener([this](Ref*) { onArmyCancel(); });
    armyButton(kArmyDeleteTag)->addClickEventListener([this](Ref*) { onArmyDelete(); });
    _armyPanel->setVisible(false);
    return true;
}

void CCityEditUI::openCity(const std::vector<CCity*>& cities, CCity* city)
{
    // The state of an earlier opening is dropped first. The backups must be cleared before
    // setCurrentCity below, which puts the first record of the new opening into them.
    _valuesChanged = false;
    _armiesChanged = false;
    _existingArmy = false;
    _city = nullptr;
    _backups.clear();
    _armyPanel->setVisible(false);
    // The list works on untyped pointers, so the cities are copied into a void pointer vector; the
    // cities themselves stay where they are.
    std::vector<void*> items(cities.begin(), cities.end());
    std::vector<void*> preselected;
    if (city != nullptr)
        preselected.push_back(city);
    CGameListVertical2::fillGameList(_cityList, &items, 1, &preselected, nullptr, false);
    _cityList->setVisible(true);
    // A null city leaves the page without a current one, and the value and garrison refreshes then
    // do nothing.
    setCurrentCity(city);
    selectTab(0);
    // A node may have only one parent, so the page is added again only if it has been detached.
    if (getParent() == nullptr)
        CPublicLayer::getInstance()->addChild(this);
    showScreen(this, this);
}

void CCityEditUI::setCurrentCity(CCity* city)
{
    _city = city;
    if (_city == nullptr)
        return;
    // The first record of a city stays: a discard takes back what was done to every city shown since opening.
    _backups.keep(*_city);
    // The army panel's edit was begun for the city shown before. Left open, its OK would write
    // that edit into the new city, because onArmyOk writes to _city.
    _armyPanel->setVisible(false);
    refreshValueTexts();
    fillGarrisonList();
}

// Fills the header from _city without testing it; refreshValueTexts, its caller, returns early
// when there is none.
void CCityEditUI::showCityInfo()
{
    _flag->setCamp(_city->getCityOwner());
    _satrapHead->setGeneral(_city->getSatrap(), 0);
    if (Node* holder = _info->getChildByTag(466))
        setCityEditText(holder->getChildByTag(1), cityCell(_city, kCityEditNameColumn));
    // Each pair names a text node and the city column it shows, so a further text needs only
    // another pair. A tag without a text node is skipped.
    for (const auto& [tag, column] : kCityEditInfoColumns)
        setCityEditText(_info->getChildByTag(tag), cityCell(_city, column));
    char area[128] = "";
    const char* areaName = CCityManager::getInstance()->getAreaName(_city, area, sizeof area);
    setCityEditText(_info->getChildByTag(2), areaName ? areaName : "");
    if (Node* state = _info->getChildByTag(3))
        state->setVisible(false);
    // Shown only while the city borders another camp.
    if (Node* border = _info->getChildByTag(7))
        border->setVisible(_city->bordersOtherCamp());
}

void CCityEditUI::selectTab(int index)
{
    // Exactly one box and page are on for a valid index; an index outside the tabs would switch
    // them all off.
    for (int n = 0; n < static_cast<int>(_tabs.size()); ++n) {
        _tabs[static_cast<std::size_t>(n)].box->setSelected(n == index);
        _tabs[static_cast<std::size_t>(n)].page->setVisible(n == index);
    }
}

void CCityEditUI::refreshValueTexts()
{
    if (_city == nullptr)
        return;
    // The header's columns read the same city: its people and garrison follow an edit as the values do.
    showCityInfo();
    // The text of button t has tag 20 + t: people at 20, the number of army types at 21 beside the
    // add button, and values 1 to 8 at 22 to 29.
    setCityEditText(_valuesPage->getChildByTag(kFirstValueTextTag), std::to_string(_city->getPeople()));
    setCityEditText(_valuesPage->getChildByTag(kFirstValueTextTag + 1), std::to_string(_city->countArmyTypes()));
    for (int v = 1; v < 9; ++v)
        setCityEditText(_valuesPage->getChildByTag(kFirstValueTextTag + 1 + v),
                        std::to_string(orders::editedCityValue(*_city, static_cast<orders::CityValue>(v))));
    setCityEditText(_valuesPage->getChildByTag(kTroopsTextTag), std::to_string(_city->getTotalTroops()));
}

void CCityEditUI::fillGarrisonList()
{
    if (_city == nullptr)
        return;
    std::vector<void*> items;
    // Slots are indexed by army type and start at 1, since type 0 stands for no type chosen. A
    // slot without soldiers counts as no army and gets no row.
    for (int t = 1; t < CCity::kSlotCount; ++t)
        if (_city->getArmySlot(t).soldiers > 0)
            items.push_back(&_city->getArmySlot(t));
    CGameListVertical2::fillGameList(_garrisonList, &items, 1, nullptr, nullptr, false);
}

void CCityEditUI::askNumber(int minimum, int maximum, int initial, bool forArmy, int tag)
{
    SoundManager::getInstance()->playUISound(kCityEditConfirmSound);
    // The dialog answers later through this callback. forArmy is needed because the tags overlap:
    // 4 is both a value button and the army panel's soldiers button.
    CNumberInputdlgUI::askNumber(minimum, maximum, initial, kCityEditNumberIcon, [this, forArmy, tag](int value) {
        if (forArmy)
            onArmyNumberEntered(tag, value);
        else
            onValueEntered(tag, value);
    });
}

void CCityEditUI::onValueButton(int tag)
{
    if (_city == nullptr || tag < 0 || tag > 9 || tag == kAddArmyTag)
        return;
    const orders::CityValue value = valueOfButton(tag);
    // The limits are asked for the current city each time, unlike those of the army numbers, which
    // are fixed.
    const orders::TValueRange range = orders::editedCityValueRange(*_city, value);
    askNumber(range.low, range.high, orders::editedCityValue(*_city, value), false, tag);
}

void CCityEditUI::onValueEntered(int tag, int value)
{
    // Checked again because the answer arrives apart from the button press.
    if (_city == nullptr || tag < 0 || tag > 9 || tag == kAddArmyTag)
        return;
    // The city is changed here, not on save. For button 5 this edits value 4, whose text is tag
    // 25. Only an edit that reports success makes closing ask first.
    if (orders::editCityValue(_city, valueOfButton(tag), value))
        _valuesChanged = true;
    refreshValueTexts();
}

void CCityEditUI::openNewArmy()
{
    SoundManager::getInstance()->playUISound(kCityEditConfirmSound);
    _existingArmy = false;
    _armyEdited = false;
    // Starts without a type (0) but with 1000 soldiers, no wounded and the standard experience and
    // morale. The panel shows these numbers only once a type is chosen.
    _edited = orders::TGarrisonArmyEdit{0, kCityEditNewArmySoldiers, 0, orders::kLeftSlotExp,
                                        orders::kLeftSlotMorale};
    _reference = _edited;
    _armyPanel->setVisible(true);
    refreshArmyPanel();
}

void CCityEditUI::openArmy(int armyType)
{
    // The bounds keep the slot lookup below within the city's types.
    if (_city == nullptr || armyType < 1 || armyType >= CCity::kSlotCount)
        return;
    const CArmyUnit& slot = _city->getArmySlot(armyType);
    _armyEdited = false;
    // The panel works on a copy, so cancelling needs no undo. _reference keeps the type the army
    // had when opened, which OK needs when the type is changed.
    _edited = orders::TGarrisonArmyEdit{armyType, slot.soldiers, slot.wounded, slot.exp, slot.morale};
    _reference = _edited;
    _existingArmy = true;
    _armyPanel->setVisible(true);
    refreshArmyPanel();
}

void CCityEditUI::refreshArmyPanel()
{
    // Without a type the panel shows placeholders, whatever numbers _edited already holds.
    const bool typed = _edited.armyType != 0;
    Node* holder = _armyPanel->getChildByTag(469);
    setCityEditText(holder ? holder->getChildByTag(1) : nullptr, typed ? armyTypeName(_edited.armyType) : "---");
    setCityEditText(_armyPanel->getChildByTag(3), typed ? armyTypeName(_edited.armyType) : "0");
    const int numbers[] = {_edited.soldiers, _edited.wounded, _edited.exp, _edited.morale};
    // Each number's text has the tag after its button: buttons 4, 6, 8 and 10, texts 5, 7, 9 and
    // 11. The order of the numbers must match.
    for (int k = 0; k < 4; ++k)
        setCityEditText(_armyPanel->getChildByTag(5 + 2 * k), typed ? std::to_string(numbers[k]) : "0");
    const bool numbersOpen = _existingArmy || typed;
    for (int tag : {kSoldiersTag, kWoundedTag, kExpTag, kMoraleTag})
        armyButton(tag)->setEnabled(numbersOpen);
    // An army of the city can be confirmed only after an edit; a new one as soon as it has a type,
    // since its starting numbers are usable as they are.
    armyButton(kArmyOkTag)->setEnabled(_existingArmy ? _armyEdited : typed);
    armyButton(kArmyCancelTag)->setEnabled(true);
    // Delete acts on _edited.armyType. Once another type is chosen, that would name a different
    // slot from the army opened, so the button is closed.
    armyButton(kArmyDeleteTag)->setEnabled(_existingArmy && _edited.armyType == _reference.armyType);
    armyButton(kArmyTypeTag)->setEnabled(true);
}

std::vector<int> CCityEditUI::offeredArmyTypes()
{
    std::vector<int> types;
    // A type is offered only if it is editable and has a record, so onArmyTypeButton can use the
    // records without a null test.
    for (int t = 1; t < CCity::kSlotCount; ++t)
        if (orders::isEditableArmyType(t) && CArmyTypeManager::getInstance()->getArmyType(t) != nullptr)
            types.push_back(t);
    return types;
}

void CCityEditUI::onArmyTypeButton()
{
    SoundManager::getInstance()->playUISound(kCityEditConfirmSound);
    CGameElementList* table = CGameElementList::getArmyTypeList();
    if (table == nullptr || _city == nullptr)
        return;
    std::vector<void*> offered;
    std::vector<void*> marked;
    for (int type : offeredArmyTypes()) {
        CArmyType* record = CArmyTypeManager::getInstance()->getArmyType(type);
        offered.push_back(record);
        // Types the city already has soldiers of are passed as marked; they are still offered.
        if (_city->getArmySlot(type).soldiers > 0)
            marked.push_back(record);
    }
    // Every answer of the table (its OK, its close, the right button) takes a selected type.
    table->setResultDelegate(new galehold::CFunctionDelegate<CGameElementList*, int, int*>(
        [this](CGameElementList* list, int, int* keep) {
            if (keep)
                *keep = 0;
            onArmyTypeChosen(list);
        }));
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(kCityEditArmyTypeLayout, groups);
    const std::vector<void*> preselected;
    table->openList(offered, groups, 1, &preselected, &marked, 0, true, false, 1);
}

void CCityEditUI::onArmyTypeChosen(CGameElementList* table)
{
    if (table == nullptr)
        return;
    // The selection must be read before it is cleared below. With nothing selected the army keeps
    // its type and the table just closes.
    if (table->getSelectedCount() > 0)
        if (const auto* type = static_cast<const CArmyType*>(table->getSelected(0)))
            chooseArmyType(type->Type);
    table->clearSelection();
    table->closeList();
}

void CCityEditUI::chooseArmyType(int armyType)
{
    // Refused here too, because this method is public and can be called without the table.
    if (!orders::isEditableArmyType(armyType))
        return;
    _edited.armyType = armyType;
    _armyEdited = true;
    refreshArmyPanel();
}

void CCityEditUI::onArmyNumberButton(int tag)
{
    switch (tag) {
    // Each dialog starts from the number in the panel's copy, not from the city, so an earlier
    // unconfirmed entry is kept.
    case kSoldiersTag:
        return askNumber(orders::kEditedArmySoldiers.low, orders::kEditedArmySoldiers.high, _edited.soldiers, true, tag);
    case kWoundedTag:
        return askNumber(orders::kEditedArmyWounded.low, orders::kEditedArmyWounded.high, _edited.wounded, true, tag);
    case kExpTag:
        return askNumber(orders::kEditedArmyExp.low, orders::kEditedArmyExp.high, _edited.exp, true, tag);
    case kMoraleTag:
        return askNumber(orders::kEditedArmyMorale.low, orders::kEditedArmyMorale.high, _edited.morale, true, tag);
    default:
        return;
    }
}

void CCityEditUI::onArmyNumberEntered(int tag, int value)
{
    // The tag picks the field of _edited to change; an unknown tag gives null and changes nothing.
    int* field = tag == kSoldiersTag ? &_edited.soldiers
                 : tag == kWoundedTag ? &_edited.wounded
                 : tag == kExpTag     ? &_edited.exp
                 : tag == kMoraleTag  ? &_edited.morale
                                      : nullptr;
    // Entering the number already there is no edit: an army opened with 500 soldiers and given 500
    // again keeps its OK button closed.
    if (field != nullptr && *field != value) {
        *field = value;
        _armyEdited = true;
    }
    refreshArmyPanel();
}

void CCityEditUI::onArmyOk()
{
    SoundManager::getInstance()->playUISound(kCityEditConfirmSound);
    _armyPanel->setVisible(false);
    // The last argument is the type the army had before, or 0 for a new one. An army of type 3
    // changed to type 5 passes the edit with 5 and the old type 3.
    if (orders::writeGarrisonArmy(_city, _edited, _existingArmy ? _reference.armyType : 0))
        _armiesChanged = true;
    // Both are refreshed because the garrison also feeds the troop total, the count of army types
    // and the header.
    refreshValueTexts();
    fillGarrisonList();
}

void CCityEditUI::onArmyCancel()
{
    // The panel's edits never reached the city: cancel only closes the panel, and the armies confirmed before
    // stay as they were confirmed.
    SoundManager::getInstance()->playUISound(kCityEditCloseSound);
    _armyPanel->setVisible(false);
    fillGarrisonList();
}

void CCityEditUI::onArmyDelete()
{
    SoundManager::getInstance()->playUISound(kCityEditConfirmSound);
    // The button is enabled only while the edited type equals the opened one, so this names the
    // army the panel was opened for.
    if (orders::deleteGarrisonArmy(_city, _edited.armyType))
        _armiesChanged = true;
    _armyPanel->setVisible(false);
    fillGarrisonList();
    refreshValueTexts();
}

void CCityEditUI::onSave()
{
    SoundManager::getInstance()->playUISound(kCityEditCloseSound);
    // Nothing is restored, so the edits stay; the next openCity clears the backups and the change
    // flags.
    closePage();
    // The edits are in the city already; a save marks the campaign even without one.
    orders::markCampaignEdited();
}

void CCityEditUI::closePage()
{
    // Emptied on closing; openCity fills it again with the cities it is given.
    _cityList->clearItems();
    _cityList->setVisible(false);
    _armyPanel->setVisible(false);
    closeScreen(this);
}

void CCityEditUI::onCloseRequest()
{
    // The flags are reset by openCity and by a discard but not by a change of city, so an edit
    // made to a city browsed earlier still brings up the question.
    if (!_valuesChanged && !_armiesChanged) {
        SoundManager::getInstance()->playUISound(kCityEditCloseSound);
        closePage();
        return;
    }
    // The question is given the current city's owner, or null when no city is current.
    editorwidgets::askDiscard(_city != nullptr ? _city->getCityOwner() : nullptr,
                              [this](int answer) { onDiscardAnswer(answer); });
}

void CCityEditUI::onDiscardAnswer(int answer)
{
    // Any answer but 1 keeps the page open with its edits and its backups.
    if (answer != 1) {
        SoundManager::getInstance()->playUISound(kCityEditCloseSound);
        fillGarrisonList();
        return;
    }
    // Restores every city kept since opening, not just the current one, before the flags are
    // cleared and the page closes.
    _backups.restoreAll();
    _valuesChanged = false;
    _armiesChanged = false;
    closePage();
}

void CCityEditUI::onMouseRightUp(EventMouse*, int)
{
    // The page stays attached to the public layer while hidden, so a right click is taken only
    // when it is showing.
    if (isVisible())
        onCloseRequest();
}
