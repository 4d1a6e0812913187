#pragma once
// The ALSA library writes its own lines ("ALSA lib conf.c:…") to the terminal whenever SDL probes
// a device that is not there, before the game can say in one line that sounds stay silent.

namespace engine::sdl {

// From now on the ALSA library's messages are dropped. Does nothing when the game is built
// without ALSA. Call before SDL opens its audio.
void silenceAlsaMessages();

}  // namespace engine::sdl
