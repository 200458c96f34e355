#pragma once

#include "2d/CCLayer.h"
#include "gui/framework/CMouseProtocol.h"

#include <array>
#include <string>
#include <vector>

class CArmyType;
class CGameListVertical5;
class MyRichText;

namespace cocos2d {
class Label;
namespace ui {
class ImageView;
class Text;
} // namespace ui
} // namespace cocos2d

// One army type in full: picture, name and class, the nine star ratings, what it needs and what it counters,
// beside the list of the table's types to browse.
class CArmyDetailinfoUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr const char* kScreenFile = "armydetailinfo.csb";
    static constexpr int kStarRows = 9;
    static constexpr int kStarsPerRow = 5;
    static constexpr int kRichTexts = 3;

    static CArmyDetailinfoUI* getInstance();
    static void destroyInstance();

    // Fills the browse list with the types, the type chosen, shows its details and opens the screen.
    void showArmyType(const std::vector<CArmyType*>& types, CArmyType* type);
    void showDetails(CArmyType* type);
    void close(int sound);
    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override;

    // Where the first star of a row stands: the English captions are wider.
    static float starOffset(int language);

    CArmyType* shownType() const { return m_type; }
    CGameListVertical5* browseList() const { return m_browse; }
    cocos2d::ui::Text* nameText() const { return m_name; }
    cocos2d::ui::Text* classText() const { return m_class; }
    cocos2d::ui::Text* supplyText() const { return m_supply; }
    cocos2d::Label* description() const { return m_description; }
    cocos2d::ui::Text* technologyText(int n) const;
    cocos2d::ui::Text* requirementText() const;
    cocos2d::ui::Text* noteText() const;
    cocos2d::ui::Text* specialSkillText() const;
    cocos2d::ui::Text* starCaption(int row) const;
    cocos2d::ui::ImageView* star(int row, int j) const;
    // The full stars of a row, read from their pictures.
    int fullStars(int row) const;
    std::string richWords(int n) const;

private:
    CArmyDetailinfoUI() = default;
    bool initScreen();
    bool findNodes();
    void buildStarRows();
    void fillStars(const CArmyType& type);
    void fillTechnologies(const CArmyType& type);
    void placeRichTexts();

    CArmyType* m_type = nullptr;
    CGameListVertical5* m_browse = nullptr;
    cocos2d::ui::ImageView* m_picture = nullptr;
    cocos2d::ui::Text* m_name = nullptr;
    cocos2d::ui::Text* m_class = nullptr;
    cocos2d::ui::Text* m_supply = nullptr;
    cocos2d::ui::ImageView* m_classIcon = nullptr;
    cocos2d::Label* m_description = nullptr;
    cocos2d::Node* m_details = nullptr;
    cocos2d::Node* m_backdrop = nullptr;
    cocos2d::Node* m_panel = nullptr;
    std::array<MyRichText*, kRichTexts> m_rich{};
};
