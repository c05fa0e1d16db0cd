// The pictures the windows show, read from the files the build writes into the program folder:
// the cards, the card back, the marks, the characters' and the human's faces, the program icon,
// and the suit pictures of the bid dialog's mark buttons.
//
// A picture is asked for at a size in device-independent pixels for a screen of a device pixel
// ratio; the answer is made from the sharpest file for that ratio, smoothly scaled to size × ratio,
// and carries that ratio. Its natural size is the one the table was laid out for (cards 64 × 90,
// faces 49 × 49 and character 7's 50 × 50, marks 41 × 41, the icon 54 × 54); a face from a file the
// human chose has the file's own size. Whatever cannot be read gives a null pixmap.
#pragma once

#include <QDateTime>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <memory>

#include "core/view.h"

namespace dw {

class CardDeck;

class Pictures {
 public:
  explicit Pictures(QString programDir);

  QPixmap Pixmap(const Picture& picture, QSize size, qreal dpr);
  QPixmap Pixmap(const Picture& picture, qreal dpr) { return Pixmap(picture, NaturalSize(picture), dpr); }
  QSize NaturalSize(const Picture& picture);

  // The bid dialog's mark buttons: suit 1 spade, 2 heart, 3 club, 4 diamond (natural 32 × 32).
  QPixmap SuitButton(int suit, QSize size, qreal dpr);
  // The program icon in every size the build drew, for the windows' icon.
  QIcon ProgramIcon() const;

  // The cards and their back from a deck installed on the machine, drawn at the size asked for;
  // nullptr for the program's own card sheet, which also gives what the deck lacks (a joker).
  void SetDeck(std::shared_ptr<CardDeck> deck) { deck_ = std::move(deck); }
  const CardDeck* Deck() const { return deck_.get(); }

 private:
  QImage Source(const Picture& picture, int scale);
  QImage File(const QString& path);
  QImage FaceFile(const QString& path);
  QImage Drawn(const QString& base, int scale);
  QPixmap Scaled(const QImage& source, QSize size, qreal dpr) const;

  QString dir_;
  QHash<QString, QImage> files_;  // by path; a null image for a file that cannot be read
  // The human's own face picture: only the last one asked for, read again when it changes.
  QString faceFilePath_;
  QDateTime faceFileModified_;
  QImage faceFile_;
  std::shared_ptr<CardDeck> deck_;
};

}  // namespace dw
