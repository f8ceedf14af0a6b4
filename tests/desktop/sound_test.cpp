// The SDL2_mixer backend on SDL's dummy audio driver, and the silent fallback without a device.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "mv/desktop/mixer_sound.hpp"
#include "mv/stage/trace.hpp"

namespace mv::desktop {
namespace {

// A short 16-bit mono tone as a RIFF WAV.
std::vector<std::uint8_t> toneWav() {
  // Half a second of sound: 11025 samples at 22050 per second, two bytes each, so the data chunk
  // holds 22050 bytes.
  const std::uint32_t rate = 22050, samples = 11025, bytes = samples * 2;
  std::vector<std::uint8_t> w;
  // WAV numbers are stored lowest byte first, so both writers emit the low byte before the higher
  // ones.
  auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) w.push_back(static_cast<std::uint8_t>(v >> (8 * i))); };
  auto u16 = [&](std::uint16_t v) { w.push_back(static_cast<std::uint8_t>(v)); w.push_back(static_cast<std::uint8_t>(v >> 8)); };
  auto tag = [&](const char* t) { for (int i = 0; i < 4; ++i) w.push_back(static_cast<std::uint8_t>(t[i])); };
  // The RIFF size leaves out its own tag and length field: of the 44 header bytes 36 are counted,
  // giving 36 + 22050 = 22086.
  tag("RIFF"); u32(36 + bytes); tag("WAVE");
  tag("fmt "); u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
  tag("data"); u32(bytes);
  // A square wave: the sign flips every 25 samples, so one period is 50 samples and the pitch is
  // 22050 / 50 = 441 Hz.
  for (std::uint32_t i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>((i / 25) % 2 ? 6000 : -6000));
  return w;
}

// Collects trace messages while it lives and puts the former sink back afterwards. The sink
// captures this object, so each test declares it before the backend, which is then destroyed
// first.
struct TraceLog {
  TraceLog() {
    previous = stage::setTraceSink([this](std::string_view m) { lines.emplace_back(m); });
  }
  ~TraceLog() { stage::setTraceSink(previous); }
  std::vector<std::string> lines;
  stage::TraceSink previous;
};

TEST(Sound, WithoutADeviceItFallsBackToSilence) {
  TraceLog log;
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  auto backend = openSoundBackend();
  unsetenv("SDL_AUDIODRIVER");
  EXPECT_NE(dynamic_cast<NullSoundBackend*>(backend.get()), nullptr);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("no audio device"), std::string::npos) << log.lines[0];
  backend->play("click", toneWav(), 1);  // harmless
  backend->stopAll();
}

TEST(Sound, MixerPlaysAtTheVolumeCachesByNameAndStops) {
  TraceLog log;
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto backend = openSoundBackend();
  unsetenv("SDL_AUDIODRIVER");
  ASSERT_EQ(dynamic_cast<NullSoundBackend*>(backend.get()), nullptr) << (log.lines.empty() ? "" : log.lines[0]);

  const auto wav = toneWav();
  backend->play("chime", wav, 0.5);
  ASSERT_EQ(Mix_Playing(-1), 1);
  // Exactly one channel is playing, as just asserted, so this search is sure to end.
  int channel = 0;
  while (!Mix_Playing(channel)) ++channel;
  EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);
  // The bytes are empty, so a second sounding channel can only come from the chunk kept under
  // "chime".
  backend->play("chime", {}, 1.5);  // cached by name; the volume is capped at 1
  EXPECT_EQ(Mix_Playing(-1), 2);
  backend->stopAll();
  EXPECT_EQ(Mix_Playing(-1), 0);

  const std::vector<std::uint8_t> junk(100, 0x55);
  backend->play("broken", junk, 1);
  backend->play("broken", junk, 1);
  EXPECT_EQ(Mix_Playing(-1), 0);
  ASSERT_EQ(log.lines.size(), 1u);  // reported once, with the name
  EXPECT_NE(log.lines[0].find("broken"), std::string::npos) << log.lines[0];
}

}  // namespace
}  // namespace mv::desktop
