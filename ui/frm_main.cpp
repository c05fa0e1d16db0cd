#include "ui/frm_main.h"

#include <QCloseEvent>
#include <QMessageBox>

#include "core/options.h"
#include "core/table.h"
#include "game/game.h"
#include "ui/frm_about.h"
#include "ui/frm_rules.h"
#include "ui/frm_score.h"
#include "ui/frm_selection.h"
#include "ui/frm_stand.h"

namespace dw {

class SeriesRecord {};

namespace {
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
}  // namespace

FrmMain::FrmMain(Pictures& pictures) : pictures_(pictures) {
  setWindowTitle("Dwelkin");
  setFixedSize(twips_.Size(layout::Window.width, layout::Window.height));
}
FrmMain::~FrmMain() = default;

void FrmMain::Attach(Table* table) { table_ = table; }

FrmStand& FrmMain::Stand() {
  if (!stand_) stand_ = std::make_unique<FrmStand>(*table_, *this);
  return *stand_;
}
FrmSelection& FrmMain::Selection() {
  if (!selection_) selection_ = std::make_unique<FrmSelection>(*table_, *this);
  return *selection_;
}
FrmScore& FrmMain::ScoreTable() {
  if (!score_) score_ = std::make_unique<FrmScore>(*table_, *this);
  return *score_;
}
FrmRules& FrmMain::Rules() {
  if (!rules_) rules_ = std::make_unique<FrmRules>(*table_, *this);
  return *rules_;
}
FrmAbout& FrmMain::About() {
  if (!about_) about_ = new FrmAbout(*this);
  return *about_;
}

void FrmMain::StartSeries() { StartGame(*table_); }
void FrmMain::SetRecordFolder(const QString& folder) { recordFolder_ = folder; }
void FrmMain::SetZoom(int percent) { twips_.zoom = percent / 100.0; }

void FrmMain::PrintOnSurface(int, int, std::string_view) {}
void FrmMain::ClearSurface() {}

MsgBoxResult FrmMain::MsgBox(std::string_view text, MsgBoxStyle style, std::string_view title) {
  QString body = Q(text);
  body.replace('\r', '\n');
  const auto buttons = style == MsgBoxStyle::OkCancel ? (QMessageBox::Ok | QMessageBox::Cancel) : QMessageBox::Ok;
  const auto answer = QMessageBox::information(this, Q(title), body, buttons);
  return answer == QMessageBox::Cancel ? MsgBoxResult::Cancel : MsgBoxResult::Ok;
}

BidDialogResult FrmMain::ShowBidDialog(BidDialogMode mode, int disabledMark) { return Stand().Show(mode, disabledMark); }
void FrmMain::CloseBidDialog() { if (stand_) stand_->Close(); }
void FrmMain::ShowScoreTable(bool final) { ScoreTable().WriteScore(final, !State(Ctl::tmrKeepEnabled).enabled); }
void FrmMain::CloseRuleDialog() { if (rules_) rules_->Close(); }

QWidget* FrmMain::Widget(Ctl, int) const { return nullptr; }
QAction* FrmMain::Action(Ctl c) const { return actions_[static_cast<std::size_t>(c)]; }

void FrmMain::Changed(Ctl, int, Prop) {}

void FrmMain::closeEvent(QCloseEvent* event) {
  closing_ = true;
  if (table_) {
    table_->GameStopped = True;
    SaveOptions(*table_);
    table_->media.SendCommand("CLOSE SQ");
  }
  event->accept();
}

bool FrmMain::event(QEvent* e) { return QMainWindow::event(e); }

}  // namespace dw
