/*
 * Each edit changes list_ first and reports through Changed afterwards, so the handlers already
 * see the new contents. An edit refused for its index, or clearing an empty list, reports nothing.
 */
#include "platform/Strings.h"

void TStrings::Changed(TStringsChange::Kind kind, int index) {
  if (OnItemChange) OnItemChange(TStringsChange{kind, index});
  if (OnChange) OnChange();
}

void TStrings::SetStrings(int i, const String& s) {
  if (i < 0 || i >= Count()) return;
  list_[i] = s;
  Changed(TStringsChange::Set, i);
}

int TStrings::Add(const String& s) {
  list_.append(s);
  Changed(TStringsChange::Insert, Count() - 1);
  return Count() - 1;
}

void TStrings::Insert(int i, const String& s) {
  if (i < 0) i = 0;
  if (i > Count()) i = Count();
  list_.insert(i, s);
  Changed(TStringsChange::Insert, i);
}

void TStrings::Delete(int i) {
  if (i < 0 || i >= Count()) return;
  list_.removeAt(i);
  Changed(TStringsChange::Delete, i);
}

void TStrings::Clear() {
  if (list_.isEmpty()) return;
  list_.clear();
  Changed(TStringsChange::Reset);
}

String TStrings::Text() const {
  String t;
  for (const String& s : list_) t += s + "\r\n";
  return t;
}

void TStrings::SetText(const String& text) {
  String t = text;
  t.replace("\r\n", "\n");
  // A closing line break adds no item: "a\nb\n" splits into "a", "b" and an empty piece, which is
  // dropped below. An empty text thus gives an empty list.
  list_ = t.split('\n');
  if (!list_.isEmpty() && list_.last().isEmpty()) list_.removeLast();
  Changed(TStringsChange::Reset);
}

void TStrings::Assign(const TStrings& other) {
  list_ = other.list_;
  Changed(TStringsChange::Reset);
}
