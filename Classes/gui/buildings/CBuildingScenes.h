#pragma once

#include "2d/CCLayer.h"
#include "gui/pages/CComboProtocol.h"
#include "gui/framework/CMouseProtocol.h"
#include "gui/framework/ScreenSingleton.h"

#include <new>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

class CCity;
class CGameElementList;
class CGeneral;
class CGeneralHead;
class MyRichText;

namespace cocos2d::ui {
class ImageView;
class Text;
} // namespace cocos2d::ui

// The picture pages that open the capital's building frames: who works in the building and a few of the
// capital's values. They give no orders; the frame's other tabs do. Every showing reads the player's capital
// afresh, whatever city the frame carries.
class CBuildingScene : public cocos2d::Layer, public CMouseProtocol, public CComboProtocol {
public:
    void showPage(int tabIndex) override;
    // Fills the nodes from the game as it stands.
    virtual void refresh() = 0;

    // What a head shows: its general, or null when vacant or empty.
    const CGeneral* headGeneral(int holderTag) const;
    // Whether the head is vacant (the placeholder portrait).
    bool headVacant(int holderTag) const;
    // A text node's words by tag under the root ("" without the node).
    std::string textOf(int tag) const;
    cocos2d::Node* root() const { return m_root; }

protected:
    bool initScene(const char* fileName);
    // The file loaded and a head made in each holder; false when any is missing.
    bool initWithHeads(const char* fileName, std::initializer_list<int> holderTags);
    // The head made inside the holder of that tag (null when the file lacks the holder).
    CGeneralHead* makeHead(int holderTag);
    cocos2d::ui::Text* textNode(int tag) const;
    // A general in normal mode, or the placeholder ("---" in the name) when there is none.
    void showOrVacant(int holderTag, const CGeneral* general, int nameTag);
    // The head in normal mode with the general (an empty portrait for none), the dead marked by the overlay.
    void showHeadGeneral(int holderTag, const CGeneral* general, int nameTag);
    void vacate(int holderTag, int nameTag);

    cocos2d::Node* m_root = nullptr;

private:
    struct Head {
        int holderTag = 0;
        CGeneralHead* head = nullptr;
        const CGeneral* general = nullptr;
        bool vacant = true;
    };
    Head* findHead(int holderTag);
    const Head* findHead(int holderTag) const;
    std::vector<Head> m_heads;
};

// One scene's singleton: made and set up on first use, let go by tests that load another world.
template <class Scene> class CBuildingSceneOf : public CBuildingScene {
public:
    static Scene* getInstance()
    {
        return screenSingleton(
            s_scene, [] { return new (std::nothrow) Scene(); }, [](Scene* scene) { return scene->init(); });
    }
    static void destroyInstance() { dropScreenSingleton(s_scene); }

private:
    static inline Scene* s_scene = nullptr;
};

// Barracks (page kind 55): the capital's first ten garrisoned army types and the garrison table.
class CSceneConscription : public CBuildingSceneOf<CSceneConscription> {
public:
    static constexpr int kPageKind = 55;
    static constexpr const char* kScreenFile = "scene_conscription.csb";
    static constexpr int kRows = 10;
    static constexpr int kGarrisonButtonTag = 60;
    void refresh() override;
    void onGarrisonButton();
    // The army types of the rows shown, in row order.
    const std::vector<int>& shownTypes() const { return m_types; }

    bool init() override;

private:
    std::vector<int> m_types;
};

// Workshop (56): the research under way and the workshop's visitor.
class CSceneGongFang : public CBuildingSceneOf<CSceneGongFang> {
public:
    static constexpr int kPageKind = 56;
    static constexpr const char* kScreenFile = "scene_gongfang.csb";
    void refresh() override;
    std::string richText(int holderTag) const;

    bool init() override;

private:
    MyRichText* m_technology = nullptr;
    MyRichText* m_timeLeft = nullptr;
};

// Academy (57): three academy visitors and the camp's first teacher.
class CSceneTaiXue : public CBuildingSceneOf<CSceneTaiXue> {
public:
    static constexpr int kPageKind = 57;
    static constexpr const char* kScreenFile = "scene_taixue.csb";
    void refresh() override;

    bool init() override;

};

// Outpost (58): the first officer gathering intelligence.
class CSceneShaoSuo : public CBuildingSceneOf<CSceneShaoSuo> {
public:
    static constexpr int kPageKind = 58;
    static constexpr const char* kScreenFile = "scene_shaosuo.csb";
    void refresh() override;

    bool init() override;

};

// Seat of government (59): the leader, the camp's towns and officers.
class CSceneZhiSuo : public CBuildingSceneOf<CSceneZhiSuo> {
public:
    static constexpr int kPageKind = 59;
    static constexpr const char* kScreenFile = "scene_zhisuo.csb";
    void refresh() override;

    bool init() override;

};

// Personnel office (60): the holders of the camp's three offices.
class CSceneRenShiFu : public CBuildingSceneOf<CSceneRenShiFu> {
public:
    static constexpr int kPageKind = 60;
    static constexpr const char* kScreenFile = "scene_renshifu.csb";
    void refresh() override;

    bool init() override;

};

// Market (53): the keeper and the market's visitor.
class CSceneMarket : public CBuildingSceneOf<CSceneMarket> {
public:
    static constexpr int kPageKind = 53;
    static constexpr const char* kScreenFile = "scene_market.csb";
    static constexpr int kKeeperId = 9109;
    void refresh() override;

    bool init() override;

};

// Pavilion of heirs (64): up to four grown children of the camp tempering their gear.
class CSceneLongFengGe : public CBuildingSceneOf<CSceneLongFengGe> {
public:
    static constexpr int kPageKind = 64;
    static constexpr const char* kScreenFile = "scene_longfengge.csb";
    void refresh() override;

    bool init() override;

};

// Tavern (54): up to four guests who know the player, each a click away from a talk, and the keeper, who tells
// the month's rumours while the city scene holds some.
class CSceneTavern : public CBuildingSceneOf<CSceneTavern> {
public:
    static constexpr int kPageKind = 54;
    static constexpr const char* kScreenFile = "scene_tavern.csb";
    static constexpr int kGuestHeads = 4;
    static constexpr int kKeeperHead = 4;
    static constexpr int kFirstNameTag = 10;
    static constexpr int kKeeperId = 9037;
    static constexpr int kGuestListButtonTag = 60;
    static constexpr int kGuestTalkPage = 0;
    void refresh() override;
    // A click on head 0..4 (the holder's tag).
    void onHeadClick(int index);
    void onGuestListButton();
    void onGuestPicked(CGameElementList* table);
    void tellCityRumour(CCity* city, int attributeId);
    void onGeneralRumourClosed(CGeneral* general);
    void onCityRumourClosed();
    // The guests of the last refresh, in the order of the capital's free generals.
    const std::vector<CGeneral*>& guests() const { return m_guests; }
    // The talk and report texts told of a city's attribute; false when the attribute is not told of.
    static bool cityRumourTexts(int attributeId, int& talkText, int& reportText);
    // The free generals of the capital who know the player, in its order.
    static std::vector<CGeneral*> collectGuests();

    bool init() override;

private:
    std::vector<CGeneral*> m_guests;
    std::array<CGeneral*, kGuestHeads> m_headGenerals{};
};

// The nine scenes' page getters on (true) or off.
void registerBuildingScenes(bool on);
// Lets every scene singleton go (tests that load another world).
void destroyBuildingScenes();
