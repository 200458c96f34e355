#pragma once

#include "city/MilitaryLinks.h"

// The picks of the desk, the dispatch screen and the operation flows on the world screen itself: its modes,
// step hints, list button, selection panel and buttons. Without a world screen a pick falls back to the city
// table at once, as the quiet default does.
class WorldScreenPicks final : public militaryui::IWorldPicks {
public:
    void clearSelection() override;
    void open(int mode, int stepHint, std::function<void()> onList) override;
    void close() override;
    void disableFilterButton() override;
    void setMapClickable(bool clickable) override;
    CityHandler* newCityMarker() override;
    void setSelectionCities(CCity* first, CCity* second, int kind) override;
    void setSelectionCamps(CCamp* first, CCamp* second, int kind) override;
    void setConfirmEnabled(bool enabled) override;
    void setControls(std::function<void()> onClose, std::function<void()> onBack,
                     std::function<void(int)> onConfirm) override;
    void setCancel(std::function<void()> onCancel) override;
    void showSubcampHint(int number, int count) override;
    void setSubcampFinish(std::function<void(int)> onFinish) override;
    void browse(std::function<void()> onDetail, std::function<void()> onCancel) override;

private:
    bool m_browsing = false;
};

// The one instance the world section installs.
WorldScreenPicks& worldScreenPicks();
