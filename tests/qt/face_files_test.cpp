// Face pictures of every kind chosen in the player selection: a sound picture is stored with its
// path, a file that is no picture gives the dialog's message and the face stays, a file that is not
// there falls back to face 6; never a crash, and the records of every name stay as they were. The
// table then draws the chosen face, even once the file is damaged under it.
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <deque>

#include "core/table.h"
#include "game/game.h"
#include "media/pictures.h"
#include "records/records.h"
#include "tests/doubles/memory_store.h"
#include "tests/doubles/virtual_host.h"
#include "tests/qt/face_corpus.h"
#include "ui/frm_main.h"
#include "ui/frm_selection.h"

namespace {

// Compared with the whole message text, so a refusal with any other wording fails the test.
const std::string InvalidPicture = "選択されたピクチャファイルは無効です。";

// A player selection whose dialogs are answered by the test. The table holds references to the
// members declared before it, so it has to stay after them.
struct Fixture {
  Fixture() : table(main, host, store, media) {
    table.AppPath = QCoreApplication::applicationDirPath().toStdString();
    main.SetRecordFolder({});
    main.Attach(&table);
    dw::SelectionPrompts prompts;
    // Each message is kept for the checks and answered with Ok at once, so no real box waits for a
    // user.
    prompts.message = [this](QWidget*, std::string_view text, dw::MsgBoxStyle, std::string_view) {
      messages.emplace_back(text);
      return dw::MsgBoxResult::Ok;
    };
    // Gives the queued paths in order, one for each request. With the queue empty it returns an
    // empty path, so no real file dialog opens.
    prompts.openFile = [this](QWidget*, std::string_view, std::string_view, std::string_view) {
      if (files.empty()) return std::string();
      std::string f = files.front();
      files.pop_front();
      return f;
    };
    main.Selection().SetPrompts(std::move(prompts));
  }
  ~Fixture() {
    // A test may leave while a series still runs; it is ended here while every member is alive.
    if (table.GameStopped == 0) dw::ClearWindow(table);
  }
  // ShowModal blocks, so the body is queued first and runs inside the modal loop. A failed check
  // returns only from the body; the dialog is then still closed, and the test cannot hang.
  void Open(const std::function<void()>& body) {
    QTimer::singleShot(0, [this, body] {
      body();
      if (QDialog* d = main.Selection().Dialog(); d && d->isVisible()) d->close();
    });
    main.Selection().ShowModal();
  }
  template <class W>
  W* Get(const char* name) {
    QDialog* d = main.Selection().Dialog();
    W* w = d ? d->findChild<W*>(name) : nullptr;
    if (!w) qFatal("no control %s", name);
    return w;
  }
  // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so the signal is
  // emitted by hand. This also works when the index is already the current one.
  void Choose(const char* combo, int index) {
    auto* c = Get<QComboBox>(combo);
    c->setCurrentIndex(index);
    emit c->activated(index);
  }
  // The default "?" tells a missing key from one stored as empty text.
  std::string Get(std::string_view section, std::string_view key) { return store.GetSetting(section, key, "?"); }

  dw::Pictures pictures{QCoreApplication::applicationDirPath()};
  dw::FrmMain main{pictures};
  dw::VirtualHost host{5};
  dw::MemoryStore store;
  dw::SilentMedia media;
  dw::Table table;
  std::vector<std::string> messages;
  std::deque<std::string> files;
};

}  // namespace

class FaceFilesTest : public QObject {
  Q_OBJECT

 private slots:
  void everyKindOfFileGivesTheDialogsAnswerAndKeepsTheRecords() {
    // Declared before the fixture, so the folder and its pictures are removed only after the
    // fixture is gone.
    QTemporaryDir dir;
    const std::vector<facecorpus::Face> faces = facecorpus::Make(dir.path());
    Fixture f;
    // What must never change. The face and file name of 花子 are left out, because the test changes
    // them; Pelk has a record but no HumanName entry, so it must not turn up among the registered
    // names.
    const std::map<std::pair<std::string, std::string>, std::string> records{
        {{"花子", "Kaisu"}, "3"},  {{"花子", "Seiseki"}, "-4"}, {{"太郎", "Kaisu"}, "5"},
        {{"太郎", "Seiseki"}, "7"}, {{"太郎", "Face"}, "1"},    {{"Pelk", "Kaisu"}, "2"}};
    f.store.SaveSetting("HumanName", "1", "花子");
    f.store.SaveSetting("HumanName", "2", "太郎");
    f.store.SaveSetting("花子", "Face", "2");
    for (const auto& [at, value] : records) f.store.SaveSetting(at.first, at.second, value);
    bool played = false;
    f.Open([&] {
      f.Choose("cmbPlName", 0);
      for (const facecorpus::Face& face : faces) {
        // Every round starts from face 2, so a refusal has a known face to return to.
        f.Choose("cmbPlFace", 2);
        const std::string fileBefore = f.Get("花子", "FileName");
        f.messages.clear();
        f.files = {face.path.toStdString()};
        f.Choose("cmbPlFace", 9);
        // A message is the only sign of a refusal; the checks below must agree with it.
        const bool refused = !f.messages.empty();
        QVERIFY2(f.messages.size() <= 1, qPrintable(face.name));
        if (refused) QCOMPARE(f.messages.front(), InvalidPicture);
        switch (face.kind) {
          case facecorpus::Kind::Picture: QVERIFY2(!refused, qPrintable(face.name)); break;
          case facecorpus::Kind::NoPicture:
          case facecorpus::Kind::NotThere: QVERIFY2(refused, qPrintable(face.name)); break;
          // Both answers are allowed here, but the stored values must still fit the answer given.
          case facecorpus::Kind::Either: break;
        }
        if (!refused) {
          QCOMPARE(f.Get("花子", "Face"), std::string("9"));
          QCOMPARE(f.Get("花子", "FileName"), face.path.toStdString());
        } else if (face.kind == facecorpus::Kind::NotThere) {
          QCOMPARE(f.Get("花子", "Face"), std::string("6"));
          // The name must be stored as empty; a missing key would read "?" and fail.
          QCOMPARE(f.Get("花子", "FileName"), std::string());
          QCOMPARE(f.Get<QComboBox>("cmbPlFace")->currentIndex(), 6);
        } else {
          QCOMPARE(f.Get("花子", "Face"), std::string("2"));
          QCOMPARE(f.Get("花子", "FileName"), fileBefore);
          QCOMPARE(f.Get<QComboBox>("cmbPlFace")->currentIndex(), 2);
        }
        for (const auto& [at, value] : records) QCOMPARE(f.Get(at.first, at.second), value);
        QCOMPARE(dw::RegisteredNames(f.store), (std::vector<std::string>{"花子", "太郎"}));
      }
      // The big picture is the face of the series.
      f.files = {QDir(dir.path()).filePath("big.png").toStdString()};
      f.Choose("cmbPlFace", 9);
      QTest::mouseClick(f.Get<QPushButton>("btnRandom"), Qt::LeftButton);
      QTest::mouseClick(f.Get<QPushButton>("btnStart"), Qt::LeftButton);
      // Reached only if no check above has returned early.
      played = true;
    });
    QVERIFY(played);
    QCOMPARE(f.table.GameStopped, dw::False);
    auto* seat = static_cast<QToolButton*>(f.main.Widget(dw::Ctl::btnPlayerName, dw::HumanSeat));
    QVERIFY(!seat->icon().isNull());
    // The file is damaged while the series runs: the table draws on without it.
    QFile big(QDir(dir.path()).filePath("big.png"));
    QVERIFY(big.open(QIODevice::WriteOnly | QIODevice::Truncate));
    big.write("no longer a picture");
    big.close();
    // Two zoom changes make the table lay itself out again with the damaged file in place.
    f.main.SetZoom(150);
    f.main.SetZoom(100);
    dw::ClearWindow(f.table);
    // Starting and stopping a series must leave the records alone too.
    for (const auto& [at, value] : records) QCOMPARE(f.Get(at.first, at.second), value);
  }
};

QTEST_MAIN(FaceFilesTest)
#include "face_files_test.moc"
