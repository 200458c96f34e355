#pragma once

// The game's own boxes for the questions and talk of the month, over the world screen: the talk box, the
// query boxes, the message box. The campaign's services install them for the window; without them the
// quiet answers of the headless run stay.
void installCampaignWindowScreens();
void removeCampaignWindowScreens();
