/*
 * Runs the bidding as a loop that returns whenever the human has to answer and is entered again
 * from the button handlers. DecideVordane reads each seat's BidState (0 still to answer, 1
 * standing, 2 passed, 3 forced to stand), asks seat BidTurn, and ends in AuctionWon or
 * NobodyStood. A won auction hands over the widow, then waits for the human's discards or runs a
 * computer's exchange and play. An empty one leads to a second round, a forced Vordane or a new
 * deal. GameStopped is checked after pauses, speeches and dialogs, so that a stopped game does not
 * run on.
 */
#include "bidding/auction.h"

#include "bidding/bid_dialog.h"
#include "bidding/computer_bid.h"
#include "bidding/contract.h"
#include "bidding/exchange.h"
#include "game/game.h"
#include "core/game_steps.h"
#include "core/text.h"
#include "talk/speech.h"

namespace dw {

namespace {

constexpr std::string_view DiscardCaption = "捨てる";


bool Usable(const Table& t, Ctl c) {
  const ControlState& s = t.view.State(c);
  return s.visible && s.enabled;
}

// Showing also enables, because ShowHumanMark and AcceptHumanStand leave the buttons disabled and
// Usable wants both flags. Hiding leaves the enabled flag as it was.
void ShowButton(Table& t, Ctl c, bool on) {
  t.view.SetVisible(c, 0, on);
  if (on) t.view.SetEnabled(c, 0, true);
}

// The dialog's bid becomes the human's contract.
void TakeHumanBid(Table& t, const BidDialogResult& r) {
  t.Trump = r.mark;
  t.AideCardText = r.aideText;
  t.AideCard = r.aide;
  t.VordaneSeat = HumanSeat;
}

void ShowHumanMark(Table& t, int mark) {
  t.view.SetEnabled(Ctl::btnNotStand, 0, false);
  ShowSpeaker(t, HumanSeat);
  t.view.SetPicture(Ctl::imgRole, HumanSeat, Picture::OfMark(mark));
}

// The human stands in the auction (forced or not), and the auction goes on from seat 1.
void AcceptHumanStand(Table& t, const BidDialogResult& r) {
  PlayerRecord& human = t.Player[HumanSeat];
  ShowHumanMark(t, r.mark);
  t.view.SetEnabled(Ctl::btnStand, 0, false);
  // A forced stand keeps its 3: DecideVordane counts it as standing just like 1, but AuctionWon
  // leaves out the objections for it.
  if (human.BidState != 3) human.BidState = 1;
  ComposedText<128> line;
  line += SuitName(r.mark);
  line += "で";
  line += Decimal(t.DeclaredCount);
  line += "枚。";
  t.view.SetCaption(Ctl::lblMsg, 0, line.view());
  PauseUnits(t, 4);
  if (t.GameStopped) return;
  // The contract changes only after the pause, so a game stopped meanwhile keeps the old one.
  TakeHumanBid(t, r);
  EmitBid(t, HumanSeat, human.BidState == 3 ? "forced" : "stand");
  t.BidTurn = 1;
  DecideVordane(t);
}

// The human Vordane re-stands; it goes on choosing its discards.
void AcceptHumanReStand(Table& t, const BidDialogResult& r) {
  // The count is worked out first, since ReStandCount compares the bid with Trump and
  // AideCardText, which TakeHumanBid replaces below. The two change messages need the old values
  // as well.
  const int count = ReStandCount(t, r.mark, r.aideText);
  ShowHumanMark(t, r.mark);
  if (r.mark != t.Trump) {
    t.view.SetCaption(Ctl::lblMsg, 0, std::string(SuitName(r.mark)) + "に変更。");
    PauseUnits(t, 4);
    if (t.GameStopped) return;
  }
  if (r.aideText != t.AideCardText) {
    t.view.SetCaption(Ctl::lblMsg, 0, "副官は" + r.aideText + "に変更。");
    PauseUnits(t, 4);
    if (t.GameStopped) return;
  }
  t.DeclaredCount = static_cast<i16>(count);
  TakeHumanBid(t, r);
  ShowContractLine(t);
  EmitContract(t, "restand", HumanSeat);
}

// The forced human's bid: the dialog offers no cancel. Should it come back without a bid anyway, the
// button "立つ" stays to open it again.
void ForcedHumanBid(Table& t) {
  const BidDialogResult r = t.view.ShowBidDialog(BidDialogMode::Forced, 0);
  if (t.GameStopped) return;
  if (IsDialogBid(t, BidDialogMode::Forced, r)) {
    AcceptHumanStand(t, r);
    return;
  }
  // BidState is still 3, so a click on the button comes back here through btnStand_Click.
  // DeclaredCount is not raised again: ForcedVordane did that once, before the first dialog.
  t.view.CloseBidDialog();
  ShowButton(t, Ctl::btnNotStand, false);
  ShowButton(t, Ctl::btnStand, true);
}

void HumanStands(Table& t) {
  // The count goes up before the dialog opens, so an accepted bid is announced with the raised
  // number, 14 after 13. Without a valid bid the 1 is taken back below and both buttons wait for
  // another answer.
  t.DeclaredCount += 1;
  const BidDialogResult r = t.view.ShowBidDialog(BidDialogMode::Bid, 0);
  if (t.GameStopped) return;
  if (IsDialogBid(t, BidDialogMode::Bid, r)) {
    AcceptHumanStand(t, r);
    return;
  }
  t.DeclaredCount -= 1;
  ShowButton(t, Ctl::btnNotStand, true);
  ShowButton(t, Ctl::btnStand, true);
  t.view.CloseBidDialog();
}

void Objections(Table& t) {
  const int vs = t.VordaneSeat;
  bool objected = false;
  for (int s = 1; s <= 5; ++s) {
    if (s == vs) continue;
    PlayerRecord& p = t.Player[s];
    // BidSuit is compared with its sign: with Trump 2, a seat holding 2 objects aloud, while one
    // holding -2 gets 3 more AideSuspicion. It is then cleared, except for the Vordane's own.
    // However many seats objected, a computer Vordane answers once, after the loop.
    if (p.BidSuit == t.Trump) {
      SpeakWords(t, s, SitObjectTrump, SuitName(t.Trump));
      if (t.GameStopped) return;
      objected = true;
    } else if (p.BidSuit == -t.Trump) {
      p.AideSuspicion += 3;
    }
    p.BidSuit = 0;
  }
  if (objected && vs != HumanSeat) SpeakWords(t, vs, SitOverrule, SuitName(t.Trump));
}

// The widow goes to the Vordane card by card; false when a stop cut it short. A card stopped on
// its way goes back to its place, where the next deal lays the widow again.
bool HandOverWidow(Table& t) {
  const int vs = t.VordaneSeat;
  for (int p = 1; p <= WidowSize(t); ++p) {
    if (t.GameStopped) return false;
    PlayEffect(t, "SHU.WAV");
    const int place = WidowPlace(p);
    const layout::Point start = layout::imgThrownCard[place];
    // The human's widow cards land behind the ten hand cards, the first on place 11. For another
    // seat they all slide to that seat's one point.
    const layout::Point target =
        vs == HumanSeat ? layout::Point{layout::HandLeft(10 + p), layout::HandTop} : layout::imgGetCard[vs];
    t.view.ZOrder(Ctl::imgThrownCard, place);
    if (!SlideCard(t, Ctl::imgThrownCard, place, start, target)) {
      t.view.Move(Ctl::imgThrownCard, place, start.left, start.top);
      return false;
    }
    if (vs == HumanSeat) {
      // The picture is taken over as it lay on the table; AuctionWon puts the faces on once the
      // whole widow has arrived.
      t.view.SetPicture(Ctl::imgCard, 10 + p, t.view.State(Ctl::imgThrownCard, place).picture);
      t.view.SetVisible(Ctl::imgCard, 10 + p, true);
    }
    t.view.SetVisible(Ctl::imgThrownCard, place, false);
    t.view.Move(Ctl::imgThrownCard, place, start.left, start.top);
    t.view.SetPicture(Ctl::imgThrownCard, place, Picture::None());
  }
  return true;
}

// Normal mode's line of the Vordane that names its aide.
void ShowNamedAide(Table& t) {
  ComposedText<256> line;
  line += t.AideCardText;
  line += "を\r副官に指名します。";
  t.view.SetCaption(Ctl::lblMsg, 0, line.view());
}

void AuctionWon(Table& t) {
  const int vs = t.VordaneSeat;
  ShowButton(t, Ctl::btnStand, false);
  ShowButton(t, Ctl::btnNotStand, false);
  ShowSpeaker(t, vs);
  t.view.CloseBidDialog();
  if (t.GameStopped) return;
  EmitContract(t, "contract", vs);
  if (t.Mode == 2)
    SpeakWords(t, vs, SitNameAide, t.AideCardText);
  else
    ShowNamedAide(t);
  if (t.GameStopped) return;
  PauseUnits(t, 8);
  if (t.GameStopped) return;
  ShowContractLine(t);
  if (t.Mode == 2 && t.Player[vs].BidState != 3) {
    Objections(t);
    if (t.GameStopped) return;
  }
  if (t.Mode != 2) t.view.SetCaption(Ctl::lblMsg, 0, "カード交換中...");
  // False means that the game stopped while a card was on its way, so neither the discards nor the
  // exchange may start.
  if (!HandOverWidow(t)) return;
  // The auction is over before the exchange and the play start, which run on from here.
  t.SecondRound = False;
  // With BidTurn at 0 no seat is being asked, and btnNotStand_Click ignores clicks.
  t.BidTurn = 0;
  if (vs == HumanSeat) {
    const int w = WidowSize(t);
    for (int p = 1; p <= w; ++p) t.view.SetPicture(Ctl::imgCard, 10 + p, Picture::OfCard(t.Widow[p]));
    ShowButton(t, Ctl::btnNotStand, false);
    // btnStand_Click tells discarding from standing by this caption, so both places must use the
    // same constant.
    t.view.SetCaption(Ctl::btnStand, 0, DiscardCaption);
    ShowButton(t, Ctl::btnStand, true);
    if (t.Restand != 0) ShowButton(t, Ctl::btnReStand, true);
    ShowSpeaker(t, NarratorSeat);
    ComposedText<128> line;
    line += "捨てる札を";
    if (t.Mode != 2) {
      line += Decimal(w);
      line += "枚";
    }
    line += "選択してください";
    t.view.SetCaption(Ctl::lblMsg, 0, line.view());
    // The human's path ends here; it goes on when btnStand_Click calls ConfirmDiscard.
    t.AwaitingHumanCard = True;
    return;
  }
  ExchangeCards(t, t.Player[vs].CpNo);
  if (!t.GameStopped) StartPlay(t);
}

// The widow is turned up card by card until a card names the seat that holds its suit's jack.
void ForcedVordane(Table& t) {
  for (int p = 1; p <= WidowSize(t); ++p) {
    PauseUnits(t, 4);
    if (t.GameStopped) return;
    const Card c = t.Widow[p];
    const int place = WidowPlace(p);
    t.view.SetPicture(Ctl::imgThrownCard, place, Picture::OfCard(c));
    t.view.ZOrder(Ctl::imgThrownCard, place);
    if (t.Wants("turnup")) t.Emit("turnup", EventField{"game", long(t.GameNo)}, EventField{"index", long(p)}, EventField{"card", long(c)});
    // Bit c stands for card c, and cards go up to the joker, hence the 64-bit shift. The joker is
    // noted too, before it is passed over. WorldSampler reads the mask to place these cards only
    // with the Vordane or in the widow.
    if (c >= 1 && c <= JokerCard) t.TurnedUpCards |= std::uint64_t{1} << c;
    if (c == JokerCard) continue;
    PauseUnits(t, 6);
    if (t.GameStopped) return;
    // A jack turned up lies in the widow itself, so no seat can be holding it and the next card is
    // tried.
    if (NumberOf(c) == 11) continue;
    const int s = JackHolder(t, SuitOf(c));
    if (s == 0) continue;
    const std::string suit(SuitName(SuitOf(c)));
    if (s == HumanSeat) {
      if (t.Mode != 2) {
        ShowSpeaker(t, HumanSeat);
        t.view.SetCaption(Ctl::lblMsg, 0, suit + "のジャックを持っている\r貴方が立候補します。");
        PauseUnits(t, 12);
        if (t.GameStopped) return;
      }
      PauseUnits(t, 3);
      if (t.GameStopped) return;
      t.DeclaredCount += 1;
      t.Player[HumanSeat].BidState = 3;
      ForcedHumanBid(t);
      return;
    }
    if (t.Mode != 2) {
      ShowSpeaker(t, s);
      t.view.SetCaption(Ctl::lblMsg, 0, suit + "のジャックを\r持っているのは" + t.Player[s].Name + "です。");
      PauseUnits(t, 12);
    } else {
      SpeakWords(t, s, SitForcedStand, suit);
    }
    if (t.GameStopped) return;
    StandForVordane(t, t.Player[s].CpNo, 3);
    if (t.GameStopped) return;
    // NobodyStood runs only when no seat is standing or undecided, so with this seat at 3
    // DecideVordane finds exactly one standing and closes the auction.
    t.Player[s].BidState = 3;
    DecideVordane(t);
    return;
  }
  // No widow card named a holder, so the deal is thrown in.
  PauseUnits(t, 3);
  if (t.GameStopped) return;
  if (t.Wants("throwin")) t.Emit("throwin", EventField{"game", long(t.GameNo)});
  DealCards(t);
}

void NobodyStood(Table& t) {
  t.BidTurn = 0;
  if (t.GameStopped) return;
  // This rule is looked at before the second round, so under it that round does not take place.
  if (t.NoVordane != 0) {
    ForcedVordane(t);
    return;
  }
  if (t.Mode == 2 && t.SecondRound == False) {
    // This is the seat before the one that opened the bidding: GameNo 3 gives 6 % 5 + 1 = 2. Its
    // pass stands, while the other four go back to undecided and are asked again from seat 1.
    const int lastAsked = (t.GameNo + 3) % 5 + 1;
    for (int s = 1; s <= 5; ++s)
      if (s != lastAsked) t.Player[s].BidState = 0;
    t.SecondRound = True;
    t.BidTurn = 1;
    if (t.Wants("second_round")) t.Emit("second_round", EventField{"game", long(t.GameNo)});
    DecideVordane(t);
    return;
  }
  t.SecondRound = False;
  if (t.Mode != 2) t.view.MsgBox("誰もVordaneに立候補しないので、流します。", MsgBoxStyle::OkOnly, "Dwelkin");
  PauseUnits(t, 3);
  if (t.GameStopped) return;
  if (t.Wants("throwin")) t.Emit("throwin", EventField{"game", long(t.GameNo)});
  DealCards(t);
}

}  // namespace

void DecideVordane(Table& t) {
  for (;;) {
    // The states are counted afresh on each pass. One seat standing wins only when nobody is
    // undecided; with two or more standing, they are asked in turn until all but one have passed.
    int standing = 0;
    bool undecided = false;
    for (int s = 1; s <= 5; ++s) {
      const int state = t.Player[s].BidState;
      if (state == 1 || state == 3) ++standing;
      if (state == 0) undecided = true;
    }
    if (!undecided && standing < 2) {
      if (standing == 1)
        AuctionWon(t);
      else
        NobodyStood(t);
      return;
    }
    // A BidTurn outside 1 to 5, such as the 0 left by a finished auction, falls back to seat 1.
    const int s = t.BidTurn >= 1 && t.BidTurn <= 5 ? t.BidTurn : 1;
    if (t.Player[s].BidState != 2) {
      if (t.GameStopped) return;
      if (s == HumanSeat) {
        Announce(t, 0, 0, t.SecondRound == True ? SitUrgeStand : SitAskStand, t.Player[HumanSeat].Name);
        if (t.GameStopped) return;
        ShowButton(t, Ctl::btnStand, true);
        ShowButton(t, Ctl::btnNotStand, true);
        // The loop cannot wait for a click, so it returns with BidTurn still on the human, which
        // is what the button handlers check for.
        return;
      }
      StandForVordane(t, t.Player[s].CpNo, t.SecondRound == True ? 2 : 0);
      if (t.GameStopped) return;
    }
    // The turn wraps round the table: 5 % 5 + 1 = 1.
    t.BidTurn = static_cast<i16>(s % 5 + 1);
  }
}

void btnStand_Click(Table& t) {
  if (t.GameStopped || t.TrickNo != 0 || !Usable(t, Ctl::btnStand)) return;
  // The human as Vordane is tested first, since a forced human still has BidState 3 while
  // discarding and would otherwise get the bid dialog again.
  if (t.VordaneSeat == HumanSeat) {
    if (t.view.Caption(Ctl::btnStand) == DiscardCaption) ConfirmDiscard(t);
  } else if (t.Player[HumanSeat].BidState == 3) {
    ForcedHumanBid(t);
  } else if (t.BidTurn == HumanSeat) {
    HumanStands(t);
  }
}

void btnNotStand_Click(Table& t) {
  if (t.GameStopped || t.BidTurn != HumanSeat || !Usable(t, Ctl::btnNotStand)) return;
  // A 2 keeps the human out of the asking, unless NobodyStood clears it for a second round.
  t.Player[HumanSeat].BidState = 2;
  t.view.SetPicture(Ctl::imgRole, HumanSeat, Picture::OfMark(0));
  ShowButton(t, Ctl::btnStand, false);
  ShowButton(t, Ctl::btnNotStand, false);
  ShowSpeaker(t, HumanSeat);
  t.view.SetCaption(Ctl::lblMsg, 0, "パス！");
  EmitBid(t, HumanSeat, "pass");
  PauseUnits(t, 4);
  if (t.GameStopped) return;
  t.BidTurn = 1;
  DecideVordane(t);
}

void btnReStand_Click(Table& t) {
  if (t.GameStopped || t.TrickNo != 0 || t.VordaneSeat != HumanSeat || !Usable(t, Ctl::btnReStand)) return;
  const BidDialogResult r = t.view.ShowBidDialog(BidDialogMode::ReStand, 0);
  if (t.GameStopped) return;
  if (IsDialogBid(t, BidDialogMode::ReStand, r)) {
    AcceptHumanReStand(t, r);
    return;
  }
  // A refused or cancelled re-stand leaves the contract as it was, and the human goes on choosing
  // discards.
  ShowButton(t, Ctl::btnStand, true);
  t.view.CloseBidDialog();
}

}  // namespace dw
