// The files the program reads from its folder: their names and the sizes of the pictures in them.
// Shared by the asset generator, which writes them at build time, and by the loaders.
//
// Terms: the program folder holds the fixed-name files (card sheet, joker, card back, sound effects
// and music); its subfolder "pictures" holds the sharper versions of the card pictures and every
// picture drawn by the generator. A picture of scale s is s times its natural pixel size and is
// named base.png for s = 1, base@2x.png and base@3x.png for 2 and 3.
#pragma once

#include <QSize>
#include <QString>

namespace dw::assets {

inline const QString CardSheet = QStringLiteral("カード.bmp");
inline const QString Joker = QStringLiteral("JOKER.bmp");
inline const QString CardBack = QStringLiteral("カード裏.bmp");
inline const QString Pon = QStringLiteral("PON.WAV");
inline const QString Shu = QStringLiteral("SHU.WAV");
inline const QString Theme = QStringLiteral("THEME.MID");
inline const QString Bgm = QStringLiteral("BGM.MID");
inline const QString Win = QStringLiteral("WIN.MID");
inline const QString Lose = QStringLiteral("LOSE.MID");

inline const QString PictureDir = QStringLiteral("pictures");
inline constexpr int MaxScale = 3;

// The card sheet: 4 rows (spade, heart, club, diamond) of 13 cells (A … K).
inline constexpr int SheetColumns = 13;
inline constexpr int SheetRows = 4;
inline constexpr QSize CardSize{64, 90};
// Cards are rounded rectangles; this is the corner radius at scale 1, in pixels.
inline constexpr double CardCornerRadius = 4.0;

inline constexpr QSize FaceSize{49, 49};
inline constexpr QSize WideFaceSize{50, 50};  // character 7
inline constexpr QSize MarkSize{41, 41};      // imgMark(0..5): pass, four suits, aide
inline constexpr QSize SuitButtonSize{32, 32};  // the bid dialog's mark buttons
inline constexpr QSize IconSize{54, 54};      // the program icon as the version box shows it
inline constexpr int DesktopIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
inline const QString IconName = QStringLiteral("dwelkin");

inline constexpr int CharacterCount = 11;
inline constexpr int HumanFaceCount = 9;

// Base names inside the pictures folder; hand them to ScaledName.
inline QString CardSheetBase() { return QStringLiteral("cards"); }
inline QString JokerBase() { return QStringLiteral("joker"); }
inline QString CardBackBase() { return QStringLiteral("back"); }
inline QString CharacterFaceBase(int cpNo) { return QStringLiteral("character-%1").arg(cpNo, 2, 10, QChar('0')); }
inline QString HumanFaceBase(int n) { return QStringLiteral("human-%1").arg(n); }  // 1..9 in the order of the face list
inline QString MarkBase(int mark) { return QStringLiteral("mark-%1").arg(mark); }
inline QString SuitButtonBase(int suit) { return QStringLiteral("suit-%1").arg(suit); }
inline QString IconBase() { return QStringLiteral("icon"); }

inline QString ScaledName(const QString& base, int scale) {
  return scale <= 1 ? base + QStringLiteral(".png") : QStringLiteral("%1@%2x.png").arg(base).arg(scale);
}

// The freedesktop icon theme folders under the program folder: icons/hicolor/NxN/apps/dwelkin.png.
inline QString DesktopIconPath(int size) {
  return QStringLiteral("icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(IconName);
}

// The same icon as a drawing that scales to any size: icons/hicolor/scalable/apps/dwelkin.svg.
inline QString ScalableIconPath() { return QStringLiteral("icons/hicolor/scalable/apps/%1.svg").arg(IconName); }

inline QSize CharacterFaceSize(int cpNo) { return cpNo == 7 ? WideFaceSize : FaceSize; }

}  // namespace dw::assets
