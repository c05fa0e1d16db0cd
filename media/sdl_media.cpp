/*
 * Plays effects on a single mixer channel with one piece of music beside them, opening the audio
 * device when a sound or an OPEN command first needs it. Effects are loaded once and kept by
 * resolved path, while each OPEN replaces the music. The alias ties PLAY and STATUS to the loaded
 * piece, and a command for another alias leaves it alone, except that CLOSE also accepts ALL.
 */
#include "media/sdl_media.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "media/mci.h"

namespace dw {

namespace {

constexpr int EffectChannel = 0;
constexpr std::size_t StatusWidth = 15;

bool IsFile(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(std::filesystem::path(path), ec);
}

// The file as given, or with "\" read as the folder separator when only that names a file.
std::string Resolve(std::string_view path) {
  std::string p(path);
  if (IsFile(p) || p.find('\\') == std::string::npos) return p;
  std::string slashed = p;
  std::replace(slashed.begin(), slashed.end(), '\\', '/');
  return IsFile(slashed) ? slashed : p;
}

std::string Status(std::string mode) {
  // Only pads, never cuts: "playing" gets 8 blanks.
  mode.resize(std::max(StatusWidth, mode.size()), ' ');
  return mode;
}

}  // namespace

const char* const SdlMedia::DefaultSoundFont = DWELKIN_SOUNDFONT;

SdlMedia::SdlMedia(std::string soundFont) : soundFont_(std::move(soundFont)) {}

SdlMedia::~SdlMedia() {
  // Music and chunks have to be freed before the mixer closes. The subsystem has its own flag
  // because it can be running although the mixer failed to open.
  if (device_ == Device::Open) {
    Mix_HaltChannel(-1);
    CloseMusic();
    for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
  }
  if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMedia::DeviceOpen() {
  if (device_ != Device::NotTried) return device_ == Device::Open;
  // Set before the attempt, so that each early return leaves it in place and the device is not
  // tried again.
  device_ = Device::Failed;
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Dwelkin");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  sdlStarted_ = true;
  Mix_Init(MIX_INIT_MID);
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    Mix_Quit();
    return false;
  }
  Mix_AllocateChannels(1);
  // Given explicitly: otherwise the mixer looks for a default soundfont of its own first.
  if (!soundFont_.empty() && IsFile(soundFont_)) Mix_SetSoundFonts(soundFont_.c_str());
  device_ = Device::Open;
  return true;
}

int SdlMedia::SoundsPlaying() const { return device_ == Device::Open ? Mix_Playing(-1) : 0; }

void SdlMedia::PlaySound(std::string_view path) {
  if (!DeviceOpen()) return;
  const std::string file = Resolve(path);
  auto it = chunks_.find(file);
  if (it == chunks_.end()) {
    Mix_Chunk* chunk = IsFile(file) ? Mix_LoadWAV(file.c_str()) : nullptr;
    // A failure is not remembered, so the next call tries the file again.
    if (chunk == nullptr) return;
    it = chunks_.emplace(file, chunk).first;
  }
  Mix_HaltChannel(EffectChannel);
  Mix_PlayChannel(EffectChannel, it->second, 0);
}

void SdlMedia::CloseMusic() {
  if (music_ != nullptr) {
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
  }
  musicAlias_.clear();
}

std::string SdlMedia::SendCommand(std::string_view command) {
  const MciCommand c = ParseMciCommand(command);
  const bool ours = music_ != nullptr && SameAlias(c.alias, musicAlias_);
  switch (c.verb) {
    case MciCommand::Verb::Open: {
      if (!DeviceOpen()) return {};
      // Done before the new file is checked: an OPEN that fails leaves nothing loaded, and STATUS
      // then answers stopped.
      CloseMusic();  // one piece at a time
      const std::string file = Resolve(c.file);
      if (!IsFile(file)) return {};
      music_ = Mix_LoadMUS(file.c_str());
      if (music_ != nullptr) musicAlias_ = c.alias;
      return {};
    }
    case MciCommand::Verb::Play:
      if (ours) {
        // The mixer seeks in music that is already playing, so the start comes first. Its position
        // is in seconds: FROM 1500 becomes 1.5.
        if (Mix_PlayMusic(music_, 1) == 0 && c.from > 0) Mix_SetMusicPosition(static_cast<double>(c.from) / 1000.0);
      }
      return {};
    case MciCommand::Verb::Status:
      return Status(ours && Mix_PlayingMusic() != 0 ? "playing" : "stopped");
    case MciCommand::Verb::Close:
      if (ours || SameAlias(c.alias, "ALL")) CloseMusic();
      return {};
    case MciCommand::Verb::Unknown:
      return {};
  }
  return {};
}

}  // namespace dw
