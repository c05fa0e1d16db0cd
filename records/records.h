// Player names and records in the settings store.
//
// "HumanName" 1..5 holds the registered human names (an empty value is a free key), "PlayerName"
// 1..5 the line-up of the last series started. Every player, human or computer character, has a
// section named after it with "Kaisu" (series finished), "Seiseki" (the sum of its series totals)
// and, for a human, "Face" (0..8 a stored face, 9 a picture file) and "FileName". Counts are 16-bit:
// a stored count that does not read as one reads as 0, and sums stop at the 16-bit limits.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/table.h"

namespace dw {

inline constexpr std::string_view HumanNameSection = "HumanName";
inline constexpr std::string_view PlayerNameSection = "PlayerName";
inline constexpr int DefaultFace = 6;
inline constexpr int FaceFromFile = 9;

struct SeriesRecord {
  int kaisu = 0;
  int seiseki = 0;
};

// The registered human names, in key order.
std::vector<std::string> RegisteredNames(Store& store);
// Stores the name under the first free "HumanName" key; false when all five are taken.
bool RegisterName(Store& store, std::string_view name);
// Frees the name's key and deletes its section (never one of the program's own sections).
void DeleteName(Store& store, std::string_view name);
// Sets "Seiseki" and "Kaisu" of the eleven computer characters to 0.
void ClearComputerRecords(Table& t);

SeriesRecord ReadRecord(Store& store, std::string_view name);
// The average result: Seiseki / Kaisu with two decimals ("3.33", "-1.50"); "0.00" for no series.
std::string AverageText(const SeriesRecord& r);

int ReadFace(Store& store, std::string_view name);
std::string ReadFaceFile(Store& store, std::string_view name);
void WriteFace(Store& store, std::string_view name, int face);
void WriteFaceFile(Store& store, std::string_view name, std::string_view path);

// Writes the names of seats 1..5 as the last line-up.
void SaveLineup(Table& t);
// Adds the finished series to the record of every seat: one more series, plus its total.
void AddSeriesResult(Table& t);

}  // namespace dw
