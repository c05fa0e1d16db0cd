/*
 * Turns the bytes of a settings file into sections of key and value texts, and back. Parse cuts
 * the bytes into lines, SplitLine finds the '=' and the end of the value, and the unescaping
 * functions produce the texts that Contents::Set stores. Serialize takes the reverse path through
 * EscapedKey and EscapedValue. Damage is only noted in a flag, and reading goes on with the next
 * line. The two directions rely on each other's rules, so a change to one side needs a matching
 * change on the other.
 */
#include "ui/ini_file.h"

#include <QByteArrayView>
#include <QStringDecoder>
#include <QStringList>
#include <algorithm>

#include "core/text.h"

namespace dw::ini {

namespace {

constexpr char HexDigits[] = "0123456789ABCDEF";

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

QByteArrayView Trimmed(QByteArrayView v) {
  while (!v.isEmpty() && IsSpace(v.front())) v = v.sliced(1);
  while (!v.isEmpty() && IsSpace(v.back())) v.chop(1);
  return v;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A surrogate or a code above 0x10ffff becomes U+FFFD and sets damaged. The flag is never cleared
// here, so one flag can gather the result of several calls.
void AppendCodePoint(QString& out, char32_t code, bool& damaged) {
  if (code <= 0xffff && !QChar::isSurrogate(code)) {
    out += QChar(static_cast<char16_t>(code));
  } else if (code <= 0x10ffff && !QChar::isSurrogate(code)) {
    out += QString::fromUcs4(&code, 1);
  } else {
    out += QChar::ReplacementCharacter;
    damaged = true;
  }
}

void AppendUtf8(QByteArray& out, char32_t code) {
  std::string bytes;
  // The dw:: is needed, as the plain name would find this function instead of the one that takes a
  // std::string.
  dw::AppendUtf8(bytes, code);
  out.append(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// A value as the INI format writes it: optional quotes, C escapes, commas between the items of a
// list, a ';' outside quotes starting a comment. The text of a list is its items joined by ", ".
struct Value {
  QString text;
  bool damaged = false;
  bool unreadable = false;  // a stored object, not a text: the key reads as missing
};

Value UnescapedValue(QByteArrayView str) {
  Value v;
  QStringList items;
  QString current;
  bool isList = false, inQuotes = false, quoted = false;
  // Trailing blanks are cut only down to this length of current. In `a\x20 ` the escape raises it
  // to 2, so the plain space goes and the escaped one stays.
  qsizetype chopLimit = 0;
  qsizetype i = 0;
  const qsizetype n = str.size();
  auto skipSpaces = [&] {
    while (i < n && IsSpace(str[i])) ++i;
  };
  auto chopTrailingSpaces = [&] {
    qsizetype end = current.size();
    while (end > chopLimit && (current[end - 1] == u' ' || current[end - 1] == u'\t')) --end;
    current.truncate(end);
  };
  skipSpaces();
  chopLimit = current.size();
  while (i < n) {
    const char c = str[i];
    if (c == '\\') {
      ++i;
      if (i >= n) break;
      const char e = str[i++];
      switch (e) {
        case 'a': current += u'\a'; continue;
        case 'b': current += u'\b'; continue;
        case 'f': current += u'\f'; continue;
        case 'n': current += u'\n'; continue;
        case 'r': current += u'\r'; continue;
        case 't': current += u'\t'; continue;
        case 'v': current += u'\v'; continue;
        case '"': current += u'"'; continue;
        case '?': current += u'?'; continue;
        case '\'': current += u'\''; continue;
        case '\\': current += u'\\'; continue;
        default: break;
      }
      if (e == 'x' && i < n && HexValue(str[i]) >= 0) {
        char32_t code = 0;
        while (i < n && HexValue(str[i]) >= 0) {
          // The code stops growing once it is past 0x10ffff, while its digits are still consumed.
          // The largest value it can reach is 0x10ffff * 16 + 15 = 0x10fffff, which fits in 32
          // bits and which AppendCodePoint then rejects.
          if (code <= 0x10ffff) code = code * 16 + static_cast<char32_t>(HexValue(str[i]));
          ++i;
        }
        AppendCodePoint(current, code, v.damaged);
      } else if (e >= '0' && e <= '7') {
        // For "\101" the code is 1, then 1 * 8 + 0 = 8, then 8 * 8 + 1 = 65, the letter A.
        char32_t code = static_cast<char32_t>(e - '0');
        while (i < n && str[i] >= '0' && str[i] <= '7') {
          if (code <= 0x10ffff) code = code * 8 + static_cast<char32_t>(str[i] - '0');
          ++i;
        }
        AppendCodePoint(current, code, v.damaged);
      }
      // Any other escaped character is skipped, as the format does.
      chopLimit = current.size();
      continue;
    }
    if (c == '"') {
      ++i;
      quoted = true;
      inQuotes = !inQuotes;
      if (!inQuotes) {
        skipSpaces();
        chopLimit = current.size();
      }
      continue;
    }
    if (c == ',' && !inQuotes) {
      if (!quoted) chopTrailingSpaces();
      isList = true;
      items.append(current);
      current.clear();
      quoted = false;
      ++i;
      skipSpaces();
      chopLimit = 0;
      continue;
    }
    // Starting at i + 1 takes a comma inside quotes as text and makes the loop move on each time.
    // The run ends only at ASCII bytes, which never occur inside a UTF-8 sequence, so no character
    // is torn apart.
    qsizetype j = i + 1;
    while (j < n && str[j] != '\\' && str[j] != '"' && str[j] != ',') ++j;
    current += QString::fromUtf8(str.sliced(i, j - i));
    i = j;
  }
  if (!quoted) chopTrailingSpaces();
  if (inQuotes) v.damaged = true;
  // A value of a stored type other than text cannot be the store's own; "@@" stands for "@".
  auto asText = [&v](QString item) {
    if (!item.startsWith(u'@')) return item;
    if (item.startsWith(u"@@")) return item.mid(1);
    // The prefix has 8 characters and the closing bracket 1: "@String(ab)" has 11, so mid(8, 2)
    // gives "ab".
    if (item.startsWith(u"@String(") && item.endsWith(u')')) return item.mid(8, item.size() - 9);
    if (item.startsWith(u"@ByteArray(") && item.endsWith(u')')) return item.mid(11, item.size() - 12);
    v.damaged = true;
    return QString();
  };
  if (isList) {
    items.append(current);
    for (QString& item : items) item = asText(item);
    v.text = items.join(u", ");
  } else {
    v.text = asText(current);
    // Only a stored object standing alone makes the key unreadable; in a list it becomes an empty
    // item and the other items are kept.
    v.unreadable = v.damaged && current.startsWith(u'@');
  }
  return v;
}

// Where a key's value ends: the end of the line, or a ';' outside quotes. Also finds the first '='
// outside quotes.
struct LineParts {
  qsizetype equals = -1;
  qsizetype end = 0;
};

LineParts SplitLine(QByteArrayView line) {
  LineParts p;
  p.end = line.size();
  bool inQuotes = false;
  for (qsizetype i = 0; i < line.size(); ++i) {
    const char c = line[i];
    // The byte after a backslash is passed over, so `\"` does not open or close quotes and `\;`
    // does not start a comment.
    if (c == '\\') {
      ++i;
    } else if (c == '"') {
      inQuotes = !inQuotes;
    } else if (c == '=' && !inQuotes && p.equals < 0) {
      p.equals = i;
    } else if (c == ';' && !inQuotes) {
      p.end = i;
      break;
    }
  }
  return p;
}

QString SectionName(QByteArrayView text) {
  if (text.compare("general", Qt::CaseInsensitive) == 0) return {};
  // Undoes the '%' that Serialize puts before such a name: "%General" reads as the section
  // "General", its letter case kept.
  if (text.compare("%general", Qt::CaseInsensitive) == 0) return QString::fromLatin1(text.sliced(1));
  return UnescapedKey(text.toByteArray());
}

}  // namespace

// The pointer leads into the stored entry, so it must not be kept across a Set or Remove. Null
// means the key is absent, which is not the same as an empty value.
const QString* Contents::Find(const QString& section, const QString& key) const {
  for (const Section& s : sections) {
    if (s.name != section) continue;
    for (const Entry& e : s.entries)
      if (e.key == key) return &e.value;
  }
  return nullptr;
}

// Keeps names unique as long as sections are added through here. A key read twice keeps its first
// place and takes the last value, and a section that appears twice in a file is merged into one.
void Contents::Set(const QString& section, const QString& key, const QString& value) {
  auto s = std::find_if(sections.begin(), sections.end(), [&](const Section& x) { return x.name == section; });
  if (s == sections.end()) {
    sections.push_back({section, {}});
    // push_back may move the vector's storage, so the iterator is taken again.
    s = sections.end() - 1;
  }
  for (Entry& e : s->entries) {
    if (e.key == key) {
      e.value = value;
      return;
    }
  }
  s->entries.push_back({key, value});
}

void Contents::Remove(const QString& section) {
  std::erase_if(sections, [&](const Section& s) { return s.name == section; });
}

Parsed Parse(const QByteArray& bytes) {
  Parsed out;
  QByteArrayView data(bytes);
  if (data.startsWith("\xef\xbb\xbf")) data = data.sliced(3);
  {
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The decoded text serves only this check; the parsing below works on the bytes.
    const QString decoded = utf8.decode(data);
    if (utf8.hasError() || data.contains('\0')) out.damaged = true;
  }
  QString section;
  qsizetype pos = 0;
  while (pos < data.size()) {
    // "\r\n" ends the line at the '\r' and leaves an empty line before the '\n', which is skipped
    // below.
    qsizetype end = pos;
    while (end < data.size() && data[end] != '\n' && data[end] != '\r') ++end;
    QByteArrayView line = data.sliced(pos, end - pos);
    pos = end + 1;
    while (!line.isEmpty() && IsSpace(line.front())) line = line.sliced(1);
    if (line.isEmpty() || line.front() == ';') continue;
    if (line.front() == '[') {
      const qsizetype close = line.indexOf(']');
      if (close < 0) {
        out.damaged = true;
        // Without a ']' the whole rest of the line is the name, so the keys that follow do not
        // fall into the previous section.
        section = SectionName(Trimmed(line.sliced(1)));
      } else {
        section = SectionName(Trimmed(line.sliced(1, close - 1)));
        const QByteArrayView rest = Trimmed(line.sliced(close + 1));
        if (!rest.isEmpty() && rest.front() != ';') out.damaged = true;
      }
      continue;
    }
    const LineParts parts = SplitLine(line);
    if (parts.equals < 0 || parts.equals > parts.end) {
      out.damaged = true;
      continue;
    }
    const QByteArrayView keyText = Trimmed(line.first(parts.equals));
    if (keyText.isEmpty()) {
      out.damaged = true;
      continue;
    }
    // In "a=1;x" equals is 1 and end is 3, so the value is the single byte at index 2.
    const Value value = UnescapedValue(line.sliced(parts.equals + 1, parts.end - parts.equals - 1));
    if (value.damaged) out.damaged = true;
    if (value.unreadable) continue;
    out.contents.Set(section, UnescapedKey(keyText.toByteArray()), value.text);
  }
  return out;
}

QByteArray Serialize(const Contents& contents) {
  QByteArray out;
  auto write = [&out](const Section& s) {
    if (s.entries.empty()) return;
    if (!out.isEmpty()) out += '\n';
    if (s.name.isEmpty()) {
      out += "[General]\n";
    } else {
      // A '%' in the name itself comes out as %25, so it cannot be confused with the mark added
      // below.
      const QByteArray name = EscapedKey(s.name);
      // A section called "General" is written so that it does not read as the keys of no section.
      out += (name.compare("general", Qt::CaseInsensitive) == 0 ? "[%" : "[") + name + "]\n";
    }
    for (const Entry& e : s.entries) out += EscapedKey(e.key) + '=' + EscapedValue(e.value) + '\n';
  };
  for (const Section& s : contents.sections)
    if (s.name.isEmpty()) write(s);
  for (const Section& s : contents.sections)
    if (!s.name.isEmpty()) write(s);
  return out;
}

// Works on UTF-16 units: U+00E9 becomes %E9, U+3042 becomes %U3042, and a character beyond U+FFFF
// becomes two %U groups, which UnescapedKey puts side by side again.
QByteArray EscapedKey(const QString& key) {
  QByteArray out;
  out.reserve(key.size() * 3 / 2);
  for (QChar qc : key) {
    char16_t c = qc.unicode();
    if (c == '/') {
      out += '\\';
    } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.') {
      out += static_cast<char>(c);
    } else if (c <= 0xff) {
      out += '%';
      out += HexDigits[c / 16];
      out += HexDigits[c % 16];
    } else {
      out += "%U";
      char digits[4];
      for (int d = 3; d >= 0; --d) {
        digits[d] = HexDigits[c % 16];
        c = static_cast<char16_t>(c >> 4);
      }
      out.append(digits, 4);
    }
  }
  return out;
}

QString UnescapedKey(const QByteArray& text) {
  const QString decoded = QString::fromUtf8(text);
  QString out;
  out.reserve(decoded.size());
  qsizetype i = 0;
  const qsizetype n = decoded.size();
  while (i < n) {
    const QChar c = decoded[i];
    if (c == u'\\') {
      out += u'/';
      ++i;
      continue;
    }
    if (c != u'%' || i == n - 1) {
      out += c;
      ++i;
      continue;
    }
    qsizetype first = i + 1;
    int digits = 2;
    if (decoded[first] == u'U') {
      ++first;
      digits = 4;
    }
    bool ok = first + digits <= n;
    ushort code = 0;
    if (ok) code = QStringView(decoded).sliced(first, digits).toUShort(&ok, 16);
    // A group that is cut short or not hexadecimal keeps its '%' as a plain character, and reading
    // goes on right after it: "%zz" stays "%zz".
    if (!ok) {
      out += u'%';
      ++i;
      continue;
    }
    out += QChar(code);
    i = first + digits;
  }
  return out;
}

QByteArray EscapedValue(const QString& value) {
  // As QSettings writes a text: "@String(...)" around one with a nul character, "@" doubled at the start.
  QString text = value;
  if (value.contains(QChar::Null)) text = QStringLiteral("@String(") + value + u')';
  else if (value.startsWith(u'@')) text.prepend(u'@');
  QByteArray out;
  out.reserve(text.size() * 3 / 2);
  bool needsQuotes = false, escapeNextIfDigit = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    char32_t c = text[i].unicode();
    if (c == ';' || c == ',' || c == '=') needsQuotes = true;
    // The reader takes as many digits after \x or \0 as it finds, so a hex digit that follows is
    // escaped too. The flag stays set for the next character: U+0001 and "ab" become \x1\x61\x62.
    if (escapeNextIfDigit && c < 0x80 && HexValue(static_cast<char>(c)) >= 0) {
      out += "\\x" + QByteArray::number(static_cast<uint>(c), 16);
      continue;
    }
    escapeNextIfDigit = false;
    switch (c) {
      case '\0': out += "\\0"; escapeNextIfDigit = true; break;
      case '\a': out += "\\a"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\v': out += "\\v"; break;
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      default:
        if (c <= 0x1f) {
          out += "\\x" + QByteArray::number(static_cast<uint>(c), 16);
          escapeNextIfDigit = true;
        } else if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
          AppendUtf8(out, QChar::surrogateToUcs4(static_cast<char16_t>(c), text[i + 1].unicode()));
          ++i;
        } else {
          // Half a surrogate pair has no UTF-8 form, so it is written as U+FFFD and does not come
          // back as it was.
          AppendUtf8(out, QChar::isSurrogate(c) ? char32_t{0xfffd} : c);
        }
    }
  }
  // The reader strips blanks around an unquoted value, so a space at either end needs the quotes.
  if (needsQuotes || (!out.isEmpty() && (out.front() == ' ' || out.back() == ' '))) out = '"' + out + '"';
  return out;
}

}  // namespace dw::ini
