// The help: a window of its own that opens at the contents or at a context number (13 the player
// selection, 14 the rules, 20 the bid dialog).
//
// The help file "Vordane.HLP" in the program folder is HTML; each topic is a second-level heading
// whose anchor is named "context-N" for the context numbers and "contents" for the contents. A
// missing or unreadable file shows nothing.
#pragma once

#include <QPointer>
#include <QString>

class QWidget;

namespace dw {

class HelpView;

inline constexpr const char* HelpFileName = "Vordane.HLP";

class HelpWindow {
 public:
  explicit HelpWindow(QWidget* parent = nullptr);
  ~HelpWindow();
  HelpWindow(const HelpWindow&) = delete;
  HelpWindow& operator=(const HelpWindow&) = delete;

  void Show(int context);  // 0 the contents
  void Close();

  // The folder of the help file; the program's folder unless set.
  void SetFolder(const QString& folder) { folder_ = folder; }
  // The anchor a context number opens: "contents" for 0 and for numbers without a topic.
  static QString Anchor(int context);
  // The window while it exists (for the tests), and the anchor of the topic it shows.
  QWidget* Window() const;
  QString CurrentAnchor() const;

 private:
  QWidget* parent_;
  QString folder_;
  QPointer<HelpView> view_;
};

}  // namespace dw
