#pragma once
#include <string>

#include "GameCommon.h"
#include "engine/ui/UIText.h"
#include "scenes/SceneChange.h"

// What a grown-up finds behind the gate: music on or off (kept in the settings), the privacy
// text, practising one minigame on the practice screen, and quitting the game. Only the solved
// gate opens it.
class ParentsPanel : public eng::Component {
public:
    TOYSHOP_COMPONENT(ParentsPanel)
    // musicLabel, practiceScene; operations toggleMusic, openPrivacyPolicy, openPractice, quit, close
    static void describe(eng::Fields<ParentsPanel>& f);

    eng::Ref<eng::UIText> musicLabel;
    // Changes to the practice screen behind its curtain.
    eng::Ref<ChangeScene> practiceScene;

    void toggleMusic();
    void openPrivacyPolicy();
    // The practice screen, opened straight on the minigame whose object has this name.
    void openPractice(const std::string& minigame);
    void quit();
    void close();

    void onEnable() override;
    bool wantsUpdate() const override { return false; }

private:
    void showMusicState();
};
