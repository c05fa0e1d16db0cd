// "カードの絵柄(&D)" in the View menu: the program's own cards, then every card deck installed on the
// machine by its name. The choice is kept in the store (section "Option", key "CardDeck": the
// deck's folder name, empty for the program's own cards); a deck that cannot be read leaves the
// program's own cards.
#pragma once

#include <QObject>
#include <QString>
#include <vector>

#include "media/card_decks.h"

class QActionGroup;
class QMenu;

namespace dw {

class FrmMain;
struct Table;

inline constexpr std::string_view CardDeckKey = "CardDeck";

class DeckChoice : public QObject {
  Q_OBJECT

 public:
  explicit DeckChoice(FrmMain& main);
  void AddMenu(QMenu* view);
  // Form_Load: the stored choice.
  void Attach(Table& t);
  // Uses the deck (its folder name; empty for the program's own cards) and redraws the table;
  // false when it cannot be read, and the program's own cards are used.
  bool Choose(const QString& id);
  QString Chosen() const { return chosen_; }
  // Writes the choice to the store.
  void Save();
  const std::vector<CardDeckInfo>& Decks() const { return decks_; }

 private:
  void Check();

  FrmMain& main_;
  Table* table_ = nullptr;
  std::vector<CardDeckInfo> decks_;
  QActionGroup* group_ = nullptr;
  QString chosen_;
};

}  // namespace dw
