/*
 * Sends up to two joint cities against one target and gathers a line of talk for each. For every
 * city the camp AI first composes a force; success sends the march, failure only changes the
 * words. Both outcomes go to CMilitaryUI::reportJointAttack, and the talk box opens once, after
 * the last city.
 */
#include "city/JointAttacks.h"

#include "city/CMilitaryUI.h"
#include "city/MilitaryUIParts.h"

#include "common/Delegate.h"
#include "common/GrowingFormat.h"
#include "common/XmlEscape.h"
#include "game/orders/ForceDispatch.h"
#include "game/TroopBuilding.h"
#include "general/CGeneral.h"
#include "general/CTroops.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <cstring>
#include <string>

namespace {

constexpr int kJointSpeakerOffice = 3;
constexpr int kJointMode = 1;

} // namespace

void launchJointAttacks(CCity* target, CCity* joint0, CCity* joint1)
{
    CCommonTalkUI* talk = CCommonTalkUI::getInstance();
    std::string words = "<codelist>";
    const CCamp* lastCamp = nullptr;
    bool handled = false;
    for (CCity* joint : {joint0, joint1}) {
        if (joint == nullptr)
            continue;
        CTroops force;
        force.reset();
        // Growable: a long name never cuts a line or the list's markup in two.
        std::string line;
        // Stays 0 when no force marches, which makes reportJointAttack choose its text 25087
        // instead of 25086.
        int soldiers = 0;
        if (autoCreateTroops(*joint, force, target, nullptr, kJointMode, CTroops::kMaxArmies, 0, 0) > 0 &&
            force.getLeader()) {
            sendMarch(joint, target, force);
            line = formatString(militaryui::text(8902), militaryui::fullName(force.getLeader()).c_str());
            soldiers = force.getSoldierCount();
        } else {
            if (talk)
                talk->setSpeakerByOffice(joint->getCityOwner(), kJointSpeakerOffice);
            // A city without a satrap speaks under its own name.
            const std::string satrap =
                joint->getSatrap() ? militaryui::fullName(joint->getSatrap()) : std::string(joint->getName());
            line = formatString(militaryui::text(8903), satrap.c_str());
        }
        // The name in the line may contain markup characters; unescaped, they would break the
        // list.
        words += "<code>" + escapeXmlText(line) + "</code>";
        CMilitaryUI::reportJointAttack(joint, force.getLeader(), soldiers);
        handled = true;
        lastCamp = joint->getCityOwner();
    }
    words += "</codelist>";
    // By now the marches are sent and the reports passed on, so without a talk box only the words
    // are lost.
    if (!handled || talk == nullptr)
        return;
    talk->setSpeakerByOffice(lastCamp, kJointSpeakerOffice);
    talk->setMarkup(words.c_str());
    talk->show(nullptr, true);
}
