#pragma once

#include "gui/diplomacy/GiftOrderPage.h"

// The inciting page (tab page kind 32): an idle officer of the capital goes with money and a gift to stir the
// governor of another camp's city into rebellion. No governor can be chosen during the campaign's first peace.
class CIncitesatrapUI : public CGiftOrderPage {
public:
    static constexpr const char* kScreenFile = "incitesatrap_ui.csb";
    static constexpr int kPageKind = 32;
    static constexpr int kCaptionText = 71936;
    static constexpr int kPeaceText = 71969;

    static CIncitesatrapUI* getInstance();
    static void registerPage();
    static void unregisterPage();
    static void destroyInstance();

    void onTargetChosen(CGeneral* general) override;
    float chance() const override;

protected:
    void collectTargets(std::vector<CGeneral*>& out) const override;
    void startWork() override;
    std::string captionText() const override;

private:
    CIncitesatrapUI();
};
