/*
 * Finds installed card decks and draws their cards from SVG files. The search reads each deck
 * folder's index.desktop into a map and lists the deck only if the SVG it names exists; that path
 * is then what a deck object is built from. Construction loads the file and checks its elements,
 * and drawing refuses everything unless that check passed. Checking and drawing take element names
 * from the same function, so a deck that passed has each name drawing will ask for. Finished
 * images are kept by code and size for repeated calls.
 */
#include "media/card_decks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <algorithm>

namespace dw {

namespace {

// The group [KDE Backdeck] of an index.desktop, as key → value.
QHash<QString, QString> DeckEntries(const QString& path) {
  QHash<QString, QString> entries;
  QFile file(path);
  // A file that cannot be opened or is over 1 MiB gives an empty map, which the search skips for
  // want of an SVG entry.
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text) || file.size() > 1 << 20) return entries;
  bool inGroup = false;
  while (!file.atEnd()) {
    const QString line = QString::fromUtf8(file.readLine()).trimmed();
    if (line.startsWith('[')) {
      inGroup = line == QStringLiteral("[KDE Backdeck]");
      continue;
    }
    const qsizetype eq = line.indexOf('=');
    // A line needs at least one character before its "=". A key given twice keeps its later value.
    if (!inGroup || eq <= 0 || line.startsWith('#')) continue;
    entries.insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
  }
  return entries;
}

}  // namespace

std::vector<CardDeckInfo> InstalledCardDecks(const QStringList& deckFolders) {
  QStringList roots = deckFolders;
  if (roots.isEmpty())
    roots = QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("carddecks"),
                                      QStandardPaths::LocateDirectory);
  std::vector<CardDeckInfo> decks;
  for (const QString& root : roots) {
    for (const QFileInfo& folder : QDir(root).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
      const QHash<QString, QString> e = DeckEntries(QDir(folder.filePath()).filePath(QStringLiteral("index.desktop")));
      const QString svg = e.value(QStringLiteral("SVG"));
      // A name with a slash could lead out of the deck's own folder, so such a deck is left out.
      if (svg.isEmpty() || svg.contains('/')) continue;
      const QString svgPath = QDir(folder.filePath()).filePath(svg);
      if (!QFileInfo(svgPath).isFile()) continue;
      // The first folder that holds a deck of this id wins, as the data folders are in order.
      if (std::any_of(decks.begin(), decks.end(), [&](const CardDeckInfo& d) { return d.id == folder.fileName(); }))
        continue;
      // Name stands in only when Name[ja] is absent; a Name[ja] that is present but empty falls
      // through to the folder name.
      QString name = e.value(QStringLiteral("Name[ja]"), e.value(QStringLiteral("Name")));
      if (name.isEmpty()) name = folder.fileName();
      decks.push_back({folder.fileName(), name, svgPath});
    }
  }
  std::sort(decks.begin(), decks.end(),
            [](const CardDeckInfo& a, const CardDeckInfo& b) { return a.name.localeAwareCompare(b.name) < 0; });
  return decks;
}

QString CardElement(int code) {
  if (code == 0) return QStringLiteral("back");
  if (code < 1 || code > 52) return {};
  static const char* const suits[] = {"spade", "heart", "club", "diamond"};
  const int number = (code - 1) % 13 + 1;
  QString rank;
  switch (number) {
    case 11: rank = QStringLiteral("jack"); break;
    case 12: rank = QStringLiteral("queen"); break;
    case 13: rank = QStringLiteral("king"); break;
    default: rank = QString::number(number);
  }
  // For code 24, 23 % 13 + 1 is 11 and 23 / 13 is 1, which gives "jack_heart".
  return rank + '_' + QString::fromLatin1(suits[(code - 1) / 13]);
}

CardDeck::CardDeck(const QString& svgPath) : renderer_(std::make_unique<QSvgRenderer>()) {
  if (!renderer_->load(svgPath)) return;
  valid_ = true;
  for (int code = 0; code <= 52 && valid_; ++code) valid_ = renderer_->elementExists(CardElement(code));
  // The first name found is kept. A deck without a joker stays valid, and Render then returns a
  // null image for code 53.
  for (const char* joker : {"joker", "red_joker", "black_joker"})
    if (joker_.isEmpty() && renderer_->elementExists(QString::fromLatin1(joker))) joker_ = QString::fromLatin1(joker);
}

CardDeck::~CardDeck() = default;

QImage CardDeck::Render(int code, QSize pixels) {
  if (!valid_ || pixels.isEmpty() || pixels.width() > 4096 || pixels.height() > 4096) return {};
  const QString element = code == 53 ? joker_ : CardElement(code);
  if (element.isEmpty()) return {};
  // Width and height are at most 4096 here, so each fits its 16 bits and no two sizes share a key.
  const quint64 key = (static_cast<quint64>(code) << 32) | (static_cast<quint64>(pixels.width()) << 16) |
                      static_cast<quint64>(pixels.height());
  if (const auto it = drawn_.constFind(key); it != drawn_.constEnd()) return it.value();
  // The card's own proportions, from its bounds.
  const QRectF bounds = renderer_->boundsOnElement(element);
  QRectF target(QPointF(0, 0), QSizeF(pixels));
  if (bounds.width() > 0 && bounds.height() > 0) {
    const QSizeF fitted = bounds.size().scaled(QSizeF(pixels), Qt::KeepAspectRatio);
    // Bounds of 60x90 in a target of 100x90 stay 60x90 and start at x = 20.
    target = QRectF(QPointF((pixels.width() - fitted.width()) / 2, (pixels.height() - fitted.height()) / 2), fitted);
  }
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  renderer_->render(&painter, element, target);
  painter.end();
  // The whole store is dropped once it holds more than 400 images, which bounds its memory while a
  // window is being resized.
  if (drawn_.size() > 400) drawn_.clear();
  drawn_.insert(key, image);
  return image;
}

}  // namespace dw
