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

void View::SetCaption(Ctl c, int i, std::string_view text) {
  Mutable(c, i).caption.assign(text);
  Changed(c, i, Prop::Caption);
}
void View::SetPicture(Ctl c, int i, const Picture& p) {
  Mutable(c, i).picture = p;
  Changed(c, i, Prop::Picture);
}
void View::SetVisible(Ctl c, int i, bool v) {
  Mutable(c, i).visible = v;
  Changed(c, i, Prop::Visible);
}
void View::SetEnabled(Ctl c, int i, bool e) {
  Mutable(c, i).enabled = e;
  Changed(c, i, Prop::Enabled);
}
void View::SetChecked(Ctl c, int i, bool on) {
  Mutable(c, i).checked = on;
  Changed(c, i, Prop::Checked);
}
void View::SetBold(Ctl c, int i, bool on) {
  Mutable(c, i).bold = on;
  Changed(c, i, Prop::Bold);
}
void View::Move(Ctl c, int i, int left, int top) {
  ControlState& s = Mutable(c, i);
  s.left = left;
  s.top = top;
  Changed(c, i, Prop::Position);
}
void View::ZOrder(Ctl c, int i) { Changed(c, i, Prop::ZOrder); }

}  // namespace dw
