/*
 * Shows one local HTML help file in a top-level window, with a list of its headings beside the
 * text. Show checks the file, creates the view on first use, settles its modality and hands it an
 * address whose fragment is the anchor for the context number. The view fills the topic list from
 * the document it has loaded, and later requests for the same file only move within it.
 * CurrentAnchor reads the browser's own address, so it also follows links and the back button.
 */
#include "ui/help_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QListWidget>
#include <QShortcut>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "ui/twips.h"

namespace dw {

namespace {
QString Q(const char* s) { return QString::fromUtf8(s); }
constexpr int TopicRole = Qt::UserRole;
}  // namespace

// The help window: the topics on the left, the text on the right, back and forward above.
class HelpView : public QWidget {
 public:
  explicit HelpView(QWidget* parent);
  void Open(const QUrl& file, const QString& anchor);
  QString Anchor() const { return text_->source().fragment(); }

 private:
  QToolButton* Button(const char* name, const char* caption, const char* accessible, QKeySequence key);
  void ListTopics();

  QTextBrowser* text_;
  QListWidget* topics_;
  // The file last opened, without a fragment; empty until the first Open, so that call counts as a
  // new file.
  QUrl file_;
};

HelpView::HelpView(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("frmHelp");
  setWindowTitle(Q("Vordaneのヘルプ"));
  setAccessibleName(Q("Vordaneのヘルプ"));

  QToolButton* back = Button("btnBack", "← 戻る(&B)", "戻る", QKeySequence::Back);
  QToolButton* forward = Button("btnForward", "進む(&F) →", "進む", QKeySequence::Forward);
  QToolButton* contents = Button("btnContents", "目次(&T)", "目次", QKeySequence());
  back->setEnabled(false);
  forward->setEnabled(false);

  topics_ = new QListWidget(this);
  topics_->setObjectName("lstTopics");
  topics_->setAccessibleName(Q("トピック"));
  text_ = new QTextBrowser(this);
  text_->setObjectName("txtHelp");
  text_->setAccessibleName(Q("ヘルプの本文"));
  text_->setOpenExternalLinks(false);
  text_->setOpenLinks(true);

  QFont font(TableFontFamily);
  font.setPointSizeF(11);
  text_->setFont(font);
  topics_->setFont(font);

  auto* splitter = new QSplitter(this);
  splitter->addWidget(topics_);
  splitter->addWidget(text_);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({280, 620});

  auto* bar = new QHBoxLayout;
  bar->addWidget(back);
  bar->addWidget(forward);
  bar->addWidget(contents);
  bar->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(bar);
  layout->addWidget(splitter, 1);
  resize(900, 640);

  connect(back, &QToolButton::clicked, text_, &QTextBrowser::backward);
  connect(forward, &QToolButton::clicked, text_, &QTextBrowser::forward);
  connect(text_, &QTextBrowser::backwardAvailable, back, &QToolButton::setEnabled);
  connect(text_, &QTextBrowser::forwardAvailable, forward, &QToolButton::setEnabled);
  connect(contents, &QToolButton::clicked, this, [this] { Open(file_, HelpWindow::Anchor(0)); });
  connect(topics_, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { Open(file_, item->data(TopicRole).toString()); });
  // Where a single click also activates an item, both signals arrive and Open runs twice; the
  // second call finds the address already shown and only scrolls.
  connect(topics_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { Open(file_, item->data(TopicRole).toString()); });
  // Links to other sites are not followed; the help stands on its own.
  connect(text_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
    // Calling setSource inside this slot makes the browser drop its own navigation, so naming the
    // current page again is what keeps the outside link from opening.
    if (!url.isRelative() && !url.isLocalFile()) text_->setSource(text_->source());
  });
  auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(esc, &QShortcut::activated, this, &QWidget::close);
}

QToolButton* HelpView::Button(const char* name, const char* caption, const char* accessible, QKeySequence key) {
  auto* b = new QToolButton(this);
  b->setObjectName(Q(name));
  b->setText(Q(caption));
  b->setAccessibleName(Q(accessible));
  b->setToolButtonStyle(Qt::ToolButtonTextOnly);
  b->setFocusPolicy(Qt::StrongFocus);
  if (!key.isEmpty()) {
    auto* s = new QShortcut(key, this);
    // click() does nothing on a disabled button, so the key obeys the same limits as the mouse.
    connect(s, &QShortcut::activated, b, &QToolButton::click);
  }
  return b;
}

void HelpView::Open(const QUrl& file, const QString& anchor) {
  const bool fresh = file != file_;
  file_ = file;
  QUrl url = file;
  url.setFragment(anchor);
  if (fresh) {
    text_->clearHistory();
    text_->setSource(url);
    // Reads the document that setSource has just loaded, so it has to come after it.
    ListTopics();
  } else if (url == text_->source()) {
    // The reader may have scrolled away from the heading; this brings it back without adding a
    // step to the history.
    text_->scrollToAnchor(anchor);
  } else {
    text_->setSource(url);
  }
}

// The topics are the second-level headings, each with the anchor it carries.
void HelpView::ListTopics() {
  topics_->clear();
  for (QTextBlock b = text_->document()->begin(); b.isValid(); b = b.next()) {
    if (b.blockFormat().headingLevel() != 2) continue;
    QString anchor;
    // The anchor name sits on a text fragment inside the heading, so the fragments are tried in
    // order and the first name wins.
    for (auto it = b.begin(); !it.atEnd() && anchor.isEmpty(); ++it) {
      const QStringList names = it.fragment().charFormat().anchorNames();
      if (!names.isEmpty()) anchor = names.first();
    }
    if (anchor.isEmpty()) continue;
    auto* item = new QListWidgetItem(b.text().trimmed(), topics_);
    item->setData(TopicRole, anchor);
  }
}

HelpWindow::HelpWindow(QWidget* parent) : parent_(parent), folder_(QCoreApplication::applicationDirPath()) {}

// If the parent widget has already destroyed the view, the QPointer is null and the delete does
// nothing.
HelpWindow::~HelpWindow() { delete view_.data(); }

QString HelpWindow::Anchor(int context) {
  switch (context) {
    case 13:
    case 14:
    case 20: return QString("context-%1").arg(context);
    default: return QStringLiteral("contents");
  }
}

QWidget* HelpWindow::Window() const { return view_.data(); }

QString HelpWindow::CurrentAnchor() const { return view_ ? view_->Anchor() : QString(); }

void HelpWindow::Show(int context) {
  const QString path = QDir(folder_).filePath(Q(HelpFileName));
  {
    // Reading one byte also rules out an empty file. The check comes before the view is created or
    // touched, so a failure leaves an open help window as it was.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.read(1).isEmpty()) return;
  }
  if (!view_) view_ = new HelpView(parent_);
  // Over a modal dialog the help is modal too, so that it can be read while the dialog waits.
  QWidget* modal = QApplication::activeModalWidget();
  const Qt::WindowModality wanted = modal && modal != view_ ? Qt::ApplicationModal : Qt::NonModal;
  // Qt applies a new modality only when a window is shown again, so a visible view is hidden
  // first.
  if (view_->windowModality() != wanted) {
    view_->hide();
    view_->setWindowModality(wanted);
  }
  view_->Open(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()), Anchor(context));
  view_->show();
  view_->raise();
  view_->activateWindow();
}

void HelpWindow::Close() {
  // Closing only hides the view; the next Show uses it again with its history and size.
  if (view_) view_->close();
}

}  // namespace dw
