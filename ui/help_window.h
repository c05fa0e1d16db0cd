// The help: a window of its own that opens at the contents or at a context number (13 the player
// selection, 14 the rules, 20 the bid dialog).
#pragma once

class QWidget;

namespace dw {

class HelpWindow {
 public:
  explicit HelpWindow(QWidget* parent = nullptr);
  ~HelpWindow();
  void Show(int context);  // 0 the contents
  void Close();

 private:
  QWidget* parent_;
};

}  // namespace dw
