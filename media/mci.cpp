/*
 * Parses the text commands OPEN, CLOSE, STATUS and PLAY into a command record, ignoring the case
 * of keywords. The verb is split off first; OPEN is then taken apart from its end, the others by
 * counting their words. The verb is set only after the whole command has been checked, so a
 * refused one comes back with the verb of a fresh record. The pieces are views into the caller's
 * text until they are copied into the result.
 */
#include "media/mci.h"

#include <cctype>
#include <charconv>
#include <vector>

namespace dw {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// The cast matters because toupper is undefined for negative values, which the bytes of a
// non-ASCII file name can be where char is signed.
char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

bool SameWord(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Upper(a[i]) != Upper(b[i])) return false;
  return true;
}

std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && IsBlank(s[i])) ++i;
    const std::size_t start = i;
    while (i < s.size() && !IsBlank(s[i])) ++i;
    if (i > start) words.push_back(s.substr(start, i - start));
  }
  return words;
}

// Takes the last word off `s` when it is `keyword`, the blanks before it included.
bool TakeLastWord(std::string_view& s, std::string_view keyword) {
  const std::string_view t = Trim(s);
  if (t.size() < keyword.size() + 1) return false;
  const std::string_view tail = t.substr(t.size() - keyword.size());
  // The blank before the keyword is required, so "MYALIAS" does not count as ALIAS. On failure `s`
  // is left as it was, which lets ParseOpen go on to try something else.
  if (!SameWord(tail, keyword) || !IsBlank(t[t.size() - keyword.size() - 1])) return false;
  s = Trim(t.substr(0, t.size() - keyword.size()));
  return true;
}

std::string_view LastWord(std::string_view s) {
  const std::string_view t = Trim(s);
  std::size_t i = t.size();
  while (i > 0 && !IsBlank(t[i - 1])) --i;
  return t.substr(i);
}

MciCommand ParseOpen(std::string_view rest) {
  // OPEN <file> TYPE SEQUENCER ALIAS <alias>: read from the end, so that the file name may hold
  // blanks and even these keywords.
  MciCommand c;
  const std::string_view alias = LastWord(rest);
  std::string_view head = Trim(rest.substr(0, Trim(rest).size() - alias.size()));
  if (alias.empty() || !TakeLastWord(head, "ALIAS")) return c;
  if (TakeLastWord(head, "SEQUENCER")) {
    if (!TakeLastWord(head, "TYPE")) return c;
  } else {
    // Works on a copy, since `head` must still hold the full file name if no TYPE is found. With
    // "a.mid TYPE WAVEAUDIO" the last word is dropped, TYPE is found and the command is refused.
    std::string_view probe = Trim(head);
    probe.remove_suffix(LastWord(probe).size());
    if (TakeLastWord(probe, "TYPE")) return c;  // another device type is not ours
  }
  std::string_view file = Trim(head);
  // One enclosing pair of quotes is removed; a quote still left after that makes the name invalid.
  if (file.size() >= 2 && file.front() == '"' && file.back() == '"') file = file.substr(1, file.size() - 2);
  if (file.empty() || file.find('"') != std::string_view::npos) return c;
  c.verb = MciCommand::Verb::Open;
  c.alias = std::string(alias);
  c.file = std::string(file);
  return c;
}

}  // namespace

bool SameAlias(std::string_view a, std::string_view b) { return SameWord(a, b); }

MciCommand ParseMciCommand(std::string_view command) {
  MciCommand c;
  const std::string_view s = Trim(command);
  std::size_t verbEnd = 0;
  while (verbEnd < s.size() && !IsBlank(s[verbEnd])) ++verbEnd;
  const std::string_view verb = s.substr(0, verbEnd);
  const std::string_view rest = Trim(s.substr(verbEnd));
  if (SameWord(verb, "OPEN")) return ParseOpen(rest);

  const std::vector<std::string_view> w = Words(rest);
  // The word counts are exact, so an extra word refuses the command instead of being ignored.
  if (SameWord(verb, "CLOSE") && w.size() == 1) {
    c.verb = MciCommand::Verb::Close;
    c.alias = std::string(w[0]);
  } else if (SameWord(verb, "STATUS") && w.size() == 2 && SameWord(w[1], "MODE")) {
    c.verb = MciCommand::Verb::Status;
    c.alias = std::string(w[0]);
  } else if (SameWord(verb, "PLAY") && (w.size() == 1 || (w.size() == 3 && SameWord(w[1], "FROM")))) {
    long from = 0;
    if (w.size() == 3) {
      // The number must fill the whole word: "12x" stops early and an overflowing value sets `ec`.
      // A minus sign does parse, hence the separate test for negatives. PLAY without FROM keeps 0.
      const auto [end, ec] = std::from_chars(w[2].data(), w[2].data() + w[2].size(), from);
      if (ec != std::errc() || end != w[2].data() + w[2].size() || from < 0) return c;
    }
    c.verb = MciCommand::Verb::Play;
    c.alias = std::string(w[0]);
    c.from = from;
  }
  return c;
}

}  // namespace dw
