// A list of texts, as held by list boxes, combo boxes and memos.
#pragma once

#include <QStringList>
#include <functional>

#include "platform/Types.h"

class TStrings {
 public:
  int Count() const { return static_cast<int>(list_.size()); }
  String Strings(int i) const { return list_.value(i); }
  String operator[](int i) const { return list_.value(i); }
  void SetStrings(int i, const String& s);
  int Add(const String& s);
  void Insert(int i, const String& s);
  void Delete(int i);
  void Clear();
  int IndexOf(const String& s) const { return static_cast<int>(list_.indexOf(s)); }
  // All lines joined with CR LF line breaks, as memo texts are.
  String Text() const;
  void SetText(const String& text);
  void Assign(const TStrings& other);
  const QStringList& List() const { return list_; }
  std::function<void()> OnChange;

 private:
  void Changed();
  QStringList list_;
};

using TStringList = TStrings;
