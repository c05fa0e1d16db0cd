// Scoring a game, and the end of a series.
#include <string>

#include "game/game.h"
#include "core/game_steps.h"
#include "core/layout.h"
#include "core/text.h"
#include "records/records.h"
#include "talk/roster.h"
#include "talk/speech.h"

namespace dw {

namespace {

// Each pause of the scoring can let a stop in; the stopped table is idle and must stay so.
bool PauseStopped(Table& t, double units) {
  PauseUnits(t, units);
  return t.GameStopped != 0;
}

std::string ShortNameOf(Table& t, int seat) { return ShortName(t, t.Player[seat].CpNo); }

// A line of the scoring; false when a stop came during its pause.
bool Say(Table& t, int seat, int situation, std::string_view insert) {
  SpeakWords(t, seat, situation, insert);
  return t.GameStopped == 0;
}

// A remark of one partner; the human says nothing.
bool Remark(Table& t, int seat, int situation, std::string_view insert) {
  // The human's silence counts as spoken, so the partner's reply still follows.
  return seat == HumanSeat || Say(t, seat, situation, insert);
}

// At most one seat speaks: the Vordane if talkative, otherwise the first talkative character. The
// two situations are swapped for the allies, whose early win is the Vordane's early loss.
void EarlyEndRemark(Table& t, const GameResult& r) {
  const bool lost = r.outcome == Outcome::Lost || r.outcome == Outcome::Overtaken;
  const int own = lost ? SitLostEarly : SitWonEarly;
  const int opposite = lost ? SitWonEarly : SitLostEarly;
  if (t.Player[t.VordaneSeat].Talkative != 0) {
    SpeakWords(t, t.VordaneSeat, own, "");
    return;
  }
  for (int s = 1; s <= 4; ++s) {
    if (t.Player[s].Talkative == 0) continue;
    if (s == t.AideSeat) {
      // An aide not yet revealed stays silent, since the words would show the side. The search
      // still ends there, so no later seat speaks instead.
      if (t.AideRevealed != 0) SpeakWords(t, s, own, "");
    } else {
      SpeakWords(t, s, opposite, "");
    }
    return;
  }
}

void RevealAide(Table& t) {
  const int v = t.VordaneSeat, a = t.AideSeat;
  if (t.Mode == 2) {
    // The first talkative seat other than the aide asks. Score has made its checks of TrickNo by
    // now, so changing it here does not affect them.
    int asker = 0;
    for (int s = 1; s <= 4 && asker == 0; ++s)
      if (t.Player[s].Talkative != 0 && s != a) asker = s;
    if (asker != 0) t.TrickNo = 20;
    else asker = (a == v || v == HumanSeat) ? (v == 3 ? 4 : 3) : v;
    // After a stop the table is idle, so no role mark may be put on it.
    if (!Say(t, asker, SitWhoIsAide, "")) return;
    if (a != v && a != 0) t.view.SetPicture(Ctl::imgRole, a, Picture::OfMark(5));
    // With the aide card among the discards nobody answers but the narrator.
    SpeakWords(t, a, SitRevealAide, "");
  } else {
    if (a != v && a != 0) t.view.SetPicture(Ctl::imgRole, a, Picture::OfMark(5));
    t.view.SetCaption(Ctl::lblMsg, 0, a == 0 ? "副官はいませんでした。" : "副官は" + t.Player[a].Name + "でした。");
    PauseUnits(t, 6);
  }
}

// Needs an aide who is neither 0 nor the Vordane, which Score checks. A lost game brings blame and
// a retort, a won one a boast with thanks or mutual praise, or nothing when the shares were
// ordinary.
void PartnersRemarks(Table& t, const GameResult& r) {
  const int v = t.VordaneSeat, a = t.AideSeat, d = t.DeclaredCount;
  const int ga = GotCount(t, a), gv = GotCount(t, v);
  if (r.cv < d) {
    if (t.Player[v].BidState == 3) return;
    // The Vordane blames an aide with three cards or fewer after winning more than half the
    // declared count alone. With 13 declared, 7 against 3 is enough, since 14 > 13.
    if (ga <= 3 && v != HumanSeat && 2 * gv > d) {
      if (Say(t, v, SitBlameAide, ShortNameOf(t, a))) Remark(t, a, SitAideRetort, "");
    } else if (!(2 * gv > d && ga <= gv) && a != HumanSeat) {
      // The aide blames a Vordane who fell short of half the count or won fewer cards than the
      // aide. With 13 declared, 4 against 6 leads here.
      if (Say(t, a, SitBlameVordane, ShortNameOf(t, v))) Remark(t, v, SitVordaneRetort, "");
    }
    return;
  }
  // The half is rounded down, so 13 declared gives 6. The aide boasts when the Vordane is below it
  // and the aide has ten cards or leads by five, as with 9 against 4.
  const int h = d / 2;
  if (!((ga - gv < 5 && ga < 10) || h <= gv)) {
    if (Remark(t, a, SitAideBoast, ShortNameOf(t, v))) Remark(t, v, SitThankAide, ShortNameOf(t, a));
  } else if (ga >= h && gv >= h && (r.cv >= d + 5 || r.cv >= 18)) {
    // Both must reach the half, and the total must be 18 or at least five above the declaration.
    // With 13 declared, 9 and 9 qualify.
    if (Remark(t, v, SitGoodPair, ShortNameOf(t, a))) Remark(t, a, SitGoodPair, ShortNameOf(t, v));
  }
}

bool RevealDiscards(Table& t) {
  ShowSpeaker(t, t.VordaneSeat);
  t.view.SetCaption(Ctl::lblMsg, 0, "（Vordaneが捨てたカード。）");
  for (int p = 1; p <= WidowSize(t); ++p) {
    t.view.SetPicture(Ctl::imgThrownCard, WidowPlace(p), Picture::OfCard(t.Widow[p]));
    t.view.SetVisible(Ctl::imgThrownCard, WidowPlace(p), true);
    // Each card is brought to the front as it appears, so it lies over those shown before it.
    t.view.ZOrder(Ctl::imgThrownCard, WidowPlace(p));
    t.host.Pause(t.WaitUnit / 2);
    if (t.GameStopped != 0) return false;
  }
  return true;
}

void EndSeries(Table& t) {
  AddSeriesResult(t);
  // The final table's OK button waits for the result music while the watch timer runs.
  t.view.SetEnabled(Ctl::tmrKeepEnabled, 0, t.BGM != 0);
  // Ends loops that wait on this flag, such as the one in PlaySeries. The seats and points are
  // left in place for the final table.
  t.GameStopped = True;
  if (t.Wants("series_end")) {
    std::vector<long> totals(5);  // one allocation
    for (int s = 1; s <= 5; ++s)
      for (int g = 1; g <= 5; ++g) totals[s - 1] += t.Player[s].Points[g];
    t.Emit("series_end", EventField{"totals", std::move(totals)});
  }
  t.view.ShowScoreTable(true);
}

}  // namespace

std::string_view OutcomeName(Outcome o) {
  switch (o) {
    case Outcome::Lost: return "lost";
    case Outcome::Overtaken: return "overtaken";
    case Outcome::Won: return "won";
    case Outcome::Perfect: return "perfect";
  }
  return "";
}

GameResult ResultOfGame(const Table& t) {
  GameResult r;
  const int v = t.VordaneSeat, a = t.AideSeat, d = t.DeclaredCount;
  // A Vordane without a partner is also the aide, and the cards must not be counted twice.
  r.cv = GotCount(t, v) + (a != v ? GotCount(t, a) : 0);
  for (int s = 1; s <= 5; ++s)
    if (s != v && s != a) r.ca += GotCount(t, s);
  // The order matters. With 15 declared, 14 is lost, 15 to 19 is won, and 20 is overtaken under
  // the Perfect rule but perfect without it. Declaring 20 and taking all 20 is perfect either way.
  if (r.cv < d) r.outcome = Outcome::Lost;
  else if (r.cv == 20 && t.Perfect != 0 && d < 20) r.outcome = Outcome::Overtaken;
  else if (r.cv == 20) r.outcome = Outcome::Perfect;
  else r.outcome = Outcome::Won;

  // The aide's share; the Vordane takes twice as much, four times alone; the allies the opposite.
  int share = 1;
  if (r.outcome == Outcome::Overtaken || r.outcome == Outcome::Perfect) share = 2;
  if (r.outcome == Outcome::Lost || r.outcome == Outcome::Overtaken) share = -share;
  // A negative share means the allies won, so the human wins by being on the side that the sign
  // favours.
  r.humanWon = (share < 0) != (HumanSeat == v || HumanSeat == a);
  for (int s = 1; s <= 5; ++s) {
    // A plain win with a partner gives 2, 1 and three times -1; alone it gives 4 against four
    // times -1. Both add up to zero. Overtaken with a partner gives -4, -2 and three times 2.
    if (s == v) r.points[s] = a == v ? 4 * share : 2 * share;
    else if (s == a) r.points[s] = share;
    else r.points[s] = -share;
  }
  return r;
}

// Every pause, remark and message box can let a stop in, so each is followed by a check before the
// table is touched again. The result is taken first, while the won cards are certain to be in
// place.
void Score(Table& t) {
  View& view = t.view;
  StopMusic(t);
  const GameResult r = ResultOfGame(t);
  const int v = t.VordaneSeat, a = t.AideSeat;

  if (t.TrickNo >= 20) {
    if (t.Mode == 2) {
      EarlyEndRemark(t, r);
      if (PauseStopped(t, 3)) return;
    } else {
      view.SetCaption(Ctl::lblMsg, 0, "勝敗決定のため、ゲーム終了...");
      if (PauseStopped(t, 8)) return;
    }
  }
  if (r.outcome == Outcome::Perfect) {
    view.PrintOnSurface(layout::PerfectText.left, layout::PerfectText.top, "パーフェクト！");
    if (PauseStopped(t, 6)) return;
  }
  // Stored without the penalty, which is applied further down once the reveals are over.
  for (int s = 1; s <= 5; ++s) t.Player[s].Points[t.GameNo] = static_cast<i16>(r.points[s]);

  if (t.TrickNo == 30) {
    RevealAide(t);
    if (t.GameStopped != 0) return;
  }
  if (t.Mode == 2 && a != 0 && a != v) {
    PartnersRemarks(t, r);
    if (t.GameStopped != 0) return;
  }
  // The discards are laid open only when the rules kept them hidden during play.
  if (t.HideCards != 0) {
    if (PauseStopped(t, 2)) return;
    if (!RevealDiscards(t) || PauseStopped(t, 4)) return;
  }

  StartMusic(t, r.humanWon ? "WIN.MID" : "LOSE.MID");
  const bool revoked = t.HumanRevoke > 0;
  if (revoked) {
    // The penalty keeps the sum unchanged: the human's 4 points go to the characters, one each.
    // The music and the win or loss text still follow the unpenalised result.
    t.Player[HumanSeat].Points[t.GameNo] -= 4;
    for (int s = 1; s <= 4; ++s) t.Player[s].Points[t.GameNo] += 1;
  }
  if (t.Wants("score")) {
    std::vector<long> points(5);  // one allocation
    for (int s = 1; s <= 5; ++s) points[s - 1] = t.Player[s].Points[t.GameNo];
    t.Emit("score", EventField{"game", t.GameNo}, EventField{"declared", t.DeclaredCount}, EventField{"vordane", v},
           EventField{"aide_seat", a}, EventField{"cv", r.cv}, EventField{"ca", r.ca},
           EventField{"outcome", std::string(OutcomeName(r.outcome))}, EventField{"points", std::move(points)});
  }

  // Raised only after the last use of the finished game's points. From here on GameNo means the
  // next game, which the box announces.
  ++t.GameNo;
  if (PauseStopped(t, 1)) return;
  // The result box, composed on the stack.
  ComposedText<512> box;
  box += "宣言枚数\t\t";
  box += Decimal(t.DeclaredCount);
  box += "枚\rVordane軍\t";
  box += Decimal(r.cv);
  box += "枚\r連合軍\t\t";
  box += Decimal(r.ca);
  box += "枚\r\r";
  box += r.humanWon ? "貴方の勝ち!!" : "貴方の負け.....。";
  if (revoked) box += "\r（貴方はルール違反をしたため、\r点数は4点差し引かれます。）\r";
  box += "\r";
  // After the first game this reads 2. After the fifth it is 6, and neither line is added.
  if (t.GameNo < 5) {
    box += "次は";
    box += Decimal(t.GameNo);
    box += "回戦です。";
  } else if (t.GameNo == 5) {
    box += "次は最終戦です。";
  }
  view.MsgBox(box.view(), MsgBoxStyle::OkOnly, "結果");
  // A stop can come while the box is open, and dealing would then bring an idle table back to
  // life.
  if (t.GameStopped != 0) return;
  if (t.GameNo <= 5) DealCards(t);
  else EndSeries(t);
}

}  // namespace dw
