/*
 * Turns an enemy march and a city into a question with two or three answer buttons, and the
 * pressed button into an FWQ code for the query delegate. setFight fills in the message, picture
 * and buttons, and showAlert raises the result. Letting the march come or giving the city up
 * reports at once; sending a force goes through the dispatch screen, and the code follows when
 * that returns its troops. City and march are kept as plain pointers between these steps, so both
 * must outlive the question. The mode can change the wording, so setMode belongs before setFight.
 */
#include "gui/battle/CFightAlertNotifyUI.h"

#include "battlefield/CBattleFieldInfoManager.h"
#include "gui/framework/CPublicLayer.h"
#include "city/CMilitaryUI.h"
#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "game/CTurnBased.h"
#include "general/CWork.h"
#include "general/CGeneral.h"
#include "general/CTroops.h"
#include "game/orders/CityAbandonment.h"
#include "gui/elements/CGameElementList.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/battle/TroopsDetails.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"

#include <new>

using namespace cocos2d;

namespace {

CFightAlertNotifyUI* s_fightAlert = nullptr;

constexpr const char* kPassingPicture = "elements/a1/new_battlefield_29_1.png";
constexpr const char* kSiegePicture = "elements/a1/new_battlefield_29.png";
// From left to right: send force, let come, abandon. The two-button row leaves out the last and
// places the other two afresh.
constexpr float kThreeButtonsX[3] = {747.17f, 959.81f, 1172.45f};
constexpr float kTwoButtonsX[2] = {852.83f, 1070.78f};
constexpr int kTroopsSortColumn = 559;
constexpr int kTroopsColumns = 39;

const char* alertText(int id)
{
    return CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(id));
}

} // namespace

CFightAlertNotifyUI* CFightAlertNotifyUI::getInstance()
{
    return screenSingleton(
        s_fightAlert, [] { return new (std::nothrow) CFightAlertNotifyUI(); },
        [](CFightAlertNotifyUI* screen) { return screen->initScreen(); });
}

CFightAlertNotifyUI* CFightAlertNotifyUI::existing()
{
    return s_fightAlert;
}

void CFightAlertNotifyUI::destroyInstance()
{
    dropScreenSingleton(s_fightAlert);
}

CFightAlertNotifyUI::~CFightAlertNotifyUI() = default;

bool CFightAlertNotifyUI::initScreen()
{
    if (!Layer::init())
        return false;
    // Building the screen does not show it; showAlert does that once setFight has filled it.
    setVisible(false);
    if (!loadDialogLayout(this, kScreenFile, kBackdropTag, m_backdrop, m_panel))
        return false;
    Node* messageHost = m_panel->getChildByTag(kMessageTag);
    m_buttonRow = m_panel->getChildByTag(kButtonRowTag);
    m_picture = dynamic_cast<ui::ImageView*>(m_panel->getChildByTag(kPictureTag));
    auto* enemy = dynamic_cast<ui::Button*>(m_panel->getChildByTag(kEnemyButtonTag));
    // Checked once here, so setFight can use the picture and the message without testing them
    // again.
    if (!messageHost || !m_buttonRow || !m_picture || !enemy)
        return false;
    m_message = MyRichScrollView2::create(messageHost->getContentSize());
    if (m_message == nullptr)
        return false;
    m_message->defaults().colour = Color4B(0, 0, 0, 255);
    m_message->defaults().outline = false;
    m_message->defaults().outlineColour = Color4B(0, 0, 0, 255);
    m_message->setFontSize(28);
    m_message->setAnchorPoint(Vec2::ZERO);
    m_message->setScrollBarEnabled(false);
    m_message->setBackGroundColorType(ui::Layout::BackGroundColorType::NONE);
    messageHost->addChild(m_message);
    // All three answer buttons must exist, since layoutButtons uses them unchecked. They share one
    // handler and are told apart by tag.
    for (int tag : {kSendForce, kLetCome, kAbandon}) {
        ui::Button* answerButton = button(tag);
        if (answerButton == nullptr)
            return false;
        answerButton->addClickEventListener([this](Ref* sender) { onButton(sender); });
    }
    enemy->addClickEventListener([this](Ref* sender) { onEnemyTroops(sender); });
    // Joined to the layer last, so a screen that fails a step above is not attached.
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

// Null while the button row is unresolved, when no child has the tag, or when that child is not a
// button.
ui::Button* CFightAlertNotifyUI::button(int tag) const
{
    return m_buttonRow ? dynamic_cast<ui::Button*>(m_buttonRow->getChildByTag(tag)) : nullptr;
}

void CFightAlertNotifyUI::setQueryDelegate(galehold::IDelegate1<int>* delegate)
{
    m_queryDelegate.reset(delegate);
}

void CFightAlertNotifyUI::setMode(unsigned mode)
{
    // A negative argument becomes a huge unsigned value and is turned away too, so m_mode stays 0
    // or 1.
    if (mode <= 1)
        m_mode = static_cast<int>(mode);
}

void CFightAlertNotifyUI::setCaption(int tag, int textId)
{
    ui::Button* answerButton = button(tag);
    auto* caption = answerButton ? dynamic_cast<ui::Text*>(answerButton->getChildByTag(0)) : nullptr;
    if (caption)
        caption->setString(alertText(textId));
}

// The screen is reused from one question to the next, so both cases set the abandon button's
// position as well as its visibility.
void CFightAlertNotifyUI::layoutButtons(bool threeButtons)
{
    ui::Button* abandon = button(kAbandon);
    if (threeButtons) {
        button(kSendForce)->setPosition(Vec2(kThreeButtonsX[0], kButtonY));
        button(kLetCome)->setPosition(Vec2(kThreeButtonsX[1], kButtonY));
        abandon->setPosition(Vec2(kThreeButtonsX[2], kButtonY));
        abandon->setVisible(true);
        return;
    }
    button(kSendForce)->setPosition(Vec2(kTwoButtonsX[0], kButtonY));
    button(kLetCome)->setPosition(Vec2(kTwoButtonsX[1], kButtonY));
    abandon->setPosition(Vec2(kParked, kParked));
    abandon->setVisible(false);
}

// City and work may each be null: names fall back to "---", soldiers and days to 0. A query kind
// other than 0 or 1 leaves the picture and the buttons of the last question in place.
void CFightAlertNotifyUI::setFight(CCity* city, CWork* work, int queryKind)
{
    m_city = city;
    m_work = work;
    m_queryKind = queryKind;
    const CTroops* troops = work ? &work->troops : nullptr;
    const CGeneral* general = work ? work->getGeneral() : nullptr;
    // The estimate takes whole coordinates, got by dividing the position by 36: a posx of 400
    // gives 11. A march without a general is estimated with no camp.
    const int days = work && city ? CBattleFieldInfoManager::getInstance()->estimateMarchDays(
                                        general ? general->getCamp() : nullptr, work->posx / 36, work->posy / 36, city)
                                  : 0;
    char leaderName[128] = "---";
    if (troops && troops->getLeader())
        troops->getLeader()->getFullName(leaderName, sizeof leaderName);
    const int soldiers = troops ? troops->getSoldierCount() : 0;
    const char* cityName = city ? city->getName() : "---";
    char line[1024] = "";
    bool written = true;
    // The argument order belongs to the text: 550 gets the city before the soldiers, 8794 the
    // soldiers before the city, and 2222 gets no days. Whoever changes an id must check the
    // argument list with it.
    if (campaignInPlay().battleWork != nullptr) {
        if (m_mode == 0)
            formatText(line, sizeof line, alertText(550), leaderName, cityName, soldiers, days);
        else if (m_mode == 1)
            formatText(line, sizeof line, alertText(8794), leaderName, soldiers, cityName, days);
        else
            written = false;
    } else if (days != 0 && queryKind == 0) {
        formatText(line, sizeof line, alertText(8794), leaderName, soldiers, cityName, days);
    } else {
        formatText(line, sizeof line, alertText(2222), leaderName, soldiers, cityName);
    }
    if (written) {
        m_messageText = line;
        m_message->clearRows();
        m_message->appendMarkup(line);
    }
    if (queryKind == 0) {
        m_picture->loadTexture(kPassingPicture, ui::Widget::TextureResType::PLIST);
        const CCamp* owner = city ? city->getCityOwner() : nullptr;
        // A city without an owner, or no city at all, also gets the three-button row.
        layoutButtons(!(owner && owner->getCapital() == city));
        setCaption(kSendForce, 1641);
        setCaption(kLetCome, 6016);
    } else if (queryKind == 1) {
        m_picture->loadTexture(kSiegePicture, ui::Widget::TextureResType::PLIST);
        layoutButtons(false);
        // Text 6016 stands on the let-come button for kind 0 and on the send-force button here, so
        // a press has to be read from the tag, as answer does, and not from the caption.
        setCaption(kSendForce, 6016);
        setCaption(kLetCome, 71346);
    }
}

void CFightAlertNotifyUI::showAlert()
{
    // A test or a program end may have dropped the shared layer; the screen goes onto the one in use.
    if (getParent() == nullptr)
        CPublicLayer::getInstance()->addChild(this);
    // A new order is taken at each showing, so an alert brought back after the dispatch screen is
    // placed anew.
    setLocalZOrder(static_cast<int>(takeScreenZOrder()));
    setVisible(true);
}

void CFightAlertNotifyUI::hideAlert()
{
    setVisible(false);
}

void CFightAlertNotifyUI::onButton(Ref* sender)
{
    if (auto* node = dynamic_cast<Node*>(sender))
        answer(node->getTag());
}

void CFightAlertNotifyUI::report(int code)
{
    // The answer may show the next alert, which installs its own delegate.
    m_queryDelegate.call(code);
}

void CFightAlertNotifyUI::answer(int tag)
{
    switch (tag) {
    case kSendForce: {
        CMilitaryUI* dispatch = CMilitaryUI::getInstance();
        if (dispatch == nullptr)
            return;
        // The dispatch screen gets the fight, the receiver of its result and its close action
        // before it is shown. Nothing is reported at this point; onDispatchResult does that.
        dispatch->prepareCounterAttack(m_city, m_work, m_queryKind);
        dispatch->setResultDelegate(galehold::newDelegate(this, &CFightAlertNotifyUI::onDispatchResult));
        // Cancelled, the dispatch answers nothing and the question stands again.
        dispatch->setCloseReturn([] {
            if (CFightAlertNotifyUI* alert = CFightAlertNotifyUI::getInstance())
                alert->showAlert();
        });
        dispatch->show();
        return;
    }
    case kLetCome:
        report(FWQ_NO_RESISTANCE);
        return;
    case kAbandon:
        report(FWQ_ABANDON);
        abandonCity(m_city);
        return;
    default:
        return;
    }
}

// Ends the send-force path. A count above 0 reports FWQ_RESIST; an empty force brings the alert
// back and reports FWQ_NO_FORCE_SENT. The alert is raised before that report, so whatever the
// delegate does to the screen comes last.
void CFightAlertNotifyUI::onDispatchResult(const CTroops& troops, CCity*, CCity*)
{
    // Answered: a later close of the dispatch screen, opened from elsewhere, brings no alert back.
    if (CMilitaryUI* dispatch = CMilitaryUI::existing())
        dispatch->setCloseReturn(nullptr);
    if (troops.getCount() > 0) {
        report(FWQ_RESIST);
        return;
    }
    showAlert();
    report(FWQ_NO_FORCE_SENT);
}

void CFightAlertNotifyUI::onEnemyTroops(Ref*)
{
    CGameElementList* table = CGameElementList::getTroopsList();
    if (table == nullptr || m_work == nullptr)
        return;
    table->setResultDelegate(galehold::newDelegate(this, &CFightAlertNotifyUI::onTroopsTable));
    // The row is the address of the march's own force, not a copy. The vector is a member because
    // onTroopsTable passes it on after this method has returned.
    m_tableRows = {&m_work->troops};
    CGameElementList::sortElements(m_tableRows, kTroopsSortColumn, true);
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(kTroopsColumns, groups);
    table->openList(m_tableRows, groups, 1, nullptr, nullptr, 0, false, false, 1);
}

// With a force selected its details open and keepOpen stays 1; with nothing selected keepOpen
// becomes 0. The selection is cleared afterwards, so a further press without a new choice takes
// the second path.
void CFightAlertNotifyUI::onTroopsTable(CGameElementList* table, int, int* keepOpen)
{
    if (keepOpen)
        *keepOpen = 1;
    if (table == nullptr || table->getSelectedCount() == 0) {
        if (keepOpen)
            *keepOpen = 0;
        return;
    }
    // The cast holds because onEnemyTroops puts only a CTroops pointer into the rows.
    auto* chosen = static_cast<CTroops*>(table->getSelected(0));
    troopsdetails::open(chosen, m_tableRows);
    table->clearSelection();
}
