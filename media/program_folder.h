// Where the program finds its folder (pictures, sounds, music, help). In the build tree the files lie
// next to the executable (build/bin); an installed program keeps them in a folder of its own, at a
// fixed path relative to the executable's folder (bin/../share/dwelkin).
#pragma once

#include <QString>

namespace dw {

// The first of the executable's folder and executableDir/installedRelative that holds the card
// sheet; the executable's folder when neither does (missing files are then simply not shown).
// Both come back absolute and clean; blanks and non-ASCII characters in the path are fine.
QString FindProgramFolder(const QString& executableDir, const QString& installedRelative);

}  // namespace dw
