#include "ui/qt_store.h"

#include <QFile>

namespace dw {

namespace {
QString Escape(std::string_view name) {
  QString s = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  s.replace('%', "%25");
  s.replace('/', "%2F");
  s.replace('\\', "%5C");
  if (s.isEmpty()) s = "%00";
  return s;
}
QString Path(std::string_view section, std::string_view key) { return Escape(section) + '/' + Escape(key); }
}  // namespace

QtStore::QtStore()
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QString::fromUtf8(AppName.data(), AppName.size()))) {
  damaged_ = settings_->status() == QSettings::FormatError;
}

QtStore::QtStore(const QString& file) : settings_(std::make_unique<QSettings>(file, QSettings::IniFormat)) {
  damaged_ = settings_->status() == QSettings::FormatError;
}

void QtStore::KeepDamagedFile() {
  if (!damaged_) return;
  damaged_ = false;
  const QString file = settings_->fileName();
  QFile::remove(file + ".damaged");
  QFile::copy(file, file + ".damaged");
}

std::string QtStore::GetSetting(std::string_view section, std::string_view key, std::string_view def) {
  const QVariant v = settings_->value(Path(section, key));
  if (!v.isValid()) return std::string(def);
  // A hand-edited value with an unquoted comma reads back as a list.
  if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(", ").toStdString();
  return v.toString().toStdString();
}

void QtStore::SaveSetting(std::string_view section, std::string_view key, std::string_view value) {
  KeepDamagedFile();
  settings_->setValue(Path(section, key), QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())));
  settings_->sync();
}

void QtStore::DeleteSetting(std::string_view section) {
  KeepDamagedFile();
  settings_->remove(Escape(section));
  settings_->sync();
}

}  // namespace dw
