// Bullet shapes for our colliders, sized by the world scale.
#include <algorithm>
#include <cmath>

#include "engine/physics/bullet_records.h"

namespace nal {

namespace {

// Bullet's usual collision margin, in units. Shapes keep their outer size:
// boxes and spheres hold the margin inside; the prism's hull is shrunk by it
// (a hull's margin lies outside its points, which would leave bodies resting
// a margin above the slope).
constexpr float kMargin = 0.04f;

std::unique_ptr<btCollisionShape> make_box(const Vec3& half) {
    auto box = std::make_unique<btBoxShape>(to_bt(half));
    const float smallest = std::min({half.x, half.y, half.z});
    box->setMargin(std::min(kMargin, 0.5f * smallest));
    return box;
}

// Right triangle (-hx,-hy), (hx,-hy), (-hx,hy), extruded by +-hz. hx and hy
// carry the sign of the scale, so a flipped object gets the mirrored prism.
std::unique_ptr<btCollisionShape> make_prism(float hx, float hy, float hz) {
    const btVector3 a(-hx, -hy, 0), b(hx, -hy, 0), c(-hx, hy, 0);
    const btScalar la = (c - b).length();  // side opposite a
    const btScalar lb = (c - a).length();
    const btScalar lc = (b - a).length();
    const btScalar perimeter = la + lb + lc;
    const btScalar area = btScalar(0.5) * std::abs(hx * 2 * hy * 2);
    if (perimeter <= 0 || area <= 0) return make_box(Vec3(std::abs(hx), std::abs(hy), hz));
    const btVector3 incenter = (a * la + b * lb + c * lc) / perimeter;
    const btScalar inradius = 2 * area / perimeter;
    const btScalar margin =
        std::min({btScalar(kMargin), inradius * btScalar(0.5), hz * btScalar(0.5)});
    // Shrinking about the incenter moves every edge inward by the same
    // distance: inradius - (inradius - margin).
    const btScalar k = (inradius - margin) / inradius;
    const btScalar z = hz - margin;
    auto hull = std::make_unique<btConvexHullShape>();
    for (const btVector3& v : {a, b, c}) {
        const btVector3 p = incenter + (v - incenter) * k;
        hull->addPoint(btVector3(p.x(), p.y(), -z), false);
        hull->addPoint(btVector3(p.x(), p.y(), z), false);
    }
    hull->recalcLocalAabb();
    hull->setMargin(margin);
    return hull;
}

}  // namespace

Vec3 collider_dims(const Collider& c) {
    switch (c.kind()) {
        case Collider::Kind::box:
            return static_cast<const BoxCollider&>(c).size();
        case Collider::Kind::sphere:
            return Vec3(static_cast<const SphereCollider&>(c).radius(), 0.0f, 0.0f);
        case Collider::Kind::prism:
            return static_cast<const PrismCollider&>(c).size();
    }
    return Vec3(0.0f);
}

ShapeKey shape_key(const Collider& c, const Vec3& world_scale) {
    return ShapeKey{c.kind(), collider_dims(c), world_scale};
}

std::unique_ptr<btCollisionShape> make_shape(const ShapeKey& key) {
    const Vec3 s = key.scale;
    switch (key.kind) {
        case Collider::Kind::box:
            return make_box(glm::abs(key.dims * s) * 0.5f);
        case Collider::Kind::sphere: {
            const float largest = std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
            return std::make_unique<btSphereShape>(std::abs(key.dims.x) * largest);
        }
        case Collider::Kind::prism: {
            const Vec3 half = key.dims * s * 0.5f;
            return make_prism(half.x, half.y, std::abs(half.z));
        }
    }
    return nullptr;
}

}  // namespace nal
