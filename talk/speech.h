// Speech and announcements in the message area (imgFace, lblPlName, lblMsg).
//
// The Insert is the text a caller gives to take the place of a line's placeholder ("$Mark",
// "$Name" or "$Aide"): the first "$" and the four characters after it. In chat mode (Mode 2) the
// characters say their catalogue lines; in normal mode SpeakWords says nothing and Announce shows
// a plain text. Every shown line stays for a pause that grows with its length in characters.
#pragma once

#include <string>
#include <string_view>

#include "core/table.h"
#include "talk/situation.h"

namespace dw {

// The seat's character says its line for the situation, then a pause; nothing unless Mode is 2.
void SpeakWords(Table& t, int seat, int situation, std::string_view insert);
// The announcement's line composed, said and paused after (Announce without its shortcut).
void SayAnnouncement(Table& t, int seat, int selfSituation, int otherSituation, std::string_view insert);
// Whether anyone reads a line said: the view shows the message or an observer hears what is said.
inline bool LineRead(const Table& t) { return t.view.Reads(Ctl::lblMsg, Prop::Caption) || t.Wants("say"); }

// An announcement about a seat: in chat mode a talkative character says it, in normal mode the
// plain text is shown.
inline void Announce(Table& t, int seat, int selfSituation, int otherSituation, std::string_view insert) {
  // Normal mode's line of a turn or a taker is there to be read, and its caller pauses on its own:
  // with nobody reading it, nothing is composed (inline: the play loop announces every turn).
  if (t.Mode == 1 && (otherSituation == SitNextTurn || otherSituation == SitTheyTake) && !LineRead(t)) {
    t.host.DoEvents();
    return;
  }
  SayAnnouncement(t, seat, selfSituation, otherSituation, insert);
}

// The line with the Insert in place of the first "$" and the four characters after it; a line
// without "$" is returned unchanged.
std::string PlaceInsert(std::string_view line, std::string_view insert);

}  // namespace dw
