/*
 * Describes the custom8 menu as data, leaving layout, storing and going back to SandboxMenu.
 */
#include "screens/start/menu_select_remove_wmd.h"

#include "screens/shared/sandbox_texts.h"
#include "state/codes/sandbox_choice.h"
#include "state/zimo_handler.h"

const SandboxMenu::Look& menuSelectRemoveWMD::look() const {
    // Static, so the returned reference outlives the call; the title is a function because the
    // language is known only at refresh.
    static const Look l{
        .setting = {&Zimo_Handler::custom8, SandboxStore::AsPassed, SandboxReturn::ByKindOfGame},
        .scrollsToTop = false,
        .title = [](const LanguageData& t) { return t._GAMEUPDATE1212.InnerText(); },
        .option = &sandbox_texts::massDestructionOption,
        .rows = {"makeSelection", "RemoveWMDOptionText", {SandboxChoice::Kept, SandboxChoice::Removed}},
    };
    return l;
}
