// The transcript of a series: every event of the game as one JSON object a line (JSON Lines).
//
// A line is {"ev":"<name>", "<field>":<value>, …} with the fields in the order the game reports
// them; numbers are decimal, texts are UTF-8 with quotes, backslashes and control characters
// (the carriage return of a line break among them) escaped. Besides the game's own events the
// table window's texts are reported: "msg" for every caption of lblMsg with the seat whose face is
// shown beside it, "status" for every caption of lblStatus and "box" for every message box.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "core/table.h"

namespace dw {

// A JSON string literal of the text, quotes included.
std::string JsonString(std::string_view text);
std::string JsonLine(std::string_view name, std::initializer_list<EventField> fields);

class TranscriptWriter : public EventObserver {
 public:
  explicit TranscriptWriter(std::ostream& out) : out_(out) {}
  void OnEvent(std::string_view name, std::initializer_list<EventField> fields) override;

 private:
  std::ostream& out_;
};

// The seat whose face and name stand beside the message: 0 for the narrator.
int SpeakerShown(const Table& t);
// Reports a change of the view as "msg" or "status"; call it for every change the view sees.
void ReportViewChange(Table& t, Ctl c, int i, Prop what);
void ReportMessageBox(Table& t, std::string_view title, std::string_view text);

}  // namespace dw
