/*
 * Offers the program's own cards and the installed decks as checkable menu items and hands the
 * chosen deck to the main window's pictures. A triggered item runs Choose and then Save, while
 * Attach runs Choose alone, so a stored deck that cannot be read falls back without its id being
 * overwritten at that point.
 */
#include "ui/deck_choice.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "core/options.h"
#include "core/table.h"
#include "media/pictures.h"
#include "ui/frm_main.h"

namespace dw {

DeckChoice::DeckChoice(FrmMain& main) : main_(main), decks_(InstalledCardDecks()) {}

void DeckChoice::AddMenu(QMenu* view) {
  QMenu* menu = view->addMenu(QStringLiteral("カードの絵柄(&D)"));
  group_ = new QActionGroup(menu);
  const auto item = [&](const QString& caption, const QString& id) {
    QAction* a = menu->addAction(caption);
    a->setCheckable(true);
    a->setData(id);
    group_->addAction(a);
    connect(a, &QAction::triggered, this, [this, id] {
      Choose(id);
      Save();
    });
  };
  item(QStringLiteral("Dwelkinの絵柄(&S)"), QString());
  if (!decks_.empty()) menu->addSeparator();
  // A single ampersand in a menu caption marks the access key, so one in a deck's name is doubled.
  for (const CardDeckInfo& d : decks_) item(QString(d.name).replace('&', QStringLiteral("&&")), d.id);
  Check();
}

void DeckChoice::Attach(Table& t) {
  table_ = &t;
  Choose(QString::fromStdString(t.store.GetSetting(OptionSection, CardDeckKey, "")));
}

bool DeckChoice::Choose(const QString& id) {
  std::shared_ptr<CardDeck> deck;
  for (const CardDeckInfo& d : decks_)
    if (d.id == id) {
      deck = std::make_shared<CardDeck>(d.svg);
      if (!deck->IsValid()) deck.reset();
    }
  // An unknown or unreadable id leaves chosen_ empty, which Check matches to the own-cards item.
  chosen_ = deck ? id : QString();
  main_.pictures().SetDeck(deck);
  Check();
  main_.Relayout();
  return deck || id.isEmpty();
}

void DeckChoice::Save() {
  if (!table_) return;
  const std::string id = chosen_.toStdString();
  if (table_->store.GetSetting(OptionSection, CardDeckKey, "") != id) table_->store.SaveSetting(OptionSection, CardDeckKey, id);
}

void DeckChoice::Check() {
  if (!group_) return;
  for (QAction* a : group_->actions()) a->setChecked(a->data().toString() == chosen_);
}

}  // namespace dw
