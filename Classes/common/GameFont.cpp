/*
 * Picks the font file by language, asking anew on every call.
 */
#include "common/GameFont.h"

#include "common/LanguageId.h"

namespace {

constexpr int kThaiLanguage = 9;

} // namespace

std::string getGameFontPath()
{
    return languageId() == kThaiLanguage ? "res/font/font3.ttf" : "res/font/font0.ttf";
}
