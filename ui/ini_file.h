// The settings file's text: INI sections of "key=value" lines, read and written with the escaping
// of Qt's INI settings format, so that a file written by QSettings reads back the same and the other
// way round.
//
// Only texts are kept. The reader takes any bytes: a line it cannot read, bytes that are not UTF-8,
// or a value of a stored type other than text (QSettings' "@Variant(...)" and the like) mark the file
// damaged and are left out; everything else reads as written. It never allocates more than a small
// multiple of the file's size.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace dw::ini {

struct Entry {
  QString key;
  QString value;
};

struct Section {
  QString name;  // "" for the keys before the first section and under [General]
  std::vector<Entry> entries;
};

struct Contents {
  std::vector<Section> sections;

  const QString* Find(const QString& section, const QString& key) const;
  void Set(const QString& section, const QString& key, const QString& value);
  void Remove(const QString& section);
};

struct Parsed {
  Contents contents;
  bool damaged = false;
};

Parsed Parse(const QByteArray& bytes);
QByteArray Serialize(const Contents& contents);

// The escaping of section and key names: letters, digits, '_', '-' and '.' stay, '/' is written as
// '\', any other character as %XX or %UXXXX.
QByteArray EscapedKey(const QString& key);
QString UnescapedKey(const QByteArray& text);
// A value as text: C escapes for control characters, quotes around it where needed, UTF-8.
QByteArray EscapedValue(const QString& value);

}  // namespace dw::ini
