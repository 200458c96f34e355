#pragma once

#include <map>
#include <string>
#include <vector>

#include "../ui/UiPictures.h"
#include "2d/CCScene.h"
#include "2d/CCSprite.h"
#include "2d/CCSpriteFrame.h"
#include "2d/CCSpriteFrameCache.h"
#include "HeadlessDirector.h"
#include "base/CCDirector.h"
#include "base/CCEventDispatcher.h"
#include "base/CCEventMouse.h"
#include "common/LanguageId.h"
#include "common/LanguageManager.h"
#include "gui/framework/CMouseEventManager.h"
#include "gui/framework/CMouseProtocol.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/StyleCodes.h"
#include "gui/framework/StyleTables.h"
#include "renderer/CCTextureCache.h"
#include "ui/UIButton.h"
#include "ui/UIScale9Sprite.h"

// A headless director with an empty open-screen stack, a fresh mouse manager, empty style tables, English, and
// sheet frames registered by name on one shared picture (each name its own 4 x 4 cell).
class GuiTest : public HeadlessDirectorTest {
protected:
    void SetUp() override
    {
        HeadlessDirectorTest::SetUp();
        resetGuiState();
        step();
    }

    void TearDown() override
    {
        resetGuiState();
        auto* cache = cocos2d::SpriteFrameCache::getInstance();
        for (const auto& [name, index] : frames)
            cache->removeSpriteFrameByName(name);
        HeadlessDirectorTest::TearDown();
    }

    static void resetGuiState()
    {
        resetOpenScreenStack();
        CMouseEventManager::destroyInstance();
        StyleTables::get().clear();
        setLanguageId(0);
        setLanguageCode("en");
    }

    // Registers the sheet frame name (once) and returns it.
    cocos2d::SpriteFrame* frame(const std::string& name)
    {
        auto* cache = cocos2d::SpriteFrameCache::getInstance();
        auto it = frames.find(name);
        if (it == frames.end()) {
            if (sheet == nullptr)
                sheet = cocos2d::TextureCache::getInstance()->addImage(uiPicture("gui_sheet", 64, 64));
            int index = static_cast<int>(frames.size());
            auto* f = cocos2d::SpriteFrame::createWithTexture(
                sheet, cocos2d::Rect(float(index % 16) * 4.f, float(index / 16) * 4.f, 4.f, 4.f));
            cache->addSpriteFrame(f, name);
            it = frames.emplace(name, index).first;
        }
        return cache->getSpriteFrameByName(name);
    }

    // Registers the frames "elements/a1/<picture>.png" of every picture of every button style row.
    void registerButtonFrames()
    {
        for (const ButtonStyleRow& row : StyleTables::get().buttonStyles) {
            for (const std::string& p : row.pictures)
                frame("elements/a1/" + p + ".png");
        }
    }

    // One button style row (row 0 when it is the first) with the pictures "<prefix>_n", "_h", "_p", "_d", "_x".
    void addHoverStyle(const std::string& prefix)
    {
        ButtonStyleRow row;
        const char* suffixes[] = {"_n", "_h", "_p", "_d", "_x"};
        for (int i = 0; i < 5; ++i)
            row.pictures[i] = prefix + suffixes[i];
        StyleTables::get().buttonStyles.push_back(row);
        registerButtonFrames();
    }

    // A 100 x 40 button named name, centred on (x, y) in parent, styled with button style 0.
    static cocos2d::ui::Button* hoverButton(const std::string& name, float x, float y, cocos2d::Node* parent)
    {
        auto* b = cocos2d::ui::Button::create();
        b->setName(name);
        b->ignoreContentAdaptWithSize(false);
        b->setContentSize(cocos2d::Size(100.f, 40.f));
        b->setPosition(cocos2d::Vec2(x, y));
        setExtensionData(b, "B0");
        applyExtensionStyles(b);
        parent->addChild(b);
        return b;
    }

    // Whether the button's normal look shows picture "<prefix><suffix>".
    bool shows(cocos2d::ui::Button* b, const std::string& picture)
    {
        cocos2d::Sprite* sprite = b->getRendererNormal()->getSprite();
        return sprite != nullptr && sprite->isFrameDisplayed(frame("elements/a1/" + picture + ".png"));
    }

    // Mouse events through the director's dispatcher, in scene coordinates.
    static void mouse(cocos2d::EventMouse::MouseEventType type, float x, float y,
                      cocos2d::EventMouse::MouseButton button = cocos2d::EventMouse::MouseButton::BUTTON_UNSET,
                      float scrollY = 0.f)
    {
        cocos2d::EventMouse event(type);
        event.setCursorPosition(x, y);
        event.setMouseButton(button);
        event.setScrollData(0.f, scrollY);
        cocos2d::Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
    }
    static void moveTo(float x, float y) { mouse(cocos2d::EventMouse::MouseEventType::MOUSE_MOVE, x, y); }
    static void wheel(float x, float y, float notch)
    {
        mouse(cocos2d::EventMouse::MouseEventType::MOUSE_SCROLL, x, y, cocos2d::EventMouse::MouseButton::BUTTON_UNSET,
              notch);
    }

    std::map<std::string, int> frames;
    cocos2d::Texture2D* sheet = nullptr;
};

// Records the mouse hooks a screen receives, as "enter:<name>", "leave:<name>" and "rightup".
class RecordingMouse : public CMouseProtocol {
public:
    void onMouseEnter(cocos2d::Ref* widget, cocos2d::EventMouse*) override
    {
        calls.push_back("enter:" + nameOf(widget));
    }
    void onMouseLeave(cocos2d::Ref* widget, cocos2d::EventMouse*) override
    {
        calls.push_back("leave:" + nameOf(widget));
    }
    void onMouseRightUp(cocos2d::EventMouse*, int kind) override { calls.push_back("rightup:" + std::to_string(kind)); }

    std::vector<std::string> calls;

private:
    static std::string nameOf(cocos2d::Ref* widget)
    {
        auto* node = dynamic_cast<cocos2d::Node*>(widget);
        return node != nullptr ? node->getName() : "?";
    }
};
