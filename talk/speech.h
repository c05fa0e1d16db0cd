// Speech and announcements in the message area.
#pragma once

#include <string_view>

#include "core/table.h"
#include "talk/situation.h"

namespace dw {

// The seat's character says its line for the situation, then a pause; nothing unless Mode is 2.
void SpeakWords(Table& t, int seat, int situation, std::string_view insert);
// An announcement about a seat: in chat mode a talkative character says it, in normal mode the
// plain text is shown.
void Announce(Table& t, int seat, int selfSituation, int otherSituation, std::string_view insert);

}  // namespace dw
