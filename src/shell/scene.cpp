/*
 * Shows one clip full screen and ties handlers to it; being declared after the clip, the handlers
 * are destroyed before it, so none outlives the button it listens to.
 */
#include "shell/scene.h"

#include "library/full_screen.h"

namespace vorpla {

Scene::Scene(Stage& stage, const Library& library, std::string_view symbol, int frame)
    : stage_(stage), sceneScherm(showFullScreen(library, symbol, stage, stage.root)) {
    sceneScherm->gotoAndStop(frame);
}

void Scene::on(Event event, Action action) {
    handlers_.emplace_back(stage_, event, std::move(action));
}

void Scene::on(std::string_view button, Event event, Action action) {
    handlers_.emplace_back(stage_, sceneScherm->child(button), event, std::move(action));
}

void Scene::setVisible(std::string_view child, bool visible) const {
    sceneScherm->child(child).visible = visible;
}

}  // namespace vorpla
