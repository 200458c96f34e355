/*
 * Maps an ability value or a grade index to the name of a frame picture; both return string
 * literals and leave the buffer unused.
 */
#include "gui/widgets/AbilityGrade.h"

const char* getAbilityGradePicture(int value, char*, std::size_t)
{
    if (value < 60)
        return "elements/a1/public_29_5.png";
    if (value < 70)
        return "elements/a1/public_29_4.png";
    // Each bound belongs to the grade above it: 79 stops here, 80 goes on to the next test.
    if (value < 80)
        return "elements/a1/public_29_3.png";
    if (value < 90)
        return "elements/a1/public_29_2.png";
    if (value < 100)
        return "elements/a1/public_29_1.png";
    return "elements/a1/public_29.png";
}

const char* getLevelFrameImage(int index, char*, std::size_t)
{
    static constexpr const char* kFrames[] = {
        "elements/a1/public_29_5.png", "elements/a1/public_29_4.png", "elements/a1/public_29_2.png",
        "elements/a1/public_29_1.png", "elements/a1/public_29.png",   "elements/a1/public_29_3.png",
    };
    return index >= 0 && index < 6 ? kFrames[index] : kFrames[0];
}
