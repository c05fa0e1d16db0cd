// dwelkin-assetgen: writes the program's pictures, sound effects and music into the program folder.
//   dwelkin-assetgen <program folder> <SVG card deck>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QSvgGenerator>
#include <cstdio>

#include "art.h"
#include "cards.h"
#include "media/asset_names.h"
#include "music.h"
#include "sound.h"

namespace {

using namespace dw;
using namespace dw::assetgen;

// Replaces any existing file. A short write counts as failure, because write returns the number of
// bytes taken, or -1 on error.
bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Every scale of one drawn picture into the pictures folder.
template <class Draw>
bool WritePicture(const QDir& pictures, const QString& base, QSize size, Draw draw) {
  // The drawing is run afresh at each scale instead of being enlarged, so the edges stay sharp.
  // The callback still works in 100 units, as Render sets the painter's scale from the image size.
  for (int scale = 1; scale <= assets::MaxScale; ++scale)
    if (!Render(size * scale, draw).save(pictures.filePath(assets::ScaledName(base, scale)))) return false;
  return true;
}

// The icon as SVG, from the same drawing as the pictures: 100 units square, shown at 256 pixels.
bool WriteScalableIcon(const QString& path) {
  // The generator does not create folders, so missing parents are made first; mkpath also succeeds
  // when they already exist.
  if (!QDir().mkpath(QFileInfo(path).path())) return false;
  QSvgGenerator svg;
  svg.setFileName(path);
  svg.setSize(QSize(256, 256));
  svg.setViewBox(QRectF(0, 0, 100, 100));
  svg.setTitle(QStringLiteral("Dwelkin"));
  svg.setDescription(QStringLiteral("The Dwelkin program icon"));
  QPainter p;
  if (!p.begin(&svg)) return false;
  p.setRenderHint(QPainter::Antialiasing);
  // The view box already maps 100 units onto the picture, so no painter scale is needed; 256 only
  // tells DrawIcon the size to draw for and matches setSize.
  DrawIcon(p, 256);
  // The generator writes the document out when painting ends, so this result belongs to the
  // function's answer.
  return p.end();
}

bool WritePictures(const QDir& programDir) {
  const QDir pictures(programDir.filePath(assets::PictureDir));
  // Once one picture fails, ok stays false and the && in each later step skips its drawing and
  // saving, though the loops run on.
  bool ok = true;
  for (int mark = 0; mark <= 5; ++mark)
    ok = ok && WritePicture(pictures, assets::MarkBase(mark), assets::MarkSize, [&](QPainter& p) { DrawMark(p, mark); });
  for (int suit = 1; suit <= 4; ++suit)
    ok = ok && WritePicture(pictures, assets::SuitButtonBase(suit), assets::SuitButtonSize, [&](QPainter& p) { DrawSuitButton(p, suit); });
  for (int cp = 1; cp <= assets::CharacterCount; ++cp)
    ok = ok && WritePicture(pictures, assets::CharacterFaceBase(cp), assets::CharacterFaceSize(cp),
                            [&](QPainter& p) { DrawCharacterFace(p, cp); });
  for (int n = 1; n <= assets::HumanFaceCount; ++n)
    ok = ok && WritePicture(pictures, assets::HumanFaceBase(n), assets::FaceSize, [&](QPainter& p) { DrawHumanFace(p, n); });
  ok = ok && WritePicture(pictures, assets::IconBase(), assets::IconSize, [](QPainter& p) { DrawIcon(p, assets::IconSize.width()); });
  for (int size : assets::DesktopIconSizes) {
    const QString path = programDir.filePath(assets::DesktopIconPath(size));
    // Unlike the scaled pictures, each size here is passed on to DrawIcon, so the icon is drawn
    // for exactly the pixels it gets.
    ok = ok && QDir().mkpath(QFileInfo(path).path()) && Render(QSize(size, size), [size](QPainter& p) { DrawIcon(p, size); }).save(path);
  }
  return ok && WriteScalableIcon(programDir.filePath(assets::ScalableIconPath()));
}

}  // namespace

int main(int argc, char** argv) {
  // Qt needs this object before text can be painted on an image. It also removes the options Qt
  // itself understands from argc, so the count is checked afterwards.
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: dwelkin-assetgen <program folder> <SVG card deck>\n");
    return 2;
  }
  const QDir programDir(QString::fromLocal8Bit(argv[1]));
  const QString deck = QString::fromLocal8Bit(argv[2]);
  // Must come before the cards and pictures, which are saved into this folder without creating it.
  if (!QDir().mkpath(programDir.filePath(assets::PictureDir))) {
    std::fprintf(stderr, "dwelkin-assetgen: cannot create %s\n", qPrintable(programDir.filePath(assets::PictureDir)));
    return 1;
  }

  QString error;
  // WriteCards supplies its own reason, so its failure is reported apart from the general message
  // further down.
  if (!WriteCards(deck, programDir, error)) {
    std::fprintf(stderr, "dwelkin-assetgen: %s\n", qPrintable(error));
    return 1;
  }
  // The chain stops at the first failure: later files are neither generated nor written, and
  // earlier ones stay. Each sound or piece of music is built in memory as bytes just before its
  // file is opened.
  const bool ok = WritePictures(programDir) &&
                  WriteFile(programDir.filePath(assets::Pon), Wav(CardDownSound())) &&
                  WriteFile(programDir.filePath(assets::Shu), Wav(CardSweepSound())) &&
                  WriteFile(programDir.filePath(assets::Theme), ThemeMusic()) &&
                  WriteFile(programDir.filePath(assets::Bgm), PlayMusic()) &&
                  WriteFile(programDir.filePath(assets::Win), WinMusic()) &&
                  WriteFile(programDir.filePath(assets::Lose), LoseMusic());
  if (!ok) {
    std::fprintf(stderr, "dwelkin-assetgen: cannot write into %s\n", qPrintable(programDir.path()));
    return 1;
  }
  return 0;
}
