#pragma once
#include "GameCommon.h"
#include "engine/ui/UIText.h"

// What a grown-up finds behind the gate: music on or off (kept in the settings), the privacy
// text, and quitting the game. Only the solved gate opens it.
class ParentsPanel : public eng::Component {
public:
    TOYSHOP_COMPONENT(ParentsPanel)
    // musicLabel; operations toggleMusic, openPrivacyPolicy, quit, close
    static void describe(eng::Fields<ParentsPanel>& f);

    eng::Ref<eng::UIText> musicLabel;

    void toggleMusic();
    void openPrivacyPolicy();
    void quit();
    void close();

    void onEnable() override;
    bool wantsUpdate() const override { return false; }

private:
    void showMusicState();
};
