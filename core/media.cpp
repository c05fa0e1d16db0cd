/*
 * Answers sequencer commands without a device: "stopped" for status queries, otherwise empty text.
 */
#include "core/media.h"

namespace dw {

std::string SilentMedia::SendCommand(std::string_view command) {
  if (command.starts_with("STATUS")) return "stopped";
  return {};
}

}  // namespace dw
