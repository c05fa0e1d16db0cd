// The sequencer command strings the game sends, taken apart by a small interpreter of our own.
// These are understood, keywords in any case:
//   OPEN <file> TYPE SEQUENCER ALIAS <alias>   (the file may be quoted and may contain blanks)
//   PLAY <alias> [FROM <position>]
//   STATUS <alias> MODE
//   CLOSE <alias>
// Anything else is Unknown. A file name is only ever a path to open, never anything run.
#pragma once

#include <string>
#include <string_view>

namespace dw {

struct MciCommand {
  enum class Verb { Unknown, Open, Play, Status, Close };
  Verb verb = Verb::Unknown;
  std::string alias;
  std::string file;  // OPEN
  long from = 0;     // PLAY, in milliseconds
};

MciCommand ParseMciCommand(std::string_view command);

// Whether two aliases name the same device (aliases are not case-sensitive).
bool SameAlias(std::string_view a, std::string_view b);

}  // namespace dw
