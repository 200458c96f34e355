#pragma once

// One frame of the campaign as the world screen and the headless run both step it: the turn, then the
// current mission script, then the running NPC mission. Returns the turn's answer.
int stepCampaignFrame(float dt);
