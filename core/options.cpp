/*
 * Carries the options between the settings store, the table's fields and the menu checks. Loading
 * passes Speed through SetSpeed, because the two wait times follow from it and are not stored
 * themselves. Once the other fields are read, ShowOptionChecks sets the menu from them.
 */
#include "core/options.h"

namespace dw {

void SetSpeed(Table& t, bool slow) {
  t.Speed = slow ? True : False;
  t.AnimStepWait = slow ? 0.02f : 0.005f;
  t.WaitUnit = slow ? 0.3f : 0.15f;
  t.view.SetChecked(Ctl::mnuOptionSpeedSlow, 0, slow);
  t.view.SetChecked(Ctl::mnuOptionSpeedFast, 0, !slow);
}

void ShowOptionChecks(Table& t) {
  t.view.SetChecked(Ctl::mnuOptionSpeedSlow, 0, t.Speed != 0);
  t.view.SetChecked(Ctl::mnuOptionSpeedFast, 0, t.Speed == 0);
  t.view.SetChecked(Ctl::mnuOptionSoundEffect, 0, t.Sound != 0);
  t.view.SetChecked(Ctl::mnuOptionSoundBGM, 0, t.BGM != 0);
  t.view.SetChecked(Ctl::mnuOptionModeNormal, 0, t.Mode == 1);
  // Any mode but 1 checks Chat, so exactly one of the two mode items is checked.
  t.view.SetChecked(Ctl::mnuOptionModeChat, 0, t.Mode != 1);
  t.view.SetChecked(Ctl::mnuOptionShowlbl, 0, t.ShowJudge != 0);
}

void LoadOptions(Table& t) {
  const Options d;
  SetSpeed(t, ReadBoolean(t.store, OptionSection, "Speed", d.Speed) != 0);
  t.Sound = ReadBoolean(t.store, OptionSection, "Sound", d.Sound);
  t.BGM = ReadBoolean(t.store, OptionSection, "BGM", d.BGM);
  t.Mode = ReadInteger(t.store, OptionSection, "Mode", d.Mode, 1, 2);
  t.ShowJudge = ReadBoolean(t.store, OptionSection, "ShowJudge", d.ShowJudge);
  ShowOptionChecks(t);
}

void SaveOptions(Table& t) {
  // The batch lasts until the function returns, so a store that holds writes back can make all
  // five together.
  const StoreBatch batch(t.store);
  WriteBoolean(t.store, OptionSection, "Speed", t.Speed);
  WriteBoolean(t.store, OptionSection, "Sound", t.Sound);
  WriteBoolean(t.store, OptionSection, "BGM", t.BGM);
  WriteInteger(t.store, OptionSection, "Mode", t.Mode);
  WriteBoolean(t.store, OptionSection, "ShowJudge", t.ShowJudge);
}

}  // namespace dw
