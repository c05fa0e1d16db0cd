// frmAbout: the version box, with the program icon, the title and version, and the credit lines.
#pragma once

#include <QDialog>

namespace dw {

class FrmMain;

inline constexpr const char* ProductVersion = "1.4.108";

class FrmAbout : public QDialog {
  Q_OBJECT

 public:
  explicit FrmAbout(FrmMain& main);
};

}  // namespace dw
