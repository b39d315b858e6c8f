#pragma once

#include "library/fade.h"
#include "platform/services.h"
#include "shell/build_settings.h"
#include "shell/consent.h"
#include "shell/music.h"
#include "shell/scene.h"

namespace vorpla {

/// A screen beside the menu, with a back button at the top. It fades in even in the background.
class SideScreen : public Scene {
protected:
    SideScreen(Stage& stage, const Library& library, TitleFrame frame, Browser& browser,
               Action back);

    void link(std::string_view button, const std::string& url);

private:
    Browser& browser_;
    Fade fade_;
};

class InfoScreen : public SideScreen {
public:
    InfoScreen(Stage& stage, const Library& library, const BuildSettings& settings,
               Browser& browser, Action onInfoBackClickEvent);
};

class ConfigScreen : public SideScreen {
public:
    ConfigScreen(Stage& stage, const Library& library, const BuildSettings& settings,
                 Browser& browser, Music& music, Consent& consent, Action onConfigBackClickEvent);

private:
    void buttonsoundClick();
    void showMusicMark() const;

    Music& music_;
};

}  // namespace vorpla
