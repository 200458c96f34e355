/*
 * Builds the placeholder home page from its screen file and fills its note with the captions of
 * the frame's other tabs. Frames reach the single instance through getPage, as a node and as a
 * page interface. init looks the note up once, and attachPage rewrites its text for the menu row
 * it is given.
 */
#include "gui/pages/CDemoLayerUI.h"
#include "gui/framework/ScreenSingleton.h"

#include "cocostudio/CSLoader.h"
#include "common/TextConvert.h"
#include "gui/framework/PageMarkup.h"
#include "gui/pages/TabPages.h"
#include "ui/UIText.h"

namespace {

constexpr int kOwnKind = 61;
constexpr int kNoteTag = 1;
// "Choose a tab above: %s."
constexpr int kNoteText = 95890;

} // namespace

CDemoLayerUI* CDemoLayerUI::getInstance()
{
    static CDemoLayerUI* instance = nullptr;
    return screenSingleton(
        instance, [] { return new (std::nothrow) CDemoLayerUI(); }, [](CDemoLayerUI* page) { return page->init(); });
}

void CDemoLayerUI::getPage(cocos2d::Node*& page, CComboProtocol*& pageInterface)
{
    CDemoLayerUI* demo = getInstance();
    page = demo;
    pageInterface = demo;
}

bool CDemoLayerUI::init()
{
    if (!Layer::init())
        return false;
    char path[512];
    layerFilePath("demopopui.csb", path, sizeof path);
    if (cocos2d::Node* root = cocos2d::CSLoader::createNode(path)) {
        addChild(root);
        m_note = root->getChildByTag(kNoteTag);
    }
    // Succeeds even when no root node was created: m_note then stays null, attachPage returns
    // early and noteText gives "".
    return true;
}

void CDemoLayerUI::attachPage(int frameValue, CCity*, int)
{
    auto* note = dynamic_cast<cocos2d::ui::Text*>(m_note);
    if (note == nullptr)
        return;
    int kinds[kMaxRowKinds];
    const int count = frameMenuRowKinds(frameValue, kinds);
    std::string tabs;
    for (int i = 0; i < count; ++i) {
        // This page's own kind counts as caption 0, so it is skipped like a tab without a caption.
        const int caption = kinds[i] == kOwnKind ? 0 : tabPageDescriptor(kinds[i]).captionId;
        if (caption == 0)
            continue;
        if (!tabs.empty())
            tabs += ", ";
        tabs += pagetext::text(caption);
    }
    // A row without other captions clears the note, so the text of an earlier row does not stay.
    note->setString(tabs.empty() ? std::string() : pagetext::formatTextPlain(kNoteText, tabs));
}

std::string CDemoLayerUI::noteText() const
{
    auto* note = dynamic_cast<cocos2d::ui::Text*>(m_note);
    return note != nullptr ? note->getString() : std::string();
}
