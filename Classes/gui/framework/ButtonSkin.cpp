/*
 * Picks a button's three pictures from the style name stored in its extension data, once that name
 * has passed a check of its characters and length.
 */
#include "gui/framework/ButtonSkin.h"

#include "base/CCConsole.h"
#include "cocostudio/CCComExtensionData.h"
#include "ui/UIButton.h"

#include <string>

namespace {

constexpr std::size_t kMaxStyleLength = 64;

// Slashes, dots, spaces and the bytes of non-ASCII characters fail, so a style such as "../x" is
// refused; a name of 64 characters passes, one of 65 does not.
bool isPlainName(const std::string& name)
{
    if (name.empty() || name.size() > kMaxStyleLength)
        return false;
    for (char c : name) {
        const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit && c != '_')
            return false;
    }
    return true;
}

} // namespace

void applyButtonSkin(cocos2d::ui::Button* button)
{
    if (button == nullptr)
        return;
    auto* data =
        dynamic_cast<cocostudio::ComExtensionData*>(button->getComponent(cocostudio::ComExtensionData::COMPONENT_NAME));
    if (data == nullptr)
        return;
    const std::string style = data->getCustomProperty();
    if (style.empty())
        return;
    if (!isPlainName(style)) {
        cocos2d::log("applyButtonSkin: button %s: style \"%.64s\" is not a plain name", button->getName().c_str(),
                     style.c_str());
        return;
    }
    // The style "gold" gives "elements/a1/gold_n.png" for the normal look. PLIST makes these
    // sprite frame names, looked up among loaded sheets instead of as files.
    const std::string base = "elements/a1/" + style;
    using Res = cocos2d::ui::Widget::TextureResType;
    button->loadTextures(base + "_n.png", base + "_p.png", base + "_d.png", Res::PLIST);
}
