#pragma once

#include "bigmap/BigMapPlatePlaces.h"
#include "bigmap/BigMapQuads.h"
#include "bigmap/CBigMapSprite.h"
#include "bigmap/CMapTextLabel.h"
#include "common/CNameFlag.h"

#include <string>

class CCity;
class CEffectTexture;
class CSpriteRes;

// The base of the drawers of generals away from a city: a body quad of the current animation frame, and for
// those that carry them, the name label, the plate with its icon, the camp flag and the sub-camp badge.
class CGeneralSpriteDrawer : public CBigMapSprite {
public:
    explicit CGeneralSpriteDrawer(int kind);
    ~CGeneralSpriteDrawer() override;

    virtual void updateForWork(float /*dt*/) {}
    void releaseGeometry() override;
    void getMapPosition(float& x, float& y) const override;
    CWork* getWork() const override { return m_work; }
    void setPlateIcon(float x, float y, float xOffset, float yOffset) override;

    // The shared list index of the last update, -1 for the general's own list.
    int frameList() const { return m_list; }
    bool bodyDrawn() const { return m_bodyDrawn; }
    const BigMapRect& bodyRect() const { return m_bodyRect; }
    const CNameFlag& flag() const { return m_flag; }
    bool badgeShown() const { return m_badgeShown; }
    const CMapTextLabel& label() const { return m_label; }

    // Whether the drawer shows a name plate this frame (the one the generals on the move keep clear of each other
    // and of the towns' plates for).
    virtual bool platesShown() const { return false; }
    // Lays the label, plate, icon, flag and badge over the work where it stands now, moved to the place.
    virtual void layDetails(PlatePlace at);
    PlatePlace detailsPlace() const { return m_place; }
    // What they take at the place.
    BigMapRect detailsSpan(PlatePlace at) const { return placedAt(detailsHome(), at); }

protected:
    // The shared list of the ordinary boat, drawn for a work on water.
    static constexpr int kOrdinaryBoat = 2;

    // What the details take at their own place: from the badge, or the flag without one, to the plate's right end.
    virtual BigMapRect detailsHome() const;
    // The name shown on the plate and the camp flag's colour and character; nothing for no name keeps the last.
    void bindPlate(const char* shownName);
    // The body quad of list m_list (the general's own for -1); false when there is nothing to draw.
    bool buildBody(float dt);
    // The badge of the city's sub-camp, for a player city.
    void buildBadge(const CCity* city);
    void drawBody(CBigMapShader* shader);

    CEffectGeometry* m_body = nullptr;
    CEffectGeometry* m_badge = nullptr;
    CMapTextLabel m_label{0};
    CNameFlag m_flag{1};
    float m_labelHalf = 0;
    std::string m_shownName;
    PlatePlace m_place;
    int m_badgeIcon = 0;
    CWork* m_work = nullptr;
    CEffectTexture* m_texture = nullptr;
    BigMapRect m_bodyRect;
    BigMapRect m_iconRect;
    int m_list = -1;
    bool m_bodyDrawn = false;
    bool m_badgeShown = false;
};
