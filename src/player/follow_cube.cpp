#include "player/follow_cube.h"

namespace nal {

void FollowCube::late_update(double) {}
Vec3 smooth_damp(const Vec3& current, const Vec3&, Vec3&, float, float) { return current; }

}  // namespace nal
