// Placeholder bodies until the dialogue lands: characters say nothing.
#include "talk/catalogue.h"
#include "talk/scenes.h"
#include "talk/speech.h"

namespace dw {

void SpeakWords(Table&, int, int, std::string_view) {}
void Announce(Table&, int, int, int, std::string_view) {}
std::string GetWords(Table&, int, int) { return {}; }
void ScriptedLine(Table&, int, std::string_view, int) {}
bool ChatChance(Table&, int) { return false; }
void SceneGameStart(Table&) {}
void SceneDeal(Table&) {}
void ScenePlayStart(Table&) {}
void SceneThoughtlessCard(Table&, int) {}

}  // namespace dw
