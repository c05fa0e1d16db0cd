/*
 * Counts and cuts UTF-8 texts by character. A byte of the form 10xxxxxx continues the character
 * before it, so counting the other bytes counts characters. Mid and Left turn character positions
 * into byte offsets through ByteOffset; InStr goes the other way through CharCount.
 */
#include "core/text.h"

namespace dw {

namespace {
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Byte offset of the character at 0-based index `chars`, or text.size() when past the end.
std::size_t ByteOffset(std::string_view text, std::size_t chars) {
  std::size_t i = 0;
  while (i < text.size() && chars > 0) {
    // Steps over the lead byte and its continuation bytes, to the start of the next character or
    // the end of the text.
    ++i;
    while (i < text.size() && IsContinuation(static_cast<unsigned char>(text[i]))) ++i;
    --chars;
  }
  return i;
}
}  // namespace

std::size_t CharCount(std::string_view text) {
  std::size_t n = 0;
  for (unsigned char c : text)
    if (!IsContinuation(c)) ++n;
  return n;
}

std::string Mid(std::string_view text, std::size_t from, std::size_t count) {
  if (from < 1) from = 1;
  const std::size_t begin = ByteOffset(text, from - 1);
  std::string_view rest = text.substr(begin);
  if (count == std::string_view::npos) return std::string(rest);
  // The count starts again at rest: for Mid("aéb", 2, 1) begin is 1, and one character of "éb" is
  // 2 bytes, giving "é".
  return std::string(rest.substr(0, ByteOffset(rest, count)));
}

std::string Left(std::string_view text, std::size_t count) { return Mid(text, 1, count); }

std::size_t InStr(std::string_view text, std::string_view what) {
  const std::size_t at = text.find(what);
  if (at == std::string_view::npos) return 0;
  return CharCount(text.substr(0, at)) + 1;
}

std::string_view RTrim(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

void AppendUtf8(std::string& out, char32_t code) {
  // U+00E9 takes two bytes: 0xc0 | 3 is 0xc3, and 0x80 | 0x29 is 0xa9.
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xc0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3f));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xe0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (code & 0x3f));
  } else {
    out += static_cast<char>(0xf0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3f));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (code & 0x3f));
  }
}

}  // namespace dw
