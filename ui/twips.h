// Twips on the screen: the windows are laid out in twips (15 to a pixel at 100 %), and the zoom of
// the View menu scales every position, size and font. Pictures are drawn at the screen's device
// pixel ratio on top of this, so they stay sharp at 2x.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <cmath>

#include "core/layout.h"

namespace dw {

// The font that stands in for the window font the game was laid out with.
inline constexpr const char* TableFontFamily = "IPAPGothic";

struct Twips {
  double zoom = 1.0;  // 1.0, 1.5 or 2.0

  int Px(int twips) const { return static_cast<int>(std::lround(twips * zoom / layout::TwipsPerPixel)); }
  QRect Rect(int left, int top, int width, int height) const {
    return QRect(Px(left), Px(top), Px(left + width) - Px(left), Px(top + height) - Px(top));
  }
  QSize Size(int width, int height) const { return QSize(Px(width), Px(height)); }
  // A font of the given point size as laid out at 96 dpi, in pixels so that it does not depend on
  // the screen's logical dpi.
  QFont Font(double points, bool bold = false) const {
    QFont f(TableFontFamily);
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0 * zoom))));
    f.setBold(bold);
    return f;
  }
  // Places a widget at its twips.
  void Place(QWidget* w, int left, int top, int width, int height) const { w->setGeometry(Rect(left, top, width, height)); }
};

}  // namespace dw
