/*
 * Turns a picture request into a pixmap by choosing a file scale for the wanted device pixels,
 * fetching the source at that scale and resampling it to the exact size. A deck, when set, is
 * tried first for cards and backs, and the files take over if it gives a null image. Images from
 * the program folder stay cached by path, while a face file is held one at a time and checked
 * against its modification time. Failures travel as null images up to the final conversion, which
 * makes them null pixmaps.
 */
#include "media/pictures.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "media/asset_names.h"
#include "media/card_decks.h"

namespace dw {

namespace {

constexpr int JokerCode = 53;

// The scale of the files to read for a picture of `natural` size shown at `pixels`.
int ScaleFor(QSize natural, QSize pixels) {
  // Keeps the divisions below from dividing by zero.
  if (natural.isEmpty()) return 1;
  // The larger ratio decides, so neither direction has to be enlarged while a sharper scale
  // exists. A 64 × 90 card at ratio 1.5 needs 96 × 135 pixels, a ratio of 1.5, and so takes scale
  // 2. The 0.01 of slack keeps pixel rounding from forcing the next scale: 1.005 still gives 1.
  const double need = std::max(static_cast<double>(pixels.width()) / natural.width(),
                               static_cast<double>(pixels.height()) / natural.height());
  return std::clamp(static_cast<int>(std::ceil(need - 0.01)), 1, assets::MaxScale);
}

// The scale-1 card files lie on the table's green; this gives them back their rounded corners.
QImage RoundCorners(const QImage& card) {
  if (card.isNull()) return {};
  QImage out(card.size(), QImage::Format_ARGB32_Premultiplied);
  out.fill(Qt::transparent);
  QPainter p(&out);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath shape;
  // The half-pixel inset keeps the outline within the image: on a card 64 wide the shape runs from
  // 0.5 to 63.5.
  shape.addRoundedRect(QRectF(0, 0, out.width(), out.height()).adjusted(0.5, 0.5, -0.5, -0.5), assets::CardCornerRadius,
                       assets::CardCornerRadius);
  p.fillPath(shape, Qt::black);
  // SourceIn keeps the card's colours and takes only the coverage from the shape already painted,
  // so its black never shows and the corners stay transparent.
  p.setCompositionMode(QPainter::CompositionMode_SourceIn);
  p.drawImage(0, 0, card);
  p.end();
  return out;
}

}  // namespace

Pictures::Pictures(QString programDir) : dir_(std::move(programDir)) {}

// A failed read is cached as well, so a file that appears later is not noticed by this object.
QImage Pictures::File(const QString& path) {
  auto it = files_.find(path);
  if (it == files_.end()) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QImage img = reader.read();
    img.setDevicePixelRatio(1);  // the reader reads a ratio into "@2x" names; we keep our own count
    it = files_.insert(path, img);
  }
  return it.value();
}

// Path and time must both match for the held image to be reused, so a file overwritten under the
// same name is read again.
QImage Pictures::FaceFile(const QString& path) {
  const QDateTime modified = QFileInfo(path).lastModified();
  if (path != faceFilePath_ || modified != faceFileModified_) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    faceFile_ = reader.read();
    faceFile_.setDevicePixelRatio(1);
    faceFilePath_ = path;
    faceFileModified_ = modified;
  }
  return faceFile_;
}

QImage Pictures::Drawn(const QString& base, int scale) {
  return File(QDir(dir_).filePath(assets::PictureDir + '/' + assets::ScaledName(base, scale)));
}

QSize Pictures::NaturalSize(const Picture& p) {
  switch (p.kind) {
    case Picture::Kind::Card:
    case Picture::Kind::Back: return assets::CardSize;
    case Picture::Kind::Mark: return assets::MarkSize;
    case Picture::Kind::CharacterFace: return assets::CharacterFaceSize(p.id);
    case Picture::Kind::HumanFace: return assets::FaceSize;
    case Picture::Kind::Icon: return assets::IconSize;
    // The size comes from reading the image itself; a following Pixmap call then finds it already
    // held.
    case Picture::Kind::FaceFile: return FaceFile(QString::fromStdString(p.file)).size();
    case Picture::Kind::None: break;
  }
  return {};
}

QImage Pictures::Source(const Picture& p, int scale) {
  const QDir dir(dir_);
  switch (p.kind) {
    case Picture::Kind::Card: {
      // The joker has files of its own and no cell on the card sheet.
      if (p.id == JokerCode)
        return scale == 1 ? RoundCorners(File(dir.filePath(assets::Joker))) : Drawn(assets::JokerBase(), scale);
      if (p.id < 1 || p.id > 52) return {};
      const QImage sheet = scale == 1 ? File(dir.filePath(assets::CardSheet)) : Drawn(assets::CardSheetBase(), scale);
      const QSize cell = assets::CardSize * scale;
      // A sheet of another size would be cut at the wrong places, so it counts as unreadable. A
      // null sheet fails here too, and at a scale above 1 Pixmap then retries with scale 1.
      if (sheet.size() != QSize(assets::SheetColumns * cell.width(), assets::SheetRows * cell.height())) return {};
      // Cells run row by row: card 1 is the top left one, and card SheetColumns + 1 starts the
      // second row.
      const int i = p.id - 1;
      const QImage card = sheet.copy((i % assets::SheetColumns) * cell.width(), (i / assets::SheetColumns) * cell.height(),
                                     cell.width(), cell.height());
      return scale == 1 ? RoundCorners(card) : card;
    }
    case Picture::Kind::Back:
      return scale == 1 ? RoundCorners(File(dir.filePath(assets::CardBack))) : Drawn(assets::CardBackBase(), scale);
    case Picture::Kind::Mark:
      return p.id >= 0 && p.id <= 5 ? Drawn(assets::MarkBase(p.id), scale) : QImage();
    case Picture::Kind::CharacterFace:
      return p.id >= 1 && p.id <= assets::CharacterCount ? Drawn(assets::CharacterFaceBase(p.id), scale) : QImage();
    case Picture::Kind::HumanFace:
      return p.id >= 1 && p.id <= assets::HumanFaceCount ? Drawn(assets::HumanFaceBase(p.id), scale) : QImage();
    case Picture::Kind::Icon: return Drawn(assets::IconBase(), scale);
    case Picture::Kind::FaceFile: return FaceFile(QString::fromStdString(p.file));
    case Picture::Kind::None: break;
  }
  return {};
}

QPixmap Pictures::Scaled(const QImage& source, QSize size, qreal dpr) const {
  if (source.isNull() || size.isEmpty()) return {};
  const QSize pixels(static_cast<int>(std::lround(size.width() * dpr)), static_cast<int>(std::lround(size.height() * dpr)));
  QImage img = source.size() == pixels ? source : source.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  QPixmap pm = QPixmap::fromImage(img);
  // With the ratio set, the pixmap measures `size` again in device-independent pixels.
  pm.setDevicePixelRatio(dpr);
  return pm;
}

QPixmap Pictures::Pixmap(const Picture& picture, QSize size, qreal dpr) {
  // Written as !(dpr > 0) so that NaN is refused along with zero and negative ratios.
  if (picture.kind == Picture::Kind::None || size.isEmpty() || !(dpr > 0)) return {};
  const QSize pixels(static_cast<int>(std::lround(size.width() * dpr)), static_cast<int>(std::lround(size.height() * dpr)));
  // The deck numbers its back 0 and its cards by their codes, 1 to 53.
  if (deck_ && (picture.kind == Picture::Kind::Back ||
                (picture.kind == Picture::Kind::Card && picture.id >= 1 && picture.id <= JokerCode))) {
    const QImage drawn = deck_->Render(picture.kind == Picture::Kind::Back ? 0 : picture.id, pixels);
    if (!drawn.isNull()) {
      QPixmap pm = QPixmap::fromImage(drawn);
      pm.setDevicePixelRatio(dpr);
      return pm;
    }
  }
  const int scale = picture.kind == Picture::Kind::FaceFile ? 1 : ScaleFor(NaturalSize(picture), pixels);
  QImage source = Source(picture, scale);
  // A missing sharper file falls back to the plain one.
  if (source.isNull() && scale > 1) source = Source(picture, 1);
  return Scaled(source, size, dpr);
}

// Takes the same steps as Pixmap, but never asks the deck.
QPixmap Pictures::SuitButton(int suit, QSize size, qreal dpr) {
  if (suit < 1 || suit > 4 || size.isEmpty() || !(dpr > 0)) return {};
  const QSize pixels(static_cast<int>(std::lround(size.width() * dpr)), static_cast<int>(std::lround(size.height() * dpr)));
  const int scale = ScaleFor(assets::SuitButtonSize, pixels);
  QImage source = Drawn(assets::SuitButtonBase(suit), scale);
  if (source.isNull() && scale > 1) source = Drawn(assets::SuitButtonBase(suit), 1);
  return Scaled(source, size, dpr);
}

QIcon Pictures::ProgramIcon() const {
  QIcon icon;
  for (int size : assets::DesktopIconSizes) {
    const QString path = QDir(dir_).filePath(assets::DesktopIconPath(size));
    if (QFileInfo(path).isFile()) icon.addFile(path, QSize(size, size));
  }
  return icon;
}

}  // namespace dw
