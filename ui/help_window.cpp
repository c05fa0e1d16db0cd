#include "ui/help_window.h"

namespace dw {

HelpWindow::HelpWindow(QWidget* parent) : parent_(parent) {}
HelpWindow::~HelpWindow() = default;
void HelpWindow::Show(int) {}
void HelpWindow::Close() {}

}  // namespace dw
