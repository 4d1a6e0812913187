#pragma once
// What every kind of list row has, the record-and-view pairs of the list screens:
//   - a record `XData`: a plain struct, its fields in their order, one constructor taking every
//     field in that order; nothing changes it afterwards;
//   - a view `XItem`: a component on the root of the row template with a slot per field (set when
//     the template is built, never by the fill) and one operation, UpdateUI(record), which shows
//     the record in its slots;
//   - the template, built in code with the screen kit by `XItem::buildTemplate`, hidden;
//   - one path table, `XItem::paths()`: every element a screen's fill reaches, by child-index path
//     from the row's root ("0/2/1") and the kind of element it must be;
//   - the fill, `fillXRow(copy, record, how)`, which a list screen calls on each copy of the
//     template: it sets the elements by path as the row's description says, with the screen-reader
//     labels, line spacing and hidden parts, and wires nothing (the screen wires its tap areas).
// Every pair is listed in rowPairs() (row_pairs.h), so one test can build every template and
// check every path of its table.
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

struct RowPath {
    enum class Kind { Image, Text, Button };
    std::string_view path;
    Kind kind;
};

// How a fill shows its row.
struct RowFill {
    // The screen reader was on when the screen was shown (the list keeps this as activateAccessible).
    bool accessible = false;
};

// The element at a path of a row copy; a missing path is a programming error the path test catches,
// so a fill may rely on it.
engine::GameObject& rowElement(engine::GameObject& row, std::string_view path);

// A view's slot: the picture or text at a path of its own row, none when the row has no such
// element. Views bind their slots this way when created, so a copy of a template shows its
// records in its own elements rather than the template's.
engine::Image* rowImageSlot(engine::GameObject& row, std::string_view path);
engine::Text* rowTextSlot(engine::GameObject& row, std::string_view path);
