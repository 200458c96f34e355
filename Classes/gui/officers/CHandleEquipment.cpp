// The handle page's equipment mode: the marked items of an officer of the camp or of a captive it holds go
// into the storehouse, after a preview of the relation, loyalty, abilities, skills and effects they take.
#include "gui/officers/CHandleUI.h"

#include "common/Delegate.h"
#include "common/ElementColumns.h"
#include "common/FormatText.h"
#include "common/GameRandom.h"
#include "common/ReportLog.h"
#include "common/TextConvert.h"
#include "game/orders/Treasury.h"
#include "general/AbilityNames.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "general/ItemTraits.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/elements/ElementColumnRanges.h"
#include "gui/framework/PageMarkup.h"
#include "gui/lists/CGeneralListVertical.h"
#include "gui/pages/PageColumns.h"
#include "gui/widgets/CCampFlagIcon.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "gui/widgets/MyRichText.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "general/RelationRules.h"

#include <algorithm>
#include <cstdint>

using namespace cocos2d;

namespace {

constexpr int kEquipPanelTag = 77;
constexpr int kEquipListTag = 1;
constexpr int kEquipHolderTag = 2;
constexpr int kEquipEffectsTag = 1000;
constexpr int kEquipTakeAllTag = 1587;
constexpr int kEquipFirstSlotTag = 6000;
// As the other modes' lists, it ends below the row of mode boxes that its filter and table buttons would cover.
constexpr int kEquipListShrink = 120;
constexpr int kOwnOfficersText = 71477;
constexpr int kHeldCaptivesText = 5616;
constexpr int kEquipKindText = 2853;
constexpr int kEquipRelationText = 5177;
constexpr int kEquipLoyaltyColumn = 12;
constexpr int kEquipLostText = 71476;
constexpr int kConfiscateReportText = 5161;
constexpr int kConfiscateLossText = 5134;
constexpr int kLeaderAnswerText = 1726;
constexpr int kCaptiveAnswerText = 8793;
// The first of two answers in a row. confiscateEquipment adds the same 0 or 1 to this id and to
// kOfficerVoice, so text 2848 goes with voice 26 and the two pairs must stay in step.
constexpr int kOfficerAnswerText = 2847;
constexpr int kLeaderVoice = 6;
constexpr int kOfficerVoice = 25;
constexpr int kEquipReportKind = 2;
constexpr int kEffectViewFont = 28;
constexpr int kEffectViewLines = 500;
constexpr int kEffectViewSpacing = 8;
constexpr const char* kEquipNone = "---";
constexpr const char* kEffectNoFigure = "<codelist><code  ts=\"1\"  >%s   </code><code  ts=\"1\">%s</code></codelist>";
constexpr const char* kEffectFigure =
    "<codelist><code  ts=\"1\"  >%s   </code><code  ts=\"1\">%d %s </code><code  ts=\"21\">%d</code></codelist>";
constexpr const char* kEffectSkill = "<codelist><code  ts=\"54\" >%s   %s</code></codelist>";
constexpr const char* kEffectKind = "<codelist><code  ts=\"22\" >%s   %s</code></codelist>";

CCamp* equipCamp()
{
    return CCampManager::getInstance()->getPlayerCamp();
}

CGeneral* equipLeader()
{
    CCamp* camp = equipCamp();
    return camp ? camp->getLeader() : nullptr;
}

bool wearsAnything(const CGeneral* g)
{
    for (int k = 0; k < CGeneral::kEquipSlots; ++k)
        if (g->getEquippedItem(k) != nullptr)
            return true;
    return false;
}

int relationToPlayerLeader(const CGeneral* g)
{
    const CGeneral* leader = equipLeader();
    return leader ? g->getRelation(leader->getId()) : 0;
}

std::string equipArrow()
{
    char buffer[8] = "";
    return copyArrowSymbol(buffer, sizeof buffer);
}

// Ids below 1000 are summed, so the losses of several items on one figure share a line; the first
// record's value stands, since it is the general's present figure each time. Two items that give 5
// and 4 to ability 3 of a general at 80 become {3, 80, 9}, shown as 80 to 71. Ids from 1000 up are
// special effects, whose value is part of their text, so each keeps a record of its own.
void addRecord(std::vector<CHandleUI::EffectRecord>& records, int id, int value, int amount)
{
    if (id < 1000)
        for (CHandleUI::EffectRecord& record : records)
            if (record.id == id) {
                record.amount += amount;
                return;
            }
    records.push_back(CHandleUI::EffectRecord{id, value, amount});
}

} // namespace

// Finds the panel's nodes, creates the list and widgets and ties the clicks to the methods below.
// A missing node gives false and makes buildPage fail too, so showEquipmentEffects uses the
// widgets without null checks.
bool CHandleUI::buildEquipmentMode()
{
    Node* root = pageRoot();
    Node* listHolder = pageNodeAt(root, {kEquipPanelTag, kEquipListTag});
    Node* panel = pageNodeAt(root, {kEquipPanelTag, kEquipHolderTag});
    auto* takeAll = pageWidgetAt<ui::Button>(root, {kEquipPanelTag, kEquipTakeAllTag});
    Node* effectsHolder = panel ? panel->getChildByTag(kEquipEffectsTag) : nullptr;
    if (listHolder == nullptr || panel == nullptr || takeAll == nullptr || effectsHolder == nullptr)
        return false;
    m_equipmentList = createPageGeneralList(0, kEquipListShrink, this, listHolder, {});
    m_equipHead = CGeneralHead::createHead(4);
    m_equipFlag = CCampFlagIcon::create();
    m_equipName = dynamic_cast<ui::Text*>(panel->getChildByTag(2));
    m_effectView = MyRichScrollView2::create(effectsHolder->getContentSize());
    if (m_equipmentList == nullptr || m_equipHead == nullptr || m_equipFlag == nullptr || m_equipName == nullptr ||
        m_effectView == nullptr || panel->getChildByTag(0) == nullptr || panel->getChildByTag(1) == nullptr)
        return false;
    panel->getChildByTag(0)->addChild(m_equipHead);
    panel->getChildByTag(1)->addChild(m_equipFlag);
    const Color4B ink(243, 225, 182, 255);
    for (int n = 0; n < 2; ++n)
        if ((m_equipInfo[static_cast<std::size_t>(n)] =
                 addPageRichText(panel->getChildByTag(4 + n), 0, 1, 24, ink, Vec2(0, 0))) == nullptr)
            return false;
    // The six slots carry the tags 6000 to 6005, and a slot's place in m_equipSlots is the index
    // given to getEquippedItem. The listener takes k by value, as the loop variable is gone when a
    // click comes.
    for (int k = 0; k < 6; ++k) {
        auto* slot = dynamic_cast<ui::ImageView*>(panel->getChildByTag(kEquipFirstSlotTag + k));
        if (slot == nullptr)
            return false;
        m_equipSlots[static_cast<std::size_t>(k)] = slot;
        slot->addClickEventListener([this, k](Ref*) { onEquipmentSlot(k); });
    }
    m_effectView->setFontSize(kEffectViewFont);
    m_effectView->setMaxLines(kEffectViewLines);
    m_effectView->setItemSpacing(kEffectViewSpacing);
    m_effectView->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_effectView->setPosition(
        Vec2(effectsHolder->getContentSize().width / 2, effectsHolder->getContentSize().height / 2));
    effectsHolder->addChild(m_effectView);
    takeAll->addClickEventListener([this](Ref*) { markAllSlots(); });
    m_equipmentList->setShowItemIcons(true);
    m_equipmentList->setFilterDelegate(
        new galehold::CFunctionDelegate<int, void*>([this](int, void*) { fillEquipmentList(); }));
    m_equipmentList->setItemToggledDelegate(
        new galehold::CFunctionDelegate<void*>([this](void* g) { chooseGeneral(static_cast<CGeneral*>(g)); }));
    m_equipmentList->rowTextProvider = [this](void* g, int kind, std::vector<RichTextSegment>& out) {
        writeEquipmentRow(g, kind, out);
    };
    listHolder->addChild(m_equipmentList);
    return true;
}

// The filter value 0 takes officers and captives, 1 only the officers and 2 only the captives;
// fillEquipmentList registers its options with the same 1 and 2. The result goes city by city,
// with a city's officers ahead of its captives.
std::vector<CGeneral*> CHandleUI::equipmentCandidates(int filterValue) const
{
    std::vector<CGeneral*> out;
    CCamp* camp = equipCamp();
    if (camp == nullptr)
        return out;
    for (CCity* city : camp->getCities()) {
        if (city == nullptr)
            continue;
        if (filterValue == 0 || filterValue == 1)
            for (CGeneral* officer : city->getOfficerList())
                if (officer != nullptr && wearsAnything(officer))
                    out.push_back(officer);
        if (filterValue == 0 || filterValue == 2)
            for (CGeneral* captive : city->getCaptiveList())
                if (captive != nullptr && wearsAnything(captive))
                    out.push_back(captive);
    }
    return out;
}

void CHandleUI::fillEquipmentList()
{
    m_equipmentList->addFilterOption(pagetext::text(kOwnOfficersText), 1);
    m_equipmentList->addFilterOption(pagetext::text(kHeldCaptivesText), 2);
    // Index 0 is the unfiltered entry, for which the stored value is not read.
    const int filter = m_equipmentList->getFilterIndex() == 0 ? 0 : static_cast<int>(m_equipmentList->getFilterValue());
    std::vector<void*> listed;
    for (CGeneral* g : equipmentCandidates(filter))
        listed.push_back(g);
    // The 1 stands where the dismissal and captive lists pass kHandleAnyNumber: this mode works on
    // one general at a time, kept in m_chosenGeneral.
    CGameListVertical2::fillGameList(m_equipmentList, &listed, 1, nullptr, nullptr, false);
    // A refill drops the choice. The reset must come before the two calls below, as both the
    // confirm check and the effect view depend on m_chosenGeneral and the marks.
    resetEquipmentSlots();
    updateConfirmButton();
    showEquipmentEffects();
}

void CHandleUI::resetEquipmentSlots()
{
    m_chosenGeneral = nullptr;
    // Until buildEquipmentMode has stored the slots there is nothing to draw on, and
    // showEquipmentSlots would use a null slot.
    if (m_equipSlots[0] != nullptr)
        showEquipmentSlots(m_equipSlots, nullptr, {});
}

// The list asks for the text of a row piece by piece; kinds 0 and 1 are answered and others add
// nothing. Kind 0 tells officer from captive by the camp alone: a general of the player's camp is
// an own officer, anyone else listed a captive.
void CHandleUI::writeEquipmentRow(void* element, int kind, std::vector<RichTextSegment>& out) const
{
    auto* g = static_cast<CGeneral*>(element);
    if (g == nullptr)
        return;
    if (kind == 0)
        out.push_back(RichTextSegment{
            pagetext::formatMarkup("<codelist><code ts=\"13\">%s </code><code ts=\"5\">%s</code></codelist>",
                                   pagetext::text(kEquipKindText),
                                   pagetext::text(g->getCamp() == equipCamp() ? kOwnOfficersText : kHeldCaptivesText)),
            0, true});
    else if (kind == 1)
        out.push_back(RichTextSegment{
            pagetext::formatMarkup("<codelist><code ts=\"1\">%s </code><code ts=\"2\">%s    </code><code ts=\"1\">%s "
                                   "</code><code ts=\"2\">%d</code></codelist>",
                                   pagetext::columnCaption(kEquipLoyaltyColumn),
                                   pagetext::cellText(g, kEquipLoyaltyColumn), pagetext::text(kEquipRelationText),
                                   relationToPlayerLeader(g)),
            0, true});
}

// The empty marks make each choice start with no item marked. A null general works as no choice,
// with the slots drawn empty.
void CHandleUI::chooseGeneral(CGeneral* general)
{
    m_chosenGeneral = general;
    showEquipmentSlots(m_equipSlots, general, {});
    updateConfirmButton();
    showEquipmentEffects();
}

// The visibility of the mark is itself the record of what is marked; the confirm check, the
// preview and the order all come here for it. The item is asked for again, so a slot that has
// become empty does not count even while its mark is still visible.
bool CHandleUI::slotMarked(int slot) const
{
    if (slot < 0 || slot >= 6 || m_chosenGeneral == nullptr || m_chosenGeneral->getEquippedItem(slot) == nullptr)
        return false;
    const Node* mark = m_equipSlots[static_cast<std::size_t>(slot)]->getChildByTag(1);
    return mark != nullptr && mark->isVisible();
}

void CHandleUI::onEquipmentSlot(int slot)
{
    SoundManager::getInstance()->playUISound(0);
    if (m_chosenGeneral == nullptr || slot < 0 || slot >= 6 || m_chosenGeneral->getEquippedItem(slot) == nullptr)
        return;
    Node* mark = m_equipSlots[static_cast<std::size_t>(slot)]->getChildByTag(1);
    if (mark != nullptr)
        mark->setVisible(!mark->isVisible());
    updateConfirmButton();
    showEquipmentEffects();
}

// Sets marks and never clears them, so a second press changes nothing. It can ask for all six, as
// showEquipmentSlots shows a mark only where an item is worn.
void CHandleUI::markAllSlots()
{
    SoundManager::getInstance()->playUISound(0);
    if (m_chosenGeneral == nullptr)
        return;
    std::array<bool, 6> all{};
    all.fill(true);
    showEquipmentSlots(m_equipSlots, m_chosenGeneral, all);
    updateConfirmButton();
    showEquipmentEffects();
}

// Puts all losses into one list whose ids give both kind and order: -2 relation, -1 loyalty, 0 to
// 99 abilities, 100 to 999 skills, from 1000 up effects. Skill 7 gets id 107 and effect 12 id
// 1012. showEquipmentEffects splits the ids at the same bounds, so the two must change together.
std::vector<CHandleUI::EffectRecord> CHandleUI::equipmentEffects() const
{
    std::vector<EffectRecord> records;
    CGeneral* p = m_chosenGeneral;
    if (p == nullptr)
        return records;
    for (int k = 0; k < 6; ++k) {
        const CGameItem* item = slotMarked(k) ? p->getEquippedItem(k) : nullptr;
        if (item == nullptr)
            continue;
        const ItemTraits traits = itemTraitsOf(item);
        // Relation and loyalty get a record for every marked item, even with an amount of 0, so
        // both lines appear as soon as one item is marked.
        addRecord(records, -2, relationToPlayerLeader(p), itemRelationGain(traits, p));
        addRecord(records, -1, p->getLoyalty(), itemLoyaltyGain(traits, p));
        for (int row = 0; row < CGameItem::kRows; ++row)
            if (const int a = item->ability[row]; a >= 0)
                addRecord(records, a, p->getAbility(a), item->getAbilityBonus(row));
        for (int row = 0; row < CGameItem::kRows; ++row)
            if (const int a = item->skill[row]; a >= 0)
                addRecord(records, 100 + a, 0, 0);
        // Here 0 already means an empty row, while for abilities and skills 0 is a real index and
        // only negatives are empty. The array holds kRows kinds followed by kRows values, so the
        // value of row 1 stands at kRows + 1.
        for (int row = 0; row < CGameItem::kRows; ++row)
            if (const int a = item->effect[row]; a > 0)
                addRecord(records, 1000 + a, item->effect[CGameItem::kRows + row], 0);
    }
    // Stable, so effects of the same kind keep the order of the slots and rows they came from.
    std::stable_sort(records.begin(), records.end(),
                     [](const EffectRecord& a, const EffectRecord& b) { return a.id < b.id; });
    return records;
}

// The old rows go first, so a call without a general leaves the view empty. m_effectLines keeps
// the same markup that is given to the view.
void CHandleUI::showEquipmentEffects()
{
    m_effectView->clearRows();
    m_effectLines.clear();
    CGeneral* p = m_chosenGeneral;
    m_equipHead->setGeneral(p, 0);
    m_equipFlag->setCamp(p ? p->getCamp() : nullptr);
    m_equipFlag->setVisible(p != nullptr);
    showGeneralInfo(m_equipName, m_equipInfo[0], m_equipInfo[1], p);
    if (p == nullptr)
        return;
    // 1 is the player's leader, 0 an officer of his camp and 2 anyone else, here a captive. The
    // leader is tested first because he belongs to the camp as well.
    const int standing = p == equipLeader() ? 1 : p->getCamp() == equipCamp() ? 0 : 2;
    const std::string to = equipArrow();
    for (const EffectRecord& r : equipmentEffects()) {
        std::string line;
        if (r.id == -2) {
            const std::string label = pagetext::text(kEquipRelationText);
            line = standing == 1 ? pagetext::formatMarkup(kEffectNoFigure, label, kEquipNone)
                                 : pagetext::formatMarkup(kEffectFigure, label, r.value, to, r.value - r.amount);
        } else if (r.id == -1) {
            const std::string label = pagetext::columnCaption(kEquipLoyaltyColumn);
            // Only the shown figure is capped at 100; the loss is taken from the real one. Loyalty
            // 110 with a loss of 15 reads 100 to 95, and 8 with the same loss ends at 0. A
            // captive's line shows the same figure on both sides.
            const int v = std::min(r.value, 100);
            line = standing == 1 ? pagetext::formatMarkup(kEffectNoFigure, label, kEquipNone)
                   : standing == 2
                       ? pagetext::formatMarkup(kEffectFigure, label, v, to, v)
                       : pagetext::formatMarkup(kEffectFigure, label, v, to, std::max(0, r.value - r.amount));
        } else if (r.id < 100) {
            char name[128] = "";
            const char* label = getAbilityName(r.id, name, sizeof name);
            line = pagetext::formatMarkup(kEffectFigure, label ? label : "", r.value, to, r.value - r.amount);
        } else if (r.id < 1000) {
            char caption[128] = "";
            const char* skill = getColumnCaption(kFirstSkillColumn + r.id - 100, caption, sizeof caption);
            line = pagetext::formatMarkup(kEffectSkill, skill ? skill : "", pagetext::text(kEquipLostText));
        } else {
            char effect[256] = "";
            const char* words = effectText(r.id - 1000, r.value, effect, sizeof effect);
            line = pagetext::formatMarkup(kEffectKind, words ? words : "", pagetext::text(kEquipLostText));
        }
        m_effectLines.push_back(line);
        m_effectView->appendMarkup(line.c_str());
    }
}

// Collects the marked items, hands them to the order, reports the entries it returns and lets the
// general answer. The marks are read in full before the order runs, since slotMarked depends on
// the worn items the order takes away.
void CHandleUI::confiscateEquipment()
{
    CGeneral* p = m_chosenGeneral;
    CCamp* player = equipCamp();
    CGeneral* leader = equipLeader();
    if (p == nullptr || player == nullptr)
        return;
    std::vector<CGameItem*> taken;
    for (int k = 0; k < 6; ++k)
        if (slotMarked(k))
            taken.push_back(p->getEquippedItem(k));
    if (taken.empty())
        return;
    for (const orders::TConfiscated& confiscated : orders::confiscateEquipment({player, leader, p, taken})) {
        const int gain = confiscated.gain;
        CCamp* camp = p->getCamp();
        // A general who leads his own camp gets no report, nor does one without a valid camp. The
        // sign is dropped for the loss text: a gain of -6 is written as 6.
        if (CCamp::isValid(camp) && camp->getLeader() != p) {
            char loss[256] = "";
            formatText(loss, sizeof loss, pagetext::text(kConfiscateLossText), std::abs(gain));
            char line[1024] = "";
            formatText(line, sizeof line, pagetext::text(kConfiscateReportText), pagetext::fullName(p), loss);
            CReportLog::getInstance()->addReport(nullptr, kEquipReportKind, line, false);
        }
    }
    if (CCommonTalkUI* talk = CCommonTalkUI::getInstance()) {
        talk->setSpeaker(p);
        const int state = p->getPersonalState();
        if (p == leader) {
            talk->setText(pagetext::text(kLeaderAnswerText));
            p->playVoice(kLeaderVoice);
        } else if (state == CGeneral::kCaptiveInCity || state == CGeneral::kCaptiveInField) {
            talk->setText(pagetext::text(kCaptiveAnswerText));
        } else {
            const int r = randomBelow(2);
            talk->setText(pagetext::text(kOfficerAnswerText + r));
            p->playVoice(kOfficerVoice + r);
        }
        talk->show(nullptr, true);
    }
    // Event 1 re-enters the mode without the click sound. That refills the list, so a general left
    // with nothing to take drops out of it, and clears the choice and the marks.
    onModeBox(modeBox(kEquipmentMode), 1);
}
