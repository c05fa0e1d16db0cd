// Card decks installed on the machine in the freedesktop card format: a folder "carddecks/<id>" in
// one of the data folders, with an index.desktop whose group [KDE Backdeck] names the deck (Name,
// Name[ja]) and its SVG file (SVG, usually gzipped). The cards are the SVG's elements "1_club" …
// "king_spade" and "back"; a joker, where the deck has one, is "joker", "black_joker" or "red_joker".
#pragma once

#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QSvgRenderer;

namespace dw {

struct CardDeckInfo {
  QString id;    // the deck's folder name, as the store keeps the choice
  QString name;  // as the deck names itself, in Japanese where it says so
  QString svg;   // the full path of its SVG file
};

// The decks of the data folders (or of the folders given, each holding deck folders), by name.
std::vector<CardDeckInfo> InstalledCardDecks(const QStringList& deckFolders = {});

// The element of a card: code 1..52, 0 the back; the joker has no single name.
QString CardElement(int code);

class CardDeck {
 public:
  explicit CardDeck(const QString& svgPath);
  ~CardDeck();
  CardDeck(const CardDeck&) = delete;
  CardDeck& operator=(const CardDeck&) = delete;

  // The file could be read and holds the back and the 52 cards.
  bool IsValid() const { return valid_; }
  bool HasJoker() const { return !joker_.isEmpty(); }
  // Card code 1..53 or 0 for the back, drawn to fill `pixels` with its own proportions, centred on
  // a transparent ground; null for a card the deck does not have.
  QImage Render(int code, QSize pixels);

 private:
  std::unique_ptr<QSvgRenderer> renderer_;
  bool valid_ = false;
  QString joker_;
  QHash<quint64, QImage> drawn_;  // by code and size
};

}  // namespace dw
