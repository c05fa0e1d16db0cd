// A program killed while it writes the records of a series end loses at most that write: a child
// process adds series results in a loop and is killed at random moments; after each kill the file
// reads whole, every seat has the same number of series (never some counted and others not), at
// most the last series is missing, and the other settings are as they were.
//
// DWELKIN_KILLS sets the number of kills (12 by default), DWELKIN_KILL_SEED the moments' seed.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

#include "core/table.h"
#include "records/records.h"
#include "tests/doubles/recording_view.h"
#include "tests/doubles/virtual_host.h"
#include "ui/qt_store.h"

namespace {

const char* const Names[] = {"", "Pelk", "Tuzo", "Nimsa", "Vesk", "たろう"};
// The points of seat s in each game of the series: its total is 5 * s - 2.
dw::i16 PointsOf(int s, int game) { return static_cast<dw::i16>(game == 1 ? s - 2 : s); }
int TotalOf(int s) { return 5 * s - 2; }

int EnvInt(const char* name, int def) {
  bool ok = false;
  const int v = qEnvironmentVariableIntValue(name, &ok);
  return ok ? v : def;
}

// The other settings, which no series end may touch.
const std::vector<std::array<const char*, 3>> Others{
    {"Option", "Mode", "2"},       {"Option", "Speed", "False"}, {"Rules", "Min", "12"},
    {"Rules", "Joker", "1"},       {"HumanName", "1", "たろう"}, {"HumanName", "2", "Ann"},
    {"たろう", "Face", "9"},       {"たろう", "FileName", "/home/taro/顔.png"},
    {"Ann", "Kaisu", "4"},         {"Ann", "Seiseki", "-8"},     {"Sorvel", "Kaisu", "11"}};

}  // namespace

// The child: series ends, one after another, each acknowledged on stdout once written.
static int Writer(const QString& file) {
  dw::QtStore store(file);
  dw::RecordingView view;
  view.recording = false;
  dw::VirtualHost host;
  dw::SilentMedia media;
  dw::Table t(view, host, store, media);
  for (int s = 1; s <= 5; ++s) {
    t.Player[s].Name = Names[s];
    for (int g = 1; g <= 5; ++g) t.Player[s].Points[g] = PointsOf(s, g);
  }
  for (;;) {
    dw::AddSeriesResult(t);
    if (!store.Written()) return 2;
    const std::string line = std::to_string(dw::ReadRecord(store, Names[1]).kaisu) + "\n";
    if (::write(1, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return 3;
  }
}

class SettingsKillTest : public QObject {
  Q_OBJECT

 private slots:
  void aKillDuringASeriesEndLosesAtMostThatSeries() {
    QTemporaryDir dir;
    const QString file = dir.filePath("Vordane.ini");
    {
      dw::QtStore store(file);
      for (const auto& [section, key, value] : Others) store.SaveSetting(section, key, value);
    }
    const int kills = EnvInt("DWELKIN_KILLS", 12);
    QRandomGenerator moments(static_cast<quint32>(EnvInt("DWELKIN_KILL_SEED", 4)));
    int series = 0;  // as the file holds it
    int written = 0;
    for (int k = 0; k < kills; ++k) {
      QProcess child;
      child.start(QCoreApplication::applicationFilePath(), {"--writer", file});
      QVERIFY(child.waitForStarted(10000));
      // The start of a child takes long under the sanitizers: wait for its first write, then a
      // random moment. Now and then it is killed before it writes at all.
      if (k % 4 != 3) QVERIFY2(child.waitForReadyRead(30000), "the writer wrote nothing: is the file's lock stuck?");
      QTest::qWait(moments.bounded(60));
      QElapsedTimer spin;
      spin.start();
      const qint64 extra = moments.bounded(2000);  // microseconds more, so the kill lands anywhere
      while (spin.nsecsElapsed() < extra * 1000) {
      }
      child.kill();
      QVERIFY(child.waitForFinished(10000));
      QVERIFY2(child.exitStatus() == QProcess::CrashExit, "the writer stopped by itself");
      const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
      int acknowledged = series;
      for (const QByteArray& line : lines)
        if (!line.isEmpty()) acknowledged = line.toInt();

      dw::QtStore store(file);
      QCOMPARE(store.condition(), dw::QtStore::Condition::Sound);
      const int now = dw::ReadRecord(store, Names[1]).kaisu;
      QVERIFY2(now == acknowledged || now == acknowledged + 1,
               qPrintable(QStringLiteral("kill %1: %2 series in the file, %3 written").arg(k).arg(now).arg(acknowledged)));
      for (int s = 1; s <= 5; ++s) {
        const dw::SeriesRecord r = dw::ReadRecord(store, Names[s]);
        QCOMPARE(r.kaisu, now);
        QCOMPARE(r.seiseki, now * TotalOf(s));
      }
      for (const auto& [section, key, value] : Others) QCOMPARE(store.GetSetting(section, key, "missing"), std::string(value));
      written += now - series;
      series = now;
      // Long runs start the count again before the sums reach the 16-bit limit.
      if (series > 1000) {
        dw::StoreBatch batch(store);
        for (int s = 1; s <= 5; ++s) {
          store.SaveSetting(Names[s], "Kaisu", "0");
          store.SaveSetting(Names[s], "Seiseki", "0");
        }
        series = 0;
      }
    }
    qInfo("%d kills, %d series written", kills, written);
    QVERIFY2(written > kills, "the kills came before the writes: nothing was tested");
  }
};

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc == 3 && std::string_view(argv[1]) == "--writer") return Writer(QString::fromLocal8Bit(argv[2]));
  SettingsKillTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "settings_kill_test.moc"
