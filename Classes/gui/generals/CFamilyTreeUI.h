#pragma once

#include "gui/framework/CMouseProtocol.h"
#include "gui/generals/FamilyTree.h"
#include "ui/UIWidget.h"

#include <map>
#include <memory>

class CGeneral;
class CGeneralHead;

namespace cocos2d {
class DrawNode;
namespace extension {
class ScrollView;
}
namespace ui {
class Button;
class Layout;
class Text;
} // namespace ui
} // namespace cocos2d

// A general's lineage as a tree in a scrollable, zoomable viewport: from the lineage's root down, each man's
// children below him and each person's spouses beside him, with a button under every parent that folds his
// descendants. Pressing a portrait shows the person's name, age and years. It only reads the records.
class CFamilyTreeUI : public cocos2d::ui::Widget, public CMouseProtocol {
public:
    static constexpr const char* kScreenFile = "familytree.csb";
    static constexpr float kZoomCeiling = 1.0f;
    static constexpr float kZoomFloor = 0.3f;
    static constexpr int kFirstSpouseTag = 1000000;

    static CFamilyTreeUI* getInstance();
    static void destroyInstance();

    void open(CGeneral* general);
    void close(cocos2d::Ref* sender = nullptr);
    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override { close(); }

    void onFold(cocos2d::Ref* button);
    void onCardTouch(cocos2d::Ref* portrait, cocos2d::ui::Widget::TouchEventType event);
    // Zooms the viewport, kept between the zoom minimum (the whole tree in view, never below 0.3) and 1.0.
    void setZoom(float scale);
    float zoom() const;
    float zoomMinimum() const { return m_zoomMin; }

    const TFamilyTree* tree() const { return m_tree.get(); }
    // The card of the node when it was placed since the last open, else null.
    cocos2d::Node* cardOf(const TFamilyNode* node) const;
    cocos2d::Node* buttonLayer() const { return m_buttonLayer; }
    cocos2d::Node* lineLayer() const { return m_lineLayer; }
    cocos2d::Node* tipLayer() const { return m_tipLayer; }
    cocos2d::Node* tipPanel() const { return m_tipPanel; }
    cocos2d::ui::Text* headerName() const { return m_headerName; }
    CGeneralHead* headerHead() const { return m_header; }
    cocos2d::extension::ScrollView* scrollView() const { return m_scroll; }
    int lineCount() const { return m_lines; }

private:
    CFamilyTreeUI() = default;
    bool initScreen();
    void createTipPanel();
    void clear();
    void showHeader(CGeneral* general);
    void drawTree(bool resetView);
    void resetView(float largestX, float largestDepth);
    void placeCard(TFamilyNode* node, const cocos2d::Vec2& at);
    cocos2d::Node* createCard(CGeneral* general, bool main);
    void addSpouseCards(const TFamilyNode& node, cocos2d::Node* card);
    void drawSpouseLines(cocos2d::Node* card);
    void line(const cocos2d::Vec2& from, const cocos2d::Vec2& to);
    cocos2d::ui::Button* addFoldButton(TFamilyNode* parent, const cocos2d::Vec2& at);
    static void setFoldLook(cocos2d::ui::Button* button, bool collapsed);
    void showTip(cocos2d::Node* portrait);

    std::unique_ptr<TFamilyTree> m_tree;
    std::map<int, cocos2d::Node*> m_cards;
    cocos2d::ui::Layout* m_viewport = nullptr;
    cocos2d::extension::ScrollView* m_scroll = nullptr;
    cocos2d::Node* m_drawingRoot = nullptr;
    cocos2d::Node* m_lineLayer = nullptr;
    cocos2d::Node* m_buttonLayer = nullptr;
    cocos2d::Node* m_spareLayer = nullptr;
    cocos2d::Node* m_cardLayer = nullptr;
    cocos2d::DrawNode* m_draw = nullptr;
    CGeneralHead* m_header = nullptr;
    cocos2d::ui::Text* m_headerName = nullptr;
    cocos2d::Node* m_viewportMarks = nullptr;
    cocos2d::Node* m_tipLayer = nullptr;
    cocos2d::Node* m_tipPanel = nullptr;
    float m_zoomMin = 0.5f;
    float m_zoomMax = kZoomCeiling;
    int m_lines = 0;
};
