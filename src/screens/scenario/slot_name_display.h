#pragma once
// A slot name on a menu. Names are shown as the player typed them, whatever the language of the
// menus; only a name written in a right-to-left script is put into display order and joined, as
// the text controls draw left to right.
#include <string>

std::string shownSlotName(const std::string& name);
