// The program's sound effects and music on SDL2_mixer, in place of the platform's sound player and
// MIDI sequencer: SendCommand understands the sequencer commands of media/mci.h, one piece at a
// time, played once. MIDI is played with the General MIDI soundfont given to the constructor.
//
// Every failure is silent: without an audio device, a soundfont or the file, nothing is heard and
// nothing else happens. "STATUS <alias> MODE" answers in 15 characters, the mode word ("playing"
// or "stopped") followed by blanks, and reads as stopped whenever no piece can be playing: no
// device, nothing open, or a piece that has ended.
//
// A file name may use "\" as the folder separator, as in the program folder followed by "\PON.WAV".
// The device is opened on first use.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/media.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace dw {

class SdlMedia : public Media {
 public:
  static const char* const DefaultSoundFont;

  explicit SdlMedia(std::string soundFont = DefaultSoundFont);
  ~SdlMedia() override;
  SdlMedia(const SdlMedia&) = delete;
  SdlMedia& operator=(const SdlMedia&) = delete;

  void PlaySound(std::string_view path) override;
  std::string SendCommand(std::string_view command) override;
  void ShowHelp(int) override {}

  bool DeviceOpen();       // opens the device if it is not open yet
  int SoundsPlaying() const;  // effects sounding now: 0 or 1

 private:
  void CloseMusic();

  std::string soundFont_;
  enum class Device { NotTried, Open, Failed } device_ = Device::NotTried;
  bool sdlStarted_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;
  Mix_Music* music_ = nullptr;
  std::string musicAlias_;
};

}  // namespace dw
