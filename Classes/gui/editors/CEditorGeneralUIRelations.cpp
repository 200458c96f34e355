// The general editor's relation pickers and removals: the family page's father, mother, spouses and children,
// the social page's sworn brothers, friends, hated persons and enemy. Who may be picked and how a choice is
// written on both sides are editor/RelationPickRules.
#include "gui/editors/CEditorGeneralUI.h"

#include "common/Delegate.h"
#include "common/SoundManager.h"
#include "editor/CPeopleDatabase.h"
#include "gui/elements/CGameElementList.h"

#include "ui/UIButton.h"
#include "ui/UIImageView.h"

using namespace cocos2d;
using relation_pick::Kind;

namespace {

constexpr int kRelationLayout = 1009;
constexpr int kMarkColumn = 622;
constexpr int kContentTag = 1000;
constexpr int kRemoveTag = 1;

struct RelationSlots {
    int page;
    int group;
    int slots; // 0: the group's own button stands for its one slot
    Kind kind;
};
constexpr RelationSlots kRelationSlots[] = {
    {5, 1, 0, Kind::Father},  {5, 2, 0, Kind::Mother}, {5, 3, 3, Kind::Spouse}, {5, 4, 12, Kind::Child},
    {6, 2, 2, Kind::Brother}, {6, 3, 8, Kind::Friend}, {6, 4, 8, Kind::Hated},  {6, 5, 1, Kind::Enemy},
};

bool onFamilyPage(Kind kind)
{
    return kind == Kind::Father || kind == Kind::Mother || kind == Kind::Spouse || kind == Kind::Child;
}

} // namespace

void CEditorGeneralUI::bindRelationPages()
{
    for (const RelationSlots& r : kRelationSlots) {
        const Kind kind = r.kind;
        for (int k = 0; k < std::max(r.slots, 1); ++k) {
            Node* slot = relationSlot(r.page, r.group, k);
            if (auto* face = dynamic_cast<ui::Widget*>(slot == nullptr ? nullptr : slot->getChildByTag(0))) {
                face->setTouchEnabled(true);
                face->addTouchEventListener([this, kind](Ref*, ui::Widget::TouchEventType type) {
                    if (type != ui::Widget::TouchEventType::ENDED)
                        return;
                    SoundManager::getInstance()->playUISound(0);
                    openRelationPicker(kind);
                });
            }
            // The parents' button sits on their group; every other slot has its own.
            Node* holder = r.slots == 0 ? childOfPage(r.page, r.group) : slot;
            if (auto* remove =
                    dynamic_cast<ui::Button*>(holder == nullptr ? nullptr : holder->getChildByTag(kRemoveTag)))
                remove->addClickEventListener([this, kind, k](Ref*) { onRelationButton(kind, k); });
        }
    }
}

Node* CEditorGeneralUI::childOfPage(int page, int group) const
{
    if (page < 0 || page >= kTabCount || m_tabPages[page] == nullptr)
        return nullptr;
    Node* content = m_tabPages[page]->getChildByTag(kContentTag);
    return content == nullptr ? nullptr : content->getChildByTag(group);
}

void CEditorGeneralUI::openRelationPicker(Kind kind)
{
    if (m_current == nullptr)
        return;
    CGameElementList* table = CGameElementList::getEditorList();
    if (table == nullptr)
        return;
    const relation_pick::Candidates candidates =
        relation_pick::collect(kind, *m_current, *CPeopleDatabase::getInstance());
    std::vector<void*> elements(candidates.listed.begin(), candidates.listed.end());
    const std::vector<void*> preselected(candidates.preselected.begin(), candidates.preselected.end());
    const std::vector<void*> marked(candidates.marked.begin(), candidates.marked.end());
    m_pickKind = kind;
    table->setResultDelegate(galehold::newDelegate(this, &CEditorGeneralUI::onRelationChosen));
    CGameElementList::sortElements(elements, kMarkColumn, true);
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(kRelationLayout, groups);
    table->openList(elements, groups, relation_pick::selectionLimit(kind, *m_current), &preselected, &marked, 0, true,
                    true, kPickerRowStyle);
}

void CEditorGeneralUI::onRelationChosen(CGameElementList* table, int button, int* keep)
{
    // The table closes itself after the answer, whatever it was.
    if (keep != nullptr)
        *keep = 0;
    if (button != CGameElementList::kConfirm || table == nullptr || table->getSelectedCount() <= 0 ||
        m_current == nullptr)
        return;
    std::vector<CPeopleRecord*> chosen;
    for (int k = 0; k < table->getSelectedCount(); ++k)
        if (auto* person = static_cast<CPeopleRecord*>(table->getSelected(k)))
            chosen.push_back(person);
    relation_pick::applyChoice(m_pickKind, *m_current, chosen, *CPeopleDatabase::getInstance());
    m_dirty = 1;
    refreshRelationPage(m_pickKind);
    updateApplyButtons();
}

void CEditorGeneralUI::onRelationButton(Kind kind, int row)
{
    SoundManager::getInstance()->playUISound(0);
    if (m_current == nullptr)
        return;
    // A parent's button picks while the parent is unknown and removes one that is set.
    const bool parent = kind == Kind::Father || kind == Kind::Mother;
    if (parent && (kind == Kind::Father ? m_current->father : m_current->mother) == nullptr) {
        openRelationPicker(kind);
        return;
    }
    removeRelation(kind, row);
}

void CEditorGeneralUI::removeRelation(Kind kind, int row)
{
    if (m_current == nullptr || !relation_pick::removeAt(kind, *m_current, row))
        return;
    m_dirty = 1;
    refreshRelationPage(kind);
    updateApplyButtons();
}

void CEditorGeneralUI::refreshRelationPage(Kind kind)
{
    if (onFamilyPage(kind))
        refreshFamilyPage();
    else
        refreshSocialPage();
}
