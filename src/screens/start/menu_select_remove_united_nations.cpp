/*
 * Describes the custom9 menu as data; SandboxMenu builds the rows, stores the choice and goes
 * back.
 */
#include "screens/start/menu_select_remove_united_nations.h"

#include "screens/shared/sandbox_texts.h"
#include "state/codes/sandbox_choice.h"
#include "state/zimo_handler.h"

const SandboxMenu::Look& menuSelectRemoveUnitedNations::look() const {
    // Made on the first call and then shared, so texts are given as functions that take the
    // current language.
    static const Look l{
        .setting = {&Zimo_Handler::custom9, SandboxStore::AsPassed, SandboxReturn::ByKindOfGame},
        .scrollsToTop = false,
        .title = &sandbox_texts::unitedNationsTitle,
        .option = &sandbox_texts::unitedNationsOption,
        .rows = {"makeSelection", "RemoveUnitedNationsOptionText", {SandboxChoice::Kept, SandboxChoice::Removed}},
    };
    return l;
}
