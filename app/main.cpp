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
#include <cstring>

#include "core/table.h"
#include "game/relay.h"
#include "media/pictures.h"
#include "media/program_folder.h"
#include "media/sdl_media.h"
#include "ui/frm_about.h"
#include "ui/frm_main.h"
#include "ui/help_window.h"
#include "ui/program_media.h"
#include "ui/qt_host.h"
#include "ui/qt_store.h"

namespace {

void Name() {
  QCoreApplication::setApplicationName("Dwelkin");
  QCoreApplication::setApplicationVersion(dw::ProductVersion);
}

// The options; --help and --version print and end the program here.
struct Options {
  Options() {
    parser.setApplicationDescription("Dwelkin: a five-seat Japanese trick-taking card game.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(seed);
  }
  QCommandLineParser parser;
  const QCommandLineOption seed{"seed", "Play the first series under seed N (the next under N + 1, ...).", "N"};
};

// --help and --version answer without a display: they need no window system.
bool OnlyTells(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    for (const char* a : {"-h", "-?", "--help", "-v", "--version"})
      if (std::strcmp(argv[i], a) == 0) return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (OnlyTells(argc, argv)) {
    QCoreApplication core(argc, argv);
    Name();
    Options options;
    options.parser.process(core);
  }
  QApplication app(argc, argv);
  Name();
  // The desktop entry's name: the window is matched to its entry and icon by it.
  QGuiApplication::setDesktopFileName(QStringLiteral(DWELKIN_APP_ID));
  QApplication::setFont(QFont(dw::TableFontFamily, 9));

  Options opts;
  opts.parser.process(app);
  QCommandLineParser& options = opts.parser;
  const QCommandLineOption& seedOption = opts.seed;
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

  const QString programDir =
      dw::FindProgramFolder(QApplication::applicationDirPath(), QStringLiteral(DWELKIN_PROGRAMDIR_FROM_BINDIR));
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
  help.SetFolder(programDir);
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
