/*
 * Fills the page's two technology slots and lets the player choose each from a table. openTechList
 * notes the side in m_techSide and opens the table; onTechChosen reads that side to store the id
 * in m_requestedTech or m_offeredTech, then redraws the page and updates the chance. An id of 0
 * means an empty slot.
 */
#include "gui/diplomacy/CDiplomacyUI.h"

// The technology exchange page: a technology of the envoy's camp offered for one of the other camp's.

#include "2d/CCSpriteFrameCache.h"
#include "common/Delegate.h"
#include "game/DiplomacyVisit.h"
#include "gui/elements/CGameElementList.h"
#include "gui/framework/PageMarkup.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/pages/PageWidgets.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"
#include "world/TechnologyTable.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

using namespace cocos2d;

namespace {

constexpr int kTechLayout = 1028;
constexpr int kTechSortColumn = 529;

} // namespace

void CDiplomacyUI::refreshTechExchangePage()
{
    Node* page = pagePanel(diplomacyvisit::kTechExchange);
    refreshGoods(page, 11, 21, -1);
    // The offer counts the technology's cost, a fifth of the food and the money in full: cost
    // 1000, food 500 and money 200 make 1300. The sum is kept in long long and capped at the int
    // maximum, because showTechSlot takes an int.
    const long long worth = static_cast<long long>(getTechnologyCost(m_offeredTech)) + m_food / 5 + m_money;
    showTechSlot(m_offeredTech, static_cast<int>(std::min<long long>(worth, std::numeric_limits<int>::max())),
                 page->getChildByTag(2));
    showTechSlot(m_requestedTech, getTechnologyCost(m_requestedTech), page->getChildByTag(3));
}

void CDiplomacyUI::showTechSlot(int tech, int value, Node* slot)
{
    // A null slot or one without its button is skipped, so the caller may pass what getChildByTag
    // returns without a test.
    auto* button = slot ? dynamic_cast<ui::Button*>(slot->getChildByTag(1)) : nullptr;
    if (button == nullptr)
        return;
    auto* icon = dynamic_cast<ui::ImageView*>(button->getChildByTag(1));
    auto* name = frameChild<ui::Text>(button, 2);
    auto* valueText = frameChild<ui::Text>(slot->getChildByTag(2), 1);
    // Id 0 and an id the table does not hold both end in a null row, which empties the slot.
    const TTechnology* row = tech != 0 ? CTechnologyTable::getInstance()->find(tech) : nullptr;
    if (row != nullptr) {
        const std::string frame = pagetext::formatPlain("technologicon/%d.png", tech);
        if (icon != nullptr) {
            // Lets the icon take the size of its texture instead of the size set in the layout.
            icon->ignoreContentAdaptWithSize(true);
            if (SpriteFrameCache::getInstance()->getSpriteFrameByName(frame))
                icon->loadTexture(frame, ui::Widget::TextureResType::PLIST);
            icon->setVisible(true);
        }
        setPageText(name, pagetext::formatPlain("%s", pagetext::text(row->Name)));
        setPageText(valueText, pagetext::formatPlain("%d", value));
    } else {
        if (icon != nullptr)
            icon->setVisible(false);
        setPageText(name, "---");
        setPageText(valueText, "---");
    }
    static const char* const kNormal[] = {"internal_scene_2_3.png", "internal_scene_2_1.png", "internal_scene_2_2.png"};
    static const char* const kPressed[] = {"internal_scene_2_7.png", "internal_scene_2_5.png",
                                           "internal_scene_2_7.png"};
    // Guards the two picture arrays, which have entries for classes 0 to 2 only; an empty slot or
    // another class gets the plain pictures.
    const bool known = row != nullptr && row->Class >= 0 && row->Class <= 2;
    const std::string normal = std::string("elements/a1/") + (known ? kNormal[row->Class] : "internal_scene_2.png");
    const std::string pressed = std::string("elements/a1/") + (known ? kPressed[row->Class] : "internal_scene_2_4.png");
    // Both frames must be in the cache, otherwise the button keeps the pictures it has. The normal
    // picture also serves for the disabled state.
    if (SpriteFrameCache::getInstance()->getSpriteFrameByName(normal) &&
        SpriteFrameCache::getInstance()->getSpriteFrameByName(pressed))
        button->loadTextures(normal, pressed, normal, ui::Widget::TextureResType::PLIST);
}

void CDiplomacyUI::openTechList(int side)
{
    // Kept in a member because the table's answer is handled in onTechChosen, which is not told
    // the side.
    m_techSide = side;
    CGameElementList* table = CGameElementList::getTechnologyList();
    if (table == nullptr)
        return;
    std::vector<int> ids;
    // Side 1 lists what the other camp could hand to the envoy's; the other side swaps the two
    // camps.
    if (side == 1)
        diplomacyvisit::collectTransferableTechs(m_target, envoyCamp(), ids);
    else
        diplomacyvisit::collectTransferableTechs(envoyCamp(), m_target, ids);
    const int current = side == 1 ? m_requestedTech : m_offeredTech;
    std::vector<void*> elements;
    std::vector<void*> preselected;
    // Ids without a row in the technology table are left out of the list.
    for (int id : ids)
        if (const TTechnology* row = CTechnologyTable::getInstance()->find(id)) {
            // The list holds plain void pointers, hence the cast; the elements are the table's own
            // rows, not copies.
            elements.push_back(const_cast<TTechnology*>(row));
            if (id == current)
                preselected.push_back(const_cast<TTechnology*>(row));
        }
    table->setResultDelegate(new galehold::CFunctionDelegate<CGameElementList*, int, int*>(
        [this](CGameElementList* list, int answer, int* keep) { onTechChosen(list, answer, keep); }));
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(kTechLayout, groups);
    CGameElementList::sortElements(elements, kTechSortColumn, true);
    table->openList(elements, groups, 1, &preselected, nullptr, 0, true, false, 0);
}

void CDiplomacyUI::onTechChosen(CGameElementList* table, int answer, int* keepOpen)
{
    if (keepOpen)
        *keepOpen = 0;
    // Cancelling or confirming without a selection keeps the technology chosen before.
    if (answer != CGameElementList::kConfirm || table == nullptr || table->getSelectedCount() == 0)
        return;
    const auto* row = static_cast<const TTechnology*>(table->getSelected(0));
    if (row == nullptr) {
        // A confirmed but null element asks for the table to stay open, overriding the 0 set at
        // the top.
        if (keepOpen)
            *keepOpen = 1;
        return;
    }
    (m_techSide == 1 ? m_requestedTech : m_offeredTech) = row->ID;
    // Runs after the id is stored, since the slots and the offer's worth are read from the
    // members.
    refreshTechExchangePage();
    updateChance();
}
