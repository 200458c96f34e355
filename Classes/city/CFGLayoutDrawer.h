#pragma once

#include "city/CCityLayerDrawer.h"

class CWeather;

// The city scene's foreground: the city picture once more over the scene's nodes (what stands in front of the
// walkers), and the season's weather, which the main screen and the application pause and resume.
class CFGLayoutDrawer : public CCityLayerDrawer {
public:
    // The weather's seconds per drawn frame, whatever the frame took.
    static constexpr float kWeatherStep = 0.03f;

    static CFGLayoutDrawer* getInstance();
    void onDraw(const cocos2d::Mat4& transform) override;

    // Loads the city picture for the level and season and refreshes the weather; the surface is not used.
    void setScene(int level, int surface, int season);
    // The season's weather by a cosmetic draw; the same kind as the running weather keeps it untouched.
    void refreshWeather(int season);
    // The running weather stays when it is of the kind; otherwise it stops and one of the kind (3 to 7) begins.
    void applyWeatherKind(int kind);
    // The weather kind (3 to 7) a draw of 0 to 9 gives in a season; -1 none.
    static int seasonWeatherKind(int season, int draw);
    int tick(float seconds) override;
    bool contentKey(uint64_t& key) const override;

    CWeather* weather() const { return m_weather; }
    void pauseWeather();
    void resumeWeather();
    // Stops and drops the weather (tests; the drawer otherwise keeps it for the run).
    void stopWeather();

private:
    CFGLayoutDrawer() = default;
    ~CFGLayoutDrawer() override;

    CWeather* m_weather = nullptr;
    CEffectMaterial* m_weatherMaterial = nullptr;
};
