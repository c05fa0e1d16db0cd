// UTF-8 helpers: the game counts and slices texts by character, not by byte.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace dw {

// Number of characters (code points) in a UTF-8 text; "\r" is one character.
std::size_t CharCount(std::string_view text);
// The characters from 1-based position `from`, at most `count` of them (VB's Mid).
std::string Mid(std::string_view text, std::size_t from, std::size_t count = std::string_view::npos);
std::string Left(std::string_view text, std::size_t count);
// 1-based position of the first occurrence of `what`, counted in characters; 0 when absent.
std::size_t InStr(std::string_view text, std::string_view what);
// Text without trailing blanks (ASCII spaces).
std::string_view RTrim(std::string_view text);

}  // namespace dw
