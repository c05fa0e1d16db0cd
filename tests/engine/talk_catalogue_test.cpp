// The dialogue catalogue: every situation's lines, the values read from the table, the lines that
// depend on the partner's character, and Quarn's reveal of the aide card.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "core/text.h"
#include "talk/catalogue.h"
#include "talk/roster.h"
#include "talk/speech.h"
#include "tests/doubles/test_table.h"

namespace dw {
namespace {

// The highest situation number. Loops over the catalogue include it, and the first test also asks
// for one situation beyond each end and expects no line there.
constexpr int LastSituation = 38;

// Every line of every character and situation, also the lines for particular partners: the
// Vordane at seat 1 and the aide at seat 2 take each character of `partners` in turn.
void ForEachLine(Table& t, const std::function<void(int cpNo, int situation, const std::string&)>& fn) {
  // Some lines are built from the human's name: character 0's full and short name are nothing
  // else, so without a name they would be empty.
  t.Player[HumanSeat].Name = "花子";
  t.VordaneSeat = 1;
  t.AideSeat = 2;
  // Characters 2, 7, 8 and 9 are the ones that some line singles out as a partner; 1 stands for
  // everybody else and brings out the ordinary lines. Both seats change together, so a line keyed
  // on the Vordane and one keyed on the aide each meet every partner here.
  for (int partner : {1, 2, 7, 8, 9}) {
    t.Player[1].CpNo = static_cast<i16>(partner);
    t.Player[2].CpNo = static_cast<i16>(partner);
    // The callback sees each character and situation five times, once per partner, and also gets
    // the empty lines. Callers therefore collect into sets or make checks that an empty string
    // passes. The walk includes Quarn's reveal with an aide seated, so it also draws on the
    // table's view.
    for (int cp = 0; cp <= CharacterCount; ++cp)
      for (int sit = 0; sit <= LastSituation; ++sit) fn(cp, sit, GetWords(t, cp, sit));
  }
}

// Counts the characters that have a line in each situation, so a line dropped or added by mistake
// shows up as a wrong number.
TEST(Catalogue, NumberOfCharactersWithALinePerSituation) {
  TestTable tt;
  Table& t = tt.table;
  t.Player[HumanSeat].Name = "花子";
  std::map<int, int> expected;
  // Eleven means characters 1 to 11 all speak and character 0 does not. The seven situations
  // raised to 12 are those where character 0 has a text too.
  for (int sit = 0; sit <= LastSituation; ++sit) expected[sit] = 11;
  for (int sit : {SitProfile, SitFullName, SitShortName, SitDeal, SitNameAide, SitChangeAide, SitRevealAide})
    expected[sit] = 12;
  // Numbers 29 and 35 lie inside the range but have no line for anybody.
  expected[29] = 0;
  expected[35] = 0;
  // Only characters 2, 4, 5 and 6 volunteer; the roster's test holds the trait and these lines
  // together.
  expected[SitVolunteer] = 4;
  for (int sit = -1; sit <= LastSituation + 1; ++sit) {
    int n = 0;
    // Both loops start one below and end one above the valid numbers: GetWords must answer a bad
    // character or situation with an empty string.
    for (int cp = -1; cp <= CharacterCount + 1; ++cp)
      if (!GetWords(t, cp, sit).empty()) ++n;
    EXPECT_EQ(n, expected.count(sit) ? expected[sit] : 0) << "situation " << sit;
  }
}

TEST(Catalogue, MissingEntriesAreEmpty) {
  TestTable tt;
  Table& t = tt.table;
  EXPECT_EQ(GetWords(t, 0, SitPass), "");
  EXPECT_EQ(GetWords(t, 1, SitVolunteer), "");
  EXPECT_EQ(GetWords(t, 5, 29), "");
  EXPECT_EQ(GetWords(t, 5, 35), "");
  EXPECT_EQ(GetWords(t, 3, 39), "");
  EXPECT_EQ(GetWords(t, 12, SitFullName), "");
  EXPECT_EQ(GetWords(t, -1, SitDeal), "");
  EXPECT_EQ(GetWords(t, 0, SitDeal), "カードを配ります。");
  EXPECT_EQ(GetWords(t, 0, SitRevealAide), "・・・・・・");
  EXPECT_EQ(GetWords(t, 0, SitProfile), "・・・・・・・・・。");
}

TEST(Catalogue, OnlyTheSixListedLinesEndInABlank) {
  TestTable tt;
  // A set, because the same line comes round once for each partner.
  std::set<std::pair<int, int>> blankEnded;
  ForEachLine(tt.table, [&](int cp, int sit, const std::string& line) {
    // Either kind of blank counts, the ASCII one and the full-width U+3000. No line may begin with
    // one.
    if (line.ends_with(" ") || line.ends_with("\u3000")) blankEnded.insert({cp, sit});
    EXPECT_FALSE(line.starts_with(" ") || line.starts_with("\u3000")) << cp << "/" << sit;
  });
  const std::set<std::pair<int, int>> listed{{7, SitRevoke},   {7, SitWhoIsAide}, {7, SitRevealAide},
                                             {6, SitVolunteer}, {4, SitPass},      {4, SitForcedStand}};
  // Equality works both ways: a new line with a stray blank at its end fails, and so does a listed
  // line that has lost its blank.
  EXPECT_EQ(blankEnded, listed);

  Table& t = tt.table;
  EXPECT_EQ(GetWords(t, 7, SitRevoke), "You Cannot Have the Mark ! ");
  EXPECT_EQ(GetWords(t, 7, SitWhoIsAide), "Well, Who is the Aide? ");
  EXPECT_EQ(GetWords(t, 7, SitRevealAide), "I am the Aide. ");
  EXPECT_EQ(GetWords(t, 6, SitVolunteer), "\u3084\u3063\u3071\u308a\u7acb\u3064\u3067\uff01\u3000");
  // The full stop before the blank is the half-width U+FF61 here, while the same character's next
  // line has the full-width one. Making them alike would break the match.
  EXPECT_EQ(GetWords(t, 4, SitPass), "ははは、\r立てそうにないですねー\uff61 ");
  EXPECT_EQ(GetWords(t, 4, SitForcedStand), "ははは、\r私が立つ羽目のようですねー。 ");
}

// Full-width and half-width forms that are easy to mix up, written out by code point.
TEST(Catalogue, WidthOfTrickyCharacters) {
  TestTable tt;
  Table& t = tt.table;
  struct Case { int cp, sit; std::string line; };
  // The comparison is byte for byte, so look-alikes count as different: characters 7, 1 and 11 use
  // the ASCII question mark, character 6 the full-width U+FF1F. $Mark and $Name stay in the
  // expected text because GetWords leaves them for PlaceInsert to fill.
  const Case cases[] = {
      {7, SitObjectTrump, "$Mark?\u3000Oh, No !"},
      {6, SitRevoke, "$Mark?\u3000切れてたんと違う\uff1f"},
      {1, SitRevoke, "$Markは切れてたわよね?"},
      {11, SitObjectTrump, "$Markって言った?"},
      {2, SitObjectTrump, "\uff14番目にいいマークだね。"},
      {8, SitWarning, "2度とするなよ！"},
      {5, SitScold, "最低っ！\u3000最悪っ！"},
      {6, SitAideRetort, "は？\u3000何言うとん。"},
      {5, SitForcedStand, "$Markっ！\u3000私が立つのねっ。"},
      {9, SitOverrule, "\u30fb\u30fb\u30fb\u30fb\u30fb\u30fb\u30fb\u30fb\u30fb黙れ！"},
      {9, SitObjectTrump, "\u30fb\u30fb\u30fb\u30fb\u30fb\uff08不満らしい。\uff09"},
      {2, SitUrgeStand, "誰も立たないとゲームにならない。$Name、本当に立たない？"},
      {7, SitQuit, "Well,we Stop Playing !"},
      {8, SitNextTurn, "$Name、早く行けよ"},
      {3, SitITake, "私が取ります"},
      {10, SitMyTurn, "Sorvelらん行きまーす。"},
      {2, SitRevealAide, "ジャジャジャーン\u266a\rTuzoでした。"},
      {9, SitLostEarly, "・・・・・・。（悲しんでいるようだ。）"},
      {11, SitProfile, "Ellu\rVordane大好き。"},
      {2, SitProfile, "Tuzo\r\u300c鶏仮面\u300dをかぶっている。"},
  };
  for (const Case& c : cases) EXPECT_EQ(GetWords(t, c.cp, c.sit), c.line) << c.cp << "/" << c.sit;
}

TEST(Catalogue, PlaceholdersMatchWhatTheSituationInserts) {
  TestTable tt;
  // The one placeholder each situation may use. A situation missing from this map may have none at
  // all.
  std::map<int, std::string> word;
  for (int sit : {SitObjectTrump, SitOverrule, SitRevoke, SitStand, SitChangeTrump, SitRequest, SitForcedStand})
    word[sit] = "$Mark";
  for (int sit : {SitNextTurn, SitTheyTake, SitAskStand, SitBlameAide, SitAideBoast, SitThankAide, SitBlameVordane,
                  SitPoked, SitGoodPair, SitUrgeStand})
    word[sit] = "$Name";
  for (int sit : {SitNameAide, SitChangeAide}) word[sit] = "$Aide";
  ForEachLine(tt.table, [&](int cp, int sit, const std::string& line) {
    const std::size_t at = line.find('$');
    // A line need not use its placeholder; only those that contain a dollar sign are checked.
    if (at == std::string::npos) return;
    // This assertion leaves only the lambda, so the walk goes on to the next line. It also has to
    // come before word[sit], which would add an empty entry for an unknown situation.
    ASSERT_TRUE(word.count(sit)) << cp << "/" << sit << " " << line;
    // All three placeholders are five bytes long, the dollar sign included, so one length serves
    // for the comparison.
    EXPECT_EQ(line.substr(at, 5), word[sit]) << cp << "/" << sit;
    // A line holds at most one placeholder.
    EXPECT_EQ(line.find('$', at + 1), std::string::npos) << cp << "/" << sit;
  });
}

TEST(Catalogue, LinesFitTwoRowsAndHaveNoUnfilledValues) {
  TestTable tt;
  ForEachLine(tt.table, [&](int cp, int sit, const std::string& line) {
    int breaks = 0;
    for (char c : line) {
      // A carriage return is the row break, so one of them makes two rows. A line feed is refused
      // as a break.
      if (c == '\r') ++breaks;
      EXPECT_FALSE(c == '\n' || c == '{' || c == '}' || c == '"' || c == '\\') << cp << "/" << sit;
    }
    EXPECT_LE(breaks, 1) << cp << "/" << sit;
    // A break at the very end would leave the second row empty.
    EXPECT_FALSE(line.ends_with("\r")) << cp << "/" << sit;
  });
}

TEST(Catalogue, Character7SpeaksEnglish) {
  TestTable tt;
  ForEachLine(tt.table, [&](int cp, int sit, const std::string& line) {
    // The profile is exempt from the ASCII rule.
    if (cp != 7 || sit == SitProfile) return;
    std::string rest = line;
    // The full-width blank is the one non-ASCII character allowed. It takes three bytes in UTF-8,
    // hence the 3, and each pass removes one until none is left.
    for (std::size_t at; (at = rest.find("\u3000")) != std::string::npos;) rest.erase(at, 3);
    // The byte must be unsigned: where char is signed, bytes from 0x80 up would be negative and
    // pass the check.
    for (unsigned char c : rest) EXPECT_LT(c, 0x80) << sit << " " << line;
  });
}

TEST(Catalogue, ValuesReadFromTheTable) {
  TestTable tt;
  Table& t = tt.table;
  // With 13 declared, lines about standing in the Vordane's place speak of 14, one more, while
  // those that repeat the declaration say 13. Both kinds occur under SitDropOut: characters 2 and
  // 8 say 14, character 6 says 13.
  t.DeclaredCount = 13;
  t.Trump = Heart;
  t.Player[HumanSeat].Name = "花子";
  // Quarn is the Vordane at seat 3, so the drop-out lines of characters 4 and 5 name him.
  t.Player[3].CpNo = 9;
  t.VordaneSeat = 3;
  t.AideCardText = "ハートのA";
  EXPECT_EQ(GetWords(t, 1, SitOverrule), "そう思うなら14枚で\r立ってみなさいよ。");
  EXPECT_EQ(GetWords(t, 7, SitStand), "$Mark ! I'll Get 13 Cards !");
  EXPECT_EQ(GetWords(t, 3, SitStand), "$Markが切り札、13枚で立つわ。");
  EXPECT_EQ(GetWords(t, 2, SitDropOut), "ちょっと14枚では立てないな・・・。");
  EXPECT_EQ(GetWords(t, 6, SitDropOut), "13枚？\u3000ふざけとる。");
  EXPECT_EQ(GetWords(t, 8, SitDropOut), "14枚では無理だな。");
  EXPECT_EQ(GetWords(t, 4, SitDropOut), "ははは、\rQuarnさんに譲りましょう。");
  EXPECT_EQ(GetWords(t, 5, SitDropOut), "Quarnのせいで立てないわっ！");
  EXPECT_EQ(GetWords(t, 4, SitQuit), "花子さん、\rまた今度お会いしましょう。");
  EXPECT_EQ(GetWords(t, 0, SitFullName), "花子");
  EXPECT_EQ(GetWords(t, 0, SitShortName), "花子");
  EXPECT_EQ(GetWords(t, 9, SitRevealAide), "・・・・・・・（静かにハートのAの札を提示した。）");
  EXPECT_EQ(GetWords(t, 6, SitOverrule), "$Markってったら\rハートやの！");
  // This line has the suit twice: GetWords writes the second from the table's trump, and
  // PlaceInsert fills the first.
  EXPECT_EQ(PlaceInsert(GetWords(t, 6, SitOverrule), "ハート"), "ハートってったら\rハートやの！");

  t.VordaneSeat = HumanSeat;  // the human as Vordane goes by its name
  EXPECT_EQ(GetWords(t, 5, SitDropOut), "花子のせいで立てないわっ！");
  t.DeclaredCount = 9;
  EXPECT_EQ(GetWords(t, 11, SitStand), "$Markで9枚。");
}

TEST(Catalogue, LinesThatDependOnThePartner) {
  struct Case { int sit, cp, partner; std::string line; };
  // For each speaker with special answers the rows give those partners and at least one other, who
  // gets the ordinary line. Character 10, for example, has its own reply to 7, 8 and 9, and the
  // same one for 11 or an empty seat.
  const Case cases[] = {
      {SitAideRetort, 1, 7, "ふーん、「副官であるべきではなかった」って言ったのね。"},
      {SitAideRetort, 1, 2, "お生憎様、後の祭りよ！"},
      {SitAideRetort, 3, 2, "Tuzoには言われたくないわ。"},
      {SitAideRetort, 3, 7, "何か文句ある？"},
      {SitAideRetort, 6, 9, "は？　何言いたいん。"},
      {SitAideRetort, 6, 0, "は？　何言うとん。"},
      {SitAideRetort, 8, 9, "Quarn、何か言いたそうだな？"},
      {SitAideRetort, 8, 10, "何か言ったか？"},
      {SitAideRetort, 10, 7, "な、何て言ったのぉ？？？？"},
      {SitAideRetort, 10, 8, "わー、Hobbetが怒ってるよぉ。"},
      {SitAideRetort, 10, 9, "Quarn君がにらむよぉ。"},
      {SitAideRetort, 10, 11, "んー、そうだねぇ。"},
      {SitAideRetort, 11, 9, "Quarn、もしかして怒ってる？"},
      {SitAideRetort, 11, 1, "そう言われてもね・・・。"},
      {SitAideRetort, 2, 7, "この次はTuzoにお任せ！"},
      {SitVordaneRetort, 1, 7, "ふーん、「Vordaneになるべきではなかった」って言ったのね。"},
      {SitVordaneRetort, 1, 0, "お生憎様、後の祭りよ！"},
      {SitVordaneRetort, 3, 2, "Tuzoには言われたくないわ。"},
      {SitVordaneRetort, 3, 9, "貴方が頑張ってくれれば\r良かったのよ。"},
      {SitVordaneRetort, 6, 9, "は？　何言いたいん。"},
      {SitVordaneRetort, 6, 8, "は？　何言うとん。"},
      {SitVordaneRetort, 8, 9, "Quarn、何か言いたそうだな？"},
      {SitVordaneRetort, 8, 7, "何か言ったか？"},
      {SitVordaneRetort, 10, 7, "な、何て言ったのぉ？？？？"},
      {SitVordaneRetort, 10, 8, "わー、Hobbetが怒ってるよぉ。"},
      {SitVordaneRetort, 10, 9, "Quarn君がにらむよぉ。"},
      {SitVordaneRetort, 10, 0, "んー、そうだねぇ。"},
      {SitVordaneRetort, 11, 9, "Quarn、もしかして怒ってる？"},
      {SitVordaneRetort, 11, 8, "そう言われてもね・・・。"},
      {SitGoodPair, 3, 2, "Tuzoと組んでも勝てるのね。"},
      {SitGoodPair, 3, 5, "$Nameと組めてよかったわ。"},
  };
  for (const Case& c : cases) {
    // A fresh table for every row, so no seat or role is left over from the row before.
    TestTable tt;
    Table& t = tt.table;
    // The retort to the Vordane keys on the Vordane, the others on the aide; the partner sits at
    // seat 2 (or nowhere for 0), the speaker at seat 4.
    t.Player[4].CpNo = static_cast<i16>(c.cp);
    t.Player[2].CpNo = static_cast<i16>(c.partner);
    // The speaker holds one role and the partner the other. For the row with 8 and 9, Hobbet is
    // the aide at seat 4 and Quarn the Vordane at seat 2, so Hobbet addresses Quarn. SitGoodPair
    // takes the other branch, with the partner as aide.
    if (c.sit == SitAideRetort) {
      t.VordaneSeat = 2;
      t.AideSeat = 4;
    } else {
      t.VordaneSeat = 4;
      t.AideSeat = 2;
    }
    EXPECT_EQ(GetWords(t, c.cp, c.sit), c.line) << c.sit << " " << c.cp << " to " << c.partner;
  }
}

// The good-pair line looks at the aide's character even when the aide is the one speaking. Nimsa
// as Tuzo's aide therefore finds herself there and says the ordinary line; with the roles
// exchanged she finds Tuzo and names him.
TEST(Catalogue, GoodPairOfNimsaAsTheAideKeysOnItself) {
  TestTable tt;
  Table& t = tt.table;
  t.Player[1].CpNo = 2;
  t.Player[3].CpNo = 3;
  t.VordaneSeat = 1;
  t.AideSeat = 3;
  EXPECT_EQ(GetWords(t, 3, SitGoodPair), "$Nameと組めてよかったわ。");
  t.VordaneSeat = 3;
  t.AideSeat = 1;
  EXPECT_EQ(GetWords(t, 3, SitGoodPair), "Tuzoと組んでも勝てるのね。");
}

// For this one entry GetWords does more than look up text: it shows the aide card at the aide's
// seat and lets time pass before it returns.
TEST(Catalogue, QuarnLaysTheAideCardFaceUpBeforeAnsweringWhoTheAideWas) {
  TestTable tt;
  Table& t = tt.table;
  t.WaitUnit = 0.3f;
  t.Player[2].CpNo = 9;
  t.AideSeat = 2;
  t.AideCard = CardOf(Heart, 1);
  t.AideCardText = "ハートのA";
  // Hidden first, so that finding it visible afterwards proves the reveal showed it.
  tt.view.SetVisible(Ctl::imgThrownCard, 2, false);
  tt.view.Clear();
  const std::string line = GetWords(t, 9, SitRevealAide);
  EXPECT_EQ(line, "・・・・・・・（静かにハートのAの札を提示した。）");
  EXPECT_EQ(tt.view.State(Ctl::imgThrownCard, 2).picture, Picture::OfCard(CardOf(Heart, 1)));
  EXPECT_TRUE(tt.view.Visible(Ctl::imgThrownCard, 2));
  // The pause is three wait units, 0.9 with a unit of 0.3, read from the test host's clock.
  EXPECT_NEAR(tt.host.now(), 3 * 0.3, 1e-6);

  // The joker shows its own picture.
  t.AideCard = JokerCard;
  // Called only for what it draws; the text still names the ace because AideCardText is unchanged.
  GetWords(t, 9, SitRevealAide);
  EXPECT_EQ(tt.view.State(Ctl::imgThrownCard, 2).picture, Picture::OfCard(JokerCard));

  // Nobody else shows anything, and without an aide's seat there is no place to lay it.
  tt.view.Clear();
  const double before = tt.host.now();
  GetWords(t, 4, SitRevealAide);
  GetWords(t, 9, SitWhoIsAide);
  // Seat 0 means there is no aide. The line is still returned, but nothing is drawn and no time
  // passes.
  t.AideSeat = 0;
  EXPECT_EQ(GetWords(t, 9, SitRevealAide), "・・・・・・・（静かにハートのAの札を提示した。）");
  EXPECT_TRUE(tt.view.log.empty());
  EXPECT_EQ(tt.host.now(), before);
}

}  // namespace
}  // namespace dw
