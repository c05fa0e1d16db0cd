/*
 * Draws a card game's pictures as vector paths on a QPainter: suit symbols, table tokens, buttons,
 * an icon and two sets of faces. Apart from SuitPath and DrawOwnJoker, which fit a given
 * rectangle, the drawing code works in a square of 100 by 100 units with y growing downwards, so
 * the caller sets the scale. A face begins with Tile, which sets a clip, paints its layers from
 * back to front, and ends with TileRim, which drops the clip. Fill and Stroke set pen and brush on
 * each call, so later steps depend on the clip, the transform and the order of painting.
 */
#include "art.h"

#include <QFont>
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace dw::assetgen {

namespace {

const QColor Ink(0x3a, 0x2c, 0x28);
// In drawing units, not pixels: the pen goes through the painter's transform, so outlines grow and
// shrink with the picture.
constexpr double InkWidth = 2.6;

const QColor Skin(0xff, 0xdc, 0xbf);
// The alpha of 110 out of 255 lets the skin colour underneath show through.
const QColor Blush(0xff, 0x8f, 0x8f, 110);
const QColor White(0xff, 0xff, 0xff);

// Round joins keep the corners of spiky hair and crowns from ending in hard points. Round caps
// make an open stroke reach half its width past each end, 1.3 units at the default width.
QPen InkPen(double width = InkWidth, QColor colour = Ink) {
  QPen pen(colour, width);
  pen.setJoinStyle(Qt::RoundJoin);
  pen.setCapStyle(Qt::RoundCap);
  return pen;
}

// The outline is centred on the path, so half its width falls outside the shape: a default outline
// adds 1.3 units on each side.
void Fill(QPainter& p, const QPainterPath& path, const QBrush& brush, double width = InkWidth, QColor ink = Ink) {
  // A width of 0 has to become NoPen, because Qt draws a pen of width 0 as a one-pixel line
  // whatever the scale.
  p.setPen(width > 0 ? InkPen(width, ink) : QPen(Qt::NoPen));
  p.setBrush(brush);
  p.drawPath(path);
}

void Stroke(QPainter& p, const QPainterPath& path, double width = InkWidth, QColor ink = Ink) {
  p.setPen(InkPen(width, ink));
  // The brush left by an earlier Fill must be cleared, or drawPath would also fill the area
  // between an open curve and the straight line joining its ends.
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
}

// Here rx and ry are radii, so Oval(50, 58, 30, 30) spans x 20 to 80 and y 28 to 88.
QPainterPath Oval(double cx, double cy, double rx, double ry) {
  QPainterPath path;
  path.addEllipse(QPointF(cx, cy), rx, ry);
  return path;
}

QPainterPath Rounded(const QRectF& r, double radius) {
  QPainterPath path;
  path.addRoundedRect(r, radius, radius);
  return path;
}

// The two heights are drawing coordinates and not fractions of a shape, so callers pass the top
// and bottom of what they fill. Above the top and below the bottom the end colours simply
// continue.
QLinearGradient Vertical(double top, double bottom, QColor a, QColor b) {
  QLinearGradient g(0, top, 0, bottom);
  g.setColorAt(0, a);
  g.setColorAt(1, b);
  return g;
}

// The tile covers 2 to 98 both ways. That margin leaves room for the rim, whose 2.0 stroke reaches
// one unit outwards, to 1 and 99. Fill, clip and rim all take the shape from here, so they stay
// aligned.
QPainterPath TileShape() { return Rounded(QRectF(2, 2, 96, 96), 20); }

// The rounded tile every face sits on; the face is clipped to it.
void Tile(QPainter& p, QColor light, QColor dark) {
  // No outline yet: TileRim adds it at the end, over the finished face.
  Fill(p, TileShape(), Vertical(2, 98, light, dark), 0);
  // This replaces the painter's current clip and stays in force after the return, which lets
  // shoulders and cards run past the edge of the tile.
  p.setClipPath(TileShape());
}

// Has to be the last step of a face. With the clip still on, the outer half of the rim would be
// cut away, and anything painted afterwards could spill off the tile.
void TileRim(QPainter& p, QColor dark) {
  p.setClipping(false);
  Stroke(p, TileShape(), 2.0, dark.darker(135));
}

// Walks 2 * points corners, alternately at the outer and inner radius. Subtracting a quarter turn
// puts the first point straight up: with 4 points the step is 45 degrees, so corner 0 is at (cx,
// cy - outer) and corner 1 lies at the inner radius, up and to the right. The turn is in radians
// and runs clockwise on screen.
QPainterPath Star(double cx, double cy, double outer, double inner, int points = 4, double turn = 0) {
  QPainterPath path;
  for (int i = 0; i < 2 * points; ++i) {
    const double a = turn + i * std::numbers::pi / points - std::numbers::pi / 2;
    const double r = (i % 2 == 0) ? outer : inner;
    const QPointF pt(cx + r * std::cos(a), cy + r * std::sin(a));
    if (i == 0) path.moveTo(pt);
    else path.lineTo(pt);
  }
  path.closeSubpath();
  return path;
}

void Sparkle(QPainter& p, double cx, double cy, double size, QColor c = QColor(0xff, 0xf0, 0x70)) {
  // The inner radius is 0.3 of the size, which gives thin rays: size 9 has its inner corners at
  // 2.7.
  Fill(p, Star(cx, cy, size, size * 0.3), c, 1.2, c.darker(150));
}

// Shoulders and the top of the clothes, at the bottom of the tile.
QPainterPath ShoulderShape(double top = 84) {
  QPainterPath path;
  // Starts and ends at y 104, below the tile's bottom edge at 98, so the clip hides the straight
  // closing line and its outline.
  path.moveTo(8, 104);
  // Both curves meet in the middle at top - 2, so the default of 84 puts the highest point of the
  // cloth at y 82.
  path.cubicTo(8, top + 4, 28, top - 2, 50, top - 2);
  path.cubicTo(72, top - 2, 92, top + 4, 92, 104);
  path.closeSubpath();
  return path;
}

void Shoulders(QPainter& p, QColor cloth, double top = 84) { Fill(p, ShoulderShape(top), cloth); }

QPainterPath HeadShape(double cx = 50, double cy = 56, double rx = 26, double ry = 28) {
  // Slightly narrower at the chin than at the cheeks.
  QPainterPath path;
  path.moveTo(cx, cy - ry);
  path.cubicTo(cx + rx * 0.78, cy - ry, cx + rx, cy - ry * 0.45, cx + rx, cy + ry * 0.05);
  path.cubicTo(cx + rx, cy + ry * 0.6, cx + rx * 0.5, cy + ry, cx, cy + ry);
  path.cubicTo(cx - rx * 0.5, cy + ry, cx - rx, cy + ry * 0.6, cx - rx, cy + ry * 0.05);
  path.cubicTo(cx - rx, cy - ry * 0.45, cx - rx * 0.78, cy - ry, cx, cy - ry);
  path.closeSubpath();
  return path;
}

// The default spread equals HeadShape's default rx, which centres each ear on the side of the
// head. Ears must be painted before the head, which then hides their inner halves.
void Ears(QPainter& p, QColor skin = Skin, double cy = 60, double spread = 26) {
  Fill(p, Oval(50 - spread, cy, 5, 7), skin);
  Fill(p, Oval(50 + spread, cy, 5, 7), skin);
}

// Moves ears and head together, with the ears 4 units below the head's centre. Features such as
// eyes and mouth take their own y, so a face that shifts its head must shift those as well.
void Head(QPainter& p, QColor skin = Skin, double cy = 56) {
  Ears(p, skin, cy + 4);
  Fill(p, HeadShape(50, cy), skin);
}

// Spans y 74 to 88. It goes after the shoulders, so it covers the cloth in the middle, and before
// the head, whose chin at y 84 for the default height hides the upper part.
void Neck(QPainter& p, QColor skin = Skin) { Fill(p, Rounded(QRectF(42, 74, 16, 14), 4), skin); }

void Cheeks(QPainter& p, double y = 66, double spread = 15) {
  // Paints without Fill and leaves its own pen and brush on the painter. Later Fill and Stroke
  // calls replace both.
  p.setPen(Qt::NoPen);
  p.setBrush(Blush);
  p.drawEllipse(QPointF(50 - spread, y), 5, 3.2);
  p.drawEllipse(QPointF(50 + spread, y), 5, 3.2);
}

// Round dark eyes with a highlight; look shifts the pupils sideways.
void DotEyes(QPainter& p, double y = 57, double spread = 10, double size = 3.6, double look = 0) {
  for (int side : {-1, 1}) {
    // The spread is mirrored but look is not, so both eyes move the same way, highlight included:
    // with spread 10 and look 1.2 they sit at x 41.2 and 61.2.
    const double x = 50 + side * spread + look;
    Fill(p, Oval(x, y, size, size * 1.25), Ink, 0);
    // The highlight is up and to the right in both eyes, not mirrored, as if lit from one side. At
    // size 3.6 it is 1.26 right of the centre and 1.62 above it.
    Fill(p, Oval(x + size * 0.35, y - size * 0.45, size * 0.38, size * 0.38), White, 0);
  }
}

// Big bright eyes with lashes, for the girls.
void BigEyes(QPainter& p, double y = 57, double spread = 11, QColor iris = QColor(0x5a, 0x3a, 0x2a), bool lashes = true) {
  for (int side : {-1, 1}) {
    const double x = 50 + side * spread;
    // White, iris, pupil and highlight are stacked in this order. The iris and pupil sit slightly
    // low, which leaves more white above them.
    Fill(p, Oval(x, y, 5.2, 6.4), White, 1.6);
    Fill(p, Oval(x, y + 0.8, 3.8, 5.0), iris, 0);
    Fill(p, Oval(x, y + 1.2, 1.9, 2.6), Ink, 0);
    Fill(p, Oval(x + 1.4, y - 1.6, 1.4, 1.4), White, 0);
    if (lashes) {
      QPainterPath lid;
      lid.moveTo(x - 5.6, y - 3.2);
      lid.quadTo(x, y - 8.6, x + 5.6, y - 3.2);
      Stroke(p, lid, 2.6);
      QPainterPath flick;
      // With a positive spread the flick points away from the nose: for side 1 and spread 11 the
      // eye is at x 61 and the flick runs from 66.2 to 68.6.
      flick.moveTo(x + side * 5.2, y - 3.6);
      flick.lineTo(x + side * 7.6, y - 5.6);
      Stroke(p, flick, 1.8);
    }
  }
}

// Eyes closed in a smile: ^ ^
void HappyEyes(QPainter& p, double y = 57, double spread = 10, double width = 5) {
  for (int side : {-1, 1}) {
    const double x = 50 + side * spread;
    QPainterPath arc;
    arc.moveTo(x - width, y + 1.5);
    // A quadratic curve passes halfway between its control point and the middle of its ends. For y
    // 57 the ends are at 58.5 and the control point at 52, so the arch peaks at 55.25.
    arc.quadTo(x, y - 5, x + width, y + 1.5);
    Stroke(p, arc, 2.8);
  }
}

void Brows(QPainter& p, double y, double spread, double tilt, double width = 6, double thickness = 2.4, QColor c = Ink) {
  // tilt > 0 lowers the inner ends (a determined look), < 0 raises them (worried).
  for (int side : {-1, 1}) {
    const double x = 50 + side * spread;
    QPainterPath b;
    // Multiplying by side puts this first point at the end nearer the nose on both sides. With y
    // 50 and tilt 3.5 the inner end is at 53.5 and the outer at 48.6, so the outer end moves by
    // 0.4 of the tilt in the opposite direction.
    b.moveTo(x - side * width, y + tilt);
    b.quadTo(x, y - 1.5, x + side * width, y - tilt * 0.4);
    Stroke(p, b, thickness, c);
  }
}

void Smile(QPainter& p, double y = 70, double width = 7, double depth = 4) {
  QPainterPath m;
  m.moveTo(50 - width, y);
  // The control point lies at twice the depth because the curve reaches half of it: y 70 and depth
  // 4 give a control point at 78 and a lowest point at 74.
  m.quadTo(50, y + depth * 2, 50 + width, y);
  Stroke(p, m, 2.4);
}

// A laughing open mouth: a D shape with a tongue.
void OpenMouth(QPainter& p, double y = 68, double width = 9, double depth = 10) {
  QPainterPath m;
  m.moveTo(50 - width, y);
  m.quadTo(50, y - 1.5, 50 + width, y);
  // The lowest point is at 0.6 of the depth, since such a curve gets three quarters of the way to
  // control points at 0.8. With y 68 and depth 10 the mouth ends at 74.
  m.cubicTo(50 + width, y + depth * 0.8, 50 - width, y + depth * 0.8, 50 - width, y);
  m.closeSubpath();
  Fill(p, m, QColor(0x9c, 0x2f, 0x2f), 2.2);
  // Saving and restoring brings back the tile's clip after the mouth has narrowed it. Without
  // that, everything painted later would show just inside the mouth.
  p.save();
  // IntersectClip keeps the tile's clip in force too. The tongue's oval reaches below the mouth,
  // and this cuts it off at the lower lip.
  p.setClipPath(m, Qt::IntersectClip);
  Fill(p, Oval(50, y + depth * 0.72, width * 0.6, depth * 0.35), QColor(0xf0, 0x80, 0x80), 0);
  p.restore();
}

void Grin(QPainter& p, double y = 68, double width = 10, double depth = 7) {
  QPainterPath m;
  m.moveTo(50 - width, y);
  m.quadTo(50, y + 1, 50 + width, y);
  // The bottom of the grin is at three quarters of the depth: y 68 and depth 7 give 73.25, with
  // the line between the teeth at 70.45.
  m.cubicTo(50 + width * 0.8, y + depth, 50 - width * 0.8, y + depth, 50 - width, y);
  m.closeSubpath();
  Fill(p, m, White, 2.2);
  QPainterPath teeth;
  teeth.moveTo(50 - width * 0.95, y + depth * 0.35);
  teeth.lineTo(50 + width * 0.95, y + depth * 0.35);
  Stroke(p, teeth, 1.2);
}

void Nose(QPainter& p, double y = 63) {
  QPainterPath n;
  n.moveTo(49, y - 2);
  n.quadTo(51.5, y + 0.5, 49.5, y + 1.5);
  Stroke(p, n, 1.8, QColor(0xc0, 0x8a, 0x70));
}

// ---- The suits -------------------------------------------------------------------------------

QPainterPath Unit(std::initializer_list<double> xy) {
  // A closed path of cubic segments in a unit square: start point, then triples of points.
  QPainterPath path;
  auto it = xy.begin();
  // Declarators are evaluated from left to right, so x0 gets the first number and y0 the second.
  const double x0 = *it++, y0 = *it++;
  path.moveTo(x0, y0);
  while (it != xy.end()) {
    // Reading into named values first fixes the order. Six increments written as arguments of
    // cubicTo could be evaluated in any order. The list must hold 2 plus a multiple of 6 numbers,
    // as the loop checks for the end once per six reads; the diamond's 26 numbers make four
    // curves.
    const double a = *it++, b = *it++, c = *it++, d = *it++, e = *it++, f = *it++;
    path.cubicTo(a, b, c, d, e, f);
  }
  path.closeSubpath();
  return path;
}

// Gives each suit's outline in a unit square with y down: 1 is the spade, 2 the heart, 3 the club,
// and other values, 4 among them, the diamond. SuitPath stretches the result to the box that is
// wanted.
QPainterPath UnitSuit(int suit) {
  switch (suit) {
    case 1: {
      QPainterPath body = Unit({0.5, 0.0,  0.62, 0.16, 1.0, 0.34, 1.0, 0.58,  1.0, 0.74, 0.88, 0.82, 0.75, 0.82,
                                0.64, 0.82, 0.56, 0.77, 0.53, 0.71,  0.55, 0.84, 0.6, 0.93, 0.7, 1.0,
                                0.6, 1.0, 0.4, 1.0, 0.3, 1.0,  0.4, 0.93, 0.45, 0.84, 0.47, 0.71,
                                0.44, 0.77, 0.36, 0.82, 0.25, 0.82,  0.12, 0.82, 0.0, 0.74, 0.0, 0.58,
                                0.0, 0.34, 0.38, 0.16, 0.5, 0.0});
      return body;
    }
    case 2:
      return Unit({0.5, 0.98,  0.38, 0.82, 0.0, 0.6, 0.0, 0.3,  0.0, 0.12, 0.13, 0.02, 0.27, 0.02,
                   0.4, 0.02, 0.47, 0.1, 0.5, 0.2,  0.53, 0.1, 0.6, 0.02, 0.73, 0.02,
                   0.87, 0.02, 1.0, 0.12, 1.0, 0.3,  1.0, 0.6, 0.62, 0.82, 0.5, 0.98});
    case 3: {
      QPainterPath c;
      c.addEllipse(QPointF(0.5, 0.26), 0.235, 0.235);
      c.addEllipse(QPointF(0.255, 0.585), 0.235, 0.235);
      c.addEllipse(QPointF(0.745, 0.585), 0.235, 0.235);
      // The two lower leaves have centres 0.49 apart and radii of 0.235, so they leave a gap of
      // 0.02 between them. This smaller circle closes it and gives the stem something to join.
      c.addEllipse(QPointF(0.5, 0.52), 0.14, 0.14);
      QPainterPath stem = Unit({0.47, 0.55,  0.47, 0.8, 0.42, 0.92, 0.3, 1.0,  0.4, 1.0, 0.6, 1.0, 0.7, 1.0,
                                0.58, 0.92, 0.53, 0.8, 0.53, 0.55,  0.51, 0.55, 0.49, 0.55, 0.47, 0.55});
      // Under Qt's default odd-even rule the overlaps between the circles would be holes, so the
      // rule has to change before the shapes are merged.
      c.setFillRule(Qt::WindingFill);
      // Merging leaves one outer contour. Otherwise an outlined club would show the edges of its
      // circles and stem inside the symbol.
      return c.united(stem).simplified();
    }
    default:
      // The diamond reaches from 0.1 to 0.9 across, so it fills four fifths of its box's width: a
      // box 54 wide gives a symbol of 43.2. Callers often give it a box of its own for that
      // reason.
      return Unit({0.5, 0.0,  0.6, 0.16, 0.75, 0.34, 0.9, 0.5,  0.75, 0.66, 0.6, 0.84, 0.5, 1.0,
                   0.4, 0.84, 0.25, 0.66, 0.1, 0.5,  0.25, 0.34, 0.4, 0.16, 0.5, 0.0});
  }
}

}  // namespace

// Later QTransform operations apply to the points first, so a point is scaled and then moved. In
// the box (22, 18, 54, 62) the diamond's right corner (0.9, 0.5) lands at (70.6, 49). Mapping the
// path and not the painter keeps the outline width independent of the box.
QPainterPath SuitPath(int suit, const QRectF& box) {
  QTransform t;
  t.translate(box.left(), box.top());
  t.scale(box.width(), box.height());
  return t.map(UnitSuit(suit));
}

// Hearts and diamonds are red, and any other number gives the near-black.
QColor SuitColour(int suit) { return (suit == 2 || suit == 4) ? QColor(0xd8, 0x1e, 0x2c) : QColor(0x1e, 0x1e, 0x28); }

namespace {

void SuitSymbol(QPainter& p, int suit, const QRectF& box, double outline = 0) {
  const QColor c = SuitColour(suit);
  QLinearGradient g(box.topLeft(), box.bottomRight());
  // lighter() multiplies the brightness, so the near-black needs a much larger factor than red for
  // a visible sheen: its brightness of 40 becomes about 76 at 190.
  g.setColorAt(0, c.lighter(suit == 2 || suit == 4 ? 125 : 190));
  g.setColorAt(0.55, c);
  g.setColorAt(1, c.darker(120));
  // With the default outline of 0, Fill draws no edge.
  Fill(p, SuitPath(suit, box), g, outline, c.darker(160));
}

// A round-cornered token on the table, with a soft shadow under it.
void Token(QPainter& p, QColor top, QColor bottom, QColor rim) {
  // The shadow is a flat, mostly transparent black, 2 units right of the token and 4 below it. It
  // goes first so that the token leaves just that sliver in view.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 60));
  p.drawPath(Rounded(QRectF(6, 8, 90, 90), 22));
  Fill(p, Rounded(QRectF(4, 4, 90, 90), 22), Vertical(4, 94, top, bottom), 3, rim);
}

void TokenText(QPainter& p, const QString& text, QColor colour, double size, QRectF box, bool bold = true) {
  QFont f(QStringLiteral("IPAPGothic"));
  // A hint for Qt's font matching if the named family is not installed. The replacement may have
  // other widths, and centring in the box keeps the text in the middle.
  f.setStyleHint(QFont::SansSerif);
  // The size is in drawing units and scales with the painter. Fractions are cut off, so 38.9 would
  // become 38.
  f.setPixelSize(static_cast<int>(size));
  f.setBold(bold);
  p.setFont(f);
  p.setPen(colour);
  p.drawText(box, Qt::AlignCenter, text);
}

}  // namespace

// Marks 1 to 4 are the suits and 5 is the aide. Whatever is left, including 0 and negative
// numbers, gets the pass token.
void DrawMark(QPainter& p, int mark) {
  if (mark >= 1 && mark <= 4) {
    Token(p, White, QColor(0xe8, 0xec, 0xe8), QColor(0x8a, 0x9a, 0x8a));
    // Both boxes are centred on (49, 49), the middle of the token: 22 + 27 and 18 + 31 for the
    // diamond, 20 + 29 and 19 + 30 for the others.
    SuitSymbol(p, mark, mark == 4 ? QRectF(22, 18, 54, 62) : QRectF(20, 19, 58, 60));
    return;
  }
  if (mark == 5) {
    // The aide: a gold token with 副 for 副官.
    Token(p, QColor(0xff, 0xe8, 0x8a), QColor(0xe6, 0xaa, 0x2a), QColor(0xa8, 0x72, 0x10));
    Stroke(p, Rounded(QRectF(12, 12, 74, 74), 15), 1.6, QColor(0xb8, 0x80, 0x18, 170));
    // The text box starts at y 2 while the token starts at 4, which lifts the character 2 units
    // above the token's centre.
    TokenText(p, QStringLiteral("副"), QColor(0x8a, 0x2a, 0x10), 58, QRectF(4, 2, 90, 90), false);
    return;
  }
  // The pass: a quiet grey token.
  Token(p, QColor(0xf0, 0xf0, 0xf0), QColor(0xc4, 0xc8, 0xcc), QColor(0x80, 0x86, 0x8c));
  TokenText(p, QStringLiteral("パス"), QColor(0x4a, 0x52, 0x5a), 38, QRectF(4, 2, 90, 90));
}

// Draws the bare symbol without a token. Both boxes are centred on (50, 50), and the diamond's is
// taller to make up for its narrower shape.
void DrawSuitButton(QPainter& p, int suit) { SuitSymbol(p, suit, suit == 4 ? QRectF(14, 6, 72, 88) : QRectF(8, 8, 84, 84), 2.0); }

void DrawOwnJoker(QPainter& p, const QRectF& card, double scale) {
  p.save();
  p.translate(card.topLeft());
  // The card becomes 100 units wide and 100 high whatever its proportions, so on an upright card
  // the star and letters are stretched along with it. The restore below gives the caller back its
  // transform, font and pen.
  p.scale(card.width() / 100.0, card.height() / 100.0);
  Fill(p, Star(50, 54, 30, 12, 5), QColor(0xe8, 0xb0, 0x20), 2, QColor(0x90, 0x60, 0x10));
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setBold(true);
  f.setPixelSize(13);
  p.setFont(f);
  p.setPen(QColor(0xd8, 0x1e, 0x2c));
  // The line breaks stack the letters in a column from x 4 to 24, each centred and starting at the
  // top.
  p.drawText(QRectF(4, 2, 20, 90), Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("J\nO\nK\nE\nR"));
  p.restore();
  (void)scale;
}

// The size in pixels just selects how much detail to draw. It scales nothing, so the painter must
// already map 100 units to the icon.
void DrawIcon(QPainter& p, int pixels) {
  // The table's green with three cards fanned out, the spade ace in front; at the smallest sizes
  // only the ace, large.
  QRadialGradient felt(50, 40, 70);
  felt.setColorAt(0, QColor(0x20, 0xa8, 0x30));
  felt.setColorAt(1, QColor(0x00, 0x6a, 0x10));
  Fill(p, Rounded(QRectF(2, 2, 96, 96), 22), felt, 3, QColor(0x00, 0x48, 0x0a));
  const bool small = pixels <= 24;
  // Listed from back to front: the spade comes last and so lies on top of the diamond and the
  // heart.
  const struct { double angle; int suit; } fan[] = {{-24, 4}, {-4, 2}, {16, 1}};
  for (const auto& c : fan) {
    if (small && c.suit != 1) continue;
    p.save();
    // Moves the origin to the pivot of the fan, 12 units below the card's lower edge, so turning
    // the painter spreads the tops while the bottoms stay close. In the small version the card is
    // 1.3 times as large: its top is at 106 - 96.2 = 9.8 and its bottom at 90.4.
    p.translate(50, small ? 106 : 88);
    p.rotate(small ? 0 : c.angle);
    if (small) p.scale(1.3, 1.3);
    const QRectF card(-22, -74, 44, 62);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    // The shadow is shifted in the card's own turned coordinates, so it follows the angle of the
    // card.
    p.drawPath(Rounded(card.translated(2, 2), 6));
    Fill(p, Rounded(card, 6), White, 2.4, QColor(0x50, 0x50, 0x50));
    const QRectF pip = c.suit == 4 ? QRectF(-13, -61, 26, 36) : QRectF(-15, -60, 30, 32);
    SuitSymbol(p, c.suit, c.suit == 1 ? QRectF(-17, -62, 34, 36) : pip);
    p.restore();
  }
  if (small) return;
  // A small gold crown: the declarer's.
  QPainterPath crown;
  crown.moveTo(14, 34);
  crown.lineTo(12, 16);
  crown.lineTo(20, 24);
  crown.lineTo(26, 12);
  crown.lineTo(32, 24);
  crown.lineTo(40, 16);
  crown.lineTo(38, 34);
  crown.closeSubpath();
  Fill(p, crown, Vertical(12, 34, QColor(0xff, 0xe6, 0x70), QColor(0xe0, 0x9a, 0x10)), 2.2, QColor(0x7a, 0x4a, 0x08));
}

// ---- The eleven characters -------------------------------------------------------------------

namespace {

// 1: lives for her bangs: a huge, perfect, glossy fringe.
void Pelk(QPainter& p) {
  const QColor hair(0x7a, 0x42, 0x26);
  Tile(p, QColor(0xff, 0xe0, 0xea), QColor(0xf4, 0xa8, 0xc2));
  Fill(p, Rounded(QRectF(20, 24, 60, 70), 26), hair);  // hair falling behind
  Shoulders(p, QColor(0xff, 0x8a, 0x7a));
  Neck(p);
  Head(p, Skin, 58);
  BigEyes(p, 60, 11);
  Smile(p, 73, 5, 2.5);
  Cheeks(p, 69, 16);
  // Long locks falling past the cheeks over the shoulders.
  for (int side : {-1, 1}) {
    QPainterPath lock;
    // Multiplying each offset from 50 by side draws one lock and its mirror image. They come after
    // the face so that they cover the cheeks' edges and the shoulders.
    lock.moveTo(50 + side * 29, 44);
    lock.cubicTo(50 + side * 33, 60, 50 + side * 34, 80, 50 + side * 30, 96);
    lock.lineTo(50 + side * 22, 96);
    lock.cubicTo(50 + side * 25, 80, 50 + side * 24, 62, 50 + side * 22, 50);
    lock.closeSubpath();
    Fill(p, lock, Vertical(44, 96, hair.lighter(120), hair));
  }
  // The fringe: down to the brows, a clean curved edge.
  QPainterPath fringe;
  // Runs from the left temple over the crown to the right temple, then back along the lower edge,
  // which rises from 56 at the sides to 47 in the middle and so leaves the eyes at y 60 free.
  fringe.moveTo(21, 56);
  fringe.cubicTo(18, 24, 36, 12, 52, 12);
  fringe.cubicTo(70, 12, 84, 24, 79, 56);
  fringe.cubicTo(72, 49, 62, 47, 50, 47);
  fringe.cubicTo(38, 47, 28, 49, 21, 56);
  fringe.closeSubpath();
  Fill(p, fringe, Vertical(12, 56, hair.lighter(135), hair));
  // Combed strands and the shine she is so proud of.
  for (double x : {36.0, 50.0, 64.0}) {
    QPainterPath s;
    s.moveTo(x, 18);
    // The lower ends drift left and spread a little: strands starting at x 36, 50 and 64 end at
    // 32.6, 48 and 63.4, all at y 47 where the middle of the fringe ends.
    s.quadTo(x - 1, 34, x - 2 + (x - 50) * 0.1, 47);
    Stroke(p, s, 1.2, hair.darker(130));
  }
  QPainterPath shine;
  shine.moveTo(30, 28);
  shine.quadTo(50, 18, 70, 28);
  Stroke(p, shine, 4.2, QColor(255, 255, 255, 170));
  Sparkle(p, 83, 18, 9);
  Sparkle(p, 15, 32, 5);
  TileRim(p, QColor(0xf4, 0xa8, 0xc2));
}

// 2: wears a chicken mask.
void Tuzo(QPainter& p) {
  Tile(p, QColor(0xdc, 0xf0, 0xff), QColor(0x9e, 0xcc, 0xf2));
  Shoulders(p, QColor(0x4a, 0x6a, 0xb0));
  // A plain neck without Head or Ears, since the mask painted later takes the place of the whole
  // head.
  Fill(p, Rounded(QRectF(40, 78, 20, 10), 4), Skin);
  // The comb on top.
  QPainterPath comb;
  comb.addEllipse(QPointF(38, 20), 8, 9);
  comb.addEllipse(QPointF(50, 13), 9, 10);
  comb.addEllipse(QPointF(62, 20), 8, 9);
  // The three bumps overlap. The winding rule keeps the overlaps filled, and simplified() then
  // removes the inner edges so that a single outline surrounds the comb. The rule must be set
  // before simplified() reads it.
  comb.setFillRule(Qt::WindingFill);
  Fill(p, comb.simplified(), QColor(0xe8, 0x2a, 0x2a));
  // The mask itself.
  QPainterPath mask;
  // The mask starts at y 20 and is painted over the comb, which reaches down to 29, so the comb
  // seems to grow from behind it.
  mask.moveTo(50, 20);
  mask.cubicTo(72, 20, 78, 40, 77, 58);
  mask.cubicTo(76, 74, 68, 84, 50, 84);
  mask.cubicTo(32, 84, 24, 74, 23, 58);
  mask.cubicTo(22, 40, 28, 20, 50, 20);
  mask.closeSubpath();
  Fill(p, mask, Vertical(20, 84, White, QColor(0xe6, 0xe6, 0xe0)));
  // Eye holes, with the wearer's eyes peeking out.
  for (int side : {-1, 1}) {
    Fill(p, Oval(50 + side * 12, 47, 6.5, 5.5), QColor(0x2a, 0x22, 0x22), 1.6);
    // The extra 1 is not multiplied by side, so both eyes look the same way.
    Fill(p, Oval(50 + side * 12 + 1, 47, 2.2, 2.2), White, 0);
  }
  // The beak and the wattle.
  QPainterPath wattle;
  wattle.moveTo(46, 66);
  wattle.cubicTo(42, 76, 46, 82, 50, 82);
  wattle.cubicTo(54, 82, 58, 76, 54, 66);
  wattle.closeSubpath();
  // The wattle precedes the beak, whose tip at y 70 covers the wattle's top at 66.
  Fill(p, wattle, QColor(0xe8, 0x2a, 0x2a));
  QPainterPath beak;
  beak.moveTo(40, 58);
  beak.quadTo(50, 52, 60, 58);
  beak.lineTo(50, 70);
  beak.closeSubpath();
  Fill(p, beak, Vertical(54, 70, QColor(0xff, 0xd0, 0x30), QColor(0xf0, 0x98, 0x10)));
  QPainterPath lip;
  lip.moveTo(42, 60.5);
  lip.quadTo(50, 62.5, 58, 60.5);
  Stroke(p, lip, 1.4);
  TileRim(p, QColor(0x9e, 0xcc, 0xf2));
}

// 3: a career woman who is sure she is right: sleek bob, sharp glasses, a suit.
void Nimsa(QPainter& p) {
  const QColor hair(0x2c, 0x28, 0x3c);
  Tile(p, QColor(0xea, 0xe4, 0xff), QColor(0xb8, 0xaa, 0xee));
  Fill(p, Rounded(QRectF(20, 22, 60, 56), 22), hair);
  // Suit jacket over a white blouse.
  Shoulders(p, QColor(0x2c, 0x3a, 0x66));
  QPainterPath blouse;
  blouse.moveTo(40, 84);
  blouse.lineTo(50, 100);
  blouse.lineTo(60, 84);
  blouse.closeSubpath();
  Fill(p, blouse, White, 1.8);
  Neck(p);
  Head(p, Skin, 55);
  // A bob with a side part, cut level at the jaw.
  QPainterPath bob;
  bob.moveTo(22, 74);
  bob.cubicTo(18, 40, 28, 22, 50, 22);
  bob.cubicTo(72, 22, 82, 40, 78, 74);
  // From here the outline turns inwards and runs back up the right side of the face, across the
  // parting and down the left side. The single closed shape therefore frames the face and leaves
  // it open.
  bob.lineTo(71, 74);
  bob.cubicTo(74, 56, 70, 42, 62, 37);
  bob.cubicTo(52, 44, 38, 46, 28, 46);
  bob.cubicTo(27, 56, 28, 66, 29, 74);
  bob.closeSubpath();
  Fill(p, bob, Vertical(22, 74, hair.lighter(170), hair));
  // Eyes and one brow raised: she has made up her mind.
  DotEyes(p, 58, 10, 3.0);
  // The two brows are drawn by hand because they differ, while Brows makes a mirrored pair.
  QPainterPath b1;
  b1.moveTo(34, 50);
  b1.lineTo(45, 51);
  Stroke(p, b1, 2.2);
  QPainterPath b2;
  b2.moveTo(55, 49);
  b2.quadTo(61, 44, 67, 47);
  Stroke(p, b2, 2.2);
  // Sharp rectangular glasses.
  for (int side : {-1, 1}) {
    // The lenses go over the finished eyes, which show through the glass because its alpha is 70.
    // They span x 32 to 48 and 52 to 68, and the bridge fills the gap between 48 and 52.
    Fill(p, Rounded(QRectF(50 + side * 10 - 8, 53, 16, 10), 2.5), QColor(0xb0, 0xd8, 0xff, 70), 2.0, QColor(0x20, 0x20, 0x30));
  }
  QPainterPath bridge;
  bridge.moveTo(48, 57);
  bridge.lineTo(52, 57);
  Stroke(p, bridge, 2.0, QColor(0x20, 0x20, 0x30));
  Fill(p, Oval(64, 55, 2.2, 1.0), QColor(255, 255, 255, 200), 0);
  // Red lips, a small knowing smile.
  QPainterPath lips;
  lips.moveTo(44, 71);
  lips.quadTo(50, 75.5, 57, 70);
  lips.quadTo(50, 72, 44, 71);
  Fill(p, lips, QColor(0xd0, 0x30, 0x44), 1.6, QColor(0x90, 0x20, 0x30));
  TileRim(p, QColor(0xb8, 0xaa, 0xee));
}

// 4: loves games and play: a headset, laughing.
void Vesk(QPainter& p) {
  const QColor hair(0x8a, 0x58, 0x2a);
  Tile(p, QColor(0xdc, 0xf6, 0xe2), QColor(0x9e, 0xdc, 0xb0));
  Shoulders(p, QColor(0xff, 0x8c, 0x2a));
  Fill(p, Rounded(QRectF(38, 82, 24, 8), 4), QColor(0xe0, 0x6a, 0x10), 1.6);  // hood edge
  Neck(p);
  Head(p, Skin, 57);
  // Spiky hair.
  QPainterPath spikes;
  spikes.moveTo(23, 54);
  spikes.lineTo(20, 36);
  spikes.lineTo(28, 38);
  spikes.lineTo(26, 24);
  spikes.lineTo(36, 30);
  spikes.lineTo(40, 16);
  spikes.lineTo(48, 27);
  spikes.lineTo(56, 14);
  spikes.lineTo(61, 28);
  spikes.lineTo(72, 20);
  spikes.lineTo(72, 33);
  spikes.lineTo(82, 34);
  spikes.lineTo(77, 54);
  // The zigzag ends at the right temple, and these two curves lead back as the hairline over the
  // forehead.
  spikes.cubicTo(72, 42, 62, 40, 50, 42);
  spikes.cubicTo(38, 40, 28, 44, 23, 54);
  spikes.closeSubpath();
  Fill(p, spikes, Vertical(14, 54, hair.lighter(140), hair));
  HappyEyes(p, 58, 10);
  OpenMouth(p, 68, 9, 12);
  Cheeks(p, 66, 17);
  // The headset: band over the top, cups over the ears, a microphone.
  QPainterPath band;
  band.moveTo(22, 58);
  band.cubicTo(18, 20, 82, 20, 78, 58);
  Stroke(p, band, 5.0, QColor(0x30, 0x30, 0x38));
  // A second, narrower stroke on the same path leaves 1.5 units of the dark colour on each side,
  // which makes the band look rounded.
  Stroke(p, band, 2.0, QColor(0x70, 0x70, 0x80));
  // The cups are centred at x 23 and 77, over the ears at 24 and 76. They follow the band so that
  // its ends disappear beneath them.
  for (int side : {-1, 1}) Fill(p, Rounded(QRectF(50 + side * 27 - 6, 52, 12, 18), 5), QColor(0x3a, 0x3a, 0x48), 2.0);
  Fill(p, Oval(23, 61, 2, 4), QColor(0x4a, 0xe0, 0x6a), 0);
  QPainterPath mic;
  mic.moveTo(23, 66);
  mic.quadTo(26, 78, 38, 76);
  Stroke(p, mic, 2.4, QColor(0x30, 0x30, 0x38));
  Fill(p, Oval(39, 76, 3, 2.6), QColor(0x30, 0x30, 0x38), 0);
  TileRim(p, QColor(0x9e, 0xdc, 0xb0));
}

// 5: bold in everything: fiery hair, determined brows, a toothy grin.
void Lorb(QPainter& p) {
  const QColor hair(0xd8, 0x3a, 0x22);
  Tile(p, QColor(0xff, 0xe6, 0xcc), QColor(0xff, 0xa8, 0x70));
  // The ponytail flaring out behind.
  QPainterPath tail;
  // The ponytail is painted before the head and fringe. Its root at (66, 28) ends up under the
  // fringe, so no join shows.
  tail.moveTo(66, 28);
  tail.cubicTo(84, 18, 96, 30, 94, 44);
  tail.lineTo(86, 40);
  tail.lineTo(90, 56);
  tail.lineTo(80, 50);
  tail.lineTo(78, 62);
  tail.cubicTo(76, 48, 72, 38, 66, 28);
  tail.closeSubpath();
  Fill(p, tail, Vertical(20, 62, hair.lighter(130), hair.darker(110)));
  Shoulders(p, QColor(0x30, 0x2a, 0x30));
  Neck(p);
  Head(p, Skin, 57);
  // Swept-back fringe in flames.
  QPainterPath top;
  top.moveTo(23, 56);
  top.cubicTo(18, 30, 34, 18, 52, 18);
  top.cubicTo(70, 18, 82, 30, 77, 52);
  top.lineTo(70, 40);
  top.lineTo(66, 46);
  top.lineTo(60, 36);
  top.lineTo(54, 44);
  top.lineTo(46, 34);
  top.lineTo(40, 44);
  top.lineTo(32, 36);
  top.lineTo(30, 48);
  top.closeSubpath();
  Fill(p, top, Vertical(18, 56, hair.lighter(135), hair));
  // A strong positive tilt pulls the inner ends down to 53.5, close above the eyes at 58.
  Brows(p, 50, 10, 3.5, 6, 3.0);
  DotEyes(p, 58, 10, 3.4);
  Grin(p, 68, 10, 8);
  Cheeks(p, 65, 17);
  TileRim(p, QColor(0xff, 0xa8, 0x70));
}

// 6: talks in Kansai dialect: a cheerful girl with a tiger-striped hairband and a side ponytail.
void Mizzet(QPainter& p) {
  const QColor hair(0xa8, 0x58, 0x2c);
  Tile(p, QColor(0xff, 0xf4, 0xc8), QColor(0xff, 0xd2, 0x60));
  QPainterPath tail;
  tail.moveTo(24, 38);
  tail.cubicTo(4, 40, 4, 64, 12, 76);
  tail.cubicTo(14, 64, 18, 54, 26, 50);
  tail.closeSubpath();
  Fill(p, tail, Vertical(38, 76, hair.lighter(125), hair));
  // The hair tie covers the root of the ponytail, and the hair painted later overlaps its inner
  // edge.
  Fill(p, Oval(22, 41, 4.5, 4.5), QColor(0xff, 0xd8, 0x20), 2.0);
  Shoulders(p, QColor(0x8a, 0x4a, 0xc8));
  Neck(p);
  Head(p, Skin, 57);
  QPainterPath top;
  top.moveTo(23, 54);
  top.cubicTo(20, 28, 34, 20, 50, 20);
  top.cubicTo(66, 20, 80, 28, 77, 54);
  top.cubicTo(74, 44, 68, 40, 62, 40);
  top.lineTo(58, 46);
  top.lineTo(54, 40);
  top.cubicTo(44, 40, 30, 42, 23, 54);
  top.closeSubpath();
  Fill(p, top, Vertical(20, 54, hair.lighter(130), hair));
  // Hairband in yellow and black stripes.
  QPainterPath band;
  band.moveTo(25, 40);
  band.cubicTo(30, 24, 70, 24, 75, 40);
  p.save();
  QPen stripes(QColor(0xff, 0xd0, 0x10), 5.5);
  // Flat caps are needed for the stripes: other caps would lengthen each black dash by 2.75 units
  // at both ends and close the 3.3 unit gaps.
  stripes.setCapStyle(Qt::FlatCap);
  p.setPen(stripes);
  // drawPath also fills with the current brush, which is still the gradient from filling the hair.
  // Another Fill placed in between would recolour the area under the band.
  p.drawPath(band);
  QPen black(QColor(0x20, 0x20, 0x20), 5.5);
  black.setCapStyle(Qt::FlatCap);
  // Dash lengths count in pen widths, so 0.6 at width 5.5 makes 3.3 units of black, then 3.3 units
  // where the solid yellow below shows.
  black.setDashPattern({0.6, 0.6});
  p.setPen(black);
  p.drawPath(band);
  p.restore();
  // A wink and a big laugh.
  BigEyes(p, 58, 11, QColor(0x7a, 0x3a, 0x1a), false);
  Fill(p, Rounded(QRectF(54, 50, 16, 14), 4), Skin, 0);
  HappyEyes(p, 58, 11, 5);
  Fill(p, Rounded(QRectF(32, 50, 16, 14), 4), Skin, 0);
  BigEyes(p, 58, -11, QColor(0x7a, 0x3a, 0x1a), true);
  OpenMouth(p, 68, 8, 11);
  Cheeks(p, 66, 17);
  TileRim(p, QColor(0xff, 0xd2, 0x60));
}

// 7: loves spades and speaks broken English: spade-shaped hair, a spade on his shirt and cheek.
void Korrin(QPainter& p) {
  const QColor hair(0x1c, 0x1c, 0x24);
  Tile(p, QColor(0xe2, 0xea, 0xf6), QColor(0xa8, 0xbc, 0xda));
  Shoulders(p, QColor(0x1e, 0x2a, 0x5a));
  Neck(p);
  Fill(p, SuitPath(1, QRectF(22, 86, 12, 12)), White, 0);
  Head(p, Skin, 60);
  // The quiff, styled into a spade.
  QPainterPath quiff = SuitPath(1, QRectF(22, 2, 56, 54));
  QPainterPath sides;
  sides.moveTo(24, 58);
  sides.cubicTo(22, 40, 32, 32, 50, 32);
  sides.cubicTo(68, 32, 78, 40, 76, 58);
  sides.cubicTo(70, 48, 60, 44, 50, 44);
  sides.cubicTo(40, 44, 30, 48, 24, 58);
  sides.closeSubpath();
  // Cutting the spade off at y 46 keeps the flared foot of its stem, which reaches down to 56, off
  // the forehead. Uniting the rest with the side hair gives one shape with one outline. A radius
  // of 0 makes the cutting shape a plain rectangle.
  Fill(p, sides.united(quiff.intersected(Rounded(QRectF(0, 0, 100, 46), 0))), Vertical(2, 58, QColor(0x50, 0x50, 0x66), hair));
  // Combed strands up to the point, and the shine of the gel.
  QPainterPath strands;
  for (double x : {34.0, 42.0, 58.0, 66.0}) {
    strands.moveTo(x, 42);
    // The strands gather towards the point of the spade: those starting at x 34 and 66 end at 47.6
    // and 52.4, since 0.15 of their distance from the middle remains.
    strands.quadTo(x + (50 - x) * 0.2, 24, 50 + (x - 50) * 0.15, 10);
  }
  Stroke(p, strands, 1.3, QColor(0x60, 0x60, 0x78));
  QPainterPath gloss;
  gloss.moveTo(32, 30);
  gloss.quadTo(38, 18, 47, 9);
  Stroke(p, gloss, 3.0, QColor(255, 255, 255, 170));
  // A negative tilt lifts the inner ends to 49 and drops the outer ones to 51.8.
  Brows(p, 51, 10, -2.0, 5, 2.4);
  DotEyes(p, 58, 10, 3.2);
  Grin(p, 69, 11, 7);
  Fill(p, SuitPath(1, QRectF(64, 62, 9, 9)), hair, 0);
  TileRim(p, QColor(0xa8, 0xbc, 0xda));
}

// 8: seems to have no presence, but does: drawn in washed-out colours, all but his eyes.
void Hobbet(QPainter& p) {
  const QColor faint(0xb4, 0xaa, 0xa4), skin(0xf8, 0xee, 0xe6), hairColour(0xcc, 0xc6, 0xc0);
  Tile(p, QColor(0xf4, 0xf4, 0xf2), QColor(0xd2, 0xd6, 0xd6));
  // Body, neck, ears and head are filled one by one here because Shoulders, Neck and Head have no
  // way to change the ink, and this face needs faint, thinner outlines.
  Fill(p, ShoulderShape(), QColor(0xe2, 0xdc, 0xd2), 2.0, faint);
  Fill(p, Rounded(QRectF(42, 74, 16, 14), 4), skin, 2.0, faint);
  Fill(p, Oval(24, 60, 5, 7), skin, 2.0, faint);
  Fill(p, Oval(76, 60, 5, 7), skin, 2.0, faint);
  Fill(p, HeadShape(50, 56), skin, 2.0, faint);
  QPainterPath hair;
  hair.moveTo(24, 52);
  hair.cubicTo(22, 30, 36, 26, 50, 26);
  hair.cubicTo(64, 26, 78, 30, 76, 52);
  hair.cubicTo(70, 40, 58, 38, 48, 40);
  hair.cubicTo(40, 40, 30, 42, 24, 52);
  hair.closeSubpath();
  Fill(p, hair, hairColour, 2.0, faint);
  QPainterPath mouth;
  mouth.moveTo(44, 71);
  mouth.quadTo(52, 73, 57, 69);
  Stroke(p, mouth, 2.0, faint);
  // …but the eyes are there, and watching.
  DotEyes(p, 58, 10, 3.4, 1.2);
  Sparkle(p, 67, 50, 4.5, White);
  TileRim(p, QColor(0xd2, 0xd6, 0xd6));
}

// 9: silent and frightening, and careful: a face in the shadow of a hood, glinting eyes.
void Quarn(QPainter& p) {
  const QColor cloak(0x34, 0x36, 0x4e);
  Tile(p, QColor(0x5a, 0x60, 0x7a), QColor(0x2a, 0x2c, 0x3e));
  Fill(p, ShoulderShape(80), cloak, 2.4, QColor(0x14, 0x14, 0x20));
  QPainterPath hood;
  hood.moveTo(50, 12);
  hood.cubicTo(78, 12, 88, 40, 86, 70);
  hood.cubicTo(86, 80, 80, 88, 72, 90);
  hood.lineTo(28, 90);
  hood.cubicTo(20, 88, 14, 80, 14, 70);
  hood.cubicTo(12, 40, 22, 12, 50, 12);
  hood.closeSubpath();
  Fill(p, hood, Vertical(12, 90, cloak.lighter(135), cloak), 2.4, QColor(0x14, 0x14, 0x20));
  QPainterPath shadow;
  shadow.moveTo(50, 28);
  shadow.cubicTo(68, 28, 74, 46, 74, 60);
  shadow.cubicTo(74, 76, 64, 86, 50, 86);
  shadow.cubicTo(36, 86, 26, 76, 26, 60);
  shadow.cubicTo(26, 46, 32, 28, 50, 28);
  shadow.closeSubpath();
  // The centre of the glow is low, near the mouth, and the colour falls to near-black 36 units
  // away, so the top of the face sinks into the hood.
  QRadialGradient dark(50, 72, 36);
  dark.setColorAt(0, QColor(0x5a, 0x4a, 0x4a));
  dark.setColorAt(1, QColor(0x10, 0x10, 0x18));
  Fill(p, shadow, dark, 0);
  // Narrow eyes glinting to one side: watching, weighing.
  for (int side : {-1, 1}) {
    QPainterPath eye;
    // Both eyes are moved 2 units left, to x 37 and 59.
    const double x = 50 + side * 11 - 2;
    eye.moveTo(x - 6, 56 + side * 0.0);
    // The side terms make the eyes unequal: the right corner is at y 56.5 for the left eye but at
    // 53.5 for the right one, which gives that eye an upward slant.
    eye.quadTo(x, 51 - side * 0.5, x + 6, 55 - side * 1.5);
    eye.quadTo(x, 58.5, x - 6, 56);
    eye.closeSubpath();
    Fill(p, eye, QColor(0xff, 0xe0, 0x70), 0);
    Fill(p, Oval(x - 2.5, 55.5, 1.6, 1.8), QColor(0x30, 0x10, 0x10), 0);
  }
  QPainterPath mouth;
  mouth.moveTo(44, 73);
  mouth.lineTo(56, 73);
  Stroke(p, mouth, 1.8, QColor(0x20, 0x14, 0x14));
  TileRim(p, QColor(0x2a, 0x2c, 0x3e));
}

// 10: cheerful and a clown, and nobody knows whether boy or girl: a jester's cap, a big laugh.
void Sorvel(QPainter& p) {
  Tile(p, QColor(0xff, 0xf0, 0xc8), QColor(0xff, 0xc0, 0xd8));
  Shoulders(p, QColor(0x40, 0xb8, 0xb0));
  // The stripes run down to y 102 and are cut off at the tile's edge by the clip.
  for (double x : {26.0, 42.0, 58.0, 74.0}) Fill(p, Rounded(QRectF(x - 3, 86, 6, 16), 2), QColor(0xff, 0xf0, 0x80), 0);
  Neck(p);
  Head(p, Skin, 60);
  // Orange tufts under a two-coloured cap with bells.
  QPainterPath tufts;
  tufts.moveTo(24, 58);
  tufts.lineTo(28, 44);
  tufts.lineTo(36, 50);
  tufts.lineTo(40, 42);
  tufts.lineTo(60, 42);
  tufts.lineTo(64, 50);
  tufts.lineTo(72, 44);
  tufts.lineTo(76, 58);
  tufts.lineTo(80, 40);
  tufts.lineTo(20, 40);
  tufts.closeSubpath();
  Fill(p, tufts, QColor(0xff, 0x9a, 0x2a));
  QPainterPath leftCap;
  leftCap.moveTo(20, 46);
  leftCap.cubicTo(18, 30, 26, 22, 38, 20);
  leftCap.cubicTo(30, 12, 18, 12, 8, 20);
  leftCap.cubicTo(16, 24, 18, 30, 16, 36);
  leftCap.lineTo(20, 46);
  leftCap.lineTo(50, 46);
  leftCap.lineTo(50, 22);
  leftCap.cubicTo(44, 20, 40, 20, 38, 20);
  leftCap.closeSubpath();
  QPainterPath rightCap;
  // A mirror image of leftCap about x 50, point by point: 20 becomes 80 and 8 becomes 92. A change
  // to one half has to be repeated in the other to keep the cap even.
  rightCap.moveTo(80, 46);
  rightCap.cubicTo(82, 30, 74, 22, 62, 20);
  rightCap.cubicTo(70, 12, 82, 12, 92, 20);
  rightCap.cubicTo(84, 24, 82, 30, 84, 36);
  rightCap.lineTo(80, 46);
  rightCap.lineTo(50, 46);
  rightCap.lineTo(50, 22);
  rightCap.cubicTo(56, 20, 60, 20, 62, 20);
  rightCap.closeSubpath();
  Fill(p, leftCap, QColor(0xe8, 0x3a, 0x8a));
  Fill(p, rightCap, QColor(0x2a, 0x9a, 0xe0));
  // Spans y 40 to 48 and hides the lower edge of both cap halves at 46, as well as the top of the
  // tufts.
  Fill(p, Rounded(QRectF(19, 40, 62, 8), 4), QColor(0xff, 0xd8, 0x30), 2.2);
  Fill(p, Oval(8, 21, 4.5, 4.5), QColor(0xff, 0xd8, 0x30), 2.0);
  Fill(p, Oval(92, 21, 4.5, 4.5), QColor(0xff, 0xd8, 0x30), 2.0);
  HappyEyes(p, 60, 10);
  OpenMouth(p, 70, 9, 12);
  Cheeks(p, 68, 17);
  Sparkle(p, 86, 60, 6);
  TileRim(p, QColor(0xff, 0xc0, 0xd8));
}

// 11: loves the game above all: suit hairpins, hearts in her eyes, a hand of cards.
void Ellu(QPainter& p) {
  const QColor hair(0x2c, 0x2e, 0x5a);
  Tile(p, QColor(0xff, 0xe4, 0xea), QColor(0xff, 0xb0, 0xc0));
  Fill(p, Rounded(QRectF(18, 26, 64, 72), 24), hair);
  Shoulders(p, QColor(0xf0, 0xf0, 0xf8));
  Neck(p);
  Head(p, Skin, 56);
  QPainterPath fringe;
  fringe.moveTo(22, 58);
  fringe.cubicTo(18, 28, 34, 20, 50, 20);
  fringe.cubicTo(66, 20, 82, 28, 78, 58);
  fringe.lineTo(74, 46);
  fringe.lineTo(66, 48);
  fringe.lineTo(60, 40);
  fringe.lineTo(52, 46);
  fringe.lineTo(44, 40);
  fringe.lineTo(36, 48);
  fringe.lineTo(28, 46);
  fringe.closeSubpath();
  Fill(p, fringe, Vertical(20, 58, hair.lighter(170), hair));
  BigEyes(p, 58, 11, QColor(0xc8, 0x2a, 0x5a));
  // The hearts must use the same 11 as BigEyes above, so that each is centred on its iris: the
  // right one spans x 58.4 to 63.6 around 61.
  for (int side : {-1, 1}) Fill(p, SuitPath(2, QRectF(50 + side * 11 - 2.6, 57, 5.2, 5.0)), QColor(0xff, 0xa0, 0xc0), 0);
  Smile(p, 71, 5, 3);
  Cheeks(p, 67, 17);
  // Hairpins: a heart and a spade.
  Fill(p, SuitPath(2, QRectF(68, 24, 12, 11)), QColor(0xe8, 0x2a, 0x3a), 1.6);
  // The white outline separates the near-black spade from the dark hair.
  Fill(p, SuitPath(1, QRectF(77, 34, 10, 11)), QColor(0x22, 0x22, 0x2a), 1.2, White);
  // Her cards, fanned in her hand.
  for (int i = 0; i < 3; ++i) {
    p.save();
    p.translate(74, 100);
    // Turns about the pivot at (74, 100), giving angles of -20, -4 and 12 degrees. The save and
    // restore around each card stop the turns from adding up.
    p.rotate(-20 + i * 16);
    Fill(p, Rounded(QRectF(-7, -26, 14, 19), 2.5), White, 1.6);
    // From left to right the hand shows a diamond, a spade and a heart.
    const int suit = i == 1 ? 1 : (i == 0 ? 4 : 2);
    Fill(p, SuitPath(suit, QRectF(-4, -22, 8, 9)), SuitColour(suit), 0);
    p.restore();
  }
  TileRim(p, QColor(0xff, 0xb0, 0xc0));
}

// ---- The nine faces a human can choose -------------------------------------------------------

// 1 アリ: an ant.
void Ant(QPainter& p) {
  const QColor shell(0x6a, 0x30, 0x1c);
  Tile(p, QColor(0xf0, 0xf8, 0xd4), QColor(0xc4, 0xe0, 0x92));
  // The body is centred below the tile's edge, so just the top of the oval, from y 86, can be
  // seen.
  Fill(p, Oval(50, 100, 26, 14), shell.darker(115));
  for (int side : {-1, 1}) {
    QPainterPath a;
    // The antennae start at y 30, just inside the head's edge, so the head painted later covers
    // the joins.
    a.moveTo(50 + side * 9, 30);
    a.cubicTo(50 + side * 12, 16, 50 + side * 22, 10, 50 + side * 28, 12);
    Stroke(p, a, 2.8);
    Fill(p, Oval(50 + side * 29, 12, 4, 4), shell.lighter(130));
  }
  QRadialGradient g(40, 44, 40);
  g.setColorAt(0, shell.lighter(160));
  g.setColorAt(1, shell);
  Fill(p, Oval(50, 58, 30, 30), g);
  for (int side : {-1, 1}) {
    Fill(p, Oval(50 + side * 12, 54, 8.5, 10), White, 2.0);
    // The offsets of 1.5 and 3 are the same on both sides, which makes the eyes look in one
    // direction.
    Fill(p, Oval(50 + side * 12 + 1.5, 56, 4.2, 5.2), Ink, 0);
    Fill(p, Oval(50 + side * 12 + 3, 53.5, 1.6, 1.6), White, 0);
  }
  // Little mandibles and a smile.
  for (int side : {-1, 1}) {
    QPainterPath m;
    m.moveTo(50 + side * 10, 76);
    m.quadTo(50 + side * 8, 86, 50 + side * 2, 84);
    Stroke(p, m, 2.6, QColor(0x3a, 0x18, 0x10));
  }
  Smile(p, 72, 6, 2.5);
  TileRim(p, QColor(0xc4, 0xe0, 0x92));
}

// 2 不良: a delinquent: towering pompadour, glare, high-collared school uniform, a plaster.
void Delinquent(QPainter& p) {
  Tile(p, QColor(0xe6, 0xdc, 0xee), QColor(0xb0, 0x9c, 0xc6));
  Shoulders(p, QColor(0x22, 0x22, 0x2c), 82);
  Fill(p, Rounded(QRectF(38, 80, 24, 10), 3), QColor(0x22, 0x22, 0x2c), 2.0);
  Fill(p, Oval(50, 94, 2.6, 2.6), QColor(0xf0, 0xc8, 0x40), 1.0);
  // Painted over the collar, which is wider and longer, so 4 units of collar show on each side of
  // the neck and 2 below it.
  Neck(p, QColor(0xf0, 0xc8, 0xa0));
  Ears(p, QColor(0xf0, 0xc8, 0xa0), 62);
  // Head has no parameters for width and height, so this smaller head is built from Ears and
  // HeadShape, with the same 4 units between their centres as in Head.
  Fill(p, HeadShape(50, 58, 25, 26), QColor(0xf0, 0xc8, 0xa0));
  // Slicked sides and, above them, the towering quiff with its roll at the front.
  const QColor hair(0x18, 0x18, 0x20);
  QPainterPath sides;
  sides.moveTo(25, 58);
  sides.cubicTo(22, 44, 30, 36, 50, 36);
  sides.cubicTo(70, 36, 78, 44, 75, 58);
  sides.cubicTo(72, 48, 64, 44, 50, 44);
  sides.cubicTo(36, 44, 28, 48, 25, 58);
  sides.closeSubpath();
  Fill(p, sides, hair);
  QPainterPath pomp;
  pomp.moveTo(32, 44);
  pomp.cubicTo(26, 34, 22, 20, 30, 10);
  pomp.cubicTo(38, 2, 62, 0, 78, 6);
  pomp.cubicTo(92, 12, 92, 28, 80, 32);
  pomp.cubicTo(74, 34, 70, 38, 68, 44);
  pomp.cubicTo(58, 40, 42, 40, 32, 44);
  pomp.closeSubpath();
  Fill(p, pomp, Vertical(2, 44, QColor(0x50, 0x50, 0x60), hair));
  // The roll at the front, and the shine of the grease.
  QPainterPath roll;
  roll.moveTo(80, 32);
  roll.cubicTo(70, 30, 68, 18, 76, 14);
  roll.cubicTo(82, 12, 86, 18, 82, 22);
  Stroke(p, roll, 1.8, QColor(0x70, 0x70, 0x84));
  QPainterPath gloss;
  gloss.moveTo(34, 14);
  gloss.quadTo(52, 4, 72, 8);
  Stroke(p, gloss, 3.0, QColor(255, 255, 255, 150));
  QPainterPath strands;
  strands.moveTo(36, 36);
  strands.quadTo(34, 24, 42, 14);
  strands.moveTo(48, 38);
  strands.quadTo(46, 24, 56, 12);
  Stroke(p, strands, 1.2, QColor(0x70, 0x70, 0x84));
  // The glare: flat lids, thin slanted brows.
  for (int side : {-1, 1}) {
    const double x = 50 + side * 10;
    QPainterPath eye;
    eye.moveTo(x - 5, 57);
    // The straight line is the flat upper lid. The curve below it sinks halfway to its control
    // point, to 59.5, so the eye is just 2.5 units high.
    eye.lineTo(x + 5, 57);
    eye.quadTo(x, 62, x - 5, 57);
    eye.closeSubpath();
    Fill(p, eye, White, 1.8);
    Fill(p, Oval(x, 58.6, 1.8, 1.8), Ink, 0);
  }
  Brows(p, 50, 10, 4.0, 6, 2.2);
  QPainterPath sneer;
  sneer.moveTo(43, 72);
  sneer.quadTo(50, 69, 58, 70);
  Stroke(p, sneer, 2.4);
  // A plaster on the cheek.
  p.save();
  p.translate(64, 67);
  p.rotate(-25);
  // The rectangle is centred on the origin, so the rotation turns the plaster about its own middle
  // at (64, 67).
  Fill(p, Rounded(QRectF(-6, -2.5, 12, 5), 2.5), QColor(0xf0, 0xd8, 0xb8), 1.4);
  p.restore();
  TileRim(p, QColor(0xb0, 0x9c, 0xc6));
}

// 3 少年: a boy: red cap, freckles, a gap-toothed grin.
void Boy(QPainter& p) {
  Tile(p, QColor(0xdc, 0xf0, 0xff), QColor(0x98, 0xcc, 0xfa));
  Shoulders(p, QColor(0xff, 0xd0, 0x30));
  Neck(p);
  Head(p, Skin, 58);
  QPainterPath tufts;
  tufts.moveTo(24, 50);
  tufts.lineTo(20, 54);
  tufts.lineTo(26, 56);
  tufts.moveTo(76, 50);
  tufts.lineTo(82, 54);
  tufts.lineTo(75, 57);
  Stroke(p, tufts, 3.0, QColor(0x5a, 0x36, 0x1c));
  QPainterPath cap;
  cap.moveTo(22, 48);
  cap.cubicTo(20, 22, 38, 16, 50, 16);
  cap.cubicTo(62, 16, 80, 22, 78, 48);
  cap.closeSubpath();
  Fill(p, cap, Vertical(16, 48, QColor(0xf0, 0x40, 0x3a), QColor(0xc8, 0x20, 0x20)));
  QPainterPath brim;
  brim.moveTo(20, 46);
  brim.cubicTo(30, 40, 70, 40, 86, 48);
  brim.cubicTo(80, 54, 40, 52, 20, 50);
  brim.closeSubpath();
  Fill(p, brim, QColor(0xc8, 0x20, 0x20));
  Fill(p, Oval(50, 30, 6, 5), White, 1.8);
  DotEyes(p, 60, 10, 3.4);
  // Three freckles on each cheek, 14, 17 and 20 units from the middle. The remainder of k moves
  // the second one down, for heights of 67, 69 and 67.
  for (int side : {-1, 1})
    for (int k = 0; k < 3; ++k) Fill(p, Oval(50 + side * (14 + k * 3), 67 + (k % 2) * 2, 0.9, 0.9), QColor(0xb0, 0x6a, 0x40), 0);
  p.save();
  p.translate(50, 64);
  p.rotate(-10);
  Fill(p, Rounded(QRectF(-5, -2, 10, 4), 2), QColor(0xf0, 0xd8, 0xb8), 1.2);
  p.restore();
  Grin(p, 71, 9, 7);
  // The gap between the teeth is a dark patch laid over the white grin, so it has to follow Grin
  // and move with it.
  Fill(p, Rounded(QRectF(48.5, 71, 3, 3.2), 0.6), QColor(0x6a, 0x2a, 0x2a), 0);
  TileRim(p, QColor(0x98, 0xcc, 0xfa));
}

// 4 爆弾: a bomb with a lit fuse.
void Bomb(QPainter& p) {
  Tile(p, QColor(0xff, 0xec, 0xd0), QColor(0xff, 0xbe, 0x80));
  QPainterPath fuse;
  // The fuse is painted first, then the metal cap over its foot, then the round body over the
  // lower part of the cap.
  fuse.moveTo(62, 26);
  fuse.cubicTo(68, 14, 78, 18, 80, 10);
  Stroke(p, fuse, 3.0, QColor(0x8a, 0x6a, 0x4a));
  Fill(p, Star(82, 10, 10, 4, 6), QColor(0xff, 0xd0, 0x30), 1.4, QColor(0xe0, 0x50, 0x10));
  // The inner star is turned by 0.3 radians, about 17 degrees, so its points fall between those of
  // the outer star, which are 60 degrees apart.
  Fill(p, Star(82, 10, 5, 2, 6, 0.3), QColor(0xff, 0xff, 0xd0), 0);
  p.save();
  p.translate(58, 30);
  p.rotate(35);
  Fill(p, Rounded(QRectF(-8, -6, 16, 12), 2), QColor(0x7a, 0x80, 0x88));
  p.restore();
  QRadialGradient g(40, 46, 44);
  g.setColorAt(0, QColor(0x6a, 0x6a, 0x78));
  g.setColorAt(1, QColor(0x16, 0x16, 0x1e));
  Fill(p, Oval(48, 62, 32, 32), g);
  Fill(p, Oval(36, 46, 7, 4.5), QColor(255, 255, 255, 120), 0);
  for (int side : {-1, 1}) {
    // The body is centred on x 48, while the shared eye and mouth helpers assume 50, so this face
    // is drawn by hand around 48.
    Fill(p, Oval(48 + side * 11, 60, 6, 7.5), White, 0);
    Fill(p, Oval(48 + side * 11 + 1, 61.5, 3, 3.8), Ink, 0);
  }
  QPainterPath m;
  m.moveTo(40, 76);
  m.quadTo(48, 81, 56, 76);
  Stroke(p, m, 2.4, White);
  TileRim(p, QColor(0xff, 0xbe, 0x80));
}

// 5 老人: an old man: bald, white whiskers, round glasses, a kind smile.
void OldMan(QPainter& p) {
  Tile(p, QColor(0xf6, 0xee, 0xdc), QColor(0xd8, 0xc4, 0xa0));
  Shoulders(p, QColor(0x8a, 0x6a, 0x4a));
  Neck(p);
  Head(p, Skin, 56);
  Fill(p, Oval(42, 36, 7, 3.5), QColor(255, 255, 255, 150), 0);
  for (int side : {-1, 1}) {
    QPainterPath tuft;
    tuft.moveTo(50 + side * 22, 42);
    tuft.cubicTo(50 + side * 34, 44, 50 + side * 32, 62, 50 + side * 24, 64);
    tuft.cubicTo(50 + side * 26, 56, 50 + side * 24, 50, 50 + side * 22, 42);
    tuft.closeSubpath();
    Fill(p, tuft, QColor(0xf4, 0xf4, 0xf4), 2.0);
  }
  QPainterPath wrinkle;
  wrinkle.moveTo(42, 40);
  wrinkle.quadTo(50, 38, 58, 40);
  wrinkle.moveTo(44, 44);
  wrinkle.quadTo(50, 42.5, 56, 44);
  Stroke(p, wrinkle, 1.2, QColor(0xc0, 0x90, 0x70));
  HappyEyes(p, 56, 10, 4);
  // The lenses follow the closed eyes, which stay visible through an alpha of 40.
  for (int side : {-1, 1}) Fill(p, Oval(50 + side * 10, 55, 7, 7), QColor(255, 255, 255, 40), 1.8);
  Brows(p, 47, 11, -2, 6, 3.4, QColor(0xf4, 0xf4, 0xf4));
  // Repeats the same brows with a thin ink line along the middle of the thick white stroke, so
  // that they can be told apart from the skin.
  Brows(p, 47, 11, -2, 6, 1.0);
  Nose(p, 63);
  QPainterPath tash;
  tash.moveTo(50, 66);
  tash.cubicTo(44, 63, 36, 66, 34, 72);
  tash.cubicTo(40, 70, 46, 72, 50, 70);
  tash.cubicTo(54, 72, 60, 70, 66, 72);
  tash.cubicTo(64, 66, 56, 63, 50, 66);
  tash.closeSubpath();
  Fill(p, tash, QColor(0xf4, 0xf4, 0xf4), 1.8);
  Smile(p, 75, 4, 1.5);
  TileRim(p, QColor(0xd8, 0xc4, 0xa0));
}

// 6 迷彩: camouflage: helmet in camouflage colours and paint on the cheeks.
void Camouflage(QPainter& p) {
  Tile(p, QColor(0xec, 0xea, 0xcc), QColor(0xc0, 0xba, 0x86));
  QPainterPath jacket = ShoulderShape();
  Fill(p, jacket, QColor(0x6a, 0x7a, 0x3a));
  p.save();
  // The patches are held inside the jacket, and intersecting keeps the tile's clip as well. The
  // jacket goes down to y 104, so replacing the clip would let paint run off the tile.
  p.setClipPath(jacket, Qt::IntersectClip);
  Fill(p, Oval(28, 94, 9, 5), QColor(0x4a, 0x3a, 0x26), 0);
  Fill(p, Oval(66, 90, 10, 4), QColor(0xb8, 0xa8, 0x6a), 0);
  Fill(p, Oval(84, 98, 8, 5), QColor(0x34, 0x42, 0x22), 0);
  p.restore();
  Neck(p);
  Head(p, Skin, 60);
  QPainterPath helmet;
  helmet.moveTo(18, 52);
  helmet.cubicTo(16, 20, 34, 14, 50, 14);
  helmet.cubicTo(66, 14, 84, 20, 82, 52);
  helmet.cubicTo(70, 48, 30, 48, 18, 52);
  helmet.closeSubpath();
  Fill(p, helmet, QColor(0x6e, 0x7c, 0x3c));
  p.save();
  p.setClipPath(helmet, Qt::IntersectClip);
  Fill(p, Oval(34, 26, 10, 6), QColor(0x4a, 0x3a, 0x26), 0);
  Fill(p, Oval(62, 22, 9, 5), QColor(0xb8, 0xa8, 0x6a), 0);
  Fill(p, Oval(70, 40, 10, 6), QColor(0x34, 0x42, 0x22), 0);
  Fill(p, Oval(44, 42, 8, 4), QColor(0xb8, 0xa8, 0x6a), 0);
  Fill(p, Oval(24, 42, 6, 5), QColor(0x34, 0x42, 0x22), 0);
  p.restore();
  // The patches are clipped to the middle of the outline and so may cover its inner half. Stroking
  // the helmet again restores the full line.
  Stroke(p, helmet);
  QPainterPath strap;
  strap.moveTo(25, 52);
  strap.quadTo(28, 78, 44, 84);
  strap.moveTo(75, 52);
  strap.quadTo(72, 78, 56, 84);
  Stroke(p, strap, 1.8, QColor(0x4a, 0x3a, 0x26));
  DotEyes(p, 61, 10, 3.2);
  Brows(p, 54, 10, 2.5, 6, 2.6);
  for (int side : {-1, 1}) {
    QPainterPath paint;
    // Each cheek has two bars in one path: the second moveTo starts a separate line and does not
    // connect them.
    paint.moveTo(50 + side * 6, 67);
    paint.lineTo(50 + side * 18, 66);
    paint.moveTo(50 + side * 7, 71);
    paint.lineTo(50 + side * 17, 70.5);
    Stroke(p, paint, 2.6, QColor(0x3a, 0x4a, 0x22));
  }
  QPainterPath mouth;
  mouth.moveTo(45, 75);
  mouth.lineTo(55, 75);
  Stroke(p, mouth, 2.4);
  TileRim(p, QColor(0xc0, 0xba, 0x86));
}

// 7 Vordane: the declarer of the game: a crown with a spade jewel and a royal collar.
void Declarer(QPainter& p) {
  Tile(p, QColor(0xe8, 0xe2, 0xff), QColor(0xa8, 0x98, 0xe8));
  Shoulders(p, QColor(0xb0, 0x20, 0x3a));
  Fill(p, Rounded(QRectF(26, 82, 48, 9), 4.5), White, 2.0);
  for (double x : {34.0, 44.0, 56.0, 66.0}) Fill(p, Oval(x, 86.5, 1.2, 1.8), Ink, 0);
  Neck(p);
  Head(p, Skin, 60);
  const QColor hair(0xe8, 0xb8, 0x50);
  QPainterPath locks;
  locks.moveTo(24, 62);
  locks.cubicTo(20, 38, 34, 32, 50, 32);
  locks.cubicTo(66, 32, 80, 38, 76, 62);
  locks.cubicTo(72, 50, 62, 46, 50, 46);
  locks.cubicTo(38, 46, 28, 50, 24, 62);
  locks.closeSubpath();
  Fill(p, locks, Vertical(32, 62, hair.lighter(120), hair.darker(115)));
  QPainterPath crown;
  crown.moveTo(26, 42);
  crown.lineTo(22, 14);
  crown.lineTo(36, 28);
  crown.lineTo(50, 8);
  crown.lineTo(64, 28);
  crown.lineTo(78, 14);
  crown.lineTo(74, 42);
  crown.closeSubpath();
  Fill(p, crown, Vertical(8, 42, QColor(0xff, 0xea, 0x80), QColor(0xe0, 0x9c, 0x10)), 2.4, QColor(0x7a, 0x4a, 0x08));
  // Places a ball on each point of the crown: the middle one at y 8, the others at 14. The exact
  // comparison works because x comes straight from the listed literals.
  for (double x : {22.0, 50.0, 78.0}) Fill(p, Oval(x, x == 50.0 ? 8 : 14, 3, 3), QColor(0xff, 0xf6, 0xc0), 1.4, QColor(0x7a, 0x4a, 0x08));
  // The pale outline lifts the dark jewel off the gold.
  Fill(p, SuitPath(1, QRectF(43, 27, 14, 13)), QColor(0x22, 0x22, 0x30), 1.2, QColor(0xff, 0xf0, 0xb0));
  Fill(p, Oval(33, 36, 2.5, 2.5), QColor(0xe0, 0x20, 0x40), 0);
  Fill(p, Oval(67, 36, 2.5, 2.5), QColor(0x30, 0x60, 0xe0), 0);
  DotEyes(p, 61, 10, 3.3);
  Brows(p, 54, 10, -0.5, 5, 2.2);
  Smile(p, 72, 7, 3.5);
  Cheeks(p, 68, 16);
  TileRim(p, QColor(0xa8, 0x98, 0xe8));
}

// 8 少女: a girl: pigtails with red ribbons and a sailor collar.
void Girl(QPainter& p) {
  const QColor hair(0xb0, 0x60, 0x30);
  Tile(p, QColor(0xff, 0xea, 0xdc), QColor(0xff, 0xbc, 0xa0));
  for (int side : {-1, 1}) {
    QPainterPath tail;
    // The pigtails come first, so the head and hair cover their roots.
    tail.moveTo(50 + side * 24, 44);
    tail.cubicTo(50 + side * 44, 48, 50 + side * 44, 72, 50 + side * 36, 84);
    tail.cubicTo(50 + side * 34, 70, 50 + side * 30, 60, 50 + side * 24, 56);
    tail.closeSubpath();
    Fill(p, tail, Vertical(44, 84, hair.lighter(125), hair));
  }
  QPainterPath collar;
  collar.moveTo(10, 104);
  collar.cubicTo(12, 86, 30, 82, 50, 82);
  collar.cubicTo(70, 82, 88, 86, 90, 104);
  collar.closeSubpath();
  Fill(p, collar, White);
  QPainterPath sailor;
  sailor.moveTo(16, 96);
  sailor.cubicTo(22, 86, 34, 84, 40, 84);
  sailor.lineTo(50, 98);
  sailor.lineTo(60, 84);
  sailor.cubicTo(66, 84, 78, 86, 84, 96);
  sailor.lineTo(84, 104);
  sailor.lineTo(16, 104);
  sailor.closeSubpath();
  Fill(p, sailor, QColor(0x2a, 0x3a, 0x7a));
  // Half a turn puts the first of the three points straight down, at y 100, where the clip trims
  // its tip at 98.
  Fill(p, Star(50, 94, 6, 2.5, 3, 3.14159), QColor(0xe0, 0x2a, 0x3a), 1.4);
  Neck(p);
  Head(p, Skin, 56);
  QPainterPath top;
  top.moveTo(23, 56);
  top.cubicTo(20, 28, 34, 22, 50, 22);
  top.cubicTo(66, 22, 80, 28, 77, 56);
  top.cubicTo(74, 48, 70, 44, 66, 42);
  top.lineTo(62, 48);
  top.lineTo(56, 42);
  top.lineTo(50, 48);
  top.lineTo(44, 42);
  top.lineTo(38, 48);
  top.lineTo(33, 42);
  top.cubicTo(28, 46, 25, 50, 23, 56);
  top.closeSubpath();
  Fill(p, top, Vertical(22, 56, hair.lighter(130), hair));
  for (int side : {-1, 1}) {
    QPainterPath bow;
    const double x = 50 + side * 27, y = 44;
    // The two triangles touch at (x, y), and the round knot painted afterwards hides the place
    // where they meet.
    bow.moveTo(x, y);
    bow.lineTo(x - 8, y - 6);
    bow.lineTo(x - 8, y + 6);
    bow.closeSubpath();
    bow.moveTo(x, y);
    bow.lineTo(x + 8, y - 6);
    bow.lineTo(x + 8, y + 6);
    bow.closeSubpath();
    Fill(p, bow, QColor(0xe8, 0x2a, 0x3a), 1.8);
    Fill(p, Oval(x, y, 2.6, 2.6), QColor(0xc8, 0x1a, 0x2a), 1.4);
  }
  BigEyes(p, 59, 11);
  Smile(p, 71, 4, 2.5);
  Cheeks(p, 67, 16);
  TileRim(p, QColor(0xff, 0xbc, 0xa0));
}

// 9 アゴ男: the man with the enormous chin.
void ChinMan(QPainter& p) {
  Tile(p, QColor(0xdc, 0xf4, 0xf0), QColor(0x9c, 0xd6, 0xcc));
  Shoulders(p, QColor(0x3a, 0x6a, 0x9a), 90);
  // The face is about 22 units wide on each side of the middle at eye level, so the ears move in
  // and up from their default places to meet it.
  Ears(p, Skin, 44, 22);
  QPainterPath face;
  // A face outline of its own replaces HeadShape. It widens from x 72 beside the eyes to about 78
  // lower down and reaches past y 90, covering the middle of the shoulders, so no neck is drawn.
  // Eyes, brows and mouth sit higher than in the other faces to leave room for the chin.
  face.moveTo(50, 14);
  face.cubicTo(66, 14, 72, 26, 72, 42);
  face.cubicTo(72, 56, 76, 68, 78, 80);
  face.cubicTo(80, 94, 66, 98, 54, 96);
  face.cubicTo(40, 94, 32, 86, 30, 74);
  face.cubicTo(28, 62, 28, 54, 28, 42);
  face.cubicTo(28, 26, 34, 14, 50, 14);
  face.closeSubpath();
  Fill(p, face, Skin);
  QPainterPath hair;
  hair.moveTo(28, 40);
  hair.cubicTo(26, 18, 38, 10, 52, 10);
  hair.cubicTo(66, 10, 76, 18, 72, 40);
  hair.cubicTo(66, 30, 56, 28, 50, 28);
  hair.cubicTo(42, 28, 34, 30, 28, 40);
  hair.closeSubpath();
  Fill(p, hair, Vertical(10, 40, QColor(0x5a, 0x46, 0x3a), QColor(0x2a, 0x20, 0x1a)));
  Brows(p, 38, 9, 1.0, 5, 2.6);
  DotEyes(p, 45, 9, 2.6);
  Nose(p, 53);
  QPainterPath mouth;
  mouth.moveTo(44, 62);
  mouth.quadTo(52, 67, 60, 61);
  Stroke(p, mouth, 2.4);
  // The chin line and its shine.
  QPainterPath cleft;
  cleft.moveTo(58, 88);
  cleft.quadTo(60, 84, 62, 88);
  Stroke(p, cleft, 1.4, QColor(0xc0, 0x8a, 0x70));
  Fill(p, Oval(66, 82, 4, 2.4), QColor(255, 255, 255, 130), 0);
  TileRim(p, QColor(0x9c, 0xd6, 0xcc));
}

}  // namespace

// The face is drawn straight on the caller's painter. Tile replaces the caller's clip and TileRim
// switches clipping off, so a caller that needs its own clip, pen or brush afterwards must save
// and restore the painter.
void DrawCharacterFace(QPainter& p, int cpNo) {
  static void (*const Faces[])(QPainter&) = {Pelk, Tuzo, Nimsa, Vesk, Lorb, Mizzet, Korrin, Hobbet, Quarn, Sorvel, Ellu};
  // Numbers start at 1 and the table at 0, so 1 draws Pelk and 11 draws Ellu. Numbers outside the
  // range draw nothing. The limit is written separately from the table, so a new face has to
  // change both.
  if (cpNo >= 1 && cpNo <= 11) Faces[cpNo - 1](p);
}

void DrawHumanFace(QPainter& p, int n) {
  // The order is the numbering in the comments above the functions: 1 is the ant and 9 the man
  // with the chin. Reordering the table changes which face a number means.
  static void (*const Faces[])(QPainter&) = {Ant, Delinquent, Boy, Bomb, OldMan, Camouflage, Declarer, Girl, ChinMan};
  if (n >= 1 && n <= 9) Faces[n - 1](p);
}

}  // namespace dw::assetgen
