/*
 * Turns view operations into lines of text in the log and passes dialogs on to the responders a
 * test has set. Property changes arrive through Changed, which reads the control's state to write
 * the new value; printing, message boxes and dialogs write their lines directly. The line formats
 * matter, since Captions finds its texts again by the start of a line.
 */
#include "tests/doubles/recording_view.h"

namespace dw {

namespace {
std::string Prefix(Ctl c, int i) { return std::string(CtlName(c)) + "(" + std::to_string(i) + ")."; }

std::string PictureText(const Picture& p) {
  switch (p.kind) {
    case Picture::Kind::None: return "none";
    case Picture::Kind::Card: return "card " + std::to_string(p.id);
    case Picture::Kind::Back: return "back";
    case Picture::Kind::Mark: return "mark " + std::to_string(p.id);
    case Picture::Kind::CharacterFace: return "face " + std::to_string(p.id);
    case Picture::Kind::HumanFace: return "human face " + std::to_string(p.id);
    case Picture::Kind::FaceFile: return "file " + p.file;
    case Picture::Kind::Icon: return "icon";
  }
  return "?";
}
}  // namespace

// The observer is called before the recording check, so a table that turns recording off still
// hears of changes. The early return also saves building text that Record would drop.
void RecordingView::Changed(Ctl c, int i, Prop what) {
  if (onChange) onChange(c, i, what);
  if (!recording) return;
  const ControlState& s = State(c, i);
  switch (what) {
    case Prop::Caption: Record(Prefix(c, i) + "Caption = " + s.caption); break;
    case Prop::Picture: Record(Prefix(c, i) + "Picture = " + PictureText(s.picture)); break;
    case Prop::Visible: Record(Prefix(c, i) + "Visible = " + (s.visible ? "True" : "False")); break;
    case Prop::Enabled: Record(Prefix(c, i) + "Enabled = " + (s.enabled ? "True" : "False")); break;
    case Prop::Checked: Record(Prefix(c, i) + "Checked = " + (s.checked ? "True" : "False")); break;
    case Prop::Bold: Record(Prefix(c, i) + "Bold = " + (s.bold ? "True" : "False")); break;
    case Prop::Position:
      Record(Prefix(c, i) + "Move " + std::to_string(s.left) + ", " + std::to_string(s.top));
      break;
    case Prop::ZOrder: Record(Prefix(c, i) + "ZOrder"); break;
  }
}

void RecordingView::PrintOnSurface(int left, int top, std::string_view text) {
  // The surface texts are kept even while recording is off; only the log line depends on it.
  surface.emplace_back(text);
  Record("frmMain.Print " + std::to_string(left) + ", " + std::to_string(top) + ": " + std::string(text));
}

void RecordingView::ClearSurface() {
  surface.clear();
  Record("frmMain.Cls");
}

MsgBoxResult RecordingView::MsgBox(std::string_view text, MsgBoxStyle style, std::string_view title) {
  // Logged before the responder runs, so whatever the responder causes comes after it in the log.
  Record("MsgBox [" + std::string(title) + "] " + std::string(text));
  return onMsgBox ? onMsgBox(text, style, title) : MsgBoxResult::Ok;
}

BidDialogResult RecordingView::ShowBidDialog(BidDialogMode mode, int disabledMark) {
  Record("frmStand.Show " + std::to_string(static_cast<int>(mode)) + " " + std::to_string(disabledMark));
  return onBidDialog ? onBidDialog(mode, disabledMark) : BidDialogResult{};
}

void RecordingView::ShowScoreTable(bool final) {
  Record(std::string("frmScore.Show") + (final ? " final" : ""));
  if (onScoreTable) onScoreTable(final);
}

std::vector<std::string> RecordingView::Captions(Ctl c, int i) const {
  const std::string prefix = Prefix(c, i) + "Caption = ";
  std::vector<std::string> out;
  // Works on the log alone: captions set while recording was off, or before Clear, are missing.
  // For lblMsg and index 0 a line must begin with "lblMsg(0).Caption = ", and the remainder is the
  // caption.
  for (const std::string& line : log)
    if (line.rfind(prefix, 0) == 0) out.push_back(line.substr(prefix.size()));
  return out;
}

}  // namespace dw
