/*
 * Lets the player edit a private copy of the campaign's content switches and applies it in one go.
 * showContentList fills m_entries from the camp manager and draws the cells, clicks flip only
 * those entries, and onConfirm writes them back and brings generals and equipment tables into
 * line. Closing in another way leaves the campaign as it was, since the next opening reads the
 * entries afresh. Once an oshmere general is in play, the oshmere cell is locked and his roster is
 * no longer loaded or cleared.
 */
#include "gui/flow/CSelDLCUI.h"

#include "gui/framework/CPublicLayer.h"
#include "common/LanguageManager.h"
#include "common/SoundManager.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/WindowFit.h"
#include "world/CCampManager.h"

#include "base/CCConsole.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIText.h"

using namespace cocos2d;

namespace {

// Content bits and their name texts, in cell order.
constexpr TDLCInfo kContents[] = {{0, 72072, false}, {3, 80078, false}, {4, 80087, false}, {5, 81102, false}};
// These are content bits, not positions in the list: bit 3 sits in cell 1, which is kOshmereEntry.
constexpr int kOshmereBit = 3;
constexpr int kEquipmentBit = 5;

CSelDLCUI* s_selDLCUI = nullptr;

} // namespace

CSelDLCUI* CSelDLCUI::getInstance()
{
    // The reference of new keeps the screen for the rest of the run.
    return screenSingleton(
        s_selDLCUI, [] { return new (std::nothrow) CSelDLCUI(); },
        [](CSelDLCUI* screen) { return screen->initScreen(); });
}

// Removing the screen from its parent drops the parent's reference, and release drops the one from
// new. Clearing the pointer lets the next getInstance build a new screen.
void CSelDLCUI::destroyInstance()
{
    if (s_selDLCUI == nullptr)
        return;
    removeOpenScreen(s_selDLCUI);
    s_selDLCUI->removeFromParent();
    s_selDLCUI->release();
    s_selDLCUI = nullptr;
}

// Fails when the layout, the backdrop, the panel or the cell container is missing; the two buttons
// are optional. The screen joins the public layer as the last step, so a failed one is never
// attached there.
bool CSelDLCUI::initScreen()
{
    if (!Layer::init())
        return false;
    Node* root = loadScreenLayout(this, "seldlc_ui.csb");
    if (root == nullptr)
        return false;
    m_backdrop = root->getChildByTag(kBackdropTag);
    m_panel = root->getChildByTag(kPanelTag);
    if (m_backdrop == nullptr || m_panel == nullptr)
        return false;
    centerOnScreen(m_backdrop, true);
    centerOnScreen(m_panel, false);
    if (auto* cancel = dynamic_cast<ui::Button*>(m_panel->getChildByTag(kCancelTag)))
        cancel->addClickEventListener([this](Ref* sender) { onCancel(sender); });
    if (auto* confirm = dynamic_cast<ui::Button*>(m_panel->getChildByTag(kConfirmTag)))
        confirm->addClickEventListener([this](Ref* sender) { onConfirm(sender); });
    m_container = m_panel->getChildByTag(kContainerTag);
    if (m_container == nullptr)
        return false;
    setVisible(false);
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

bool CSelDLCUI::JudgeOshmereGeneralUsedState()
{
    CGeneralManager* generals = CGeneralManager::getInstance();
    // Both ends of the id range belong to the roster. Ids without a general are skipped, and the
    // first one with a city or a camp settles the answer.
    for (int id = CGeneralManager::kFirstRosterId; id <= CGeneralManager::kLastRosterId; ++id) {
        const CGeneral* general = generals->getGeneral(id);
        if (general != nullptr && (general->getCity() != nullptr || general->getCamp() != nullptr)) {
            log("JudgeOshmereGeneralUsedState");
            return true;
        }
    }
    return false;
}

// The order counts: the entries must exist before the cells are drawn, and the lock must come
// after updateAllCells, because that enables every cell it draws.
void CSelDLCUI::showContentList()
{
    if (getParent() == nullptr)
        CPublicLayer::getInstance()->addChild(this);
    InitDLCInfoList();
    updateAllCells();
    if (JudgeOshmereGeneralUsedState()) {
        if (ui::Button* locked = cell(kOshmereEntry))
            locked->setEnabled(false);
        if (ui::CheckBox* box = checkBox(kOshmereEntry))
            box->setEnabled(false);
    }
    // A new z-order is taken at each opening, since the screen is reused and others may have been
    // opened in between.
    setLocalZOrder(static_cast<int>(takeScreenZOrder()));
    setVisible(true);
    pushOpenScreen(this, this);
}

// Starts again from the bits of the campaign, which discards switches flipped but not confirmed
// the last time. The loop variable is a copy, so the constant table keeps its false values.
void CSelDLCUI::InitDLCInfoList()
{
    const CCampManager* camps = CCampManager::getInstance();
    m_entries.clear();
    for (TDLCInfo entry : kContents) {
        entry.m_bIsUse = camps->isDlcEnabled(entry.bit);
        m_entries.push_back(entry);
    }
    log("InitDLCInfoList m_bIsUse===%d", camps->isDlcEnabled(kOshmereBit) ? 1 : 0);
}

ui::Button* CSelDLCUI::cell(int index) const
{
    return m_container ? dynamic_cast<ui::Button*>(m_container->getChildByTag(index)) : nullptr;
}

ui::CheckBox* CSelDLCUI::checkBox(int index) const
{
    ui::Button* button = cell(index);
    return button ? dynamic_cast<ui::CheckBox*>(button->getChildByTag(1)) : nullptr;
}

// The cells are numbered from tag 0 without gaps; the first tag that has no button ends the loop.
void CSelDLCUI::updateAllCells()
{
    for (int index = 0; cell(index) != nullptr; ++index)
        UdpateSingleCell(index);
}

// Brings one cell in line with its entry and is run again after every toggle. A cell beyond the
// entries is left alone. addClickEventListener replaces the earlier listener, so repeated runs do
// not make one click count twice.
void CSelDLCUI::UdpateSingleCell(int index)
{
    ui::Button* button = cell(index);
    if (button == nullptr || index < 0 || index >= static_cast<int>(m_entries.size()))
        return;
    const TDLCInfo& entry = m_entries[static_cast<std::size_t>(index)];
    button->addClickEventListener([this](Ref* sender) { onCellClicked(sender); });
    button->setEnabled(true);
    if (auto* name = dynamic_cast<ui::Text*>(button->getChildByTag(0)))
        name->setString(CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(entry.nameTextId)));
    if (ui::CheckBox* box = checkBox(index)) {
        box->addClickEventListener([this](Ref* sender) { onCheckBoxEvent(sender); });
        box->setEnabled(true);
        box->setSelected(entry.m_bIsUse);
    }
}

// Flips the entry in m_entries only; the campaign's bit waits for onConfirm. The sound plays even
// for an index that matches no entry.
void CSelDLCUI::toggle(int index)
{
    SoundManager::getInstance()->playUISound(2);
    if (index < 0 || index >= static_cast<int>(m_entries.size()))
        return;
    TDLCInfo& entry = m_entries[static_cast<std::size_t>(index)];
    entry.m_bIsUse = !entry.m_bIsUse;
    UdpateSingleCell(index);
}

void CSelDLCUI::onCellClicked(Ref* sender)
{
    if (auto* node = dynamic_cast<Node*>(sender))
        toggle(node->getTag());
}

void CSelDLCUI::onCheckBoxEvent(Ref* sender)
{
    auto* node = dynamic_cast<Node*>(sender);
    // The check box has tag 1 in every cell, so the index must come from the tag of its parent,
    // the cell button.
    if (node != nullptr && node->getParent() != nullptr)
        toggle(node->getParent()->getTag());
}

// Applies the entries. With no oshmere general in play, switching the content on loads the
// generals and switching it off clears their slots; with one in play, neither happens. The
// equipment tables are loaded or cleared on every confirmation, whether or not that switch was
// changed.
void CSelDLCUI::onConfirm(Ref*)
{
    SoundManager::getInstance()->playUISound(0);
    CCampManager* camps = CCampManager::getInstance();
    CGeneralManager* generals = CGeneralManager::getInstance();
    bool oshmere = false;
    bool equipment = false;
    for (const TDLCInfo& entry : m_entries) {
        oshmere = entry.bit == kOshmereBit ? entry.m_bIsUse : oshmere;
        equipment = entry.bit == kEquipmentBit ? entry.m_bIsUse : equipment;
    }
    // Determined once, before any change, so that the loading and the clearing below follow the
    // same answer.
    const bool locked = JudgeOshmereGeneralUsedState();
    // The general file is read, and refused whole, before anything changes: a file that does not parse keeps
    // the campaign's bits and the list open.
    if (!locked && oshmere && generals->loadContentGenerals() == 0) {
        log("content list: the oshmere general file does not parse; nothing changed");
        return;
    }
    for (const TDLCInfo& entry : m_entries)
        camps->setDlcBit(entry.bit, entry.m_bIsUse);
    if (!locked && !oshmere)
        generals->clearRosterSlots();
    if (equipment)
        CGameItemManager::getInstance()->loadEquipmentTables();
    else
        CGameItemManager::getInstance()->clearEquipmentTables();
    close();
}

void CSelDLCUI::close()
{
    setVisible(false);
    removeOpenScreen(this);
}

void CSelDLCUI::onCancel(Ref*)
{
    close();
    SoundManager::getInstance()->playUISound(1);
}

// Closes without applying anything, like onCancel, but without its sound.
void CSelDLCUI::onMouseRightUp(EventMouse*, int)
{
    close();
}
