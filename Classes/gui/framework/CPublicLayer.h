#pragma once

#include "2d/CCLayer.h"

#include <vector>

namespace cocos2d {
class Scene;
} // namespace cocos2d

class CAntiAddictionSystem;
class StandingKeyListener;

// The shared top layer: screens, the report log and the talk box add themselves to it, and the sections move
// it from scene to scene so those screens outlive every scene change; the overlays it was given do not. Retained from
// its creation to the end of the program.
class CPublicLayer : public cocos2d::Layer {
public:
    static CPublicLayer* getInstance();
    // The layer when it was made, else null; makes none.
    static CPublicLayer* existing();
    // Takes the layer off its scene and drops it (the program end; tests that start anew).
    static void destroyInstance();
    // The menu key of the settings closes the screen on top like the right button, or by its close control
    // when the right button leaves it open (BackKeyClose.h), unless a screen waits for a key to bind.
    static void onKeyReleased(int code);
    // How the layer asks whether a screen waits for a key to bind (the settings screen tells it when it is
    // made; null: none does).
    static void setKeyBindingQuery(bool (*waitingForKey)());

    // Detaches the layer from its parent, drops the overlays, and adds it to the scene (none: stays detached).
    void moveToScene(cocos2d::Scene* scene, int zOrder = 0);
    // Keeps the node (retained) as an overlay and adds it as a child; moving to a scene drops it.
    void addOverlay(cocos2d::Node* node);
    int overlayCount() const { return static_cast<int>(m_overlays.size()); }
    // Removes every overlay from its parent and forgets it (a scene change does the same).
    void clearOverlays() { dropOverlays(); }

    // The play-time limit the parent-mode screen shows and switches; null while nothing creates it (in play
    // today). Not owned.
    CAntiAddictionSystem* playTimeSystem = nullptr;

    // Each frame: the play time reaches the achievements (every 15 s, unless they are off for this game).
    void update(float dt) override;

private:
    CPublicLayer() = default;
    ~CPublicLayer() override;
    void dropOverlays();
    void listenToKeys();
    void restartUpdate();

    std::vector<cocos2d::Node*> m_overlays;
    StandingKeyListener* m_keys = nullptr;
};
