/*
 * Runs the page on which the player picks the head teacher and six aptitude teachers of his camp.
 * Each TeacherSlot holds a working choice, loaded from the camp by loadTeachers when the page
 * opens. A click on a head offers the capital's officers in a pick table, whose answer reaches
 * onTeacherChosen; a clear button empties its slot directly. Both routes redraw through
 * setSlotTeacher and then set frame button 0 by hasChanges. The camp is written in confirmPage,
 * which sends the whole row of slots as one order.
 */
#include "gui/buildings/CAcademyUI.h"

#include "ai/CampMonthDecisions.h"
#include "common/Delegate.h"
#include "common/SoundManager.h"
#include "game/orders/Officers.h"
#include "world/SettingFactor.h"
#include "general/CGeneral.h"
#include "gui/elements/CGameElementList.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/widgets/MyRichText.h"
#include "gui/pages/PageColumns.h"
#include "gui/framework/PageMarkup.h"
#include "gui/pages/PageSingleton.h"
#include "gui/pages/PageWidgets.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/pages/TabFrameMenus.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <algorithm>
#include <new>

using namespace cocos2d;

namespace {

constexpr int kHeadHolderTag = 1;
constexpr int kClearTag = 100;
constexpr int kFirstStarTag = 10;
constexpr int kNameTag = 20;
constexpr int kInfoTag = 21;
// The general column of the teacher's effective ability 28, shown and sorted by in the head teacher's slot.
constexpr int kAbilityColumn = 78;
// The aptitude columns of slots 1..6 (military, martial, strategy, administration, recruiting, diplomacy).
constexpr int kFirstAptitudeColumn = 127;
constexpr int kFirstTableLayout = 1020;
constexpr int kHeadStarStep = 19;
constexpr int kTeacherStarStep = 27;
constexpr const char* kStarLit = "elements/a1/public_24.png";
constexpr const char* kStarUnlit = "elements/a1/public_24_1.png";

CAcademyUI* s_academyUI = nullptr;

// Slot 0 goes by teaching, the others by their own aptitude: slot 1 gives column 127 + 1 = 128,
// slot 6 gives 133. The pick table is sorted by this column, and setSlotTeacher shows the same one
// in the slot.
int sortColumn(int slot)
{
    return slot == 0 ? kAbilityColumn : kFirstAptitudeColumn + slot;
}

} // namespace

CAcademyUI* CAcademyUI::getInstance()
{
    // The constructor is private, so the lambda that makes the page has to stand inside a member
    // of the class.
    return screenSingleton(
        s_academyUI, [] { return new (std::nothrow) CAcademyUI(); }, [](CAcademyUI* page) { return page->initPage(); });
}

void CAcademyUI::registerPage()
{
    registerTabPage<CAcademyUI>(true);
}

void CAcademyUI::unregisterPage()
{
    registerTabPage<CAcademyUI>(false);
}

void CAcademyUI::destroyInstance()
{
    dropScreenSingleton(s_academyUI);
}

bool CAcademyUI::initPage()
{
    if (!Layer::init())
        return false;
    m_root = loadScreenLayout(this, kScreenFile);
    if (m_root == nullptr)
        return false;
    for (int n = 0; n < kSlots; ++n)
        if (!buildSlot(n))
            return false;
    return true;
}

bool CAcademyUI::buildSlot(int n)
{
    TeacherSlot& slot = m_slots[static_cast<std::size_t>(n)];
    slot.index = n;
    // The panel's tag is the slot number; the click handlers read it back from the sender's
    // parents to learn which slot was meant.
    slot.panel = m_root->getChildByTag(n);
    Node* holder = slot.panel ? slot.panel->getChildByTag(kHeadHolderTag) : nullptr;
    auto* clear = slot.panel ? dynamic_cast<ui::Button*>(slot.panel->getChildByTag(kClearTag)) : nullptr;
    slot.head = holder ? CGeneralHead::createHead(4) : nullptr;
    if (slot.head == nullptr || clear == nullptr)
        return false;
    slot.head->setTag(0);
    slot.head->setClickCallback([this](Ref* sender) { onHeadClicked(sender); });
    holder->addChild(slot.head);
    clear->addClickEventListener([this](Ref* sender) { onClearClicked(sender); });
    // A star picture missing from the layout stays null here, and setSlotStars passes over it.
    for (int k = 0; k < 5; ++k)
        slot.stars[static_cast<std::size_t>(k)] =
            dynamic_cast<ui::ImageView*>(slot.panel->getChildByTag(kFirstStarTag + k));
    slot.name = dynamic_cast<ui::Text*>(slot.panel->getChildByTag(kNameTag));
    // A rich text keeps to one line: side by side the two figures ran out of the slot, under the next one.
    Node* area = slot.panel->getChildByTag(kInfoTag);
    if (area == nullptr)
        return false;
    // The info area is cut into two lines of half its height: info in the upper half, at y =
    // line.height, teaching in the lower one, at 0.
    const Size line(area->getContentSize().width, area->getContentSize().height / 2);
    for (MyRichText** rich : {&slot.info, &slot.teaching}) {
        Node* holder = Node::create();
        holder->setContentSize(line);
        holder->setPosition(Vec2(0, rich == &slot.info ? line.height : 0.f));
        area->addChild(holder);
        *rich = addPageRichText(holder, 1, 1, 22, Color4B(255, 255, 255, 255), Vec2(0, 0));
    }
    // Comes last because it writes to the head, the stars, the name and both rich texts made
    // above.
    setSlotTeacher(n, nullptr);
    return true;
}

CCamp* CAcademyUI::playerCamp()
{
    return CCampManager::getInstance()->getPlayerCamp();
}

// With a setting of 1, a value of 100 gives 100 / 19 = 5.26, so 5 stars, in slot 0, but 100 / 27 =
// 3.70, so 3, in the others. The fraction is cut off, not rounded. A zero or negative step gives
// no stars instead of a division by it.
int CAcademyUI::starsFor(int slot, int teachingValue)
{
    const float step = getSettingFactor(28, 1) * static_cast<float>(slot == 0 ? kHeadStarStep : kTeacherStarStep);
    if (step <= 0.f)
        return 0;
    return static_cast<int>(static_cast<float>(teachingValue) / step);
}

void CAcademyUI::setSlotStars(int n, int stars)
{
    for (int k = 1; k <= 5; ++k) {
        ui::ImageView* star = m_slots[static_cast<std::size_t>(n)].stars[static_cast<std::size_t>(k - 1)];
        if (star == nullptr)
            continue;
        star->loadTexture(k <= stars ? kStarLit : kStarUnlit, ui::Widget::TextureResType::PLIST);
        // A count above five lights all five; unearned stars are hidden.
        star->setVisible(k <= stars);
    }
}

void CAcademyUI::setSlotTeacher(int n, CGeneral* general)
{
    TeacherSlot& slot = m_slots[static_cast<std::size_t>(n)];
    slot.general = general;
    slot.head->setGeneral(general, 0);
    setSlotStars(n, 0);
    if (general == nullptr) {
        // The name's "---" says the slot is empty; a second one beside it would stand for nothing.
        setPageText(slot.name, "---");
        setPageMarkup(slot.info, "<codelist></codelist>");
        setPageMarkup(slot.teaching, "<codelist></codelist>");
        return;
    }
    setPageText(slot.name, pagetext::fullName(general));
    const auto pair = [&](int column) {
        std::string runs;
        pagetext::appendCode(runs, 1, pagetext::columnCaption(column) + " ");
        pagetext::appendCode(runs, 2, pagetext::cellText(general, column));
        return pagetext::codelist(runs);
    };
    setPageMarkup(slot.info, pair(n > 0 ? sortColumn(n) : kAbilityColumn));
    setPageMarkup(slot.teaching, n > 0 ? pair(kAbilityColumn) : "<codelist></codelist>");
    setSlotStars(n, starsFor(n, campdecisions::teachingValue(general, n)));
}

void CAcademyUI::loadTeachers()
{
    const CCamp* camp = playerCamp();
    for (int n = 0; n < kSlots; ++n)
        setSlotTeacher(n, camp ? camp->getTeacher(n) : nullptr);
    m_editedSlot = 0;
}

void CAcademyUI::open()
{
    loadTeachers();
    raisePage(this);
    setVisible(true);
}

bool CAcademyUI::hasChanges() const
{
    const CCamp* camp = playerCamp();
    // Pointers are compared slot by slot, so picking a new teacher and then putting the old one
    // back counts as no change. Without a camp, any filled slot is a change.
    for (int n = 0; n < kSlots; ++n)
        if (m_slots[static_cast<std::size_t>(n)].general != (camp ? camp->getTeacher(n) : nullptr))
            return true;
    return false;
}

void CAcademyUI::onHeadClicked(Ref* sender)
{
    SoundManager::getInstance()->playUISound(0);
    auto* head = dynamic_cast<Node*>(sender);
    Node* panel = head && head->getParent() ? head->getParent()->getParent() : nullptr;
    CCamp* camp = playerCamp();
    // A camp without a capital has no officers to offer: the click does nothing.
    CCity* capital = camp ? camp->getCapital() : nullptr;
    if (panel == nullptr || capital == nullptr || panel->getTag() < 0 || panel->getTag() >= kSlots)
        return;
    const int n = panel->getTag();
    // The table's callback carries no slot number, so the slot being edited is kept here for
    // onTeacherChosen.
    m_editedSlot = n;
    CGeneral* current = m_slots[static_cast<std::size_t>(n)].general;
    std::vector<void*> candidates;
    std::vector<void*> preselected;
    for (CGeneral* officer : capital->getOfficerList()) {
        if (officer == nullptr)
            continue;
        // An officer held by another slot is left out, going by the page's unconfirmed choices
        // rather than the camp's, so that he is not offered for a second post.
        const bool elsewhere = std::any_of(m_slots.begin(), m_slots.end(), [&](const TeacherSlot& other) {
            return other.index != n && other.general && other.general != current && other.general->id == officer->id;
        });
        if (elsewhere)
            continue;
        candidates.push_back(officer);
        if (officer == current)
            preselected.push_back(officer);
    }
    openPagePickTable(
        candidates, kFirstTableLayout + n, sortColumn(n), false, &preselected, 2,
        [this](CGameElementList* list, int answer, int* keepOpen) { onTeacherChosen(list, answer, keepOpen); });
}

void CAcademyUI::onTeacherChosen(CGameElementList* table, int answer, int*)
{
    if (answer == CGameElementList::kCancel || table == nullptr)
        return;
    // An answer with nothing selected yields null and empties the slot, whereas a cancel leaves it
    // as it was.
    CGeneral* chosen = table->getSelectedCount() > 0 ? static_cast<CGeneral*>(table->getSelected(0)) : nullptr;
    if (chosen == m_slots[static_cast<std::size_t>(m_editedSlot)].general)
        return;
    setSlotTeacher(m_editedSlot, chosen);
    setFrameButton(0, hasChanges() ? 1 : 0);
}

void CAcademyUI::onClearClicked(Ref* button)
{
    auto* node = dynamic_cast<Node*>(button);
    const int n = node && node->getParent() ? node->getParent()->getTag() : -1;
    if (n >= 0 && n < kSlots) {
        setSlotTeacher(n, nullptr);
        setFrameButton(0, hasChanges() ? 1 : 0);
    }
    SoundManager::getInstance()->playUISound(0);
}

void CAcademyUI::confirmPage(int)
{
    if (!hasChanges())
        return;
    // Teachers go in by slot order, 0 to 6, with null for an empty slot, so that the place in the
    // list equals the slot number.
    orders::TTeachersOrder order{playerCamp(), {}};
    for (const TeacherSlot& slot : m_slots)
        order.teachers.push_back(slot.general);
    orders::setTeachers(order);
    // Takes the slots from the camp again, so that the page shows what the order left there and
    // not what was asked for.
    loadTeachers();
    setFrameButton(0, hasChanges() ? 1 : 0);
}
