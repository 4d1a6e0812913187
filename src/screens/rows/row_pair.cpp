#include "screens/rows/row_pair.h"

#include <stdexcept>
#include <string>

#include "engine/core/game_object.h"

engine::GameObject& rowElement(engine::GameObject& row, std::string_view path) {
    engine::GameObject* element = row.childAtPath(path);
    if (!element) throw std::logic_error("row " + row.name() + " has no element at " + std::string(path));
    return *element;
}
