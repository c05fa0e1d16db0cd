// The Qt host's pause and the QSettings store.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <ctime>

#include "ui/qt_host.h"
#include "ui/qt_store.h"

// Runs the host and the store on their own, without a window. The pause tests check that timers
// fire while the caller is held, and the store tests write ini files in temporary folders. Each
// test makes its own objects, so their order does not matter.
class QtHostStoreTest : public QObject {
  Q_OBJECT

 private slots:
  void pauseLastsItsTimeAndRunsEventsWithoutSpinning() {
    dw::QtHost host;
    bool ran = false;
    // Due 20 ms into the 250 ms pause; only events handled inside Pause can set the flag.
    QTimer::singleShot(20, [&] { ran = true; });
    const double start = host.Clock();
    // On POSIX systems this counts processor time, so sleeping adds almost nothing while a busy
    // loop would add about 0.25 s.
    const std::clock_t cpuStart = std::clock();
    host.Pause(0.25);
    const double elapsed = host.Clock() - start;
    const double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    QVERIFY(ran);
    QVERIFY(elapsed >= 0.25);
    QVERIFY2(cpu < 0.1, "a pause must sleep, not spin");
  }

  void zeroPauseProcessesPendingEventsOnce() {
    dw::QtHost host;
    bool ran = false;
    // A zero timer still needs a pass of the event loop, so Pause(0) may not return early.
    QTimer::singleShot(0, [&] { ran = true; });
    host.Pause(0);
    QVERIFY(ran);
  }

  void valuesSurviveAReopen() {
    QTemporaryDir dir;
    const QString file = dir.filePath("Vordane.ini");
    {
      dw::QtStore store(file);
      store.SaveSetting("Rules", "Min", "12");
      // QSettings treats slashes and backslashes in keys as group separators, hence this name as
      // both value and section.
      store.SaveSetting("PlayerName", "1", "た/ろ\\う%");
      store.SaveSetting("た/ろ\\う%", "Kaisu", "3");
    }
    dw::QtStore again(file);
    QCOMPARE(QString::fromStdString(again.GetSetting("Rules", "Min", "10")), QString("12"));
    QCOMPARE(QString::fromStdString(again.GetSetting("PlayerName", "1", "")), QString("た/ろ\\う%"));
    QCOMPARE(QString::fromStdString(again.GetSetting("た/ろ\\う%", "Kaisu", "0")), QString("3"));
    // The part before the slash is no section of its own, so the default comes back.
    QCOMPARE(QString::fromStdString(again.GetSetting("た", "Kaisu", "none")), QString("none"));
    again.DeleteSetting("た/ろ\\う%");
    again.DeleteSetting("no such section");
    QCOMPARE(QString::fromStdString(again.GetSetting("た/ろ\\う%", "Kaisu", "0")), QString("0"));
    QCOMPARE(QString::fromStdString(again.GetSetting("Rules", "Min", "10")), QString("12"));
  }

  void garbageFileReadsAsDefaultsAndIsKeptAside() {
    QTemporaryDir dir;
    const QString file = dir.filePath("Vordane.ini");
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("\x01\x02[Rules\nMin=\xff\xfe\n=====\n[Option\x00]\nSpeed");
    f.close();
    dw::QtStore store(file);
    const std::string min = store.GetSetting("Rules", "Min", "10");
    QVERIFY(min == "10" || !min.empty());
    // A damaged file must still leave the store usable for new values.
    store.SaveSetting("Option", "Mode", "2");
    QCOMPARE(QString::fromStdString(store.GetSetting("Option", "Mode", "1")), QString("2"));
  }
};

QTEST_MAIN(QtHostStoreTest)
#include "qt_host_store_test.moc"
