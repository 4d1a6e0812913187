/*
 * Logs two fixed numbers as separate debug entries when the component is enabled.
 */
#include "screens/maintenance/reference_vsv_value.h"

#include <string>

#include "engine/core/engine.h"

void ReferenceVSVAlue::onEnable() {
    for (int value : {2, 3}) engine().log().debug(std::to_string(value));
}
