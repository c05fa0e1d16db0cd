// The help window: each context number opens its topic, the links and the history work, the
// text agrees with the game's characters, and a missing or unreadable file shows nothing.
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

#include "core/media.h"
#include "core/table.h"
#include "talk/roster.h"
#include "tests/doubles/test_table.h"
#include "ui/help_window.h"

namespace {

QTextBrowser* Browser(const dw::HelpWindow& help) {
  return help.Window() ? help.Window()->findChild<QTextBrowser*>() : nullptr;
}

// The text of the first block at the top of the visible part of the help.
QString TopLine(QTextBrowser* b) { return b->cursorForPosition(QPoint(2, 2)).block().text(); }

QSet<QString> AnchorNames(const QTextDocument* doc) {
  QSet<QString> names;
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      for (const QString& n : it.fragment().charFormat().anchorNames()) names.insert(n);
  return names;
}

}  // namespace

class HelpWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void EachContextOpensItsTopic_data() {
    QTest::addColumn<int>("context");
    QTest::addColumn<QString>("anchor");
    QTest::addColumn<QString>("title");
    QTest::newRow("contents") << 0 << "contents" << "目次";
    QTest::newRow("player selection") << 13 << "context-13" << "プレイヤーの選択";
    QTest::newRow("rule settings") << 14 << "context-14" << "ルール設定";
    QTest::newRow("bid dialog") << 20 << "context-20" << "立候補のダイアログ（立つ・立ち直す・請求）";
    QTest::newRow("no such topic") << 99 << "contents" << "目次";
  }
  void EachContextOpensItsTopic() {
    QFETCH(int, context);
    QFETCH(QString, anchor);
    QFETCH(QString, title);
    dw::HelpWindow help;
    help.Show(20);  // an earlier topic, so that the window must move
    help.Show(context);
    QVERIFY(help.Window() && help.Window()->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(help.Window()));
    QTextBrowser* b = Browser(help);
    QCOMPARE(help.CurrentAnchor(), anchor);
    QVERIFY(AnchorNames(b->document()).contains(anchor));
    QCOMPARE(TopLine(b), title);
  }

  // Every link of the help leads to a topic that exists; the topic list holds every topic, and
  // back and forward retrace the way.
  void LinksTopicsAndHistory() {
    dw::HelpWindow help;
    help.Show(0);
    QTextBrowser* b = Browser(help);
    QVERIFY(b);
    const QSet<QString> names = AnchorNames(b->document());
    int links = 0;
    for (QTextBlock blk = b->document()->begin(); blk.isValid(); blk = blk.next())
      for (auto it = blk.begin(); !it.atEnd(); ++it) {
        const QString href = it.fragment().charFormat().anchorHref();
        if (href.isEmpty()) continue;
        ++links;
        QVERIFY2(href.startsWith('#') && names.contains(href.mid(1)), qPrintable(href));
      }
    QVERIFY(links > 20);

    auto* topics = help.Window()->findChild<QListWidget*>();
    QVERIFY(topics);
    QCOMPARE(topics->count(), names.size());
    QCOMPARE(topics->item(0)->text(), QString("目次"));

    help.Show(13);
    help.Show(14);
    auto* back = help.Window()->findChild<QToolButton*>("btnBack");
    auto* forward = help.Window()->findChild<QToolButton*>("btnForward");
    QVERIFY(back->isEnabled());
    back->click();
    QCOMPARE(help.CurrentAnchor(), QString("context-13"));
    QVERIFY(forward->isEnabled());
    forward->click();
    QCOMPARE(help.CurrentAnchor(), QString("context-14"));
  }

  // The characters appear under their names with their profiles as the game gives them.
  void CharactersAgreeWithTheRoster() {
    dw::HelpWindow help;
    help.Show(0);
    const QString text = Browser(help)->document()->toPlainText();
    dw::TestTable tt;
    for (int cp = 1; cp <= dw::CharacterCount; ++cp) {
      const QStringList profile = QString::fromStdString(dw::Profile(tt.table, cp)).split('\r');
      QCOMPARE(profile.size(), 2);
      QVERIFY(text.contains(QString::fromStdString(dw::FullName(tt.table, cp))));
      QVERIFY2(text.contains(profile[1]), qPrintable(profile[1]));
    }
  }

  // Opened from a modal dialog the help is modal over it, so that it can be read and closed while
  // the dialog waits; from the menu it is an ordinary window.
  void OverAModalDialogTheHelpIsUsable() {
    dw::HelpWindow help;
    QDialog dialog;
    Qt::WindowModality seen = Qt::NonModal;
    QTimer::singleShot(0, [&] {
      help.Show(20);
      seen = help.Window()->windowModality();
      help.Close();
      dialog.reject();
    });
    dialog.exec();
    QCOMPARE(seen, Qt::ApplicationModal);
    help.Show(0);
    QCOMPARE(help.Window()->windowModality(), Qt::NonModal);
    QCOMPARE(help.CurrentAnchor(), QString("contents"));
  }

  void MissingEmptyOrUnreadableFileShowsNothing() {
    QTemporaryDir dir;
    dw::HelpWindow help;
    help.SetFolder(dir.path());
    help.Show(0);
    QVERIFY(help.Window() == nullptr);
    QFile empty(QDir(dir.path()).filePath(dw::HelpFileName));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    help.Show(14);
    QVERIFY(help.Window() == nullptr);
    QVERIFY(QFile::remove(empty.fileName()));
    QVERIFY(QDir(dir.path()).mkdir(dw::HelpFileName));  // a folder under the file's name
    help.Show(13);
    QVERIFY(help.Window() == nullptr);
  }
};

QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
