/*
 * Fills and empties template lists; cloneRow activates the copy because a hidden template may
 * yield a hidden copy.
 */
#include "engine/ui/row_clone.h"

namespace engine {

GameObject& cloneRow(const GameObject& rowTemplate, GameObject& container) {
    GameObject& row = rowTemplate.cloneInto(container);
    row.setActive(true);
    return row;
}

void clearRows(GameObject& container) { container.destroyChildren(); }

}  // namespace engine
