// dwelkin: the card table.
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

#include "core/options.h"
#include "core/rules.h"
#include "core/table.h"
#include "media/pictures.h"
#include "media/sdl_media.h"
#include "ui/frm_main.h"
#include "ui/help_window.h"
#include "ui/program_media.h"
#include "ui/qt_host.h"
#include "ui/qt_store.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Dwelkin");
  QApplication::setFont(QFont("IPAPGothic", 9));

  QTranslator qtJapanese;
  if (qtJapanese.load(QLocale(QLocale::Japanese), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtJapanese);

  const QString programDir = QDir(QApplication::applicationDirPath()).absolutePath();
  dw::Pictures pictures(programDir);
  QApplication::setWindowIcon(pictures.ProgramIcon());

  dw::QtHost host;
  dw::QtStore store;
  dw::SdlMedia sound;
  dw::FrmMain window(pictures);
  dw::HelpWindow help(&window);
  dw::ProgramMedia media(sound, help);
  dw::Table table(window, host, store, media);
  table.AppPath = programDir.toStdString();
  window.Attach(&table);

  dw::LoadOptions(table);
  dw::LoadRules(table);
  table.GameStopped = dw::True;

  window.show();
  return QApplication::exec();
}
