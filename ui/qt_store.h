// The settings store of the Qt program: an INI file in the per-user configuration folder
// (~/.config/Vordane.ini), in the format of Qt's INI settings.
//
// Every write reaches the file at once, and whole: the file is written anew beside the old one and
// put in its place (QSaveFile), so a program killed in the middle leaves the file as it was before
// that write. A batch of writes (the end of a series) is written as one. Another program's change
// to the file since it was read is merged in before writing, under the lock file QSettings uses.
//
// Section and key names are escaped ('%', '/' and '\' as %25, %2F, %5C) so that a player's name can
// never reach into another section. The file is read by the store's own reader, never by QSettings,
// which would take a damaged "@Variant(...)" value for a serialized object. A file that does not
// read whole is kept aside as Vordane.ini.damaged before anything is written, and what it holds
// that reads soundly is kept. A file that cannot be read at all (a folder, no permission, far too
// large) is left untouched: the store then keeps this run's values in memory only.
#pragma once

#include <QString>
#include <sys/stat.h>
#include <sys/types.h>
#include <vector>

#include "core/store.h"
#include "ui/ini_file.h"

namespace dw {

class QtStore : public Store {
 public:
  // What the store found when it first read its file.
  enum class Condition {
    Sound,       // read whole (or there was no file yet)
    Damaged,     // parts could not be read; the file is kept aside as .damaged
    Unreadable,  // not read at all and never written
    ReadOnly,    // read, but it or its folder cannot be written
  };

  QtStore();
  // A store in the given file, for tests.
  explicit QtStore(const QString& file);
  ~QtStore() override;

  std::string GetSetting(std::string_view section, std::string_view key, std::string_view def) override;
  void SaveSetting(std::string_view section, std::string_view key, std::string_view value) override;
  void DeleteSetting(std::string_view section) override;
  void BeginBatch() override;
  void EndBatch() override;

  QString fileName() const { return file_; }
  Condition condition() const { return condition_; }
  // What the player is told when the program starts, or empty when all is well.
  QString StartMessage() const;
  // Nothing waits to be written (a write that failed is tried again with the next one).
  bool Written() const { return pending_.empty(); }

  // Files larger than this are not settings files of this program.
  static constexpr qint64 MaxFileSize = 8 * 1024 * 1024;

 private:
  struct Stamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long mtimeNs = 0;
    bool operator==(const Stamp&) const = default;
  };
  struct Change {
    bool removeSection = false;
    QString section, key, value;
  };
  enum class ReadResult { Read, Damaged, Unreadable };

  void Open();
  ReadResult ReadFile();
  bool KeepAside(const QByteArray& bytes);
  void Refresh();
  void Write();
  static Stamp StampOf(const struct stat& st);
  Stamp StampOfFile() const;
  bool Writable() const;

  QString file_;
  Condition condition_ = Condition::Sound;
  bool memoryOnly_ = false;
  int batch_ = 0;
  Stamp stamp_;
  ini::Contents disk_;          // the file as last read or written
  std::vector<Change> pending_;  // this run's changes not yet in the file
};

}  // namespace dw
