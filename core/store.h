// The settings store: texts addressed by section and key under the application "Vordane".
//
// Booleans are stored as "True" / "False" and integers as decimal digits. The typed readers below
// never fail: a value that is missing, unreadable or out of range reads as the given default.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dw {

inline constexpr std::string_view AppName = "Vordane";

class Store {
 public:
  virtual ~Store() = default;
  virtual std::string GetSetting(std::string_view section, std::string_view key, std::string_view def) = 0;
  virtual void SaveSetting(std::string_view section, std::string_view key, std::string_view value) = 0;
  // Deleting a section that does not exist is not an error.
  virtual void DeleteSetting(std::string_view section) = 0;
  // Writes that belong together (the end of a series) reach the file in one piece: between
  // BeginBatch and EndBatch a store may hold its writes back and make them all at once when the
  // outermost batch ends. Reads inside a batch see the writes made in it.
  virtual void BeginBatch() {}
  virtual void EndBatch() {}
};

// One batch of writes for as long as it lives.
class StoreBatch {
 public:
  explicit StoreBatch(Store& store) : store_(store) { store_.BeginBatch(); }
  ~StoreBatch() { store_.EndBatch(); }
  StoreBatch(const StoreBatch&) = delete;
  StoreBatch& operator=(const StoreBatch&) = delete;

 private:
  Store& store_;
};

std::optional<long> ParseInteger(std::string_view text);
// "True"/"False" in any letter case, or an integer (non-zero is True): -1 or 0.
std::optional<std::int16_t> ParseBoolean(std::string_view text);

inline std::string BooleanText(long value) { return value ? "True" : "False"; }
inline std::string IntegerText(long value) { return std::to_string(value); }

std::int16_t ReadBoolean(Store& store, std::string_view section, std::string_view key, std::int16_t def);
std::int16_t ReadInteger(Store& store, std::string_view section, std::string_view key, std::int16_t def,
                         long lowest = -32768, long highest = 32767);
void WriteBoolean(Store& store, std::string_view section, std::string_view key, long value);
void WriteInteger(Store& store, std::string_view section, std::string_view key, long value);

}  // namespace dw
