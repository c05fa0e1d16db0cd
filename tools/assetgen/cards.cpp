/*
 * Loads an SVG deck, checks that it holds all 52 ranked cards, then paints a card sheet, a joker
 * and a back for each scale and saves them, ending with a text note about their source. WriteCards
 * runs the whole sequence and lends its one renderer and one painter to the helpers, which keep no
 * state between calls. Each picture starts transparent and is painted card by card through
 * DrawCard. The first failure returns with a reason and leaves the files saved so far in place.
 */
#include "cards.h"

#include <QFile>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <cmath>

#include "art.h"
#include "media/asset_names.h"

namespace dw::assetgen {

namespace {

const char* const SuitIds[] = {"spade", "heart", "club", "diamond"};

// Neither argument is checked: suit must be 1 to 4 and number 1 to 13. For example, (2, 12) reads
// SuitIds[1] and Faces[1] and gives "queen_heart", while the ace of spades (1, 1) gives "1_spade".
QString ElementId(int suit, int number) {
  static const char* const Faces[] = {"jack", "queen", "king"};
  const QString s = QString::fromLatin1(SuitIds[suit - 1]);
  if (number >= 11) return QString::fromLatin1(Faces[number - 11]) + '_' + s;
  return QString::number(number) + '_' + s;
}

QPainterPath CardShape(const QRectF& r, double scale) {
  QPainterPath path;
  const double radius = assets::CardCornerRadius * scale;
  // The half-pixel inset puts the middle of a one-pixel outline on pixel centres, so at scale 1
  // the stroke ends exactly at the cell's edge.
  path.addRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  return path;
}

// The deck writes "JOKER" in letters too small to read in the strip of a card that the next one
// in the hand leaves visible; this writes them again, as large as the other cards' ranks.
void JokerIndex(QPainter& p, const QRectF& cell, double scale) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setStyleHint(QFont::SansSerif);
  f.setBold(true);
  // The size must be a whole number of pixels; lround takes halves upwards, so scale 1 gives 10
  // and scale 2 gives 19.
  f.setPixelSize(static_cast<int>(std::lround(9.5 * scale)));
  p.setFont(f);
  for (int corner = 0; corner < 2; ++corner) {
    p.save();
    // These three steps move the origin to the cell's top left corner on the first pass and to its
    // bottom right, turned upside down, on the second. The same coordinates below therefore serve
    // both corners.
    p.translate(cell.center());
    p.rotate(corner * 180.0);
    p.translate(-cell.width() / 2, -cell.height() / 2);
    // Blanks the deck's own small letters, so it has to come before the new ones are drawn.
    p.fillRect(QRectF(1.5 * scale, 2 * scale, 13 * scale, 44 * scale), Qt::white);
    p.setPen(QColor(0x1e, 0x1e, 0x28));
    const QString letters = QStringLiteral("JOKER");
    // The letter boxes start 8.4 units apart: the fifth begins at 3 + 4 × 8.4 = 36.6 and ends at
    // 45.6, just inside the white strip, which ends at 46.
    for (int i = 0; i < letters.size(); ++i)
      p.drawText(QRectF(1 * scale, (3 + i * 8.4) * scale, 15 * scale, 9 * scale), Qt::AlignHCenter | Qt::AlignBottom, letters.mid(i, 1));
    p.restore();
  }
}

// One card: the deck's picture inside our own rounded outline, so that overlapping cards in the
// hand stay apart from each other.
void DrawCard(QPainter& p, QSvgRenderer& deck, const QString& id, const QRectF& cell, double scale, bool joker = false) {
  const QPainterPath shape = CardShape(cell, scale);
  // The clip, pen and brush set here must not leak into the next card, which WriteCards draws with
  // the same painter.
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.fillPath(shape, Qt::white);
  // Keeps the deck's picture out of the rounded corners, which stay transparent. The white fill
  // before it shows through wherever the deck's picture is transparent.
  p.setClipPath(shape);
  if (deck.elementExists(id)) {
    deck.render(&p, id, cell);
    if (joker) JokerIndex(p, cell, scale);
  } else {
    DrawOwnJoker(p, cell, scale);
  }
  // With the clip still on, the outer half of the outline would be cut away, since the stroke is
  // centred on the clip's own edge.
  p.setClipping(false);
  p.setPen(QPen(QColor(70, 70, 70, 170), scale));
  p.setBrush(Qt::NoBrush);
  p.drawPath(shape);
  p.restore();
}

QImage Transparent(QSize size) {
  QImage img(size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage has undefined contents, so it must be filled before anything is blended onto it.
  img.fill(Qt::transparent);
  return img;
}

// The scale-1 files lie on the table, so they are painted onto its green.
bool SaveOnTable(const QImage& img, const QString& path) {
  // This format has no alpha channel, so the transparent corners have to be blended with the green
  // here.
  QImage flat(img.size(), QImage::Format_RGB888);
  flat.fill(TableGreen);
  QPainter p(&flat);
  p.drawImage(0, 0, img);
  p.end();
  return flat.save(path, "BMP");
}

QString JokerId(QSvgRenderer& deck) {
  for (const char* id : {"black_joker", "red_joker", "joker"})
    if (deck.elementExists(QString::fromLatin1(id))) return QString::fromLatin1(id);
  // No element has this name, so DrawCard takes its fallback and draws our own joker. It also
  // lacks the "_joker" ending that turns on the larger index.
  return QStringLiteral("(our own joker)");
}

}  // namespace

bool WriteCards(const QString& deckFile, const QDir& programDir, QString& error) {
  QSvgRenderer deck(deckFile);
  if (!deck.isValid()) {
    error = QStringLiteral("cannot read the card deck %1").arg(deckFile);
    return false;
  }
  // Checked before anything is written, so an incomplete deck leaves the folder untouched and
  // DrawCard's joker fallback can't stand in for a ranked card.
  for (int suit = 1; suit <= 4; ++suit)
    for (int number = 1; number <= 13; ++number)
      if (!deck.elementExists(ElementId(suit, number))) {
        error = QStringLiteral("the card deck %1 has no card %2").arg(deckFile, ElementId(suit, number));
        return false;
      }
  const QString jokerId = JokerId(deck);
  // The larger joker index is laid out for the Nicu decks' jokers; another deck's is left as it is.
  const bool nicuJoker = jokerId.endsWith(QStringLiteral("_joker"));
  const QDir pictures(programDir.filePath(assets::PictureDir));

  for (int scale = 1; scale <= assets::MaxScale; ++scale) {
    const QSizeF cell(assets::CardSize.width() * scale, assets::CardSize.height() * scale);
    QImage sheet = Transparent(QSize(assets::SheetColumns * cell.width(), assets::SheetRows * cell.height()));
    QPainter p(&sheet);
    // Suits are the rows and numbers the columns: the queen of hearts (2, 12) lands 11 cells
    // across and 1 cell down.
    for (int suit = 1; suit <= 4; ++suit)
      for (int number = 1; number <= 13; ++number)
        DrawCard(p, deck, ElementId(suit, number), QRectF(QPointF((number - 1) * cell.width(), (suit - 1) * cell.height()), cell), scale);
    // The painter has to let go of one image before it can begin on the next.
    p.end();

    QImage joker = Transparent(cell.toSize());
    p.begin(&joker);
    DrawCard(p, deck, jokerId, QRectF(QPointF(0, 0), cell), scale, nicuJoker);
    p.end();

    QImage back = Transparent(cell.toSize());
    p.begin(&back);
    DrawCard(p, deck, QStringLiteral("back"), QRectF(QPointF(0, 0), cell), scale);
    p.end();

    bool ok = true;
    if (scale == 1) {
      ok = SaveOnTable(sheet, programDir.filePath(assets::CardSheet)) && SaveOnTable(joker, programDir.filePath(assets::Joker)) &&
           SaveOnTable(back, programDir.filePath(assets::CardBack));
    } else {
      // Saving does not create folders, so the pictures folder must exist before WriteCards is
      // called.
      ok = sheet.save(pictures.filePath(assets::ScaledName(assets::CardSheetBase(), scale))) &&
           joker.save(pictures.filePath(assets::ScaledName(assets::JokerBase(), scale))) &&
           back.save(pictures.filePath(assets::ScaledName(assets::CardBackBase(), scale)));
    }
    if (!ok) {
      error = QStringLiteral("cannot write the card pictures into %1").arg(programDir.path());
      return false;
    }
  }

  // Where the card pictures come from, next to them.
  QFile notice(pictures.filePath(QStringLiteral("CARDS.txt")));
  if (!notice.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
    error = QStringLiteral("cannot write %1").arg(notice.fileName());
    return false;
  }
  // The four values are filled in by one call, so a "%1" inside the deck's path is not replaced in
  // turn.
  notice.write(QStringLiteral(
      "The card pictures (%1, %2, %3 and the cards, joker and back pictures in this folder) are rendered\n"
      "at build time from the SVG card deck %4.\n"
      "The deck comes with Debian's kdegames-card-data-kf5 package; its authors and licence (GPL-2+ for\n"
      "the decks in that package unless named otherwise) are in /usr/share/doc/kdegames-card-data-kf5/copyright.\n")
                   .arg(assets::CardSheet, assets::Joker, assets::CardBack, deckFile)
                   .toUtf8());
  return true;
}

}  // namespace dw::assetgen
