#include "core/rules.h"

namespace dw {

void LoadRules(Table& t) {
  Store& s = t.store;
  const RuleVariables d;
  const auto boolean = [&](std::string_view key, i16 def) { return ReadBoolean(s, RulesSection, key, def); };
  t.SAasAlmighty = boolean("SAasAlmighty", d.SAasAlmighty);
  t.TJasSeiJack = boolean("TJasSeiJack", d.TJasSeiJack);
  // Same2 above 0 is the rule on; bits 1 and 2 are its two options, and 4 alone stands for the rule
  // on without either of them.
  t.Same2 = ReadInteger(s, RulesSection, "Same2", d.Same2, 0, 7);
  t.Yoromeki = boolean("Yoromeki", d.Yoromeki);
  t.DISABLERequest = ReadInteger(s, RulesSection, "DISABLERequest", d.DISABLERequest, 0, 15);
  t.Joker = ReadInteger(s, RulesSection, "Joker", d.Joker, 0, 3);
  t.JokerPass = t.Joker == 1 ? ReadInteger(s, RulesSection, "JokerPass", d.JokerPass, 0, 15) : i16{0};
  t.Min = ReadInteger(s, RulesSection, "Min", d.Min, 10, 13);
  t.CutGame = boolean("CutGame", d.CutGame);
  t.UraJackHiden = boolean("UraJackHiden", d.UraJackHiden);
  t.Perfect = boolean("Perfect", d.Perfect);
  t.Restand = boolean("Restand", d.Restand);
  t.HideCards = boolean("HideCards", d.HideCards);
  t.NoVordane = boolean("NoVordane", d.NoVordane);
}

}  // namespace dw
