/*
 * Builds the whole version box in its constructor. Positions and sizes are given in twips and
 * converted at the main window's zoom at that moment, so an open box does not follow a later zoom
 * change. The dialog deletes itself when closed, which whoever keeps a pointer to it has to allow
 * for.
 */
#include "ui/frm_about.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "media/pictures.h"
#include "ui/frm_main.h"

namespace dw {

FrmAbout::FrmAbout(FrmMain& main) : QDialog(&main, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setWindowTitle(QStringLiteral("バージョン情報"));
  setAttribute(Qt::WA_DeleteOnClose);
  const Twips& tw = main.twips();
  setFixedSize(tw.Size(5055, 1890));

  auto* imgIcon = new QLabel(this);
  imgIcon->setFrameShape(QFrame::Box);
  imgIcon->setAlignment(Qt::AlignCenter);
  tw.Place(imgIcon, 135, 180, 810, 810);
  // Four pixels less each way than the label, so that the frame does not cover the picture.
  const QSize iconSize = tw.Size(810, 810) - QSize(4, 4);
  imgIcon->setPixmap(main.pictures().Pixmap(Picture::ProgramIcon(), iconSize, devicePixelRatioF()));
  imgIcon->setAccessibleName(QStringLiteral("プログラムのアイコン"));

  auto* lblTitle = new QLabel(QStringLiteral("Dwelkin　") + QString::fromLatin1(ProductVersion), this);
  lblTitle->setFont(tw.Font(12, true));
  tw.Place(lblTitle, 1080, 180, 3765, 540);

  const auto line = [&](const QString& text, int left, int top) {
    auto* l = new QLabel(text, this);
    l->setFont(tw.Font(9));
    l->move(tw.Px(left), tw.Px(top));
    l->adjustSize();
    return l;
  };
  line(QStringLiteral("© 2026 Dwelkin の開発者たち"), 1440, 1080);           // lblDescription(0)
  line(QStringLiteral("五人で遊ぶトリックテイキングのカードゲーム"), 1440, 720);  // lblDescription(1)
  line(QStringLiteral("ご意見・ご報告は課題票まで"), 270, 1560);

  auto* btnOK = new QPushButton(QStringLiteral("OK(&O)"), this);
  btnOK->setFont(tw.Font(9));
  tw.Place(btnOK, 3600, 1440, 1320, 375);
  btnOK->setDefault(true);
  btnOK->setAutoDefault(true);
  // OK is also the Cancel button: Esc closes through QDialog::reject.
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

  // rect().center() is about half the dialog's size, so the subtraction gives the top left corner
  // that centres it.
  if (const QScreen* screen = main.screen()) move(screen->availableGeometry().center() - rect().center());
}

}  // namespace dw
