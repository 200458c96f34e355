/*
 * Puts the base item editor to work on items in play through mirrors, one TItemTemplate per game
 * item at the same index. The base screen edits the current mirror, and beforeRefresh copies it
 * into its item. m_snapshot, the mirror's state when it became current, serves to undo edits and
 * to tell whether anything changed. The vectors must stay paired and unresized while the screen is
 * open, since items are found by mirror address.
 */
#include "gui/editors/CEditorGameItemUI.h"

#include "editor/ItemEditing.h"
#include "game/orders/CampaignEdits.h"
#include "editor/ItemTemplateOrders.h"
#include "general/CGameItem.h"
#include "gui/editors/EditorWidgets.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/ScreenSingleton.h"

#include "ui/UIButton.h"

using namespace cocos2d;
using editorwidgets::enable;
using editorwidgets::playUI;

namespace {

CEditorGameItemUI* s_editorGameItemUI = nullptr;

void showNode(Node* parent, int tag, bool on)
{
    if (Node* node = parent == nullptr ? nullptr : parent->getChildByTag(tag))
        node->setVisible(on);
}

} // namespace

CEditorGameItemUI* CEditorGameItemUI::getInstance()
{
    return screenSingleton(
        s_editorGameItemUI, [] { return new (std::nothrow) CEditorGameItemUI(); },
        [](CEditorGameItemUI* screen) { return screen->initGameScreen(); });
}

CEditorGameItemUI* CEditorGameItemUI::existing()
{
    return s_editorGameItemUI;
}

// The base initScreen has to come first, as it finds the card and panel adjusted here.
bool CEditorGameItemUI::initGameScreen()
{
    if (!initScreen())
        return false;
    m_editsTemplates = false;
    table = nullptr;
    listPath.clear();
    if (auto* name = dynamic_cast<ui::Button*>(m_card->getChildByTag(1702))) {
        name->setVisible(false);
        // A widget keeps one click listener, so this replaces any set earlier and leaves the
        // button with only its sound.
        name->addClickEventListener([](Ref*) { playUI(0); });
    }
    for (int row : {1485, 1501})
        for (int tag : {1, 2})
            if (Node* r = m_card->getChildByTag(row))
                enable(dynamic_cast<ui::Button*>(r->getChildByTag(tag)), false);
    for (int tag : {kNewTag, kDeleteTag, kSaveTag, kRevertTag, 3392})
        showNode(m_panel, tag, false);
    showNode(m_panel, kGameButtonsTag, true);
    showNode(m_panel, 275, true);
    Node* buttons = m_panel->getChildByTag(kGameButtonsTag);
    if (auto* revert = dynamic_cast<ui::Button*>(buttons == nullptr ? nullptr : buttons->getChildByTag(kGameRevertTag)))
        revert->addClickEventListener([this](Ref*) { onRevertClicked(); });
    if (auto* done = dynamic_cast<ui::Button*>(buttons == nullptr ? nullptr : buttons->getChildByTag(kDoneTag)))
        done->addClickEventListener([this](Ref*) { onDoneClicked(); });
    return true;
}

void CEditorGameItemUI::show(const std::vector<CGameItem*>& items, CGameItem* current)
{
    // Null items are left out of both vectors, which keeps them paired: A, null, B gives A and B
    // at 0 and 1.
    m_gameItems.clear();
    m_mirrors.clear();
    for (CGameItem* item : items)
        if (item != nullptr) {
            m_gameItems.push_back(item);
            m_mirrors.push_back(orders::editableFieldsOf(*item));
        }
    std::vector<TItemTemplate*> mirrors;
    TItemTemplate* currentMirror = nullptr;
    // Addresses are taken in a second loop because push_back can move the mirrors while the vector
    // grows.
    for (std::size_t k = 0; k < m_mirrors.size(); ++k) {
        mirrors.push_back(&m_mirrors[k]);
        if (m_gameItems[k] == current)
            currentMirror = &m_mirrors[k];
    }
    // The page last shown stays shown.
    openOnItems(mirrors, currentMirror, false);
}

// Compares addresses, so two mirrors with equal fields stay distinct; null or a foreign pointer
// gives -1.
int CEditorGameItemUI::indexOf(const TItemTemplate* mirror) const
{
    for (std::size_t k = 0; k < m_mirrors.size(); ++k)
        if (&m_mirrors[k] == mirror)
            return int(k);
    return -1;
}

CGameItem* CEditorGameItemUI::currentGameItem() const
{
    const int k = indexOf(m_current);
    return k < 0 ? nullptr : m_gameItems[std::size_t(k)];
}

void CEditorGameItemUI::beforeRefresh()
{
    if (CGameItem* item = currentGameItem())
        orders::applyItemFields(*item, *m_current);
}

std::string CEditorGameItemUI::listLabel(void* item) const
{
    const int k = indexOf(static_cast<const TItemTemplate*>(item));
    if (k < 0)
        return {};
    char name[256];
    // Built into a std::string before the local buffer goes away.
    return m_gameItems[std::size_t(k)]->getName(name, sizeof name);
}

void CEditorGameItemUI::selectItem(void* item)
{
    if (m_current == nullptr)
        return;
    // Checked before the restore, so an unknown pointer costs no edits. Choosing the current item
    // again does discard them.
    const int k = indexOf(static_cast<const TItemTemplate*>(item));
    if (k < 0)
        return;
    // The item left goes back to how it was when it became current.
    *m_current = m_snapshot;
    // Must run while m_current is still the item left: a value raised from 10 to 15 goes back to
    // 10 in the game item too.
    beforeRefresh();
    makeCurrent(&m_mirrors[std::size_t(k)]);
    refreshAll();
}

void CEditorGameItemUI::onRevertClicked()
{
    playUI(0);
    if (m_current != nullptr)
        *m_current = m_snapshot;
    refreshAll();
}

void CEditorGameItemUI::onCloseClicked()
{
    finish(1);
}

void CEditorGameItemUI::onDoneClicked()
{
    finish(0);
}

void CEditorGameItemUI::finish(int sound)
{
    playUI(sound);
    // Compares values, so a change made and then undone by hand does not mark the campaign. The
    // current item is enough, as those left were restored.
    if (m_current != nullptr && !item_edit::sameEditableFields(*m_current, m_snapshot))
        orders::markCampaignEdited();
    releaseChoices();
    setVisible(false);
    if (m_closeCallback)
        m_closeCallback();
    removeOpenScreen(this);
}
