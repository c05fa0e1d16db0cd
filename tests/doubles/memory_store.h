// A settings store held in memory.
#pragma once

#include <map>
#include <string>

#include "core/store.h"

namespace dw {

// Tests can look into the sections directly or fill them without going through SaveSetting.
class MemoryStore : public Store {
 public:
  std::string GetSetting(std::string_view section, std::string_view key, std::string_view def) override;
  void SaveSetting(std::string_view section, std::string_view key, std::string_view value) override;
  void DeleteSetting(std::string_view section) override;

  bool Has(std::string_view section, std::string_view key) const;
  // Counts calls of SaveSetting, also those that store the same value again; deletions are not
  // counted.
  int writes = 0;
  std::map<std::string, std::map<std::string, std::string>, std::less<>> sections;
};

}  // namespace dw
