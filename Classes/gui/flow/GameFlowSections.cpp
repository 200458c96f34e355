/*
 * Forwards both section changes to whichever campaign starts object is currently installed.
 */
#include "gui/flow/GameFlowSections.h"

#include "gui/flow/CampaignStarts.h"

void enterWorldSection()
{
    campaignStarts().toWorld();
}

void returnToTitle()
{
    campaignStarts().toTitle();
}
