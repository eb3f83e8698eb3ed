/*
 * Reaches the transform, scene, clock and sequences through owner_, which
 * GameObject::attach_component sets before awake(); a component's constructor must therefore not
 * use any of these calls.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace nal {

Transform& Component::transform() const {
    return owner_->transform();
}
Scene& Component::scene() const {
    return owner_->scene();
}
const FrameTime& Component::time() const {
    return owner_->scene().time();
}

bool Component::is_running() const {
    return enabled_ && owner_->active_in_hierarchy();
}

void Component::start_coroutine(Task task) {
    owner_->scene().start_coroutine(*this, std::move(task));
}

void Component::stop_all_coroutines() {
    owner_->scene().stop_coroutines(*this);
}

}  // namespace nal
