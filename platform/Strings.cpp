#include "platform/Strings.h"

void TStrings::Changed() {
  if (OnChange) OnChange();
}

void TStrings::SetStrings(int i, const String& s) {
  if (i < 0 || i >= Count()) return;
  list_[i] = s;
  Changed();
}

int TStrings::Add(const String& s) {
  list_.append(s);
  Changed();
  return Count() - 1;
}

void TStrings::Insert(int i, const String& s) {
  if (i < 0) i = 0;
  if (i > Count()) i = Count();
  list_.insert(i, s);
  Changed();
}

void TStrings::Delete(int i) {
  if (i < 0 || i >= Count()) return;
  list_.removeAt(i);
  Changed();
}

void TStrings::Clear() {
  if (list_.isEmpty()) return;
  list_.clear();
  Changed();
}

String TStrings::Text() const {
  String t;
  for (const String& s : list_) t += s + "\r\n";
  return t;
}

void TStrings::SetText(const String& text) {
  String t = text;
  t.replace("\r\n", "\n");
  list_ = t.split('\n');
  if (!list_.isEmpty() && list_.last().isEmpty()) list_.removeLast();
  Changed();
}

void TStrings::Assign(const TStrings& other) {
  list_ = other.list_;
  Changed();
}
