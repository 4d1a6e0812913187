#include "engine/backend/sdl/alsa_messages.h"

#ifdef KESTRION_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif

namespace engine::sdl {

#ifdef KESTRION_HAVE_ALSA
namespace {
// What went wrong reaches the player through SDL's error, which the sound source logs.
void dropAlsaMessage(const char*, int, const char*, int, const char*, ...) {}
}  // namespace

void silenceAlsaMessages() { snd_lib_error_set_handler(dropAlsaMessage); }
#else
void silenceAlsaMessages() {}
#endif

}  // namespace engine::sdl
