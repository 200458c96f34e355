/*
 * Shows one reward item as a picture and a line of text. showReward fills the panel and puts it on
 * the open-screen stack, and onOk clears the statement's reward count before hiding it. A closing
 * statement calls hideReward directly, which skips that reset.
 */
#include "gui/battle/CBattleRewardUI.h"

#include "gui/framework/CPublicLayer.h"
#include "common/FormatText.h"
#include "common/SoundManager.h"
#include "game/WarSpoils.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "gui/battle/CBattleStatementUI.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"

#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"

#include <new>

using namespace cocos2d;

namespace {

CBattleRewardUI* s_reward = nullptr;

} // namespace

CBattleRewardUI* CBattleRewardUI::getInstance()
{
    return screenSingleton(
        s_reward, [] { return new (std::nothrow) CBattleRewardUI(); },
        [](CBattleRewardUI* screen) { return screen->initScreen(); });
}

CBattleRewardUI* CBattleRewardUI::existing()
{
    return s_reward;
}

void CBattleRewardUI::destroyInstance()
{
    dropScreenSingleton(s_reward);
}

// Picture, line and OK button are all required; if one is missing the screen counts as failed and
// is not attached to the layer.
bool CBattleRewardUI::initScreen()
{
    if (!Layer::init())
        return false;
    setVisible(false);
    if (!loadDialogLayout(this, kScreenFile, kBackdropTag, m_backdrop, m_panel))
        return false;
    m_picture = dynamic_cast<ui::ImageView*>(m_panel->getChildByTag(kPictureTag));
    m_line = dynamic_cast<ui::Text*>(m_panel->getChildByTag(kLineTag));
    auto* ok = dynamic_cast<ui::Button*>(m_panel->getChildByTag(kOkTag));
    if (!m_picture || !m_line || !ok)
        return false;
    ok->addClickEventListener([this](Ref*) { onOk(); });
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

Node* CBattleRewardUI::okButton() const
{
    return m_panel ? m_panel->getChildByTag(kOkTag) : nullptr;
}

std::string CBattleRewardUI::line() const
{
    return m_line ? m_line->getString() : "";
}

void CBattleRewardUI::setRewardItem(int index)
{
    // The index selects from battlespoils::kRewardItems, so it is checked before the table is
    // read; -1, the statement's value for no reward, ends here.
    if (index < 0 || index > 6)
        return;
    const CGameItem* item = CGameItemManager::getInstance()->findItem(battlespoils::kRewardItems[index]);
    if (!item)
        return;
    char path[512] = "";
    item->getIconPath(path, sizeof path);
    m_picture->loadTexture(path, ui::Widget::TextureResType::LOCAL);
    char name[256] = "";
    char text[512];
    m_line->setString(formatText(text, sizeof text, "%s X1", item->getName(name, sizeof name)));
}

void CBattleRewardUI::showReward(int index)
{
    // Stored before the range check, so shownIndex can name an index whose picture was not loaded.
    m_index = index;
    setRewardItem(index);
    if (Node* spare = m_panel->getChildByTag(kSpareTag))
        spare->setVisible(false);
    if (getParent() == nullptr)
        CPublicLayer::getInstance()->addChild(this);
    showScreen(this, nullptr);
}

void CBattleRewardUI::onOk()
{
    SoundManager::getInstance()->playUISound(1);
    // Uses existing, so that pressing OK does not build a statement merely to reset its count.
    if (CBattleStatementUI* statement = CBattleStatementUI::existing())
        statement->setRewardCountText(0);
    hideReward();
}

// May be called while the screen is already hidden, as closeStatement does whenever the screen
// exists.
void CBattleRewardUI::hideReward()
{
    setVisible(false);
    removeOpenScreen(this);
}
