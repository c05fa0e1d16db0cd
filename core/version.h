// The program's version: the version box, `dwelkin --version`, `dwelkin-sim --version`, the
// package and the AppStream release all read it from here.
#pragma once

namespace dw {

inline constexpr const char* ProductVersion = "1.4.108";

}  // namespace dw
