/*
 * Acts out short scripted dialogues during a game, each depending on which characters are present
 * and on a random draw. A scene beeps and then runs its steps in order, blocking in pauses so that
 * each line can be read. The game-start scene also reports whether it ran, which its caller uses
 * to quiet two characters.
 */
#include "talk/scenes.h"

#include <initializer_list>

#include "core/text.h"

namespace dw {

namespace {

constexpr int Bold = 1;
constexpr int Typed = 2;

// One step of a scene: a scripted line, or a pause of one WaitUnit when text is null.
struct Step {
  // Bold and Typed are separate bits and can be combined.
  int cpNo;
  int flags;
  const char* text;
};
constexpr Step PauseStep{0, 0, nullptr};

void Play(Table& t, std::initializer_list<Step> steps) {
  t.host.Beep();
  for (const Step& s : steps) {
    if (s.text)
      ScriptedLine(t, s.cpNo, s.text, s.flags);
    else
      t.host.Pause(t.WaitUnit);
  }
}

}  // namespace

void ScriptedLine(Table& t, int cpNo, std::string_view text, int flags) {
  const int seat = SeatOfCharacter(t, cpNo);
  ShowSpeaker(t, seat);
  t.view.SetCaption(Ctl::lblMsg, 0, "");
  if (flags & Bold) t.view.SetBold(Ctl::lblMsg, 0, true);
  const int length = static_cast<int>(CharCount(text));
  if (flags & Typed) {
    std::string shown;
    // Adds three characters a pass, from 1-based positions. A text of 7 is shown from 1, 4 and 7;
    // one of 6 has a last pass at 7, past its end.
    for (int i = 0; i <= length / 3; ++i) {
      shown += Mid(text, 3 * i + 1, 3);
      t.view.SetCaption(Ctl::lblMsg, 0, shown);
      t.host.Pause(t.WaitUnit / 3);
    }
  } else {
    t.view.SetCaption(Ctl::lblMsg, 0, text);
  }
  if (t.Wants("say"))
    t.Emit("say", EventField{"seat", static_cast<long>(seat)}, EventField{"sit", -1L},
         EventField{"text", std::string(text)});
  // Reading time grows with the text in whole units: 10 or 11 characters both wait 5 + 8 = 13.
  t.host.Pause((length / 2 + 8) * t.WaitUnit);
  // The text is cleared before the weight is reset, so it is never shown again in plain type, and
  // the next line starts without bold.
  if (flags & Bold) {
    t.view.SetCaption(Ctl::lblMsg, 0, "");
    t.view.SetBold(Ctl::lblMsg, 0, false);
  }
}

// The generator is seeded even when the mode then rules a scene out. One value in each range wins:
// class 4 draws 1 to 25 and class 5 draws 10 to 25, so their odds are 1 in 25 and 1 in 16.
bool ChatChance(Table& t, int chanceClass) {
  t.host.Randomize();
  if (t.Mode != 2) return false;
  switch (chanceClass) {
    case 1: return t.host.RandomBelow(5000) + 1 == 23;
    case 2: return t.host.RandomBelow(2000) + 1 == 23;
    case 3: return t.host.RandomBelow(300) + 1 == 23;
    case 4: return t.host.RandomBelow(25) + 1 == 23;
    case 5: return t.host.RandomBelow(16) + 10 == 23;
    case 6: return true;
    default: return false;
  }
}

bool SceneGameStart(Table& t) {
  if (!(IsThere(t, 7) && IsThere(t, 9) && IsThere(t, 10) && ChatChance(t, 3))) return false;
  Play(t, {
              {7, Typed, "I am Korrin."},
              {10, Typed, "Sorvelっ？"},
              {7, Typed, "You Are Sorvel."},
              {10, Typed, "SorvelっSorvelっ？"},
              {9, Typed, "・・・・・・。"},
              {7, Typed, "He is Quarn."},
              {10, Typed, "SorvelSorvelSorvelっ？"},
              {9, Typed | Bold, "・・・・・・・黙れっ！！！"},
              {0, 0, "（SorvelとKorrinは恐ろしさのあまり\r寡黙になってしまった。）"},
          });
  return true;
}

void SceneDeal(Table& t) {
  // The game number is tested last, so the draw is made in later games too, though the scene plays
  // only in the first.
  if (!(IsThere(t, 10) && IsThere(t, 8) && ChatChance(t, 4) && t.GameNo == 1)) return;
  Play(t, {
              {10, Typed, "ハートで5枚Sorvel！"},
              {8, Typed, "お前､本気で言ってんのか？"},
              {10, Typed, "Sorvelっ？"},
              {8, Typed | Bold, "・・・・・出ていけー！！！"},
              {10, Typed, "あんまり怒ると、血圧上がるよぉ。"},
              {8, Typed, "・・・・・。"},
          });
}

void ScenePlayStart(Table& t) {
  if (!(IsThere(t, 9) && IsThere(t, 10) && ChatChance(t, 3))) return;
  Play(t, {
              {10, Typed, "Quarnぅ、カード落ちたよぉ。"},
              {9, Typed, "・・・・・・・・。"},
              {10, Typed, "拾ってあげたのに、\rお礼ぐらい言ってよぉ。"},
              {9, Typed, "・・・・・・・・。"},
              {10, Typed, "Quarnさんよぉ。\rお礼ぐらい、言えよぉ。"},
              PauseStep,
              {9, Typed, "・・・ど・・・ども・・。"},
              {10, Typed, "ふんっ！"},
          });
}

void SceneThoughtlessCard(Table& t, int seat) {
  // The seat is checked before it is used as an index, and the draw is made only for character 2.
  if (seat < 1 || seat > 5 || t.Player[seat].CpNo != 2 || !ChatChance(t, 2)) return;
  Play(t, {
              {2, Typed, "あー、寝癖が取れない！"},
              {2, Typed | Bold, "ぎゃあぁぁぁぁ！"},
              {2, Typed, "(Tuzoは何も考えずにカードを出してしまった。)"},
          });
}

}  // namespace dw
