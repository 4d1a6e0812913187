#pragma once
// Lists built from a row template: a hidden row laid out once, copied per entry. The parts of a
// copy are reached by child-index path, e.g. row.childAtPath("0/1") for the second cell.
#include "engine/core/game_object.h"

namespace engine {

// A shown copy of the template, appended to the container (the template itself may stay hidden).
GameObject& cloneRow(const GameObject& rowTemplate, GameObject& container);
// Destroys every child of the container.
void clearRows(GameObject& container);

}  // namespace engine
