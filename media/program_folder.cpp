/*
 * Takes the card sheet alone as proof of the right folder: other assets are not checked, and a
 * sheet beside the executable wins over an installed one.
 */
#include "media/program_folder.h"

#include <QDir>
#include <QFileInfo>

#include "media/asset_names.h"

namespace dw {

QString FindProgramFolder(const QString& executableDir, const QString& installedRelative) {
  const QDir here(executableDir);
  const auto holdsAssets = [](const QDir& dir) { return QFileInfo(dir.filePath(assets::CardSheet)).isFile(); };
  if (holdsAssets(here)) return QDir::cleanPath(here.absolutePath());
  if (!installedRelative.isEmpty()) {
    const QDir installed(QDir::cleanPath(here.absoluteFilePath(installedRelative)));
    if (holdsAssets(installed)) return installed.absolutePath();
  }
  return QDir::cleanPath(here.absolutePath());
}

}  // namespace dw
