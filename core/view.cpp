#include "core/view.h"

namespace dw {

std::string_view CtlName(Ctl c) {
  static constexpr std::string_view names[] = {
      "frmMain", "btnPlayerName", "imgRole", "imgGetCard", "lblGetCard", "imgThrownCard", "imgCard", "imgMark",
      "shpBacklblMsg", "imgFace", "lblPlName", "lblMsg", "lblJudge", "lblStatus", "lblBack", "shpBacklblRule",
      "lblRule", "btnStand", "btnNotStand", "btnReStand", "tmrKeepEnabled", "mnuGameStart", "mnuGameStop",
      "mnuGameGotcards", "mnuGameUsedcards", "mnuGameScore", "mnuGameQuit", "mnuOptionSpeedFast",
      "mnuOptionSpeedSlow", "mnuOptionSoundBGM", "mnuOptionSoundEffect", "mnuOptionModeNormal",
      "mnuOptionModeChat", "mnuOptionRule", "mnuOptionShowlbl", "mnuHelpHelp", "mnuHelpVersion"};
  static_assert(std::size(names) == static_cast<std::size_t>(Ctl::Count));
  return names[static_cast<std::size_t>(c)];
}

void View::KeepFile(Picture& kept, const std::string& file) { kept.file = file; }

MirrorMask ReadBackMirror() {
  MirrorMask m;
  // Who speaks and what is said (the transcript's messages), and the menus' texts.
  for (Ctl c : {Ctl::lblMsg, Ctl::lblStatus, Ctl::lblPlName, Ctl::btnPlayerName, Ctl::lblGetCard, Ctl::btnStand})
    m.Keep(c, Prop::Caption);
  for (Ctl c : {Ctl::imgFace, Ctl::imgThrownCard, Ctl::imgGetCard}) m.Keep(c, Prop::Picture);
  // The buttons the human's handlers and the built-in player test.
  for (Ctl c : {Ctl::btnStand, Ctl::btnNotStand, Ctl::btnReStand}) {
    m.Keep(c, Prop::Visible);
    m.Keep(c, Prop::Enabled);
  }
  // Raised hand cards and the judge label's line.
  for (Ctl c : {Ctl::imgCard, Ctl::lblJudge}) m.Keep(c, Prop::Position);
  return m;
}

}  // namespace dw
