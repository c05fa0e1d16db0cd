// The player selection: the characters' lists, the human's names and faces, and the start.
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "core/table.h"
#include "game/game.h"
#include "media/pictures.h"
#include "records/records.h"
#include "talk/roster.h"
#include "tests/doubles/memory_store.h"
#include "tests/doubles/virtual_host.h"
#include "ui/frm_main.h"
#include "ui/frm_selection.h"
#include "ui/qt_store.h"

namespace {

using dw::MsgBoxResult;

class HelpMedia : public dw::SilentMedia {
 public:
  void ShowHelp(int context) override { help.push_back(context); }
  std::vector<int> help;
};

// One message box as the dialog asked for it. The texts are copied into strings because the prompt
// receives views that may not outlive the call.
struct Shown {
  std::string text, title;
  dw::MsgBoxStyle style;
};

// A table window over test doubles, with the selection's boxes answered from queues.
struct Fixture {
  // Without a store the fixture uses its own memory, which is declared before table and so exists
  // when table takes the reference. A test that reads a real file afterwards passes its own store.
  explicit Fixture(dw::Store* store = nullptr)
      : table(main, host, store ? *store : memory, media) {
    table.AppPath = QCoreApplication::applicationDirPath().toStdString();
    main.SetRecordFolder({});
    main.Attach(&table);
    dw::SelectionPrompts prompts;
    prompts.message = [this](QWidget*, std::string_view text, dw::MsgBoxStyle style, std::string_view title) {
      messages.push_back({std::string(text), std::string(title), style});
      // An empty queue answers OK, so a test queues an answer only where it needs a Cancel or a
      // fixed sequence.
      if (answers.empty()) return MsgBoxResult::Ok;
      const MsgBoxResult a = answers.front();
      answers.pop_front();
      return a;
    };
    // The return type is spelled out because the branches return std::nullopt and an optional,
    // which cannot be deduced to one type. An empty queue and a queued nullopt both mean that the
    // user cancelled.
    prompts.input = [this](QWidget*, std::string_view title, std::string_view prompt) -> std::optional<std::string> {
      inputTitles.emplace_back(title);
      inputPrompt = prompt;
      if (inputs.empty()) return std::nullopt;
      auto a = inputs.front();
      inputs.pop_front();
      return a;
    };
    prompts.openFile = [this](QWidget*, std::string_view title, std::string_view folder, std::string_view filter) {
      fileDialog = {std::string(title), std::string(folder), std::string(filter)};
      ++fileDialogs;
      // An empty path stands for a cancelled file dialog.
      if (files.empty()) return std::string();
      std::string f = files.front();
      files.pop_front();
      return f;
    };
    main.Selection().SetPrompts(std::move(prompts));
  }
  ~Fixture() {
    // A test that started a series and left it running has it cleared here, while the table and
    // the windows still exist.
    if (table.GameStopped == 0) dw::ClearWindow(table);
  }

  // Opens the dialog modally and runs the body inside it; a dialog still open is then closed with
  // its close box.
  void Open(const std::function<void()>& body) {
    // ShowModal blocks until the dialog goes away, so the body is queued first and runs from the
    // dialog's own event loop. The timer holds a copy of the body.
    QTimer::singleShot(0, [this, body] {
      body();
      // The body may have hidden the dialog with the start button or unloaded it with Close, so
      // both cases are checked. Closing what is still open lets ShowModal return.
      if (QDialog* d = Dialog(); d && d->isVisible()) d->close();
    });
    main.Selection().ShowModal();
  }

  QDialog* Dialog() { return main.Selection().Dialog(); }
  template <class W>
  W* Get(const char* name) {
    W* w = Dialog() ? Dialog()->findChild<W*>(name) : nullptr;
    if (!w) qFatal("no control %s", name);
    return w;
  }
  QListWidget* Players() { return Get<QListWidget>("lstPlayers"); }
  QListWidget* Chosen() { return Get<QListWidget>("lstSelectedPlayers"); }
  QComboBox* Names() { return Get<QComboBox>("cmbPlName"); }
  QComboBox* Faces() { return Get<QComboBox>("cmbPlFace"); }
  QString Text(const char* label) { return Get<QLabel>(label)->text(); }
  void Click(const char* button) { QTest::mouseClick(Get<QPushButton>(button), Qt::LeftButton); }
  void ClickItem(QListWidget* list, int row) {
    // An item view takes its mouse events on the viewport, and visualItemRect gives coordinates in
    // that viewport, so the click has to go there and not to the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
  }
  // Chooses an entry of a drop-down list as its popup does.
  void Choose(QComboBox* combo, int index) {
    // setCurrentIndex does not emit activated, which Qt reserves for a choice by the user, so the
    // signal is sent by hand. That also lets a test choose the entry that is already current.
    combo->setCurrentIndex(index);
    emit combo->activated(index);
  }
  // The character numbers in display order, read from each item's UserRole data and not from its
  // text.
  static std::vector<int> Numbers(QListWidget* list) {
    std::vector<int> cps;
    for (int i = 0; i < list->count(); ++i) cps.push_back(list->item(i)->data(Qt::UserRole).toInt());
    return cps;
  }
  std::string Name(int cp) { return dw::FullName(table, cp); }
  // The default "?" tells a missing key from one stored as an empty string; the deletion test
  // depends on that difference.
  std::string Get(std::string_view section, std::string_view key) { return table.store.GetSetting(section, key, "?"); }
  void Set(std::string_view section, std::string_view key, std::string_view value) {
    table.store.SaveSetting(section, key, value);
  }
  // The face the info panel shows is the picture drawn for it.
  bool Showing(const dw::Picture& face) {
    auto* img = Get<QLabel>("imgFace");
    // The expected picture is drawn at the label's own size and pixel ratio, since otherwise the
    // same face would differ in its pixels. The null check keeps two missing images from counting
    // as a match.
    const QImage expected = pictures.Pixmap(face, img->contentsRect().size(), img->devicePixelRatioF()).toImage();
    return !expected.isNull() && img->pixmap().toImage() == expected;
  }
  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const Shown& m : messages) texts.push_back(m.text);
    return texts;
  }

  // As members are built in this order, pictures must stay above main, and main, host, memory and
  // media above table, which refers to them.
  dw::Pictures pictures{QCoreApplication::applicationDirPath()};
  dw::FrmMain main{pictures};
  dw::VirtualHost host{7};
  dw::MemoryStore memory;
  HelpMedia media;
  dw::Table table;

  std::vector<Shown> messages;
  std::deque<MsgBoxResult> answers;
  std::vector<std::string> inputTitles;
  std::string inputPrompt;
  std::deque<std::optional<std::string>> inputs;
  std::deque<std::string> files;
  int fileDialogs = 0;
  std::array<std::string, 3> fileDialog;
};

// Entries of the face list count from 0 and the pictures from 1, so entry 6 is picture 7.
dw::Picture HumanFace(int entry) { return {dw::Picture::Kind::HumanFace, entry + 1, {}}; }
dw::Picture FromFile(const QString& path) { return {dw::Picture::Kind::FaceFile, 0, path.toStdString()}; }

const std::string InvalidPicture = "選択されたピクチャファイルは無効です。";

}  // namespace

class FrmSelectionTest : public QObject {
  Q_OBJECT

 private slots:
  void opensWithTheLastLineupInCharacterOrder() {
    Fixture f;
    // The stored order 9, 2, 7, 4 differs from the expected 2, 4, 7, 9, so the test sees whether
    // the dialog sorts the lineup on loading.
    const int lineup[] = {9, 2, 7, 4};
    for (int k = 1; k <= 4; ++k) f.Set("PlayerName", std::to_string(k), f.Name(lineup[k - 1]));
    f.Set("PlayerName", "5", "太郎");
    f.Set("HumanName", "1", "花子");
    // Key 2 stays unset, so the list of names has to skip the gap and show two entries.
    f.Set("HumanName", "3", "太郎");
    f.Set("太郎", "Kaisu", "3");
    // The dialog shows the average: 10 over 3 games is 3.33. With no games recorded it shows 0.00,
    // as for character 9 below.
    f.Set("太郎", "Seiseki", "10");
    f.Open([&] {
      QCOMPARE(f.Dialog()->windowTitle(), QString("プレイヤーの選択"));
      QCOMPARE(f.Numbers(f.Chosen()), (std::vector<int>{2, 4, 7, 9}));
      QCOMPARE(f.Numbers(f.Players()), (std::vector<int>{1, 3, 5, 6, 8, 10, 11}));
      QCOMPARE(f.Names()->count(), 2);
      QCOMPARE(f.Names()->currentText(), QString("太郎"));
      QCOMPARE(f.Text("lblIntroducedName"), QString("太郎"));
      QCOMPARE(f.Text("lblSankaKaisu"), QString("3"));
      QCOMPARE(f.Text("lblSeiseki"), QString("3.33"));
      // No face is stored for this name, so the list falls back to entry 6.
      QCOMPARE(f.Faces()->currentIndex(), 6);
      QVERIFY(f.Showing(HumanFace(6)));
      // A click on a character shows it.
      f.ClickItem(f.Chosen(), 3);
      QCOMPARE(f.Text("lblIntroducedName"), QString::fromStdString(f.Name(9)));
      // The profile text breaks its lines with carriage returns, and the label holds line feeds in
      // their place.
      QCOMPARE(f.Text("lblIntroduce"), QString::fromStdString(dw::Profile(f.table, 9)).replace('\r', '\n'));
      QCOMPARE(f.Text("lblSeiseki"), QString("0.00"));
      QVERIFY(f.Showing(dw::CharacterFace(9)));
    });
  }

  void movesCharactersBetweenTheLists() {
    Fixture f;
    f.Open([&] {
      QCOMPARE(f.Chosen()->count(), 0);
      // "←はずす" with nothing chosen, "選ぶ→" with nothing selected: nothing happens.
      f.Click("btnRemoveCp");
      f.Click("btnSelectCp");
      QCOMPARE(f.Players()->count(), 11);
      // Row 2 is character 3. Once it has moved, row 2 holds character 4, which becomes the
      // selected one, so each Esc below moves the next in turn: 4, 5, 6.
      f.ClickItem(f.Players(), 2);
      f.Click("btnSelectCp");
      QCOMPARE(f.Numbers(f.Chosen()), (std::vector<int>{3}));
      // The entry that took the freed place is selected and shown.
      QCOMPARE(f.Players()->selectedItems().value(0)->data(Qt::UserRole).toInt(), 4);
      QCOMPARE(f.Text("lblIntroducedName"), QString::fromStdString(f.Name(4)));
      // Esc presses "選ぶ→" and leaves the dialog open.
      QTest::keyClick(f.Players(), Qt::Key_Escape);
      QTest::keyClick(f.Players(), Qt::Key_Escape);
      QTest::keyClick(f.Players(), Qt::Key_Escape);
      QVERIFY(f.Dialog()->isVisible());
      QCOMPARE(f.Numbers(f.Chosen()), (std::vector<int>{3, 4, 5, 6}));
      // Four chosen: "選ぶ→" does nothing.
      f.Click("btnSelectCp");
      QCOMPARE(f.Chosen()->count(), 4);
      QCOMPARE(f.Players()->count(), 7);
      f.ClickItem(f.Chosen(), 1);
      f.Click("btnRemoveCp");
      QCOMPARE(f.Numbers(f.Chosen()), (std::vector<int>{3, 5, 6}));
      // A removed character goes to the end of the list and not back to its numerical place.
      // Character 5 has moved up into the freed row 1, so it is the one shown.
      QCOMPARE(f.Numbers(f.Players()).back(), 4);
      QCOMPARE(f.Text("lblIntroducedName"), QString::fromStdString(f.Name(5)));
      // Removing the last entry leaves nothing selected.
      f.ClickItem(f.Chosen(), 2);
      f.Click("btnRemoveCp");
      QVERIFY(f.Chosen()->selectedItems().isEmpty());
    });
  }

  void randomChoosesFourEachEquallyLikely() {
    Fixture f;
    std::map<int, int> times;
    // Each press picks 4 of 11, so 550 presses give 550 * 4 / 11 = 200 per character. The standard
    // deviation is about 11, so the allowed distance of 50 is more than four times that.
    constexpr int Presses = 550;
    f.Open([&] {
      for (int n = 0; n < Presses; ++n) {
        f.Click("btnRandom");
        const std::vector<int> chosen = f.Numbers(f.Chosen());
        QCOMPARE(chosen.size(), std::size_t{4});
        // Both lists together must still hold 11 different characters, so none is lost when the
        // lineup is replaced.
        std::set<int> all(chosen.begin(), chosen.end());
        for (int cp : f.Numbers(f.Players())) all.insert(cp);
        QCOMPARE(all.size(), std::size_t{11});
        for (int cp : chosen) ++times[cp];
        QCOMPARE(f.Text("lblIntroducedName"), QString::fromStdString(f.Name(chosen[0])));
      }
    });
    // 200 each expected; a character never or always chosen would be far off.
    QCOMPARE(times.size(), std::size_t{11});
    // The size check above is needed too: a character that was not chosen once has no entry in the
    // map, and this loop would pass it over.
    for (auto [cp, n] : times) QVERIFY2(n > 150 && n < 250, qPrintable(QString("character %1: %2").arg(cp).arg(n)));
  }

  void registersNamesAndRefusesWhatWouldBreakTheRecords() {
    Fixture f;
    // Four names fill keys 1 to 4 and leave one place free, so the box still opens for each
    // refused entry before the fifth name is accepted.
    for (int k = 1; k <= 4; ++k) f.Set("HumanName", std::to_string(k), "名" + std::to_string(k));
    f.Set("Rules", "Min", "12");
    f.Open([&] {
      // A duplicate is refused after the input box, a program's section too; a cancel does nothing.
      f.inputs = {"名2", "Rules", std::nullopt, ""};
      for (int n = 0; n < 4; ++n) f.Click("btnRegisterName");
      QCOMPARE(f.inputTitles.size(), std::size_t{4});
      QCOMPARE(f.inputPrompt,
               std::string("登録する名前を入力してください。\r\rコンピュータプレイヤーと同じ名前は避けてください。\r"
                           "あまり長い名前では、メッセージが正常に表示されないことがあります。"));
      QCOMPARE(f.messages.size(), std::size_t{2});
      QCOMPARE(f.messages[0].text, std::string("入力された名前は既に登録済みです。"));
      QCOMPARE(f.messages[0].title, std::string("名前の登録"));
      QVERIFY(f.messages[1].text.find("Rules") != std::string::npos);
      QCOMPARE(f.Names()->count(), 4);
      QCOMPARE(f.Get("Rules", "Min"), std::string("12"));
      // A fifth goes to the free key and is selected, with its info.
      f.inputs = {"花子"};
      f.Click("btnRegisterName");
      QCOMPARE(f.Get("HumanName", "5"), std::string("花子"));
      QCOMPARE(f.Names()->currentText(), QString("花子"));
      QCOMPARE(f.Text("lblIntroducedName"), QString("花子"));
      QCOMPARE(f.Text("lblSankaKaisu"), QString("0"));
      QCOMPARE(f.Faces()->currentIndex(), 6);
      // A sixth is refused before the input box opens.
      f.messages.clear();
      f.Click("btnRegisterName");
      // The count stays at five, four refused or cancelled tries and one success, which shows that
      // the limit is checked before the box opens.
      QCOMPARE(f.inputTitles.size(), std::size_t{5});
      QCOMPARE(f.MessageTexts(),
               std::vector<std::string>{"名前は5人までしか登録できません。\r「名前の削除」を押して誰かの名前を削除してください。"});
    });
  }

  void oddNamesAreEachOneSectionOfTheirOwn() {
    QTemporaryDir dir;
    const QString file = dir.filePath("Vordane.ini");
    // Blanks, slashes, a percent escape, markup and a name of 3003 bytes could each be altered by
    // a settings file or a label. There are five because that is the limit, so each registration
    // is accepted.
    const std::vector<std::string> odd = {"  ", "$Name", "a/b\\c%25", "<b>太</b>&amp;", std::string(3000, 'x') + "末"};
    {
      // The inner block ends the fixture and the store before the file is read again, so the
      // checks below see what was really written.
      dw::QtStore store(file);
      Fixture f(&store);
      f.Open([&] {
        for (const std::string& name : odd) {
          f.inputs = {name};
          f.Click("btnRegisterName");
          QCOMPARE(f.Text("lblIntroducedName").toStdString().size(), name.size());
          QCOMPARE(f.Text("lblIntroducedName").toStdString(), name);
          // Choosing a face writes into the section of the current name. If two names shared a
          // section, the deletion below would take the other's face as well.
          f.Choose(f.Faces(), 2);
        }
        QVERIFY(f.messages.empty());
      });
    }
    dw::QtStore again(file);
    QCOMPARE(dw::RegisteredNames(again), odd);
    for (const std::string& name : odd) QCOMPARE(dw::ReadFace(again, name), 2);
    // Deleting the first name must leave the second name's face at 2, while the deleted name reads
    // as the default, 6.
    dw::DeleteName(again, odd[0]);
    QCOMPARE(dw::ReadFace(again, odd[1]), 2);
    QCOMPARE(dw::ReadFace(again, odd[0]), 6);
  }

  void choosesAFaceOrAPictureFile() {
    QTemporaryDir dir;
    const QString good = dir.filePath("face.png");
    QImage picture(20, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(good));
    const QString bad = dir.filePath("bad.png");
    QFile junk(bad);
    QVERIFY(junk.open(QIODevice::WriteOnly));
    // The file exists and has a picture's extension, so it can be refused only by its contents.
    junk.write("not a picture");
    junk.close();

    Fixture f;
    f.Set("HumanName", "1", "花子");
    f.Open([&] {
      f.Choose(f.Names(), 0);
      f.Choose(f.Faces(), 2);
      QCOMPARE(f.Get("花子", "Face"), std::string("2"));
      QVERIFY(f.Showing(HumanFace(2)));
      // "その他..." cancelled: back on the stored face.
      f.Choose(f.Faces(), 9);
      QCOMPARE(f.fileDialogs, 1);
      QCOMPARE(f.fileDialog[0], std::string("顔の画像の選択"));
      QCOMPARE(f.fileDialog[1], f.table.AppPath);
      QVERIFY(f.fileDialog[2].starts_with("すべてのピクチャ ファイル ("));
      QCOMPARE(f.Faces()->currentIndex(), 2);
      QVERIFY(f.Showing(HumanFace(2)));
      // A file that is no picture: the message, and the face stays.
      f.files = {bad.toStdString()};
      // The stored face changes from 2 to 0 first, so the return to 0 shows that the latest stored
      // face is used. Entry 0 opens no file dialog, and the queued file waits for entry 9.
      f.Choose(f.Faces(), 0);
      f.Choose(f.Faces(), 9);
      QCOMPARE(f.MessageTexts(), std::vector<std::string>{InvalidPicture});
      QCOMPARE(f.Faces()->currentIndex(), 0);
      QCOMPARE(f.Get("花子", "Face"), std::string("0"));
      QVERIFY(f.Showing(HumanFace(0)));
      // A picture: stored with its path.
      f.files = {good.toStdString()};
      f.Choose(f.Faces(), 9);
      QCOMPARE(f.Get("花子", "Face"), std::string("9"));
      QCOMPARE(f.Get("花子", "FileName"), good.toStdString());
      QVERIFY(f.Showing(FromFile(good)));
      // Three dialogs: the cancelled one, the unreadable file and the good picture. Only the
      // second brought a message.
      QCOMPARE(f.fileDialogs, 3);
      QCOMPARE(f.messages.size(), std::size_t{1});
      f.Click("btnRandom");
      f.Click("btnStart");
    });
    QCOMPARE(f.table.Player[dw::HumanSeat].Face, FromFile(good));
  }

  void aStoredPictureFileThatIsGoneFallsBackToTheDeclarersFace() {
    QTemporaryDir dir;
    const QString bad = dir.filePath("bad.jpg");
    QFile junk(bad);
    QVERIFY(junk.open(QIODevice::WriteOnly));
    // The file starts with the two bytes of a JPEG and then breaks off into text, so a look at its
    // beginning is not enough. The space ends the hex escape; without it the b would be read as
    // another digit.
    junk.write("\xff\xd8 broken");
    junk.close();
    // A removed file and one that no longer reads as a picture.
    for (const QString& path : {dir.filePath("removed.png"), bad}) {
      Fixture f;
      f.Set("HumanName", "1", "花子");
      // The human of the last lineup is selected on loading, so the stored file is tried, and the
      // message appears, before anything is clicked.
      f.Set("PlayerName", "5", "花子");
      f.Set("花子", "Face", "9");
      f.Set("花子", "FileName", path.toStdString());
      f.Open([&] {
        QCOMPARE(f.MessageTexts(), std::vector<std::string>{InvalidPicture});
        QCOMPARE(f.Faces()->currentIndex(), 6);
        QVERIFY(f.Showing(HumanFace(6)));
      });
      // The fallback is stored too: the face becomes 6 and the path is emptied, so the missing
      // file is no longer referred to.
      QCOMPARE(f.Get("花子", "Face"), std::string("6"));
      QCOMPARE(f.Get("花子", "FileName"), std::string());
    }
  }

  void startingWithAFileRemovedMeanwhileFallsBackSilently() {
    QTemporaryDir dir;
    const QString good = dir.filePath("face.png");
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QVERIFY(picture.save(good));
    Fixture f;
    f.Set("HumanName", "1", "花子");
    f.Set("PlayerName", "5", "花子");
    f.Set("花子", "Face", "9");
    f.Set("花子", "FileName", good.toStdString());
    f.Open([&] {
      QVERIFY(f.messages.empty());
      QVERIFY(f.Showing(FromFile(good)));
      // The file goes after the dialog has already shown it, so the start has to test it again and
      // not rely on the earlier check.
      QVERIFY(QFile::remove(good));
      f.Click("btnRandom");
      f.Click("btnStart");
    });
    QVERIFY(f.messages.empty());
    QCOMPARE(f.table.Player[dw::HumanSeat].Face, HumanFace(6));
    QCOMPARE(f.Get("花子", "Face"), std::string("6"));
    QCOMPARE(f.Get("花子", "FileName"), std::string());
    // The lost picture does not hold up the start: the series runs with face 6, and no message box
    // was opened.
    QCOMPARE(f.table.GameStopped, dw::i16{0});
  }

  void deletesNamesAndAsksForOneAtTheStart() {
    Fixture f;
    // The name is registered but there is no last lineup, so the dialog opens with no name
    // selected. Delete and start then each ask for a choice.
    f.Set("HumanName", "2", "花子");
    f.Set("花子", "Kaisu", "4");
    f.Open([&] {
      f.Click("btnDeleteName");
      QCOMPARE(f.MessageTexts(), std::vector<std::string>{"削除する名前をリストから選んでください。"});
      for (int k = 0; k < 4; ++k) f.Click("btnRandom");
      f.Click("btnStart");
      QCOMPARE(f.messages.back().text, std::string("貴方の名前を選択してください。"));
      f.Choose(f.Names(), 0);
      // The first deletion takes this Cancel and changes nothing. The second finds the queue
      // empty, gets OK and goes through.
      f.answers = {MsgBoxResult::Cancel};
      f.Click("btnDeleteName");
      QCOMPARE(f.messages.back().text, std::string("花子の名前と成績データを削除します。"));
      QCOMPARE(f.messages.back().title, std::string("名前の削除"));
      QCOMPARE(f.Names()->count(), 1);
      QCOMPARE(f.Get("花子", "Kaisu"), std::string("4"));
      f.Click("btnDeleteName");
      QCOMPARE(f.Names()->count(), 0);
      // The name's key remains with an empty value, while the whole section with the results is
      // gone and reads as the default "?".
      QCOMPARE(f.Get("HumanName", "2"), std::string());
      QCOMPARE(f.Get("花子", "Kaisu"), std::string("?"));
      QCOMPARE(f.Text("lblIntroducedName"), QString());
      QCOMPARE(f.Text("lblSeiseki"), QString("0.00"));
      // With no name registered at all, the start asks for a registration and not for a selection
      // as before.
      f.Click("btnStart");
      QCOMPARE(f.messages.back().text, std::string("｛名前の登録｝ボタンで貴方の名前を登録してください。"));
      QVERIFY(f.Dialog()->isVisible());
    });
    QCOMPARE(f.table.GameStopped, dw::True);
  }

  void startsTheSeriesAndKeepsTheDialogForTheNext() {
    Fixture f;
    f.Set("HumanName", "1", "花子");
    f.Open([&] {
      f.Choose(f.Names(), 0);
      f.Choose(f.Faces(), 3);
      // The rows shift as characters leave: row 4 is character 5, row 0 is 1, and row 5 of the
      // remaining 2, 3, 4, 6, 7, 8 and so on is 8. Three are too few, so the start is refused
      // until row 0, now character 2, joins them.
      for (int row : {4, 0, 5}) {
        f.ClickItem(f.Players(), row);
        f.Click("btnSelectCp");
      }
      f.Click("btnStart");
      QCOMPARE(f.messages.back().text, std::string("コンピュータプレイヤー4人を選んでください。"));
      QCOMPARE(f.messages.back().title, std::string("Dwelkin"));
      f.ClickItem(f.Players(), 0);
      f.Click("btnSelectCp");
      QTest::keyClick(f.Chosen(), Qt::Key_Return);  // Enter presses the start button
      QVERIFY(!f.Dialog()->isVisible());
    });
    // Seats follow the order of choosing, 5, 1, 8, 2, and not the numerical order; index 0 is a
    // filler. The human takes seat 5 with CpNo 0.
    const int seated[] = {0, 5, 1, 8, 2};
    for (int s = 1; s <= 4; ++s) {
      QCOMPARE(int{f.table.Player[s].CpNo}, seated[s]);
      QCOMPARE(f.table.Player[s].Name, f.Name(seated[s]));
      QCOMPARE(f.table.Player[s].Face, dw::CharacterFace(seated[s]));
      QCOMPARE(f.Get("PlayerName", std::to_string(s)), f.Name(seated[s]));
    }
    QCOMPARE(f.table.Player[5].Name, std::string("花子"));
    QCOMPARE(int{f.table.Player[5].CpNo}, 0);
    QCOMPARE(f.table.Player[5].Face, HumanFace(3));
    QCOMPARE(f.Get("PlayerName", "5"), std::string("花子"));
    QCOMPARE(f.table.Player[0].Face, dw::Picture::ProgramIcon());
    QCOMPARE(f.table.GameStopped, dw::i16{0});
    QCOMPARE(int{f.table.GameNo}, 1);
    dw::ClearWindow(f.table);

    // The next opening shows the lists as they were left, even when the store says otherwise; after
    // the close box the dialog is loaded afresh.
    f.Set("PlayerName", "1", f.Name(11));
    f.Open([&] { QCOMPARE(f.Numbers(f.Chosen()), (std::vector<int>{5, 1, 8, 2})); });
    f.Open([&] { QCOMPARE(f.Numbers(f.Chosen()), (std::vector<int>{1, 2, 8, 11})); });
    QCOMPARE(f.table.GameStopped, dw::True);
  }

  void clearsTheComputerRecordsAndOpensTheHelp() {
    Fixture f;
    f.Set(f.Name(3), "Kaisu", "5");
    f.Set("花子", "Kaisu", "5");
    f.Open([&] {
      // The first click on the button is cancelled and must leave the record at 5; the second is
      // confirmed.
      f.answers = {MsgBoxResult::Cancel, MsgBoxResult::Ok};
      f.Click("btnClear");
      QCOMPARE(f.Get(f.Name(3), "Kaisu"), std::string("5"));
      f.Click("btnClear");
      QCOMPARE(f.messages.back().text, std::string("コンピュータプレイヤーの記録をクリアします。"));
      QCOMPARE(f.messages.back().title, std::string("記録のクリア"));
      f.Click("btnHelp");
      QCOMPARE(f.media.help, std::vector<int>{13});
    });
    // Clearing writes "0" into the characters' records and does not remove the keys. The human's
    // record stays at 5.
    QCOMPARE(f.Get(f.Name(3), "Kaisu"), std::string("0"));
    QCOMPARE(f.Get(f.Name(3), "Seiseki"), std::string("0"));
    QCOMPARE(f.Get("花子", "Kaisu"), std::string("5"));
  }

  void closeEndsTheModalOpeningAtOnce() {
    Fixture f;
    f.Open([&] {
      f.Click("btnRandom");
      // Close called inside the modal opening unloads the dialog, so Dialog() is null afterwards,
      // unlike after a start, which just hides it.
      f.main.Selection().Close();
    });
    QVERIFY(!f.Dialog());
    QCOMPARE(f.table.GameStopped, dw::True);
    // Closed while hidden between series: the next opening loads afresh and shows.
    bool shown = false;
    f.Open([&] {
      f.Click("btnRandom");
      f.Click("btnStart");
    });
    dw::ClearWindow(f.table);
    // The start has hidden the dialog without unloading it, so Close meets a dialog with no modal
    // loop running. That must not make the next opening end at once.
    f.main.Selection().Close();
    f.Open([&] { shown = f.Dialog()->isVisible(); });
    QVERIFY(shown);
  }
};

QTEST_MAIN(FrmSelectionTest)
#include "frm_selection_test.moc"
