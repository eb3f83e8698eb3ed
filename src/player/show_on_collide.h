#pragma once
// Shows the child "ShowOnCollide" (a marker) while at least one body is
// inside this object's trigger, and hides it when the last one has left.
// Every trigger contact counts, whoever makes it.
#include <cstdint>

#include "engine/core/component.h"

namespace nal {

class ShowOnCollide : public Component {
  public:
    std::int32_t collisions = 0;  // trigger contacts inside the element now

    void start() override;
    void on_trigger_enter(GameObject& other) override;
    void on_trigger_exit(GameObject& other) override;

  private:
    void show_marker(bool on);
};

}  // namespace nal
