// The settings file: it reads back what QSettings wrote and the other way round; damaged files of
// every kind read at start through the engine's readers give the sound values or the defaults, are
// kept aside, and lose nothing else; a batch reaches the file whole; two programs on one file.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <map>

#include "core/options.h"
#include "core/rules.h"
#include "core/table.h"
#include "game/relay.h"
#include "records/records.h"
#include "tests/doubles/recording_view.h"
#include "tests/doubles/virtual_host.h"
#include "ui/qt_store.h"

namespace {

using Condition = dw::QtStore::Condition;

// A file that is missing or cannot be opened gives the same empty array as an empty file, so
// callers cannot tell these apart.
QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QVERIFY returns from this helper alone: a failed open is recorded as a test failure, yet the
// calling test goes on. QFile closes at the end of the scope, so the bytes can be read as soon as
// this returns.
void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

std::string S(const QString& s) { return s.toStdString(); }

// The settings of a player's machine, as this program writes them.
const std::vector<std::array<const char*, 3>> SoundValues{
    {"Option", "Speed", "False"},     {"Option", "Sound", "True"},        {"Option", "BGM", "False"},
    {"Option", "Mode", "2"},          {"Option", "ShowJudge", "False"},   {"Option", "Zoom", "150"},
    {"Rules", "SAasAlmighty", "False"}, {"Rules", "Same2", "2"},         {"Rules", "Joker", "1"},
    {"Rules", "JokerPass", "5"},      {"Rules", "Min", "12"},             {"Rules", "NoVordane", "True"},
    {"HumanName", "1", "たろう"},     {"HumanName", "2", "Ann/Lee"},      {"PlayerName", "1", "Pelk"},
    {"PlayerName", "5", "たろう"},    {"たろう", "Kaisu", "7"},           {"たろう", "Seiseki", "-23"},
    {"たろう", "Face", "9"},          {"たろう", "FileName", "/home/taro/顔 写真.png"},
    {"Ann/Lee", "Kaisu", "2"},        {"Ann/Lee", "Seiseki", "5"},        {"Pelk", "Kaisu", "9"},
    {"Pelk", "Seiseki", "31"}};

// Writes SoundValues through a real store and returns the bytes of the resulting file. The inner
// block ends the store before the file is read, and the file is removed so that the caller's
// folder holds nothing from this step.
QByteArray SoundFile(const QTemporaryDir& dir) {
  const QString file = dir.filePath("sound.ini");
  {
    dw::QtStore store(file);
    for (const auto& [section, key, value] : SoundValues) store.SaveSetting(section, key, value);
  }
  QByteArray bytes = ReadAll(file);
  QFile::remove(file);
  return bytes;
}

// A table over the store, read as the program reads it at start.
struct Started {
  explicit Started(dw::Store& store) : table(view, host, store, media) {
    dw::LoadOptions(table);
    dw::LoadRules(table);
  }
  // These come before table because members are built in the order of declaration and table's
  // constructor takes references to them. The store belongs to the caller and has to outlive this
  // object.
  dw::RecordingView view;
  dw::VirtualHost host;
  dw::SilentMedia media;
  dw::Table table;
};

// The engine's values can only be ones the game knows.
QString BrokenInvariant(dw::Table& t) {
  // The result is an empty string when every check passes, otherwise a text for the first one that
  // failed. Comparing with both constants is stricter than a C++ truth test: a stray 7 would count
  // as true there but is refused here.
  auto boolean = [](int v) { return v == dw::True || v == dw::False; };
  for (int v : {int(t.Speed), int(t.Sound), int(t.BGM), int(t.ShowJudge), int(t.SAasAlmighty), int(t.TJasSeiJack),
                int(t.Yoromeki), int(t.CutGame), int(t.UraJackHiden), int(t.Perfect), int(t.Restand), int(t.HideCards),
                int(t.NoVordane)})
    if (!boolean(v)) return QStringLiteral("a boolean reads %1").arg(v);
  if (t.Mode != 1 && t.Mode != 2) return QStringLiteral("Mode %1").arg(t.Mode);
  // JokerPass depends on Joker: Joker 1 with JokerPass 5 passes, while Joker 2 with JokerPass 5
  // fails although each number is within its own range.
  if (t.Same2 < 0 || t.Same2 > 3 || t.DISABLERequest < 0 || t.DISABLERequest > 15 || t.Joker < 0 || t.Joker > 3 ||
      t.JokerPass < 0 || t.JokerPass > 15 || (t.Joker != 1 && t.JokerPass != 0) || t.Min < 10 || t.Min > 13)
    return QStringLiteral("a rule out of its range");
  // Exact comparison of floats works here because the expected value is one of two float literals:
  // 0.3f with Speed on, 0.15f with it off.
  if (t.WaitUnit != (t.Speed ? 0.3f : 0.15f)) return QStringLiteral("WaitUnit does not follow Speed");
  const std::vector<std::string> names = dw::RegisteredNames(t.store);
  if (names.size() > 5) return QStringLiteral("more than five names");
  // The record and the face file are read for their side of the test only: the calls have to come
  // back from whatever text the file holds, and their results are dropped.
  for (const std::string& name : names) {
    const int face = dw::ReadFace(t.store, name);
    if (face < 0 || face > 9) return QStringLiteral("face %1").arg(face);
    (void)dw::ReadRecord(t.store, name);
    (void)dw::ReadFaceFile(t.store, name);
  }
  return {};
}

// What a series end and a window close write.
void WriteAsThePlayerDoes(dw::Table& t) {
  // Seats count from 1, so entry 0 is a filler.
  const char* names[] = {"", "Pelk", "Tuzo", "Nimsa", "Vesk", "たろう"};
  for (int s = 1; s <= 5; ++s) {
    t.Player[s].Name = names[s];
    // Entry 0 is unused and entries 1 to 5 are the games, so seat s gains 4 + s points: Pelk in
    // seat 1 gets 5, たろう in seat 5 gets 9.
    t.Player[s].Points = {0, 1, 1, 1, 1, static_cast<dw::i16>(s)};
  }
  dw::AddSeriesResult(t);
  dw::SaveOptions(t);
}

// The sound list holds raw text as GetSetting returns it, not what the engine makes of it:
// NoVordane=7 is expected back as "7", while BrokenInvariant still demands a boolean in the table.
// An empty list leaves just the general checks.
struct DamagedCase {
  const char* name;
  QByteArray bytes;
  // Values that must read as stored; the rest may read as their defaults.
  std::vector<std::array<const char*, 3>> sound;
};

// Appends to the list and leaves the earlier cases in place. The fixed seed makes the same files
// on each run, so a failure can be repeated.
void AddFuzzedVariants(std::vector<DamagedCase>& cases) {
  // Values of stored types the format knows, with random payloads; one of these once made QSettings
  // allocate 78 GB at start.
  QRandomGenerator rng(15);
  for (int i = 0; i < 60; ++i) {
    QByteArray payload;
    // The upper bound is exclusive: every third file takes a type from 1024 to 1099, the others
    // one from 0 to 89.
    const int type = i % 3 == 0 ? rng.bounded(1024, 1100) : rng.bounded(0, 90);
    payload += char(0);
    payload += char(0);
    // The type goes in as four bytes, highest first: 1030 is 0x0406 and becomes 00 00 04 06.
    payload += char(type >> 8);
    payload += char(type & 255);
    const int n = rng.bounded(0, 40);
    // About one byte in five is forced to ff on top of the random ones, which makes very large or
    // negative numbers in the payload likelier. With n at 0 the value ends right after its type.
    for (int j = 0; j < n; ++j) payload += char(rng.bounded(5) == 0 ? 0xff : rng.bounded(256));
    // The odd value stands between two sound ones, so the case shows that it costs neither the
    // line before it nor the section after it.
    QByteArray text = "[Rules]\nMin=12\nJoker=@Variant(";
    // The loop variable is unsigned so that bytes from 80 up do not turn negative, and the padding
    // keeps two digits for each byte: 9 is written as \x09.
    for (unsigned char c : payload) text += "\\x" + QByteArray::number(c, 16).rightJustified(2, '0');
    text += ")\n[Option]\nMode=2\n";
    cases.push_back({"a stored object", text, {{"Rules", "Min", "12"}, {"Option", "Mode", "2"}}});
  }
  cases.push_back({"the value that crashed QSettings",
                   "[Rules]\nMin=12\nJoker=@Variant(\\x00\\x00\\x00\\x09\\x92\\xc6\\x78\\xff\\xff\\xcb\\xcd\\x11)\n",
                   {{"Rules", "Min", "12"}}});
}

}  // namespace

class SettingsFileTest : public QObject {
  Q_OBJECT

 private slots:
  void theProgramsFileIsWhereQSettingsKeepsIt() {
    QTemporaryDir dir;
    // Has to come before both objects below, since each works out its default path from this
    // variable. It also keeps the test away from the user's own settings.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
    const QString expected = QSettings(QSettings::IniFormat, QSettings::UserScope, "Vordane").fileName();
    QCOMPARE(dw::QtStore().fileName(), expected);
    qunsetenv("XDG_CONFIG_HOME");
  }

  // Files written by the earlier store (QSettings) read the same, and QSettings reads ours.
  void readsAndWritesAsQSettingsDoes() {
    // Values that the INI format has to quote, escape or mark, besides plain text in several
    // scripts. Two literals are split so that the digit or letter after an escape is not read as
    // part of it, and the one with a nul needs an explicit length to get past it.
    const std::vector<std::string> values{
        "", " lead", "trail ", "a;b", "a,b", "a, b", "a=b", "\"q\"", "back\\slash", "@at", "@@two",
        "@Variant(\\0\\0)", "@ByteArray(x)", "tab\there", "line\rbreak\n", std::string("nul\0" "1f", 5), "\x01" "a",
        "日本語　全角", "😀 and 🂡", "C:\\Users\\x\\face.bmp", "/home/x/顔.png", "%41%U0041", "\x7f", "  ",
        "x\\", "\"", "ＭＳ Ｐゴシック"};
    // General is special to QSettings, which keeps keys without a group under that heading and so
    // writes a real group of that name differently.
    const std::vector<std::string> sections{"Rules", "た/ろ\\う%", "General", "a b", "😀", "%U0041", "[x]", "x=y", ";c", "#h"};
    const std::vector<std::string> keys{"Kaisu", "1", "k/ey", "ä"};
    QTemporaryDir dir;
    const QString byQt = dir.filePath("qt.ini"), byUs = dir.filePath("us.ini");
    // QSettings takes a slash as the separator of groups, so slashes inside a name are escaped
    // first. The store is asked for the raw names later, so it has to undo the same escaping.
    auto path = [](const std::string& section, const std::string& key) {
      auto esc = [](const std::string& n) {
        QString s = QString::fromStdString(n);
        // The percent sign must go first, or the ones added by the other two replacements would be
        // escaped again. た/ろ\う% becomes た%2Fろ%5Cう%25.
        s.replace('%', "%25").replace('/', "%2F").replace('\\', "%5C");
        return s;
      };
      return esc(section) + '/' + esc(key);
    };
    {
      QSettings qt(byQt, QSettings::IniFormat);
      dw::QtStore us(byUs);
      // Turns 27 values times 10 sections times 4 keys, 1080 saves, into one write. Being declared
      // after the store, the batch ends before the store does.
      dw::StoreBatch batch(us);
      for (std::size_t i = 0; i < values.size(); ++i)
        for (const std::string& section : sections)
          for (const std::string& key : keys) {
            // The shift by the name lengths spreads the values, so that one number i does not
            // carry the same value everywhere: Rules, key 1 and i = 0 give index 6, "a=b". As i
            // runs through all indexes, every section and key still meets every value. The reading
            // loop below must use the same formula.
            const std::string& v = values[(i + section.size() + key.size()) % values.size()];
            // The explicit size carries a nul inside the value across; without it the text would
            // end there.
            qt.setValue(path(section, key + std::to_string(i)), QString::fromUtf8(v.data(), qsizetype(v.size())));
            us.SaveSetting(section, key + std::to_string(i), v);
          }
    }
    dw::QtStore readsQt(byQt);
    QCOMPARE(readsQt.condition(), Condition::Sound);
    QSettings qtReadsUs(byUs, QSettings::IniFormat);
    QCOMPARE(qtReadsUs.status(), QSettings::NoError);
    dw::QtStore readsUs(byUs);
    for (std::size_t i = 0; i < values.size(); ++i)
      for (const std::string& section : sections)
        for (const std::string& key : keys) {
          const std::string& v = values[(i + section.size() + key.size()) % values.size()];
          const std::string k = key + std::to_string(i);
          // The default differs from every value in the list, so a lost key cannot pass for the
          // stored empty string.
          QCOMPARE(readsQt.GetSetting(section, k, "missing"), v);
          QCOMPARE(readsUs.GetSetting(section, k, "missing"), v);
          // QSettings reads an unquoted comma as a list, whose toString is empty when it has
          // several parts. Values such as "a, b" therefore show whether the store quoted them.
          const QVariant q = qtReadsUs.value(path(section, k));
          QCOMPARE(S(q.toString()), v);
        }
    // A section of that name in any letter case keeps its case.
    dw::QtStore lower(dir.filePath("lower.ini"));
    lower.SaveSetting("general", "Kaisu", "1");
    lower.SaveSetting("General", "Kaisu", "2");
    // A second store on the same path has to get both values from the file.
    dw::QtStore lowerAgain(dir.filePath("lower.ini"));
    QCOMPARE(lowerAgain.GetSetting("general", "Kaisu", ""), "1");
    QCOMPARE(lowerAgain.GetSetting("General", "Kaisu", ""), "2");
  }

  // Every kind of damage: the game starts with values it knows, the sound ones as stored, the file
  // kept aside whole, and after the next writes the file reads whole with those values still there.
  void damagedFilesStartWithTheSoundValues() {
    QTemporaryDir dir;
    const QByteArray sound = SoundFile(dir);
    std::vector<DamagedCase> cases{
        {"random bytes", {}, {}},
        {"huge numbers",
         "[Option]\nMode=99999999999999999999999\nSpeed=-1e309\n[Rules]\nMin=2147483648\nJoker=-9223372036854775809\n"
         "Same2=2\n[たろう]\nKaisu=123456789012\nSeiseki=-32769\nFace=65545\n[HumanName]\n1=たろう\n",
         {{"Rules", "Same2", "2"}}},
        {"wrong types",
         "[Option]\nSpeed=\"yes\"\nMode=\"2\"\nSound=@Rect(1 2 3 4)\nBGM=0, 1\n[Rules]\nMin=True\nJoker=1.5\n"
         "Same2=@ByteArray(3)\nNoVordane=7\n[HumanName]\n1=@Invalid()\n2=Ann\n[Ann]\nFace=abc\n",
         {{"Option", "Mode", "2"}, {"Rules", "Same2", "3"}, {"Rules", "NoVordane", "7"}, {"HumanName", "2", "Ann"}}},
        {"lines that are no settings",
         "garbage\n[Rules\nMin=12\n=5\n[]\nx\n[Option] trailing\nMode=2\n\"unclosed=1\nSound=\"False\n\x01\x02\n",
         {{"Rules", "Min", "12"}, {"Option", "Mode", "2"}}},
        {"not UTF-8", "[Rules]\nMin=12\n[\xff\xfe]\nKaisu=\xc3\x28\n[HumanName]\n1=\xe3\x81\n", {{"Rules", "Min", "12"}}},
        {"nul bytes", QByteArray("[Rules]\nMin=13\n[Option]\x00\nMode=2\n", 30), {{"Rules", "Min", "13"}}},
        {"escapes out of range", "[Rules]\nMin=\\xffffffffffff12\nJoker=\\777777777\nSame2=1\n", {{"Rules", "Same2", "1"}}},
    };
    // The first case is listed without bytes and filled here, so it has to stay at index 0.
    cases[0].bytes = QByteArray(2000, '\0');
    QRandomGenerator rng(2);
    for (char& c : cases[0].bytes) c = char(rng.bounded(256));
    AddFuzzedVariants(cases);
    // The sound file with bytes changed at random.
    for (int i = 0; i < 30; ++i) {
      // The copy separates from the original at the first changed byte, so each round starts from
      // the undamaged file.
      QByteArray b = sound;
      // One to five bytes are replaced: i = 7 gives 1 + 2 = 3. Since a hit may land on any line,
      // these cases name no values that must survive.
      for (int k = 0; k < 1 + i % 5; ++k) b[rng.bounded(int(b.size()))] = char(rng.bounded(256));
      cases.push_back({"changed bytes", b, {}});
    }
    const QString file = dir.filePath("Vordane.ini");
    for (const DamagedCase& c : cases) {
      QFile::remove(file);
      // A copy left by the case before would otherwise satisfy the checks on the kept file.
      QFile::remove(file + ".damaged");
      WriteAll(file, c.bytes);
      {
        dw::QtStore store(file);
        // Either outcome is accepted, as some of the random cases may still be well formed, but
        // Unreadable is not. A start message has to appear exactly when the file counts as
        // damaged.
        const bool damaged = store.condition() == Condition::Damaged;
        QVERIFY2(damaged || store.condition() == Condition::Sound, c.name);
        QCOMPARE(store.StartMessage().isEmpty(), !damaged);
        if (damaged) {
          QVERIFY2(store.StartMessage().contains(file + ".damaged"), c.name);
          QCOMPARE(ReadAll(file + ".damaged"), c.bytes);
        }
        Started start(store);
        const QString broken = BrokenInvariant(start.table);
        QVERIFY2(broken.isEmpty(), qPrintable(QString(c.name) + ": " + broken));
        for (const auto& [section, key, value] : c.sound) QCOMPARE(store.GetSetting(section, key, "missing"), std::string(value));
        WriteAsThePlayerDoes(start.table);
        QVERIFY(store.Written());
      }
      dw::QtStore again(file);
      QVERIFY2(again.condition() == Condition::Sound, c.name);
      for (const auto& [section, key, value] : c.sound) QCOMPARE(again.GetSetting(section, key, "missing"), std::string(value));
      // The text in the file must equal the number the reader makes of it, so the sum was stored
      // in plain form. With Pelk's 31 from SoundValues intact, the 5 new points give 36.
      QCOMPARE(again.GetSetting("Pelk", "Seiseki", ""), std::to_string(dw::ReadRecord(again, "Pelk").seiseki));
    }
  }

  // A file cut off anywhere: what lies before the cut reads as stored.
  void truncatedFilesKeepWhatComesBeforeTheCut() {
    QTemporaryDir dir;
    const QByteArray sound = SoundFile(dir);
    const QString file = dir.filePath("Vordane.ini");
    // Steps of three bytes also cut inside lines, escapes and multi-byte characters. The first
    // cut, 0, is an empty file.
    for (qsizetype cut = 0; cut < sound.size(); cut += 3) {
      const QByteArray bytes = sound.left(cut);
      WriteAll(file, bytes);
      dw::QtStore store(file);
      Started start(store);
      QVERIFY2(BrokenInvariant(start.table).isEmpty(), qPrintable(QString::number(cut)));
      // Every value whose line ends before the cut reads as stored.
      for (const auto& [s, k, v] : SoundValues) {
        // The value's line, escaped as the file holds it.
        const QByteArray header = "[" + dw::ini::EscapedKey(QString::fromUtf8(s).replace('/', "%2F")) + "]\n";
        const QByteArray line = dw::ini::EscapedKey(QString::fromUtf8(k)) + "=" + dw::ini::EscapedValue(QString::fromUtf8(v)) + "\n";
        // The search starts at the section's header because the same key stands in several
        // sections: Kaisu occurs under three names.
        const qsizetype at = sound.indexOf(line, sound.indexOf(header));
        // The line break is part of the line, so "Kaisu=7\n", 8 bytes long, at offset 100 is
        // checked from a cut of 108 on.
        if (at >= 0 && at + line.size() <= cut) QCOMPARE(store.GetSetting(s, k, "missing"), std::string(v));
      }
    }
  }

  // Files the store cannot read are never touched: the game starts on the defaults and keeps this
  // run's values in memory.
  void unreadableFilesAreLeftAlone_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a fifo") << "fifo";
    QTest::newRow("far too large") << "large";
  }
  void unreadableFilesAreLeftAlone() {
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString file = dir.filePath("Vordane.ini");
    if (kind == "folder") {
      // Creating the subfolder makes the settings path itself a folder, and one that is not empty.
      QVERIFY(QDir().mkpath(file + "/inside"));
    } else if (kind == "fifo") {
      // Opening a fifo for reading normally blocks until a writer comes, so a store that opened it
      // without looking first would hang here.
      QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    } else {
      QFile f(file);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("[Rules]\nMin=12\n");
      // The file begins with valid settings and is just one byte over the limit, so its size is
      // the sole reason to refuse it.
      QVERIFY(f.resize(dw::QtStore::MaxFileSize + 1));
    }
    const QFileInfo before(file);
    {
      dw::QtStore store(file);
      QCOMPARE(store.condition(), Condition::Unreadable);
      QVERIFY(store.StartMessage().contains(file));
      Started start(store);
      QVERIFY(BrokenInvariant(start.table).isEmpty());
      // 10 is the default. The large file begins with Min=12, so this also shows that no part of
      // it was used.
      QCOMPARE(start.table.Min, dw::i16{10});
      start.table.Mode = 2;
      WriteAsThePlayerDoes(start.table);
      QCOMPARE(store.GetSetting("Option", "Mode", ""), "2");
      QCOMPARE(dw::ReadRecord(store, "Pelk").kaisu, 1);
    }
    const QFileInfo after(file);
    QCOMPARE(after.isDir(), before.isDir());
    QCOMPARE(after.size(), before.size());
    QCOMPARE(after.lastModified(), before.lastModified());
    QVERIFY(!QFile::exists(file + ".damaged"));
  }

  // A file the player may not read (run as another user where the tests run as root).
  void aFileWithoutPermissionIsLeftAlone() {
    QTemporaryDir dir;
    const QString file = dir.filePath("Vordane.ini");
    WriteAll(file, "[Rules]\nMin=12\n");
    QVERIFY(QFile::setPermissions(file, QFileDevice::Permissions()));
    // Root may read a file whatever its permission bits say, so under root the check moves to a
    // child process with another user id.
    if (::geteuid() != 0) {
      dw::QtStore store(file);
      QCOMPARE(store.condition(), Condition::Unreadable);
      store.SaveSetting("Rules", "Min", "13");
    } else {
      // The temporary folder is open to its owner alone, so the child could not even reach the
      // file. Write access to the folder would also let it replace the file, which makes the final
      // comparison meaningful.
      QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0777) == 0);
      QProcess child;
      child.setChildProcessModifier([] {
        // The group has to be dropped first, because the process may no longer change it once it
        // has given up root. Exit code 3 stays apart from the 1 and 2 of UnreadableChild.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
      });
      // The child is this same program; main recognises the argument and runs UnreadableChild
      // instead of the tests.
      child.start(QCoreApplication::applicationFilePath(), {"--unreadable", file});
      QVERIFY(child.waitForFinished(60000));
      QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
               child.readAllStandardError().constData());
    }
    // Gives the owner access again, without which ReadAll would return an empty array for a user
    // other than root.
    QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QCOMPARE(ReadAll(file), QByteArray("[Rules]\nMin=12\n"));
  }

  // The end of a series is one write: until the batch ends the file is as before.
  void aBatchReachesTheFileWhole() {
    QTemporaryDir dir;
    const QString file = dir.filePath("Vordane.ini");
    dw::QtStore store(file);
    store.SaveSetting("Pelk", "Kaisu", "1");
    const QByteArray before = ReadAll(file);
    {
      dw::StoreBatch batch(store);
      store.SaveSetting("Pelk", "Kaisu", "2");
      {
        // The end of an inner batch must not write: the file is compared after this block, while
        // the outer batch is still open.
        dw::StoreBatch inner(store);
        store.SaveSetting("Tuzo", "Kaisu", "5");
      }
      store.DeleteSetting("Nimsa");
      // Reads inside a batch see the pending value although the file still holds the old one.
      QCOMPARE(store.GetSetting("Pelk", "Kaisu", ""), "2");
      QCOMPARE(ReadAll(file), before);
    }
    dw::QtStore again(file);
    QCOMPARE(again.GetSetting("Pelk", "Kaisu", ""), "2");
    QCOMPARE(again.GetSetting("Tuzo", "Kaisu", ""), "5");
    // The program's table writes through a relay, which hands the batch on.
    dw::RelayStore relay(store);
    {
      dw::StoreBatch batch(relay);
      relay.SaveSetting("Pelk", "Kaisu", "3");
      // If the relay kept the batch to itself, the save would have gone straight to the file and
      // Written would be true here.
      QVERIFY(!store.Written());
    }
    QVERIFY(store.Written());
    QCOMPARE(dw::QtStore(file).GetSetting("Pelk", "Kaisu", ""), "3");
  }

  // Two programs on one file: neither loses the other's writes, and each reads the other's.
  void twoProgramsOnOneFileKeepBothWrites() {
    QTemporaryDir dir;
    const QString file = dir.filePath("Vordane.ini");
    // Both stores open before anything is written, so b's first view of the file lacks Pelk.
    // Writing back just that view would lose a's value.
    dw::QtStore a(file), b(file);
    a.SaveSetting("Pelk", "Kaisu", "1");
    b.SaveSetting("Tuzo", "Kaisu", "2");
    a.DeleteSetting("Nimsa");
    b.SaveSetting("Nimsa", "Kaisu", "3");
    QCOMPARE(a.GetSetting("Tuzo", "Kaisu", ""), "2");
    // a deleted this section before b saved it, and the earlier deletion must not hide or undo the
    // later save.
    QCOMPARE(a.GetSetting("Nimsa", "Kaisu", ""), "3");
    dw::QtStore c(file);
    QCOMPARE(c.GetSetting("Pelk", "Kaisu", ""), "1");
    QCOMPARE(c.GetSetting("Tuzo", "Kaisu", ""), "2");
  }
};

// The child of aFileWithoutPermissionIsLeftAlone, run as a user who may not read the file.
static int UnreadableChild(const QString& file) {
  dw::QtStore store(file);
  if (store.condition() != Condition::Unreadable) return 1;
  // The save is accepted and can be read back, but lives in memory alone; the parent compares the
  // file afterwards.
  store.SaveSetting("Rules", "Min", "13");
  if (store.GetSetting("Rules", "Min", "") != "13") return 2;
  return 0;
}

int main(int argc, char** argv) {
  // Tested before QTest gets the arguments, since it would take the switch for an option of its
  // own and refuse it.
  if (argc == 3 && std::string_view(argv[1]) == "--unreadable") {
    QCoreApplication app(argc, argv);
    return UnreadableChild(QString::fromLocal8Bit(argv[2]));
  }
  QCoreApplication app(argc, argv);
  SettingsFileTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "settings_file_test.moc"
