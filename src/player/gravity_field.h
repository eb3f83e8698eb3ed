#pragma once
// What a body needs of the gravity field it is in. The field device (a
// circuit element) implements this, so body behaviour never depends on the
// circuits folder: while the body is inside an active field its own gravity
// is off and the field pulls it once per physics step through ApplyForce.
#include <cstdint>

namespace nal {

class GameObject;

class GravityField {
  public:
    virtual ~GravityField() = default;

    // The field's circuit is on.
    virtual bool IsActive() const = 0;
    // Adds the field's force to go's body for the next physics step.
    virtual void ApplyForce(GameObject& go) = 0;
    // Quarter turns of the pull, 0 to 3, while active; 0 otherwise.
    virtual std::int32_t GetDirection() const = 0;
};

}  // namespace nal
