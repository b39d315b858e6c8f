/*
 * Flattens the node trees into drawings, parents before children and the root before the cover,
 * with transforms and opacities multiplied on the way down.
 */
#include "platform/draw_list.h"

namespace vorpla {
namespace {

void append(DrawList& list, const Node& node, const Transform& outer, double outerOpacity) {
    // Hides the children as well.
    if (!node.visible) return;
    const Transform transform = outer(node.transform());
    const double opacity = outerOpacity * node.opacity;
    // A layer draws nothing itself but still passes on its transform and opacity.
    if (!std::holds_alternative<Layer>(node.content))
        list.push_back({node.content, transform(Rect{{}, node.size}), opacity});
    for (const Node* child : node.children()) append(list, *child, transform, opacity);
}

}  // namespace

DrawList flatten(const Stage& stage) {
    DrawList list;
    append(list, stage.root, {}, 1);
    append(list, stage.cover, {}, 1);
    return list;
}

}  // namespace vorpla
