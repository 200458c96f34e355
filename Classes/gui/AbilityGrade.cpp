/*
 * Maps an ability value to one of six picture paths; each bound is exclusive, so 59 gives
 * public_29_5 but 60 gives public_29_4.
 */
#include "gui/AbilityGrade.h"

const char* getAbilityGradePicture(int value, char*, std::size_t)
{
    if (value < 60)
        return "elements/a1/public_29_5.png";
    if (value < 70)
        return "elements/a1/public_29_4.png";
    if (value < 80)
        return "elements/a1/public_29_3.png";
    if (value < 90)
        return "elements/a1/public_29_2.png";
    if (value < 100)
        return "elements/a1/public_29_1.png";
    return "elements/a1/public_29.png";
}
