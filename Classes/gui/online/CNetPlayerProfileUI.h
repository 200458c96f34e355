#pragma once

#include "gui/framework/CMouseProtocol.h"

#include "2d/CCLayer.h"

#include <functional>
#include <string>

namespace cocos2d {
namespace ui {
class ImageView;
class Text;
} // namespace ui
} // namespace cocos2d

// The online player profile: the name and portrait under which the match server knows the player. It lives
// for the run and is not saved; the name keeps at most 127 bytes.
struct NetPlayerProfile {
    std::string name;
    int icon = 0;

    void setName(const std::string& text);
};
NetPlayerProfile& netPlayerProfile();

// Shows and edits the profile, and tells the server when the player confirms it ("settingplayer", which
// carries only the player id: the name and the portrait stay on this computer). Nothing opens it in play.
class CNetPlayerProfileUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr int kBackdropTag = 0;
    static constexpr int kProfilePanelTag = 1;

    static CNetPlayerProfileUI* getInstance();
    static void destroyInstance();

    // The icon choice belongs to the editors' screens: the start-up installs the opener (the current icon, the
    // answer); without one the portrait cannot be changed.
    using IconPicker = std::function<void(int current, std::function<void(int icon)> picked)>;
    static IconPicker setIconPicker(IconPicker picker);

    void show();
    void close();
    void onIconClicked();
    void onIconSelected(int icon);
    void onNameClicked();
    void onNameEntered(const std::string& text);
    void onConfirmClicked();
    void onCloseClicked();

    cocos2d::ui::Text* nameText() const { return m_name; }

private:
    CNetPlayerProfileUI() = default;
    bool initProfile();

    cocos2d::ui::ImageView* m_portrait = nullptr;
    cocos2d::ui::Text* m_name = nullptr;
};
