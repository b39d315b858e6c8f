/*
 * Both screens are frames of the title clip, and their shared base places the back button, fades
 * the clip in and wires links. What a screen shows is set up in its constructor from the build
 * settings and the state of the music and the consent. Of these only the music mark is updated
 * later, so a change in the rest appears when the screen is next built.
 */
#include "shell/side_screens.h"

#include "shell/attempt.h"

namespace vorpla {
namespace {

/// From the top of the screen to the back button's centre, as a share of its height.
constexpr double backButtonMargin = 0.75 * 0.8;

/// In the order of the environments.
constexpr std::array storeButtons{"buttongoogleplay", "buttonappstore", "buttonamazon"};

}  // namespace

SideScreen::SideScreen(Stage& stage, const Library& library, TitleFrame frame, Browser& browser,
                       Action back)
    : Scene(stage, library, frame), browser_(browser), fade_(stage) {
    // Half the screen's height, in the clip's units.
    const double sceneschermhoogte =
        std::trunc(stage.stageHeight * sceneScherm->size.width / stage.stageWidth / 2);
    Node& button = sceneScherm->child("buttonback");
    // The clip's origin lies at the middle of the screen, so the top is at minus half the height.
    // With a clip 640 wide on a stage of 320 by 480 that is -480, and a button 100 high, at a
    // `boordfactor()` of 1, gets its centre at about -420.
    button.position.y =
        -sceneschermhoogte + stage.boordfactor() * backButtonMargin * button.height();
    on("buttonback", Event::press, std::move(back));
    on(Event::tick, [this] { fade_.step(); });
}

void SideScreen::link(std::string_view button, const std::string& url) {
    // The handler keeps its own copy of the address, and a failure to open it is ignored.
    on(button, Event::press, [this, url] { attempt([&] { browser_.openLink(url); }); });
}

InfoScreen::InfoScreen(Stage& stage, const Library& library, const BuildSettings& settings,
                       Browser& browser, Action onInfoBackClickEvent)
    : SideScreen(stage, library, infoFrame, browser, std::move(onInfoBackClickEvent)) {
    // `ENV_AMAZON` is 3 and so gives index 2, the last button and the last store link.
    const auto ownStore = static_cast<std::size_t>(settings.omgeving - ENV_ANDROID);
    for (std::size_t store = 0; store < storeButtons.size(); ++store)
        setVisible(storeButtons[store], store == ownStore);
    link(storeButtons.at(ownStore), settings.storeLinks.at(ownStore));
    for (int number = 1; const std::string& url : settings.outsideLinks)
        link("kvlink" + std::to_string(number++), url);
}

ConfigScreen::ConfigScreen(Stage& stage, const Library& library, const BuildSettings& settings,
                           Browser& browser, Music& music, Consent& consent,
                           Action onConfigBackClickEvent)
    : SideScreen(stage, library, configFrame, browser, std::move(onConfigBackClickEvent)),
      music_(music) {
    showMusicMark();
    on("buttonsound", Event::press, [this] { buttonsoundClick(); });
    setVisible("sprivacy", settings.omgeving == ENV_ANDROID);
    link("sprivacy", settings.privacyLink);
    setVisible("buttonconsent", consent.consentInformation());
    on("buttonconsent", Event::press, [&consent] { consent.onConfigConsentClickEvent(); });
}

void ConfigScreen::buttonsoundClick() {
    music_.toggle();
    showMusicMark();
}

void ConfigScreen::showMusicMark() const {
    sceneScherm->clip("buttonsound").child("aan").visible = music_.musicon();
}

}  // namespace vorpla
