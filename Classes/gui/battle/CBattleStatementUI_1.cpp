/*
 * Drives the two panels a won siege leads to: one takes chosen amounts of money and food, the
 * other previews and carries out a sack. setFightWorks must run before showStatement, because it
 * zeroes the amounts and computes the plan that both panels read. The amounts live in battlespoils
 * rather than in this object; sliders and number pads write them there, and showLootFigures
 * redraws from them. A confirm applies the result to the attacker's work and then answers through
 * the first statement, while a cancel shows the first statement again.
 */
#include "gui/battle/CBattleStatementUI_1.h"

#include "gui/framework/CPublicLayer.h"
#include "common/Delegate.h"
#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "common/SoundManager.h"
#include "common/TextConvert.h"
#include "general/CWork.h"
#include "gui/battle/CBattleStatementUI.h"
#include "gui/dialogs/CNumberInputdlgUI.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/StyleCodes.h"
#include "gui/widgets/MyRichText.h"
#include "world/CCity.h"

#include "ui/UIButton.h"
#include "ui/UISlider.h"
#include "ui/UIText.h"

#include <new>

using namespace cocos2d;

namespace {

CBattleStatementUI_1* s_second = nullptr;

// Filled with two arguments in this order: the city's name, then the chance as a whole percentage.
constexpr int kUprisingText = 25078;
constexpr float kValueWidth = 330.f;
constexpr float kValueHeight = 34.f;
// The force turns back with what it carries.
constexpr int kTurnBack = 8;
// The old value and the arrow share one code element and the new value has its own, so the two can
// be styled differently.
constexpr const char* kRowMarkup =
    "<codelist><code ts=\"4\">%d %s </code><code ts=\"21\">%d</code></codelist>";

// Gives null for a null parent, a missing child or a child of another type, so callers can chain
// lookups and test just the final result.
ui::Text* textIn(Node* parent, int tag)
{
    return parent ? dynamic_cast<ui::Text*>(parent->getChildByTag(tag)) : nullptr;
}

// A tag without a text widget is skipped silently.
void setNumber(Node* parent, int tag, int value)
{
    char buffer[kIntTextSize];
    if (ui::Text* t = textIn(parent, tag))
        t->setString(intToText(value, buffer));
}

} // namespace

CBattleStatementUI_1* CBattleStatementUI_1::getInstance()
{
    return screenSingleton(
        s_second, [] { return new (std::nothrow) CBattleStatementUI_1(); },
        [](CBattleStatementUI_1* screen) { return screen->initScreen(); });
}

// Reads the slot without building the screen, so it can be null where getInstance would try to
// create one.
CBattleStatementUI_1* CBattleStatementUI_1::existing()
{
    return s_second;
}

void CBattleStatementUI_1::destroyInstance()
{
    dropScreenSingleton(s_second);
}

// Checks the widgets that later methods dereference without a test, such as the panels, the
// sliders and the seven value rows. The layer joins the public layer as the last step, so a failed
// build is never attached to it.
bool CBattleStatementUI_1::initScreen()
{
    if (!Layer::init())
        return false;
    setVisible(false);
    if (!loadDialogLayout(this, kScreenFile, kBackdropTag, m_backdrop, m_panel))
        return false;
    Node* loot = panel(kLootPanel);
    Node* sack = panel(kSackPanel);
    if (!loot || !sack)
        return false;
    struct Binding {
        int panelTag, tag;
        void (CBattleStatementUI_1::*action)();
    };
    const Binding bindings[] = {{kLootPanel, kConfirm, &CBattleStatementUI_1::confirmLoot},
                                {kLootPanel, kCancel, &CBattleStatementUI_1::cancelLoot},
                                {kLootPanel, kMoneyPad, &CBattleStatementUI_1::openMoneyPad},
                                {kLootPanel, kFoodPad, &CBattleStatementUI_1::openFoodPad},
                                {kSackPanel, kConfirm, &CBattleStatementUI_1::confirmSack},
                                {kSackPanel, kCancel, &CBattleStatementUI_1::cancelSack}};
    for (const Binding& b : bindings) {
        ui::Button* widget = button(b.panelTag, b.tag);
        if (!widget)
            return false;
        // Copied because the table and the loop reference are gone once this method returns, while
        // the listener lives as long as its button.
        auto action = b.action;
        widget->addClickEventListener([this, action](Ref*) { (this->*action)(); });
    }
    // The sack panel's third button has no use: hidden, and the confirm takes the middle.
    if (ui::Button* spare = button(kSackPanel, kSpare))
        spare->setVisible(false);
    // Needs no null test: the binding loop has already returned false if this button is missing.
    button(kSackPanel, kConfirm)->setPositionX(kSackConfirmX);
    for (int tag : {kMoneySlider, kFoodSlider}) {
        ui::Slider* s = slider(tag);
        if (!s)
            return false;
        // Reacts to percentage changes by the player's touch. Setting the percent from code does
        // not raise this event, so methods that do so must update the amounts themselves.
        s->addEventListener([this, tag](Ref*, ui::Slider::EventType type) {
            if (type != ui::Slider::EventType::ON_PERCENTAGE_CHANGED)
                return;
            const float percent = static_cast<float>(slider(tag)->getPercent());
            tag == kMoneySlider ? moveMoneySlider(percent) : moveFoodSlider(percent);
        });
    }
    // These three nodes are looked up again without a check by setFightWorks and showSackPreview,
    // so a layout lacking one is refused here.
    Node* gains = sack->getChildByTag(kGainsTag);
    Node* values = sack->getChildByTag(kValuesTag);
    if (!gains || !values || !sack->getChildByTag(kUprisingTag))
        return false;
    // Gains 1 and 4 are the money and food figures and get style 22; the four prestige and
    // notoriety figures between and after them get 21.
    for (int k = 1; k <= 6; ++k)
        if (Node* gain = gains->getChildByTag(k))
            applyTextStyle(gain->getChildByTag(1), k == 1 || k == 4 ? 22 : 21);
    // Child 0 of the values node is the city title, so the rows start at 1 and row k is kept in
    // m_rows[k - 1].
    for (int k = 1; k <= 7; ++k) {
        Node* row = values->getChildByTag(k);
        ui::Text* host = textIn(row, 1);
        if (!host)
            return false;
        host->setString(" ");
        MyRichText* rich = MyRichText::create();
        if (!rich)
            return false;
        // The host text holds a blank; the value box is the row's column, right-aligned within it.
        rich->ignoreContentAdaptWithSize(false);
        rich->setContentSize(Size(kValueWidth, kValueHeight));
        rich->setAnchorPoint(Vec2(0, 0.5f));
        // With the anchor at half its height, placing the row at half the host's height centres it
        // vertically. The host's text is set beforehand because its size follows its content.
        rich->setPosition(Vec2(0, host->getContentSize().height / 2));
        rich->setAlignment(2, 1);
        host->addChild(rich);
        m_rows[k - 1] = rich;
    }
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

Node* CBattleStatementUI_1::panel(int tag) const
{
    return m_panel ? m_panel->getChildByTag(tag) : nullptr;
}

ui::Button* CBattleStatementUI_1::button(int panelTag, int tag) const
{
    Node* p = panel(panelTag);
    return p ? dynamic_cast<ui::Button*>(p->getChildByTag(tag)) : nullptr;
}

ui::Slider* CBattleStatementUI_1::slider(int tag) const
{
    Node* p = panel(kLootPanel);
    return p ? dynamic_cast<ui::Slider*>(p->getChildByTag(tag)) : nullptr;
}

std::string CBattleStatementUI_1::lootText(int tag) const
{
    const ui::Text* t = textIn(panel(kLootPanel), tag);
    return t ? t->getString() : "";
}

// Relies on initScreen having found the sack panel; an index without a text gives an empty string.
std::string CBattleStatementUI_1::gainText(int index) const
{
    Node* gains = panel(kSackPanel)->getChildByTag(kGainsTag);
    const ui::Text* t = textIn(gains ? gains->getChildByTag(index) : nullptr, 1);
    return t ? t->getString() : "";
}

std::string CBattleStatementUI_1::uprisingText() const
{
    const ui::Text* t = textIn(panel(kSackPanel)->getChildByTag(kUprisingTag), 1);
    return t ? t->getString() : "";
}

std::string CBattleStatementUI_1::cityTitle() const
{
    Node* values = panel(kSackPanel)->getChildByTag(kValuesTag);
    const ui::Text* t = textIn(values ? values->getChildByTag(0) : nullptr, 1);
    return t ? t->getString() : "";
}

// The amount is shared state in battlespoils, so it does not belong to this screen object.
int CBattleStatementUI_1::moneyTaken() const
{
    return battlespoils::moneyTaken();
}

int CBattleStatementUI_1::foodTaken() const
{
    return battlespoils::foodTaken();
}

// The unnamed argument is the siege flag, which has no effect here. The amounts are zeroed before
// the city lookup so that figures from an earlier siege cannot carry over, even when no city is
// found.
void CBattleStatementUI_1::setFightWorks(CWork* attacker, CWork* defender, int, CBattleStatementUI* first)
{
    battlespoils::setMoneyTaken(0);
    battlespoils::setFoodTaken(0);
    m_attacker = attacker;
    m_defender = defender;
    m_first = first;
    CCity* city = battlespoils::conqueredCityAt(attacker);
    // Without a city the panels keep the last texts; the amounts stay 0 and confirm carries nothing off.
    m_plan = battlespoils::SackPlan{};
    if (!city)
        return;
    // The plan has to be ready before the preview, the uprising text and the limits below, which
    // all read it.
    m_plan = battlespoils::planSack(city, attacker, defender);
    Node* values = panel(kSackPanel)->getChildByTag(kValuesTag);
    if (ui::Text* title = textIn(values->getChildByTag(0), 1))
        title->setString(city->getName());
    showSackPreview();
    char line[512];
    // The chance is a fraction and the cast drops the remainder: 0.25 reads as 25, and 0.129 reads
    // as 12.
    formatText(line, sizeof line, CLanguageManager::getInstance()->getText(kUprisingText), city->getName(),
               static_cast<int>(m_plan.uprisingChance * 100));
    if (ui::Text* t = textIn(panel(kSackPanel)->getChildByTag(kUprisingTag), 1))
        t->setString(line);
    showLootFigures();
}

// Tags 200 and 202 are the money taken and its limit, 210 and 212 the same pair for food. Called
// after each change of an amount, since the texts do not follow it by themselves.
void CBattleStatementUI_1::showLootFigures()
{
    Node* loot = panel(kLootPanel);
    setNumber(loot, 200, battlespoils::moneyTaken());
    setNumber(loot, 202, m_plan.moneyLimit);
    setNumber(loot, 210, battlespoils::foodTaken());
    setNumber(loot, 212, m_plan.foodLimit);
}

void CBattleStatementUI_1::showSackPreview()
{
    Node* gains = panel(kSackPanel)->getChildByTag(kGainsTag);
    // The order must match the child tags 1 to 6 of the gains node: the first three are money and
    // prestige, the last three food and notoriety.
    const int figures[6] = {m_plan.moneyGain,       m_plan.leaderPrestige,  m_plan.commanderPrestige,
                            m_plan.foodGain,        m_plan.leaderNotoriety, m_plan.commanderNotoriety};
    for (int k = 1; k <= 6; ++k) {
        char text[32];
        // Prestige, at 2 and 3, is printed without a forced plus so that a negative figure stays
        // readable: -3 shows as -3, while a money gain of 500 shows as +500.
        formatText(text, sizeof text, k == 2 || k == 3 ? "%d" : "+%d", figures[k - 1]);
        if (ui::Text* t = textIn(gains->getChildByTag(k), 1))
            t->setString(text);
    }
    char arrow[8] = "";
    copyArrowSymbol(arrow, sizeof arrow);
    for (int k = 0; k < 7; ++k) {
        char markup[256];
        // An old value of 80 and a new one of 65 give 80, the arrow, then 65. The markup is also
        // kept as a string for valueMarkup.
        formatText(markup, sizeof markup, kRowMarkup, m_plan.oldValues[k], arrow, m_plan.newValues[k]);
        m_rowMarkup[k] = markup;
        m_rows[k]->setMarkup(markup);
    }
}

void CBattleStatementUI_1::showStatement(int panelIndex)
{
    if (panelIndex == 0 || panelIndex == 1) {
        panel(kLootPanel)->setVisible(panelIndex == 0);
        panel(kSackPanel)->setVisible(panelIndex == 1);
    }
    // This moves the sliders alone. The amounts are not touched here; setFightWorks is what zeroes
    // them.
    slider(kMoneySlider)->setPercent(0);
    slider(kFoodSlider)->setPercent(0);
    if (getParent() == nullptr)
        CPublicLayer::getInstance()->addChild(this);
    // A fresh order is taken at each showing, so the screen is raised again when it is reused.
    setLocalZOrder(static_cast<int>(takeScreenZOrder()));
    setVisible(true);
}

// Lets go of both works, so setFightWorks is needed before the next use. The plan and the first
// statement are kept.
void CBattleStatementUI_1::closeStatement()
{
    setVisible(false);
    m_attacker = nullptr;
    m_defender = nullptr;
}

// The amount is derived from the plan's limit, so a slider moved with an empty plan works from
// that plan's limit.
void CBattleStatementUI_1::moveMoneySlider(float percent)
{
    battlespoils::setMoneyTaken(battlespoils::sliderAmount(m_plan.moneyLimit, percent));
    showLootFigures();
}

void CBattleStatementUI_1::moveFoodSlider(float percent)
{
    battlespoils::setFoodTaken(battlespoils::sliderAmount(m_plan.foodLimit, percent));
    showLootFigures();
}

void CBattleStatementUI_1::openMoneyPad()
{
    openPad(m_plan.moneyLimit, battlespoils::moneyTaken(), 1, [this](int n) { onMoneyEntered(n); });
}

void CBattleStatementUI_1::openFoodPad()
{
    openPad(m_plan.foodLimit, battlespoils::foodTaken(), 2, [this](int n) { onFoodEntered(n); });
}

// The number pad from 0 to the limit, starting at the amount taken; `kind` picks the pad's icon.
void CBattleStatementUI_1::openPad(int limit, int taken, int kind, const std::function<void(int)>& entered)
{
    SoundManager::getInstance()->playUISound(0);
    CNumberInputdlgUI* pad = CNumberInputdlgUI::getInstance();
    if (!pad)
        return;
    // The pad is shared, so the result delegate is replaced and any earlier cancel delegate
    // cleared before showing; otherwise another user's callback could answer. The callback is
    // captured by value because it runs after this method has returned.
    pad->setResultDelegate(
        new galehold::CFunctionDelegate<CNumberInputdlgUI*, int>([entered](CNumberInputdlgUI*, int n) { entered(n); }));
    pad->clearCancelDelegate();
    pad->showNumberInput(0, limit, taken, kind, 0);
}

// The typed amount is stored exactly, while the slider takes whole percents and so may stand
// slightly below it. Deriving the amount back from the slider would lose that precision.
void CBattleStatementUI_1::onMoneyEntered(int value)
{
    battlespoils::setMoneyTaken(value);
    // A limit of 0 leaves the slider where it is, at 0, rather than dividing by it.
    slider(kMoneySlider)->setPercent(static_cast<int>(battlespoils::sliderPercent(value, m_plan.moneyLimit)));
    showLootFigures();
}

void CBattleStatementUI_1::onFoodEntered(int value)
{
    battlespoils::setFoodTaken(value);
    slider(kFoodSlider)->setPercent(static_cast<int>(battlespoils::sliderPercent(value, m_plan.foodLimit)));
    showLootFigures();
}

// Does not hide this screen. Callers must apply their result first, because the answer lets the
// fight go on and the works may not outlive it.
void CBattleStatementUI_1::finish()
{
    if (m_first)
        m_first->answer(kTurnBack);
}

void CBattleStatementUI_1::confirmLoot()
{
    SoundManager::getInstance()->playUISound(0);
    battlespoils::confirmLoot(m_attacker, battlespoils::moneyTaken(), battlespoils::foodTaken());
    finish();
}

// The amounts are shared state, so they are zeroed along with the sliders; resetting the sliders
// alone would leave the old choice in battlespoils.
void CBattleStatementUI_1::cancelLoot()
{
    SoundManager::getInstance()->playUISound(1);
    battlespoils::setMoneyTaken(0);
    battlespoils::setFoodTaken(0);
    slider(kMoneySlider)->setPercent(0);
    slider(kFoodSlider)->setPercent(0);
    showLootFigures();
    backToFirst();
}

void CBattleStatementUI_1::confirmSack()
{
    SoundManager::getInstance()->playUISound(0);
    // Without a conquered city nothing is carried off and the answer still goes.
    battlespoils::confirmSack(m_attacker, m_plan);
    finish();
}

// Nothing has to be undone: this screen applies the plan in confirmSack and until then just
// displays it.
void CBattleStatementUI_1::cancelSack()
{
    SoundManager::getInstance()->playUISound(1);
    backToFirst();
}

// Hides the screen but keeps the works, unlike closeStatement.
void CBattleStatementUI_1::backToFirst()
{
    if (m_first)
        m_first->showStatement();
    setVisible(false);
}
