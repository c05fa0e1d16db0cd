/*
 * Keeps settings as a map of sections, each a map of keys to text. Lookups go through find, so
 * reading or testing a setting does not create an empty section.
 */
#include "tests/doubles/memory_store.h"

namespace dw {

std::string MemoryStore::GetSetting(std::string_view section, std::string_view key, std::string_view def) {
  auto s = sections.find(section);
  if (s == sections.end()) return std::string(def);
  // The default stands in for a missing key only; a stored empty text is returned as it is.
  auto k = s->second.find(std::string(key));
  return k == s->second.end() ? std::string(def) : k->second;
}

void MemoryStore::SaveSetting(std::string_view section, std::string_view key, std::string_view value) {
  ++writes;
  sections[std::string(section)][std::string(key)] = std::string(value);
}

void MemoryStore::DeleteSetting(std::string_view section) {
  auto s = sections.find(section);
  if (s != sections.end()) sections.erase(s);
}

bool MemoryStore::Has(std::string_view section, std::string_view key) const {
  auto s = sections.find(section);
  return s != sections.end() && s->second.count(std::string(key)) > 0;
}

}  // namespace dw
