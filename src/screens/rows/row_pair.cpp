/*
 * Finds a row's elements by child-index path, with two answers to a missing one: rowElement
 * throws, naming the row and the path, while the slot lookups return null, also when the element
 * exists but lacks the wanted component.
 */
#include "screens/rows/row_pair.h"

#include <stdexcept>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

engine::GameObject& rowElement(engine::GameObject& row, std::string_view path) {
    engine::GameObject* element = row.childAtPath(path);
    if (!element) throw std::logic_error("row " + row.name() + " has no element at " + std::string(path));
    return *element;
}

engine::Image* rowImageSlot(engine::GameObject& row, std::string_view path) {
    engine::GameObject* element = row.childAtPath(path);
    return element ? element->getComponent<engine::Image>() : nullptr;
}

engine::Text* rowTextSlot(engine::GameObject& row, std::string_view path) {
    engine::GameObject* element = row.childAtPath(path);
    return element ? element->getComponent<engine::Text>() : nullptr;
}
