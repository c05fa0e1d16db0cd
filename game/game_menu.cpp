/*
 * Turns menu choices and table clicks into changes of the Table and its view. The option handlers
 * change a field and the menu tick that mirrors it, the two check boxes show texts built from the
 * won and used cards, and stopping a series goes through ClearWindow after a confirmation.
 */
#include "game/game_menu.h"

#include "game/game.h"
#include "core/options.h"
#include "core/text.h"
#include "talk/speech.h"

namespace dw {

namespace {

// Any non-zero flag counts as on.
i16 Inverted(i16 flag) { return flag != 0 ? False : True; }

}  // namespace

std::string GotCardsText(const Table& t) {
  std::string text;
  for (int s = 1; s <= 5; ++s) {
    const std::string& name = t.view.Caption(Ctl::btnPlayerName, s);
    text += "\r" + name + "\t";
    // A name under ten characters gets a second tab, so that the cards start in the same column
    // for every player.
    if (CharCount(RTrim(name)) < 10) text += "\t";
    int n = 0;
    for (int i = 1; i <= 20; ++i) {
      const Card c = t.Player[s].GotCards[i];
      if (c == NoCard) continue;
      ++n;
      // Six cards fit on a row, so a full 20 take rows of 6, 6, 6 and 2. Empty entries are skipped
      // and do not count.
      if (n == 7 || n == 13 || n == 19) text += "\r\t\t";
      text += CardShortText(c) + "\t";
    }
    text += "\r";
  }
  return text;
}

std::string UsedCardsText(const Table& t) {
  std::string text = "スペード\tハート\tクラブ\tダイヤ\r";
  for (int n = 1; n <= 13; ++n) {
    text += "\r";
    for (int suit = 1; suit <= 4; ++suit) {
      // The tab is added even for an unused card, which keeps the four suit columns aligned.
      if (t.UsedCards[CardOf(suit, n)] != 0) text += "     " + NumberName(n);
      text += "\t";
    }
  }
  text += "\r";
  if (t.UsedCards[JokerCard] != 0) text += "\rジョーカー\r";
  return text;
}

void mnuGameStop_Click(Table& t) {
  if (t.view.MsgBox("中止します。", MsgBoxStyle::OkCancel, "中止") == MsgBoxResult::Ok) ClearWindow(t);
}

void mnuGameGotcards_Click(Table& t) { t.view.MsgBox(GotCardsText(t), MsgBoxStyle::OkOnly, "取ったカードのチェック"); }

void mnuGameUsedcards_Click(Table& t) { t.view.MsgBox(UsedCardsText(t), MsgBoxStyle::OkOnly, "既出カードのチェック"); }

void mnuGameScore_Click(Table& t) { t.view.ShowScoreTable(false); }

void mnuOptionSpeedFast_Click(Table& t) { SetSpeed(t, false); }

void mnuOptionSpeedSlow_Click(Table& t) { SetSpeed(t, true); }

void mnuOptionSoundBGM_Click(Table& t) {
  // The flag is flipped before StartMusic, which plays only while BGM is on.
  t.BGM = Inverted(t.BGM);
  t.view.SetChecked(Ctl::mnuOptionSoundBGM, 0, t.BGM != 0);
  if (t.BGM != 0) StartMusic(t, "BGM.MID");
  else StopMusic(t);
}

void mnuOptionSoundEffect_Click(Table& t) {
  t.Sound = Inverted(t.Sound);
  t.view.SetChecked(Ctl::mnuOptionSoundEffect, 0, t.Sound != 0);
}

void mnuOptionShowlbl_Click(Table& t) {
  t.ShowJudge = Inverted(t.ShowJudge);
  t.view.SetChecked(Ctl::mnuOptionShowlbl, 0, t.ShowJudge != 0);
}

void mnuOptionModeNormal_Click(Table& t) {
  t.view.SetChecked(Ctl::mnuOptionModeNormal, 0, true);
  t.view.SetChecked(Ctl::mnuOptionModeChat, 0, false);
  // Score reads Mode as well: under 2 the characters speak their remarks, otherwise plain captions
  // appear.
  t.Mode = 1;
}

void mnuOptionModeChat_Click(Table& t) {
  t.view.SetChecked(Ctl::mnuOptionModeNormal, 0, false);
  t.view.SetChecked(Ctl::mnuOptionModeChat, 0, true);
  t.Mode = 2;
}

void btnPlayerName_Click(Table& t, int index) {
  // Only the four characters react; the human's own name does nothing.
  if (index >= 1 && index <= 4) SpeakWords(t, index, SitPoked, t.Player[HumanSeat].Name);
}

void imgGetCard_Click(Table& t, int index) {
  if (index < 1 || index > 5 || t.view.Caption(Ctl::lblGetCard, index).empty()) return;
  const auto& got = t.Player[index].GotCards;
  const int n = GotCount(t, index);
  if (n < 2) return;
  const Picture& shown = t.view.State(Ctl::imgGetCard, index).picture;
  int i = 0;
  // Finds the shown card in the pile, then steps back one. With four cards, 3 leads to 2, and 1
  // wraps round to 4; a picture not found also leads to the last card.
  for (int k = 1; k <= n; ++k)
    if (shown == Picture::OfCard(got[k])) i = k;
  t.view.SetPicture(Ctl::imgGetCard, index, Picture::OfCard(got[i > 1 ? i - 1 : n]));
}

}  // namespace dw
