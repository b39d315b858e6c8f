#pragma once

#include "library/library.h"
#include "platform/stage.h"

namespace vorpla {

/// The frames of the title clip.
enum TitleFrame { introFrame = 1, menuFrame, configFrame, infoFrame };

/// A screen that is one full-screen clip, with the handlers that live as long as it does.
class Scene {
public:
    Scene(const Scene&) = delete;

protected:
    Scene(Stage& stage, const Library& library, std::string_view symbol, int frame);
    Scene(Stage& stage, const Library& library, TitleFrame frame)
        : Scene(stage, library, "titel_scherm", frame) {}

    void on(Event event, Action action);
    void on(std::string_view button, Event event, Action action);
    void setVisible(std::string_view child, bool visible) const;

    Stage& stage_;
    const std::unique_ptr<Clip> sceneScherm;  ///< scene screen

private:
    std::vector<Handler> handlers_;
};

}  // namespace vorpla
