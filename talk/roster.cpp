/*
 * Answers for a character's traits from one table and for its names and profile from the
 * catalogue. The choice of talkers ranks seats 1 to 4 by those traits, after the opening scene has
 * had its chance to quiet two characters.
 */
#include "talk/roster.h"

#include <algorithm>
#include <array>

#include "talk/catalogue.h"
#include "talk/scenes.h"

namespace dw {

namespace {

struct Traits {
  int chattiness;
  PlayPath path;
  bool volunteers;
};

// The index is the CpNo, so the order of rows matters; row 0 also serves numbers outside the
// roster.
constexpr std::array<Traits, CharacterCount + 1> kTraits{{
    {0, PathNone, false},  // nobody
    {3, PathA, false},     // 1 Pelk
    {5, PathB, true},      // 2 Tuzo
    {3, PathA, false},     // 3 Nimsa
    {4, PathA, true},      // 4 Vesk
    {6, PathB, true},      // 5 Lorb
    {5, PathB, true},      // 6 Mizzet
    {7, Path7, false},     // 7 Korrin
    {3, PathA, false},     // 8 Hobbet
    {2, Path9, false},     // 9 Quarn
    {7, PathB, false},     // 10 Sorvel
    {4, Path11, false},    // 11 Ellu
}};

const Traits& Of(int cpNo) { return kTraits[cpNo >= 1 && cpNo <= CharacterCount ? cpNo : 0]; }

// The level of the quieted characters after the game-start scene.
constexpr int QuietedLevel = 3;

}  // namespace

int Chattiness(int cpNo) { return Of(cpNo).chattiness; }
PlayPath PlayPathOf(int cpNo) { return Of(cpNo).path; }
bool VolunteersInSecondRound(int cpNo) { return Of(cpNo).volunteers; }

std::string FullName(Table& t, int cpNo) { return GetWords(t, cpNo, SitFullName); }
std::string ShortName(Table& t, int cpNo) { return GetWords(t, cpNo, SitShortName); }
std::string Profile(Table& t, int cpNo) { return GetWords(t, cpNo, SitProfile); }

Picture CharacterFace(int cpNo) {
  if (cpNo < 1 || cpNo > CharacterCount) return Picture::None();
  return {Picture::Kind::CharacterFace, cpNo, {}};
}

void ChooseTalkative(Table& t) {
  std::array<int, 5> level{};  // seats 1..4
  for (int seat = 1; seat <= 4; ++seat) {
    t.Player[seat].Talkative = False;
    level[seat] = Chattiness(t.Player[seat].CpNo);
  }
  if (SceneGameStart(t)) {
    if (t.GameStopped) return;  // stopped during the scene: the cleared table has nobody to talk
    for (int seat = 1; seat <= 4; ++seat)
      if (t.Player[seat].CpNo == 7 || t.Player[seat].CpNo == 10) level[seat] = QuietedLevel;
  }
  // Taken after the quieting, which can therefore shift the threshold. Characters 7, 10, 9 and 5
  // have levels 7, 7, 2 and 6, so all but 9 talk; after the scene the levels are 3, 3, 2 and 6,
  // and only 5 does.
  const int most = *std::max_element(level.begin() + 1, level.end());
  for (int seat = 1; seat <= 4; ++seat)
    if (level[seat] >= most - 1) t.Player[seat].Talkative = True;
}

}  // namespace dw
