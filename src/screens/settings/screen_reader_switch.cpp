#include "screens/settings/screen_reader_switch.h"

#include "engine/services/screen_reader.h"
#include "state/zimo_handler.h"
#include "text/language.h"

void switchScreenReader(engine::ScreenReader& reader, Zimo_Handler& handler, Language& language) {
    const bool on = !reader.isOn();
    handler.accessibilityCheck = on;
    reader.setOn(on);
    reader.pause(!on);
    // The reader reads right-to-left texts in logical order, the eye in display order: the texts
    // take the other order and direction at once, and switched on the controls speak at once,
    // without waiting for the next refresh.
    language.ScreenReaderSwitched();
}
