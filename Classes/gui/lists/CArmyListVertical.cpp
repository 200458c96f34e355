/*
 * Lists the army units of a city with their type, two provider-filled cells and the officers
 * training them. collectCityArmies gathers and sorts pointers to the city's own slots, and
 * fillItemRow turns such a pointer into a row. The trainer heads carry their general as user data,
 * which onTrainerHover reads to show his name in the single tip created by initList. The trainers
 * are looked up through _city, so that must be the city the units came from.
 */
#include "gui/lists/CArmyListVertical.h"

#include "common/TextConvert.h"
#include "general/CArmyUnit.h"
#include "general/CWork.h"
#include "general/works/WorkTypeData.h"
#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "general/CGeneral.h"
#include "gui/elements/CGameElementList.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/lists/ListRowCells.h"
#include "gui/lists/ListRowSetup.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"
#include "world/CCity.h"

using namespace cocos2d;

namespace {

constexpr int kTableLayout = 16;
constexpr int kHeadSizeKind = 8;
constexpr int kTrainWork = 16;
constexpr int kHoverEnter = 8;
constexpr float kTipSide = 30.f;
constexpr int kTipFontSize = 20;
constexpr float kTipPadding = 6.f;

} // namespace

CArmyListVertical* CArmyListVertical::create(int x, int y, int width, int height, CMouseProtocol* owner, Node* parent)
{
    return initCreatedList(new CArmyListVertical(), x, y, width, height, owner, parent);
}

std::string CArmyListVertical::getRowTemplateFile()
{
    return rowTemplatePath("armylist_vertical_item.csb");
}

CGameElementList* CArmyListVertical::getElementTable()
{
    return CGameElementList::getUnitList();
}

Size CArmyListVertical::getExtraSize()
{
    return Size(714.f, 136.f);
}

bool CArmyListVertical::initList(int x, int y, unsigned width, unsigned height, CMouseProtocol* owner, Node* parent)
{
    if (!CGameListVertical4::initList(x, y, width, height, owner, parent))
        return false;
    // The template gets its rich texts and heads here, and fillItemRow later looks up the same
    // contents by cell tag. A trainer cell without its head is skipped there.
    if (auto* tmpl = static_cast<Node*>(getRowTemplate())) {
        addCellRichText(tmpl->getChildByTag(2), 2, 1);
        addCellRichText(tmpl->getChildByTag(3), 2, 1);
        for (int k = 0; k < kTrainerCells; ++k)
            addCellHead(tmpl, kFirstTrainerCell + k, kHeadSizeKind);
        addDetailPanelTexts(tmpl);
    }
    // Until a city is set, trainersOf returns an empty list and the rows show no trainers.
    _city = nullptr;
    tableLayoutKind = kTableLayout;
    setTableOpenDelegate(nullptr);
    // The garrison table offers no select-all.
    selectAllEnabled = false;
    createTip();
    setRowButtonsShown(true);
    return true;
}

void CArmyListVertical::createTip()
{
    _tip = ui::ImageView::create("elements/a1/new_public_29.png", ui::Widget::TextureResType::PLIST);
    _tip->setScale9Enabled(true);
    _tip->setAnchorPoint(Vec2::ZERO);
    _tip->setContentSize(Size(kTipSide, kTipSide));
    auto* text = ui::Text::create("", getGameFontPath(), float(kTipFontSize));
    text->setAnchorPoint(Vec2(0.f, 0.5f));
    // showTip finds the label again by this tag.
    text->setTag(0);
    _tip->addChild(text);
    _tip->setVisible(false);
    addChild(_tip, 99, kTipTag);
}

std::vector<CGeneral*> CArmyListVertical::trainersOf(CCity* city, const CArmyUnit* unit)
{
    std::vector<CGeneral*> out;
    if (city == nullptr || unit == nullptr)
        return out;
    for (CGeneral* officer : city->getOfficerList()) {
        const CWork* work = officer != nullptr ? officer->getWork() : nullptr;
        // The type is checked before the work's data is read as training data, since other works
        // need not carry that kind.
        if (work == nullptr || work->type != kTrainWork)
            continue;
        const auto* training = work->data<TTrainingData>();
        // Units are matched by address, not by content, so the caller has to pass the slot itself;
        // a copy of a unit would find no trainers.
        if (training != nullptr && training->unit == unit)
            out.push_back(officer);
    }
    return out;
}

void CArmyListVertical::collectCityArmies(CCity* city, std::vector<void*>& out, int classFilter, int sortKey,
                                          int sortDirection)
{
    // Filter 0 takes every class and 1 to 3 only the matching one; anything else leaves out
    // untouched.
    if (city == nullptr || classFilter < 0 || classFilter > 3)
        return;
    // Slot 0 is passed over, and slots without soldiers are dropped below.
    for (int slot = 1; slot < CCity::kSlotCount; ++slot) {
        CArmyUnit& unit = city->getArmySlot(slot);
        if (unit.getSoldiers() <= 0)
            continue;
        const CArmyType* type = CArmyTypeManager::getInstance()->getArmyType(unit.armyType);
        // A unit whose army type is unknown is listed under filter 0 only. With filter 2, a unit
        // stays only if its type's Class is 2.
        if (classFilter != 0 && (type == nullptr || type->Class != classFilter))
            continue;
        // The pointer refers to the city's slot, so the list must not be used after the city is
        // gone.
        out.push_back(&unit);
    }
    // Entries already in out are not cleared and are sorted together with the new ones.
    CGameElementList::sortElements(out, sortKey, sortDirection == 0);
}

void CArmyListVertical::fillItemRow(void* element, Node*, const Vector<Node*>& children)
{
    auto* unit = static_cast<CArmyUnit*>(element);
    const CArmyType* type = CArmyTypeManager::getInstance()->getArmyType(unit->armyType);
    std::vector<CGeneral*> trainers = trainersOf(_city, unit);
    std::size_t nextTrainer = 0;
    for (Node* cell : children) {
        int tag = cell->getTag();
        switch (tag) {
        case kClassIconCell:
            if (type != nullptr) {
                char path[256];
                setCellFrame(cell, type->getClassIconPath(path, sizeof path));
            }
            break;
        case kNameCell:
            setCellText(cell, type != nullptr ? type->getName() : "");
            break;
        case 2:
            fillCellFromProvider(this, element, 0, cell);
            break;
        case 3:
            fillCellFromProvider(this, element, 1, cell);
            break;
        case 4:
            cell->setVisible(false);
            break;
        case kDetailPanelTag:
            fillDetailPanelTexts(this, element, cell);
            break;
        default:
            if (tag >= kFirstTrainerCell && tag < kFirstTrainerCell + kTrainerCells) {
                auto* head = cellContent<CGeneralHead>(cell);
                if (head == nullptr)
                    break;
                // The head is emptied first, so a refilled row does not keep a former trainer when
                // it now has fewer.
                head->setGeneral(nullptr, 0);
                head->setUserData(nullptr);
                // Trainers are dealt out in the order of the cells: with two trainers the first
                // two heads are filled and the rest stay empty. Trainers beyond the number of
                // heads are not shown.
                if (nextTrainer < trainers.size()) {
                    head->setGeneral(trainers[nextTrainer], 0);
                    head->setUserData(trainers[nextTrainer]);
                    ++nextTrainer;
                }
            }
            break;
        }
    }
}

void CArmyListVertical::onTrainerHover(Node*, Node* node, int kind)
{
    auto* general = node != nullptr ? static_cast<CGeneral*>(node->getUserData()) : nullptr;
    // An empty head has null user data, so hovering over it hides the tip, as does any event kind
    // other than 8.
    if (kind != kHoverEnter || general == nullptr) {
        showTip(false, nullptr, Vec2::ZERO);
        return;
    }
    char name[256];
    const Size& size = node->getContentSize();
    // The head's lower left corner is converted through world space because the head lies deeper
    // in the tree than the tip. The tip is anchored at its own lower left, so for a head at (100,
    // 40) and 60 high it starts at (100, 100), just above it.
    Vec2 at = convertToNodeSpace(node->convertToWorldSpace(Vec2::ZERO));
    showTip(true, general->getFullName(name, sizeof name), Vec2(at.x, at.y + size.height));
}

void CArmyListVertical::showTip(bool shown, const char* text, const Vec2& position)
{
    if (_tip == nullptr)
        return;
    _tip->setVisible(shown);
    if (!shown)
        return;
    auto* label = dynamic_cast<ui::Text*>(_tip->getChildByTag(0));
    if (text == nullptr || label == nullptr) {
        _tip->setVisible(false);
        return;
    }
    // The text is set before measuring, since the tip's width follows the label. A label 80 wide
    // gives a tip of 80 + 2 * 6 = 92, while the height stays at 30 and the label sits at (6, 15).
    label->setString(text);
    float height = _tip->getContentSize().height;
    _tip->setContentSize(Size(label->getContentSize().width + 2.f * kTipPadding, height));
    label->setPosition(Vec2(kTipPadding, height * 0.5f));
    _tip->setPosition(position);
}
