/*
 * Pairs two horses of the player's camp into a foal. Clicking a parent slot opens a selection
 * table, whose answer fills m_parents at the slot remembered in m_chosenSlot. breed() then draws
 * the foal, passes it to the breeding order and opens a question about paid care. The answer is
 * applied to the stall remembered in m_target, after which this screen closes and the ranch page
 * redraws its stalls. Both show() and close() empty the parent slots, so a half-made pairing is
 * not carried over to the next opening.
 */
#include "gui/buildings/CBreedingHourse.h"

#include "game/orders/Treasury.h"
#include "gui/framework/CPublicLayer.h"
#include "common/Delegate.h"
#include "common/GameRandom.h"
#include "common/SoundManager.h"
#include "general/CGameItem.h"
#include "general/CGeneralManager.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/buildings/CHorseRanchUI.h"
#include "gui/dialogs/CQueryMissionUI2.h"
#include "gui/framework/PageMarkup.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/WindowFit.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CampaignCounters.h"
#include "world/RecordsChanged.h"

#include <iterator>
#include <new>
#include <vector>

using namespace cocos2d;

namespace {

constexpr int kBreedingNameTag = 1;
constexpr int kEmptyText = 134;
constexpr int kCareText = 8174;
constexpr int kNoCareText = 71683;
constexpr int kFoalKindText = 71662;
constexpr int kBestCare = 10000;
constexpr int kGoodCare = 1000;
constexpr int kTableLayout = 2;
constexpr int kTableSortColumn = 407;
constexpr int kDefaultSpeaker = 9000;
// Offsets added to a parent's item id to form the foal's modeid: rollFoal uses this one for
// qualities 4 to 9 and the next one for quality 10.
constexpr int kYoungFoal = 99376;
constexpr int kYoungBestFoal = 99395;

// Chances of the qualities 10, 9, ..., 4 by the parents' grades, higher grade first.
struct QualityRow {
    int high;
    int low;
    int weights[7];
};
// Each row adds up to 100, so a weight reads as a percentage. The ten rows cover each pair of
// grades 1 to 4 with the higher grade first, and only rows with a grade-4 parent give quality 10 a
// weight above zero. Parents of grades 4 and 3 give quality 10, 9 or 8 with 9, 40 and 51 percent.
constexpr QualityRow kQualityRows[] = {
    {4, 4, {15, 35, 50, 0, 0, 0, 0}}, {4, 3, {9, 40, 51, 0, 0, 0, 0}},  {3, 3, {0, 45, 35, 20, 0, 0, 0}},
    {4, 2, {6, 10, 42, 42, 0, 0, 0}}, {4, 1, {3, 5, 35, 57, 0, 0, 0}},  {3, 2, {0, 15, 25, 35, 25, 0, 0}},
    {3, 1, {0, 10, 20, 30, 40, 0, 0}}, {2, 2, {0, 5, 10, 20, 35, 30, 0}}, {2, 1, {0, 0, 5, 25, 30, 40, 0}},
    {1, 1, {0, 0, 0, 10, 20, 30, 40}},
};
constexpr int kGoodPrefixes[] = {70024, 70025, 70026};
constexpr int kFairPrefixes[] = {70027, 70028, 70029, 70030};
constexpr int kPlainPrefixes[] = {70031, 70032, 70033};

CBreedingHourse* s_breedingHourse = nullptr;

// The array length goes in as the upper end of the draw, which must be exclusive for the result to
// stay a valid index.
template <std::size_t N> int drawPrefix(const int (&prefixes)[N])
{
    return prefixes[randomRange(0, static_cast<int>(N))];
}

// Without a camp, or when getIm() gives nobody, the general kDefaultSpeaker asks the care question
// instead.
CGeneral* officeSpeaker(const CCamp* camp)
{
    CGeneral* im = camp ? camp->getIm() : nullptr;
    return im ? im : CGeneralManager::getInstance()->getGeneral(kDefaultSpeaker);
}

} // namespace

CBreedingHourse* CBreedingHourse::getInstance()
{
    return screenSingleton(
        s_breedingHourse, [] { return new (std::nothrow) CBreedingHourse(); },
        [](CBreedingHourse* screen) { return screen->initScreen(); });
}

void CBreedingHourse::destroyInstance()
{
    dropScreenSingleton(s_breedingHourse);
}

// The level must match an entry exactly and is not rounded down: level 5 matches at k = 2 and
// gives grade 3, while level 6 matches nothing and gives grade 1.
int CBreedingHourse::horseGrade(int level)
{
    constexpr int kLevels[] = {1, 3, 5, 7};
    for (int k = 0; k < 4; ++k)
        if (kLevels[k] == level)
            return k + 1;
    return 1;
}

void CBreedingHourse::rollFoal(const CGameItem& first, const CGameItem& second, BreedingHorse& into)
{
    const int a = horseGrade(first.getLevel());
    const int b = horseGrade(second.getLevel());
    const int high = std::max(a, b);
    const int low = std::min(a, b);
    // The row for grades 1 and 1 is only a starting value: horseGrade stays within 1 to 4 and high
    // is never below low, so the loop finds the exact row.
    const QualityRow* row = &kQualityRows[std::size(kQualityRows) - 1];
    for (const QualityRow& candidate : kQualityRows)
        if (candidate.high == high && candidate.low == low)
            row = &candidate;
    // The drawn index counts down from the top: index 0 is quality 10, index 6 is quality 4. The
    // draws run quality, kind, parent, name prefix; reordering them changes which foal a given
    // random sequence produces.
    const int quality = 10 - weightedRandomIndex(row->weights, 7);
    // With the upper end exclusive, as in the index draws, the kind is 1 to 3; breed() adds it to
    // kFoalKindText to find the kind's text.
    into.type = randomRange(1, 4);
    if (quality == 10) {
        std::vector<const CGameItem*> best;
        if (a == 4)
            best.push_back(&first);
        if (b == 4)
            best.push_back(&second);
        // A quality-10 foal only comes of a grade-4 parent.
        const CGameItem* chosen = best.empty() ? &first : best[static_cast<std::size_t>(randomRange(0, int(best.size())))];
        into.modeid = chosen->id + kYoungBestFoal;
        into.namefrontid = 0;
    } else {
        const CGameItem* parents[] = {&first, &second};
        // Below quality 10 either parent may pass on its model, whatever its grade. A parent with
        // id 5 gives modeid 99381.
        into.modeid = parents[randomRange(0, 2)]->id + kYoungFoal;
        // Qualities 8 and 9 draw a good prefix, 5 to 7 a fair one and 4 a plain one.
        into.namefrontid = quality >= 8 ? drawPrefix(kGoodPrefixes)
                                        : quality >= 5 ? drawPrefix(kFairPrefixes) : drawPrefix(kPlainPrefixes);
    }
    into.lvl = quality;
    into.time = 0;
}

bool CBreedingHourse::initScreen()
{
    if (!Layer::init())
        return false;
    setVisible(false);
    Node* root = loadScreenLayout(this, kScreenFile);
    m_backdrop = root ? root->getChildByTag(kBackdropTag) : nullptr;
    m_panel = root ? root->getChildByTag(kPanelTag) : nullptr;
    if (m_backdrop == nullptr || m_panel == nullptr)
        return false;
    centerOnScreen(m_backdrop, true);
    centerOnScreen(m_panel, false);
    auto* breedButton = dynamic_cast<ui::Button*>(m_panel->getChildByTag(kBreedTag));
    auto* closeButton = dynamic_cast<ui::Button*>(m_panel->getChildByTag(kCloseTag));
    if (breedButton == nullptr || closeButton == nullptr)
        return false;
    breedButton->addClickEventListener([this](Ref*) {
        breed();
        SoundManager::getInstance()->playUISound(0);
    });
    closeButton->addClickEventListener([this](Ref*) {
        close();
        SoundManager::getInstance()->playUISound(1);
    });
    // The pictures carry the tags 1 and 2, and the click handler gets the same one-based number. A
    // missing picture has to fail the setup, because refresh() uses both m_slots entries without a
    // null check.
    for (int slot = 0; slot < 2; ++slot) {
        auto* picture = dynamic_cast<ui::ImageView*>(m_panel->getChildByTag(slot + 1));
        if (picture == nullptr)
            return false;
        picture->setTouchEnabled(true);
        picture->addClickEventListener([this, slot](Ref*) { onParentSlotClicked(slot + 1); });
        m_slots[static_cast<std::size_t>(slot)] = picture;
    }
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

void CBreedingHourse::show()
{
    // initScreen() has already attached the screen once; this attaches it again if it has been
    // taken off its layer since.
    if (getParent() == nullptr)
        CPublicLayer::getInstance()->addChild(this);
    m_parents = {};
    m_chosenSlot = -1;
    refresh();
    showScreen(this, this);
}

void CBreedingHourse::close()
{
    m_parents = {};
    m_chosenSlot = -1;
    records::noteChanged();
    closeScreen(this);
}

void CBreedingHourse::onMouseRightUp(EventMouse*, int)
{
    close();
    SoundManager::getInstance()->playUISound(1);
}

void CBreedingHourse::refresh()
{
    for (int slot = 0; slot < 2; ++slot) {
        ui::ImageView* picture = m_slots[static_cast<std::size_t>(slot)];
        auto* name = dynamic_cast<ui::Text*>(picture->getChildByTag(kBreedingNameTag));
        if (const CGameItem* horse = m_parents[static_cast<std::size_t>(slot)]) {
            char path[256] = "";
            picture->loadTexture(horse->getIconPath(path, sizeof path));
            char buffer[256] = "";
            if (name)
                name->setString(horse->getName(buffer, sizeof buffer));
        } else {
            picture->loadTexture(CHorseRanchUI::kStallPicture, ui::Widget::TextureResType::PLIST);
            if (name)
                name->setString(pagetext::text(kEmptyText));
        }
    }
}

// A stall counts as free while its modeid is below 1. The search stops at the ranch level or at
// kStalls, whichever is smaller, so at level 2 only stalls 0 and 1 are looked at.
int CBreedingHourse::freeStall()
{
    const int level = CHorseRanchUI::ranchLevel(CHorseRanchUI::ranchExperience());
    for (int k = 0; k < level && k < CHorseRanchUI::kStalls; ++k)
        if (CHorseRanchUI::stall(k).modeid < 1)
            return k;
    return -1;
}

void CBreedingHourse::onParentSlotClicked(int slot)
{
    SoundManager::getInstance()->playUISound(0);
    // Turns the one-based click number into an index. It is kept in a member because the table
    // answers later, through onParentChosen().
    m_chosenSlot = slot - 1;
    if (m_chosenSlot < 0 || m_chosenSlot > 1)
        return;
    CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    if (camp == nullptr)
        return;
    // Asked before the table opens, so that no parents are picked for a foal that has no place.
    // breed() searches again, since it needs the index itself.
    if (freeStall() < 0) {
        if (CCommonTalkUI* talk = CCommonTalkUI::getInstance()) {
            talk->setSpeakerByOffice(camp, 0);
            talk->setText(pagetext::formatTextPlain(kNoStallText).c_str());
            talk->show(nullptr, true);
        }
        return;
    }
    // 1 - m_chosenSlot swaps 0 and 1. If the other slot's horse is held twice or more it stays on
    // offer, so both m_parents entries may end up as the same pointer.
    const CGameItem* other = m_parents[static_cast<std::size_t>(1 - m_chosenSlot)];
    std::vector<void*> candidates;
    for (CampItemEntry& entry : camp->getItemList()) {
        if (entry.item == nullptr)
            continue;
        entry.item->setOwnerCamp(camp);
        // A horse held once cannot be both parents.
        if (entry.item->getType() != kHorseType || (entry.item == other && entry.count == 1))
            continue;
        candidates.push_back(entry.item);
    }
    std::vector<void*> preselected;
    if (CGameItem* own = m_parents[static_cast<std::size_t>(m_chosenSlot)])
        preselected.push_back(own);
    CGameElementList* table = CGameElementList::getEquipList();
    if (table == nullptr)
        return;
    table->setResultDelegate(new galehold::CFunctionDelegate<CGameElementList*, int, int*>(
        [this](CGameElementList* list, int answer, int* keepOpen) { onParentChosen(list, answer, keepOpen); }));
    CGameElementList::sortElements(candidates, kTableSortColumn, true);
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(kTableLayout, groups);
    table->openList(candidates, groups, 1, &preselected, nullptr, 0, true, true, -1);
}

void CBreedingHourse::onParentChosen(CGameElementList* table, int answer, int*)
{
    if (table == nullptr)
        return;
    // A cancelled or empty choice leaves the slot's earlier horse in place; the table is closed
    // either way.
    if (answer != CGameElementList::kCancel && table->getSelectedCount() > 0 && m_chosenSlot >= 0) {
        m_parents[static_cast<std::size_t>(m_chosenSlot)] = static_cast<CGameItem*>(table->getSelected(0));
        refresh();
    }
    table->closeList();
}

void CBreedingHourse::breed()
{
    CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    const int stallIndex = freeStall();
    CGameItem* first = m_parents[0];
    CGameItem* second = m_parents[1];
    if (camp == nullptr || first == nullptr || second == nullptr || stallIndex < 0)
        return;
    // Remembered for onCareAnswer(), which runs after the parents are cleared and must reach the
    // same stall.
    m_target = stallIndex;
    BreedingHorse& stall = CHorseRanchUI::stall(stallIndex);
    // The foal starts as a copy of the stall's record, so the fields rollFoal() does not set keep
    // the stall's values.
    BreedingHorse foal = stall;
    rollFoal(*first, *second, foal);
    orders::breedHorses({camp, {first, second}, &stall, &foal});
    // Cleared right after the order, which uses up the parents, so that the slots keep no pointers
    // to them.
    m_parents = {};
    CQueryMissionUI2* box = CQueryMissionUI2::getInstance();
    if (box == nullptr)
        return;
    box->show();
    box->setButtonStrings(pagetext::formatTextPlain(kCareText, kBestCare), pagetext::formatTextPlain(kCareText, kGoodCare),
                          pagetext::text(kNoCareText));
    char name[256] = "";
    itemNameById(0, CHorseRanchUI::grownHorseId(foal.modeid), name, sizeof name);
    box->setGeneralAndMarkup(officeSpeaker(camp),
                             pagetext::formatTextMarkup(kCareQueryText, pagetext::text(kFoalKindText + foal.type), name)
                                 .c_str());
    const int money = CHorseRanchUI::capitalMoney();
    // Each paid care is offered only if the capital can meet its price: with 5000 money the first
    // button is off and the second on. Declining is always possible.
    box->setButtonsEnabled(money > kBestCare - 1, money >= kGoodCare, true);
    box->setResultDelegate(galehold::newDelegate(this, &CBreedingHourse::onCareAnswer));
}

// Answers 1 and 2 pay for care and mark the foal with texunindex 2 or 1. Any other answer costs
// nothing and leaves the mark as it is; the screen closes in each case.
void CBreedingHourse::onCareAnswer(int answer)
{
    if (m_target >= 0) {
        BreedingHorse& foal = CHorseRanchUI::stall(m_target);
        if (answer == 1) {
            CHorseRanchUI::payFromCapital(kBestCare);
            foal.texunindex = 2;
        } else if (answer == 2) {
            foal.texunindex = 1;
            CHorseRanchUI::payFromCapital(kGoodCare);
        }
    }
    refresh();
    if (CQueryMissionUI2* box = CQueryMissionUI2::getInstance())
        box->hide();
    close();
    if (CHorseRanchUI* ranch = CHorseRanchUI::getInstance())
        ranch->refreshStalls();
}
