// The human's card play: refusals, the chat-mode breach with its confiscation and ending, the
// exchange-phase raise and the pointer.
#include <gtest/gtest.h>

#include "game/game.h"
#include "game/human_play.h"
#include "tests/engine/game_fixture.h"

namespace dw {
namespace {

// The human's turn in a trick: seats 1..4 have played what `played` says (0 = not yet), the
// first of them led; the human holds `hand` (sorted, in slots from 1).
int SlotOf(const Table& t, int card) {
  for (int k = 1; k <= 10; ++k)
    if (t.Player[5].Hand[k] == card) return k;
  // Slots count from 1, so 0 can say that the card is not in the hand.
  return 0;
}

// `played` is indexed by seat with entry 0 unused, and a short list such as {0, C7} leaves the
// later seats at 0. The state is written directly, so a test can call this again on the same table
// to jump to a later trick. Mode, HumanRevoke and the rule switches are not touched: what a test
// set before the call still holds after it.
void HumanToPlay(Table& t, int trick, int trump, std::array<int, 5> played, std::vector<int> hand) {
  t.GameStopped = False;
  t.GameNo = 1;
  t.TrickNo = static_cast<i16>(trick);
  t.Trump = static_cast<i16>(trump);
  t.VordaneSeat = 1;
  t.DeclaredCount = 13;
  t.AideCard = 52;  // nobody holds it
  t.AideSeat = 0;
  // Counts the card about to be played: four cards on the table give 5, an empty table leaves 1.
  t.CardsInTrick = 1;
  // Stays 0 when nobody has played yet, which is how the first-trick cases put the human on lead.
  t.LedSuit = 0;
  t.TrickLeader = 1;
  bool led = false;
  for (int s = 1; s <= 4; ++s) {
    t.Player[s].PlayedCard = static_cast<Card>(played[s]);
    if (played[s] == 0) continue;
    ++t.CardsInTrick;
    // The first nonzero entry in seat order sets the leader and the led suit; later cards must not
    // overwrite them.
    if (!led) {
      t.TrickLeader = static_cast<i16>(s);
      t.LedSuit = static_cast<i16>(SuitOf(played[s]));
      led = true;
    }
  }
  // The hand stays sorted: a joker lies in the last slot.
  t.Player[5].Hand.fill(NoCard);
  // {H5, 53} therefore fills slots 1 and 10 with a gap between them, so the joker's slot does not
  // follow from its place in `hand`.
  for (std::size_t k = 0; k < hand.size(); ++k)
    t.Player[5].Hand[hand[k] == JokerCard ? 10 : k + 1] = static_cast<Card>(hand[k]);
  t.CurrentSeat = 5;
  t.AwaitingHumanCard = True;
}

// The last card of the last trick: after it the game is scored, and the result box stops it.
struct LastCard : SeatedTable {
  LastCard() {
    // Clearing the table from inside the box ends the play there, so the click that completed the
    // trick returns instead of going on to another deal. What happened before the box has to be
    // read from the recorded events and captions.
    view.onMsgBox = [this](std::string_view, MsgBoxStyle, std::string_view) {
      ClearWindow(table);
      return MsgBoxResult::Ok;
    };
  }
};

constexpr int H5 = CardOf(Heart, 5), H2 = CardOf(Heart, 2), C7 = CardOf(Club, 7), C5 = CardOf(Club, 5);
constexpr int S5 = CardOf(Spade, 5), D3 = CardOf(Diamond, 3), CJ = CardOf(Club, 11);

TEST(HumanPlay, NormalModeRefusesACardOffTheLedSuit) {
  SeatedTable st;
  Table& t = st.table;
  HumanToPlay(t, 3, Spade, {0, CardOf(Heart, 9), 0, 0, 0}, {H5, C7});
  imgCard_Click(t, 2);
  EXPECT_EQ(st.view.Caption(Ctl::lblMsg), "ハートを出してください。");
  EXPECT_EQ(st.view.Caption(Ctl::lblPlName), "");
  // A refusal must leave the turn open: hand, played card and event list are unchanged, so the
  // human can click another card.
  EXPECT_EQ(t.AwaitingHumanCard, True);
  EXPECT_EQ(t.Player[5].Hand[2], C7);
  EXPECT_EQ(t.Player[5].PlayedCard, NoCard);
  EXPECT_TRUE(st.events.Of("play").empty());
}

TEST(HumanPlay, RefusalsFollowTheRules) {
  struct Case {
    const char* what;
    int mode, joker, jokerPass, disable, uraHidden, trick, trump;
    std::array<int, 5> played;
    std::vector<int> hand;
    int card;
    Refusal expected;
  };
  // Several entries form pairs that differ in one input. With spades as trump the ura jack is CJ:
  // holding CJ and D3 against a led C7, D3 passes with uraHidden set and is refused without it;
  // with C5 in the hand too, a club must follow, and CJ itself will do. Under `disable` a trump
  // lead in trick 1 is refused while a side suit is held, so S5 fails beside H5 but passes when
  // the rest is trumps and the joker. With jokerPass 8 a led spade 3 calls for the joker, even
  // from a hand without spades.
  const Case cases[] = {
      {"chat mode lets a breach through", 2, 0, 0, 0, 0, 3, Spade, {0, CardOf(Heart, 9)}, {H5, C7}, C7, Refusal::None},
      {"the request joker is always playable", 1, 1, 0, 0, 0, 3, Spade, {0, CardOf(Heart, 9)}, {H5, 53}, 53,
       Refusal::None},
      {"a strong joker must follow", 1, 2, 0, 0, 0, 3, Spade, {0, CardOf(Heart, 9)}, {H5, 53}, 53,
       Refusal::FollowSuit},
      {"the ura jack alone does not oblige", 1, 0, 0, 0, -1, 3, Spade, {0, C7}, {CJ, D3}, D3, Refusal::None},
      {"the ura jack with another club", 1, 0, 0, 0, -1, 3, Spade, {0, C7}, {C5, CJ, D3}, D3, Refusal::FollowSuit},
      {"either club may follow", 1, 0, 0, 0, -1, 3, Spade, {0, C7}, {C5, CJ, D3}, CJ, Refusal::None},
      {"without the rule the ura jack follows", 1, 0, 0, 0, 0, 3, Spade, {0, C7}, {CJ, D3}, D3, Refusal::FollowSuit},
      {"no trump lead in the first trick", 1, 0, 0, 1, 0, 1, Spade, {}, {S5, H5}, S5, Refusal::FirstTrickTrump},
      {"a side suit may lead", 1, 0, 0, 1, 0, 1, Spade, {}, {S5, H5}, H5, Refusal::None},
      {"the joker would request trump", 1, 1, 0, 1, 0, 1, Spade, {}, {S5, H5, 53}, 53, Refusal::FirstTrickTrump},
      {"the joker may request another suit", 1, 1, 1, 1, 0, 1, Spade, {}, {S5, H5, 53}, 53, Refusal::None},
      {"only trumps and a trump-request joker: trump", 1, 1, 0, 1, 0, 1, Spade, {}, {S5, CardOf(Spade, 9), 53}, S5,
       Refusal::None},
      {"only trumps and a trump-request joker: joker", 1, 1, 0, 1, 0, 1, Spade, {}, {S5, CardOf(Spade, 9), 53}, 53,
       Refusal::None},
      {"trump lead allowed after the first trick", 1, 0, 0, 1, 0, 2, Spade, {}, {S5, H5}, S5, Refusal::None},
      {"a led spade three demands the joker", 1, 1, 8, 0, 0, 4, Heart, {0, CardOf(Spade, 3)}, {H5, 53}, H5,
       Refusal::JokerDemanded},
      {"the demanded joker", 1, 1, 8, 0, 0, 4, Heart, {0, CardOf(Spade, 3)}, {H5, 53}, 53, Refusal::None},
  };
  for (const Case& c : cases) {
    // A new table for each case keeps one case's rule switches out of the next.
    SeatedTable st;
    Table& t = st.table;
    t.Mode = static_cast<i16>(c.mode);
    t.Joker = static_cast<i16>(c.joker);
    t.JokerPass = static_cast<i16>(c.jokerPass);
    t.DISABLERequest = static_cast<i16>(c.disable);
    t.UraJackHiden = static_cast<i16>(c.uraHidden);
    HumanToPlay(t, c.trick, c.trump, c.played, c.hand);
    // Asks for the verdict without a click, so nothing is played and the reason itself can be
    // compared.
    EXPECT_EQ(HumanRefusal(t, SlotOf(t, c.card)), c.expected) << c.what;
  }
}

TEST(HumanPlay, RefusalMessages) {
  struct Case { int disable, jokerPass, trick; std::array<int, 5> played; std::vector<int> hand; const char* text; };
  for (const Case& c : {Case{1, 0, 1, {}, {S5, H5}, "1巡目では、\r切り札請求は出来ません。"},
                        Case{0, 8, 4, {0, CardOf(Spade, 3)}, {H5, 53}, "ジョーカーを出してください。"}}) {
    SeatedTable st;
    Table& t = st.table;
    t.Joker = 1;
    t.JokerPass = static_cast<i16>(c.jokerPass);
    t.DISABLERequest = static_cast<i16>(c.disable);
    // S5 has to be trump for the first-trick refusal; the joker demand is set up with hearts as
    // trump, as in the table of cases above.
    HumanToPlay(t, c.trick, c.disable ? Spade : Heart, c.played, c.hand);
    // Slot 1 holds the refused card in both cases, S5 or H5.
    imgCard_Click(t, 1);
    EXPECT_EQ(st.view.Caption(Ctl::lblMsg), c.text);
    EXPECT_EQ(t.AwaitingHumanCard, True);
    EXPECT_EQ(t.Player[5].PlayedCard, NoCard);
  }
}

TEST(HumanPlay, ClicksOutsideTheHumansTurnAreIgnored) {
  SeatedTable st;
  Table& t = st.table;
  HumanToPlay(t, 3, Spade, {0, CardOf(Heart, 9)}, {H5, C7});
  // Each guard is tried alone, with H5, which follows the led heart: nothing but the guard can
  // stop the click.
  t.AwaitingHumanCard = False;
  imgCard_Click(t, 1);
  t.AwaitingHumanCard = True;
  t.GameStopped = True;
  imgCard_Click(t, 1);
  t.GameStopped = False;
  // Slot 3 is empty in a hand of two; the other numbers lie outside 1..10 and must be turned away
  // before the hand is indexed.
  for (int bad : {0, 3, 11, -4, 99}) imgCard_Click(t, bad);  // no card there
  EXPECT_EQ(t.Player[5].Hand[1], H5);
  EXPECT_EQ(t.AwaitingHumanCard, True);
  EXPECT_TRUE(st.events.Of("play").empty());
}

TEST(HumanPlay, ChatModeBreachIsNotedAndCostsFourPoints) {
  LastCard lc;
  Table& t = lc.table;
  t.Mode = 2;
  // Four cards are down in trick 10, so the human's card completes the game. C7 is a breach
  // because H5 could have followed.
  HumanToPlay(t, 10, Spade, {0, CardOf(Heart, 9), CardOf(Heart, 3), CardOf(Heart, 4), CardOf(Heart, 6)}, {H5, C7});
  imgCard_Click(t, 2);
  // The state is the suit that was not followed, 2 for hearts. Being the only revoke event, it
  // also shows that the breach was not found out in this trick.
  EXPECT_EQ(lc.events.Of("revoke"), (std::vector<std::string>{"{\"ev\":\"revoke\",\"game\":1,\"act\":\"noted\",\"state\":2}"}));
  ASSERT_EQ(lc.events.Of("score").size(), 1u);
  // Nobody won a picture card: the Vordane without an aide lost (-2, +1 each); the breach costs
  // the human 4 points and gives each computer seat one.
  EXPECT_NE(lc.events.Of("score")[0].find("\"points\":[-1,2,2,2,-3]"), std::string::npos) << lc.events.Of("score")[0];
}

TEST(HumanPlay, TheNoticedBreachConfiscatesTheWonCards) {
  LastCard lc;
  Table& t = lc.table;
  t.Mode = 2;
  HumanToPlay(t, 10, Spade, {0, CardOf(Heart, 9), CardOf(Heart, 3), CardOf(Heart, 4), CardOf(Heart, 6)}, {H2});
  // A breach in hearts is already noted; playing H2 now proves that the human held one. The state
  // then moves from 2 to 10, the suit plus 8.
  t.HumanRevoke = Heart;
  t.Player[5].GotCards[1] = 13;
  t.Player[5].GotCards[2] = 27;
  // Starts at -1 so that an event that never came cannot pass for an empty pile.
  int gotWhenConfiscated = -1;
  struct Watch : EventObserver {
    Table* t;
    int* got;
    void OnEvent(std::string_view name, std::initializer_list<EventField>) override {
      // Counts at the moment of the event: a check after the click could not tell the confiscation
      // from the clearing by the result box.
      if (name == "revoke") *got = GotCount(*t, 5);
    }
  } watch;
  watch.t = &t;
  watch.got = &gotWhenConfiscated;
  t.observers.push_back(&watch);
  imgCard_Click(t, 1);
  EXPECT_EQ(lc.events.Of("revoke"),
            (std::vector<std::string>{"{\"ev\":\"revoke\",\"game\":1,\"act\":\"confiscate\",\"state\":10}"}));
  EXPECT_EQ(gotWhenConfiscated, 0);
  // The caption history shows the two cards leaving one at a time: the count falls to 1, then to
  // 0.
  const auto counts = lc.view.Captions(Ctl::lblGetCard, 5);
  EXPECT_EQ(std::vector<std::string>(counts.begin(), counts.begin() + 3), (std::vector<std::string>{"1", "0", "0"}));
  const auto msgs = lc.view.Captions(Ctl::lblMsg);
  EXPECT_NE(std::find(msgs.begin(), msgs.end(), "カード没収！"), msgs.end());
  // The narrator says it: the face shown just before is the program icon.
  const auto& log = lc.view.log;
  const auto said = std::find(log.begin(), log.end(), "lblMsg(0).Caption = カード没収！");
  ASSERT_NE(said, log.end());
  // The reverse iterator made from `said` starts at the entry before it, so this finds the latest
  // face shown ahead of the message.
  const auto face = std::find_if(std::make_reverse_iterator(said), log.rend(),
                                 [](const std::string& l) { return l.rfind("imgFace(0).Picture", 0) == 0; });
  ASSERT_NE(face, log.rend());
  EXPECT_EQ(*face, "imgFace(0).Picture = icon");
  EXPECT_EQ(lc.host.beeps, 1);
  ASSERT_EQ(lc.events.Of("trick").size(), 1u);  // the game went on
}

TEST(HumanPlay, WithoutWonCardsNothingIsConfiscated) {
  LastCard lc;
  Table& t = lc.table;
  t.Mode = 2;
  HumanToPlay(t, 10, Spade, {0, CardOf(Heart, 9), CardOf(Heart, 3), CardOf(Heart, 4), CardOf(Heart, 6)}, {H2});
  t.HumanRevoke = Heart;
  imgCard_Click(t, 1);
  const auto msgs = lc.view.Captions(Ctl::lblMsg);
  EXPECT_EQ(std::find(msgs.begin(), msgs.end(), "カード没収！"), msgs.end());
  // With no pile to count down, the first caption is already 0.
  EXPECT_EQ(lc.view.Captions(Ctl::lblGetCard, 5).front(), "0");
  EXPECT_EQ(lc.events.Of("revoke").size(), 1u);
}

TEST(HumanPlay, ASecondBreachEndsTheGame) {
  LastCard lc;
  Table& t = lc.table;
  t.Mode = 2;
  HumanToPlay(t, 6, Spade, {0, CardOf(Heart, 9), 0, 0, 0}, {H2, C7});
  t.HumanRevoke = Club;  // noted earlier, not yet found out
  imgCard_Click(t, 2);   // fails to follow hearts again: noted as hearts + 4
  // C7 is a club, the very suit noted before, yet the new breach takes precedence: hearts is 2, so
  // the state becomes 6 and the club is no longer kept.
  EXPECT_EQ(t.HumanRevoke, Heart + 4);
  // Later the human plays a heart: the characters end the game.
  HumanToPlay(t, 8, Spade, {0, CardOf(Heart, 10), 0, 0, 0}, {H2});
  t.HumanRevoke = Heart + 4;
  // Without this the first click's events would be mixed with those of the second.
  lc.events.names.clear();
  lc.events.lines.clear();
  imgCard_Click(t, 1);
  EXPECT_EQ(lc.events.Of("revoke"), (std::vector<std::string>{"{\"ev\":\"revoke\",\"game\":1,\"act\":\"quit\",\"state\":6}"}));
  EXPECT_EQ(t.GameStopped, True);
  EXPECT_TRUE(t.Player[1].Name.empty());
  // The game is broken off before the trick is gathered, so there is nothing to score either.
  EXPECT_TRUE(lc.events.Of("trick").empty());
  EXPECT_TRUE(lc.events.Of("score").empty());
}

TEST(HumanPlay, ExchangeClicksRaiseAndLower) {
  SeatedTable st;
  Table& t = st.table;
  t.GameStopped = False;
  // Trick 0 is the exchange, where a click moves the card by 120 and plays nothing. Slot 12 is
  // valid here, unlike during a trick.
  t.TrickNo = 0;
  t.AwaitingHumanCard = True;
  st.view.Move(Ctl::imgCard, 12, 6000, 4200);
  imgCard_Click(t, 12);
  EXPECT_EQ(st.view.Top(Ctl::imgCard, 12), 4080);
  imgCard_Click(t, 12);
  EXPECT_EQ(st.view.Top(Ctl::imgCard, 12), 4200);
  EXPECT_EQ(t.AwaitingHumanCard, True);
  imgCard_Click(t, 14);  // no such card
}

TEST(HumanPlay, ThePointerRaisesOneCard) {
  SeatedTable st;
  Table& t = st.table;
  HumanToPlay(t, 3, Spade, {0, CardOf(Heart, 9)}, {H5, C7, D3});
  for (int k = 1; k <= 3; ++k) st.view.Move(Ctl::imgCard, k, 3000 + 270 * (k - 1), 4200);
  // A card raised by 130 would slip from under a pointer in its bottom 130 units, so hovering
  // there must not raise it.
  imgCard_MouseMove(t, 2, 0, 0, 100, 1350 - 130);  // over the bottom strip: nothing
  EXPECT_EQ(st.view.Top(Ctl::imgCard, 2), 4200);
  imgCard_MouseMove(t, 2, 0, 0, 100, 500);
  EXPECT_EQ(st.view.Top(Ctl::imgCard, 2), 4070);
  EXPECT_EQ(t.RaisedCard, 2);
  // With the log emptied, the next move over the same card shows that it causes no further
  // drawing.
  st.view.Clear();
  imgCard_MouseMove(t, 2, 0, 0, 100, 400);
  EXPECT_TRUE(st.view.log.empty());
  imgCard_MouseMove(t, 3, 0, 0, 100, 400);
  EXPECT_EQ(st.view.Top(Ctl::imgCard, 2), 4200);
  EXPECT_EQ(st.view.Top(Ctl::imgCard, 3), 4070);
  // In the exchange, raising belongs to the clicks, so the pointer changes nothing and RaisedCard
  // stays 3.
  t.TrickNo = 0;
  imgCard_MouseMove(t, 1, 0, 0, 100, 400);
  EXPECT_EQ(t.RaisedCard, 3);
}

}  // namespace
}  // namespace dw
