/*
 * Builds the atlas paths and frame names of the card pictures, with the result of
 * flowerPictureLanguage as their language part.
 */
#include "huapai/FlowerCardPictures.h"

#include <cstring>

// The match is exact, so "CN" gives "en", as does null. The result points to a string literal and
// stays valid for the run.
const char* flowerPictureLanguage(const char* code)
{
    static const char* const kOwn[] = {"cn", "tc", "jp", "kr"};
    if (code != nullptr)
        for (const char* own : kOwn)
            if (std::strcmp(code, own) == 0)
                return own;
    return "en";
}

std::string flowerCardAtlasPath(const char* pictureLanguage, const char* extension)
{
    return std::string("res/elements/plist/Plist_huapai_card_") + pictureLanguage + extension;
}

std::string flowerSelectAtlasPath(const char* extension)
{
    return std::string("res/elements/plist/Plist_huapai_selecteffect") + extension;
}

std::string flowerCardFaceFrame(int cardId, const char* pictureLanguage)
{
    // Card 7 in "jp" becomes "huapai_card_7_jp".
    return "huapai_card_" + std::to_string(cardId) + "_" + pictureLanguage;
}

std::string flowerCardBackFrame(const char* pictureLanguage)
{
    return std::string("huapai_card_bk_") + pictureLanguage;
}

std::string flowerDeckFrame(const char* pictureLanguage)
{
    return std::string("huapai_paidui_") + pictureLanguage;
}

std::string flowerSelectFrame(int frame)
{
    return "huapai_sel_" + std::to_string(frame);
}
