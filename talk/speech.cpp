#include "talk/speech.h"

#include "core/text.h"
#include "talk/catalogue.h"

namespace dw {

namespace {

int CpNoOfSeat(const Table& t, int seat) { return seat >= 0 && seat <= 5 ? t.Player[seat].CpNo : 0; }

// Units of WaitUnit a line spoken in the situation stays.
int SpeechUnits(int situation, int length) {
  switch (situation) {
    case SitOverrule: return length / 4 + 3;
    case SitStand:
    case SitPass:
    case SitDropOut: return length / 3 + 5;
    case SitWhoIsAide:
    case SitRevealAide: return length / 2 + 5;
    default: return length / 2 + 3;
  }
}

// Announcements the caller pauses after on its own.
bool CallerPauses(int otherSituation) {
  return otherSituation == SitNextTurn || otherSituation == SitTheyTake || otherSituation == SitAskStand ||
         otherSituation == SitUrgeStand;
}

void Say(Table& t, int seat, int situation, std::string_view line) {
  t.view.SetCaption(Ctl::lblMsg, 0, line);
  if (t.Wants("say"))
    t.Emit("say", EventField{"seat", static_cast<long>(seat)}, EventField{"sit", static_cast<long>(situation)},
           EventField{"text", std::string(line)});
}

bool AnySeatTalkative(const Table& t) {
  for (int seat = 1; seat <= 4; ++seat)
    if (t.Player[seat].Talkative == True) return true;
  return false;
}

int PickTalker(Table& t) {
  int seat;
  do seat = t.host.RandomBelow(4) + 1;
  while (t.Player[seat].Talkative != True);
  return seat;
}

// The narrator's announcement of normal mode, added to the line.
template <typename Text>
void AddPlainAnnouncement(Table& t, int seat, int otherSituation, Text& line) {
  const bool human = seat == HumanSeat;
  const std::string& name = t.Player[seat >= 0 && seat <= 5 ? seat : 0].Name;
  switch (otherSituation) {
    case SitNextTurn:
      line += human ? "貴方" : std::string_view(name);
      line += "がカードを出す番です";
      break;
    case SitTheyTake:
      line += human ? "貴方" : std::string_view(name);
      line += "が取ります";
      break;
    case SitAskStand:
      ShowSpeaker(t, NarratorSeat);
      line += "Vordaneに立候補しますか？\r";
      break;
    default: break;
  }
}

// The suit the card that opened the trick asks for: the joker's request, or the spade 3 calling
// the joker; added to the line.
template <typename Text>
void AddRequestNote(const Table& t, Text& line) {
  const Card opened = t.TrickLeader >= 1 && t.TrickLeader <= 5 ? t.Player[t.TrickLeader].PlayedCard : NoCard;
  if (opened == JokerCard && t.Joker == 1) {
    if (t.JokerPass & 1) {
      line += "\r(";
      line += SuitName(t.LedSuit);
      line += "請求）";
    } else {
      line += "\r(切り札請求）";
    }
  } else if (t.UsedCards[JokerCard] == False && (t.JokerPass & 8) && opened == CardOf(Spade, 3)) {
    line += "\r(ジョーカー請求）";
  }
}

}  // namespace

std::string PlaceInsert(std::string_view line, std::string_view insert) {
  const std::size_t p = InStr(line, "$");
  if (p == 0) return std::string(line);
  return Left(line, p - 1) + std::string(insert) + Mid(line, p + 5);
}

void SpeakWords(Table& t, int seat, int situation, std::string_view insert) {
  if (t.Mode != 2) return;
  ShowSpeaker(t, seat);
  const std::string line = PlaceInsert(GetWords(t, CpNoOfSeat(t, seat), situation), insert);
  Say(t, seat, situation, line);
  t.host.Pause(SpeechUnits(situation, static_cast<int>(CharCount(line))) * t.WaitUnit);
}

void SayAnnouncement(Table& t, int seat, int selfSituation, int otherSituation, std::string_view insert) {
  // Composed on the stack: the play loop announces every turn and every taker.
  ComposedText<256> line;
  int talker = NarratorSeat;
  int situation = otherSituation;
  if (t.Mode == 2) {
    // Nobody is talkative once the table has been cleared: there is nobody to say it.
    if (!AnySeatTalkative(t)) return;
    talker = PickTalker(t);
    ShowSpeaker(t, talker);
    const int cpNo = t.Player[talker].CpNo;
    if (talker == seat) {
      situation = selfSituation;
      line += GetWords(t, cpNo, selfSituation);
    } else {
      line += PlaceInsert(GetWords(t, cpNo, otherSituation), insert);
    }
  } else if (t.Mode == 1) {
    AddPlainAnnouncement(t, seat, otherSituation, line);
  }
  if (otherSituation == SitNextTurn) AddRequestNote(t, line);
  Say(t, talker, situation, line.view());
  if (CallerPauses(otherSituation))
    t.host.DoEvents();
  else
    t.host.Pause((static_cast<int>(CharCount(line.view())) / 2 + 3) * t.WaitUnit);
}


}  // namespace dw
