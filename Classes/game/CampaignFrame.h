#pragma once

// One frame of the campaign as the world screen and the headless run both step it: the turn, then the
// current mission script. Returns the turn's answer.
int stepCampaignFrame(float dt);
