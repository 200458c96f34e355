#pragma once

#include "bigmap/BigMapQuads.h"
#include "bigmap/CBigMapSprite.h"
#include "bigmap/CMapTextLabel.h"
#include "common/CNameFlag.h"

#include <array>
#include <string>
#include <vector>

class CCity;

// A city on the big map: its picture by appearance or size level and, unless the picture stands alone, the
// name plate with the city's name, the owner's flag, a row of status icons (disasters, plague, visitors) and
// the marks of the player's cities. Rebuilt once; refreshed each frame while the city is in view.
class CMapCitySprite : public CBigMapSprite {
public:
    static constexpr int kMaxIconVertices = 256;

    explicit CMapCitySprite(CCity* city);
    ~CMapCitySprite() override;

    void update(float dt) override;
    void rebuild() override;
    void releaseGeometry() override;
    void draw(CBigMapShader* shader) override;
    void getMapPosition(float& x, float& y) const override
    {
        x = m_x;
        y = m_y;
    }
    CCity* getCity() const override { return m_city; }
    std::string getDisplayName() const;

    const BigMapRect& visibleSquare() const { return m_visible; }
    bool bodyContains(float x, float y) const;
    int detailsShown() const { return m_details; }
    int pictureRow() const { return m_pictureRow; }
    float pictureHalfWidth() const { return m_halfW; }
    float pictureHalfHeight() const { return m_halfH; }
    // 0 the first city atlas, 1 the second, 2 the third.
    int atlasIndex() const;
    int plateIconRow() const { return m_plateIconRow; }
    // How far the plate's middle stands above the city, unless it stands aside.
    static constexpr float kPlateLift = 145.f;
    // The plate and everything on it (name, flag, icons, marks, its hot spots) stand `shift` right of the
    // city and `lift` above it, so that they leave a neighbouring town's picture free.
    void setPlatePlace(float shift, float lift);
    float plateShift() const { return m_plateShift; }
    float plateLift() const { return m_plateLift; }
    float plateCentreX() const { return m_x + m_plateShift; }
    // The map rectangle the plate's row takes, badge and marks included.
    BigMapRect plateSpan() const;
    // The middle of the picture where its town, pass or fort is drawn (the middle half, within the size the
    // largest walled town is drawn at): a plate over it hides the town.
    BigMapRect pictureMiddle() const;
    // Status icons as (centre x, icon row), left to right.
    const std::vector<std::pair<float, int>>& statusIcons() const { return m_icons; }
    // The map rectangle the status icons are drawn in; empty without icons.
    BigMapRect statusIconRow() const;
    bool notDelegatedShown() const { return m_notDelegated != 0; }
    bool figureheadShown() const { return m_figurehead != 0; }
    bool badgeShown() const { return m_badgeShown; }
    const CNameFlag& flag() const { return m_flag; }
    // The mark of a city the month's events struck: its picture tinted red.
    static constexpr float kMarkedTint = 0.45f;
    void setMarked(bool marked);
    bool isMarked() const { return m_marked; }

private:
    void buildPicture(int row);
    void buildPlateIcon();
    void layOutName(bool always);
    void refreshIcons();
    // The status icons' rectangles along the plate where it stands.
    void layIcons();
    float iconRowTop() const;
    void refreshFlag();

    // Half a status icon's side.
    static constexpr float kIconHalf = 15.f;

    std::array<TEffectVertex, kMaxIconVertices> m_iconVertices{};
    int m_iconVertexCount = 0;
    CEffectGeometry* m_iconGeometry = nullptr;
    CEffectGeometry* m_notDelegatedGeometry = nullptr;
    CEffectGeometry* m_figureheadGeometry = nullptr;
    CEffectGeometry* m_pictureGeometry = nullptr;
    CEffectGeometry* m_badgeGeometry = nullptr;
    CCity* m_city;
    CMapTextLabel m_label{0};
    BigMapRect m_visible;
    BigMapRect m_body;
    CNameFlag m_flag{1};
    float m_labelHalf = 0;
    int m_cityId = 0;
    BigMapRect m_flagArea;
    std::vector<int> m_npcRows;
    std::array<int, 11> m_disasters{};
    int m_shownDim = 0;
    int m_plateIconRow = 0;
    int m_details = 1;
    int m_notDelegated = 0, m_figurehead = 0;
    int m_secondAtlas = 0, m_thirdAtlas = 0;
    float m_x = 0, m_y = 0;
    float m_plateShift = 0;
    float m_plateLift = kPlateLift;
    float m_labelX = 0, m_labelY = 0;
    int m_pictureRow = 0;
    float m_halfW = 0, m_halfH = 0;
    bool m_badgeShown = false;
    bool m_marked = false;
    std::vector<std::pair<float, int>> m_icons;
};

// The icon row of an NPC visitor's kind, -1 for none.
int npcVisitorIconRow(int kind);
// The status icon / badge table shared with the general drawers, in atlas pixels.
BigMapRect bigMapStatusIconRect(int row);
