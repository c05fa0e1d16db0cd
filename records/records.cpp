#include "records/records.h"

#include <algorithm>
#include <cstdlib>

#include "talk/roster.h"

namespace dw {

namespace {

constexpr std::string_view ProgramSections[] = {"Option", "Rules", "HumanName", "PlayerName"};

int Clamp16(long value) { return static_cast<int>(std::clamp(value, -32768L, 32767L)); }

std::string KeyOf(int k) { return std::to_string(k); }

}  // namespace

std::vector<std::string> RegisteredNames(Store& store) {
  std::vector<std::string> names;
  for (int k = 1; k <= 5; ++k) {
    std::string name = store.GetSetting(HumanNameSection, KeyOf(k), "");
    if (!name.empty()) names.push_back(std::move(name));
  }
  return names;
}

bool RegisterName(Store& store, std::string_view name) {
  for (int k = 1; k <= 5; ++k) {
    if (!store.GetSetting(HumanNameSection, KeyOf(k), "").empty()) continue;
    store.SaveSetting(HumanNameSection, KeyOf(k), name);
    return true;
  }
  return false;
}

void DeleteName(Store& store, std::string_view name) {
  for (int k = 1; k <= 5; ++k) {
    if (store.GetSetting(HumanNameSection, KeyOf(k), "") != name) continue;
    store.SaveSetting(HumanNameSection, KeyOf(k), "");
    break;
  }
  // A human called "Rules" keeps its record in the rules' section; deleting it must not take the
  // rules with it.
  if (std::find(std::begin(ProgramSections), std::end(ProgramSections), name) != std::end(ProgramSections)) return;
  store.DeleteSetting(name);
}

void ClearComputerRecords(Table& t) {
  const StoreBatch batch(t.store);
  for (int cp = 1; cp <= CharacterCount; ++cp) {
    const std::string name = FullName(t, cp);
    t.store.SaveSetting(name, "Seiseki", "0");
    t.store.SaveSetting(name, "Kaisu", "0");
  }
}

SeriesRecord ReadRecord(Store& store, std::string_view name) {
  return {ReadInteger(store, name, "Kaisu", 0), ReadInteger(store, name, "Seiseki", 0)};
}

std::string AverageText(const SeriesRecord& r) {
  if (r.kaisu <= 0) return "0.00";
  // Hundredths, rounded half away from zero, in whole numbers so that 1/8 shows 0.13.
  const long magnitude = std::labs(static_cast<long>(r.seiseki));
  const long hundredths = (200 * magnitude + r.kaisu) / (2L * r.kaisu);
  std::string text = (r.seiseki < 0 && hundredths > 0) ? "-" : "";
  const long fraction = hundredths % 100;
  text += std::to_string(hundredths / 100) + "." + (fraction < 10 ? "0" : "") + std::to_string(fraction);
  return text;
}

int ReadFace(Store& store, std::string_view name) { return ReadInteger(store, name, "Face", DefaultFace, 0, 9); }

std::string ReadFaceFile(Store& store, std::string_view name) { return store.GetSetting(name, "FileName", ""); }

void WriteFace(Store& store, std::string_view name, int face) { WriteInteger(store, name, "Face", face); }

void WriteFaceFile(Store& store, std::string_view name, std::string_view path) {
  store.SaveSetting(name, "FileName", path);
}

void SaveLineup(Table& t) {
  const StoreBatch batch(t.store);
  for (int s = 1; s <= 5; ++s) t.store.SaveSetting(PlayerNameSection, KeyOf(s), t.Player[s].Name);
}

// One write for the whole series: a program killed in the middle of it leaves every record as it
// was before the series, never some seats counted and others not.
void AddSeriesResult(Table& t) {
  const StoreBatch batch(t.store);
  for (int s = 1; s <= 5; ++s) {
    const PlayerRecord& p = t.Player[s];
    long total = 0;
    for (int g = 1; g <= 5; ++g) total += p.Points[g];
    const SeriesRecord r = ReadRecord(t.store, p.Name);
    WriteInteger(t.store, p.Name, "Kaisu", Clamp16(r.kaisu + 1L));
    WriteInteger(t.store, p.Name, "Seiseki", Clamp16(r.seiseki + total));
  }
}

}  // namespace dw
