// The card pictures, rendered from a freedesktop SVG card deck: the card sheet, the joker and the
// card back, at every scale. Scale 1 goes to the fixed-name BMP files on the table's green; the
// sharper scales go to the pictures folder as PNG with transparent corners.
#pragma once

#include <QDir>
#include <QString>

namespace dw::assetgen {

// False, with a reason, when the deck cannot be read or a file cannot be written.
bool WriteCards(const QString& deckFile, const QDir& programDir, QString& error);

}  // namespace dw::assetgen
