#include "ui/qt_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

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

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// How long a write waits for another program that holds the settings file's lock.
constexpr int LockWaitMs = 2000;

}  // namespace

QtStore::QtStore()
    : QtStore(QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)).filePath(Q(AppName) + ".ini")) {}

QtStore::QtStore(const QString& file) : file_(file) { Open(); }

QtStore::~QtStore() { Write(); }

void QtStore::Open() {
  switch (ReadFile()) {
    case ReadResult::Read: condition_ = Writable() ? Condition::Sound : Condition::ReadOnly; break;
    case ReadResult::Damaged: condition_ = Condition::Damaged; break;
    case ReadResult::Unreadable: condition_ = Condition::Unreadable; break;
  }
}

QtStore::Stamp QtStore::StampOf(const struct stat& st) {
  return {true, st.st_dev, st.st_ino, st.st_size, static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec};
}

QtStore::Stamp QtStore::StampOfFile() const {
  struct stat st {};
  if (::stat(QFile::encodeName(file_).constData(), &st) != 0) return {};
  return StampOf(st);
}

// Reads the file into disk_. A file that cannot be read leaves disk_ as it was and makes the store
// keep its values in memory from now on; a damaged one is kept aside first, or, when that fails,
// never written either.
QtStore::ReadResult QtStore::ReadFile() {
  const QByteArray path = QFile::encodeName(file_);
  struct stat st {};
  if (::stat(path.constData(), &st) != 0) {
    if (errno != ENOENT) {
      memoryOnly_ = true;
      return ReadResult::Unreadable;
    }
    disk_ = {};
    stamp_ = {};
    return ReadResult::Read;
  }
  // Never open what is not a plain file: a fifo would block the program's start.
  if (!S_ISREG(st.st_mode) || st.st_size > MaxFileSize) {
    memoryOnly_ = true;
    return ReadResult::Unreadable;
  }
  QFile f(file_);
  struct stat opened {};
  if (!f.open(QIODevice::ReadOnly) || ::fstat(f.handle(), &opened) != 0) {
    memoryOnly_ = true;
    return ReadResult::Unreadable;
  }
  const QByteArray bytes = f.read(MaxFileSize + 1);
  if (f.error() != QFileDevice::NoError || bytes.size() > MaxFileSize) {
    memoryOnly_ = true;
    return ReadResult::Unreadable;
  }
  stamp_ = StampOf(opened);
  ini::Parsed parsed = ini::Parse(bytes);
  disk_ = std::move(parsed.contents);
  if (!parsed.damaged) return ReadResult::Read;
  if (!KeepAside(bytes)) memoryOnly_ = true;
  return ReadResult::Damaged;
}

bool QtStore::KeepAside(const QByteArray& bytes) {
  QSaveFile copy(file_ + ".damaged");
  if (!copy.open(QIODevice::WriteOnly)) return false;
  copy.write(bytes);
  return copy.commit();
}

bool QtStore::Writable() const {
  const QFileInfo info(file_);
  const QByteArray folder = QFile::encodeName(info.absolutePath());
  if (info.exists()) return ::access(QFile::encodeName(file_).constData(), W_OK) == 0 && ::access(folder.constData(), W_OK) == 0;
  // The folder is made on the first write: the nearest one that exists must let us.
  QDir dir(info.absolutePath());
  while (!dir.exists() && !dir.isRoot())
    if (!dir.cdUp()) break;
  return ::access(QFile::encodeName(dir.absolutePath()).constData(), W_OK) == 0;
}

// Another program may have written the file since it was read.
void QtStore::Refresh() {
  if (memoryOnly_ || batch_ > 0) return;
  if (StampOfFile() != stamp_) ReadFile();
}

void QtStore::Write() {
  if (memoryOnly_ || batch_ > 0 || pending_.empty()) return;
  QDir().mkpath(QFileInfo(file_).absolutePath());
  // QSettings takes the same lock; a lock left by a killed program is taken over. Should another
  // program hold it for long, the write goes ahead: the file is replaced whole either way.
  QLockFile lock(file_ + ".lock");
  lock.tryLock(LockWaitMs);
  if (StampOfFile() != stamp_) ReadFile();
  if (memoryOnly_) return;
  ini::Contents merged = disk_;
  for (const Change& c : pending_) {
    if (c.removeSection) merged.Remove(c.section);
    else merged.Set(c.section, c.key, c.value);
  }
  QSaveFile out(file_);
  if (!out.open(QIODevice::WriteOnly)) return;
  out.write(ini::Serialize(merged));
  if (!out.commit()) return;
  disk_ = std::move(merged);
  pending_.clear();
  stamp_ = StampOfFile();
}

std::string QtStore::GetSetting(std::string_view section, std::string_view key, std::string_view def) {
  Refresh();
  const QString s = Escape(section), k = Escape(key);
  for (auto c = pending_.rbegin(); c != pending_.rend(); ++c) {
    if (c->section != s) continue;
    if (c->removeSection) return std::string(def);
    if (c->key == k) return c->value.toStdString();
  }
  if (const QString* v = disk_.Find(s, k)) return v->toStdString();
  return std::string(def);
}

void QtStore::SaveSetting(std::string_view section, std::string_view key, std::string_view value) {
  Refresh();
  pending_.push_back({false, Escape(section), Escape(key), Q(value)});
  Write();
}

void QtStore::DeleteSetting(std::string_view section) {
  Refresh();
  pending_.push_back({true, Escape(section), {}, {}});
  Write();
}

void QtStore::BeginBatch() {
  if (batch_ == 0) Refresh();
  ++batch_;
}

void QtStore::EndBatch() {
  if (batch_ > 0 && --batch_ == 0) Write();
}

QString QtStore::StartMessage() const {
  const QString path = QDir::toNativeSeparators(file_);
  switch (condition_) {
    case Condition::Sound: return {};
    case Condition::Damaged:
      if (memoryOnly_)
        return QStringLiteral("設定ファイルの一部が壊れていて読めませんでした。\r%1\r\r"
                              "読めた設定と成績は使いますが、元のファイルを残しておけないため、"
                              "今回の変更は保存しません。")
            .arg(path);
      return QStringLiteral("設定ファイルの一部が壊れていて読めませんでした。\r%1\r\r"
                            "読めた設定と成績はそのまま使い、読めなかったものは初期値に戻します。\r"
                            "元のファイルは %2 として残してあります。")
          .arg(path, QDir::toNativeSeparators(file_ + ".damaged"));
    case Condition::Unreadable:
      return QStringLiteral("設定ファイルを読めません。\r%1\r\r"
                            "ファイルはそのままにして初期値で始めます。今回の変更は保存しません。")
          .arg(path);
    case Condition::ReadOnly:
      return QStringLiteral("設定ファイルに書き込めません。\r%1\r\r今回の設定と成績は保存されません。").arg(path);
  }
  return {};
}

}  // namespace dw
