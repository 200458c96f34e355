#pragma once

#include "bigmap/BigMapPlatePlaces.h"

#include <memory>
#include <vector>

class CBattleWorkGeneralDrawer;
class CBigMapShader;
class CBigMapSprite;
class CCity;
class CGeneralCityInWorkDrawer;
class CGeneralCityOutWorkDrawer;
class CGeneralSpriteDrawer;
class CNPCWorkDrawer;
class CNULLWorkDrawer;
class CWork;

// The drawers of one class handed out in a frame, in scan order; kept between frames so that a drawer
// usually meets the same work again.
template <class T> class CWorkDrawerStock {
public:
    T* take()
    {
        if (m_inUse == static_cast<int>(m_all.size()))
            m_all.push_back(std::make_unique<T>());
        return m_all[static_cast<std::size_t>(m_inUse++)].get();
    }
    void restart() { m_inUse = 0; }
    void clear()
    {
        m_all.clear();
        m_inUse = 0;
    }
    int inUse() const { return m_inUse; }
    const std::vector<std::unique_ptr<T>>& all() const { return m_all; }

private:
    std::vector<std::unique_ptr<T>> m_all;
    int m_inUse = 0;
};

// Each frame, the works the big map shows bound to drawers in the order of the general slots and sorted for
// drawing by a key (ties in insertion order), the portraits of the cities' idle officers, and the marches of
// the frame for the minimap.
class CWorkDrawerList {
public:
    static CWorkDrawerList* getInstance();

    void rebuild(float dt) { rebuild(dt, dt); }
    // The works move by their seconds; the figures' steps and the fight marks turn by the frame's own, which
    // stand still (0) while nobody is at the game.
    void rebuild(float moveSeconds, float frameSeconds);
    void draw(CBigMapShader* shader) const;
    void clear();

    const std::vector<CWork*>& marches() const { return m_marches; }
    int drawnCount() const { return static_cast<int>(m_drawn.size()); }
    // The march drawers handed out this frame, in scan order.
    const std::vector<std::unique_ptr<CBattleWorkGeneralDrawer>>& marchDrawers() const { return m_march.all(); }
    int marchDrawersInUse() const { return m_march.inUse(); }
    // The portraits of idle officers and present givers at their cities, in order.
    const std::vector<CGeneralCityInWorkDrawer*>& seatPortraits() const { return m_portraitList; }
    // Every drawer of the draw map in drawing order.
    std::vector<CBigMapSprite*> drawOrder() const;

private:
    CWorkDrawerList();
    ~CWorkDrawerList();
    void scanWork(CWork& work, float dt);
    void scanMarch(CWork& work, float dt, bool visible);
    void scanCitySeats(CCity& city);
    void insertMoving(CGeneralSpriteDrawer* drawer, CWork& work, float dt);
    void addDrawn(float key, CBigMapSprite* sprite);
    // Places each plate shown clear of the town plates and of each other, steady from frame to frame.
    void placePlates();

    // A drawer in the drawing order: by its key, those of one key in the order they came.
    struct Drawn {
        float key;
        int order;
        CBigMapSprite* sprite;
    };

    std::vector<CWork*> m_marches;
    std::vector<Drawn> m_drawn;
    std::vector<CGeneralCityInWorkDrawer*> m_portraitList;
    // The drawers of generals away from a city handed out this frame, in scan order.
    std::vector<CGeneralSpriteDrawer*> m_moving;
    // Where each work's plate stood the last frame it was shown, by work; the frame's own ready for the next.
    struct PlateAt {
        const CWork* work;
        int order;
        PlatePlace at;
    };
    std::vector<PlateAt> m_platePlaces, m_nextPlatePlaces;
    // What placePlates works in, kept from frame to frame.
    std::vector<BigMapRect> m_towns;
    std::vector<CGeneralSpriteDrawer*> m_shown;
    std::vector<MovingPlate> m_plates;
    CWorkDrawerStock<CBattleWorkGeneralDrawer> m_march;
    CWorkDrawerStock<CGeneralCityInWorkDrawer> m_portraits;
    CWorkDrawerStock<CGeneralCityOutWorkDrawer> m_outWorks;
    CWorkDrawerStock<CNPCWorkDrawer> m_npcVisitors;
    CWorkDrawerStock<CNULLWorkDrawer> m_refugees;
};
