// UTF-8 helpers: the game counts and slices texts by character, not by byte.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstring>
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

// A text put together on the stack: up to N bytes without an allocation, a longer one on the heap.
// For the messages the play loop shows every turn.
template <std::size_t N>
class ComposedText {
 public:
  ComposedText& operator+=(std::string_view part) {
    if (heap_.empty() && part.size() <= N - size_) {
      if (!part.empty()) std::memcpy(buffer_ + size_, part.data(), part.size());
      size_ += part.size();
    } else {
      if (heap_.empty()) heap_.assign(buffer_, size_);
      heap_ += part;
    }
    return *this;
  }
  std::string_view view() const { return heap_.empty() ? std::string_view(buffer_, size_) : std::string_view(heap_); }
  bool empty() const { return view().empty(); }

 private:
  char buffer_[N];
  std::size_t size_ = 0;
  std::string heap_;  // once the text outgrows the buffer
};

// A whole number in decimal as std::to_string writes it, kept on the stack; it reads as a
// string_view, to be added to a text.
class Decimal {
 public:
  explicit Decimal(long value) {
    size_ = static_cast<std::size_t>(std::to_chars(digits_, digits_ + sizeof digits_, value).ptr - digits_);
  }
  operator std::string_view() const { return {digits_, size_}; }

 private:
  char digits_[24];
  std::size_t size_ = 0;
};

// Appends the UTF-8 form of a Unicode code point.
void AppendUtf8(std::string& out, char32_t code);

}  // namespace dw
