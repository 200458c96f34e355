/*
 * Assigns up to three idle officers to train one garrison unit and shows the gains to expect.
 * reload() fills the unit list, chooseUnit sets m_unit and lists the officers, and a click there
 * makes takeTrainers copy the selection into m_trainers, from which refresh sums the gains.
 * startTraining gives the order and rebuilds both lists. m_unit and m_trainers belong together:
 * refilling the officers empties m_trainers, and refilling the units clears both.
 */
#include "gui/military/CTrainUI.h"

#include "common/Delegate.h"
#include "common/IllustrationManager.h"
#include "common/LanguageManager.h"
#include "common/SoundManager.h"
#include "general/CArmyUnit.h"
#include "game/CityFormulas.h"
#include "general/CWork.h"
#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "general/CGeneral.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/framework/PageMarkup.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/lists/CArmyListVertical.h"
#include "gui/lists/CGeneralListVertical.h"
#include "gui/pages/PageCaptions.h"
#include "gui/pages/PageColumns.h"
#include "gui/pages/PageSingleton.h"
#include "gui/pages/PageTalk.h"
#include "gui/pages/PageWidgets.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/widgets/MyRichText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/PlayerCapital.h"

#include <new>

using namespace cocos2d;

namespace {

constexpr int kTrainingWork = 16;
constexpr int kTrainerVoice = 40;
constexpr int kUnitSortColumns[] = {437, 444, 445, 446, 441, 442};
constexpr int kTrainerSortColumns[] = {56, 50, 51, 52};
// The arguments are caption, number, suffix, twice over, morale first and experience second.
constexpr const char* kGainsLine = "<codelist><code ts=\"5\">%s </code><code ts=\"5\">+%d%s</code><code ts=\"5\">    %s "
                                   "</code><code ts=\"5\">+%d%s</code></codelist>";
// The same layout with dashes for the numbers, so it takes two arguments fewer; a change to one
// line needs the same change in the other.
constexpr const char* kNoGainsLine = "<codelist><code ts=\"5\">%s </code><code ts=\"5\">---%s</code><code ts=\"5\">    %s "
                                     "</code><code ts=\"5\">---%s</code></codelist>";

CTrainUI* s_trainUI = nullptr;

const char* trainingText(int id)
{
    return CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(id));
}

CCamp* trainingCamp()
{
    return CCampManager::getInstance()->getPlayerCamp();
}

} // namespace

CTrainUI* CTrainUI::getInstance()
{
    return screenSingleton(
        s_trainUI, [] { return new (std::nothrow) CTrainUI(); }, [](CTrainUI* page) { return page->initPage(); });
}

void CTrainUI::registerPage()
{
    registerTabPage<CTrainUI>(true);
}

void CTrainUI::unregisterPage()
{
    registerTabPage<CTrainUI>(false);
}

void CTrainUI::destroyInstance()
{
    dropScreenSingleton(s_trainUI);
}

// Counts officers already at work on the unit, not those merely ticked on the page: with one at
// work the result is 2. Without a city nobody can be training, so all 3 are free.
int CTrainUI::freeTrainerSlots(CCity* city, const CArmyUnit* unit)
{
    if (city == nullptr)
        return kMaxTrainers;
    return kMaxTrainers - static_cast<int>(CArmyListVertical::trainersOf(city, unit).size());
}

// Both values must reach the mark: experience 400 with morale 90 is not enough. A null unit counts
// as untrained.
bool CTrainUI::fullyTrained(const CArmyUnit* unit)
{
    // Experience runs to 1,000, yet 100 of each counts as trained.
    return unit && unit->exp >= 100 && unit->morale >= 100;
}

bool CTrainUI::initPage()
{
    if (!Layer::init())
        return false;
    setVisible(false);
    m_root = loadScreenLayout(this, kScreenFile);
    if (m_root == nullptr)
        return false;
    const Rect left = getPageListRect(0);
    m_units = CArmyListVertical::create(static_cast<int>(left.origin.x), static_cast<int>(left.origin.y),
                                        static_cast<int>(left.size.width), static_cast<int>(left.size.height), this,
                                        m_root->getChildByTag(0));
    const Rect right = getPageListRect(1);
    m_generals = CGeneralListVertical::create(static_cast<int>(right.origin.x), static_cast<int>(right.origin.y),
                                              static_cast<int>(right.size.width), static_cast<int>(right.size.height),
                                              this, m_root->getChildByTag(1));
    // The gains line sits one level deeper than the lists, in child 0 of child 2, so both steps
    // are looked up with a guard.
    Node* gainsHolder = m_root->getChildByTag(2) ? m_root->getChildByTag(2)->getChildByTag(0) : nullptr;
    m_gains = addPageRichText(gainsHolder, 0, 1, 24, Color4B(243, 225, 182, 255), Vec2(0, 0));
    // refresh and the fill methods use these three without a test, so the page fails here if one
    // is missing.
    if (m_units == nullptr || m_generals == nullptr || m_gains == nullptr)
        return false;
    for (int column : kUnitSortColumns)
        m_units->addSortOption(pagetext::columnCaption(column), column);
    m_units->resetFilters();
    m_units->setFilterDelegate(new galehold::CFunctionDelegate<int, void*>([this](int, void*) { fillUnitList(); }));
    m_units->setItemToggledDelegate(
        new galehold::CFunctionDelegate<void*>([this](void* unit) { chooseUnit(static_cast<CArmyUnit*>(unit)); }));
    m_units->rowTextProvider = [this](void* unit, int line, std::vector<RichTextSegment>& out) {
        writeUnitRow(unit, line, out);
    };
    m_units->tableLayoutKind = 16;
    m_root->getChildByTag(0)->addChild(m_units);
    for (int column : kTrainerSortColumns)
        m_generals->addSortOption(pagetext::columnCaption(column), column);
    m_generals->resetFilters();
    m_generals->setFilterDelegate(
        new galehold::CFunctionDelegate<int, void*>([this](int, void*) { fillGeneralList(); }));
    // The row number is ignored: takeTrainers reads the whole selection again, which covers
    // ticking and unticking alike.
    m_generals->setClickedDelegate(new galehold::CFunctionDelegate<int>([this](int) { takeTrainers(); }));
    // These rows show gains for the chosen unit, so their text depends on m_unit as well as on the
    // officer.
    m_generals->rowTextProvider = [this](void* general, int line, std::vector<RichTextSegment>& out) {
        writeGeneralRow(general, line, out);
    };
    m_generals->tableLayoutKind = 34;
    m_root->getChildByTag(1)->addChild(m_generals);
    return true;
}

void CTrainUI::reload()
{
    // Command 203 may come without a city: the player's capital is the one meant.
    if (m_city == nullptr) {
        m_city = playerCapital();
    }
    // A refusal from an earlier showing must not be reported for this one.
    m_lastPrompt = 0;
    m_units->setCity(m_city);
    m_units->resetFilters();
    // Added in the order 1 to 3 so that the filter index equals the army class, as fillUnitList
    // expects.
    for (int armyClass = 1; armyClass <= 3; ++armyClass) {
        const char* name = CArmyTypeManager::getClassName(armyClass);
        m_units->addFilterOption(name ? name : "", 0);
    }
    m_generals->resetFilters();
    // This clears m_unit, so the officer fill that follows finds no candidates and the frame
    // button starts switched off.
    fillUnitList();
    fillGeneralList();
    setFrameButton(0, m_unit && m_trainers[0] ? 1 : 0);
    raisePage(this);
    setVisible(true);
}

void CTrainUI::fillUnitList()
{
    const int filter = m_units->getFilterIndex();
    const int armyClass = filter >= 1 && filter <= 3 ? filter : 0;
    std::vector<void*> units;
    // Without a city the vector stays empty, and the list is then emptied rather than left with
    // old rows.
    if (m_city)
        CArmyListVertical::collectCityArmies(m_city, units, armyClass, m_units->getSortKey(),
                                             m_units->getSortDirection());
    CCamp* camp = trainingCamp();
    std::vector<void*> marked;
    for (void* element : units) {
        auto* unit = static_cast<CArmyUnit*>(element);
        // The ids are written into the garrison unit itself; -1 stands for a missing camp or city.
        unit->campId = camp ? camp->id : -1;
        unit->cityId = m_city ? m_city->id : -1;
        // Marks units that cannot use another trainer: experience and morale both at 100 or more,
        // or three officers at work already.
        if (fullyTrained(unit) || freeTrainerSlots(m_city, unit) <= 0)
            marked.push_back(unit);
    }
    m_units->clearItems();
    CGameListVertical2::fillGameList(m_units, &units, 1, nullptr, &marked, false);
    // Must be cleared before fillGeneralList, which would otherwise gather candidates for the unit
    // chosen before the refill.
    m_unit = nullptr;
    fillGeneralList();
    refresh();
    // The officers come back when a unit is chosen.
    m_generals->clearItems();
    m_generals->setVisible(false);
}

// Refilling the officers also discards those picked for the previous unit, whose gains and free
// places may differ. A null unit leaves the officer list empty.
void CTrainUI::chooseUnit(CArmyUnit* unit)
{
    m_unit = unit;
    fillGeneralList();
    refresh();
}

void CTrainUI::fillGeneralList()
{
    std::vector<void*> candidates;
    int limit = 0;
    if (m_unit && m_city) {
        const int filter = m_generals->getFilterIndex();
        for (CGeneral* officer : m_city->getOfficerList()) {
            // Officers with work in hand are left out, so an order here does not take them from
            // another task.
            if (officer == nullptr || !officer->isIdle())
                continue;
            if (filter != 0 && officer->getCity() != m_city)
                continue;
            candidates.push_back(officer);
            if (CCity* home = officer->getCity())
                m_generals->addFilterOption(home->getName(), reinterpret_cast<std::uint64_t>(home));
        }
        // The selection limit is the number of places left: with two officers already training the
        // unit, one more can be picked. Without a unit it stays 0.
        limit = freeTrainerSlots(m_city, m_unit);
    }
    CGameListVertical2::fillGameList(m_generals, &candidates, limit, nullptr, nullptr, true);
    // The refill passes no preselection, so the stored picks are dropped too; otherwise refresh
    // would count officers who are no longer ticked.
    m_trainers.fill(nullptr);
    refresh();
}

// Copies the selection in order from index 0. A null entry means no officer, and the rest of the
// page takes entry 0 as the sign that anyone is picked.
void CTrainUI::takeTrainers()
{
    for (int i = 0; i < kMaxTrainers; ++i)
        m_trainers[static_cast<std::size_t>(i)] = static_cast<CGeneral*>(m_generals->getSelectedItem(i));
    refresh();
}

std::string CTrainUI::gainsText() const
{
    return richTextWords(m_gains);
}

void CTrainUI::refresh()
{
    std::vector<CGeneral*> trainers;
    // Officers already at work are included, so the line shows the unit's total gain: one at work
    // giving 3 morale and a new pick giving 4 show +7.
    if (m_unit && m_city)
        trainers = CArmyListVertical::trainersOf(m_city, m_unit);
    for (CGeneral* chosen : m_trainers)
        if (chosen)
            trainers.push_back(chosen);
    // The total appears only once someone is picked; trainers already at work do not bring it up
    // by themselves.
    if (m_unit && m_trainers[0]) {
        int morale = 0;
        int exp = 0;
        for (const CGeneral* trainer : trainers) {
            morale += getTrainingMoraleGain(trainer, m_unit);
            exp += getTrainingExpGain(trainer, m_unit);
        }
        setPageMarkup(m_gains, pagetext::formatMarkup(kGainsLine, trainingText(6326), morale, trainingText(125),
                                                      trainingText(6325), exp, trainingText(125)));
    } else {
        setPageMarkup(m_gains, pagetext::formatMarkup(kNoGainsLine, trainingText(6326), trainingText(125),
                                                      trainingText(6325), trainingText(125)));
    }
    setFrameButton(0, m_unit && m_trainers[0] ? 1 : 0);
}

void CTrainUI::startTraining()
{
    SoundManager::getInstance()->playUISound(0);
    // Reads the selection again, so the order rests on the list as it stands now and not on the
    // last click.
    takeTrainers();
    if (m_trainers[0] == nullptr || m_unit == nullptr || m_city == nullptr)
        return;
    // Counted before the loop below starts any work, so that the number of free places stays fixed
    // while it runs.
    const int already = static_cast<int>(CArmyListVertical::trainersOf(m_city, m_unit).size());
    if (already >= kMaxTrainers) {
        // Keeps the id of the refusal for lastPrompt(); the selection is left as it is.
        m_lastPrompt = kFullTrainersText;
        speakPageRefusal(trainingCamp(), 0, pagetext::formatTextPlain(kFullTrainersText));
        return;
    }
    std::string names;
    for (int i = 0; i < kMaxTrainers; ++i) {
        CGeneral* trainer = m_trainers[static_cast<std::size_t>(i)];
        if (trainer == nullptr)
            continue;
        // Never starts more than the free places: with two already at work the bound is 1, and
        // only index 0 passes.
        if (i < kMaxTrainers - already)
            trainer->startTrainWork(m_unit, 1);
        if (!names.empty())
            names += ',';
        names += pagetext::fullName(trainer);
    }
    const CArmyType* type = CArmyTypeManager::getInstance()->getArmyType(m_unit->armyType);
    const std::string typeName = type && type->getName() ? type->getName() : "";
    // Emptied first so that the caption of an earlier order does not remain if the callback below
    // does not run.
    m_caption.clear();
    // Names and type are captured by copy, because the refills further down clear m_trainers and
    // m_unit.
    showPageIllustration(kIllustration, [this, names, typeName](const TIllustrationInfo& page) {
        m_caption = pagetext::formatTextPlain(page.TextID, names, typeName);
        return m_caption;
    });
    // Has to come before the refills, which set m_trainers[0] to null; the test at the top
    // guarantees it is set here.
    m_trainers[0]->playVoice(kTrainerVoice);
    // Trainers have been added, so the marks are worked out afresh and the page returns to having
    // no unit chosen.
    fillUnitList();
    fillGeneralList();
}

void CTrainUI::writeUnitRow(void* element, int line, std::vector<RichTextSegment>& out) const
{
    const std::string markup = pagetext::garrisonRowLine(static_cast<const CArmyUnit*>(element), line);
    // A line without markup adds no segment to the row.
    if (!markup.empty())
        out.push_back(RichTextSegment{markup, 0, true});
}

void CTrainUI::writeGeneralRow(void* element, int line, std::vector<RichTextSegment>& out) const
{
    auto* general = static_cast<CGeneral*>(element);
    std::string markup;
    if (line == 1) {
        markup = pagetext::columnPairs(general, {56});
    } else if (line == 0) {
        // The officer's own gains for the chosen unit, from the same two functions that refresh
        // sums; both are 0 while no unit is chosen.
        const int morale = m_unit ? getTrainingMoraleGain(general, m_unit) : 0;
        const int exp = m_unit ? getTrainingExpGain(general, m_unit) : 0;
        markup = pagetext::formatMarkup("<codelist><code ts=\"13\">%s </code><code ts=\"5\">%d    </code><code "
                                        "ts=\"13\">%s </code><code ts=\"5\">%d</code></codelist>",
                                        trainingText(1539), morale, trainingText(1538), exp);
    } else {
        // Lines other than 0 and 1 add nothing to the row.
        return;
    }
    out.push_back(RichTextSegment{markup, 0, true});
}

// Empties and hides both lists and forgets the choice, but keeps m_city, so the next showing
// rebuilds the page for the same city unless attachPage has set another.
void CTrainUI::onMouseRightUp(EventMouse*, int)
{
    SoundManager::getInstance()->playUISound(1);
    m_units->clearItems();
    m_units->setVisible(false);
    m_generals->clearItems();
    m_generals->setVisible(false);
    m_trainers.fill(nullptr);
    m_unit = nullptr;
}
