#include "circuits/elevator.h"

namespace nal {

void Elevator::start() {}
void Elevator::update(double) {}
void Elevator::on_trigger_enter(GameObject&) {}

}  // namespace nal
