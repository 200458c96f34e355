#pragma once

// Lets the screens' general heads take their pictures from the portrait manager, so composed faces, upgraded
// pictures and story pictures show there too. Replaces any lookup installed before, so calling it again does
// no harm. The manager is asked at every use: recreating or destroying it later needs no new call.
void installPortraitLookup();
