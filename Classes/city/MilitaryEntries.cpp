/*
 * Prepares the dispatch screen for each occasion: an attack on a city, an answer to an alert, a
 * fight to join, or a mission's battle. Each way in sets the source city, target, alerting work
 * and mode, which the rest of the screen reads to decide what may be chosen and sent. The source
 * must be set before showSourceCity() and loadGarrison() are called. After that one of three
 * panels describes the opponent, and buttons that do not fit the occasion are disabled.
 */
#include "city/CMilitaryUI.h"
#include "city/MilitaryLinks.h"
#include "city/MilitaryUIParts.h"

#include "battlefield/CBattleFieldInfoManager.h"
#include "general/CWork.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "gui/widgets/CCampFlagIcon.h"
#include "gui/framework/LayoutHelpers.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include "base/CCConsole.h"

using namespace cocos2d;
using militaryui::setText;
using militaryui::text;

// Returns false without showing the screen if there is no capital, no screen or no such set-up.
// Any mode other than custom or anniversary is treated as a numbered set-up, and only that kind
// can fail while being prepared.
bool CMilitaryUI::openForMission(CCity* capital, int mode, int setupIndex)
{
    CMilitaryUI* screen = capital ? getInstance() : nullptr;
    if (screen == nullptr)
        return false;
    if (mode == kCustomBattle || mode == kAnniversaryBattle)
        screen->prepareMissionBattle(capital, mode);
    else if (!screen->prepareMissionSetup(capital, kSetupBattle, setupIndex))
        return false;
    screen->show();
    return true;
}

void CMilitaryUI::loadGarrison()
{
    // Depends on m_source alone, so it has to run again whenever the source city changes.
    // onAutoCompose() also uses it to start afresh.
    m_composition.loadGarrison(m_source);
}

void CMilitaryUI::showCityPanelText(const char* path, const char* words, bool fitted)
{
    // The words are set first because the background is then fitted to the label that holds them.
    setText(dynamic_cast<ui::Text*>(nodeAt(path)), words);
    if (fitted)
        if (auto* text = dynamic_cast<Node*>(nodeAt(path)))
            fitLabelBackground(dynamic_cast<ui::ImageView*>(text->getParent()));
}

void CMilitaryUI::preparePanels(bool target, bool force, bool mission)
{
    // Callers pass true for exactly one panel, so an earlier opening's panel disappears with the
    // same call.
    m_targetPanel->setVisible(target);
    m_forcePanel->setVisible(force);
    m_missionPanel->setVisible(mission);
}

void CMilitaryUI::prepareAttack(CCity* source, CCity* target)
{
    // Cleared because the screen is reused: work left from an earlier alert would otherwise reach
    // the order and the camp AI.
    m_alertWork = nullptr;
    m_source = source;
    m_target = target;
    m_mode = kAttackCity;
    const CCamp* owner = target ? target->getCityOwner() : nullptr;
    // Joint attacks on a camp whose seat is one of the last four special cities are not offered.
    const bool joint = !(target && CCamp::isValid(owner) && owner->capitalIdIn127To130());
    for (ui::Button* choose : m_jointChoose)
        choose->setEnabled(joint);
    showSourceCity();
    loadGarrison();
    preparePanels(true, false, false);
    m_foodButton->setEnabled(true);
    m_moneyButton->setEnabled(true);
    // No joint attack is offered against a city of the player's own.
    m_jointBox->setVisible(!(target && target->isPlayerCity()));
    m_jointSlots[0]->setVisible(false);
    m_jointSlots[1]->setVisible(false);
    CCamp* sourceCamp = source ? source->getCityOwner() : nullptr;
    const bool own = source && source->isPlayerCity() && sourceCamp;
    // Both slots show if the source is not the player's or its camp has more than two cities. With
    // exactly two cities the first slot shows only when the capital is the source, and with one
    // city both stay hidden.
    if (!own || sourceCamp->getCityCount() > 2) {
        m_jointSlots[0]->setVisible(true);
        m_jointSlots[1]->setVisible(true);
    } else if (sourceCamp->getCityCount() == 2) {
        m_jointSlots[0]->setVisible(sourceCamp->getCapital() == source);
    }
    m_sourceButton->setEnabled(true);
    m_targetButton->setEnabled(true);
    // Comes after the source is set, since the march days are reckoned from there.
    showTargetCity();
}

void CMilitaryUI::showTargetCity()
{
    if (m_target == nullptr) {
        showCityPanelText("2000/100/1/10/2/0", text(134), true);
        // Each value is overwritten with dashes so that nothing of a former target remains on the
        // panel.
        for (const char* path :
             {"2000/100/1/10/4", "2000/100/1/10/6", "2000/100/1/10/8", "2000/100/1/10/10", "2000/100/1/10/12"})
            showCityPanelText(path, "---");
        m_targetFlag->setVisible(false);
        return;
    }
    showCityPanelText("2000/100/1/10/2/0", m_target->getName(), true);
    const std::pair<const char*, int> values[] = {
        {"2000/100/1/10/4", 173}, {"2000/100/1/10/6", 174}, {"2000/100/1/10/8", 179}, {"2000/100/1/10/10", 269}};
    for (const auto& [path, column] : values)
        showCityPanelText(path, militaryui::cityCell(m_target, column).c_str());
    // The march is estimated from the source city's position for its owner; without a source the
    // panel shows 0 days.
    const int days = m_source ? CBattleFieldInfoManager::getInstance()->estimateMarchDays(
                                    m_source->getCityOwner(), m_source->PosX, m_source->PosY, m_target)
                              : 0;
    showCityPanelText("2000/100/1/10/12", militaryui::textWith(1609, days).c_str());
    CCamp* owner = m_target->getCityOwner();
    m_targetFlag->setVisible(owner != nullptr);
    m_targetFlag->setCamp(owner);
}

void CMilitaryUI::prepareCounterAttack(CCity* city, CWork* alertWork, int kind)
{
    m_alertWork = alertWork;
    m_source = city;
    // The alert names the force to meet: a target left from an earlier opening would stand in the summary and
    // be handed to the camp AI.
    m_target = nullptr;
    // Anything but kJoinFight is taken as an answer to an attack, so m_mode ends up as one of
    // these two.
    m_mode = kind == kJoinFight ? kJoinFight : kAnswerAttack;
    showSourceCity();
    loadGarrison();
    // The alert fixes where the force starts and whom it meets, so neither city can be changed.
    m_sourceButton->setEnabled(false);
    m_targetButton->setEnabled(false);
    // Joining a fight takes neither money nor food along.
    m_foodButton->setEnabled(m_mode == kAnswerAttack);
    // dispatch() reads this button's state: disabled, it makes the force leave without money and
    // without food.
    m_moneyButton->setEnabled(m_mode == kAnswerAttack);
    preparePanels(false, true, false);
    m_jointBox->setVisible(false);
    showForcePanel();
}

void CMilitaryUI::showForcePanel()
{
    CGeneral* general = m_alertWork ? m_alertWork->getGeneral() : nullptr;
    showCityPanelText("2000/100/1/11/1/0", militaryui::fullName(general).c_str(), true);
    // The figures come from the troops of the alerting work. Without such work the panel shows
    // dashes and the flag gets no camp.
    const CTroops* force = m_alertWork ? &m_alertWork->troops : nullptr;
    showCityPanelText("2000/100/1/11/3", force ? std::to_string(force->countGenerals()).c_str() : "---");
    showCityPanelText("2000/100/1/11/5", force ? std::to_string(force->getSoldierTotal()).c_str() : "---");
    m_forceFlag->setCamp(general ? general->getCamp() : nullptr);
}

void CMilitaryUI::showMissionPanel(bool unknown)
{
    // A mission's battle has neither an alert nor a target city, so both are cleared before the
    // shared parts of the screen are filled. The caller must have set m_source already.
    m_alertWork = nullptr;
    m_target = nullptr;
    showSourceCity();
    loadGarrison();
    m_sourceButton->setEnabled(false);
    m_targetButton->setEnabled(false);
    preparePanels(false, false, true);
    m_jointBox->setVisible(false);
    // With a known enemy the method stops here, and prepareMissionSetup() writes the three fields
    // itself.
    if (!unknown)
        return;
    showCityPanelText("2000/100/1/13/246/0", "???", true);
    showCityPanelText("2000/100/1/13/250", "???");
    showCityPanelText("2000/100/1/13/248", "???");
}

void CMilitaryUI::prepareMissionBattle(CCity* source, int mode)
{
    m_source = source;
    // The mode is narrowed to the two battles handled here, and the same value then selects the
    // set-up to load.
    m_mode = mode == kAnniversaryBattle ? kAnniversaryBattle : kCustomBattle;
    showMissionPanel(true);
    militaryui::missionBattles().loadMissionSetup(m_mode);
}

bool CMilitaryUI::prepareMissionSetup(CCity* source, int, int setupIndex)
{
    // A mission parameter below 102 gives a negative index, one past the list an entry that is not there.
    if (setupIndex < 0 || !militaryui::missionBattles().loadIndexedSetup(setupIndex)) {
        cocos2d::logWarning("dispatch screen: the mission names battle set-up %d, which the set-up list lacks",
                            setupIndex);
        return false;
    }
    // Nothing of the screen is changed before the set-up has loaded, so a refused one leaves
    // source and mode untouched.
    m_source = source;
    m_mode = kSetupBattle;
    showMissionPanel(false);
    const std::vector<battleArmy> enemies = militaryui::missionBattles().enemyArmies();
    // The panel sums up the whole enemy side: armies of 3000 and 2000 show as 5000 soldiers in 2
    // armies.
    int soldiers = 0;
    for (const battleArmy& army : enemies)
        soldiers += army.number;
    // The first army's general stands for the enemy force. With no armies a null general is passed
    // on, and both figures are 0.
    const CGeneral* first =
        enemies.empty() ? nullptr : CGeneralManager::getInstance()->getGeneral(enemies.front().general1);
    showCityPanelText("2000/100/1/13/246/0", militaryui::fullName(first).c_str(), true);
    showCityPanelText("2000/100/1/13/250", std::to_string(soldiers).c_str());
    showCityPanelText("2000/100/1/13/248", std::to_string(enemies.size()).c_str());
    return true;
}
