#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>

#include "mv/desktop/mixer_sound.hpp"
#include "mv/stage/trace.hpp"

namespace mv::desktop {
namespace {

class MixerSoundBackend : public stage::SoundBackend {
 public:
  ~MixerSoundBackend() override {
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : chunks_)
      if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void play(const std::string& name, std::span<const std::uint8_t> wav, double volume) override {
    Mix_Chunk* chunk = load(name, wav);
    if (!chunk) return;
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0) return;  // every channel busy: the sound is dropped
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)));
  }

  void stopAll() override { Mix_HaltChannel(-1); }

 private:
  Mix_Chunk* load(const std::string& name, std::span<const std::uint8_t> wav) {
    auto it = chunks_.find(name);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    if (!wav.empty()) {
      SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
      chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    }
    if (!chunk) stage::trace("sound: cannot decode '" + name + "': " + Mix_GetError());
    chunks_[name] = chunk;  // a bad sound is reported once
    return chunk;
  }

  std::map<std::string, Mix_Chunk*> chunks_;
};

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// alsa-lib prints every step of a failed device search to stderr, eight lines where one says
// it all. SDL loads the same library later, so its handler is set here first; the library
// stays loaded for the program's life.
void quietenAlsa() {
  static bool done = false;
  if (done) return;
  done = true;
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (!alsa) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  void* symbol = dlsym(alsa, "snd_lib_error_set_handler");
  if (!symbol) return;
  SetHandler setHandler = nullptr;
  std::memcpy(&setHandler, &symbol, sizeof setHandler);
  setHandler(&ignoreAlsaError);
}

std::shared_ptr<stage::SoundBackend> silence() {
  stage::trace("sound: off, no audio device was found");
  return std::make_shared<NullSoundBackend>();
}

}  // namespace

std::shared_ptr<stage::SoundBackend> openSoundBackend() {
  quietenAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return silence();
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return silence();
  }
  Mix_AllocateChannels(16);
  return std::make_shared<MixerSoundBackend>();
}

}  // namespace mv::desktop
