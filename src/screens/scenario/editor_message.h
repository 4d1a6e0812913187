#pragma once
// A message of the scenario editor's save and load, on the error pop-up, whose Close returns to
// the editor's hub: the caller opens the pop-up with it.
#include "screens/popups/error_messages.h"
#include "screens/popups/pop_error_show.h"

inline popErrorShow::Args editorMessage(int messageCode) { return {messageCode, ErrorReturnCode::ScenarioEditor}; }
