// Speech and announcements: the Insert, the pause lengths, the random talker, the plain texts of
// the normal mode and the request notes.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/text.h"
#include "talk/catalogue.h"
#include "talk/speech.h"
#include "tests/doubles/test_table.h"
#include "tests/engine/talk_support.h"

namespace dw {
namespace {

// Speech reaches the player in two ways, and both are checked through the recorded captions, the
// say events and the virtual clock. SpeakWords gives a named seat its character's line for a
// situation, puts the insert in and pauses by the length of the text. Announce in mode 2 first
// draws a talkative seat among 1 to 4 and lets it speak, while in mode 1 it shows a plain text
// without a talker. The fixture starts in mode 2 with nobody talkative, so tests of Announce in
// that mode must set the flags first.
constexpr float Unit = 0.3f;

class Speech : public ::testing::Test {
 protected:
  Speech() {
    t.Mode = 2;
    t.WaitUnit = Unit;
    // Entry 0 is unused so that seats index the arrays directly. There is no entry for seat 5,
    // which is why the assignment below tests the seat before it reads cps.
    const int cps[] = {0, 3, 7, 10, 9};
    const char* names[] = {"", "Nimsa", "Korrin", "Sorvel", "Quarn", "花子"};
    for (int seat = 1; seat <= 5; ++seat) {
      t.Player[seat].Name = names[seat];
      t.Player[seat].CpNo = static_cast<i16>(seat <= 4 ? cps[seat] : 0);
      // The seat number goes into the picture, which makes each face different and lets a test
      // tell whose face is shown.
      t.Player[seat].Face = Picture{Picture::Kind::CharacterFace, seat, {}};
    }
    // The table keeps a pointer to said, a member of the same fixture, so both live equally long.
    t.observers.push_back(&said);
  }
  // Counts from the start of the test, not from the last line. A test that speaks several times
  // has to take differences.
  double Units() const { return tt.host.now() / Unit; }

  TestTable tt{7};
  // A reference into tt, which must therefore be declared before it.
  Table& t = tt.table;
  SayLog said;
};

// The name after the dollar is not read: five characters go, whatever they are. "$ABCDE" with an
// empty insert leaves "E", and "ab$cd" loses only what there is, giving "abX". A line without a
// dollar comes back unchanged, and a second dollar stays.
TEST(PlaceInsert, ReplacesTheFirstDollarAndFourCharactersAfterIt) {
  struct Case { const char* line; const char* insert; const char* shown; };
  const Case cases[] = {
      {"$Markなん？", "ハート", "ハートなん？"},
      {"$Markなん？", "", "なん？"},
      {"台札が$Markの時に\r違うマーク出してましたねー。", "クラブ", "台札がクラブの時に\r違うマーク出してましたねー。"},
      {"I Got !", "ハート", "I Got !"},
      {"次は$Nameの番です。$Name", "Pelk", "次はPelkの番です。$Name"},
      {"ab$cd", "X", "abX"},
      {"$Name、誰も", "貴方", "貴方、誰も"},
      {"$ABCDE", "", "E"},
  };
  for (const Case& c : cases) EXPECT_EQ(PlaceInsert(c.line, c.insert), c.shown) << c.line;
}

TEST_F(Speech, NormalModeSpeakWordsDoesNothing) {
  t.Mode = 1;
  SpeakWords(t, 1, SitDeal, "");
  EXPECT_TRUE(tt.view.log.empty());
  EXPECT_EQ(tt.host.now(), 0);
  EXPECT_EQ(tt.host.pauses, 0);
  EXPECT_TRUE(said.lines.empty());
}

TEST_F(Speech, SpeakWordsShowsTheSeatsLineAndPausesByItsLength) {
  SpeakWords(t, 2, SitObjectTrump, "ハート");
  EXPECT_EQ(tt.view.Caption(Ctl::lblMsg), "ハート?\u3000Oh, No !");
  EXPECT_EQ(tt.view.Caption(Ctl::lblPlName), "Korrin");
  EXPECT_EQ(tt.view.State(Ctl::imgFace).picture, t.Player[2].Face);
  EXPECT_NEAR(Units(), 13 / 2 + 3, 1e-4);  // 13 characters: 9 units
  // The event carries the situation and the finished text, with the insert already in place.
  EXPECT_EQ(said.lines, (std::vector<Said>{{2, SitObjectTrump, "ハート?\u3000Oh, No !"}}));
}

// The length is divided by 4, 3 or 2 depending on the situation, and 3 or 5 units are added.
// Divisions drop the remainder: 14 / 4 + 3 is 6 units, 25 / 3 + 5 is 13. A missing line still
// costs its fixed part, 0 / 2 + 3.
TEST_F(Speech, PauseUnitsBySituation) {
  struct Case { int seat, situation; const char* insert; int length, units; };
  // The stand line quotes this number, and its two digits are part of the 25 characters expected
  // below.
  t.DeclaredCount = 12;
  const Case cases[] = {
      {1, SitOverrule, "スペード", 14, 14 / 4 + 3},        // "誰がどう言おうとスペードよ！"
      {2, SitStand, "ハート", 25, 25 / 3 + 5},             // "ハート ! I'll Get 12 Cards !"
      {1, SitPass, "", 6, 6 / 3 + 5},                       // "立てません。"
      {3, SitDropOut, "", 14, 14 / 3 + 5},                  // "もう立てないでSorvel！"
      {2, SitWhoIsAide, "", 23, 23 / 2 + 5},                // "Well, Who is the Aide? "
      {1, SitRevealAide, "", 4, 4 / 2 + 5},                 // "私です。"
      {3, SitDeal, "", 9, 9 / 2 + 3},                       // "カードを配るよぉ。"
      {1, SitBlameAide, "Korrin", 23, 23 / 2 + 3},          // two rows: the break counts as one
      {5, SitNameAide, "ハートのA", 9, 9 / 2 + 3},          // the human: "副官はハートのA。"
      {0, SitDeal, "", 9, 9 / 2 + 3},                       // the narrator
      {1, SitVolunteer, "", 0, 3},                          // Nimsa has no such line
  };
  for (const Case& c : cases) {
    tt.view.Clear();
    const double start = tt.host.now();
    SpeakWords(t, c.seat, c.situation, c.insert);
    // CharCount counts characters and not bytes, so "私です。" has length 4.
    EXPECT_EQ(CharCount(tt.view.Caption(Ctl::lblMsg)), static_cast<std::size_t>(c.length)) << c.situation;
    EXPECT_NEAR((tt.host.now() - start) / Unit, c.units, 1e-4) << c.situation;
  }
}

TEST_F(Speech, QuarnsRevealPausesForTheCardAndThenForTheLine) {
  t.AideSeat = 4;
  t.AideCard = CardOf(Club, 12);
  t.AideCardText = "クラブのQ";
  SpeakWords(t, 4, SitRevealAide, "");
  const std::string line = "・・・・・・・（静かにクラブのQの札を提示した。）";
  EXPECT_EQ(tt.view.Caption(Ctl::lblMsg), line);
  // The line has 25 characters, so the total is 3 + 12 + 5 = 20 units: 3 after the card is laid
  // down, the rest after the text.
  EXPECT_NEAR(Units(), 3 + static_cast<int>(CharCount(line)) / 2 + 5, 1e-4);
  // The card is on the table before the line is shown.
  const auto& log = tt.view.log;
  // Card 38 is the club queen: 26 cards of the two lower suits and then 12. Log entries stand in
  // the order of the calls, so comparing the two positions gives the order on screen.
  const auto card = std::find(log.begin(), log.end(), "imgThrownCard(4).Picture = card 38");
  const auto shown = std::find(log.begin(), log.end(), "lblMsg(0).Caption = " + line);
  ASSERT_NE(card, log.end());
  EXPECT_LT(card, shown);
}

TEST_F(Speech, AnnounceTalkerIsATalkativeSeatAmongOneToFour) {
  t.Player[1].Talkative = True;
  t.Player[3].Talkative = True;
  t.Player[2].Talkative = 1;  // not True: does not count
  // The human's seat is marked as well, to show that it is left out of the draw.
  t.Player[5].Talkative = True;
  std::set<long> talkers;
  // Seat 0 means that the announcement is about no seat, so nobody can be talking about himself.
  // With 200 draws both talkative seats should turn up, and the fixed seed makes the outcome
  // repeatable.
  for (int i = 0; i < 200; ++i) Announce(t, 0, 0, SitRevoke, "ハート");
  for (const Said& s : said.lines) talkers.insert(s.seat);
  EXPECT_EQ(talkers, (std::set<long>{1, 3}));
}

// Announce takes two situations: the first is used when the drawn talker is the seat concerned,
// the second when another seat talks about it. Over 100 rounds all four seats have to appear, one
// as itself and three as others.
TEST_F(Speech, AnnounceTheTalkerItselfSaysItsOwnLineWithoutTheInsert) {
  for (int seat = 1; seat <= 4; ++seat) t.Player[seat].Talkative = True;
  std::set<long> selves, others;
  for (int i = 0; i < 100; ++i) {
    said.lines.clear();
    Announce(t, 3, SitITake, SitTheyTake, "Sorvel");
    ASSERT_EQ(said.lines.size(), 1u);
    const Said& s = said.lines[0];
    if (s.seat == 3) {
      EXPECT_EQ(s.sit, SitITake);
      EXPECT_EQ(s.text, "Sorvelらん万歳！");
      selves.insert(s.seat);
    } else {
      EXPECT_EQ(s.sit, SitTheyTake);
      // The words are looked up by the talker's character number, not by its seat.
      EXPECT_EQ(s.text, PlaceInsert(GetWords(t, t.Player[s.seat].CpNo, SitTheyTake), "Sorvel"));
      others.insert(s.seat);
    }
    EXPECT_EQ(tt.view.Caption(Ctl::lblPlName), t.Player[s.seat].Name);
  }
  EXPECT_EQ(selves.size(), 1u);
  EXPECT_EQ(others.size(), 3u);
}

TEST_F(Speech, AnnouncePauses) {
  for (int seat = 1; seat <= 4; ++seat) t.Player[seat].Talkative = True;
  bool ranInside = false;
  // Set for time 0, so it can run without the clock moving. That shows that an announcement
  // without a pause still lets the window handle its events.
  tt.host.At(0, [&] { ranInside = true; });
  for (int other : {SitNextTurn, SitTheyTake, SitAskStand, SitUrgeStand}) {
    Announce(t, 1, SitMyTurn, other, "花子");
    EXPECT_EQ(tt.host.now(), 0) << other;
  }
  EXPECT_TRUE(ranInside);  // window events were processed
  Announce(t, 0, 0, SitWarning, "");
  // The talker is drawn, so the length is taken from the line really spoken. The clock still stood
  // at 0 before it, which lets Units measure this pause alone.
  const int length = static_cast<int>(CharCount(said.lines.back().text));
  EXPECT_NEAR(Units(), length / 2 + 3, 1e-4);
}

// The seat concerned does not step in when there is no talkative seat, even though seat 2 is named
// here.
TEST_F(Speech, NobodyTalkativeNothingIsAnnounced) {
  Announce(t, 2, SitMyTurn, SitNextTurn, "Korrin");
  EXPECT_TRUE(tt.view.log.empty());
  EXPECT_TRUE(said.lines.empty());
}

TEST_F(Speech, NormalModeAnnouncements) {
  t.Mode = 1;
  // Puts a speaker on screen first, so that there is one to be left in place. Clearing the log
  // afterwards makes any later change of the name visible.
  ShowSpeaker(t, 2);
  tt.view.Clear();
  struct Case { int seat, other; const char* shown; double units; };
  const Case cases[] = {
      {5, SitNextTurn, "貴方がカードを出す番です", 0},
      {2, SitNextTurn, "Korrinがカードを出す番です", 0},
      {5, SitTheyTake, "貴方が取ります", 0},
      {3, SitTheyTake, "Sorvelが取ります", 0},
      {0, SitRevoke, "", 3},
      {0, SitQuit, "", 3},
  };
  for (const Case& c : cases) {
    const double start = tt.host.now();
    // The insert is "Sorvel" in every case, yet seat 2 gives "Korrin": in this mode the name comes
    // from the seat, and seat 5 is addressed as "貴方". Revoke and quit show an empty text and still
    // pause 3 units.
    Announce(t, c.seat, c.other == SitNextTurn ? SitMyTurn : SitITake, c.other, "Sorvel");
    EXPECT_EQ(tt.view.Caption(Ctl::lblMsg), c.shown);
    EXPECT_NEAR((tt.host.now() - start) / Unit, c.units, 1e-4);
  }
  EXPECT_TRUE(tt.view.Captions(Ctl::lblPlName).empty());  // the speaker stays

  Announce(t, 0, 0, SitAskStand, "花子");
  EXPECT_EQ(tt.view.Caption(Ctl::lblMsg), "Vordaneに立候補しますか？\r");
  EXPECT_EQ(tt.view.State(Ctl::imgFace).picture, Picture::ProgramIcon());
  EXPECT_EQ(tt.view.Caption(Ctl::lblPlName), "");

  t.Mode = 3;  // not a mode: nothing to say
  Announce(t, 5, SitMyTurn, SitNextTurn, "花子");
  EXPECT_EQ(tt.view.Caption(Ctl::lblMsg), "");
}

// A joker that opened the trick gives a note only when Joker is 1: JokerPass 0 names trump
// whatever LedSuit holds, while 1 and 9 name the led suit. The spade three asks for the joker when
// JokerPass is 8 and the joker has not been used, even with Joker 0. The spade four asks for
// nothing.
TEST_F(Speech, RequestNotesOnTheTurnAnnouncement) {
  struct Case { int joker, jokerPass; Card opened; int ledSuit; bool jokerUsed; const char* note; };
  const Case cases[] = {
      {1, 0, JokerCard, Spade, true, "\r(切り札請求）"},
      {1, 1, JokerCard, Club, true, "\r(クラブ請求）"},
      {1, 9, JokerCard, Diamond, true, "\r(ダイヤ請求）"},
      {2, 1, JokerCard, Club, true, ""},
      {1, 8, CardOf(Spade, 3), Spade, false, "\r(ジョーカー請求）"},
      {0, 8, CardOf(Spade, 3), Spade, false, "\r(ジョーカー請求）"},
      {1, 8, CardOf(Spade, 3), Spade, true, ""},
      {1, 0, CardOf(Spade, 3), Spade, false, ""},
      {1, 8, CardOf(Spade, 4), Spade, false, ""},
  };
  for (int mode : {1, 2}) {
    for (const Case& c : cases) {
      t.Mode = static_cast<i16>(mode);
      t.Joker = static_cast<i16>(c.joker);
      t.JokerPass = static_cast<i16>(c.jokerPass);
      // The note depends on the card this seat opened with, not on seat 5, whose turn is
      // announced.
      t.TrickLeader = 2;
      t.Player[2].PlayedCard = c.opened;
      t.LedSuit = static_cast<i16>(c.ledSuit);
      t.UsedCards[JokerCard] = c.jokerUsed ? True : False;
      t.Player[1].Talkative = True;  // Nimsa says every line in chat mode
      Announce(t, 5, SitMyTurn, SitNextTurn, "花子");
      const std::string base = mode == 1 ? "貴方がカードを出す番です" : "次は花子の番です。";
      EXPECT_EQ(tt.view.Caption(Ctl::lblMsg), base + c.note) << mode << " " << c.jokerPass << " " << c.opened;
    }
  }
  // The taker's announcement carries no note.
  t.Mode = 1;
  t.JokerPass = 8;
  t.Player[2].PlayedCard = CardOf(Spade, 3);
  t.UsedCards[JokerCard] = False;
  Announce(t, 5, SitITake, SitTheyTake, "花子");
  EXPECT_EQ(tt.view.Caption(Ctl::lblMsg), "貴方が取ります");
}

TEST_F(Speech, NestedSpeechDuringAPauseIsShownAndTheOuterPauseRunsOn) {
  tt.host.At(1.0, [&] { SpeakWords(t, 2, SitPoked, "花子"); });
  SpeakWords(t, 1, SitDeal, "");  // "カードを配りますね。": 10 characters, 8 units
  // Two captions and no third: once the nested line has been shown, the outer one is not put back.
  EXPECT_EQ(tt.view.Captions(Ctl::lblMsg),
            (std::vector<std::string>{"カードを配りますね。", "花子, What ?"}));
  // Only a lower bound, since the nested pause may carry the clock past the outer end. The outer
  // line needs 10 / 2 + 3 = 8 units, 2.4 seconds, so the event at 1.0 falls inside it.
  EXPECT_GE(tt.host.now(), 8 * Unit - 1e-6);
}

}  // namespace
}  // namespace dw
