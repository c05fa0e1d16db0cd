// The files the build writes into the program folder, and the pictures the windows get from them.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <cstdint>

#include "media/asset_names.h"
#include "media/pictures.h"

namespace {

namespace assets = dw::assets;

// Resolves against the folder of the test executable, not the working directory, so the build's
// output must lie beside this binary for the tests to find it.
QDir ProgramDir() { return QDir(QCoreApplication::applicationDirPath()); }

// A file that can't be opened gives the same empty array as an empty file. MidiSeconds answers
// that with -1, and the sound test stops at its RIFF check before it reads a header field.
QByteArray Read(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Folds the most significant byte in first: 01 E0 read as two bytes gives 1 * 256 + 224 = 480. The
// unsigned cast keeps bytes from 0x80 up from being sign-extended over the higher bits. The range
// isn't checked here, so the caller must know that at + bytes lies inside b.
quint32 BigEndian(const QByteArray& b, qsizetype at, int bytes) {
  quint32 v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | static_cast<std::uint8_t>(b[at + i]);
  return v;
}

// Walks from the last byte to the first, so 44 AC 00 00 gives 0xAC44 = 44100. The caller answers
// for the range, as with BigEndian.
quint32 LittleEndian(const QByteArray& b, qsizetype at, int bytes) {
  quint32 v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(b[at + i]);
  return v;
}

// How long a Standard MIDI File plays, in seconds, to its last event; -1 when it is not one.
double MidiSeconds(const QByteArray& smf) {
  // The header chunk takes 14 bytes, so the size check covers the reads at 10 and 12. The first
  // track is then expected at byte 14.
  if (!smf.startsWith("MThd") || smf.size() < 14) return -1;
  const int tracks = static_cast<int>(BigEndian(smf, 10, 2));
  const int ppq = static_cast<int>(BigEndian(smf, 12, 2));
  // Gathered from all tracks before any time is reckoned, because a tempo change in one track
  // governs the others too.
  std::vector<std::pair<quint32, quint32>> tempos;  // tick, microseconds per quarter
  quint32 lastTick = 0;
  qsizetype pos = 14;
  for (int t = 0; t < tracks; ++t) {
    // The eight bytes of tag and length must fit before the length is read, and the end it gives
    // must lie inside the file before the events are walked.
    if (pos + 8 > smf.size() || smf.mid(pos, 4) != "MTrk") return -1;
    const qsizetype end = pos + 8 + BigEndian(smf, pos + 4, 4);
    if (end > smf.size()) return -1;
    pos += 8;
    // Delta times count from the start of their own track, so the tick begins again at zero, and
    // no running status carries over from the track before.
    quint32 tick = 0;
    int status = 0;
    while (pos < end) {
      quint32 delta = 0;
      std::uint8_t b = 0;
      // A variable-length number: seven bits a byte, with the high bit set while more follow. 83
      // 60 gives 3 * 128 + 96 = 480.
      do {
        b = static_cast<std::uint8_t>(smf[pos++]);
        delta = (delta << 7) | (b & 0x7F);
      } while ((b & 0x80) && pos < end);
      tick += delta;
      std::uint8_t s = static_cast<std::uint8_t>(smf[pos]);
      // A meta event is FF, type, length, data. The length is taken from one byte, which serves
      // data of up to 127 bytes. Type 0x51 is the tempo, three bytes of microseconds: 07 A1 20 is
      // 500000. The delta was added before this point, so an end-of-track event counts towards the
      // length of the piece.
      if (s == 0xFF) {
        const int type = static_cast<std::uint8_t>(smf[pos + 1]);
        const int length = static_cast<std::uint8_t>(smf[pos + 2]);
        if (type == 0x51) tempos.emplace_back(tick, BigEndian(smf, pos + 3, 3));
        pos += 3 + length;
        continue;
      }
      // A byte below 0x80 is already the first data byte of an event under the previous status, so
      // the position moves on only when a new status stands here.
      if (s & 0x80) {
        status = s;
        ++pos;
      }
      // Program change (Cn) and channel pressure (Dn) carry one data byte, the other channel
      // messages two. A wrong count would make the next delta start in the middle of an event.
      pos += ((status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0) ? 1 : 2;
    }
    lastTick = std::max(lastTick, tick);
    pos = end;
  }
  // The sum below needs rising ticks, but the list comes track by track. Of two changes at one
  // tick the larger value sorts last and stays in force, as the span between them is zero.
  std::sort(tempos.begin(), tempos.end());
  double seconds = 0;
  // Until the first tempo event the MIDI default holds, 500000 microseconds a quarter, or 120
  // quarters a minute.
  quint32 at = 0, usPerQuarter = 500000;
  for (const auto& [tick, us] : tempos) {
    // The span up to a change is reckoned at the tempo in force before it, so usPerQuarter is
    // replaced only afterwards. At 480 ticks a quarter and the default tempo, 960 ticks give 2 *
    // 0.5 = 1 second.
    seconds += (static_cast<double>(std::min(tick, lastTick)) - at) / ppq * usPerQuarter / 1e6;
    at = std::min(tick, lastTick);
    usPerQuarter = us;
  }
  // Adds the stretch from the last change to the end; without tempo events this is the whole
  // piece.
  return seconds + (static_cast<double>(lastTick) - at) / ppq * usPerQuarter / 1e6;
}

// The mean difference of two pictures of one size, per pixel and channel.
double Difference(const QImage& a, const QImage& b) {
  // The loops run over the size of a, so b must not be smaller.
  const QImage x = a.convertToFormat(QImage::Format_ARGB32), y = b.convertToFormat(QImage::Format_ARGB32);
  double sum = 0;
  for (int row = 0; row < x.height(); ++row)
    for (int col = 0; col < x.width(); ++col) {
      const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
      // Alpha is left out. Dividing by three channels keeps the result between 0 for equal colours
      // and 255 for black against white.
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
    }
  return sum / (3.0 * x.width() * x.height());
}

// White fails on green and blue, and pale edge pixels count neither as red nor as dark. No pixel
// can be both, since red would have to be above 150 and below 90.
bool IsRed(QRgb c) { return qRed(c) > 150 && qGreen(c) < 110 && qBlue(c) < 110; }
bool IsDark(QRgb c) { return qRed(c) < 90 && qGreen(c) < 90 && qBlue(c) < 90; }

}  // namespace

// Works in two layers: the first tests read the built files directly, the later ones ask
// dw::Pictures for pixmaps from the same folder and hold them against expected sizes or the sheet
// itself. Qt Test runs each private slot as a test and feeds it the rows of the slot with the same
// name and _data. The slots share no state.
class MediaAssetsTest : public QObject {
  Q_OBJECT

 private slots:
  // QFileInfo gives size 0 for a missing file, so one check catches missing and empty files. The
  // names are literals here, so changing a constant in assets does not change what this list
  // demands.
  void everyFileIsInTheProgramFolderUnderItsName() {
    const QDir dir = ProgramDir();
    for (const char* name : {"カード.bmp", "JOKER.bmp", "カード裏.bmp", "PON.WAV", "SHU.WAV", "THEME.MID", "BGM.MID", "WIN.MID", "LOSE.MID"})
      QVERIFY2(QFileInfo(dir.filePath(QString::fromUtf8(name))).size() > 0, name);
    const QDir pictures(dir.filePath(assets::PictureDir));
    QStringList bases = {assets::CardSheetBase(), assets::JokerBase(), assets::CardBackBase(), assets::IconBase()};
    // Marks count from 0, while suits and faces count from 1.
    for (int i = 0; i <= 5; ++i) bases << assets::MarkBase(i);
    for (int i = 1; i <= 4; ++i) bases << assets::SuitButtonBase(i);
    for (int i = 1; i <= assets::CharacterCount; ++i) bases << assets::CharacterFaceBase(i);
    for (int i = 1; i <= assets::HumanFaceCount; ++i) bases << assets::HumanFaceBase(i);
    for (const QString& base : bases)
      for (int scale = 1; scale <= assets::MaxScale; ++scale) {
        const bool card = base == assets::CardSheetBase() || base == assets::JokerBase() || base == assets::CardBackBase();
        if (card && scale == 1) continue;  // the fixed-name BMP files
        QVERIFY2(QFileInfo(pictures.filePath(assets::ScaledName(base, scale))).isFile(), qPrintable(assets::ScaledName(base, scale)));
      }
    for (int size : assets::DesktopIconSizes) {
      // A file that is missing or can't be decoded loads as a null image of size 0 x 0, so the
      // size comparison also proves that the icon is there.
      const QImage icon(dir.filePath(assets::DesktopIconPath(size)));
      QCOMPARE(icon.size(), QSize(size, size));
    }
  }

  // One row per suit and one column per number, 832 x 360 pixels in all.
  // cardsAreCutFromTheSheetWithRoundedCorners computes its cells from the same layout.
  void theCardSheetHoldsTheFiftyTwoCardsInSuitAndNumberOrder() {
    const QDir dir = ProgramDir();
    const QImage sheet(dir.filePath(assets::CardSheet));
    QCOMPARE(sheet.size(), QSize(13 * 64, 4 * 90));
    QCOMPARE(QImage(dir.filePath(assets::Joker)).size(), QSize(64, 90));
    QCOMPARE(QImage(dir.filePath(assets::CardBack)).size(), QSize(64, 90));
    QImage sharp(dir.filePath(assets::PictureDir + "/" + assets::ScaledName(assets::CardSheetBase(), 2)));
    QCOMPARE(sharp.size(), QSize(13 * 128, 4 * 180));

    QSet<QByteArray> distinct;
    for (int row = 0; row < 4; ++row)
      for (int col = 0; col < 13; ++col) {
        const QImage cell = sheet.copy(col * 64, row * 90, 64, 90);
        // The raw pixels serve as the key, so two equal cells would leave fewer than 52 entries.
        // Rows of 64 pixels fill whole 32-bit units, so no padding bytes enter the comparison. The
        // byte array copies the data and outlives the cell.
        distinct.insert(QByteArray(reinterpret_cast<const char*>(cell.constBits()), cell.sizeInBytes()));
        // The index in the strip the next card in the hand leaves visible (18 of 64 pixels) is
        // red for hearts and diamonds, black for spades and clubs.
        int red = 0, dark = 0;
        // Starts a little inside the card, so the outermost edge doesn't count; 43 rows of 17
        // pixels make 731 samples.
        for (int y = 2; y < 45; ++y)
          for (int x = 1; x < 18; ++x) {
            red += IsRed(cell.pixel(x, y));
            dark += IsDark(cell.pixel(x, y));
          }
        const bool redSuit = row == 1 || row == 3;
        // More than 40 samples of the right colour prove that an index is there at all. The next
        // check then limits the other colour to under a quarter: with 100 red pixels, at most 24
        // dark ones.
        QVERIFY2(redSuit ? red > 40 : dark > 40, qPrintable(QString("row %1 column %2").arg(row).arg(col)));
        QVERIFY2(redSuit ? dark < red / 4 : red < dark / 4, qPrintable(QString("row %1 column %2").arg(row).arg(col)));
      }
    QCOMPARE(distinct.size(), 52);
  }

  void theSoundEffectsAreShortPcm() {
    for (const QString& name : {assets::Pon, assets::Shu}) {
      const QByteArray wav = Read(ProgramDir().filePath(name));
      // The format chunk must come first, since the fixed offsets below depend on it. The data
      // size at byte 40 presumes a 16-byte format chunk with the data chunk straight after it.
      QVERIFY(wav.startsWith("RIFF") && wav.mid(8, 8) == "WAVEfmt ");
      QCOMPARE(LittleEndian(wav, 20, 2), 1u);  // PCM
      QCOMPARE(LittleEndian(wav, 24, 4), 44100u);
      QCOMPARE(LittleEndian(wav, 34, 2), 16u);
      // Data bytes divided by bytes per second: two per sample, times channels, times the rate. In
      // mono, 17640 bytes give 17640 / 88200 = 0.2 s.
      const double seconds = LittleEndian(wav, 40, 4) / (2.0 * LittleEndian(wav, 22, 2) * 44100);
      QVERIFY2(seconds > 0.05 && seconds < 0.5, qPrintable(QString("%1: %2 s").arg(name).arg(seconds)));
    }
  }

  void thePiecesHaveTheirLengths_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("shortest");
    QTest::addColumn<double>("longest");
    QTest::newRow("THEME") << assets::Theme << 25.0 << 40.0;
    QTest::newRow("BGM") << assets::Bgm << 60.0 << 120.0;
    QTest::newRow("WIN") << assets::Win << 2.0 << 8.0;
    QTest::newRow("LOSE") << assets::Lose << 2.0 << 10.0;
  }

  void thePiecesHaveTheirLengths() {
    QFETCH(QString, file);
    QFETCH(double, shortest);
    QFETCH(double, longest);
    const double seconds = MidiSeconds(Read(ProgramDir().filePath(file)));
    // The -1 for a missing or malformed file lies below every lower limit, so it fails here too.
    QVERIFY2(seconds >= shortest && seconds <= longest, qPrintable(QString("%1 s").arg(seconds)));
  }

  void picturesComeAtTheirSizeForEveryScreen_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("id");
    QTest::addColumn<QSize>("natural");
    using K = dw::Picture::Kind;
    // The kind travels as an int, which the int column can store, and the test casts it back.
    auto row = [](const char* name, K kind, int id, QSize natural) { QTest::newRow(name) << static_cast<int>(kind) << id << natural; };
    row("spade ace", K::Card, 1, {64, 90});
    row("diamond king", K::Card, 52, {64, 90});
    row("joker", K::Card, 53, {64, 90});
    row("back", K::Back, 0, {64, 90});
    row("pass mark", K::Mark, 0, {41, 41});
    row("aide mark", K::Mark, 5, {41, 41});
    row("character 1", K::CharacterFace, 1, {49, 49});
    row("character 7", K::CharacterFace, 7, {50, 50});
    row("character 11", K::CharacterFace, 11, {49, 49});
    row("human face 1", K::HumanFace, 1, {49, 49});
    row("human face 9", K::HumanFace, 9, {49, 49});
    row("icon", K::Icon, 0, {54, 54});
  }

  void picturesComeAtTheirSizeForEveryScreen() {
    QFETCH(int, kind);
    QFETCH(int, id);
    QFETCH(QSize, natural);
    dw::Pictures pictures(ProgramDir().path());
    const dw::Picture p{static_cast<dw::Picture::Kind>(kind), id, {}};
    QCOMPARE(pictures.NaturalSize(p), natural);
    // The fractional ratio tests the rounding: a card 90 high gives 112.5 at 1.25 and must come
    // out as 113 pixels, while a mark of 41 gives 51.25 and must be 51.
    for (qreal dpr : {1.0, 1.25, 2.0, 3.0}) {
      const QPixmap pm = pictures.Pixmap(p, dpr);
      QVERIFY(!pm.isNull());
      QCOMPARE(pm.devicePixelRatio(), dpr);
      QCOMPARE(pm.size(), QSize(qRound(natural.width() * dpr), qRound(natural.height() * dpr)));
    }
    // Stretched, as on the name buttons and the larger card places.
    QCOMPARE(pictures.Pixmap(p, QSize(74, 63), 2.0).size(), QSize(148, 126));
  }

  void cardsAreCutFromTheSheetWithRoundedCorners() {
    dw::Pictures pictures(ProgramDir().path());
    const QImage sheet(ProgramDir().filePath(assets::CardSheet));
    // Codes count from 1 along the rows, so 13 and 14 lie on either side of a row change. Code 25
    // gives column 24 % 13 = 11 and row 24 / 13 = 1, the cell at (704, 90).
    for (int code : {1, 13, 14, 25, 40, 52}) {
      const QImage card = pictures.Pixmap(dw::Picture::OfCard(static_cast<dw::Card>(code)), 1.0).toImage();
      const QImage cell = sheet.copy(((code - 1) % 13) * 64, ((code - 1) / 13) * 90, 64, 90);
      QCOMPARE(qAlpha(card.pixel(0, 0)), 0);
      QCOMPARE(qAlpha(card.pixel(63, 89)), 0);
      // These points lie away from the rounded corners, where the card must be opaque and
      // unchanged. The mask drops alpha, which is checked separately.
      for (const QPoint at : {QPoint(32, 45), QPoint(8, 10), QPoint(60, 80)}) {
        QCOMPARE(qAlpha(card.pixel(at)), 255);
        QCOMPARE(card.pixel(at) & 0xFFFFFF, cell.pixel(at) & 0xFFFFFF);
      }
    }
    // The sharper sheets hold the same cards in the same places.
    for (qreal dpr : {2.0, 3.0}) {
      // Brought back to 64 x 90 so that Difference can compare it pixel by pixel with the card at
      // ratio 1.
      const QImage sharp = pictures.Pixmap(dw::Picture::OfCard(14), dpr).toImage().scaled(64, 90, Qt::IgnoreAspectRatio,
                                                                                            Qt::SmoothTransformation);
      const double same = Difference(sharp, pictures.Pixmap(dw::Picture::OfCard(14), 1.0).toImage());
      const double other = Difference(sharp, pictures.Pixmap(dw::Picture::OfCard(15), 1.0).toImage());
      // Resampling rules out an exact match, so the neighbouring card sets the measure: if that
      // differs by 30, the same card must differ by less than 10.
      QVERIFY2(same < other / 3, qPrintable(QString("%1 against %2").arg(same).arg(other)));
    }
  }

  void badRequestsGiveNothing() {
    dw::Pictures pictures(ProgramDir().path());
    using K = dw::Picture::Kind;
    // The numbers lie just outside the ranges, such as 0 and 54 around cards 1 to 53. The last two
    // are a path that doesn't exist and a file that exists but holds sound.
    for (const dw::Picture& p : {dw::Picture::None(), dw::Picture{K::Card, 0, {}}, dw::Picture{K::Card, 54, {}},
                                 dw::Picture{K::Card, -1, {}}, dw::Picture{K::Mark, 6, {}}, dw::Picture{K::CharacterFace, 0, {}},
                                 dw::Picture{K::CharacterFace, 12, {}}, dw::Picture{K::HumanFace, 10, {}},
                                 dw::Picture{K::FaceFile, 0, "/nonexistent/face.png"},
                                 dw::Picture{K::FaceFile, 0, ProgramDir().filePath(assets::Pon).toStdString()}})
      QVERIFY(pictures.Pixmap(p, QSize(49, 49), 1.0).isNull());
    // Here the card is valid and only the size or the ratio is zero.
    QVERIFY(pictures.Pixmap(dw::Picture::OfCard(1), QSize(0, 0), 1.0).isNull());
    QVERIFY(pictures.Pixmap(dw::Picture::OfCard(1), QSize(64, 90), 0.0).isNull());
    QVERIFY(pictures.SuitButton(0, QSize(32, 32), 1.0).isNull());
    QVERIFY(pictures.SuitButton(5, QSize(32, 32), 1.0).isNull());
    // A folder without the files: nothing to show, and nothing breaks.
    QTemporaryDir empty;
    dw::Pictures none(empty.path());
    QVERIFY(none.Pixmap(dw::Picture::OfCard(1), 2.0).isNull());
    QVERIFY(none.Pixmap(dw::Picture::ProgramIcon(), 1.0).isNull());
    QVERIFY(none.ProgramIcon().isNull());
  }

  void aFaceFromAFileKeepsItsSizeAndTheSuitButtonsAndIconAreThere() {
    QTemporaryDir dir;
    // The space and the Japanese characters check that the path survives the passage through
    // std::string.
    const QString file = dir.filePath("顔 写真.png");
    QImage face(40, 30, QImage::Format_RGB32);
    face.fill(Qt::blue);
    QVERIFY(face.save(file));
    dw::Pictures pictures(ProgramDir().path());
    const dw::Picture p{dw::Picture::Kind::FaceFile, 0, file.toStdString()};
    // The natural size comes from the file's own picture, unlike the fixed sizes of the built-in
    // faces, yet a requested size still stretches it.
    QCOMPARE(pictures.NaturalSize(p), QSize(40, 30));
    QCOMPARE(pictures.Pixmap(p, QSize(49, 50), 2.0).size(), QSize(98, 100));
    for (int suit = 1; suit <= 4; ++suit) QCOMPARE(pictures.SuitButton(suit, QSize(32, 32), 2.0).size(), QSize(64, 64));
    const QIcon icon = pictures.ProgramIcon();
    QVERIFY(!icon.isNull());
    // An icon can be non-null with small sizes alone, so the 256-pixel one is asked for by itself.
    QVERIFY(icon.availableSizes().contains(QSize(256, 256)));
  }
};

QTEST_MAIN(MediaAssetsTest)
#include "media_assets_test.moc"
