/*
 * Converts between the store's texts and typed settings. The readers hand the default to
 * GetSetting as text, parse whatever comes back, and use the default again if parsing fails or the
 * number is out of range.
 */
#include "core/store.h"

#include <charconv>

namespace dw {

namespace {
// Shortens the view without copying, so the result still points into the caller's text.
std::string_view Trim(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\r' || t.back() == '\n')) t.remove_suffix(1);
  return t;
}
// Folds only the letters A to Z, so the comparison does not depend on the locale.
bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}
}  // namespace

std::optional<long> ParseInteger(std::string_view text) {
  text = Trim(text);
  // std::from_chars accepts a leading minus but no plus, so the plus is dropped first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  long value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: "12x" stops early and is refused, and a number too large for
  // long is reported in ec.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<std::int16_t> ParseBoolean(std::string_view text) {
  std::string_view t = Trim(text);
  if (EqualsNoCase(t, "True")) return -1;
  if (EqualsNoCase(t, "False")) return 0;
  // Any non-zero number becomes -1, so "2" and "True" read alike.
  if (auto n = ParseInteger(t)) return static_cast<std::int16_t>(*n != 0 ? -1 : 0);
  return std::nullopt;
}

std::int16_t ReadBoolean(Store& store, std::string_view section, std::string_view key, std::int16_t def) {
  const std::string text = store.GetSetting(section, key, BooleanText(def));
  return ParseBoolean(text).value_or(def);
}

std::int16_t ReadInteger(Store& store, std::string_view section, std::string_view key, std::int16_t def,
                         long lowest, long highest) {
  const std::string text = store.GetSetting(section, key, IntegerText(def));
  const auto value = ParseInteger(text);
  // The range is checked while the value is still a long; 70000 is refused here instead of
  // wrapping when narrowed to 16 bits.
  if (!value || *value < lowest || *value > highest) return def;
  return static_cast<std::int16_t>(*value);
}

void WriteBoolean(Store& store, std::string_view section, std::string_view key, long value) {
  store.SaveSetting(section, key, BooleanText(value));
}

void WriteInteger(Store& store, std::string_view section, std::string_view key, long value) {
  store.SaveSetting(section, key, IntegerText(value));
}

}  // namespace dw
