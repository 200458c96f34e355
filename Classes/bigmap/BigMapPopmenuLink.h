#pragma once

class CBigMapSprite;

// The big map's popup menu of a city or a march, and its menu bar. Until the menu is built the quiet default
// opens nothing; the menu installs itself here and tests install a recording double.
class IBigMapPopmenu {
public:
    virtual ~IBigMapPopmenu() = default;
    // The menu of the sprite a tap selected.
    virtual void openFor(CBigMapSprite* /*sprite*/) {}
    virtual void close() {}
    // The menu bar's list: 1 the information menu, 0 the system menu.
    virtual void openMenuBar(int /*kind*/) {}
    // The chooser's back button, which the menu shares with the target chooser.
    virtual void onBackButton() {}
    // 0 when no command of the menu is under way.
    virtual void setState(int /*state*/) {}
};

IBigMapPopmenu& bigMapPopmenu();
// Null puts the quiet default back; returns the one replaced. The caller keeps ownership.
IBigMapPopmenu* setBigMapPopmenu(IBigMapPopmenu* menu);
