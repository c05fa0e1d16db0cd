// The program's media: sound effects and music from the sound layer, the help from the help window.
#pragma once

#include "core/media.h"
#include "ui/help_window.h"

namespace dw {

class ProgramMedia : public Media {
 public:
  ProgramMedia(Media& sound, HelpWindow& help) : sound_(sound), help_(help) {}
  void PlaySound(std::string_view path) override { sound_.PlaySound(path); }
  std::string SendCommand(std::string_view command) override { return sound_.SendCommand(command); }
  void ShowHelp(int context) override { help_.Show(context); }

 private:
  Media& sound_;
  HelpWindow& help_;
};

}  // namespace dw
