/*
 * Shows one city's policy on a page and edits it in working copies (m_values, the tax percentages,
 * the army arrays, the two targets and the check boxes) while the city stays unchanged. buildPage
 * must succeed first: it finds the widgets by tag and routes their events to handlers. attachPage
 * sets the city, and refreshPage loads it through clearPage and showCity. The edit handlers redraw
 * and end in updateFrameButton, which offers confirming when hasChanges finds a difference from
 * the stored policy. applyPolicy packs the working copies into an order and rereads the city once
 * it is accepted.
 */
#include "gui/state/CPolicyUI.h"

#include "gui/state/PolicyPageParts.h"

using namespace cocos2d;

CPolicyUI::~CPolicyUI()
{
    m_session.end();
}

int CPolicyUI::shownTaxPercent(float rate)
{
    return static_cast<int>((rate + 0.005f) * 100.0f);
}

// Gives the city's stored rate as a whole percent, for hasChanges to compare with the percentage
// being edited.
int CPolicyUI::storedTaxPercent(float rate)
{
    // Kept in a float on purpose: 0.35 stored as a float times 100 is 35 in single precision but 34.99... in
    // double, which would report a change on a page nobody touched.
    const volatile float percent = rate * 100.0f;
    // The volatile variable makes the product really pass through single precision before the
    // cast. Without it the compiler may keep extra precision, and the cast would cut 34.99... to
    // 34.
    return static_cast<int>(percent);
}

int CPolicyUI::scaledTarget(int target, int fromMaximum, int toMaximum)
{
    return orders::scaledPolicyTarget(target, fromMaximum, toMaximum);
}

bool CPolicyUI::buildPage()
{
    // The page is as big as its panels, where they lie: the single-page frame sets its content further left
    // than the tab frame, and a window-sized layer would reach past the window's edge there.
    setContentSize(pageRoot()->getContentSize());
    // The layer takes over the root's position before the root is moved to zero, so the panels
    // stay where they were. In the reverse order the layer would copy zero and the position would
    // be lost.
    setPosition(pageRoot()->getPosition());
    pageRoot()->setPosition(Vec2::ZERO);
    Node* holder = pageNodeAt(pageRoot(), {kPolicyRootTag});
    m_scroll = pageWidgetAt<ui::ScrollView>(holder, {kScrollTag});
    // Nearly all widget lookups below start at the scroll view, so the build stops here without
    // it.
    if (m_scroll == nullptr)
        return false;
    Node* s = m_scroll;
    m_cityButton = pageWidgetAt<ui::Button>(s, {kTopPanel, kHeaderPanel, kCityButtonTag});
    m_entrusted = pageWidgetAt<ui::CheckBox>(s, {kTopPanel, kEntrustedTag});
    m_direct = pageWidgetAt<ui::CheckBox>(s, {kTopPanel, kDirectTag});
    m_moneySlider = pageWidgetAt<ui::Slider>(s, {kTopPanel, kTaxPanel, 18});
    m_foodSlider = pageWidgetAt<ui::Slider>(s, {kTopPanel, kTaxPanel, 21});
    // The copy boxes have consecutive tags, and the index in m_copy is the number of the copy that
    // applyPolicy requests.
    for (int n = 0; n < 4; ++n)
        m_copy[static_cast<std::size_t>(n)] = pageWidgetAt<ui::CheckBox>(s, {kTopPanel, kCopyPanel, kFirstCopyTag + n});
    m_chooseTarget = pageWidgetAt<ui::Button>(s, {kAttackPanel, 2});
    m_clearTarget = pageWidgetAt<ui::Button>(s, {kAttackPanel, 3});
    // The tags in the development panel are a base plus the row number: 10 for sliders, 20 for the
    // figures and 30 for buttons. Row 4 therefore has slider 14, figure 24 and button 34.
    for (int k = 0; k < kRows; ++k) {
        m_devButtons[static_cast<std::size_t>(k)] = pageWidgetAt<ui::Button>(s, {kDevelopmentPanel, 30 + k});
        m_devSliders[static_cast<std::size_t>(k)] = pageWidgetAt<ui::Slider>(s, {kDevelopmentPanel, 10 + k});
    }
    m_sendFood = pageWidgetAt<ui::CheckBox>(s, {kDevelopmentPanel, 40});
    m_sendMoney = pageWidgetAt<ui::CheckBox>(s, {kDevelopmentPanel, 41});
    for (int i = 0; i < kArmyRows; ++i) {
        ArmyRowWidgets& row = m_army[static_cast<std::size_t>(i)];
        row.layout = pageWidgetAt<ui::Layout>(s, {kArmyPanel, i});
        row.name = pageWidgetAt<ui::Text>(row.layout, {0});
        row.slider = pageWidgetAt<ui::Slider>(row.layout, {1});
        row.garrison = pageWidgetAt<ui::Text>(row.layout, {2});
        row.button = pageWidgetAt<ui::Button>(row.layout, {3});
        row.send = pageWidgetAt<ui::CheckBox>(row.layout, {4});
        // A row must be complete, because the wiring below and clearPage use its layout, slider
        // and send box through the pointers without checking them.
        if (!row.layout || !row.name || !row.slider || !row.garrison || !row.button || !row.send)
            return false;
    }
    m_addRows = pageWidgetAt<ui::Button>(s, {kArmyPanel, kAddRowsTag});
    m_removeRows = pageWidgetAt<ui::Button>(s, {kArmyPanel, kRemoveRowsTag});
    m_employPanel = pageNodeAt(s, {kEmployPanel});
    m_employ = pageWidgetAt<ui::CheckBox>(s, {kEmployPanel, 1});
    m_transportPanel = pageNodeAt(s, {kTransportPanel});
    m_chooseTransport = pageWidgetAt<ui::Button>(s, {kTransportPanel, 2});
    m_clearTransport = pageWidgetAt<ui::Button>(s, {kTransportPanel, 3});
    // Checked before the first listener is attached: the code below dereferences these pointers,
    // so a layout with a missing tag must fail the build here rather than crash there.
    const bool complete = m_cityButton && m_entrusted && m_direct && m_moneySlider && m_foodSlider && m_chooseTarget &&
                          m_clearTarget && m_sendFood && m_sendMoney && m_addRows && m_removeRows && m_employPanel &&
                          m_employ && m_transportPanel && m_chooseTransport && m_clearTransport &&
                          std::all_of(m_copy.begin(), m_copy.end(), [](auto* box) { return box != nullptr; }) &&
                          std::all_of(m_devButtons.begin(), m_devButtons.end(), [](auto* b) { return b != nullptr; }) &&
                          std::all_of(m_devSliders.begin(), m_devSliders.end(), [](auto* b) { return b != nullptr; });
    if (!complete)
        return false;

    // Adapts a handler without arguments to the button's listener, which passes the sender. The
    // action is moved into the listener, so it lives as long as the button keeps it.
    auto click = [](ui::Button* button, std::function<void()> action) {
        button->addClickEventListener([action = std::move(action)](Ref*) { action(); });
    };
    click(m_cityButton, [this] { onChooseCity(); });
    click(m_chooseTarget, [this] { onChooseAttackTarget(); });
    click(m_clearTarget, [this] { onClearAttackTarget(); });
    click(m_chooseTransport, [this] { onChooseTransportTarget(); });
    click(m_clearTransport, [this] { onClearTransportTarget(); });
    click(m_addRows, [this] { onAddRowsClicked(); });
    click(m_removeRows, [this] { onRemoveRowsClicked(); });
    for (int k = 0; k < kRows; ++k) {
        // The row number is captured by value. A reference to the loop variable would dangle once
        // the loop has ended, long before a click arrives.
        click(m_devButtons[static_cast<std::size_t>(k)], [this, k] { onDevelopmentButton(k); });
        m_devSliders[static_cast<std::size_t>(k)]->addEventListener([this, k](Ref* sender, ui::Slider::EventType type) {
            // Sliders also report the ball being pressed and released; those events carry no new
            // value and are ignored.
            if (type == ui::Slider::EventType::ON_PERCENTAGE_CHANGED)
                onDevelopmentSlider(k, static_cast<ui::Slider*>(sender)->getPercent());
        });
    }
    for (bool money : {true, false}) {
        ui::Slider* slider = taxSlider(money);
        // With its maximum set to the highest tax, the slider's own percent is the tax percent,
        // and onTaxSlider needs no scaling.
        slider->setMaxPercent(kMaxTaxPercent);
        slider->addEventListener([this, money](Ref* sender, ui::Slider::EventType type) {
            if (type == ui::Slider::EventType::ON_PERCENTAGE_CHANGED)
                onTaxSlider(money, static_cast<ui::Slider*>(sender)->getPercent());
        });
    }
    for (int i = 0; i < kArmyRows; ++i) {
        ArmyRowWidgets& row = m_army[static_cast<std::size_t>(i)];
        click(row.button, [this, i] { onArmyButton(i); });
        row.slider->addEventListener([this, i](Ref* sender, ui::Slider::EventType type) {
            if (type == ui::Slider::EventType::ON_PERCENTAGE_CHANGED)
                onArmySlider(i, static_cast<ui::Slider*>(sender)->getPercent());
        });
    }
    // One listener serves the mode, send and employ boxes. It passes the sender on, so that
    // onCheckBox can tell the two mode boxes from the rest.
    auto onBox = [this](Ref* sender, ui::CheckBox::EventType) { onCheckBox(static_cast<ui::CheckBox*>(sender)); };
    for (ui::CheckBox* box : {m_entrusted, m_direct, m_sendFood, m_sendMoney, m_employ})
        box->addEventListener(onBox);
    for (ArmyRowWidgets& row : m_army)
        row.send->addEventListener(onBox);
    // The copy boxes only play a sound. They are options of the order and not part of the policy,
    // so hasChanges does not look at them and the frame's button needs no update.
    for (ui::CheckBox* box : m_copy)
        box->addEventListener([](Ref*, ui::CheckBox::EventType) { SoundManager::getInstance()->playUISound(2); });
    // Comes last because clearPage writes to the widgets found above. The page starts empty and
    // disabled until a city is shown.
    clearPage();
    return true;
}

// ---- the page slots ------------------------------------------------------------------------------------------

void CPolicyUI::attachPage(int, CCity* city, int)
{
    // Only remembers the city; nothing is drawn until refreshPage runs.
    m_city = city;
}

void CPolicyUI::centreInFrame()
{
    // The frame's panel holds its content node: the page goes to the middle of the panel, whichever of the
    // frames (their content nodes lie differently) shows it.
    Node* content = getParent();
    Node* panel = content ? content->getParent() : nullptr;
    // Outside a frame there is nothing to centre in, and the page keeps its position.
    if (panel == nullptr)
        return;
    const Size panelSize = panel->getContentSize();
    // Takes the panel's middle in the content node's coordinates, since the page is that node's
    // child. With a panel 800 wide, content at 50 and a page 600 wide, the centre is 350 and the
    // page goes to 50, which is 100 from the panel's left edge.
    const float centre = panelSize.width / 2 - content->getPositionX();
    setPositionX(centre - getContentSize().width / 2);
}

void CPolicyUI::refreshPage()
{
    centreInFrame();
    scrollToTop();
    // The capital appears as a cleared page, but m_city still points to it. That is why
    // confirmAllowed has to test for the capital itself and cannot rely on a null city.
    if (m_city != nullptr && m_city->isPlayerCapital())
        clearPage();
    else if (m_city != nullptr)
        showCity(m_city);
    // Needed here although showCity already does it: clearPage does not touch the frame's button,
    // so the capital's page would keep the state left by the city before it.
    updateFrameButton();
}

bool CPolicyUI::confirmAllowed() const
{
    // The capital has no policy of its own: a confirm of its cleared page would put it under direct control
    // with no taxes.
    return m_city != nullptr && !m_city->isPlayerCapital() && hasChanges();
}

void CPolicyUI::confirmPage(int tabIndex)
{
    // The base class finishes its confirm before the close delegate runs, so whoever waits for the
    // page resumes after that step.
    TabPageBase<CPolicyUI>::confirmPage(tabIndex);
    callCloseDelegate();
}

// The frame's close button and its right click (the backdrop's) both come here.
void CPolicyUI::closePage(Ref*, int)
{
    // Forgets which button and army row asked for a number. A pad result that still arrives gives
    // row -1 - 30 = -31 in onDevelopmentPadResult and is ignored there.
    m_pendingButton = -1;
    m_pendingArmyRow = -1;
    callCloseDelegate();
}

void CPolicyUI::setCloseDelegate(galehold::IDelegate1<int>* delegate)
{
    // The slot owns the delegate from here on, so callers hand over a newly allocated one, or null
    // to remove the present one.
    m_closeDelegate.reset(delegate);
}

// Opens the page for a city and runs onClosed once when the page is confirmed or closed, so that a
// march can wait for the player.
void CPolicyUI::openForMarch(CCity* city, std::function<void()> onClosed)
{
    CPolicyUI* page = getInstance();
    if (page == nullptr || city == nullptr) {
        // If the page cannot be opened, the callback runs at once; otherwise the caller would wait
        // for a close that never comes.
        if (onClosed)
            onClosed();
        return;
    }
    // Set before the menu opens, so that the delegate is already in place whenever the page
    // closes.
    page->setCloseDelegate(new galehold::CFunctionDelegate<int>([page, onClosed = std::move(onClosed)](int) mutable {
        // The delegate goes with this call: what it needs is taken out before it is deleted.
        std::function<void()> done = std::move(onClosed);
        CPolicyUI* holder = page;
        // The slot is emptied before done runs. This makes the callback fire once, and a callback
        // that opens the page for another march can set its own delegate without having it wiped
        // afterwards.
        holder->setCloseDelegate(nullptr);
        if (done)
            done();
    }));
    openMapFrameMenu(kMapFrameRow, city, 0);
}

void CPolicyUI::callCloseDelegate()
{
    // The holder may take its delegate back during the call: the slot frees it once the call returned.
    m_closeDelegate.call(0);
}

// Has to run after each change to the city, the mode or a working copy, because the frame's button
// does not follow them by itself.
void CPolicyUI::updateFrameButton()
{
    // Without a city there is nothing to confirm and no transport target to choose.
    if (m_city == nullptr) {
        setWidgetEnabled(m_chooseTransport, false);
        setFrameButton(0, 0);
        return;
    }
    setFrameButton(0, confirmAllowed() ? 1 : 0);
}

void CPolicyUI::scrollToTop()
{
    // The scroll view is null until buildPage has found it.
    if (m_scroll)
        m_scroll->jumpToTop();
}

std::string CPolicyUI::textAt(std::initializer_list<int> path) const
{
    // The path starts at the scroll view, as in buildPage. A widget that is not found gives an
    // empty string.
    const auto* text = pageWidgetAt<ui::Text>(m_scroll, path);
    return text ? text->getString() : "";
}

// ---- the city's values by development row -------------------------------------------------------------------

int CPolicyUI::currentLevel(int row) const
{
    if (m_city == nullptr)
        return 0;
    // This row order is shared by levelMaximum, storedValue, m_values and the widget tags: rows 0
    // to 5 are levels the city has reached, 6 is food and 7 is money. A new row has to be placed
    // the same way in each of them.
    switch (row) {
    case 0:
        return m_city->getAgriculture();
    case 1:
        return m_city->getBusiness();
    case 2:
        return m_city->getIrrigation();
    case 3:
        return m_city->getDefence();
    case 4:
        return m_city->getSafety();
    case 5:
        return m_city->getSupport();
    case 6:
        return m_city->getEffectiveFood();
    default:
        return m_city->getEffectiveMoney();
    }
}

int CPolicyUI::levelMaximum(int row) const
{
    if (m_city == nullptr)
        return 0;
    // Support, food and money have fixed maximums, while the five works before them take theirs
    // from the city.
    switch (row) {
    case 0:
        return m_city->getMaxAgriculture();
    case 1:
        return m_city->getMaxBusiness();
    case 2:
        return m_city->getMaxIrrigation();
    case 3:
        return m_city->getMaxDefence();
    case 4:
        return m_city->getMaxSafety();
    case 5:
        return kSupportMaximum;
    case 6:
        return kFoodMaximum;
    default:
        return kMoneyMaximum;
    }
}

int CPolicyUI::storedValue(int row) const
{
    if (m_city == nullptr)
        return 0;
    const TCityPolicy& p = m_city->policy;
    // Must list the fields in the row order of currentLevel. The row indexes the array directly,
    // so unlike the switches above it has no default for a row out of range.
    const int values[kRows] = {p.agriculture, p.business, p.irrigation, p.defend,
                               p.safety,      p.support,  p.storefood,  p.storemoney};
    return values[row];
}

// The bonus is used when a number typed into the pad does not exceed the present level; rows
// without a bonus give 0.
int CPolicyUI::levelBonus(int row) const
{
    if (m_city == nullptr)
        return 0;
    switch (row) {
    case 0:
        return m_city->getAgricultureBonus();
    case 1:
        return m_city->getBusinessBonus();
    case 2:
        return m_city->getIrrigationBonus();
    case 3:
        return m_city->getDefenceBonus();
    default:
        return 0;
    }
}

bool CPolicyUI::entrusted() const
{
    // The check box holds the mode being edited. The stored field has the opposite sense: depute
    // is 0 when the city is entrusted.
    return isSelected(m_entrusted);
}

// ---- clearing and showing -----------------------------------------------------------------------------------

void CPolicyUI::clearPage()
{
    // Resets the working copies together with the widgets that show them, so that nothing of the
    // previous city can be left in an order. m_city is kept and the frame's button is not updated;
    // both are up to the caller.
    m_attackTarget = nullptr;
    m_transportTarget = nullptr;
    const std::string none = pagetext::text(kNoneText);
    setPageText(pageWidgetAt<ui::Text>(m_cityButton, {0}), none);
    setPageText(pageWidgetAt<ui::Text>(m_chooseTarget, {0}), none);
    setPageText(pageWidgetAt<ui::Text>(m_chooseTransport, {0}), none);
    for (int k = 0; k < kHeaderTexts; ++k)
        setPageText(pageWidgetAt<ui::Text>(m_scroll, {kTopPanel, kHeaderPanel, k, 1}), kNoValue);
    setPageText(pageWidgetAt<ui::Text>(m_scroll, {kTopPanel, kTaxPanel, 17}), kNoValue);
    setPageText(pageWidgetAt<ui::Text>(m_scroll, {kTopPanel, kTaxPanel, 20}), kNoValue);
    setPageText(pageWidgetAt<ui::Text>(m_scroll, {kAttackPanel, 5, 0}), kNoValue);
    setPageText(pageWidgetAt<ui::Text>(m_scroll, {kAttackPanel, 7, 0}), kNoValue);
    m_values.fill(0);
    m_moneyTax = 0;
    m_foodTax = 0;
    m_pendingButton = -1;
    m_pendingArmyRow = -1;
    for (int k = 0; k < kRows; ++k) {
        setPageText(pageWidgetAt<ui::Text>(m_devButtons[static_cast<std::size_t>(k)], {0}), kNoValue);
        setPageText(pageWidgetAt<ui::Text>(m_scroll, {kDevelopmentPanel, 20 + k}), kNoValue);
        setSliderPercent(m_devSliders[static_cast<std::size_t>(k)], 0);
        setWidgetEnabled(m_devSliders[static_cast<std::size_t>(k)], false);
        setWidgetEnabled(m_devButtons[static_cast<std::size_t>(k)], false);
    }
    setSliderPercent(m_moneySlider, 0);
    setSliderPercent(m_foodSlider, 0);
    setWidgetEnabled(m_moneySlider, false);
    setWidgetEnabled(m_foodSlider, false);
    setWidgetEnabled(m_chooseTarget, false);
    setWidgetEnabled(m_clearTarget, false);
    for (ui::CheckBox* box : {m_sendFood, m_sendMoney, m_entrusted, m_direct, m_employ})
        setBox(box, false, false);
    setWidgetEnabled(m_addRows, false);
    setWidgetEnabled(m_removeRows, false);
    setWidgetEnabled(m_chooseTransport, false);
    setWidgetEnabled(m_clearTransport, false);
    m_armyTypes.fill(0);
    m_armyAmounts.fill(0);
    m_fixedCount = 0;
    // The rows are hidden here, and showCity fills them again through loadArmyRows.
    for (ArmyRowWidgets& row : m_army) {
        row.layout->setVisible(false);
        setSliderPercent(row.slider, 0);
        setBox(row.send, false, false);
    }
    layoutLowerPanels(0);
    for (ui::CheckBox* box : m_copy)
        setBox(box, false, false);
}

void CPolicyUI::showCity(CCity* city)
{
    // Clearing first means the steps below need to set only what this city has. A null city leaves
    // the page empty.
    clearPage();
    m_city = city;
    if (city == nullptr)
        return;
    TCityPolicy& policy = city->policy;
    showCityHeader();
    setBox(m_entrusted, policy.depute == 0, true);
    setBox(m_direct, policy.depute != 0, true);
    // The working copies hold whole percents, the unit of the sliders and of the order, while the
    // city stores a fraction.
    m_moneyTax = shownTaxPercent(city->moneytax);
    m_foodTax = shownTaxPercent(city->foodtax);
    showTaxes();
    setWidgetEnabled(m_moneySlider, true);
    setWidgetEnabled(m_foodSlider, true);
    setWidgetEnabled(m_chooseTarget, true);
    setWidgetEnabled(m_clearTarget, true);
    m_attackTarget = cityById(policy.targetcity);
    showAttackTarget();
    for (ui::Button* button : m_devButtons)
        setWidgetEnabled(button, true);
    for (ui::Slider* slider : m_devSliders)
        setWidgetEnabled(slider, true);
    // A transport id of 0 means that no city is supplied, so there is nothing to send to and both
    // boxes stay off and disabled.
    if (policy.transport == 0) {
        setBox(m_sendFood, false, false);
        setBox(m_sendMoney, false, false);
    } else {
        setBox(m_sendFood, policy.transportfood != 0, true);
        setBox(m_sendMoney, policy.transportmoney != 0, true);
    }
    // A level target is never shown below what the city has reached: stored 300 with a present
    // level of 450 gives 450, and hasChanges counts the row as changed. Food and money keep the
    // stored figure even when the city holds more.
    for (int k = 0; k < kRows; ++k)
        m_values[static_cast<std::size_t>(k)] = k < 6 ? std::max(storedValue(k), currentLevel(k)) : storedValue(k);
    showDevelopmentRows();
    layoutLowerPanels(loadArmyRows());
    setBox(m_employ, policy.employ != 0, true);
    setWidgetEnabled(m_chooseTransport, true);
    setWidgetEnabled(m_clearTransport, true);
    m_transportTarget = cityById(policy.transport);
    // The name is written here directly because showTransportTarget would also clear the send
    // boxes that were just loaded from the policy.
    setPageText(pageWidgetAt<ui::Text>(m_chooseTransport, {0}),
                m_transportTarget ? cityColumn(m_transportTarget, kNameColumn) : pagetext::text(kNoneText));
    // The access steps come after the loading. They override the enabled states set above
    // according to the mode, and they need m_transportTarget and the army rows to be in place.
    const bool e = entrusted();
    setPolicyControlsEnabled(e);
    applyConscriptionAccess(e);
    updateArmyRowAccess(e);
    updateFrameButton();
}

void CPolicyUI::showCityHeader()
{
    if (m_city == nullptr)
        return;
    setPageText(pageWidgetAt<ui::Text>(m_cityButton, {0}), m_city->getName());
    const CGeneral* satrap = m_city->getSatrap();
    // The index in this list is also the tag of the figure in the header panel, so the order must
    // match the layout. A satrap who is not on the map is shown like a missing one.
    const std::string words[kHeaderTexts] = {satrap && satrap->isOnMap() ? pagetext::fullName(satrap) : kNoValue,
                                             policyNumber(m_city->getPeople()),
                                             policyNumber(m_city->getOfficerCount()),
                                             policyNumber(m_city->getTotalTroops()),
                                             policyNumber(m_city->getEffectiveMoney()),
                                             policyNumber(m_city->getEffectiveFood()),
                                             cityColumn(m_city, kPolicyColumn)};
    for (int k = 0; k < kHeaderTexts; ++k) {
        auto* text = pageWidgetAt<ui::Text>(m_scroll, {kTopPanel, kHeaderPanel, k, 1});
        setPageText(text, words[k]);
        // A long name or policy is written smaller rather than over the next figure.
        if (text && text->getParent())
            fitTextToWidth(text, text->getParent()->getContentSize().width - text->getPositionX());
    }
}

// Writes the sliders as well as the texts, so a dragged ball moves to the rounded tax that was
// actually taken.
void CPolicyUI::showTaxes()
{
    setPageText(pageWidgetAt<ui::Text>(m_scroll, {kTopPanel, kTaxPanel, 17}), pagetext::formatTextPlain(kTaxText, m_moneyTax));
    setPageText(pageWidgetAt<ui::Text>(m_scroll, {kTopPanel, kTaxPanel, 20}), pagetext::formatTextPlain(kTaxText, m_foodTax));
    setSliderPercent(m_moneySlider, m_moneyTax);
    setSliderPercent(m_foodSlider, m_foodTax);
}

void CPolicyUI::showAttackTarget()
{
    if (m_attackTarget) {
        setPageText(pageWidgetAt<ui::Text>(m_chooseTarget, {0}), cityColumn(m_attackTarget, kNameColumn));
        setPageText(pageWidgetAt<ui::Text>(m_scroll, {kAttackPanel, 5, 0}), cityColumn(m_attackTarget, kSatrapColumn));
        setPageText(pageWidgetAt<ui::Text>(m_scroll, {kAttackPanel, 7, 0}), cityColumn(m_attackTarget, kTroopsColumn));
        return;
    }
    setPageText(pageWidgetAt<ui::Text>(m_chooseTarget, {0}), pagetext::text(kNoneText));
    setPageText(pageWidgetAt<ui::Text>(m_scroll, {kAttackPanel, 5, 0}), kNoValue);
    setPageText(pageWidgetAt<ui::Text>(m_scroll, {kAttackPanel, 7, 0}), kNoValue);
}

void CPolicyUI::showTransportTarget()
{
    // A new or cleared target drops the earlier choices of what to send. The boxes can be ticked
    // only while there is a target.
    const bool target = hasTransportTarget();
    setPageText(pageWidgetAt<ui::Text>(m_chooseTransport, {0}),
                target ? cityColumn(m_transportTarget, kNameColumn) : pagetext::text(kNoneText));
    setBox(m_sendFood, false, target);
    setBox(m_sendMoney, false, target);
    for (ArmyRowWidgets& row : m_army)
        setBox(row.send, false, target);
    updateFrameButton();
}

void CPolicyUI::showDevelopmentRows()
{
    for (int k = 0; k < kRows; ++k) {
        showDevelopmentRow(k);
        const int value = m_values[static_cast<std::size_t>(k)];
        ui::Slider* slider = m_devSliders[static_cast<std::size_t>(k)];
        // Level rows show the present level with its maximum, while food and money show only the
        // amount held. In both cases the slider stands at the target being edited, not at the
        // present figure.
        if (k < 6) {
            setPageText(pageWidgetAt<ui::Text>(m_scroll, {kDevelopmentPanel, 20 + k}),
                        pagetext::formatTextPlain(kLevelText, currentLevel(k), levelMaximum(k)));
            setSliderPercent(slider, percentOf(value, levelMaximum(k)));
        } else {
            setPageText(pageWidgetAt<ui::Text>(m_scroll, {kDevelopmentPanel, 20 + k}), policyNumber(currentLevel(k)));
            setSliderPercent(slider, percentRoundedUp(value, levelMaximum(k)));
        }
    }
    updateFrameButton();
}

void CPolicyUI::showDevelopmentRow(int row)
{
    setPageText(pageWidgetAt<ui::Text>(m_devButtons[static_cast<std::size_t>(row)], {0}),
                policyNumber(m_values[static_cast<std::size_t>(row)]));
}

// ---- development rows ---------------------------------------------------------------------------------------

void CPolicyUI::onDevelopmentButton(int row)
{
    SoundManager::getInstance()->playUISound(0);
    if (m_city == nullptr || row < 0 || row >= kRows)
        return;
    // Keeps the button's tag, which carries the row to the pad's result: row 4 is stored as 34,
    // and onDevelopmentPadResult subtracts 30 again.
    m_pendingButton = 30 + row;
    CNumberInputdlgUI* pad = CNumberInputdlgUI::getInstance();
    if (pad == nullptr)
        return;
    pad->setResultDelegate(new galehold::CFunctionDelegate<CNumberInputdlgUI*, int>(
        [this](CNumberInputdlgUI*, int value) { onDevelopmentPadResult(value); }));
    // The pad is a shared instance, so a cancel handler set by an earlier user must not run for
    // this input.
    pad->clearCancelDelegate();
    // A level cannot be planned below what the city already has, but the food and money figures
    // may go down to 0.
    const int minimum = row < 6 ? currentLevel(row) : 0;
    const int icon = row < 6 ? 4 : row == 6 ? 2 : 1;
    pad->showNumberInput(minimum, levelMaximum(row), storedValue(row), icon, 0);
}

void CPolicyUI::onDevelopmentPadResult(int value)
{
    const int row = m_pendingButton - 30;
    if (m_city != nullptr && row >= 0 && row < kRows) {
        int& pending = m_values[static_cast<std::size_t>(row)];
        // Food and money take any number. A level target must exceed the present level: with level
        // 400 and bonus 20, an entry of 450 is kept, while 400 becomes 420.
        if (row >= 6 || value > currentLevel(row)) {
            pending = value;
            showDevelopmentRows();
        } else {
            // The level a city holds counts its attribute bonus toward the target for the four works that
            // the bonus raises; safety and support have none.
            pending = currentLevel(row) + levelBonus(row);
            showDevelopmentRow(row);
            setSliderPercent(m_devSliders[static_cast<std::size_t>(row)], percentOf(pending, levelMaximum(row)));
        }
    }
    updateFrameButton();
}

void CPolicyUI::onDevelopmentSlider(int row, int percent)
{
    // Without a city the ball must not stay where it was dragged, so the sliders go back to 0.
    if (m_city == nullptr) {
        for (ui::Slider* slider : m_devSliders)
            setSliderPercent(slider, 0);
        return;
    }
    if (row < 0 || row >= kRows)
        return;
    const float share = static_cast<float>(percent) / 100.0f;
    const double maximum = levelMaximum(row);
    // The division, cast and multiplication cut the target down to whole hundreds: 37 percent of
    // 1250 is 462.5, then 4.625, then 4, which gives 400.
    const int value = row < 5 ? static_cast<int>(maximum * share / 100) * 100 : static_cast<int>(share * maximum / 100) * 100;
    int& pending = m_values[static_cast<std::size_t>(row)];
    // Dragging to or below the present level puts the target back to that level, without the bonus
    // that the pad adds. With level 450, a value of 400 gives 450. Food and money have no such
    // floor.
    if (row < 6 && value <= currentLevel(row)) {
        pending = currentLevel(row);
        setSliderPercent(m_devSliders[static_cast<std::size_t>(row)], percentOf(pending, levelMaximum(row)));
        showDevelopmentRow(row);
        updateFrameButton();
        return;
    }
    pending = value;
    // Redrawing also moves the slider to the place of the rounded value, so ball and figure agree.
    showDevelopmentRows();
}

void CPolicyUI::onTaxSlider(bool money, int percent)
{
    if (m_city == nullptr) {
        setSliderPercent(taxSlider(money), 0);
        return;
    }
    // Integer division rounds down to steps of five, so 23 becomes 20. The clamp keeps the result
    // within the allowed taxes.
    const int rounded = std::clamp(percent / 5 * 5, 0, kMaxTaxPercent);
    (money ? m_moneyTax : m_foodTax) = rounded;
    showTaxes();
    updateFrameButton();
}

// ---- check boxes ----------------------------------------------------------------------------------------------

void CPolicyUI::onEntrustedClicked()
{
    // Going back to the entrusted policy drops what was edited and reads the stored one again.
    showCity(m_city);
    // Must follow showCity, which sets both boxes from the stored mode: for a city stored under
    // direct control it would undo the click.
    setBox(m_entrusted, true, m_city != nullptr);
    setBox(m_direct, false, m_city != nullptr);
}

void CPolicyUI::onDirectClicked()
{
    // Sets the box rather than trusting the click, because clicking the selected mode toggles it
    // off and would leave neither selected. The edits stay on the page, but applyPolicy leaves
    // them out in this mode, apart from the taxes.
    setBox(m_direct, true, m_city != nullptr);
    setBox(m_entrusted, false, m_city != nullptr);
}

void CPolicyUI::onCheckBox(ui::CheckBox* box)
{
    SoundManager::getInstance()->playUISound(0);
    if (box == m_entrusted)
        onEntrustedClicked();
    else if (box == m_direct)
        onDirectClicked();
    // Read after the handlers above, since they settle which mode is selected.
    const bool e = entrusted();
    // The order matters: this call opens or closes the controls by mode, and updateArmyRowAccess
    // then adjusts single army rows. Reversed, the general rule would overwrite the exceptions.
    setPolicyControlsEnabled(e);
    updateArmyRowAccess(e);
    updateFrameButton();
}

// Leaves out the tax sliders, the city button and the mode boxes, which stay usable under direct
// control as well.
void CPolicyUI::setPolicyControlsEnabled(bool e)
{
    const bool conscription = m_city != nullptr && m_city->policy.conscription != 0;
    for (ui::Widget* widget : std::initializer_list<ui::Widget*>{m_chooseTarget, m_clearTarget, m_addRows,
                                                                  m_removeRows, m_chooseTransport, m_clearTransport,
                                                                  m_employ})
        setWidgetEnabled(widget, e);
    for (int k = 0; k < kRows; ++k) {
        setWidgetEnabled(m_devSliders[static_cast<std::size_t>(k)], e);
        setWidgetEnabled(m_devButtons[static_cast<std::size_t>(k)], e);
    }
    // A city that raises no soldiers keeps its common rows closed whatever the mode; the rows its
    // technologies and attributes open follow in the access update.
    for (ArmyRowWidgets& row : m_army) {
        setWidgetEnabled(row.slider, e && conscription);
        setWidgetEnabled(row.button, e && conscription);
        setWidgetEnabled(row.send, e && hasTransportTarget());
    }
    for (ui::CheckBox* box : m_copy)
        setWidgetEnabled(box, e);
    setWidgetEnabled(m_sendFood, e && hasTransportTarget());
    setWidgetEnabled(m_sendMoney, e && hasTransportTarget());
}

// ---- changes and confirming -----------------------------------------------------------------------------------

bool CPolicyUI::hasChanges() const
{
    if (m_city == nullptr)
        return false;
    const TCityPolicy& p = m_city->policy;
    // The box is turned into the stored form first: entrusted is 0 and direct is 1.
    if (p.depute != (entrusted() ? 0 : 1) || p.targetcity != cityId(m_attackTarget))
        return true;
    for (int k = 0; k < kRows; ++k)
        if (m_values[static_cast<std::size_t>(k)] != storedValue(k))
            return true;
    if (p.transportfood != boxValue(m_sendFood) || p.transportmoney != boxValue(m_sendMoney))
        return true;
    for (int i = 0; i < kArmyRows; ++i) {
        const auto& [type, amount] = p.armyTypePolicy[static_cast<std::size_t>(i)];
        if (amount != m_armyAmounts[static_cast<std::size_t>(i)] || type != m_armyTypes[static_cast<std::size_t>(i)] ||
            p.armyTypeFlags[static_cast<std::size_t>(i)] != boxValue(m_army[static_cast<std::size_t>(i)].send))
            return true;
    }
    // Taxes are compared as whole percents, since the stored fraction and the edited integer
    // cannot be compared directly: 0.35 gives 35 and equals an edited 35.
    return p.employ != boxValue(m_employ) || p.transport != cityId(m_transportTarget) ||
           storedTaxPercent(m_city->moneytax) != m_moneyTax || storedTaxPercent(m_city->foodtax) != m_foodTax;
}

void CPolicyUI::applyPolicy()
{
    if (m_city == nullptr)
        return;
    orders::TPolicyOrder order;
    order.city = m_city;
    order.entrusted = entrusted();
    // Starting from a copy of the stored policy keeps the fields this page does not edit, such as
    // conscription. The edits go into the copy, so a refused order leaves the city as it was.
    order.policy = m_city->policy;
    TCityPolicy& p = order.policy;
    // Under direct control the policy goes out as stored and the page's targets are dropped. The
    // mode itself travels in order.entrusted; depute is not written here.
    if (order.entrusted) {
        p.targetcity = cityId(m_attackTarget);
        p.agriculture = m_values[0];
        p.business = m_values[1];
        p.irrigation = m_values[2];
        p.defend = m_values[3];
        p.safety = m_values[4];
        p.support = m_values[5];
        p.storefood = m_values[6];
        p.storemoney = m_values[7];
        p.transportfood = boxValue(m_sendFood);
        p.transportmoney = boxValue(m_sendMoney);
        for (int i = 0; i < kArmyRows; ++i) {
            storedArmyType(p, i) = m_armyTypes[static_cast<std::size_t>(i)];
            storedArmyAmount(p, i) = m_armyAmounts[static_cast<std::size_t>(i)];
            storedArmySend(p, i) = boxValue(m_army[static_cast<std::size_t>(i)].send);
        }
        p.employ = boxValue(m_employ);
        p.transport = cityId(m_transportTarget);
    }
    // Set outside the branch because taxes can be changed in both modes. They go out as whole
    // percents, not as the fraction the city stores.
    order.moneyTaxPercent = m_moneyTax;
    order.foodTaxPercent = m_foodTax;
    for (int k = 0; k < orders::kPolicyCopies; ++k)
        order.copy[static_cast<std::size_t>(k)] = isSelected(m_copy[static_cast<std::size_t>(k)]);
    CGeneral* satrap = m_city->getSatrap();
    // A refused order is answered with a message naming the city. Returning here keeps the edits
    // and the ticked copy boxes on the page, so the player can confirm again.
    if (!orders::setCityPolicy(order)) {
        if (CCommonTalkUI* talk = CCommonTalkUI::getInstance()) {
            talk->setSpeakerById(std::to_string(CCommonTalkUI::kDefaultSpeaker).c_str(), 0);
            talk->setText(pagetext::formatTextPlain(kNoSatrapText, m_city->getName()).c_str());
            talk->show(nullptr, true);
        }
        return;
    }
    if (CCommonTalkUI* talk = CCommonTalkUI::getInstance()) {
        talk->setSpeaker(satrap);
        // Picks one of two texts at random; the index is 0 or 1, so kAppliedTexts needs two
        // entries.
        talk->setText(pagetext::formatTextPlain(kAppliedTexts[crtRandomBelow(2)], 0).c_str());
        talk->show(nullptr, true);
    }
    satrap->playVoice(kAppliedVoice);
    // The choice of copies holds for one order; left ticked, the next confirm would write the
    // copies again.
    for (ui::CheckBox* box : m_copy)
        box->setSelected(false);
    // Reads the city again so that the page shows what was stored rather than what was typed, and
    // brings the frame's button up to date.
    showCity(m_city);
}
