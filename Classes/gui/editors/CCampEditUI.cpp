#include "gui/editors/CCampEditUI.h"

#include "gui/editors/CCampFriendlyList.h"
#include "gui/framework/ListFeedback.h"
#include "gui/lists/ListRowCells.h"
#include "gui/framework/StyleCodes.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"

using namespace cocos2d;

namespace {

constexpr int kConfirmSound = 0;
constexpr int kListX = 20;
constexpr int kListY = 20;
constexpr int kListWidth = 1100;
constexpr int kListHeight = 600;

} // namespace

void CCampEditUI::initTabs(Node* panel)
{
    _panel = panel;
    _tabs.clear();
    _currentTab = kTechnologyTab;
    if (panel == nullptr)
        return;
    for (int tag : {kTechnologyTab, kRelationTab}) {
        auto* box = dynamic_cast<ui::CheckBox*>(panel->getChildByTag(tag));
        if (box == nullptr)
            continue;
        box->addEventListener([this](Ref* sender, ui::CheckBox::EventType type) { onTabEvent(sender, type); });
        _tabs.push_back(Tab{box, panel->getChildByTag(tag + kPageTagOffset)});
    }
    _relationList = CCampFriendlyList::create(kListX, kListY, kListWidth, kListHeight, nullptr);
    Node* relationPage = panel->getChildByTag(kRelationTab + kPageTagOffset);
    (relationPage != nullptr ? relationPage : panel)->addChild(_relationList);
    _relationList->setVisible(false);
}

void CCampEditUI::setEditedCamp(CCamp* camp)
{
    _editedCamp = camp;
    refreshCamp();
}

void CCampEditUI::refreshCamp()
{
    // The technology checks read the edited camp: with none there is nothing to show.
    if (_editedCamp == nullptr)
        return;
    refreshCampInfo(_panel);
    refreshTechChecks(_panel);
    selectTab(_currentTab);
}

void CCampEditUI::selectTab(int tab)
{
    _currentTab = tab;
    for (const Tab& entry : _tabs) {
        bool shown = entry.box->getTag() == tab;
        entry.box->setSelected(shown);
        applyWidgetStyle(entry.box);
        if (entry.page != nullptr)
            entry.page->setVisible(shown);
    }
    if (tab == kRelationTab) {
        refreshRelationList();
    } else if (_relationList != nullptr) {
        _relationList->clearItems();
    }
}

void CCampEditUI::onTabEvent(Ref* sender, ui::CheckBox::EventType)
{
    playListSound(kConfirmSound);
    auto* box = dynamic_cast<Node*>(sender);
    if (box == nullptr || box->getTag() == _currentTab)
        return;
    selectTab(box->getTag());
}

void CCampEditUI::setNodeShown(Node* node, bool shown)
{
    if (node != nullptr)
        node->setVisible(shown);
}

void CCampEditUI::refreshCampInfo(Node* panel)
{
    if (panel == nullptr || _editedCamp == nullptr)
        return;
    char name[256];
    setCellText(panel->getChildByTag(kCampNameTag), _editedCamp->getName(name, sizeof name));
}

void CCampEditUI::refreshTechChecks(Node* panel)
{
    Node* page = panel != nullptr ? panel->getChildByTag(kTechnologyTab + kPageTagOffset) : nullptr;
    if (page == nullptr || _editedCamp == nullptr)
        return;
    for (int tech = 0; tech < CCamp::kTechCount; ++tech) {
        if (auto* box = dynamic_cast<ui::CheckBox*>(page->getChildByTag(kTechCheckTag + tech)))
            box->setSelected(_editedCamp->hasTech(tech) != 0);
    }
}

void CCampEditUI::refreshRelationList()
{
    if (_editedCamp == nullptr || _relationList == nullptr)
        return;
    _relationList->setPairs(_editedCamp, CCampManager::getInstance()->getCampsInPlay());
}
