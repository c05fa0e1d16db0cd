// Where the table window's controls sit, in twips (15 twips make one pixel at 96 dpi). Read by the
// game, which computes card movements from it, and by the Qt window, which places its controls.
#pragma once

#include <array>

namespace dw::layout {

struct Point { int left, top; };
struct Size { int width, height; };

inline constexpr Size Window{9240, 6435};
inline constexpr int TwipsPerPixel = 15;

// Seat arrays, index 0 unused.
inline constexpr std::array<Point, 6> btnPlayerName{{{0, 0}, {1275, 2040}, {1560, 240}, {6480, 240}, {6840, 2040}, {1680, 4080}}};
inline constexpr Size btnPlayerNameSize{1116, 948};
inline constexpr std::array<Point, 6> imgRole{{{0, 0}, {1800, 3000}, {2085, 1200}, {6480, 1200}, {6792, 3000}, {2184, 5064}}};
inline constexpr Size imgRoleSize{615, 615};
inline constexpr std::array<Point, 6> imgGetCard{{{0, 0}, {120, 2280}, {360, 360}, {7680, 360}, {8040, 2160}, {480, 4200}}};
inline constexpr std::array<Point, 6> lblGetCard{{{0, 0}, {1320, 3000}, {1560, 1200}, {7200, 1200}, {7560, 3000}, {1680, 5040}}};
inline constexpr Size lblGetCardSize{375, 375};
inline constexpr std::array<Point, 6> imgThrownCard{{{0, 0}, {3240, 960}, {3600, 240}, {4440, 240}, {4800, 960}, {3960, 1320}}};
inline constexpr Size BigCardSize{1080, 1500};  // imgThrownCard and imgGetCard

// The human's hand imgCard(1..13).
inline constexpr int HandTop = 4200;
inline constexpr int RaisedTop = 4080;
inline constexpr Size HandCardSize{960, 1350};
constexpr int HandLeft(int k) {
  if (k <= 10) return 3000 + 270 * (k - 1);
  return k == 11 ? 5700 : (k == 12 ? 6000 : 6240);
}

inline constexpr Point shpBacklblMsg{2775, 3120};
inline constexpr Size shpBacklblMsgSize{3855, 855};
inline constexpr Point imgFace{2820, 3165};
inline constexpr Size imgFaceSize{735, 750};
inline constexpr Point lblPlName{3600, 3180};
inline constexpr Size lblPlNameSize{2775, 255};
inline constexpr Point lblMsg{3600, 3360};
inline constexpr Size lblMsgSize{3015, 480};
inline constexpr int lblJudgeTop = 1200;
inline constexpr Point lblStatus{0, 5880};
inline constexpr Size lblStatusSize{9450, 285};
inline constexpr Point lblRule{0, 6195};
inline constexpr Size lblRuleSize{9255, 255};
inline constexpr Point btnStand{7440, 4560};
inline constexpr Point btnNotStand{7440, 5040};
inline constexpr Point btnReStand{7440, 5040};
inline constexpr Size StandButtonSize{1320, 375};
inline constexpr Point PerfectText{2500, 2000};

}  // namespace dw::layout
