/*
 * Runs the modal dialog in which the human picks four computer characters, a name and a face, and
 * then starts the series. ShowModal loads the dialog when needed, lays it out and runs it;
 * btnStart_Click copies the choices into the table's seats, and the series starts only after the
 * dialog has returned. Names, faces and records are read from and written to the settings store as
 * the user clicks. Selections made by the program run the same handlers as the user's, so the name
 * and face handlers call each other and depend on guards to come to rest.
 */
#include "ui/frm_selection.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QImageReader>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <algorithm>
#include <array>

#include "core/table.h"
#include "media/pictures.h"
#include "records/records.h"
#include "talk/roster.h"
#include "ui/frm_main.h"
#include "ui/frm_rules.h"

namespace dw {

namespace {

constexpr int DialogWidth = 8205, DialogHeight = 3135;
constexpr int ListRowHeight = 180;
constexpr int MaxNames = 5;
// One character for each of the seats 1 to 4; HumanSeat takes the human.
constexpr int MaxChosen = 4;
constexpr int OtherFace = 9;  // "その他...": a picture file
constexpr const char* AppTitle = "Dwelkin";

// The position in this array is the face number that WriteFace stores and ReadFace returns, so
// reordering the entries would change the faces of registered names. The last position has to stay
// equal to OtherFace.
constexpr std::array<const char*, 10> FaceNames = {"アリ", "不良", "少年", "爆弾", "老人", "迷彩", "Vordane", "少女", "アゴ男", "その他..."};
// A player's record is the settings section of its name, so these names would overwrite the
// program's own settings.
constexpr std::array<std::string_view, 4> ProgramSections = {"Option", "Rules", "HumanName", "PlayerName"};

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
// The message texts break their lines with a carriage return, which becomes the line feed that
// Qt's labels and boxes expect.
QString Lines(std::string_view s) { return Q(s).replace('\r', '\n'); }

// One of the nine faces a human can choose (0..8, in the order of the face list).
Picture StoredFacePicture(int entry) { return {Picture::Kind::HumanFace, entry + 1, {}}; }
Picture FaceFilePicture(const std::string& path) { return {Picture::Kind::FaceFile, 0, path}; }

// The list entries keep the character number, the name entries the name as stored.
constexpr int ItemData = Qt::UserRole;

// Reads the stored bytes instead of the display text, so that the name used as a key is exactly
// the registered one. An index outside the list gives an empty string.
std::string NameOf(const QComboBox* combo, int index) {
  return combo->itemData(index, ItemData).toByteArray().toStdString();
}

class SelectionDialog : public QDialog {
 public:
  explicit SelectionDialog(QWidget* parent) : QDialog(parent) {}
  std::function<void()> onEscape;

 protected:
  // "選ぶ→" is the dialog's cancel button: Esc presses it and leaves the dialog open.
  void keyPressEvent(QKeyEvent* e) override {
    // Left to QDialog, Esc would reject the dialog, and ShowModal would then take it for closed
    // and unload it. Esc with a modifier still goes to the base class.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
      if (onEscape) onEscape();
      e->accept();
      return;
    }
    QDialog::keyPressEvent(e);
  }
};

// The character lists' rows are as high as the table's lists were laid out for, so that the four
// chosen characters show at once.
class RowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // Layout sets this from ListRowHeight and then has the list lay out its items again, as a
  // changed height alone would not move the rows.
  int height = 12;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), height};
  }
};

MsgBoxResult StandardMessage(QWidget* parent, std::string_view text, MsgBoxStyle style, std::string_view title) {
  QMessageBox box(parent);
  box.setWindowTitle(Q(title));
  box.setTextFormat(Qt::PlainText);
  box.setText(Lines(text));
  if (style == MsgBoxStyle::OkCancel) {
    box.setIcon(QMessageBox::Question);
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
  } else {
    box.setIcon(QMessageBox::Information);
    box.setStandardButtons(QMessageBox::Ok);
  }
  box.exec();
  // Only a click on OK counts as consent; a box that ends in another way counts as Cancel.
  return box.clickedButton() == box.button(QMessageBox::Ok) ? MsgBoxResult::Ok : MsgBoxResult::Cancel;
}

std::optional<std::string> StandardInput(QWidget* parent, std::string_view title, std::string_view prompt) {
  QInputDialog box(parent);
  box.setWindowTitle(Q(title));
  box.setLabelText(Lines(prompt));
  box.setInputMode(QInputDialog::TextInput);
  // A cancelled box gives no value, while OK on an empty field gives an empty string;
  // btnRegisterName_Click gives up on both.
  if (box.exec() != QDialog::Accepted) return std::nullopt;
  return box.textValue().toStdString();
}

std::string StandardOpenFile(QWidget* parent, std::string_view title, std::string_view folder, std::string_view filter) {
  QFileDialog box(parent, Q(title), Q(folder), Q(filter));
  box.setFileMode(QFileDialog::ExistingFile);
  box.setAcceptMode(QFileDialog::AcceptOpen);
  // The patterns come in both letter cases; the list shows the description alone.
  box.setOption(QFileDialog::HideNameFilterDetails);
  // An empty path stands for a cancelled choice, and ChangeFace then goes back to the stored face.
  if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return {};
  return QFileInfo(box.selectedFiles().first()).absoluteFilePath().toStdString();
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QString& accessible) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  // Plain text keeps captions such as "<貴方>", and names typed by the user, from being read as
  // markup.
  l->setTextFormat(Qt::PlainText);
  l->setAccessibleName(accessible);
  return l;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, const QString& accessible) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  b->setAccessibleName(accessible);
  return b;
}

}  // namespace

const char* const FrmSelection::FaceFileFilter =
    "すべてのピクチャ ファイル (*.bmp *.ico *.gif *.dib *.jpg *.wmf *.emf *.cur *.png *.jpeg *.svg "
    "*.BMP *.ICO *.GIF *.DIB *.JPG *.WMF *.EMF *.CUR *.PNG *.JPEG *.SVG)";

FrmSelection::FrmSelection(Table& t, FrmMain& main) : t_(t), main_(main) {}

FrmSelection::~FrmSelection() { delete dialog_.data(); }

void FrmSelection::SetPrompts(SelectionPrompts prompts) {
  // Only the prompts that are set replace the present ones, so a caller can exchange one box and
  // leave the others. Passing an empty one does not bring the standard box back.
  if (prompts.message) prompts_.message = std::move(prompts.message);
  if (prompts.input) prompts_.input = std::move(prompts.input);
  if (prompts.openFile) prompts_.openFile = std::move(prompts.openFile);
}

// ---- Opening and closing ----------------------------------------------------------------------

void FrmSelection::ShowModal() {
  if (main_.Closing() || inShow_) return;
  // inShow_ covers loading as well as the modal loop, because Load can already open a message box
  // when a stored picture file is missing. inExec_ covers the loop alone, so that Close knows
  // whether there is a loop to end.
  inShow_ = true;
  unload_ = false;
  // After a start the dialog is only hidden, so the next opening finds the earlier choices still
  // in it.
  if (!dialog_) Load();
  int result = QDialog::Rejected;
  // Close may have been called from a box opened during Load. The modal loop is then skipped, and
  // result stays Rejected, which leads to the unloading below.
  if (!unload_) {
    Layout();
    started_ = false;
    inExec_ = true;
    result = dialog_->exec();
    inExec_ = false;
  }
  inShow_ = false;
  if (main_.Closing() || unload_ || result != QDialog::Accepted) {
    // Closed with the close box (or from outside): the start is abandoned and the next opening
    // loads afresh.
    delete dialog_.data();
    unload_ = false;
    return;
  }
  // This comes last, when inShow_ is false again, so that a call of ShowModal during StartSeries
  // is not turned away.
  if (started_) main_.StartSeries();
}

void FrmSelection::Close() {
  if (!dialog_) return;
  if (!inShow_) {
    delete dialog_.data();
    return;
  }
  // While ShowModal is running, handlers further up the stack may still use the controls, so the
  // dialog must not be deleted here. The flag leaves that to ShowModal, once the open boxes are
  // rejected and the modal loop has ended.
  unload_ = true;
  for (QDialog* box : dialog_->findChildren<QDialog*>()) box->reject();
  if (inExec_) dialog_->done(QDialog::Rejected);
}

// Asked before a box or the rules dialog is opened, so that none comes up while the selection is
// being closed.
bool FrmSelection::Unloading() const { return unload_ || main_.Closing(); }

void FrmSelection::Load() {
  auto* d = new SelectionDialog(&main_);
  dialog_ = d;
  d->setObjectName("frmSelection");
  d->setWindowTitle("プレイヤーの選択");
  d->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                    Qt::MSWindowsFixedSizeDialogHint);
  d->setModal(true);

  lblComputer_ = MakeLabel(d, "lblComputer", "<コンピュータ>", "コンピュータ");
  lstPlayers_ = new QListWidget(d);
  lstPlayers_->setObjectName("lstPlayers");
  lstPlayers_->setAccessibleName("選ばれていないコンピュータ");
  btnSelectCp_ = MakeButton(d, "btnSelectCp", "選ぶ→", "選ぶ");
  btnRemoveCp_ = MakeButton(d, "btnRemoveCp", "←はずす", "はずす");
  btnRandom_ = MakeButton(d, "btnRandom", "ランダム(&R)", "ランダム");
  lstSelectedPlayers_ = new QListWidget(d);
  lstSelectedPlayers_->setObjectName("lstSelectedPlayers");
  lstSelectedPlayers_->setAccessibleName("対戦するコンピュータ");
  btnClear_ = MakeButton(d, "btnClear", "記録のｸﾘｱ(&C)", "記録のクリア");
  lblYou_ = MakeLabel(d, "lblYou", "<貴方>", "貴方");
  lblName_ = MakeLabel(d, "lblName", "名前", "名前");
  cmbPlName_ = new QComboBox(d);
  cmbPlName_->setObjectName("cmbPlName");
  cmbPlName_->setAccessibleName("名前");
  lblFace_ = MakeLabel(d, "lblFace", "顔", "顔");
  cmbPlFace_ = new QComboBox(d);
  cmbPlFace_->setObjectName("cmbPlFace");
  cmbPlFace_->setAccessibleName("顔");
  btnRegisterName_ = MakeButton(d, "btnRegisterName", "名前の登録(&N)", "名前の登録");
  btnRegisterName_->setToolTip("貴方の名前を登録し、成績を記録します");
  btnDeleteName_ = MakeButton(d, "btnDeleteName", "名前の削除(&D)", "名前の削除");
  btnDeleteName_->setToolTip("登録されている名前を削除します");
  btnHelp_ = MakeButton(d, "btnHelp", "ヘルプ(&H)", "ヘルプ");
  btnRules_ = MakeButton(d, "btnRules", "ﾙｰﾙ設定(&O)...", "ルール設定");
  btnStart_ = MakeButton(d, "btnStart", "開始(&S)", "開始");
  btnStart_->setDefault(true);

  fraInfo_ = new QGroupBox(d);
  fraInfo_->setObjectName("fraInfo");
  fraInfo_->setAccessibleName("プレイヤーの情報");
  lblIntroducedName_ = MakeLabel(fraInfo_, "lblIntroducedName", "", "名前");
  lblIntroducedName_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  linName_ = new QFrame(fraInfo_);
  linName_->setObjectName("linName");
  // The dividing line is a bare frame filled with the palette's dark colour; Layout gives it its
  // thickness.
  linName_->setAutoFillBackground(true);
  linName_->setBackgroundRole(QPalette::Dark);
  lblCapKaisu_ = MakeLabel(fraInfo_, "lblCapKaisu", "参加回数", "参加回数");
  lblSankaKaisu_ = MakeLabel(fraInfo_, "lblSankaKaisu", "", "参加回数");
  lblSankaKaisu_->setAlignment(Qt::AlignRight | Qt::AlignTop);
  lblCapSeiseki_ = MakeLabel(fraInfo_, "lblCapSeiseki", "平均成績", "平均成績");
  lblSeiseki_ = MakeLabel(fraInfo_, "lblSeiseki", "", "平均成績");
  lblSeiseki_->setAlignment(Qt::AlignRight | Qt::AlignTop);
  imgFace_ = MakeLabel(fraInfo_, "imgFace", "", "顔");
  imgFace_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  imgFace_->setAlignment(Qt::AlignCenter);
  lblIntroduce_ = MakeLabel(fraInfo_, "lblIntroduce", "", "プロフィール");
  lblIntroduce_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  lblIntroduce_->setWordWrap(true);
  lblIntroduce_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblIntroduce_->setMargin(1);

  for (QLabel* l : {lblComputer_, lblYou_, lblName_, lblFace_, lblCapKaisu_, lblCapSeiseki_, lblSankaKaisu_, lblSeiseki_,
                    lblIntroducedName_, imgFace_})
    l->setFocusPolicy(Qt::NoFocus);
  for (QString face : FaceNames) cmbPlFace_->addItem(face);

  // Keyboard order: the characters, the human, then the dialog's buttons.
  QWidget* order[] = {lstPlayers_,      btnSelectCp_,    btnRemoveCp_, btnRandom_, lstSelectedPlayers_, btnClear_,
                      cmbPlName_,       cmbPlFace_,      btnRegisterName_, btnDeleteName_, btnHelp_,  btnRules_,
                      btnStart_};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) QWidget::setTabOrder(order[i], order[i + 1]);

  // The user's clicks; the program's own selections call the handlers themselves.
  for (QListWidget* list : {lstPlayers_, lstSelectedPlayers_}) {
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setUniformItemSizes(true);
    list->setItemDelegate(new RowDelegate(list));
    // This covers selection by mouse and keyboard. The click handler below is needed as well:
    // clicking a row that is already selected changes no selection, yet should bring the character
    // back when the panel shows someone else.
    QObject::connect(list, &QListWidget::itemSelectionChanged, d, [this, list] {
      if (const int row = SelectedRow(list); row >= 0) WriteInfo(list->item(row)->data(ItemData).toInt());
    });
    QObject::connect(list, &QListWidget::itemClicked, d,
                     [this](QListWidgetItem* item) { WriteInfo(item->data(ItemData).toInt()); });
  }
  QObject::connect(btnSelectCp_, &QPushButton::clicked, d, [this] { SelectCp(SelectedRow(lstPlayers_)); });
  QObject::connect(btnRemoveCp_, &QPushButton::clicked, d, [this] { RemoveCp(SelectedRow(lstSelectedPlayers_)); });
  // Going through the button instead of SelectCp means that Esc does nothing while the button is
  // disabled.
  d->onEscape = [this] { btnSelectCp_->click(); };
  QObject::connect(btnRandom_, &QPushButton::clicked, d, [this] { btnRandom_Click(); });
  QObject::connect(btnClear_, &QPushButton::clicked, d, [this] { btnClear_Click(); });
  // The activated signal comes only from the user's choice, not from setCurrentIndex. That is why
  // SelectName and SelectFace call the click handlers themselves.
  QObject::connect(cmbPlName_, &QComboBox::activated, d, [this] { cmbPlName_Click(); });
  QObject::connect(cmbPlFace_, &QComboBox::activated, d, [this] { cmbPlFace_Click(); });
  QObject::connect(btnRegisterName_, &QPushButton::clicked, d, [this] { btnRegisterName_Click(); });
  QObject::connect(btnDeleteName_, &QPushButton::clicked, d, [this] { btnDeleteName_Click(); });
  QObject::connect(btnHelp_, &QPushButton::clicked, d, [this] { t_.media.ShowHelp(13); });
  QObject::connect(btnRules_, &QPushButton::clicked, d, [this] {
    if (!Unloading()) main_.Rules().ShowSettings();
  });
  QObject::connect(btnStart_, &QPushButton::clicked, d, [this] { btnStart_Click(); });

  // The registered names, the last line-up's human preselected.
  for (const std::string& name : RegisteredNames(t_.store)) cmbPlName_->addItem(Q(name), QByteArray::fromStdString(name));
  // A combo box selects its first entry by itself when it is filled. Without this reset
  // SelectName(0) would find the index unchanged and skip the handler, leaving the panel empty;
  // the same goes for the face list.
  cmbPlName_->setCurrentIndex(-1);
  cmbPlFace_->setCurrentIndex(-1);
  std::array<std::string, 6> lastLineup;
  // Keys 1 to 4 hold the characters and 5 the human. A missing key gives an empty string.
  for (int k = 1; k <= 5; ++k) lastLineup[k] = t_.store.GetSetting(PlayerNameSection, std::to_string(k), "");
  for (int i = 0; i < cmbPlName_->count(); ++i) {
    if (NameOf(cmbPlName_, i) != lastLineup[5]) continue;
    SelectName(i);
    break;
  }
  // The last line-up's characters are chosen again, in the order of their numbers.
  for (int cp = 1; cp <= CharacterCount; ++cp) {
    const std::string name = FullName(t_, cp);
    // The range covers elements 1 to 4 only, so a human who has the same name as a character does
    // not cause that character to be chosen.
    const bool chosen = std::find(lastLineup.begin() + 1, lastLineup.begin() + 5, name) != lastLineup.begin() + 5;
    auto* item = new QListWidgetItem(Q(name));
    // Rows shift as characters move between the lists, so each item carries its own character
    // number, and the handlers read that instead of the row.
    item->setData(ItemData, cp);
    (chosen && lstSelectedPlayers_->count() < MaxChosen ? lstSelectedPlayers_ : lstPlayers_)->addItem(item);
  }
  for (QListWidget* list : {lstPlayers_, lstSelectedPlayers_}) {
    const QSignalBlocker quiet(list);
    list->setCurrentRow(-1);
  }
}

void FrmSelection::Layout() {
  const Twips& tw = main_.twips();
  QDialog* d = dialog_;
  d->setFont(tw.Font(9));
  d->setFixedSize(tw.Size(DialogWidth, DialogHeight));
  tw.Place(lblComputer_, 120, 60, 1212, 252);
  for (QListWidget* list : {lstPlayers_, lstSelectedPlayers_}) {
    // The cast depends on Load having given both lists a RowDelegate.
    static_cast<RowDelegate*>(list->itemDelegate())->height = tw.Px(ListRowHeight);
    list->doItemsLayout();
  }
  tw.Place(lstPlayers_, 120, 300, 1695, 960);
  tw.Place(btnSelectCp_, 1920, 360, 1092, 300);
  tw.Place(btnRemoveCp_, 1920, 720, 1092, 300);
  tw.Place(btnRandom_, 1920, 1200, 1092, 375);
  tw.Place(lstSelectedPlayers_, 3120, 300, 1575, 780);
  tw.Place(btnClear_, 3360, 1200, 1320, 375);
  tw.Place(lblYou_, 120, 1680, 1092, 252);
  tw.Place(lblName_, 120, 2040, 480, 252);
  tw.Place(cmbPlName_, 600, 1980, 1812, 300);
  tw.Place(lblFace_, 2760, 2040, 360, 252);
  tw.Place(cmbPlFace_, 3120, 1980, 1455, 300);
  tw.Place(btnRegisterName_, 360, 2400, 1320, 375);
  tw.Place(btnDeleteName_, 1800, 2400, 1320, 375);
  tw.Place(btnHelp_, 3960, 2700, 1320, 375);
  tw.Place(btnRules_, 5400, 2700, 1320, 375);
  tw.Place(btnStart_, 6840, 2700, 1320, 375);
  tw.Place(fraInfo_, 4920, 120, 3252, 2295);
  tw.Place(lblIntroducedName_, 120, 240, 3015, 255);
  // The width is the difference of two converted edges, and the height never drops below 2 pixels.
  // If 15 twips make a pixel, the line stands at 8, 31 and is 200 wide and 2 high.
  linName_->setGeometry(tw.Px(120), tw.Px(480) - 1, tw.Px(3120) - tw.Px(120), std::max(2, tw.Px(30)));
  tw.Place(lblCapKaisu_, 120, 720, 735, 255);
  tw.Place(lblSankaKaisu_, 1200, 720, 735, 255);
  tw.Place(lblCapSeiseki_, 120, 1140, 735, 255);
  tw.Place(lblSeiseki_, 1200, 1140, 735, 255);
  tw.Place(imgFace_, 2280, 600, 795, 795);
  tw.Place(lblIntroduce_, 150, 1560, 2985, 615);
  // The picture was made for the label's former size, so it is made again now that the label has
  // its new one.
  ShowFace(shownFace_);
  // Centred on the screen of the table.
  if (QScreen* screen = main_.screen()) {
    QRect frame(QPoint(), d->size());
    frame.moveCenter(screen->availableGeometry().center());
    d->move(frame.topLeft());
  }
}

// ---- Selections made by the program -----------------------------------------------------------

int FrmSelection::SelectedRow(const QListWidget* list) {
  // Asks for the selection rather than the current row, since a list can have a current row that
  // is not selected. The -1 for no selection is turned away by SelectCp and RemoveCp.
  const QList<QListWidgetItem*> selected = list->selectedItems();
  return selected.isEmpty() ? -1 : list->row(selected.first());
}

void FrmSelection::SelectRow(QListWidget* list, int row) {
  if (row < 0 || row >= list->count() || SelectedRow(list) == row) return;
  {
    // With the signals blocked the selection handler stays quiet, and WriteInfo below runs exactly
    // once.
    const QSignalBlocker quiet(list);
    list->setCurrentRow(row);
  }
  WriteInfo(list->item(row)->data(ItemData).toInt());
}

void FrmSelection::SelectName(int index) {
  // Returning when the entry is already shown is what ends the chain of handlers calling each
  // other; SelectFace does the same.
  if (index < 0 || index >= cmbPlName_->count() || cmbPlName_->currentIndex() == index) return;
  cmbPlName_->setCurrentIndex(index);
  cmbPlName_Click();
}

void FrmSelection::SelectFace(int index) {
  if (index < 0 || index >= cmbPlFace_->count() || cmbPlFace_->currentIndex() == index) return;
  cmbPlFace_->setCurrentIndex(index);
  cmbPlFace_Click();
}

std::string FrmSelection::ShownName() const {
  const int i = cmbPlName_->currentIndex();
  // An empty string means that no name is chosen. It cannot be mistaken for a registered one, as
  // btnRegisterName_Click refuses empty names.
  return i < 0 ? std::string() : NameOf(cmbPlName_, i);
}

// ---- The info panel and the character lists ---------------------------------------------------

void FrmSelection::ShowFace(const Picture& face) {
  // Kept so that Layout can draw the same face again at another size.
  shownFace_ = face;
  if (!imgFace_) return;
  const QSize size = imgFace_->contentsRect().size();
  imgFace_->setPixmap(main_.pictures().Pixmap(face, size, imgFace_->devicePixelRatioF()));
}

void FrmSelection::ShowStoredFace(int entry) { ShowFace(StoredFacePicture(entry)); }

void FrmSelection::WriteInfo(int activeCpNo) {
  // Character numbers start at 1; a CpNo of 0 marks the human's seat in the table.
  if (activeCpNo <= 0) return;
  lblIntroduce_->setText(Lines(Profile(t_, activeCpNo)));
  const std::string name = FullName(t_, activeCpNo);
  const SeriesRecord r = ReadRecord(t_.store, name);
  lblSeiseki_->setText(Q(AverageText(r)));
  lblSankaKaisu_->setText(QString::number(r.kaisu));
  lblIntroducedName_->setText(Q(name));
  ShowFace(CharacterFace(activeCpNo));
}

void FrmSelection::SelectCp(int selectionComp) {
  // All checks come before takeItem, which hands the item over to this function: from there on it
  // must reach the other list or it would be lost.
  if (selectionComp < 0 || selectionComp >= lstPlayers_->count() || lstSelectedPlayers_->count() >= MaxChosen) return;
  QListWidgetItem* item = nullptr;
  {
    const QSignalBlocker quiet(lstPlayers_);
    item = lstPlayers_->takeItem(selectionComp);
    // Taking an item can make Qt select a neighbour. That is undone here, because SelectRow would
    // otherwise find the row already selected and leave the panel unchanged.
    lstPlayers_->setCurrentRow(-1);
  }
  // The row that moved up is selected, so that repeated presses work down the list: after row 1 of
  // three is taken, the former row 2 is selected as row 1. After the last row is taken, the index
  // is out of range and nothing is selected.
  SelectRow(lstPlayers_, selectionComp);
  const QSignalBlocker quiet(lstSelectedPlayers_);
  // Characters are added at the end, and btnStart_Click gives out the seats in this order.
  lstSelectedPlayers_->addItem(item);
}

void FrmSelection::RemoveCp(int selectionComp) {
  if (selectionComp < 0 || selectionComp >= lstSelectedPlayers_->count()) return;
  QListWidgetItem* item = nullptr;
  {
    const QSignalBlocker quiet(lstSelectedPlayers_);
    item = lstSelectedPlayers_->takeItem(selectionComp);
    lstSelectedPlayers_->setCurrentRow(-1);
  }
  SelectRow(lstSelectedPlayers_, selectionComp);
  const QSignalBlocker quiet(lstPlayers_);
  // A removed character goes to the end of the list, not back to its place by number; that order
  // returns when the dialog is loaded again.
  lstPlayers_->addItem(item);
}

void FrmSelection::btnRandom_Click() {
  // Row 0 is removed as often as there were entries, since the rest move up each time.
  for (int n = lstSelectedPlayers_->count(); n > 0; --n) RemoveCp(0);
  t_.host.Randomize();
  // Each pass moves one character, so nobody is drawn twice. RandomBelow has to return a row
  // inside the list, because SelectCp ignores any other and the loop would get no further.
  while (lstSelectedPlayers_->count() < MaxChosen && lstPlayers_->count() > 0)
    SelectCp(t_.host.RandomBelow(lstPlayers_->count()));
  SelectRow(lstSelectedPlayers_, 0);
}

void FrmSelection::btnClear_Click() {
  // While the dialog is being closed Message answers Cancel, so closing cannot clear the records.
  if (Message("コンピュータプレイヤーの記録をクリアします。", MsgBoxStyle::OkCancel, "記録のクリア") == MsgBoxResult::Ok)
    ClearComputerRecords(t_);
}

// ---- The human's name and face ----------------------------------------------------------------

void FrmSelection::cmbPlName_Click() {
  const std::string name = ShownName();
  if (name.empty()) return;
  const SeriesRecord r = ReadRecord(t_.store, name);
  lblSeiseki_->setText(Q(AverageText(r)));
  lblSankaKaisu_->setText(QString::number(r.kaisu));
  lblIntroducedName_->setText(Q(name));
  lblIntroduce_->clear();
  // SelectFace runs the face handlers only if the list stands at another face. The call of
  // ChangeFace after it covers the other case, in which the panel may still show a character's
  // picture.
  SelectFace(ReadFace(t_.store, name));
  ChangeFace();
}

void FrmSelection::cmbPlFace_Click() {
  // The order matters: ChangeFace first stores the new face, and cmbPlName_Click then reads it
  // back. The other way round the stored face would replace the user's choice.
  ChangeFace();
  cmbPlName_Click();
}

// Shows the face chosen in the list and stores a change. The list selections it makes run the
// face list's click again; the guard lets that nested run go by.
void FrmSelection::ChangeFace() {
  // The nested run also releases the guard, so the cmbPlName_Click that follows it in
  // cmbPlFace_Click runs ChangeFace in full. By then the list agrees with the store, and the face
  // is merely shown.
  if (faceGuard_) {
    faceGuard_ = false;
    return;
  }
  faceGuard_ = true;
  const std::string name = ShownName();
  // Without a name there is nowhere to store a face. The choice stays in the list only until a
  // name is selected, whose stored face then replaces it.
  if (name.empty()) {
    faceGuard_ = false;
    return;
  }
  const int chosen = cmbPlFace_->currentIndex();
  const int stored = ReadFace(t_.store, name);
  // A difference means that the user has just chosen: with 2 stored and 5 in the list, face 5 is
  // shown and written. If both agree, the stored face is only shown.
  if (chosen != stored) {
    if (chosen >= 0 && chosen < OtherFace) {
      ShowStoredFace(chosen);
      WriteFace(t_.store, name, chosen);
    } else if (chosen == OtherFace) {
      const std::string path = OpenFile("顔の画像の選択", t_.AppPath.empty() ? QCoreApplication::applicationDirPath().toStdString() : t_.AppPath,
                                        FaceFileFilter);
      if (path.empty()) {
        // The list still stands at OtherFace although nothing was stored, so it is put back to
        // agree with the store.
        SelectFace(stored);
        ShowStoredFace(stored);
      } else if (const FaceFile file = CheckFaceFile(path); file == FaceFile::Ok) {
        ShowFace(FaceFilePicture(path));
        WriteFace(t_.store, name, OtherFace);
        WriteFaceFile(t_.store, name, path);
      } else if (file == FaceFile::NotFound) {
        // A file that is gone by the time it is checked costs the name its former face too, unlike
        // one that cannot be read as a picture.
        FaceFileFailed(name);
      } else {
        // A file that is there but no picture: the face stays as it was.
        Message("選択されたピクチャファイルは無効です。", MsgBoxStyle::OkOnly, AppTitle);
        SelectFace(stored);
        ShowStoredFace(stored);
      }
    }
  } else if (stored < OtherFace) {
    ShowStoredFace(stored);
  } else {
    // The file is checked each time it is to be shown, since it lies outside the program's control
    // and may have been moved or deleted since.
    const std::string path = ReadFaceFile(t_.store, name);
    if (const FaceFile file = CheckFaceFile(path); file == FaceFile::Ok) ShowFace(FaceFilePicture(path));
    else FaceFileFailed(name);
  }
  faceGuard_ = false;
}

FrmSelection::FaceFile FrmSelection::CheckFaceFile(const std::string& path) {
  if (path.empty()) return FaceFile::NotFound;
  const QString file = QString::fromStdString(path);
  if (!QFileInfo(file).isFile()) return FaceFile::NotFound;
  QImageReader reader(file);
  // The picture is decoded in full, so a file with a fitting suffix but unreadable contents counts
  // as invalid.
  return reader.read().isNull() ? FaceFile::Invalid : FaceFile::Ok;
}

// The stored picture file is gone (or no longer a picture): the name falls back to face 6.
void FrmSelection::FaceFileFailed(const std::string& name) {
  Message("選択されたピクチャファイルは無効です。", MsgBoxStyle::OkOnly, AppTitle);
  WriteFaceFile(t_.store, name, "");
  // The store has to be written before SelectFace: the handlers that it runs read the face back,
  // and would still find OtherFace and the missing file.
  WriteFace(t_.store, name, DefaultFace);
  SelectFace(DefaultFace);
  ShowStoredFace(DefaultFace);
}

void FrmSelection::btnRegisterName_Click() {
  if (cmbPlName_->count() >= MaxNames) {
    Message("名前は5人までしか登録できません。\r「名前の削除」を押して誰かの名前を削除してください。", MsgBoxStyle::OkOnly,
            "名前の登録");
    return;
  }
  const std::optional<std::string> answer =
      Input("名前の登録",
            "登録する名前を入力してください。\r\rコンピュータプレイヤーと同じ名前は避けてください。\r"
            "あまり長い名前では、メッセージが正常に表示されないことがあります。");
  if (!answer || answer->empty()) return;
  const std::string& name = *answer;
  for (int i = 0; i < cmbPlName_->count(); ++i) {
    // The comparison is exact, so names that differ only in letter case count as different.
    if (NameOf(cmbPlName_, i) != name) continue;
    Message("入力された名前は既に登録済みです。", MsgBoxStyle::OkOnly, "名前の登録");
    return;
  }
  if (std::find(ProgramSections.begin(), ProgramSections.end(), name) != ProgramSections.end()) {
    Message("「" + name + "」はこのプログラムの設定に使われている名前なので、登録できません。\r別の名前を入力してください。",
            MsgBoxStyle::OkOnly, "名前の登録");
    return;
  }
  // If the store does not accept the name, the list stays as it is.
  if (!RegisterName(t_.store, name)) return;
  const int shown = cmbPlName_->currentIndex();
  cmbPlName_->addItem(Q(name), QByteArray::fromStdString(name));
  // On the first registration the new entry would already be at index 0, and SelectName(0) would
  // return without filling the panel. Going back to -1 makes it run the handler.
  cmbPlName_->setCurrentIndex(shown);  // the first entry of an empty list would come selected
  SelectName(cmbPlName_->count() - 1);
}

void FrmSelection::btnDeleteName_Click() {
  const int index = cmbPlName_->currentIndex();
  if (index < 0) {
    Message("削除する名前をリストから選んでください。", MsgBoxStyle::OkOnly, "名前の登録");
    return;
  }
  const std::string name = NameOf(cmbPlName_, index);
  if (Message(name + "の名前と成績データを削除します。", MsgBoxStyle::OkCancel, "名前の削除") != MsgBoxResult::Ok) return;
  DeleteName(t_.store, name);
  cmbPlName_->removeItem(index);
  // Removing an entry makes the combo box show a neighbour without running the handler. Clearing
  // the index lets SelectName(0) below take effect and fill the panel.
  cmbPlName_->setCurrentIndex(-1);
  lblSeiseki_->setText("0.00");
  lblSankaKaisu_->setText("0");
  lblIntroducedName_->clear();
  lblIntroduce_->clear();
  if (cmbPlName_->count() > 0) SelectName(0);
}

// ---- Starting ---------------------------------------------------------------------------------

void FrmSelection::btnStart_Click() {
  t_.AwaitingHumanCard = True;
  // Each failed check leaves the dialog open with the choices as they are, so that the user can
  // complete them.
  if (lstSelectedPlayers_->count() < MaxChosen) {
    Message("コンピュータプレイヤー4人を選んでください。", MsgBoxStyle::OkOnly, AppTitle);
    return;
  }
  const std::string human = ShownName();
  if (human.empty()) {
    Message(cmbPlName_->count() == 0 ? "｛名前の登録｝ボタンで貴方の名前を登録してください。" : "貴方の名前を選択してください。",
            MsgBoxStyle::OkOnly, AppTitle);
    return;
  }
  for (int s = 1; s <= 4; ++s) {
    PlayerRecord& p = t_.Player[s];
    // Seat s takes row s - 1 of the chosen list, so the character chosen first sits in seat 1. The
    // check above makes sure that all four rows exist.
    p.CpNo = static_cast<i16>(lstSelectedPlayers_->item(s - 1)->data(ItemData).toInt());
    p.Name = FullName(t_, p.CpNo);
    p.Face = CharacterFace(p.CpNo);
  }
  PlayerRecord& you = t_.Player[HumanSeat];
  you.Name = human;
  you.CpNo = 0;
  const int face = cmbPlFace_->currentIndex();
  if (face >= 0 && face < OtherFace) {
    // The file is checked once more here, as it may have gone since the face was shown in the
    // panel.
    you.Face = StoredFacePicture(face);
  } else if (const std::string path = ReadFaceFile(t_.store, human); CheckFaceFile(path) == FaceFile::Ok) {
    you.Face = FaceFilePicture(path);
  } else {
    // The picture file went away since it was chosen: the stored face 6, and the series starts.
    WriteFaceFile(t_.store, human, "");
    WriteFace(t_.store, human, DefaultFace);
    // The dialog is kept after the start, so its list is brought into line with the store for the
    // next opening.
    SelectFace(DefaultFace);
    you.Face = StoredFacePicture(DefaultFace);
  }
  t_.Player[NarratorSeat].Face = Picture::ProgramIcon();
  // Has to follow the filling of the seats, since the table is all that it is given.
  SaveLineup(t_);
  started_ = true;
  // Only ends the modal loop. ShowModal sees started_ and starts the series after exec has
  // returned, so the series does not run inside this click handler.
  dialog_->done(QDialog::Accepted);
}

// ---- The boxes --------------------------------------------------------------------------------

MsgBoxResult FrmSelection::Message(std::string_view text, MsgBoxStyle style, std::string_view title) {
  // Cancel is the answer that changes nothing for callers that ask for consent. Input and OpenFile
  // likewise answer as if cancelled.
  if (Unloading()) return MsgBoxResult::Cancel;
  return prompts_.message ? prompts_.message(dialog_, text, style, title) : StandardMessage(dialog_, text, style, title);
}

std::optional<std::string> FrmSelection::Input(std::string_view title, std::string_view prompt) {
  if (Unloading()) return std::nullopt;
  return prompts_.input ? prompts_.input(dialog_, title, prompt) : StandardInput(dialog_, title, prompt);
}

std::string FrmSelection::OpenFile(std::string_view title, std::string_view folder, std::string_view filter) {
  if (Unloading()) return {};
  return prompts_.openFile ? prompts_.openFile(dialog_, title, folder, filter)
                           : StandardOpenFile(dialog_, title, folder, filter);
}

}  // namespace dw
