// Where the program finds its folder, in the build tree and installed, and the scalable icon the
// build draws for the desktop.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include "media/asset_names.h"
#include "media/program_folder.h"

namespace {

namespace assets = dw::assets;

void Touch(const QString& path) {
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write("x");
}

}  // namespace

class ProgramFolderTest : public QObject {
  Q_OBJECT

 private slots:
  // Layouts under a root whose name has blanks and Japanese: where the card sheet lies decides.
  void theFolderWithTheCardSheetIsChosen_data() {
    QTest::addColumn<QString>("exeDir");
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QStringList>("sheets");  // where card sheets lie
    QTest::addColumn<QString>("expected");
    QTest::newRow("build tree: next to the program") << "build/bin" << "../share/dwelkin" << QStringList{"build/bin"} << "build/bin";
    QTest::newRow("installed under a prefix") << "usr/bin" << "../share/dwelkin" << QStringList{"usr/share/dwelkin"} << "usr/share/dwelkin";
    QTest::newRow("installed under games") << "usr/games" << "../share/games/dwelkin" << QStringList{"usr/share/games/dwelkin"}
                                           << "usr/share/games/dwelkin";
    QTest::newRow("both: the program's own folder first") << "usr/bin" << "../share/dwelkin"
                                                          << QStringList{"usr/bin", "usr/share/dwelkin"} << "usr/bin";
    QTest::newRow("neither: the program's folder") << "usr/bin" << "../share/dwelkin" << QStringList{} << "usr/bin";
    QTest::newRow("no installed path") << "usr/bin" << "" << QStringList{"usr/share/dwelkin"} << "usr/bin";
  }
  void theFolderWithTheCardSheetIsChosen() {
    QFETCH(QString, exeDir);
    QFETCH(QString, relative);
    QFETCH(QStringList, sheets);
    QFETCH(QString, expected);
    QTemporaryDir tmp;
    const QDir root(tmp.filePath(QStringLiteral("my games/ドゥ ケ")));
    QVERIFY(QDir().mkpath(root.filePath(exeDir)));
    for (const QString& s : sheets) Touch(root.filePath(s + "/" + assets::CardSheet));
    const QString found = dw::FindProgramFolder(root.filePath(exeDir), relative);
    QCOMPARE(found, QDir::cleanPath(root.absoluteFilePath(expected)));
    QVERIFY(QDir::isAbsolutePath(found));
  }

  // A relative folder of the executable comes back absolute, so later changes of the current
  // folder do not matter.
  void aRelativeExecutableFolderComesBackAbsolute() {
    QTemporaryDir tmp;
    QVERIFY(QDir().mkpath(tmp.filePath("a b/bin")));
    Touch(tmp.filePath("a b/share/dwelkin/" + assets::CardSheet));
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(tmp.filePath("a b")));
    const QString found = dw::FindProgramFolder(QStringLiteral("bin"), QStringLiteral("../share/dwelkin"));
    QDir::setCurrent(before);
    QCOMPARE(found, QDir::cleanPath(QDir(tmp.filePath("a b/share/dwelkin")).absolutePath()));
  }

  // The scalable icon is the same drawing as the 256-pixel one: rendered at that size they agree
  // nearly everywhere.
  void theScalableIconIsTheDrawnIcon() {
    const QDir dir(QCoreApplication::applicationDirPath());
    QSvgRenderer svg(dir.filePath(assets::ScalableIconPath()));
    QVERIFY(svg.isValid());
    QCOMPARE(svg.viewBoxF(), QRectF(0, 0, 100, 100));
    const QImage png = QImage(dir.filePath(assets::DesktopIconPath(256))).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(png.size(), QSize(256, 256));
    QImage drawn(png.size(), QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    QPainter p(&drawn);
    svg.render(&p);
    p.end();
    int differing = 0;
    for (int y = 0; y < png.height(); ++y)
      for (int x = 0; x < png.width(); ++x) {
        const QRgb a = png.pixel(x, y), b = drawn.pixel(x, y);
        const int d = std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) +
                      std::abs(qAlpha(a) - qAlpha(b));
        if (d > 60) ++differing;
      }
    QVERIFY2(differing < png.width() * png.height() / 50, qPrintable(QString::number(differing)));
  }
};

QTEST_MAIN(ProgramFolderTest)
#include "program_folder_test.moc"
