/*
 * Gives a line's two ends in world space, passing object-frame points through the transform.
 */
#include "engine/render/render_components.h"

#include "engine/core/transform.h"

namespace nal {

std::array<Vec3, 2> LineRenderer::world_points() const {
    if (world_space) return points;
    return {transform().transform_point(points[0]), transform().transform_point(points[1])};
}

}  // namespace nal
