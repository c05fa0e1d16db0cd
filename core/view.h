// The view: the table window as the game drives it.
//
// The game sets properties of the window's controls, named as the controls are (lblMsg, imgCard,
// imgThrownCard, …); control arrays are indexed by seat, by hand position or by mark, a single
// control by 0. The base class keeps a mirror of every property it was given, so the game can read
// back what it showed (a raised card's Top, a label's caption) and a test can assert on it; a
// concrete view (the Qt window, the recording view of the tests) reacts to each change in Changed().
// A view without a screen may keep only the properties the game itself reads back (ReadBackMirror),
// the others then reading as their defaults, and hear only of the changes it reacts to.
// Dialogs and message boxes are operations of their own; they block until they are closed.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/cards.h"

namespace dw {

enum class Ctl : std::uint8_t {
  frmMain,  // the table surface itself (text printed on it)
  btnPlayerName, imgRole, imgGetCard, lblGetCard, imgThrownCard,  // by seat 1..5
  imgCard,                                                         // 1..13
  imgMark,                                                         // 0..5
  shpBacklblMsg, imgFace, lblPlName, lblMsg, lblJudge, lblStatus, lblBack, shpBacklblRule, lblRule,
  btnStand, btnNotStand, btnReStand, tmrKeepEnabled,
  mnuGameStart, mnuGameStop, mnuGameGotcards, mnuGameUsedcards, mnuGameScore, mnuGameQuit,
  mnuOptionSpeedFast, mnuOptionSpeedSlow, mnuOptionSoundBGM, mnuOptionSoundEffect,
  mnuOptionModeNormal, mnuOptionModeChat, mnuOptionRule, mnuOptionShowlbl,
  mnuHelpHelp, mnuHelpVersion,
  Count
};
std::string_view CtlName(Ctl c);

// A picture a control shows. Faces of computer characters are 1..11, the human's preset faces
// 1..9; a face the human chose from a file carries its path.
struct Picture {
  enum class Kind : std::uint8_t { None, Card, Back, Mark, CharacterFace, HumanFace, FaceFile, Icon };
  Kind kind = Kind::None;
  int id = 0;  // card code, mark 0..5, face number
  std::string file;

  static Picture None() { return {}; }
  static Picture OfCard(Card c) { return {Kind::Card, c, {}}; }  // 53 is the joker's picture
  static Picture CardBack() { return {Kind::Back, 0, {}}; }
  static Picture OfMark(int mark) { return {Kind::Mark, mark, {}}; }
  static Picture ProgramIcon() { return {Kind::Icon, 0, {}}; }
  bool operator==(const Picture&) const = default;
};

struct ControlState {
  std::string caption;
  Picture picture;
  bool visible = true;
  bool enabled = true;
  bool checked = false;
  bool bold = false;
  int left = 0, top = 0;
};

enum class Prop : std::uint8_t { Caption, Picture, Visible, Enabled, Checked, Bold, Position, ZOrder };

// Which properties of which controls a view keeps: one bit per Prop for each control.
struct MirrorMask {
  std::array<std::uint8_t, static_cast<std::size_t>(Ctl::Count)> props{};

  static constexpr std::uint8_t Bit(Prop p) { return static_cast<std::uint8_t>(1u << static_cast<unsigned>(p)); }
  constexpr bool Keeps(Ctl c, Prop p) const { return (props[static_cast<std::size_t>(c)] & Bit(p)) != 0; }
  constexpr void Keep(Ctl c, Prop p) { props[static_cast<std::size_t>(c)] |= Bit(p); }
  static constexpr MirrorMask All() {
    MirrorMask m;
    m.props.fill(0xff);
    return m;
  }
};
// The properties the game reads back from the view while it plays: the captions, pictures, states
// and positions that decide what it does next or what it reports.
MirrorMask ReadBackMirror();

enum class MsgBoxStyle : std::uint8_t { OkOnly, OkCancel };
enum class MsgBoxResult : std::uint8_t { Ok = 1, Cancel = 2 };

// The human bid dialog frmStand and what it answers.
enum class BidDialogMode : std::uint8_t { Bid, Forced, ReStand, Request };
struct BidDialogResult {
  bool stood = false;     // OK with a complete choice; false for cancel
  std::int16_t mark = 0;  // chosen trump (in request mode: the requested suit)
  Card aide = 0;
  std::string aideText;
};

class View {
 public:
  static constexpr int MaxIndex = 14;

  View() = default;  // keeps every property
  virtual ~View() = default;

  // The setters are inline: most properties are neither kept nor told, and a set of one of them
  // costs two tests where the game sets it.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"  // a false alarm of GCC 12 on a string's assign, inlined
#endif
  void SetCaption(Ctl c, int i, std::string_view text) {
    if (kept_.Keeps(c, Prop::Caption)) Mutable(c, i).caption.assign(text);
    Notify(c, i, Prop::Caption);
  }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
  void SetPicture(Ctl c, int i, const Picture& p) {
    if (kept_.Keeps(c, Prop::Picture)) {
      Picture& kept = Mutable(c, i).picture;
      kept.kind = p.kind;
      kept.id = p.id;
      if (!kept.file.empty() || !p.file.empty()) KeepFile(kept, p.file);  // most pictures name no file
    }
    Notify(c, i, Prop::Picture);
  }
  void SetVisible(Ctl c, int i, bool v) {
    if (kept_.Keeps(c, Prop::Visible)) Mutable(c, i).visible = v;
    Notify(c, i, Prop::Visible);
  }
  void SetEnabled(Ctl c, int i, bool e) {
    if (kept_.Keeps(c, Prop::Enabled)) Mutable(c, i).enabled = e;
    Notify(c, i, Prop::Enabled);
  }
  void SetChecked(Ctl c, int i, bool on) {
    if (kept_.Keeps(c, Prop::Checked)) Mutable(c, i).checked = on;
    Notify(c, i, Prop::Checked);
  }
  void SetBold(Ctl c, int i, bool on) {
    if (kept_.Keeps(c, Prop::Bold)) Mutable(c, i).bold = on;
    Notify(c, i, Prop::Bold);
  }
  void Move(Ctl c, int i, int left, int top) {  // twips
    if (kept_.Keeps(c, Prop::Position)) {
      ControlState& s = Mutable(c, i);
      s.left = left;
      s.top = top;
    }
    Notify(c, i, Prop::Position);
  }
  void SetTop(Ctl c, int i, int top) { Move(c, i, State(c, i).left, top); }
  void ZOrder(Ctl c, int i) { Notify(c, i, Prop::ZOrder); }  // bring to the front

  // Whether anything reads the property: the view keeps it or hears of its changes. A set of a
  // property nobody reads does nothing, and the game may leave out the work that would go into it
  // (a text composed, a path computed).
  virtual bool Reads(Ctl c, Prop p) const { return kept_.Keeps(c, p) || told_.Keeps(c, p); }

  const ControlState& State(Ctl c, int i = 0) const { return controls_[Index(c)][Slot(i)]; }
  const std::string& Caption(Ctl c, int i = 0) const { return State(c, i).caption; }
  int Top(Ctl c, int i = 0) const { return State(c, i).top; }
  int Left(Ctl c, int i = 0) const { return State(c, i).left; }
  bool Visible(Ctl c, int i = 0) const { return State(c, i).visible; }

  // Text printed on the table surface in the window's own font; ClearSurface removes all of it.
  virtual void PrintOnSurface(int left, int top, std::string_view text) = 0;
  virtual void ClearSurface() = 0;

  virtual MsgBoxResult MsgBox(std::string_view text, MsgBoxStyle style, std::string_view title) = 0;
  // Opens frmStand modally; `disabledMark` (1..4, 0 none) is unchecked and disabled first.
  virtual BidDialogResult ShowBidDialog(BidDialogMode mode, int disabledMark) = 0;
  virtual void CloseBidDialog() = 0;
  // The score table frmScore; `final` at the end of a series (its OK button ends the series).
  virtual void ShowScoreTable(bool final) = 0;
  virtual void CloseRuleDialog() = 0;

 protected:
  // A view that keeps only the properties in `kept` and hears in Changed() only of the changes in
  // `told`.
  View(const MirrorMask& kept, const MirrorMask& told) : kept_(kept), told_(told) {}
  // Called after every set of a property in `told` (by default all).
  virtual void Changed(Ctl c, int i, Prop what) = 0;

 private:
  static std::size_t Index(Ctl c) { return static_cast<std::size_t>(c); }
  static std::size_t Slot(int i) { return (i >= 0 && i < MaxIndex) ? static_cast<std::size_t>(i) : 0; }
  ControlState& Mutable(Ctl c, int i) { return controls_[Index(c)][Slot(i)]; }
  // The copy of a picture's file name, out of line.
  static void KeepFile(Picture& kept, const std::string& file);
  void Notify(Ctl c, int i, Prop what) {
    if (told_.Keeps(c, what)) Changed(c, i, what);
  }

  MirrorMask kept_ = MirrorMask::All();
  MirrorMask told_ = MirrorMask::All();
  std::array<std::array<ControlState, MaxIndex>, static_cast<std::size_t>(Ctl::Count)> controls_{};
};

}  // namespace dw
