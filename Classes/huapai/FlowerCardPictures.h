#pragma once

#include <string>

// Names of the flower cards' pictures. The card atlas comes in five languages; every other language shows the
// English cards.

// "cn", "tc", "jp" or "kr" when the code is one of them, else "en".
const char* flowerPictureLanguage(const char* code);

// The card atlas's frame list (".plist") or texture (".png") for the picture language.
std::string flowerCardAtlasPath(const char* pictureLanguage, const char* extension);
// The select-effect atlas's, the same in every language.
std::string flowerSelectAtlasPath(const char* extension);

std::string flowerCardFaceFrame(int cardId, const char* pictureLanguage);
std::string flowerCardBackFrame(const char* pictureLanguage);
std::string flowerDeckFrame(const char* pictureLanguage);
// Frame 0..49 of the highlight animation.
std::string flowerSelectFrame(int frame);
