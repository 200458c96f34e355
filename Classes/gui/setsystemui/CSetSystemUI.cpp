#include "gui/setsystemui/CSetSystemUI.h"

#include "common/FileIO.h"
#include "gui/setsystemui/SetInfoJson.h"
#include "platform/CPlatformSdk.h"
#include "system/SetInfo.h"

#include "base/CCConsole.h"

#include <string>

namespace {

constexpr int kDifficultyBytes = 32;

std::string settingsPath()
{
    return CPlatformSdk::getInstance()->getWritablePath() + kSetInfoFileName;
}

} // namespace

void CSetSystemUI::readConfig()
{
    // The picture-folder names get their values here, file or not.
    CPlatformSdk::getInstance()->setPictureFolders();
    const std::string path = settingsPath();
    if (!fileExists(path))
        return;
    std::string text;
    if (readWholeFile(path, text) != 0)
        return;
    parseSetInfo(text, theSetInfo(), theSetInfoBeside());
}

void CSetSystemUI::saveConfig()
{
    const std::string text = formatSetInfo(theSetInfo(), theSetInfoBeside());
    const std::string path = settingsPath();
    if (!replaceFileContents(path, text.data(), text.size()))
        cocos2d::logWarning("CSetSystemUI::saveConfig: %s cannot be written; the previous file stays", path.c_str());
}

int CSetSystemUI::getDifficultyItem(int n)
{
    if (n < 1 || n > kDifficultyBytes)
        return 0;
    const std::bitset<256>& bits = theSetInfoBeside().difficulty_items;
    int value = 0;
    for (int b = 7; b >= 0; --b)
        value = value << 1 | (bits[8 * (n - 1) + b] ? 1 : 0);
    return value;
}

void CSetSystemUI::setDifficultyItem(int n, std::uint8_t value)
{
    if (n < 1 || n > kDifficultyBytes)
        return;
    std::bitset<256>& bits = theSetInfoBeside().difficulty_items;
    for (int b = 0; b < 8; ++b)
        bits[8 * (n - 1) + b] = (value >> b) & 1;
}
