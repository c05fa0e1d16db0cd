// The series start, the deal, the play phase and the trick loop.
#include "game/game.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

#include "ai/computer_throw.h"
#include "ai/evaluation.h"
#include "bidding/auction.h"
#include "bidding/contract.h"
#include "core/game_steps.h"
#include "core/judge.h"
#include "core/layout.h"
#include "core/rules.h"
#include "core/text.h"
#include "talk/roster.h"
#include "talk/scenes.h"
#include "talk/speech.h"

namespace dw {

namespace {

// Leaves out the unused element 0, so the list holds the ten places of the hand in order.
std::vector<long> HandCodes(const PlayerRecord& p) { return {p.Hand.begin() + 1, p.Hand.end()}; }

// Rough width of the judge's label (bold 14.25 pt): a full-width character is about 19 pixels, a
// character of one byte about half of it; a line break starts the next line.
constexpr int JudgeLabelWidth(std::string_view text) {
  const auto continuation = [&](std::size_t i) { return (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80; };
  int widest = 0, width = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (continuation(i)) continue;  // inside the character before
    // A lead byte with no continuation byte after it is a whole character; the end of the text is
    // tested first so that i + 1 is never read past it.
    const bool oneByte = i + 1 == text.size() || !continuation(i + 1);
    if (oneByte && text[i] == '\r') {
      width = 0;
      continue;
    }
    // In twips, 15 to the pixel: 19 pixels are 285, and half of that rounds to 143. "セイム2" is 3 *
    // 285 + 143 = 998.
    width += oneByte ? 143 : 285;
    widest = std::max(widest, width);
  }
  return widest;
}

// A part of the judge's reason with its width on the label, worked out as the program is built.
struct ReasonPart {
  std::string_view text;
  int width = 0;
};
constexpr ReasonPart Part(std::string_view text) { return {text, JudgeLabelWidth(text)}; }

// Sorts a dealt hand of ten distinct cards through a set of their codes (the order std::sort gives
// them); a hand that is not ten distinct codes of 1..63 is sorted as it is.
void SortHand(std::array<Card, 11>& hand) {
  std::uint64_t set = 0;
  for (int j = 1; j <= 10; ++j) {
    const std::uint64_t bit = hand[j] >= 1 && hand[j] <= 63 ? std::uint64_t{1} << hand[j] : 0;
    // A repeated code would set the same bit twice and lose a card from the set, and a code
    // outside 1..63 has no bit here, so such a hand goes to std::sort while it is still untouched.
    if (bit == 0 || (set & bit) != 0) return std::sort(hand.begin() + 1, hand.end());
    set |= bit;
  }
  // The lowest set bit is the smallest code left, and set &= set - 1 removes it: bits 3, 7 and 12
  // come out as 3, 7, 12. Ten distinct bits are needed, since std::countr_zero gives 64 for an
  // empty set.
  for (int j = 1; j <= 10; ++j, set &= set - 1) hand[j] = static_cast<Card>(std::countr_zero(set));
}

// The judge's reason in its two parts: the kind of card that won, and the restriction that applied.
// The restriction starts a line of its own, so the label is as wide as the wider part.
std::pair<ReasonPart, ReasonPart> ReasonParts(const Table& t, int reasonCode) {
  static constexpr ReasonPart Joker = Part("ジョーカー"), Almighty = Part("オールマイティ"),
                              Speculation = Part("スペキュレーション"), SeiJack = Part("正ジャック"),
                              OmoteJack = Part("表ジャック"), UraJack = Part("裏ジャック"), Trump = Part("切り札"),
                              Led = Part("台札"), Same2 = Part("セイム2"), Yoromeki = Part("よろめき"),
                              Same2OverUra = Part("セイム2\r(裏ジャックより強）"), TrumpVoid = Part("\r（切り札無効）"),
                              RoleVoid = Part("\r（役札無効）"), Same2Void = Part("\r（セイム2無効）");
  ReasonPart kind, restriction;
  // The last digit picks the kind and the block of ten the restriction. Code 26 gives Led with
  // RoleVoid. The blocks run from 1 to 10, so 20 still belongs to 11..20, though its digit 0
  // leaves the kind empty.
  switch (reasonCode % 10) {
    case 1: kind = Joker; break;
    case 2: kind = t.SAasAlmighty != 0 ? Almighty : Speculation; break;
    case 3: kind = t.TJasSeiJack != 0 ? SeiJack : OmoteJack; break;
    case 4: kind = UraJack; break;
    case 5: kind = Trump; break;
    case 6: kind = Led; break;
    case 7: kind = Same2; break;
    case 8: kind = Yoromeki; break;
    case 9: kind = Same2OverUra; break;
    default: break;
  }
  if (reasonCode >= 31 && reasonCode <= 40) restriction = TrumpVoid;
  else if (reasonCode >= 21 && reasonCode <= 30) restriction = RoleVoid;
  else if (reasonCode >= 11 && reasonCode <= 20) restriction = Same2Void;
  return {kind, restriction};
}

// The early end under CutGame: the result cannot change any more.
bool ResultDecided(const Table& t) {
  const int v = t.VordaneSeat;
  int sure = GotCount(t, v), allied = 0;
  if (t.AideRevealed != 0) {
    // A vordane who is his own aide must not be counted twice. With AideSeat 0 nothing is added,
    // as GotCount returns 0 for that seat.
    if (t.AideSeat != v) sure += GotCount(t, t.AideSeat);
    for (int s = 1; s <= 5; ++s)
      if (s != v && s != t.AideSeat) allied += GotCount(t, s);
  } else {
    // While the aide is hidden, each side gets the least it can have whichever of the other four
    // seats is the aide. If they took 2, 0, 3 and 1 cards, sure grows by 0 and allied is 6 - 3 =
    // 3.
    int smallest = 20, largest = 0;
    for (int s = 1; s <= 5; ++s) {
      if (s == v) continue;
      const int g = GotCount(t, s);
      smallest = std::min(smallest, g);
      largest = std::max(largest, g);
      allied += g;
    }
    sure += smallest;
    allied -= largest;
  }
  // Under Perfect, reaching the declared count does not settle the game while the others have
  // taken nothing; one card of theirs does.
  if (sure >= t.DeclaredCount) return t.Perfect == 0 || allied > 0;
  // There are places for 20 taken cards, so with 13 declared the others need 21 - 13 = 8: that
  // leaves at most 12 for the vordane's side.
  return allied >= 21 - t.DeclaredCount;
}

}  // namespace

std::string ReasonText(const Table& t, int reasonCode) {
  const auto [kind, restriction] = ReasonParts(t, reasonCode);
  return std::string(kind.text) + std::string(restriction.text);
}

void StartMusic(Table& t, std::string_view file) {
  if (t.BGM == 0) return;
  // Frees the alias SQ before OPEN uses it again. With BGM off the function has already returned,
  // so music that is playing is left alone.
  t.media.SendCommand("CLOSE SQ");
  ComposedText<512> open;
  open += "OPEN ";
  t.AddProgramFile(open, file);
  open += " TYPE SEQUENCER ALIAS SQ";
  t.media.SendCommand(open.view());
  t.media.SendCommand("PLAY SQ FROM 0");
}

// Does not look at BGM, so music started earlier stops even when the option has been turned off
// since.
void StopMusic(Table& t) { t.media.SendCommand("CLOSE SQ"); }

// Starts a series with the names and faces already in Player. GameStopped must be False and GameNo
// 1 before DealCards, which returns at once at a stopped table and whose InitNewGame takes the
// status line and the first bidder from GameNo.
void StartGame(Table& t) {
  View& v = t.view;
  for (Ctl c : {Ctl::shpBacklblMsg, Ctl::lblMsg, Ctl::imgFace, Ctl::lblRule}) v.SetVisible(c, 0, true);
  t.GameStopped = False;
  for (int s = 1; s <= 5; ++s) {
    v.SetCaption(Ctl::btnPlayerName, s, t.Player[s].Name);
    v.SetPicture(Ctl::btnPlayerName, s, t.Player[s].Face);
    v.SetVisible(Ctl::btnPlayerName, s, true);
  }
  v.SetEnabled(Ctl::mnuGameStart, 0, false);
  for (Ctl c : {Ctl::mnuGameGotcards, Ctl::mnuGameScore, Ctl::mnuGameUsedcards, Ctl::mnuGameStop, Ctl::mnuOptionRule})
    v.SetEnabled(c, 0, true);
  v.SetCaption(Ctl::lblStatus, 0, "ゲームを始めます");
  t.GameNo = 1;
  DealCards(t);
}

// Clears what belongs to one game and leaves the names, faces and Points of the series;
// ClearWindow is the one that wipes those.
void InitNewGame(Table& t) {
  View& v = t.view;
  t.AwaitingHumanCard = False;
  v.CloseBidDialog();
  v.ClearSurface();
  for (int s = 1; s <= 5; ++s) {
    for (Ctl c : {Ctl::imgRole, Ctl::imgGetCard, Ctl::imgThrownCard}) v.SetPicture(c, s, Picture::None());
    v.SetCaption(Ctl::lblGetCard, s, "0");
    PlayerRecord& p = t.Player[s];
    p.BidState = 0;
    p.BidSuit = 0;
    p.AideSuspicion = 0;
    p.Hand.fill(NoCard);
    p.GotCards.fill(NoCard);
  }
  // Thirteen places, since ten hand cards and a widow of up to three can be shown together. Moving
  // each to its own place also lowers a card left raised.
  for (int k = 1; k <= 13; ++k) {
    v.SetVisible(Ctl::imgCard, k, false);
    v.SetPicture(Ctl::imgCard, k, Picture::None());
    v.Move(Ctl::imgCard, k, layout::HandLeft(k), layout::HandTop);
  }
  t.UsedCards.fill(False);
  t.LeadCount.fill(0);
  t.VoidSuits.fill(0);
  t.TurnedUpCards = 0;
  if (t.GameNo >= 1 && t.GameNo <= 5) {
    ComposedText<32> status;
    status += Decimal(t.GameNo);
    status += "回戦";
    v.SetCaption(Ctl::lblStatus, 0, status.view());
  }
  v.SetEnabled(Ctl::tmrKeepEnabled, 0, false);
  for (Ctl c : {Ctl::btnNotStand, Ctl::btnStand, Ctl::btnReStand}) v.SetVisible(c, 0, false);
  v.SetCaption(Ctl::btnStand, 0, "立つ");
  v.SetCaption(Ctl::lblMsg, 0, "");
  t.Min = ReadInteger(t.store, RulesSection, "Min", RuleVariables{}.Min, 10, 13);
  // One below the minimum, so that with Min 10 the count starts at 9 and a bid of 10 is already
  // higher.
  t.DeclaredCount = static_cast<i16>(t.Min - 1);
  t.TrickNo = t.CardsInTrick = t.VordaneSeat = t.AideSeat = t.LedSuit = t.HumanRevoke = 0;
  t.AideRevealed = t.SecondRound = False;
  // The game number doubles as a seat number: game 1 opens the bidding at seat 1 and game 5 at the
  // human's seat.
  t.BidTurn = t.GameNo;
  ChooseTalkative(t);
}

// Takes one game from the cleared table to the bidding, which DecideVordane starts at the end.
// Pauses and scenes can let a stop in, so GameStopped is tested again after them; going on would
// deal onto a table that ClearWindow has emptied.
void DealCards(Table& t) {
  if (t.GameStopped != 0) return;
  View& v = t.view;
  const int n = DeckSize(t);
  const int mode = t.Mode;  // a change from the menu takes effect with the next deal
  InitNewGame(t);
  if (t.GameStopped != 0) return;  // stopped during the game-start scene
  if (mode == 2) {
    SpeakWords(t, t.GameNo, SitDeal, "");
  } else {
    ShowSpeaker(t, NarratorSeat);
    v.SetCaption(Ctl::lblMsg, 0, "カードを配ります");
  }
  PauseUnits(t, 2);

  t.host.Randomize();
  std::array<Card, 54> deck{};
  if (!t.DealSource || !t.DealSource(t, deck)) {
    // A source that declined may have written part of the deck, and the loop below takes NoCard as
    // the sign of a free place.
    deck.fill(NoCard);
    for (int c = 1; c <= n; ++c) {
      unsigned p;  // 1..n, unsigned to index the deck without a sign extension per draw
      // Draws again until the place is free, so the number of draws varies. Changing this loop
      // would change the deal that a given random sequence produces.
      do p = static_cast<unsigned>(t.host.RandomBelow(n)) + 1;
      while (deck[p] != NoCard);
      deck[p] = static_cast<Card>(c);
    }
  }
  // Seat s gets positions 10 * (s - 1) + 1 to 10 * s, so seat 3 gets 21..30. The widow follows
  // from position 51.
  for (int s = 1; s <= 5; ++s)
    for (int j = 1; j <= 10; ++j) t.Player[s].Hand[j] = deck[10 * (s - 1) + j];

  // The human's cards appear one by one in the order dealt; they are sorted and their pictures set
  // again further down.
  for (int k = 1; k <= 10; ++k) {
    if (t.GameStopped != 0) return;
    v.SetPicture(Ctl::imgCard, k, Picture::OfCard(t.Player[HumanSeat].Hand[k]));
    PlayEffect(t, "PON.WAV");
    v.SetVisible(Ctl::imgCard, k, true);
    t.host.Pause(t.WaitUnit / 2);
  }
  for (int p = 1; p <= WidowSize(t); ++p) {
    if (t.GameStopped != 0) return;
    t.Widow[p] = deck[50 + p];
    v.SetPicture(Ctl::imgThrownCard, WidowPlace(p), Picture::CardBack());
    v.SetVisible(Ctl::imgThrownCard, WidowPlace(p), true);
  }
  // Sent before the hands are sorted, so observers get the cards in dealing order.
  if (t.Wants("deal"))
    t.Emit("deal", EventField{"game", t.GameNo},
           EventField{"hands", std::vector<std::vector<long>>{HandCodes(t.Player[1]), HandCodes(t.Player[2]),
                                                             HandCodes(t.Player[3]), HandCodes(t.Player[4]),
                                                             HandCodes(t.Player[5])}},
           EventField{"widow", std::vector<long>(t.Widow.begin() + 1, t.Widow.begin() + 1 + WidowSize(t))},
           EventField{"trump", t.Trump}, EventField{"aide", t.AideCard}, EventField{"aide_text", t.AideCardText});

  for (int s = 1; s <= 5; ++s) SortHand(t.Player[s].Hand);
  if (t.GameStopped != 0) return;
  for (int k = 1; k <= 10; ++k) v.SetPicture(Ctl::imgCard, k, Picture::OfCard(t.Player[HumanSeat].Hand[k]));
  PauseUnits(t, 3);
  if (t.GameStopped != 0) return;
  SceneDeal(t);
  // Tests the mode read at the start of the deal, so a change made meanwhile cannot mix the two
  // styles. GameNo is again the seat that bids first.
  if (mode == 1) {
    ShowSpeaker(t, t.GameNo);
    ComposedText<256> line;
    line += t.GameNo == 5 ? std::string_view("貴方") : std::string_view(t.Player[t.GameNo].Name);
    line += "から\r立つか否かを決めます。";
    v.SetCaption(Ctl::lblMsg, 0, line.view());
    PauseUnits(t, 10);
  }
  if (t.GameStopped != 0) return;
  for (int s = 1; s <= 5; ++s) t.Player[s].BidState = 0;
  DecideVordane(t);
}

// Opens the card play once the contract stands and the hands are final: it finds the aide, sets
// the trick counters and hands over to RunGame.
void StartPlay(Table& t) {
  if (t.GameStopped != 0) return;
  View& v = t.view;
  ShowContractLine(t);
  if (t.Mode == 1) ShowSpeaker(t, NarratorSeat);
  StartMusic(t, "BGM.MID");
  for (int s = 1; s <= 5; ++s)
    if (s != t.VordaneSeat) v.SetPicture(Ctl::imgRole, s, Picture::None());
  // Stays 0 when no hand holds the aide card, and becomes VordaneSeat when the vordane holds it
  // himself.
  t.AideSeat = 0;
  for (int s = 1; s <= 5 && t.AideSeat == 0; ++s)
    for (int k = 1; k <= 10; ++k)
      if (t.Player[s].Hand[k] == t.AideCard) t.AideSeat = static_cast<i16>(s);
  ScenePlayStart(t);
  if (t.GameStopped != 0) return;
  PauseUnits(t, 3);
  if (t.GameStopped != 0) return;
  v.SetVisible(Ctl::btnStand, 0, false);
  v.SetVisible(Ctl::btnNotStand, 0, false);
  t.CardsInTrick = 0;
  t.LedSuit = 0;
  t.TrickNo = 1;
  t.TrickLeader = t.VordaneSeat;
  RunGame(t);
}

// Plays on until the human must choose a card, the game ends or it is stopped. It returns for the
// human's card instead of waiting and is entered again to go on, so its progress is kept in the
// Table and not in locals.
void RunGame(Table& t) {
  // The loop steps to the next seat before a card is played, so the first trick starts one seat
  // before the vordane: 1 - 1 = 0 steps to 1, and 5 - 1 = 4 steps to 5. Any later entry follows
  // the human's card, and 0 steps to seat 1, the one after seat 5.
  t.CurrentSeat = (t.TrickNo == 1 && t.CardsInTrick == 0) ? static_cast<i16>(t.VordaneSeat - 1) : i16{0};
  for (;;) {
    if (t.CurrentSeat == HumanSeat && t.TrickNo <= 10) {
      t.AwaitingHumanCard = True;
      return;
    }
    if (t.TrickNo > 10) break;
    ++t.CardsInTrick;
    // The count includes the card about to be played, so 6 means that five are on the table and
    // the trick is complete. GatherCards then sets CurrentSeat to the winner, who leads without a
    // step to the next seat.
    if (t.CardsInTrick == 6) {
      GatherCards(t);
      // A stop during the gathering leaves the rest of the trick as it is.
      if (t.GameStopped != 0) return;
      // Cleared after GatherCards, which still needs the played cards to find the winner and move
      // them. The winner's coming card is already counted as the first of the new trick.
      for (int s = 1; s <= 5; ++s) t.Player[s].PlayedCard = NoCard;
      t.LedSuit = 0;
      t.CardsInTrick = 1;
      ++t.TrickNo;
      if (t.CutGame != 0 && t.TrickNo <= 10 && ResultDecided(t)) {
        // Both values end the loop and differ from the 11 reached after ten full tricks, so the
        // closing message below is not shown. 20 means the aide was known, 30 that it was not.
        t.TrickNo = t.AideRevealed != 0 ? 20 : 30;
        if (t.Wants("early_end")) t.Emit("early_end", EventField{"game", t.GameNo}, EventField{"trick_no", t.TrickNo});
      }
      if (t.TrickNo > 10) break;
    } else {
      t.CurrentSeat = static_cast<i16>(t.CurrentSeat % 5 + 1);
    }
    Announce(t, t.CurrentSeat, SitMyTurn, SitNextTurn, t.Player[t.CurrentSeat].Name);
    PauseUnits(t, 1);
    // For the human nothing is played here; the top of the loop sees the seat and returns.
    if (t.CurrentSeat != HumanSeat) ComputerThrow(t, t.CurrentSeat);
    if (t.GameStopped != 0) return;
  }
  if (t.TrickNo == 11) t.view.SetCaption(Ctl::lblMsg, 0, "ゲーム終了...");
  PauseUnits(t, 3);
  if (t.GameStopped != 0) return;
  Score(t);
}

// Judges the full trick, moves its picture cards to the winner and makes the winner the current
// seat. After a stop it returns early, and RunGame must test GameStopped before using the result.
void GatherCards(Table& t) {
  View& v = t.view;
  const TrickResult taken = TakerOfTrick(t);
  const int winner = taken.winner;
  if (t.ShowJudge != 0) {
    const auto [kind, restriction] = ReasonParts(t, taken.reason);
    // The text is put together only if the view reads it; the width comes from the parts, so the
    // label is placed either way.
    if (v.Reads(Ctl::lblJudge, Prop::Caption)) {
      ComposedText<128> text;
      text += kind.text;
      text += restriction.text;
      v.SetCaption(Ctl::lblJudge, 0, text.view());
    }
    v.ZOrder(Ctl::lblJudge, 0);
    // For code 26 the parts are 2 * 285 = 570 and 6 * 285 = 1710 wide, so 1710 is centred. The
    // label's Top is read back from the view to keep its height.
    const int width = std::max(kind.width, restriction.width);
    v.Move(Ctl::lblJudge, 0, (layout::Window.width - width) / 2, v.Top(Ctl::lblJudge));
    v.SetVisible(Ctl::lblJudge, 0, true);
  }
  // A stop clears the table; the rest of the trick must leave it so (and nobody is talkative any
  // more to announce the taker).
  const auto stopped = [&] {
    if (t.GameStopped == 0) return false;
    v.SetVisible(Ctl::lblJudge, 0, false);
    return true;
  };
  PauseUnits(t, 4);
  if (stopped()) return;
  // Only the characters' lines of chat mode name the taker.
  Announce(t, winner, SitITake, SitTheyTake, t.Mode == 2 ? ShortName(t, t.Player[winner].CpNo) : std::string());

  // When the aide card's suit was led, a seat that played another suit or the joker is no longer
  // suspected. This must run while PlayedCard still holds the trick.
  if (t.LedSuit == SuitOf(t.AideCard) && t.AideRevealed == False)
    for (int s = 1; s <= 5; ++s)
      if (SuitOf(t.Player[s].PlayedCard) != t.LedSuit || t.Player[s].PlayedCard == JokerCard)
        t.Player[s].AideSuspicion = 0;

  std::array<Card, 5> moved{};
  std::size_t movedCount = 0;
  for (int i = 1; i <= 5; ++i) {
    const Card c = t.Player[i].PlayedCard;
    // Marks low cards and the joker as used too, although neither is moved to the winner below.
    if (c >= 1 && c <= 53) t.UsedCards[c] = True;
    if (IsPictureCard(c) && c != JokerCard) {
      PlayEffect(t, "SHU.WAV");
      v.ZOrder(Ctl::imgThrownCard, i);
      const layout::Point from = layout::imgThrownCard[i];
      // The stop is looked at only when the slide reports false. A stop puts the control back at
      // its place for the next game and leaves the card unrecorded; false without a stop still
      // counts the card.
      if (!SlideCard(t, Ctl::imgThrownCard, i, from, layout::imgGetCard[winner]) && stopped())
        return v.Move(Ctl::imgThrownCard, i, from.left, from.top);
      // Copies the picture the view kept for the thrown card, so a view with a reduced mirror must
      // still keep that property. The control is hidden before it moves back, so the card is not
      // seen jumping to its old place.
      v.SetPicture(Ctl::imgGetCard, winner, v.State(Ctl::imgThrownCard, i).picture);
      v.SetVisible(Ctl::imgThrownCard, i, false);
      v.Move(Ctl::imgThrownCard, i, from.left, from.top);
      auto& got = t.Player[winner].GotCards;
      // Takes the first free place from 1 on; with all twenty filled nothing is stored. The
      // caption is set afterwards so that its count includes this card.
      const auto slot = std::find(got.begin() + 1, got.end(), NoCard);
      if (slot != got.end()) *slot = c;
      v.SetCaption(Ctl::lblGetCard, winner, Decimal(GotCount(t, winner)));
      moved[movedCount++] = c;
    }
    v.SetPicture(Ctl::imgThrownCard, i, Picture::None());
  }
  if (t.Wants("trick"))
    t.Emit("trick", EventField{"game", t.GameNo}, EventField{"trick", t.TrickNo}, EventField{"winner", winner},
           EventField{"reason", taken.reason},
           EventField{"taken", std::vector<long>(moved.begin(), moved.begin() + movedCount)});
  v.SetVisible(Ctl::lblJudge, 0, false);
  PauseUnits(t, 1);
  // RunGame starts the next trick from this seat.
  t.CurrentSeat = static_cast<i16>(winner);
}

// Ends the series and returns the window to its idle state. GameStopped is set first, so that game
// procedures still under way return at their next test instead of drawing on the cleared table.
void ClearWindow(Table& t) {
  View& v = t.view;
  t.GameStopped = True;
  v.SetEnabled(Ctl::mnuOptionRule, 0, false);
  v.SetCaption(Ctl::lblPlName, 0, "");
  t.BidTurn = 0;
  v.SetEnabled(Ctl::mnuGameStart, 0, true);
  for (Ctl c : {Ctl::mnuGameStop, Ctl::mnuGameGotcards, Ctl::mnuGameScore, Ctl::mnuGameUsedcards})
    v.SetEnabled(c, 0, false);
  for (Ctl c : {Ctl::btnStand, Ctl::btnReStand, Ctl::btnNotStand, Ctl::shpBacklblMsg, Ctl::lblMsg, Ctl::imgFace,
                Ctl::lblRule})
    v.SetVisible(c, 0, false);
  v.SetCaption(Ctl::lblMsg, 0, "");
  v.SetCaption(Ctl::lblStatus, 0, "");
  for (int s = 1; s <= 5; ++s) {
    PlayerRecord& p = t.Player[s];
    // Points, names and CpNo go as well, so the seats must be filled again before StartGame.
    p.Points.fill(0);
    p.Face = Picture::None();
    p.Talkative = False;
    p.CpNo = 0;
    p.BidSuit = 0;
    p.Name.clear();
    p.PlayedCard = NoCard;
    p.BidState = 0;
    v.SetVisible(Ctl::btnPlayerName, s, false);
    for (Ctl c : {Ctl::imgThrownCard, Ctl::imgGetCard, Ctl::imgRole}) v.SetPicture(c, s, Picture::None());
    v.SetCaption(Ctl::lblGetCard, s, "");
  }
  for (int k = 1; k <= 13; ++k) {
    v.SetPicture(Ctl::imgCard, k, Picture::None());
    v.SetVisible(Ctl::imgCard, k, false);
  }
  StopMusic(t);
  v.CloseRuleDialog();
  // A bid dialog blocks its caller until it is closed. By now GameStopped is True, so the caller
  // can see the stop when it gets control back.
  v.CloseBidDialog();
  v.ClearSurface();
  v.SetEnabled(Ctl::tmrKeepEnabled, 0, false);
}

}  // namespace dw
