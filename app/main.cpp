// dwelkin: the card table.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFont>
#include <QScreen>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QTranslator>
#include <cstdio>

#include "core/table.h"
#include "game/relay.h"
#include "media/pictures.h"
#include "media/sdl_media.h"
#include "ui/frm_about.h"
#include "ui/frm_main.h"
#include "ui/help_window.h"
#include "ui/program_media.h"
#include "ui/qt_host.h"
#include "ui/qt_store.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Dwelkin");
  QApplication::setApplicationVersion(dw::ProductVersion);
  QApplication::setFont(QFont(dw::TableFontFamily, 9));

  QCommandLineParser options;
  options.setApplicationDescription("Dwelkin: a five-seat Japanese trick-taking card game.");
  options.addHelpOption();
  options.addVersionOption();
  const QCommandLineOption seedOption("seed", "Play the first series under seed N (the next under N + 1, ...).", "N");
  options.addOption(seedOption);
  options.process(app);
  std::optional<std::uint64_t> seed;
  if (options.isSet(seedOption)) {
    bool ok = false;
    const qulonglong n = options.value(seedOption).toULongLong(&ok);
    if (!ok) {
      std::fprintf(stderr, "dwelkin: --seed wants a whole number of at least 0\n");
      return 2;
    }
    seed = n;
  }

  QTranslator qtJapanese;
  if (qtJapanese.load(QLocale(QLocale::Japanese), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtJapanese);

  const QString programDir = QDir(QApplication::applicationDirPath()).absolutePath();
  dw::Pictures pictures(programDir);
  QApplication::setWindowIcon(pictures.ProgramIcon());

  dw::QtHost qtHost;
  dw::QtStore qtStore;
  // The table sees the program's host and store through relays, so that a recorded series can be
  // played through at once (resume) or without touching the settings (replay).
  dw::RelayHost host(qtHost);
  dw::RelayStore store(qtStore);
  dw::SdlMedia sound;
  dw::FrmMain window(pictures);
  dw::HelpWindow help(&window);
  dw::ProgramMedia media(sound, help);
  dw::Table table(window, host, store, media);
  table.AppPath = programDir.toStdString();
  qtHost.SetInterrupted([&window] { return window.Closing(); });
  if (seed) window.SetFirstSeed(*seed);
  window.SetRecordFolder(QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath("series"));
  window.Attach(&table);

  window.show();
  // Centred on the screen at start.
  if (const QScreen* screen = window.screen()) window.move(screen->availableGeometry().center() - window.rect().center());
  return QApplication::exec();
}
