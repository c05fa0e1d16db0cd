// Sound effects, music and help as the game asks for them. Every failure is silent.
//
// SendCommand takes the sequencer command strings the game sends ("OPEN <file> TYPE SEQUENCER
// ALIAS SQ", "PLAY SQ FROM 0", "STATUS SQ MODE", "CLOSE SQ") and returns the answer text.
#pragma once

#include <string>
#include <string_view>

namespace dw {

class Media {
 public:
  virtual ~Media() = default;
  // Plays a sound file without waiting; a sound still playing is cut off.
  virtual void PlaySound(std::string_view path) = 0;
  virtual std::string SendCommand(std::string_view command) = 0;
  // Opens the help at its contents (context 0) or at a context number.
  virtual void ShowHelp(int context) = 0;
};

// Media that does nothing: no sound, no music, no help. "STATUS SQ MODE" answers "stopped".
class SilentMedia : public Media {
 public:
  void PlaySound(std::string_view) override {}
  std::string SendCommand(std::string_view command) override;
  void ShowHelp(int) override {}
};

}  // namespace dw
