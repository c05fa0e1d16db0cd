// The last trick: the five cards of the last complete trick of the game, kept from the game's own
// events, and shown over the table at their seats with the taker framed and the judge's reason
// until the next click or key.
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

#include "core/cards.h"
#include "core/events.h"

class QEventLoop;

namespace dw {

class FrmMain;

struct TrickSeen {
  std::array<Card, 6> cards{};  // by seat 1..5
  int leader = 0;
  int winner = 0;
  int reason = 0;
  int game = 0;
  int trick = 0;
};

class LastTrickWatch : public EventObserver {
 public:
  void OnEvent(std::string_view name, std::initializer_list<EventField> fields) override;
  // From the end of a game's first trick to its scoring.
  bool Available() const { return available_; }
  const TrickSeen& Last() const { return last_; }
  void Forget() { available_ = false; }
  std::function<void()> onChange;

 private:
  TrickSeen current_, last_;
  bool available_ = false;
};

// Shows the trick over the table's surface and waits for a click or a key (or Cancel(), as the
// window closes); the game does not go on meanwhile.
class LastTrickView : public QWidget {
  Q_OBJECT

 public:
  LastTrickView(FrmMain& main, QWidget* surface, const TrickSeen& trick);
  ~LastTrickView() override;
  void Run();
  void Cancel();

 protected:
  void paintEvent(QPaintEvent*) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  FrmMain& main_;
  TrickSeen trick_;
  QPointer<QEventLoop> loop_;
};

}  // namespace dw
