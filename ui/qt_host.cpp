/*
 * Gives the game its pauses, beep and clock on top of Qt. Pause keeps handling events while it
 * waits, so other code of the program can run before it returns.
 */
#include "ui/qt_host.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>
#include <cmath>

namespace dw {

QtHost::QtHost() { clock_.start(); }

void QtHost::Pause(double seconds) {
  const auto interrupted = [this] { return interrupted_ && interrupted_(); };
  if (interrupted()) return;
  // Written this way round so that a NaN also takes the short path.
  if (!(seconds > 0)) {
    QCoreApplication::processEvents();
    return;
  }
  const auto ns = static_cast<qint64>(seconds * 1e9);
  QDeadlineTimer deadline(std::chrono::nanoseconds(ns), Qt::PreciseTimer);
  // The wake-up timer makes the blocking wait below return at the deadline when no other event comes.
  QTimer wake;
  wake.setSingleShot(true);
  wake.setTimerType(Qt::PreciseTimer);
  while (!deadline.hasExpired() && !interrupted()) {
    if (!wake.isActive()) {
      const qint64 left = deadline.remainingTimeNSecs();
      // Rounds up to whole milliseconds: 1,200,000 ns left gives 2, so the timer does not fire
      // before the deadline.
      wake.start(static_cast<int>(std::max<qint64>(1, (left + 999'999) / 1'000'000)));
    }
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
}

void QtHost::DoEvents() { QCoreApplication::processEvents(); }

void QtHost::Beep() { QApplication::beep(); }

double QtHost::Clock() { return static_cast<double>(clock_.nsecsElapsed()) / 1e9; }

std::uint64_t QtHost::ClockEntropy() {
  return static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()) * 1000003u +
         static_cast<std::uint64_t>(clock_.nsecsElapsed());
}

}  // namespace dw
