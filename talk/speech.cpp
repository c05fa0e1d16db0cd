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

void Say(Table& t, int seat, int situation, const std::string& line) {
  t.view.SetCaption(Ctl::lblMsg, 0, line);
  if (t.Wants("say"))
    t.Emit("say", EventField{"seat", static_cast<long>(seat)}, EventField{"sit", static_cast<long>(situation)},
         EventField{"text", line});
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

std::string PlainAnnouncement(Table& t, int seat, int otherSituation) {
  const bool human = seat == HumanSeat;
  const std::string& name = t.Player[seat >= 0 && seat <= 5 ? seat : 0].Name;
  switch (otherSituation) {
    case SitNextTurn: return human ? "貴方がカードを出す番です" : name + "がカードを出す番です";
    case SitTheyTake: return human ? "貴方が取ります" : name + "が取ります";
    case SitAskStand:
      ShowSpeaker(t, NarratorSeat);
      return "Vordaneに立候補しますか？\r";
    default: return {};
  }
}

// The suit the card that opened the trick asks for: the joker's request, or the spade 3 calling
// the joker.
std::string RequestNote(const Table& t) {
  const Card opened = t.TrickLeader >= 1 && t.TrickLeader <= 5 ? t.Player[t.TrickLeader].PlayedCard : NoCard;
  if (opened == JokerCard && t.Joker == 1) {
    if (t.JokerPass & 1) return "\r(" + std::string(SuitName(t.LedSuit)) + "請求）";
    return "\r(切り札請求）";
  }
  if (t.UsedCards[JokerCard] == False && (t.JokerPass & 8) && opened == CardOf(Spade, 3))
    return "\r(ジョーカー請求）";
  return {};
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

void Announce(Table& t, int seat, int selfSituation, int otherSituation, std::string_view insert) {
  std::string line;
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
      line = GetWords(t, cpNo, selfSituation);
    } else {
      line = PlaceInsert(GetWords(t, cpNo, otherSituation), insert);
    }
  } else if (t.Mode == 1) {
    line = PlainAnnouncement(t, seat, otherSituation);
  }
  if (otherSituation == SitNextTurn) line += RequestNote(t);
  Say(t, talker, situation, line);
  if (CallerPauses(otherSituation))
    t.host.DoEvents();
  else
    t.host.Pause((static_cast<int>(CharCount(line)) / 2 + 3) * t.WaitUnit);
}

}  // namespace dw
