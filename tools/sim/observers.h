// What the simulator watches while it plays: the summary's counts, and the readable account of
// --show.
#pragma once

#include <array>
#include <map>
#include <ostream>
#include <string>

#include "core/table.h"

namespace dw {

// Points per seat and per character, over the series played.
class SeriesStats : public EventObserver {
 public:
  explicit SeriesStats(Table& t) : t_(t) {}
  bool Wants(std::string_view name) const override { return name == "score" || name == "series_end"; }
  void OnEvent(std::string_view name, std::initializer_list<EventField> fields) override;
  void Print(std::ostream& out) const;

  struct Tally {
    long points = 0;  // over every game scored
    long series = 0;  // finished series
    long totals = 0;  // sum of the finished series' totals
  };
  long games = 0;
  long finished = 0;
  std::array<Tally, 6> seats{};
  std::map<std::string, Tally> players;  // by name, in name order

 private:
  Table& t_;
};

// Prints the series as it is played: the deals, the bids, the cards, the tricks, the lines and
// messages of the table and the result boxes.
class ShowPrinter : public EventObserver {
 public:
  ShowPrinter(Table& t, std::ostream& out) : t_(t), out_(out) {}
  ~ShowPrinter() override { Flush(); }
  void OnEvent(std::string_view name, std::initializer_list<EventField> fields) override;

 private:
  void Flush();
  std::string SeatName(long seat) const;
  Table& t_;
  std::ostream& out_;
  long pendingSeat_ = 0;
  std::string pending_;  // the message being typed out
};

}  // namespace dw
