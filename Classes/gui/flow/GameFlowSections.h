#pragma once

// The sections the campaign's first and last screens switch to: the world after the opening story, the title
// after the defeat screen or the ending animation. Both go through the start-up's campaign starts.
void enterWorldSection();
void returnToTitle();
