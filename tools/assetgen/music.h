// The four pieces of the program's music, composed here and written as Standard MIDI Files:
// the player selection's theme, the background of a game's play, the win fanfare and the lose phrase.
#pragma once

#include <QByteArray>

namespace dw::assetgen {

QByteArray ThemeMusic();
QByteArray PlayMusic();
QByteArray WinMusic();
QByteArray LoseMusic();

}  // namespace dw::assetgen
