// Face picture files of every kind a player might choose: sound ones, damaged ones, ones that only
// claim huge dimensions, and things that are no picture file at all.
#pragma once

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QString>
#include <QtEndian>
#include <unistd.h>
#include <vector>

namespace facecorpus {

// Either: damaged so that a reader may still show part of it, or none of it.
enum class Kind { Picture, NoPicture, Either, NotThere };

struct Face {
  QString name;
  QString path;
  Kind kind;
};

inline quint32 Crc32(const QByteArray& data) {
  quint32 crc = 0xffffffffu;
  for (char ch : data) {
    crc ^= static_cast<quint8>(ch);
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// A PNG whose header claims the size and whose data ends at once.
inline QByteArray PngClaiming(quint32 width, quint32 height) {
  QByteArray ihdr("IHDR");
  char be[4];
  qToBigEndian(width, be);
  ihdr.append(be, 4);
  qToBigEndian(height, be);
  ihdr.append(be, 4);
  ihdr.append("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter, no interlace
  QByteArray png("\x89PNG\r\n\x1a\n", 8);
  qToBigEndian(quint32(13), be);
  png.append(be, 4);
  png += ihdr;
  qToBigEndian(Crc32(ihdr), be);
  png.append(be, 4);
  return png;
}

// A BMP whose header claims the size, with a few bytes of pixels.
inline QByteArray BmpClaiming(qint32 width, qint32 height) {
  QByteArray b(54, '\0');
  auto put32 = [&b](int at, quint32 v) { qToLittleEndian(v, b.data() + at); };
  auto put16 = [&b](int at, quint16 v) { qToLittleEndian(v, b.data() + at); };
  b[0] = 'B';
  b[1] = 'M';
  put32(2, 54 + 16);
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<quint32>(width));
  put32(22, static_cast<quint32>(height));
  put16(26, 1);
  put16(28, 24);
  b.append(16, '\x7f');
  return b;
}

inline QByteArray Encoded(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

inline std::vector<Face> Make(const QString& folder, quint32 seed = 3) {
  QRandomGenerator rng(seed);
  std::vector<Face> faces;
  auto file = [&](const QString& name, const QByteArray& bytes, Kind kind) {
    const QString path = QDir(folder).filePath(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    faces.push_back({name, path, kind});
  };
  QImage noise(48, 64, QImage::Format_ARGB32);
  for (int y = 0; y < noise.height(); ++y)
    for (int x = 0; x < noise.width(); ++x) noise.setPixel(x, y, rng.generate());
  const QByteArray png = Encoded(noise, "PNG");
  const QByteArray jpg = Encoded(noise, "JPG");
  file("face.png", png, Kind::Picture);
  file("face.jpg", jpg, Kind::Picture);
  QImage tall(1, 3000, QImage::Format_RGB32);
  tall.fill(Qt::blue);
  file("tall.png", Encoded(tall, "PNG"), Kind::Picture);
  QImage big(2400, 1800, QImage::Format_RGB32);
  big.fill(Qt::darkGreen);
  file("big.png", Encoded(big, "PNG"), Kind::Picture);
  file("cut.png", png.left(png.size() / 2), Kind::Either);
  file("header-only.png", png.left(40), Kind::NoPicture);
  file("cut.jpg", jpg.left(jpg.size() / 3), Kind::Either);
  QByteArray flipped = png;
  for (int i = 0; i < 12; ++i) flipped[60 + rng.bounded(int(flipped.size()) - 60)] = char(rng.bounded(256));
  file("flipped.png", flipped, Kind::Either);
  QByteArray junk(3000, '\0');
  for (char& c : junk) c = char(rng.bounded(256));
  file("random.png", junk, Kind::NoPicture);
  file("random.bmp", "BM" + junk, Kind::Either);
  file("empty.gif", {}, Kind::NoPicture);
  file("huge.png", PngClaiming(100000, 100000), Kind::NoPicture);
  file("huge-wide.png", PngClaiming(0x7fffffff, 1), Kind::NoPicture);
  file("huge.bmp", BmpClaiming(60000, 60000), Kind::Either);
  file("negative.bmp", BmpClaiming(-5, -2147483647), Kind::Either);
  file("huge.svg",
       "<svg xmlns='http://www.w3.org/2000/svg' width='200000000' height='200000000'><rect width='10' height='10'/></svg>",
       Kind::Either);
  file("text.jpg", "just some words, not a picture", Kind::NoPicture);
  // A sound picture the player may not read (root may read anything).
  file("locked.png", png, ::geteuid() == 0 ? Kind::Picture : Kind::NoPicture);
  QFile::setPermissions(faces.back().path, QFileDevice::Permissions());
  const QString dir = QDir(folder).filePath("folder.png");
  QDir().mkpath(dir);
  faces.push_back({"folder.png", dir, Kind::NotThere});
  faces.push_back({"missing.png", QDir(folder).filePath("missing.png"), Kind::NotThere});
  return faces;
}

}  // namespace facecorpus
