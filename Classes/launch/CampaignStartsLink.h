#pragma once

class ICampaignStarts;

// Gives the game's flow screens the start-up's sections, stage start and save restore. The game's start-up
// calls it; so do the tests that drive those screens without it. Returns the one it replaced (null for the
// stand-in), for a test to put back.
ICampaignStarts* installCampaignStarts();
