#pragma once
// The screen-reader switch the start screen and the settings share: the platform's reader on or
// off (paused while off), noted in the handler, and the texts told at once.
class Language;
class Zimo_Handler;
namespace engine {
class ScreenReader;
}

void switchScreenReader(engine::ScreenReader& reader, Zimo_Handler& handler, Language& language);
