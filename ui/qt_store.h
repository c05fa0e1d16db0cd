// The settings store of the Qt program: an INI file in the per-user configuration folder
// (~/.config/Vordane.ini), written through at once so that nothing is lost on a crash.
//
// Section and key names are escaped ('%', '/' and '\' as %25, %2F, %5C) so that a player's name can
// never reach into another section. A file that does not parse is kept aside as Vordane.ini.damaged
// before it is first written, and reads as empty (every value its default).
#pragma once

#include <QSettings>
#include <memory>

#include "core/store.h"

namespace dw {

class QtStore : public Store {
 public:
  QtStore();
  // A store in the given file, for tests.
  explicit QtStore(const QString& file);

  std::string GetSetting(std::string_view section, std::string_view key, std::string_view def) override;
  void SaveSetting(std::string_view section, std::string_view key, std::string_view value) override;
  void DeleteSetting(std::string_view section) override;

  QString fileName() const { return settings_->fileName(); }

 private:
  void KeepDamagedFile();
  std::unique_ptr<QSettings> settings_;
  bool damaged_ = false;
};

}  // namespace dw
