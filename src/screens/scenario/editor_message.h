#pragma once
// A message of the scenario editor's save and load, on the error pop-up, whose Close returns to
// the editor's hub: the caller opens the pop-up with it.
#include "state/codes/error_return_code.h"

inline ErrorPopupArgs editorMessage(int messageCode) { return {messageCode, ErrorReturnCode::ScenarioEditor}; }
