/*
 * Turns a camp's colour index into its map colour and a text colour that is readable on it. Both
 * come from one constant table: campPaletteEntry unpacks an entry into bytes, and getCampColors
 * bounds the index before calling it, then picks white or black text by the dark flag.
 */
#include "common/CampPalette.h"

#include <algorithm>

namespace {

// RRGGBB and the dark flag (1 = dark, so screens write on it in white).
struct CampColour {
    std::uint32_t rgb;
    std::uint8_t dark;
};

// Entries are found by position, so inserting or removing one changes the colour of every index
// after it. The flag belongs to the index and cannot be worked out from the colour: 0xA1A1A1 is
// light at index 35 and dark at index 80. One entry too many does not compile, but missing ones
// would silently become black with flag 0.
constexpr CampColour kCampColours[kCampColourCount] = {
    {0xFFFFFF, 0}, {0x0303A1, 1}, {0xA10303, 1}, {0xA1A103, 0}, {0x03A103, 1}, {0x02026E, 1}, {0x01013B, 1},
    {0x2323A1, 1}, {0x4343A1, 1}, {0x19193B, 1}, {0x6E0202, 1}, {0x3B0101, 1}, {0xA12323, 1}, {0xA14343, 1},
    {0x3B1919, 1}, {0x026E02, 1}, {0x013B01, 1}, {0x23A123, 0}, {0x43A143, 0}, {0x193B19, 1}, {0x6E6E02, 1},
    {0x3B3B01, 1}, {0xA1A123, 0}, {0xA1A143, 0}, {0x3B3B19, 1}, {0xED5205, 1}, {0xA0ED05, 0}, {0x05EDA0, 0},
    {0xA005ED, 1}, {0xEDEDED, 0}, {0x121212, 1}, {0xED0505, 1}, {0xA15203, 1}, {0xED7905, 1}, {0x5E5E5E, 1},
    {0xA1A1A1, 0}, {0xE6B5FF, 0}, {0x002878, 1}, {0x0552ED, 1}, {0x6E6E6E, 1}, {0xED05A0, 1}, {0x363636, 1},
    {0xB8B8B8, 0}, {0x05DEED, 0}, {0x0396A1, 0}, {0xED6205, 1}, {0xA12803, 1}, {0xA13803, 1}, {0xEDC605, 0},
    {0xA18603, 1}, {0xED40B1, 1}, {0xAB3288, 1}, {0x782360, 1}, {0xDE6DBE, 0}, {0xDE99CA, 0}, {0x78536D, 1},
    {0x007F7F, 1}, {0x004D4D, 1}, {0x001A1A, 1}, {0x198080, 1}, {0x338080, 1}, {0x0A1A1A, 1}, {0x90AADB, 0},
    {0x6F83A8, 0}, {0x4D5B75, 1}, {0x658EDB, 0}, {0x3972DB, 1}, {0x1E3D75, 1}, {0xABD08D, 0}, {0x809E6C, 0},
    {0x576B49, 1}, {0x90D164, 0}, {0x77D13B, 0}, {0x3D6B1E, 1}, {0x7030A0, 1}, {0x4C216E, 1}, {0x29123B, 1},
    {0x7E50A1, 1}, {0x8C70A1, 0}, {0x33293B, 1}, {0xA1A1A1, 1}, {0xED7905, 1}, {0x001A1A, 1}, {0x3972DB, 1},
    {0x90AADB, 1}, {0xEDEDED, 0}, {0x193B19, 1}, {0xA8D08D, 1}, {0x0552ED, 1}, {0x3B1919, 1}, {0xA1A103, 1},
    {0x90D164, 1}, {0x7030A0, 0}, {0xA12323, 1}, {0xDE40B1, 1}, {0xA12323, 1}, {0x02026E, 1}, {0x2323A1, 1},
    {0x6E0202, 1}, {0x026E02, 1}, {0x23A123, 1}, {0x3B3B01, 1}, {0xA1A123, 1}, {0x002878, 1}, {0x6E6E6E, 1},
    {0xAB3288, 1}, {0xDE6DBE, 1}, {0x004D4D, 1}, {0x001A1A, 1}, {0x338080, 1}, {0x6F83A8, 1}, {0x4D5B75, 1},
    {0x658EDB, 1}, {0x1E3D75, 1}, {0x809E6C, 1}, {0x576B49, 1}, {0x3D6B1E, 1}, {0x4C216E, 1}, {0x7E50A1, 1},
    {0x8C70A1, 1}, {0xDC0055, 1}, {0xA52959, 1}, {0x8F0037, 1}, {0xEE3B80, 1}, {0xEE6B9E, 0}, {0xFF7400, 1},
    {0xBF7130, 1}, {0xA64B00, 1}, {0xFF9640, 1}, {0xFFB273, 0}, {0x00AB6F, 1}, {0x20805E, 1}, {0x006F48, 1},
    {0x35D59D, 1}, {0x60D5AC, 0}, {0xFFAA00, 1}, {0xBF8F30, 1}, {0xA66F00, 1}, {0xFFBF40, 1}, {0xFFD073, 0},
    {0x0A64A4, 1}, {0x24577B, 1}, {0x03406A, 1},
};

} // namespace

void campPaletteEntry(int index, std::uint8_t out[4])
{
    // The index is not checked here; the caller must keep it from 0 to kCampColourCount - 1.
    const CampColour& c = kCampColours[index];
    // Each cast keeps the lowest byte of the shifted value. Index 1, 0x0303A1, gives 3, 3 and 161,
    // followed by its flag 1.
    out[0] = static_cast<std::uint8_t>(c.rgb >> 16);
    out[1] = static_cast<std::uint8_t>(c.rgb >> 8);
    out[2] = static_cast<std::uint8_t>(c.rgb);
    out[3] = c.dark;
}

cocos2d::Color4B* getCampColors(cocos2d::Color4B* textColour, int colourIndex, cocos2d::Color4B* colour)
{
    *colour = cocos2d::Color4B(0, 0, 0, 0);
    *textColour = cocos2d::Color4B(255, 255, 255, 255);
    // A negative index keeps the defaults set above: a fully transparent colour with white text.
    if (colourIndex < 0)
        return textColour;
    std::uint8_t entry[4];
    // An index past the end takes the last entry. The fourth component of colour then holds the
    // dark flag, 0 or 1, rather than an opacity.
    campPaletteEntry(std::min(colourIndex, kCampColourCount - 1), entry);
    *colour = cocos2d::Color4B(entry[0], entry[1], entry[2], entry[3]);
    // Only light entries change the white default: index 0 is white with flag 0, so its text turns
    // black.
    if (entry[3] == 0)
        *textColour = cocos2d::Color4B(0, 0, 0, 255);
    // This is the caller's own pointer handed back, not a new object.
    return textColour;
}
