// Sound effects and music on SDL2_mixer. SDL's disk audio driver writes what would be heard into a
// file, so a test can find out whether anything was; with no audio device everything is silent.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstdint>
#include <cstdlib>

#include "media/asset_names.h"
#include "media/mci.h"
#include "media/sdl_media.h"

namespace {

// Drives dw::SdlMedia with the sound files beside the test program and judges it in two ways: by
// what it reports (SoundsPlaying and the STATUS answer) and by the loudest sample SDL wrote to
// disk. Tests that play build an AudioDriver first, because SDL's environment variables must be
// set before the media object starts audio, and so it also outlives the media. Where loudness
// matters, an inner block ends the media before Peak reads the file. The command parser is tested
// apart from this, on plain strings.
QString ProgramDir() { return QCoreApplication::applicationDirPath(); }
std::string ProgramFile(const QString& name) { return QDir(ProgramDir()).filePath(name).toStdString(); }
// The answer keeps its trailing blanks, so callers either compare the padded text or trim it
// first.
QString Mode(dw::SdlMedia& m) { return QString::fromStdString(m.SendCommand("STATUS SQ MODE")); }

// Points SDL at one audio driver while it lives; with the disk driver, at a capture file.
class AudioDriver {
 public:
  // The name is passed on unchecked, so an unknown driver shows up only later, as DeviceOpen()
  // being false. The capture path can be used here because dir_ is constructed before this body
  // runs.
  explicit AudioDriver(const char* driver) {
    qputenv("SDL_AUDIODRIVER", driver);
    qputenv("SDL_DISKAUDIOFILE", capture().toLocal8Bit());
    qputenv("SDL_DISKAUDIODELAY", "1");  // write ahead faster than the music plays
  }
  ~AudioDriver() {
    qunsetenv("SDL_AUDIODRIVER");
    qunsetenv("SDL_DISKAUDIOFILE");
    qunsetenv("SDL_DISKAUDIODELAY");
  }
  QString capture() const { return dir_.filePath("captured.raw"); }

  // The loudest captured sample (16-bit), 0 when nothing or only silence was written.
  int Peak() const {
    // A file that was never created counts as silence, so callers need no separate check for it.
    QFile f(capture());
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QByteArray raw = f.readAll();
    int peak = 0;
    // The bound i + 1 drops an odd last byte instead of reading past the end.
    for (qsizetype i = 0; i + 1 < raw.size(); i += 2) {
      // Samples are read low byte first. The casts to uint8_t stop a byte of 0x80 or more from
      // spreading its sign into the other half: bytes 18 FC give 0xFC18, which is -1000, and so a
      // peak of 1000.
      const auto s = static_cast<std::int16_t>(static_cast<std::uint8_t>(raw[i]) | (static_cast<std::uint8_t>(raw[i + 1]) << 8));
      peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    return peak;
  }

 private:
  // The folder goes away with this object, so Peak() has to be called while the AudioDriver still
  // lives.
  QTemporaryDir dir_;
};

constexpr int Audible = 1000;  // about -30 dBFS

}  // namespace

class MediaSoundTest : public QObject {
  Q_OBJECT

 private slots:
  void commandsAreTakenApart_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("verb");
    QTest::addColumn<QString>("alias");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("from");
    using V = dw::MciCommand::Verb;
    // The verb travels as an int, so the test data needs no registered enum type. In rows that
    // expect Unknown, the alias, file and start position are not compared.
    auto row = [](const char* name, const char* cmd, V verb, const char* alias, const char* file, int from = 0) {
      QTest::newRow(name) << QString::fromUtf8(cmd) << static_cast<int>(verb) << QString(alias) << QString::fromUtf8(file) << from;
    };
    row("close", "CLOSE SQ", V::Close, "SQ", "");
    row("open", "OPEN /opt/game/BGM.MID TYPE SEQUENCER ALIAS SQ", V::Open, "SQ", "/opt/game/BGM.MID");
    row("open, blanks in the folder", "OPEN /home/a b/my game/THEME.MID TYPE SEQUENCER ALIAS SQ", V::Open, "SQ",
        "/home/a b/my game/THEME.MID");
    row("open, quoted, lower case", "open \"/home/a b/WIN.MID\" type sequencer alias sq", V::Open, "sq", "/home/a b/WIN.MID");
    // The name runs up to the last TYPE SEQUENCER ALIAS; cutting at the first would leave only /x.
    row("open, keywords in the folder", "OPEN /x/TYPE SEQUENCER ALIAS x/LOSE.MID TYPE SEQUENCER ALIAS SQ", V::Open, "SQ",
        "/x/TYPE SEQUENCER ALIAS x/LOSE.MID");
    row("open, backslash", "OPEN /opt/ゲーム\\BGM.MID TYPE SEQUENCER ALIAS SQ", V::Open, "SQ", "/opt/ゲーム\\BGM.MID");
    row("open, no type", "OPEN /a/WIN.MID ALIAS SQ", V::Open, "SQ", "/a/WIN.MID");
    row("open, a shell line is only a name", "OPEN $(rm -rf ~); echo `id` TYPE SEQUENCER ALIAS SQ", V::Open, "SQ",
        "$(rm -rf ~); echo `id`");
    row("play from 0", "PLAY SQ FROM 0", V::Play, "SQ", "");
    // Extra blanks are skipped and the verb may be in any case, but the alias comes back as it was
    // written.
    row("play", "  play  sq ", V::Play, "sq", "");
    row("play from later", "PLAY SQ FROM 1500", V::Play, "SQ", "", 1500);
    row("status", "STATUS SQ MODE", V::Status, "SQ", "");
    row("open of another type", "OPEN /a/PON.WAV TYPE WAVEAUDIO ALIAS SQ", V::Unknown, "", "");
    row("open without a file", "OPEN TYPE SEQUENCER ALIAS SQ", V::Unknown, "", "");
    row("open without an alias", "OPEN /a/BGM.MID TYPE SEQUENCER", V::Unknown, "", "");
    row("open with an unclosed quote", "OPEN \"/a/BGM.MID TYPE SEQUENCER ALIAS SQ", V::Unknown, "", "");
    row("status of something else", "STATUS SQ POSITION", V::Unknown, "", "");
    // A bad start position makes the whole command Unknown; it does not fall back to 0.
    row("play from nowhere", "PLAY SQ FROM soon", V::Unknown, "", "");
    row("play backwards", "PLAY SQ FROM -5", V::Unknown, "", "");
    row("close nothing", "CLOSE", V::Unknown, "", "");
    row("other verb", "DELETE SQ", V::Unknown, "", "");
    row("empty", "", V::Unknown, "", "");
  }

  void commandsAreTakenApart() {
    QFETCH(QString, command);
    QFETCH(int, verb);
    QFETCH(QString, alias);
    QFETCH(QString, file);
    QFETCH(int, from);
    const dw::MciCommand c = dw::ParseMciCommand(command.toStdString());
    QCOMPARE(static_cast<int>(c.verb), verb);
    // For a rejected command only the verb is promised.
    if (c.verb == dw::MciCommand::Verb::Unknown) return;
    QCOMPARE(QString::fromStdString(c.alias), alias);
    QCOMPARE(QString::fromStdString(c.file), file);
    QCOMPARE(static_cast<int>(c.from), from);
  }

  void effectsAreHeard_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("PON") << dw::assets::Pon;
    QTest::newRow("SHU") << dw::assets::Shu;
  }

  void effectsAreHeard() {
    QFETCH(QString, file);
    AudioDriver disk("disk");
    {
      dw::SdlMedia media;
      QVERIFY(media.DeviceOpen());
      media.PlaySound(ProgramFile(file));
      // Checked straight after the call: the effect must count as playing at once, before any
      // waiting.
      QCOMPARE(media.SoundsPlaying(), 1);
      QVERIFY(QTest::qWaitFor([&] { return media.SoundsPlaying() == 0; }, 20000));
    }
    // Read only after the media is gone, when the driver has finished with the capture file.
    QVERIFY2(disk.Peak() > Audible, "the effect was not heard");
  }

  void aNewEffectCutsOffTheOneStillPlaying() {
    AudioDriver disk("disk");
    dw::SdlMedia media;
    media.PlaySound(ProgramFile(dw::assets::Shu));
    // The calls follow each other without a wait, so the earlier effect is still sounding. The
    // count must stay 1 both for a different effect and for the same one started again.
    media.PlaySound(ProgramFile(dw::assets::Pon));
    media.PlaySound(ProgramFile(dw::assets::Pon));
    QCOMPARE(media.SoundsPlaying(), 1);
  }

  void piecesPlayOnceAndThenReadStopped_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<bool>("quoted");
    QTest::newRow("THEME") << dw::assets::Theme << "/" << false;
    QTest::newRow("BGM") << dw::assets::Bgm << "\\" << false;
    QTest::newRow("WIN") << dw::assets::Win << "/" << true;
    QTest::newRow("LOSE") << dw::assets::Lose << "\\" << true;
  }

  void piecesPlayOnceAndThenReadStopped() {
    QFETCH(QString, file);
    QFETCH(QString, separator);
    QFETCH(bool, quoted);
    // The program folder may have blanks in its path.
    QTemporaryDir dir;
    const QString folder = dir.filePath("my games/Dwelkin 1");
    // QFile::copy does not create folders, so this has to come first.
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::copy(QDir(ProgramDir()).filePath(file), QDir(folder).filePath(file)));
    // On a system where a backslash is an ordinary character, the joined path names no existing
    // file as it stands, yet the piece must still play.
    QString path = folder + separator + file;
    if (quoted) path = '"' + path + '"';

    AudioDriver disk("disk");
    {
      dw::SdlMedia media;
      // The mode is padded to 15 characters: seven letters and eight blanks.
      QCOMPARE(Mode(media), QString("stopped        "));
      media.SendCommand("CLOSE SQ");
      media.SendCommand(("OPEN " + path + " TYPE SEQUENCER ALIAS SQ").toStdString());
      // Opening only loads the piece; it must not start before PLAY.
      QCOMPARE(Mode(media), QString("stopped        "));
      media.SendCommand("PLAY SQ FROM 0");
      QCOMPARE(Mode(media), QString("playing        "));
      // Polls for up to four minutes, as a piece is played to its end.
      QVERIFY2(QTest::qWaitFor([&] { return Mode(media).left(7).toUpper() == "STOPPED"; }, 240000), "the piece never ended");
      media.SendCommand("CLOSE SQ");
      QCOMPARE(Mode(media), QString("stopped        "));
    }
    QVERIFY2(disk.Peak() > Audible, "the piece was not heard");
  }

  void closingStopsThePieceAndOneOpensAtATime() {
    AudioDriver disk("disk");
    dw::SdlMedia media;
    media.SendCommand("OPEN " + ProgramFile(dw::assets::Bgm) + " TYPE SEQUENCER ALIAS SQ");
    media.SendCommand("PLAY SQ FROM 0");
    QCOMPARE(Mode(media).trimmed(), QString("playing"));
    // Opening the next piece without closing first replaces the one playing.
    media.SendCommand("OPEN " + ProgramFile(dw::assets::Win) + " TYPE SEQUENCER ALIAS SQ");
    // Stopped here shows both that the old piece no longer plays and that the new one waits for
    // its own PLAY.
    QCOMPARE(Mode(media).trimmed(), QString("stopped"));
    media.SendCommand("PLAY SQ FROM 0");
    QCOMPARE(Mode(media).trimmed(), QString("playing"));
    // An alias that is not open reads stopped even while SQ plays.
    QCOMPARE(QString::fromStdString(media.SendCommand("STATUS OTHER MODE")).trimmed(), QString("stopped"));
    // Lower case closes what was opened as SQ, so aliases match without regard to case.
    media.SendCommand("close sq");
    QCOMPARE(Mode(media).trimmed(), QString("stopped"));
    media.SendCommand("PLAY SQ FROM 0");  // nothing open any more
    QCOMPARE(Mode(media).trimmed(), QString("stopped"));
  }

  void missingFilesAndSoundfontAreHarmless() {
    AudioDriver disk("disk");
    dw::SdlMedia media("/nonexistent/soundfont.sf2");
    media.PlaySound(ProgramFile("NOSUCH.WAV"));
    media.PlaySound("");
    QCOMPARE(media.SoundsPlaying(), 0);
    media.SendCommand("OPEN " + ProgramFile("NOSUCH.MID") + " TYPE SEQUENCER ALIAS SQ");
    media.SendCommand("PLAY SQ FROM 0");
    QCOMPARE(Mode(media).trimmed(), QString("stopped"));
    // A file that is not music at all.
    media.SendCommand("OPEN " + ProgramFile(dw::assets::CardSheet) + " TYPE SEQUENCER ALIAS SQ");
    // No mode is checked for this file; the commands after it must still work.
    media.SendCommand("PLAY SQ FROM 0");
    media.SendCommand("CLOSE SQ");
    // Without the soundfont the piece may be silent, but it can be opened, played and closed.
    media.SendCommand("OPEN " + ProgramFile(dw::assets::Win) + " TYPE SEQUENCER ALIAS SQ");
    media.SendCommand("PLAY SQ FROM 0");
    media.SendCommand("CLOSE SQ");
    QCOMPARE(Mode(media).trimmed(), QString("stopped"));
    // An unknown verb answers with an empty string, not with a padded mode.
    QCOMPARE(QString::fromStdString(media.SendCommand("FROBNICATE SQ")), QString());
  }

  void withoutAnAudioDeviceEverythingIsSilentAndHarmless() {
    for (const char* driver : {"nosuchdriver", "dummy"}) {
      AudioDriver none(driver);
      dw::SdlMedia media;
      // SDL knows no driver of the first name, so no device opens; its dummy driver opens one and
      // discards the sound.
      QCOMPARE(media.DeviceOpen(), QByteArray(driver) == "dummy");
      media.PlaySound(ProgramFile(dw::assets::Pon));
      media.SendCommand("CLOSE SQ");
      media.SendCommand("OPEN " + ProgramFile(dw::assets::Win) + " TYPE SEQUENCER ALIAS SQ");
      media.SendCommand("PLAY SQ FROM 0");
      const QString mode = Mode(media);
      QCOMPARE(mode.size(), 15);
      // Only the case without a device fixes the mode; with the dummy driver just the width is
      // checked.
      if (!media.DeviceOpen()) QCOMPARE(mode.trimmed(), QString("stopped"));
      media.SendCommand("CLOSE SQ");
      QCOMPARE(Mode(media).trimmed(), QString("stopped"));
    }
  }
};

// No window is needed, but applicationDirPath() needs the core application object this creates.
QTEST_GUILESS_MAIN(MediaSoundTest)
#include "media_sound_test.moc"
