#pragma once
// A message of the scenario editor's save and load, on the error pop-up, whose Close returns to
// the editor's hub. The caller then opens the pop-up.
#include "screens/popups/error_messages.h"
#include "screens/popups/pop_error_show.h"

inline void raiseEditorMessage(int messageCode) {
    popErrorShow::generalErrorShow = messageCode;
    popErrorShow::redirectToScreen = ErrorReturnCode::ScenarioEditor;
}
