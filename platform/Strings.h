// A list of texts, as held by list boxes, combo boxes and memos.
#pragma once

#include <QStringList>
#include <functional>

#include "platform/Types.h"

// One change of a list: an item set, inserted or deleted at Index, or the whole list
// replaced (cleared, assigned or given a new text).
struct TStringsChange {
  enum Kind { Set, Insert, Delete, Reset };
  Kind kind = Reset;
  int index = -1;
};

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
  // Runs after every change of the list.
  std::function<void()> OnChange;
  // Runs after every change with what changed, before OnChange: lets a control that
  // shows the list follow it item by item instead of rebuilding it.
  std::function<void(const TStringsChange&)> OnItemChange;

 private:
  void Changed(TStringsChange::Kind kind, int index = -1);
  QStringList list_;
};

using TStringList = TStrings;
