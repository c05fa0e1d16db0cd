// The pictures drawn by our own code, all in one style: soft rounded tiles, warm dark outlines and
// flat colours that sit well on the table's dark green. Every picture is drawn into a square of
// 100 × 100 units that the painter has already scaled to the target size.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

namespace dw::assetgen {

inline const QColor TableGreen(0x00, 0x80, 0x00);

// A suit's symbol filling `box`: 1 spade, 2 heart, 3 club, 4 diamond.
QPainterPath SuitPath(int suit, const QRectF& box);
QColor SuitColour(int suit);

void DrawMark(QPainter& p, int mark);        // imgMark: 0 pass, 1..4 the suits, 5 the aide
void DrawSuitButton(QPainter& p, int suit);  // the bid dialog's mark buttons
void DrawIcon(QPainter& p, int pixels);      // the program icon, drawn for a size in pixels
void DrawCharacterFace(QPainter& p, int cpNo);  // 1..11
void DrawHumanFace(QPainter& p, int n);         // 1..9 in the order of the face list

// A joker for a deck that has none, in a plain card style.
void DrawOwnJoker(QPainter& p, const QRectF& card, double scale);

// Renders a 100 × 100 drawing into a transparent image of the given pixel size.
template <class Draw>
QImage Render(QSize size, Draw draw) {
  QImage img(size, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.scale(size.width() / 100.0, size.height() / 100.0);
  draw(p);
  p.end();
  return img;
}

}  // namespace dw::assetgen
