// The feature, profile and family, relations and biography pages of the general details screen.
#include "gui/generals/CGernalDetailsUI.h"

#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "common/SoundManager.h"
#include "world/CampaignInPlay.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "gui/elements/CGameElementList.h"
#include "gui/lists/CGenaralFeatureList.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/generals/ClanGenerations.h"
#include "gui/elements/ElementCellText.h"
#include "gui/generals/GernalDetailsRules.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/framework/RequiredNodes.h"
#include "gui/framework/StyleCodes.h"
#include "platform/CPlatformSdk.h"

#include "2d/CCLabel.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"
#include "ui/UIWidget.h"

#include <algorithm>

using namespace cocos2d;

namespace {

// Fills the pages about a general's person and relatives. The build functions collect the nodes
// once and add a portrait head to each relative slot; spouses, children, relations and sworn
// brothers share one set of slot arrays, each group at its own fixed range. A refresh clears its
// range, then writes the current general's relatives into it, cut to the places available. The
// buttons gather the matching relatives without that cut and open them in the shared list table,
// or open the family tree. The build functions must run before any refresh.
constexpr int kFeaturePage = 2;
constexpr int kProfilePage = 5;
constexpr int kRelationPage = 6;
constexpr int kBiographyPage = 7;
constexpr int kSpouseSlots = 3;
constexpr int kChildSlots = 5;
// Spouses and children follow each other without a gap: tags 20 to 22 are the spouses and 23 to 27
// the children.
constexpr int kFirstSpouseChild = 20;
// The first slot after 3 spouses, 5 children and the 13 places of the three relation groups: 3 + 5
// + 13 = 21.
constexpr int kSwornFirst = 21;
constexpr int kHeadTag = 9;
constexpr int kRelativeHeadKind = 5;
constexpr int kLanguageOneSpouse = 6;
constexpr int kBiographyLabel = 99;
constexpr int kRelativesTableKind = 1012;
constexpr int kRelationSortColumn = 149;
constexpr int kDeadState = CGeneral::kDead;

// Relation slots: tags 11..23 of the inner node, then the sworn brothers 30 and 31.
int relationTag(int slot)
{
    // Slot 8 is k 0 and gives tag 11, slot 20 gives tag 23, and slot 21 jumps to tag 30.
    const int k = slot - (kSpouseSlots + kChildSlots);
    return k < 13 ? 11 + k : 30 + (k - 13);
}

int currentYear()
{
    return campaignInPlay().year;
}

Node* innerOf(const RequiredNodes& nodes, Node* page, const std::string& path)
{
    return nodes.child(nodes.child(page, 1, path + ".1"), 1, path + ".1.1");
}

// The list is taken by value, so cutting it leaves the general's own list whole. Shorter lists
// pass unchanged, and any sorting must be done before this call.
std::vector<CGeneral*> takeFirst(std::vector<CGeneral*> list, std::size_t n)
{
    if (list.size() > n)
        list.resize(n);
    return list;
}

} // namespace

void CGernalDetailsUI::buildFamilyPages()
{
    const RequiredNodes nodes(kScreenFile);
    Node* holder = nodes.child(m_pages[kFeaturePage], 0, "2000.202.0");
    const Size size = holder->getContentSize();
    m_features = CGenaralFeatureList::create(0, 0, int(size.width), int(size.height), this);
    if (m_features == nullptr)
        nodes.fail("the feature list cannot be made");
    // With the anchor at zero the list's lower left corner sits on the holder's origin, and its
    // size then covers the holder.
    m_features->setAnchorPoint(Vec2::ZERO);
    holder->addChild(m_features);
    m_profileInner = innerOf(nodes, m_pages[kProfilePage], "2000.205");
    // Only a lookup, with nothing stored: refreshProfile walks to the same texts by tag and uses
    // them without a null check.
    for (int row = 0; row < gernaldetails::kProfileRows; ++row)
        nodes.as<ui::Text>(nodes.child(m_profileInner, row, "2000.205.1.1." + std::to_string(row)), 0,
                           "2000.205.1.1." + std::to_string(row) + ".0");
    // One loop serves both groups because slots and tags run on together, so slot 3, the first
    // child, is tag 23.
    for (int slot = 0; slot < kSpouseSlots + kChildSlots; ++slot) {
        const std::string path = "2000.205.1.1." + std::to_string(kFirstSpouseChild + slot);
        Node* node = nodes.child(m_profileInner, kFirstSpouseChild + slot, path);
        m_familySlots[std::size_t(slot)] = node;
        m_familyNames[std::size_t(slot)] = nodes.as<ui::Text>(node, 0, path + ".0");
        m_familyHeads[std::size_t(slot)] = CGeneralHead::createHead(kRelativeHeadKind);
        node->addChild(m_familyHeads[std::size_t(slot)], 9, kHeadTag);
    }
    // The three buttons share one handler, which tells them apart by tag.
    for (int tag = 50; tag <= 52; ++tag)
        nodes.as<ui::Button>(m_profileInner, tag, "2000.205.1.1." + std::to_string(tag))
            ->addClickEventListener([this](Ref* sender) { onFamilyButton(sender); });
    // Must come after the profile nodes are found, since it hides some of them.
    applyPlatformLanguage(CPlatformSdk::getInstance()->getLanguageId());
    for (int k = 0; k < 3; ++k)
        m_biography[std::size_t(k)] = nodes.as<ui::Widget>(m_pages[kBiographyPage], k, "2000.207." + std::to_string(k));
}

void CGernalDetailsUI::buildRelationSlots()
{
    const RequiredNodes nodes(kScreenFile);
    m_relationInner = innerOf(nodes, m_pages[kRelationPage], "2000.206");
    nodes.as<ui::Text>(nodes.child(m_relationInner, 10, "2000.206.1.1.10"), 0, "2000.206.1.1.10.0");
    // Continues the arrays that buildFamilyPages began, from slot 8 on, so the same clear and show
    // methods work for both pages.
    for (int slot = kSpouseSlots + kChildSlots; slot < kRelativeSlots; ++slot) {
        const int tag = relationTag(slot);
        // The sworn brothers' nodes are laid out differently: their name is child 1 and the head
        // takes tag 0, while elsewhere the name is child 0 and the head takes kHeadTag.
        const bool sworn = tag >= 30;
        const std::string path = "2000.206.1.1." + std::to_string(tag);
        Node* node = nodes.child(m_relationInner, tag, path);
        m_familySlots[std::size_t(slot)] = node;
        m_familyNames[std::size_t(slot)] = nodes.as<ui::Text>(node, sworn ? 1 : 0, path + (sworn ? ".1" : ".0"));
        m_familyHeads[std::size_t(slot)] = CGeneralHead::createHead(kRelativeHeadKind);
        node->addChild(m_familyHeads[std::size_t(slot)], 9, sworn ? 0 : kHeadTag);
    }
    for (int tag = 50; tag <= 54; ++tag)
        nodes.as<ui::Button>(m_relationInner, tag, "2000.206.1.1." + std::to_string(tag))
            ->addClickEventListener([this](Ref* sender) { onRelationButton(sender); });
}

// Hides nodes and never shows them again, so calling it later with another language does not bring
// them back.
void CGernalDetailsUI::applyPlatformLanguage(int language)
{
    // That language names one spouse only: its second and third spouse slots, the spouse table and the
    // profile row of column 34 are not shown.
    if (language == kLanguageOneSpouse)
        for (int tag : {10, 21, 22, 50})
            m_profileInner->getChildByTag(tag)->setVisible(false);
}

Node* CGernalDetailsUI::familyButton(int tag) const
{
    return m_profileInner->getChildByTag(tag);
}

void CGernalDetailsUI::refreshProfile()
{
    char buffer[1024];
    for (int row = 0; row < gernaldetails::kProfileRows; ++row) {
        auto* text = dynamic_cast<ui::Text*>(m_profileInner->getChildByTag(row)->getChildByTag(0));
        text->setString(getGeneralCellText(m_general, gernaldetails::profileColumn(row), buffer, int(sizeof buffer)));
        if (row == 3) {
            // The plain style is set first because the text node is reused; otherwise the style
            // for a general in poor health would stay on for the next one.
            applyTextStyle(text, 4);
            if (m_general->getHealthState() != 0)
                applyTextStyle(text, 21);
        }
    }
}

// Clears the user data along with the picture, so an empty head no longer points at the relative
// shown before.
void CGernalDetailsUI::clearRelativeSlot(int slot)
{
    m_familyNames[std::size_t(slot)]->setString("---");
    m_familyHeads[std::size_t(slot)]->setGeneral(nullptr, 0);
    m_familyHeads[std::size_t(slot)]->setUserData(nullptr);
    m_familyHeads[std::size_t(slot)]->setOverlayShown(false);
}

void CGernalDetailsUI::showRelativeHead(CGeneral* general, int slot)
{
    CGeneralHead* head = m_familyHeads[std::size_t(slot)];
    head->setGeneral(general, 0);
    // A plain pointer that the head does not own; it tells whoever handles the head which general
    // it stands for.
    head->setUserData(general);
    // Switched off before the test below, so the overlay of a dead relative does not carry over to
    // a living one.
    head->setOverlayShown(false);
    char name[256] = "";
    m_familyNames[std::size_t(slot)]->setString(general->getFullName(name, sizeof name));
    if (general->getPersonalState() == kDeadState)
        head->setOverlayShown(true);
}

void CGernalDetailsUI::refreshFamily()
{
    // All slots are cleared first because the new lists may be shorter than the last ones.
    for (int slot = 0; slot < kSpouseSlots + kChildSlots; ++slot)
        clearRelativeSlot(slot);
    const int year = currentYear();
    int slot = 0;
    for (CGeneral* spouse : takeFirst(gernaldetails::shownSpouses(*m_general, year), kSpouseSlots))
        showRelativeHead(spouse, slot++);
    // Children begin at slot 3 however many spouses were shown: with one spouse, slots 1 and 2
    // stay as dashes.
    slot = kSpouseSlots;
    for (CGeneral* child : takeFirst(gernaldetails::shownChildren(*m_general, year), kChildSlots))
        showRelativeHead(child, slot++);
}

void CGernalDetailsUI::refreshRelations()
{
    char buffer[1024];
    dynamic_cast<ui::Text*>(m_relationInner->getChildByTag(10)->getChildByTag(0))
        ->setString(getGeneralCellText(m_general, 36, buffer, int(sizeof buffer)));
    const int first = kSpouseSlots + kChildSlots;
    for (int slot = first; slot < kRelativeSlots; ++slot)
        clearRelativeSlot(slot);
    std::vector<CGeneral*> friends, enemies, mortal;
    m_general->collectBrotherCandidates(friends);
    m_general->collectEnemies(enemies);
    m_general->collectMortalEnemies(mortal);
    // The counts must add up to the 13 places before the sworn brothers: friends take slots 8 to
    // 12, enemies 13 to 17 and mortal enemies 18 to 20.
    const std::pair<std::vector<CGeneral*>*, int> groups[] = {{&friends, 5}, {&enemies, 5}, {&mortal, 3}};
    int slot = first;
    for (const auto& [list, count] : groups) {
        int k = 0;
        // Sorting comes before the cut, so the order by personal state decides who is left out of
        // a long list.
        for (CGeneral* g : takeFirst(gernaldetails::orderByPersonalState(*list), std::size_t(count)))
            showRelativeHead(g, slot + k++);
        // Moves on by the full count and not by the number shown, which keeps each group at its
        // own nodes when a list is short.
        slot += count;
    }
    int k = 0;
    for (CGeneral* brother : takeFirst(gernaldetails::orderByPersonalState(m_general->brother), 2))
        showRelativeHead(brother, kSwornFirst + k++);
}

void CGernalDetailsUI::refreshBiography()
{
    CLanguageManager* language = CLanguageManager::getInstance();
    std::string texts[3] = {language->getTextForKey(m_general->desc0.c_str()),
                            language->getTextForKey(m_general->desc1.c_str()),
                            language->getTextForKey(m_general->desc2.c_str())};
    const int id = m_general->getId();
    // For ids in this half-open range with a known father, the third text is replaced by a
    // sentence naming the father, worded by the general's sex.
    if (id >= CGeneral::kFirstCreatedId && id < CGeneral::kFirstSystemId && m_general->father != nullptr) {
        char father[256] = "";
        char line[512] = "";
        const char* format = language->getText(m_general->sex == 0 ? 5301 : 5302);
        texts[2] = formatText(line, sizeof line, format, m_general->father->getFullName(father, sizeof father));
    }
    Label* labels[3] = {};
    for (int k = 0; k < 3; ++k) {
        ui::Widget* block = m_biography[std::size_t(k)];
        block->ignoreContentAdaptWithSize(true);
        // The label is made anew on each refresh, so the former one must go or the texts would
        // pile up.
        block->removeChildByTag(kBiographyLabel, true);
        labels[k] = createGameLabel(1030, 24);
        labels[k]->setPosition(Vec2(30.f, -8.f));
        block->addChild(labels[k], 99, kBiographyLabel);
        applyTextStyle(labels[k], 4);
        labels[k]->setString(texts[k]);
    }
    // Stacks the blocks downwards once all label heights are known; block 0 stays where it is and
    // block 2 builds on the new place of block 1. With the upper block at 600, 40 high, and a
    // label of 100, the gap is 115 and the next block lands at 600 - 8 - 115 - 40 = 437. Short or
    // empty texts still get a gap of 35.
    for (int k = 1; k < 3; ++k) {
        ui::Widget* above = m_biography[std::size_t(k - 1)];
        const float gap = std::max(35.f, labels[k - 1]->getContentSize().height + 15.f);
        m_biography[std::size_t(k)]->setPositionY(above->getPositionY() - 8.f - gap - above->getContentSize().height);
    }
}

void CGernalDetailsUI::showRelativesTable(const std::vector<CGeneral*>& generals)
{
    CGameElementList* table = CGameElementList::getRelationList();
    if (table == nullptr)
        return;
    table->setResultDelegate(nullptr);
    // This is static state shared by the element lists, set before the columns and the sorting so
    // that whatever reads it there finds this general.
    CGameElementList::referenceGeneral = m_general;
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(kRelativesTableKind, groups);
    // The table takes untyped pointers; the rows are CGeneral pointers and the generals stay owned
    // elsewhere.
    std::vector<void*> rows(generals.begin(), generals.end());
    CGameElementList::sortElements(rows, kRelationSortColumn, true);
    table->openList(rows, groups, 1, nullptr, nullptr, 0, true, true, 2);
}

void CGernalDetailsUI::onFamilyButton(Ref* sender)
{
    SoundManager::getInstance()->playUISound(0);
    auto* button = dynamic_cast<Node*>(sender);
    if (button == nullptr || m_general == nullptr)
        return;
    const int year = currentYear();
    switch (button->getTag()) {
    case 50:
        // The whole list goes to the table, while the page itself stops at three spouses.
        showRelativesTable(gernaldetails::shownSpouses(*m_general, year));
        break;
    case 51:
        showRelativesTable(gernaldetails::shownChildren(*m_general, year));
        break;
    case 52:
        if (m_general->ancestors == nullptr)
            break;
        // The generations are assigned before the opener runs, so the tree finds them ready.
        // Without ancestors neither step happens.
        clan::assignClanGenerations(m_general->ancestors);
        if (familyTreeOpener)
            familyTreeOpener(m_general);
        break;
    default:
        break;
    }
}

void CGernalDetailsUI::onRelationButton(Ref* sender)
{
    SoundManager::getInstance()->playUISound(0);
    auto* button = dynamic_cast<Node*>(sender);
    if (button == nullptr || m_general == nullptr)
        return;
    const int year = currentYear();
    std::vector<CGeneral*> list;
    switch (button->getTag()) {
    case 50:
        // Brothers and the candidates of the next case pass the same year test that is used for
        // children; the enemy lists go in as collected.
        for (CGeneral* g : m_general->brother)
            if (gernaldetails::isShownChild(g, year))
                list.push_back(g);
        break;
    case 51:
        m_general->collectBrotherCandidates(list);
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [year](CGeneral* g) { return !gernaldetails::isShownChild(g, year); }),
                   list.end());
        break;
    case 52:
        m_general->collectEnemies(list);
        break;
    case 53:
        m_general->collectMortalEnemies(list);
        break;
    case 54:
        // The relation map holds ids, so an id without a general is skipped, as are generals not
        // in play, those not yet appeared and members of the same clan.
        for (const auto& [id, value] : m_general->getRelationMap()) {
            CGeneral* g = CGeneralManager::getInstance()->getGeneral(id);
            if (g != nullptr && g->getPersonalState() != CGeneral::kNotInPlay &&
                g->getPersonalState() != CGeneral::kNotAppeared && !g->isSameClan(m_general))
                list.push_back(g);
        }
        break;
    default:
        // Returns instead of breaking, so an unknown tag opens no table. A known button with no
        // matches still opens an empty one.
        return;
    }
    showRelativesTable(list);
}
