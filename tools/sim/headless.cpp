/*
 * Stands in for the window and the settings of a table: message boxes turn into events and are
 * answered with Ok at once, bid dialogs go to the attached player, and settings live in nested
 * maps. Before Attach, texts are dropped and a bid dialog gets a default result.
 */
#include "tools/sim/headless.h"

#include "game/game_transcript.h"

namespace dw {

// Without dw:: the name would find this member, which hides the free function.
void HeadlessView::ReportViewChange(Ctl c, int i) { dw::ReportViewChange(*table_, c, i, Prop::Caption); }

MsgBoxResult HeadlessView::MsgBox(std::string_view text, MsgBoxStyle, std::string_view title) {
  if (table_) ReportMessageBox(*table_, title, text);
  return MsgBoxResult::Ok;
}

BidDialogResult HeadlessView::ShowBidDialog(BidDialogMode mode, int disabledMark) {
  return table_ && player_ ? player_->AnswerBidDialog(*table_, mode, disabledMark) : BidDialogResult{};
}

// A missing section or key gives def and stores nothing.
std::string SimStore::GetSetting(std::string_view section, std::string_view key, std::string_view def) {
  const auto s = sections_.find(section);
  if (s == sections_.end()) return std::string(def);
  const auto k = s->second.find(key);
  return k == s->second.end() ? std::string(def) : k->second;
}

void SimStore::SaveSetting(std::string_view section, std::string_view key, std::string_view value) {
  auto s = sections_.find(section);
  if (s == sections_.end()) s = sections_.emplace(std::string(section), std::map<std::string, std::string, std::less<>>{}).first;
  auto k = s->second.find(key);
  if (k == s->second.end()) s->second.emplace(std::string(key), std::string(value));
  else k->second.assign(value);
}

void SimStore::DeleteSetting(std::string_view section) {
  const auto s = sections_.find(section);
  if (s != sections_.end()) sections_.erase(s);
}

}  // namespace dw
