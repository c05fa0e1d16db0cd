// frmAbout: the version box, with the program icon, the title and version, and the credit lines.
#pragma once

#include <QDialog>

#include "core/version.h"

namespace dw {

class FrmMain;

class FrmAbout : public QDialog {
  Q_OBJECT

 public:
  explicit FrmAbout(FrmMain& main);
};

}  // namespace dw
