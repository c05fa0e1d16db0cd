#include "ui/frm_main.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QPalette>
#include <QGuiApplication>
#include <QScreen>

#include "core/layout.h"
#include "core/options.h"
#include "core/table.h"

namespace dw {

namespace {
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
int Px(int twips) { return twips / layout::TwipsPerPixel; }
}  // namespace

FrmMain::FrmMain() {
  setWindowTitle("Dwelkin");
  setFixedSize(Px(layout::Window.width), Px(layout::Window.height));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(0x00, 0x80, 0x00));
  setPalette(pal);
  setAutoFillBackground(true);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

void FrmMain::PrintOnSurface(int, int, std::string_view) {}
void FrmMain::ClearSurface() {}

MsgBoxResult FrmMain::MsgBox(std::string_view text, MsgBoxStyle style, std::string_view title) {
  QString body = Q(text);
  body.replace('\r', '\n');
  const auto buttons = style == MsgBoxStyle::OkCancel ? (QMessageBox::Ok | QMessageBox::Cancel) : QMessageBox::Ok;
  const auto answer = QMessageBox::information(this, Q(title), body, buttons);
  return answer == QMessageBox::Cancel ? MsgBoxResult::Cancel : MsgBoxResult::Ok;
}

BidDialogResult FrmMain::ShowBidDialog(BidDialogMode, int) { return {}; }

void FrmMain::closeEvent(QCloseEvent* event) {
  if (table_) {
    table_->GameStopped = True;
    SaveOptions(*table_);
    table_->media.SendCommand("CLOSE SQ");
  }
  event->accept();
}

}  // namespace dw
