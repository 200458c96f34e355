// The sub-camp page's third tab: the policy of a sub-camp, its development, arms, transports and employment.
#include "gui/state/CSubCampUI.h"

#include "city/MilitaryLinks.h"
#include "common/Delegate.h"
#include "common/GameFont.h"
#include "game/orders/Court.h"
#include "general/CGeneral.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/ElementCellText.h"
#include "gui/framework/PageMarkup.h"
#include "gui/state/SubCampPageParts.h"
#include "gui/framework/StyleCodes.h"
#include "gui/pages/PageTalk.h"
#include "gui/widgets/CCampFlagIcon.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/widgets/MySlider.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIScrollView.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <algorithm>

using namespace cocos2d;

namespace {

constexpr int kPolicyDoneText = 25042;
// Column layouts for the two tables this tab opens: the first for the enemy camps to attack, the
// second for sub-camps, both as the edited one and as a transport target.
constexpr int kCampLayout = 1006;
constexpr int kSubcampLayout = 200;

// Shared by every check box of the tab. The requested enabled state is set last, so it is what
// remains after the mark has changed. setSelected raises no check box event, so redrawing the
// boxes does not run their click handlers again. A missing box is skipped, which lets callers pass
// a lookup straight in.
void setPolicyBox(ui::CheckBox* box, bool checked, bool enabled)
{
    if (box == nullptr)
        return;
    box->setEnabled(true);
    box->setSelected(checked);
    box->setEnabled(enabled);
}

} // namespace

// ---- tab 2

CSubcamp* CSubCampUI::findPlayerSubcamp(int id) const
{
    // Ids of 0 and below are answered with null without asking the camp, because a transport
    // target of 0 stands for no chosen sub-camp.
    CCamp* camp = subcamppage::playerCamp();
    return camp && id > 0 ? camp->findSubcamp(id) : nullptr;
}

// Puts the view into its neutral state: placeholder texts, sliders at step 0, boxes unmarked, and
// all of them locked. The working copy m_policy and m_edited are left alone, so showPolicyControls
// can call this before each redraw. The sliders are used unchecked, so buildPolicy must have
// succeeded first.
void CSubCampUI::clearPolicyTab()
{
    for (std::initializer_list<int> path : {std::initializer_list<int>{subcamppage::kHeadSection, 1},
                                            {subcamppage::kHeadSection, 2},
                                            {subcamppage::kHeadSection, 3, 0},
                                            {0, 203, 0},
                                            {3, 203, 0}})
        subcamppage::setNodeText(pageNodeAt(m_policyView, path), subcamppage::kNone);
    // Slider rows of sections 1 to 3, read as rows[section - 1]. The counts must match the table
    // in buildPolicy, which creates the sliders.
    const int rows[] = {5, 3, 2};
    for (int section = 1; section <= 3; ++section)
        for (int k = 0; k < rows[section - 1]; ++k) {
            subcamppage::setNodeText(pageNodeAt(m_policyView, {section, k, 2, 0}), subcamppage::kNone);
            MySlider* slider = policySlider(section, k);
            slider->setEnabled(true);
            slider->setStep(0);
            slider->setEnabled(false);
        }
    for (int k = 0; k <= kCustomKind; ++k)
        setPolicyBox(policyBox(subcamppage::kHeadSection, 200 + k), false, false);
    // Section and tag of each remaining box. These are the same pairs that buildPolicy binds, so a
    // box added there has to be added here too or it keeps its old mark.
    for (auto [section, tag] : {std::pair{0, 200}, {0, 201}, {0, 202}, {1, 200}, {2, 200}, {2, 201}, {3, 200},
                                {3, 201}, {3, 202}, {4, 200}})
        setPolicyBox(policyBox(section, tag), false, false);
}

// Fills the working copy that all handlers of this tab edit. The loop limit has to stay equal to
// the one in isPolicyChanged: if the compare went further than the copy, a policy just loaded
// could already count as changed.
void CSubCampUI::loadPolicy(const CSubcamp* subcamp)
{
    // Starting from defaults means a null sub-camp leaves a default policy instead of the values
    // of the one edited before.
    m_policy = CSubcampPolicy{};
    if (subcamp == nullptr)
        return;
    for (int n = 0; n < CSubcampPolicy::kTransportFieldsFrom; ++n)
        m_policy.field(n) = subcamp->policy.field(n);
}

// Decides whether confirming is possible on this tab. Besides differing fields, a click on another
// kind counts, and m_kindChanged keeps that in mind: going from kind 1 to 2 and back to 1 still
// allows a confirm, even if the fields are equal to the stored ones again.
bool CSubCampUI::isPolicyChanged() const
{
    if (m_edited == nullptr)
        return false;
    for (int n = 0; n < CSubcampPolicy::kTransportFieldsFrom; ++n)
        if (m_policy.field(n) != m_edited->policy.field(n))
            return true;
    return m_kindChanged;
}

void CSubCampUI::refreshPolicyTab()
{
    // Done before the early return, so the button is also brought up to date while no sub-camp is
    // chosen.
    updateConfirmButton();
    if (m_edited == nullptr)
        return;
    // The controls come first because showPolicyControls resets all the texts; figures written
    // before it would be wiped.
    showPolicyControls();
    showPolicyFigures();
}

// Draws boxes and sliders from m_policy and unlocks the sections the kind may edit. Kind 1 opens
// the attack section, 2 development, 3 arms, and kCustomKind opens everything; transport and
// employment are open under kCustomKind alone. With kind 2, for example, the development sliders
// can be moved while the attack boxes show their state but stay locked.
void CSubCampUI::showPolicyControls()
{
    clearPolicyTab();
    const int kind = m_policy.subcamppolicytype;
    // The kind boxes work as a radio group: the one equal to the current kind is marked, and all
    // stay enabled so that another can be chosen.
    for (int k = 0; k <= kCustomKind; ++k)
        setPolicyBox(policyBox(subcamppage::kHeadSection, 200 + k), k == kind, true);
    const CSubcampPolicy& p = m_policy;
    const bool attackEdit = kind == 1 || kind == kCustomKind;
    setPolicyBox(policyBox(0, 200), p.isopenattack != 0, attackEdit);
    // With attacking switched off, neither target choice is marked or usable. Otherwise a
    // selectattackcampid of -1 marks box 201, and a camp id marks box 202.
    if (attackEdit && p.isopenattack == 0) {
        setPolicyBox(policyBox(0, 201), false, false);
        setPolicyBox(policyBox(0, 202), false, false);
    } else {
        setPolicyBox(policyBox(0, 201), p.selectattackcampid == -1, attackEdit);
        setPolicyBox(policyBox(0, 202), p.selectattackcampid != -1, attackEdit);
    }
    const bool developEdit = kind == 2 || kind == kCustomKind;
    for (int k = 0; k < 5; ++k) {
        MySlider* slider = policySlider(1, k);
        slider->setEnabled(true);
        slider->setStep(p.developmentLevel(k));
        slider->setEnabled(developEdit);
    }
    setPolicyBox(policyBox(1, 200), p.isautoupcity != 0, developEdit);
    const bool armsEdit = kind == 3 || kind == kCustomKind;
    for (int k = 0; k < 3; ++k) {
        MySlider* slider = policySlider(2, k);
        slider->setEnabled(true);
        slider->setStep(p.storeLevel(k));
        slider->setEnabled(armsEdit);
    }
    setPolicyBox(policyBox(2, 200), p.firstseniorsoldier != 0, armsEdit);
    setPolicyBox(policyBox(2, 201), p.firstspecialsoldier != 0, armsEdit);
    const bool custom = kind == kCustomKind;
    setPolicyBox(policyBox(3, 200), p.isarmstransport != 0, custom);
    // Amounts and target can be edited only once transport itself is switched on under the own
    // orders.
    const bool transportEdit = custom && p.isarmstransport != 0;
    for (int k = 0; k < 2; ++k) {
        MySlider* slider = policySlider(3, k);
        slider->setEnabled(true);
        slider->setStep(p.transportLevel(k));
        slider->setEnabled(transportEdit);
    }
    // Under the own orders the target must still exist, under a preset a positive id is enough.
    // With transport on and an id of 3 that no longer resolves, the own orders mark box 201, while
    // a preset marks box 202.
    bool toSubcamp = p.isarmstransport != 0 && p.transportsubcampId > 0;
    if (custom)
        toSubcamp = p.isarmstransport != 0 && findPlayerSubcamp(p.transportsubcampId) != nullptr;
    if (custom && p.isarmstransport == 0) {
        setPolicyBox(policyBox(3, 201), false, false);
        setPolicyBox(policyBox(3, 202), false, false);
    } else {
        setPolicyBox(policyBox(3, 201), p.isarmstransport != 0 && !toSubcamp, transportEdit);
        setPolicyBox(policyBox(3, 202), toSubcamp, transportEdit);
    }
    // The presets decide employing too: their box shows what the preset does, and only the own orders edit it.
    CSubcampPolicy preset;
    // The preset goes into a scratch policy, so drawing the page leaves m_policy untouched.
    CSubcamp::applyPolicyPreset(preset, kind);
    setPolicyBox(policyBox(4, 200), (custom ? p.isopenemploy : preset.isopenemploy) != 0, custom);
}

// Fills in the texts that showPolicyControls left as placeholders. It needs a chosen sub-camp,
// which refreshPolicyTab checks before calling.
void CSubCampUI::showPolicyFigures()
{
    CSubcamp* s = m_edited;
    CCamp* camp = subcamppage::playerCamp();
    // The record is built from the sub-camp itself, not from m_policy, so the three head texts do
    // not follow edits that are still unconfirmed. They come from the same cell text function as
    // table columns, and 831 is also the column openSubcampTable sorts by.
    TSubcampRecord record{camp, s->getSubcampPolicy(), s->getId(), s->getSeat()};
    const int columns[] = {831, 851, 845};
    const std::initializer_list<int> paths[] = {
        {subcamppage::kHeadSection, 1}, {subcamppage::kHeadSection, 2}, {subcamppage::kHeadSection, 3, 0}};
    for (int n = 0; n < 3; ++n) {
        char buffer[256] = "";
        const char* words = getElementCellText(&record, columns[n], buffer, sizeof buffer, nullptr);
        subcamppage::setNodeText(pageNodeAt(m_policyView, paths[n]), words && *words ? words : subcamppage::kNone);
    }
    // For -1 the placeholder from clearPolicyTab stays, since no single camp is the target.
    if (m_policy.selectattackcampid >= 0) {
        // A camp that has fallen since (or an id a save carries) has no name to show.
        CCamp* target = CCampManager::getInstance()->findCampById(m_policy.selectattackcampid);
        char buffer[256] = "";
        const char* name = target ? target->getName(buffer, sizeof buffer) : nullptr;
        subcamppage::setNodeText(pageNodeAt(m_policyView, {0, 203, 0}), name && *name ? name : subcamppage::kNone);
    }
    // The goals below are worked out from the edited policy, and this flag tells the calculation
    // whether that policy differs from the stored one.
    const bool preview = isPolicyChanged();
    for (int k = 0; k < 5; ++k)
        subcamppage::setNodeText(pageNodeAt(m_policyView, {1, k, 2, 0}),
                pagetext::formatPlain("%d", CSubcamp::getDevelopmentGoal(k, s->getId(), m_policy, camp, preview)));
    for (int k = 0; k < 3; ++k)
        subcamppage::setNodeText(pageNodeAt(m_policyView, {2, k, 2, 0}),
                pagetext::formatPlain("%d", CSubcamp::getStoreGoal(k, s->getId(), m_policy, camp, preview)));
    for (int k = 0; k < 2; ++k)
        subcamppage::setNodeText(pageNodeAt(m_policyView, {3, k, 2, 0}),
                pagetext::formatPlain("%d", CSubcamp::getTransportGoal(k, s->getId(), m_policy, camp, preview)));
    // A transport target that no longer exists is dropped from the working copy and from the
    // stored policy alike. Resetting just one of them would make isPolicyChanged report a
    // difference that the player never made.
    if (m_policy.transportsubcampId != 0 && findPlayerSubcamp(m_policy.transportsubcampId) == nullptr) {
        m_policy.isarmstransport = 0;
        m_policy.transportsubcampId = 0;
        s->policy.isarmstransport = 0;
        s->policy.transportsubcampId = 0;
        return;
    }
    if (m_policy.transportsubcampId > 0)
        subcamppage::setNodeText(pageNodeAt(m_policyView, {3, 203, 0}),
                                 subcamppage::subcampName(m_policy.transportsubcampId));
}

// Serves both sub-camp choices of this tab; the transport flag decides which handler gets the
// answer. The table works with addresses of the records in m_records, so they have to live on
// after this method returns, which is why they are kept in a member.
void CSubCampUI::openSubcampTable(const std::vector<CSubcamp*>& list, CSubcamp* preselected, bool transport)
{
    CGameElementList* table = CGameElementList::getSubCampList();
    if (table == nullptr)
        return;
    // Pointers handed out for an earlier opening become invalid here.
    m_records.clear();
    std::vector<void*> elements;
    std::vector<void*> chosen;
    for (CSubcamp* s : list) {
        m_records.push_back(TSubcampRecord{s->getOwner() ? s->getOwner() : subcamppage::playerCamp(),
                                           s->getSubcampPolicy(), s->getId(), s->getSeat()});
        // Addresses are taken while m_records is still growing, so its container must be one whose
        // push_back leaves existing items in place.
        elements.push_back(&m_records.back());
        if (s == preselected)
            chosen.push_back(&m_records.back());
    }
    CGameElementList::sortElements(elements, 831, true);
    table->setResultDelegate(new galehold::CFunctionDelegate<CGameElementList*, int, int*>(
        [this, transport](CGameElementList* t, int, int*) {
            if (t == nullptr || t->getSelectedCount() == 0)
                return;
            const auto* record = static_cast<const TSubcampRecord*>(t->getSelected(0));
            // The id is looked up again at answer time instead of keeping the sub-camp pointer, so
            // a sub-camp that has gone in the meantime is ignored.
            CSubcamp* picked = findPlayerSubcamp(record->subcampId);
            if (picked == nullptr)
                return;
            if (transport)
                onTransportSubcampPicked(picked);
            else
                choosePolicySubcamp(picked);
        }));
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(kSubcampLayout, groups);
    table->openList(elements, groups, 1, &chosen, nullptr, 0, true, false, 0);
}

void CSubCampUI::onChooseSubcampClicked()
{
    SoundManager::getInstance()->playUISound(0);
    CCamp* camp = subcamppage::playerCamp();
    if (camp == nullptr)
        return;
    std::vector<CSubcamp*> others;
    camp->copySubcampList(others);
    openSubcampTable(others, nullptr, false);
}

void CSubCampUI::choosePolicySubcamp(CSubcamp* subcamp)
{
    if (subcamp == nullptr)
        return;
    // When nothing was being edited the flag is already false: selectTab resets it, and
    // clearPolicyTab keeps the kind boxes locked until a sub-camp is chosen.
    if (m_edited != nullptr)
        m_kindChanged = false;
    // Overwrites m_policy, so unconfirmed edits to the previously chosen sub-camp are dropped.
    loadPolicy(subcamp);
    // Looking at a policy changes nothing: its plans are written into the cities only by the confirm.
    m_edited = subcamp;
    clearPolicyTab();
    refreshPolicyTab();
}

// Switches between the presets and the own orders. A preset rewrites the working copy, while
// kCustomKind keeps the current values as a starting point and just unlocks the controls.
void CSubCampUI::onPolicyKindClicked(int kind)
{
    SoundManager::getInstance()->playUISound(0);
    // The old kind has to be compared here, before the steps below replace it.
    if (kind != m_policy.subcamppolicytype)
        m_kindChanged = true;
    if (kind < kCustomKind)
        CSubcamp::applyPolicyPreset(m_policy, kind);
    setKind(kind);
    // Clicking the box that is already marked would unmark it by itself; the redraw marks it again
    // from m_policy.
    refreshPolicyTab();
}

// Tag 200 switches attacking on or off, 201 allows every target, and 202 opens a table to name one
// camp. Whatever really changes the policy also turns it into the own orders.
void CSubCampUI::onAttackBoxClicked(int tag)
{
    SoundManager::getInstance()->playUISound(0);
    if (tag == 200) {
        setKind(kCustomKind);
        m_policy.isopenattack = m_policy.isopenattack ? 0 : 1;
        // Switching off forgets the named camp, so attacking starts again with box 201 when it is
        // switched back on.
        if (m_policy.isopenattack == 0)
            m_policy.selectattackcampid = -1;
    } else if (tag == 201) {
        // Clicking the choice that already applies keeps a preset in place.
        if (m_policy.selectattackcampid != -1)
            setKind(kCustomKind);
        m_policy.selectattackcampid = -1;
    } else {
        // Marks the new choice while the table is open. m_policy is not touched yet, so a redraw
        // can still take this back.
        setPolicyBox(policyBox(0, 201), false, true);
        setPolicyBox(policyBox(0, 202), true, true);
        CGameElementList* table = CGameElementList::getCampList();
        if (table == nullptr)
            return;
        std::vector<void*> camps;
        CCamp* player = subcamppage::playerCamp();
        for (CCamp* camp : CCampManager::getInstance()->getCampsInPlay())
            if (camp && camp != player)
                camps.push_back(camp);
        CGameElementList::sortElements(camps, 285, true);
        std::vector<void*> chosen;
        // The current target is preselected only if it is still among the listed camps.
        if (CCamp* current = CCampManager::getInstance()->findCampById(m_policy.selectattackcampid))
            if (std::find(camps.begin(), camps.end(), current) != camps.end())
                chosen.push_back(current);
        table->setResultDelegate(new galehold::CFunctionDelegate<CGameElementList*, int, int*>(
            [this](CGameElementList* t, int, int*) {
                // An answer without a camp redraws from m_policy, which puts boxes 201 and 202
                // back as they were before the click.
                if (t && t->getSelectedCount() > 0)
                    onAttackCampPicked(static_cast<CCamp*>(t->getSelected(0)));
                else
                    refreshPolicyTab();
            }));
        std::vector<ColumnGroup> groups;
        CGameElementList::setupColumns(kCampLayout, groups);
        table->openList(camps, groups, 1, &chosen, nullptr, 0, false, true, 0);
        // Leaves before the common refresh, which would redraw from the unchanged m_policy and
        // undo the two marks set above.
        return;
    }
    refreshPolicyTab();
}

void CSubCampUI::onAttackCampPicked(CCamp* camp)
{
    if (camp == nullptr)
        return;
    // Confirming the camp that is already the target does not turn a preset into the own orders.
    if (camp->id != m_policy.selectattackcampid)
        setKind(kCustomKind);
    m_policy.selectattackcampid = camp->id;
    refreshPolicyTab();
}

// Common path of all sliders. The argument first is the index of the group's first policy field
// and k the row: development row 2 writes field 3 + 2 = 5, arms row 1 writes field 9 + 1 = 10. A
// row outside the group is ignored, so it cannot write into a neighbouring group.
void CSubCampUI::setPolicyStep(int first, int count, int k, int step, bool ownOrders)
{
    if (k < 0 || k >= count)
        return;
    // Compared before the value is stored; a slider that reports the step it already had leaves
    // the preset in place.
    if (ownOrders && m_policy.field(first + k) != step)
        setKind(kCustomKind);
    m_policy.field(first + k) = step;
    refreshPolicyTab();
}

void CSubCampUI::onDevelopSliderChanged(int k, int step)
{
    setPolicyStep(3, CSubcamp::kDevelopmentKinds, k, step, true);
}

void CSubCampUI::onArmsSliderChanged(int k, int step)
{
    setPolicyStep(9, CSubcamp::kStoreKinds, k, step, true);
}

// Transport steps are no preset's business: the kind stays.
void CSubCampUI::onTransportSliderChanged(int k, int step)
{
    setPolicyStep(14, 2, k, step, false);
}

void CSubCampUI::onAutoUpgradeClicked()
{
    SoundManager::getInstance()->playUISound(0);
    // A toggle changes the value every time, so no compare is needed before moving to the own
    // orders.
    setKind(kCustomKind);
    m_policy.isautoupcity = m_policy.isautoupcity ? 0 : 1;
    refreshPolicyTab();
}

// Keeps the two soldier preferences exclusive: setting one clears the other, though both may be
// off. With firstseniorsoldier 0 and firstspecialsoldier 1, checking box 200 turns them into 1 and
// 0 and moves the policy to the own orders.
void CSubCampUI::onFirstSoldierClicked(int tag, bool checked)
{
    CSubcampPolicy& p = m_policy;
    if (tag == 200) {
        if (p.firstseniorsoldier == 0 && p.firstspecialsoldier != 0)
            setKind(kCustomKind);
        if (checked) {
            p.firstspecialsoldier = 0;
            p.firstseniorsoldier = 1;
        } else {
            p.firstseniorsoldier = 0;
        }
    } else {
        if (p.firstseniorsoldier != 0 && p.firstspecialsoldier == 0)
            setKind(kCustomKind);
        if (checked) {
            p.firstseniorsoldier = 0;
            p.firstspecialsoldier = 1;
        } else {
            p.firstspecialsoldier = 0;
        }
    }
    refreshPolicyTab();
}

// Every sub-camp the camp collects except the edited one, which must not send transports to
// itself. onTransportSubcampPicked checks the same rule again on the answer.
std::vector<CSubcamp*> CSubCampUI::transportTargets() const
{
    std::vector<CSubcamp*> out;
    CCamp* camp = subcamppage::playerCamp();
    if (camp == nullptr)
        return out;
    std::vector<CSubcamp*> all;
    camp->collectSubcamps(all);
    for (CSubcamp* s : all)
        if (s != m_edited)
            out.push_back(s);
    return out;
}

// No setKind is needed here, because showPolicyControls unlocks these boxes only under the own
// orders. Box 201 stands for a target id of 0, box 202 opens a table to name a sub-camp.
void CSubCampUI::onTransportBoxClicked(int tag)
{
    SoundManager::getInstance()->playUISound(0);
    if (tag == 200) {
        m_policy.isarmstransport = m_policy.isarmstransport ? 0 : 1;
        // Switching transport off also forgets its target, so no id is left behind for a transport
        // that does not run.
        if (m_policy.isarmstransport == 0)
            m_policy.transportsubcampId = 0;
    } else if (tag == 201) {
        m_policy.transportsubcampId = 0;
    } else {
        setPolicyBox(policyBox(3, 201), false, true);
        setPolicyBox(policyBox(3, 202), true, true);
        openSubcampTable(transportTargets(), findPlayerSubcamp(m_policy.transportsubcampId), true);
        // The refresh is skipped while the table is open, since it would redraw the two marks from
        // the old target.
        return;
    }
    refreshPolicyTab();
}

void CSubCampUI::onTransportSubcampPicked(CSubcamp* target)
{
    if (target == nullptr || target == m_edited)
        return;
    // The id is stored, not the pointer, so showPolicyFigures can find out later whether the
    // target still exists.
    m_policy.transportsubcampId = target->getId();
    refreshPolicyTab();
}

void CSubCampUI::onEmployClicked()
{
    SoundManager::getInstance()->playUISound(0);
    m_policy.isopenemploy = m_policy.isopenemploy ? 0 : 1;
    refreshPolicyTab();
}

// Hands the working copy to the sub-camp, the step that carries out what the player edited on this
// tab.
void CSubCampUI::applyPolicyTab()
{
    if (m_edited == nullptr)
        return;
    m_edited->applyPolicy(m_policy);
    // Reads back what the sub-camp now holds. Together with clearing m_kindChanged before the
    // refresh this makes isPolicyChanged false, so the same policy cannot be confirmed twice.
    loadPolicy(m_edited);
    m_kindChanged = false;
    refreshPolicyTab();
    confirmTalk(kPolicyDoneText);
}
