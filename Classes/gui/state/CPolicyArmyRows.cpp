// The city policy page's army rows and its targets: the troops an entrusted city raises and sends, and the
// cities it attacks and supplies, picked on the world map or in a table.
#include "gui/state/CPolicyUI.h"

#include "gui/state/PolicyPageParts.h"

using namespace cocos2d;

// ---- army rows ------------------------------------------------------------------------------------------------

int CPolicyUI::nonEmptyArmyRows() const
{
    // Type 0 marks an empty row, here and in the rest of the page.
    return static_cast<int>(std::count_if(m_armyTypes.begin(), m_armyTypes.end(), [](int type) { return type != 0; }));
}

// Splits the rows into three bands: the fixed types, then one row for each special attribute of
// the city while there is room, then from m_fixedCount on the types the player chose. The other
// methods rely on that border: below it rows belong to the city, above it they can be added and
// removed. Returns the number of rows in use, or 0 without a city.
int CPolicyUI::loadArmyRows()
{
    m_armyTypes.fill(0);
    m_armyAmounts.fill(0);
    if (m_city == nullptr)
        return 0;
    TCityPolicy& policy = m_city->policy;
    m_fixedCount = kFixedArmyRows;
    for (int i = 0; i < kFixedArmyRows; ++i) {
        m_armyTypes[static_cast<std::size_t>(i)] = kFixedRows[i].armyType;
        // The fixed type is also written into the policy, so the stored rows agree with the page
        // even if they held something else.
        storedArmyType(policy, i) = kFixedRows[i].armyType;
    }
    // Ten rows hold the page: a city with more attributes than rows left gets no row for the rest.
    for (const AttributeArmy& pair : kAttributeArmies)
        if (m_fixedCount < kArmyRows && m_city->hasSpecialAttributeId(pair.attributeId))
            m_armyTypes[static_cast<std::size_t>(m_fixedCount++)] = pair.armyType;
    for (int i = m_fixedCount; i < kArmyRows; ++i)
        m_armyTypes[static_cast<std::size_t>(i)] = storedArmyType(policy, i);
    for (ArmyRowWidgets& row : m_army)
        row.layout->setVisible(false);
    // Without a transport destination the send box is shown unticked and disabled; the stored flag
    // itself is not changed.
    const bool target = policy.transport != 0;
    for (int i = 0; i < kArmyRows; ++i) {
        if (m_armyTypes[static_cast<std::size_t>(i)] == 0)
            continue;
        // The amount has to be in place first, because drawArmyRow reads the page's arrays and not
        // the policy.
        m_armyAmounts[static_cast<std::size_t>(i)] = storedArmyAmount(policy, i);
        drawArmyRow(i);
        ArmyRowWidgets& row = m_army[static_cast<std::size_t>(i)];
        setWidgetEnabled(row.button, true);
        setBox(row.send, target && storedArmySend(policy, i) != 0, target);
    }
    return nonEmptyArmyRows();
}

// Draws from m_armyTypes and m_armyAmounts, so edits that are not yet in the policy show at once.
// An unknown type gets the placeholder name, and without a city the garrison is 0.
void CPolicyUI::drawArmyRow(int i)
{
    ArmyRowWidgets& row = m_army[static_cast<std::size_t>(i)];
    const int type = m_armyTypes[static_cast<std::size_t>(i)];
    const int amount = m_armyAmounts[static_cast<std::size_t>(i)];
    const CArmyType* armyType = CArmyTypeManager::getInstance()->getArmyType(type);
    setPageText(row.name, armyType && armyType->getName() ? armyType->getName() : kNoValue);
    row.layout->setVisible(true);
    setPageText(pageWidgetAt<ui::Text>(row.button, {0}), policyNumber(amount));
    setPageText(row.garrison, policyNumber(m_city ? m_city->getArmySoldiers(type) : 0));
    setSliderPercent(row.slider, percentRoundedUp(amount, kMaxArmyAmount));
}

// Opens the rows when e is set and the city's conscription is on. The send boxes are touched just
// when there is a transport target, so without one they keep the state they had.
void CPolicyUI::applyConscriptionAccess(bool e)
{
    const bool open = e && m_city != nullptr && m_city->policy.conscription != 0;
    for (ArmyRowWidgets& row : m_army) {
        setWidgetEnabled(row.slider, open);
        setWidgetEnabled(row.button, open);
        if (hasTransportTarget())
            setWidgetEnabled(row.send, open);
    }
}

// Sets access row by row, for the fixed rows from index 3 and for the attribute rows; the first
// three and the player's own rows keep what they have. When it runs after applyConscriptionAccess,
// as in chooseTransportTarget, its result is the one that stays on the rows it covers.
void CPolicyUI::updateArmyRowAccess(bool e)
{
    if (m_city == nullptr)
        return;
    const CCamp* player = policyPlayerCamp();
    // Tech 0 means that nothing is required. Without a player camp just the rows with no required
    // tech count as known.
    auto knows = [player](int tech) { return tech == 0 || (player && player->hasTech(tech) == 1); };
    for (int i = 3; i < kFixedArmyRows; ++i) {
        const bool open = e && knows(kFixedRows[i].tech1) && knows(kFixedRows[i].tech2);
        ArmyRowWidgets& row = m_army[static_cast<std::size_t>(i)];
        setWidgetEnabled(row.layout, open);
        setWidgetEnabled(row.slider, open);
        setWidgetEnabled(row.button, open);
    }
    int i = kFixedArmyRows;
    for (const AttributeArmy& pair : kAttributeArmies) {
        // loadArmyRows stops adding rows when the page is full, so attributes past that point have
        // no row to set.
        if (i >= m_fixedCount)
            break;
        if (!m_city->hasSpecialAttributeId(pair.attributeId))
            continue;
        // Two different tests: hasSpecialAttributeId decides whether the row exists,
        // hasSpecialAttribute whether it is open. A row can therefore be visible but disabled.
        const bool open = e && m_city->hasSpecialAttribute(pair.attributeId);
        ArmyRowWidgets& row = m_army[static_cast<std::size_t>(i++)];
        setWidgetEnabled(row.slider, open);
        setWidgetEnabled(row.button, open);
        setWidgetEnabled(row.layout, open);
    }
    // All names go back to white first, because a row that was the player's own for one city may
    // be an attribute row for the next. The player's rows in use then turn yellow.
    for (ArmyRowWidgets& row : m_army)
        row.name->setTextColor(Color4B(255, 255, 255, 255));
    for (int n = m_fixedCount; n < kArmyRows; ++n)
        if (m_armyTypes[static_cast<std::size_t>(n)] != 0)
            m_army[static_cast<std::size_t>(n)].name->setTextColor(Color4B(255, 255, 0, 255));
}

// Redraws from the page's arrays without reading the policy. All rows are hidden first, so one
// whose type has become 0 disappears.
void CPolicyUI::showArmyRows()
{
    for (ArmyRowWidgets& row : m_army)
        row.layout->setVisible(false);
    for (int i = 0; i < kArmyRows; ++i)
        if (m_armyTypes[static_cast<std::size_t>(i)] != 0)
            drawArmyRow(i);
    updateArmyRowAccess(entrusted());
    updateFrameButton();
}

void CPolicyUI::layoutLowerPanels(int rows)
{
    // Y grows upwards, so a positive offset lifts the panels into the space of unused rows: no
    // rows use the first offset, 1 to 8 the second, and from 9 on the panels stay at
    // kLowerPanelsY.
    const float raised = rows == 0 ? kRaisedForNoRows : rows < 9 ? kRaisedForFewRows : 0.f;
    for (Node* panel : {m_employPanel, m_transportPanel})
        if (panel)
            panel->setPositionY(kLowerPanelsY + raised);
}

void CPolicyUI::onArmyButton(int row)
{
    SoundManager::getInstance()->playUISound(0);
    if (row < 0 || row >= kArmyRows || m_city == nullptr)
        return;
    // The pad hands back just a number, so the row it belongs to is remembered here for
    // onArmyPadResult.
    m_pendingArmyRow = row;
    CNumberInputdlgUI* pad = CNumberInputdlgUI::getInstance();
    if (pad == nullptr)
        return;
    pad->setResultDelegate(new galehold::CFunctionDelegate<CNumberInputdlgUI*, int>(
        [this](CNumberInputdlgUI*, int value) { onArmyPadResult(value); }));
    pad->clearCancelDelegate();
    pad->showNumberInput(0, kMaxArmyAmount, storedArmyAmount(m_city->policy, row), 0, 0);
}

void CPolicyUI::onArmyPadResult(int value)
{
    // The amount goes into the page's array, held between 0 and kMaxArmyAmount; the policy is not
    // written here.
    if (m_pendingArmyRow >= 0 && m_pendingArmyRow < kArmyRows) {
        m_armyAmounts[static_cast<std::size_t>(m_pendingArmyRow)] = std::clamp(value, 0, kMaxArmyAmount);
        showArmyRows();
    }
    updateFrameButton();
}

void CPolicyUI::onArmySlider(int row, int percent)
{
    if (m_city == nullptr) {
        // With no city there is nothing to edit, so the sliders are put back to 0 instead of
        // staying where they were dragged.
        for (ArmyRowWidgets& r : m_army)
            setSliderPercent(r.slider, 0);
        return;
    }
    if (row < 0 || row >= kArmyRows)
        return;
    // The amount is cut down to whole thousands. If the maximum were 50000, 33 percent would be
    // 16500 and become 16000, and the redraw would then set the slider to 32 percent.
    const float share = static_cast<float>(percent) / 100.0f;
    m_armyAmounts[static_cast<std::size_t>(row)] =
        static_cast<int>(share * static_cast<float>(kMaxArmyAmount) / 1000.0f) * 1000;
    showArmyRows();
}

// Lists types 1 to 31 without those in kNeverOffered and those the city has through an attribute.
// Such a type is left out even if its attribute found no free row; without a city no type is left
// out for an attribute.
std::vector<int> CPolicyUI::offeredArmyTypes() const
{
    std::vector<int> offered;
    for (int type = 1; type <= 31; ++type) {
        if (std::find(std::begin(kNeverOffered), std::end(kNeverOffered), type) != std::end(kNeverOffered))
            continue;
        const bool fromAttribute =
            m_city != nullptr && std::any_of(std::begin(kAttributeArmies), std::end(kAttributeArmies), [&](const auto& p) {
                return p.armyType == type && m_city->hasSpecialAttributeId(p.attributeId);
            });
        if (!fromAttribute)
            offered.push_back(type);
    }
    return offered;
}

void CPolicyUI::onAddRowsClicked()
{
    SoundManager::getInstance()->playUISound(0);
    CGameElementList* table = CGameElementList::getArmyTypeList();
    if (table == nullptr || m_city == nullptr)
        return;
    std::vector<void*> offered;
    std::vector<void*> preselected;
    for (int type : offeredArmyTypes())
        if (CArmyType* armyType = CArmyTypeManager::getInstance()->getArmyType(type)) {
            offered.push_back(armyType);
            // Types already in the player's rows start out selected, because a confirmed answer
            // rebuilds those rows from the selection alone and would drop the others.
            for (int i = m_fixedCount; i < kArmyRows; ++i)
                if (m_armyTypes[static_cast<std::size_t>(i)] == type)
                    preselected.push_back(armyType);
        }
    table->setResultDelegate(new galehold::CFunctionDelegate<CGameElementList*, int, int*>(
        [this](CGameElementList* list, int answer, int* keep) { onArmyTypesChosen(list, answer, keep); }));
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(kArmyTypeLayout, groups);
    const std::vector<void*> marked;
    // The confirm button is shown: a table without one could only be cancelled and would never add a row.
    table->openList(offered, groups, kArmyRows - m_fixedCount, &preselected, &marked, 0, true, true, 1);
}

void CPolicyUI::onArmyTypesChosen(CGameElementList* table, int answer, int* keepOpen)
{
    if (keepOpen)
        *keepOpen = 0;
    // Any answer but confirm closes the table and leaves the rows as they are.
    if (table == nullptr || answer != CGameElementList::kConfirm) {
        if (table)
            table->closeList();
        return;
    }
    // The player's rows are emptied and refilled from m_fixedCount without gaps. Confirming an
    // empty selection therefore removes them all, and the message below is not shown.
    for (int i = m_fixedCount; i < kArmyRows; ++i)
        m_armyTypes[static_cast<std::size_t>(i)] = 0;
    int row = m_fixedCount;
    for (int n = 0; n < table->getSelectedCount() && row < kArmyRows; ++n)
        if (const auto* type = static_cast<const CArmyType*>(table->getSelected(n)))
            m_armyTypes[static_cast<std::size_t>(row++)] = type->Type;
    if (row > m_fixedCount) {
        if (CCommonTalkUI* talk = CCommonTalkUI::getInstance()) {
            talk->setSpeakerByOffice(policyPlayerCamp(), kImOffice);
            talk->setMarkup(pagetext::formatTextMarkup(kRowsAddedText, 0).c_str());
            talk->show(nullptr, true);
        }
    }
    showArmyRows();
    layoutLowerPanels(nonEmptyArmyRows());
    table->closeList();
}

void CPolicyUI::onRemoveRowsClicked()
{
    SoundManager::getInstance()->playUISound(0);
    for (int i = m_fixedCount; i < kArmyRows; ++i)
        m_armyTypes[static_cast<std::size_t>(i)] = 0;
    showArmyRows();
    // Just the rows below m_fixedCount remain, so that border is also the number of rows to lay
    // out for.
    layoutLowerPanels(m_fixedCount);
}

// ---- targets and the city to edit, picked on the world map or in a table -------------------------------------

std::vector<CCity*> CPolicyUI::attackCandidates() const
{
    std::vector<CCity*> cities;
    if (m_city == nullptr)
        return cities;
    // Keeps the valid, enabled neighbours whose owner differs from this city's; an empty result
    // means the map has no target to offer.
    for (CCity* neighbour : m_city->neighbours)
        if (CCity::isValid(neighbour) && neighbour->isEnabled() && neighbour->getCityOwner() != m_city->getCityOwner())
            cities.push_back(neighbour);
    return cities;
}

std::vector<CCity*> CPolicyUI::transportCandidates() const
{
    // The cities the transport page offers: the owner's own, reached by road through its land.
    std::vector<CCity*> cities;
    if (m_city == nullptr)
        return cities;
    CCity::RouteList routes;
    m_city->collectRoutesToOwnCities(routes);
    for (const auto& [city, steps] : routes)
        if (city)
            cities.push_back(city);
    return cities;
}

std::vector<CCity*> CPolicyUI::cityCandidates() const
{
    std::vector<CCity*> cities;
    const CCamp* camp = policyPlayerCamp();
    if (camp == nullptr)
        return cities;
    // The player's capital is left out, and so are cities whose subcampid is not 1.
    for (CCity* city : const_cast<CCamp*>(camp)->getCities())
        if (city && !city->isPlayerCapital() && city->subcampid == 1)
            cities.push_back(city);
    return cities;
}

// Hides the page and hands the choice to the world map. Closing the map leads to endPick, but
// onChosen has to call endPick itself, as the three choose methods do; otherwise the page would
// stay hidden.
void CPolicyUI::beginPick(int mode, const std::vector<CCity*>& eligible, std::function<void(CCity*)> onChosen,
                          std::function<void()> onList)
{
    militaryui::worldPicks().clearSelection();
    setVisible(false);
    WorldPickSession::PickRequest request;
    request.mode = mode;
    request.stepHint = kPickHint;
    request.eligible = eligible;
    request.onList = std::move(onList);
    request.onCity = std::move(onChosen);
    request.onClose = [this] { endPick(); };
    m_session.begin(std::move(request));
}

void CPolicyUI::endPick()
{
    m_session.end();
    setVisible(true);
}

// Offers the cities in a table as the other way to choose. The callback is moved into the delegate
// because it runs after this method has returned, and it must accept null.
void CPolicyUI::openCityTable(const std::vector<CCity*>& cities, CCity* preselected, std::function<void(CCity*)> onChosen)
{
    CGameElementList* table = CGameElementList::getCityList();
    if (table == nullptr)
        return;
    table->setResultDelegate(new galehold::CFunctionDelegate<CGameElementList*, int, int*>(
        [onChosen = std::move(onChosen)](CGameElementList* list, int, int* keep) {
            if (keep)
                *keep = 0;
            // Whatever way the table closes, its first chosen city (or none) is the answer.
            onChosen(list && list->getSelectedCount() > 0 ? static_cast<CCity*>(list->getSelected(0)) : nullptr);
        }));
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(kCityListLayout, groups);
    std::vector<void*> elements(cities.begin(), cities.end());
    std::vector<void*> chosen;
    if (preselected)
        chosen.push_back(preselected);
    // One city at most can be selected, since the delegate reads just the first.
    table->openList(elements, groups, 1, &chosen, nullptr, 0, true, true, 1);
}

void CPolicyUI::onChooseAttackTarget()
{
    SoundManager::getInstance()->playUISound(0);
    if (m_city == nullptr)
        return;
    // The map offers the neighbours from attackCandidates, while the table is filled by
    // collectReachableTargets when it is opened. Both ways end in chooseAttackTarget.
    beginPick(kAttackPickMode, attackCandidates(), [this](CCity* city) { chooseAttackTarget(city); }, [this] {
        std::vector<CCity*> reachable;
        if (const CCamp* camp = policyPlayerCamp())
            camp->collectReachableTargets(m_city, reachable, true);
        openCityTable(reachable, m_attackTarget, [this](CCity* city) { chooseAttackTarget(city); });
    });
}

// A null city clears the target. The choice is held in the page, and the frame button is updated
// to take it into account.
void CPolicyUI::chooseAttackTarget(CCity* city)
{
    m_attackTarget = city;
    endPick();
    showAttackTarget();
    updateFrameButton();
}

void CPolicyUI::onClearAttackTarget()
{
    SoundManager::getInstance()->playUISound(0);
    m_attackTarget = nullptr;
    showAttackTarget();
    updateFrameButton();
}

void CPolicyUI::onChooseTransportTarget()
{
    SoundManager::getInstance()->playUISound(0);
    if (m_city == nullptr)
        return;
    beginPick(kAttackPickMode, transportCandidates(), [this](CCity* city) { chooseTransportTarget(city); }, [this] {
        // The candidates are collected again when the table opens, so it does not depend on the
        // list made for the map.
        openCityTable(transportCandidates(), m_transportTarget, [this](CCity* city) { chooseTransportTarget(city); });
    });
}

void CPolicyUI::chooseTransportTarget(CCity* city)
{
    m_transportTarget = city;
    endPick();
    showTransportTarget();
    // The target decides whether applyConscriptionAccess touches the send boxes, so access is
    // worked out again once it is stored. updateArmyRowAccess goes last because it sets some of
    // the same sliders and buttons by its own rules.
    const bool e = entrusted();
    setPolicyControlsEnabled(e);
    applyConscriptionAccess(e);
    updateArmyRowAccess(e);
}

void CPolicyUI::onClearTransportTarget()
{
    SoundManager::getInstance()->playUISound(0);
    m_transportTarget = nullptr;
    showTransportTarget();
}

void CPolicyUI::onChooseCity()
{
    SoundManager::getInstance()->playUISound(0);
    beginPick(kCityPickMode, cityCandidates(), [this](CCity* city) { chooseCity(city); },
              [this] { openCityTable(cityCandidates(), m_city, [this](CCity* city) { chooseCity(city); }); });
}

// The page is refilled while it is still hidden, and endPick then shows it with the new city
// already in place.
void CPolicyUI::chooseCity(CCity* city)
{
    scrollToTop();
    showCity(city);
    endPick();
    updateFrameButton();
}
