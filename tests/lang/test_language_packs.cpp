// The French and Spanish message tables against the English one: the same entries, the
// same form (prompt prefix, quotes, caption wording, blanks, line breaks, access keys),
// Windows-1252 letters only, and one translation per English text, apart from the cases
// listed here.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "core/Globals.h"
#include "core/MessageTexts.h"
#include "lang/LanguagePack.h"
#include "model/MachineKind.h"
#include "model/Messages.h"

namespace {

struct Language {
  const char* name;
  void (*fill)(String*);
  const char* prefix;
  // Prompts whose quoting differs from the English form.
  std::set<int> openprompts;
  // Entries whose leading or trailing blanks differ from the English text.
  std::set<int> blanks;
  // Entries that keep the English text (letters and all).
  std::set<int> english;
  // Entries worded apart from the other entries of their English text (first: one of those
  // others, second: the entry apart), and the two of French 505 and 510.
  std::set<std::pair<int, int>> apart;
  // Messages written in the prompt form.
  std::set<int> promptmessages;
  // The caption of the warning boxes, and the captions worded otherwise.
  const char* caption;
  std::map<int, const char*> captions;
};

std::set<int> Range(int a, int b, std::set<int> s = {}) {
  for (int i = a; i <= b; ++i) s.insert(i);
  return s;
}

const Language& French() {
  static const Language l{
      "French",
      FillFrenchMessageTable,
      "CONSEIL : '",
      {},
      {313, 353, 396, 437},
      Range(532, 562, Range(512, 518, {328, 330, 331, 344, 346, 443, 447, 454, 458, 479, 481, 496, 497, 498, 499, 500,
                                       502, 503})),
      {{312, 338}, {379, 385}, {394, 396}, {505, 510}, {5, 186}},
      {175, 176},
      "      Attention !",
      {{176, "CONSEIL : 'Attention!'"}, {249, "      Attention!"}},
  };
  return l;
}

const Language& Spanish() {
  static const Language l{
      "Spanish",
      FillSpanishMessageTable,
      "CONSEJO : '",
      {57, 76, 81, 82, 122, 171, 172, 405, 407, 409},
      Range(417, 433, {76, 81, 435}),
      Range(532, 562, Range(504, 518, {326, 346, 443, 479, 495, 496, 497, 498, 499, 500, 502})),
      {{153, 73}, {78, 81}, {130, 82}, {153, 122}},
      {92},
      "Precaución!",
      {{176, " ¡Precaución!"}, {404, "¡Precaución!"}},
  };
  return l;
}

// The English caption of most warning boxes.
const String kWarning = QStringLiteral("      Warning !");

int Leading(const String& s) {
  int n = 0;
  while (n < s.size() && s[n] == ' ') ++n;
  return n;
}

int Trailing(const String& s) {
  int n = 0;
  while (n < s.size() && s[s.size() - 1 - n] == ' ') ++n;
  return n;
}

// Letters of the Windows-1252 set, without the typographic quotes.
bool Windows1252(const String& s) {
  static const QString extra = QString::fromUtf8("€‚ƒ„…†‡ˆ‰Š‹ŒŽ•–—˜™š›œžŸ");
  for (QChar c : s) {
    const ushort u = c.unicode();
    if (u == '\n' || (u >= 0x20 && u < 0x7F) || (u >= 0xA0 && u <= 0xFF) || extra.contains(c)) continue;
    return false;
  }
  return true;
}

class LanguagePacks : public ::testing::TestWithParam<const Language*> {
 protected:
  void SetUp() override {
    saved_ = {drillcaption, depthcaption, producttext};
    drillcaption = QStringLiteral("Drill Diameter");
    depthcaption = QStringLiteral("Depth of Cut and ");
    producttext = QStringLiteral("CAD-CAM");
    machinekind = 6;
    FillEnglishMessageTable(english_.data());
    GetParam()->fill(own_.data());
  }
  void TearDown() override {
    drillcaption = saved_[0];
    depthcaption = saved_[1];
    producttext = saved_[2];
    machinekind = 6;
  }
  std::vector<String> english_ = std::vector<String>(MessageTableSize);
  std::vector<String> own_ = std::vector<String>(MessageTableSize);
  std::vector<String> saved_;
};

TEST_P(LanguagePacks, AssignTheSameEntriesAsEnglish) {
  for (int32_t kind : {6, 16}) {
    machinekind = kind;
    std::vector<String> en(MessageTableSize), own(MessageTableSize);
    FillEnglishMessageTable(en.data());
    GetParam()->fill(own.data());
    for (int i = 0; i < MessageTableSize; ++i) {
      EXPECT_EQ(SetterAssignsEntry(i), !en[i].isEmpty()) << "English entry " << i;
      EXPECT_EQ(SetterAssignsEntry(i), !own[i].isEmpty()) << GetParam()->name << " entry " << i;
    }
  }
  for (int i : Range(272, 299, Range(563, 599, {377}))) EXPECT_FALSE(SetterAssignsEntry(i)) << i;
}

TEST_P(LanguagePacks, KeepTheFormOfTheEnglishTexts) {
  const Language& l = *GetParam();
  const String prefix = QString::fromUtf8(l.prefix);
  for (int i = 0; i <= 562; ++i) {
    if (!SetterAssignsEntry(i)) continue;
    const String& en = english_[i];
    const String& own = own_[i];
    SCOPED_TRACE(QString("%1 entry %2: \"%3\"").arg(l.name).arg(i).arg(own).toStdString());
    EXPECT_TRUE(Windows1252(own));
    if (l.english.count(i)) {
      EXPECT_EQ(own, en);
      continue;
    }
    EXPECT_NE(own, en);
    if (en.startsWith(QStringLiteral("TIP : '"))) {
      EXPECT_TRUE(own.startsWith(prefix) || l.openprompts.count(i));
      EXPECT_EQ(own.endsWith('\'') , !l.openprompts.count(i));
    } else {
      EXPECT_EQ(own.startsWith(prefix), l.promptmessages.count(i) == 1);
    }
    if (en == kWarning) {
      const auto other = l.captions.find(i);
      EXPECT_EQ(own, QString::fromUtf8(other == l.captions.end() ? l.caption : other->second));
    } else if (!l.blanks.count(i)) {
      EXPECT_EQ(Leading(own), Leading(en));
      EXPECT_EQ(Trailing(own), Trailing(en));
    }
    EXPECT_EQ(own.count('\n'), en.count('\n'));
    // French drops the access key of the custom depth caption.
    if (i != 465 || l.fill != FillFrenchMessageTable) {
      EXPECT_EQ(own.count('&'), en.count('&'));
    }
  }
}

// A language switch finds the shown prompt again by its text: entries that share an English
// text share one translation, and entries apart in English stay apart, except where the
// texts are given apart (the warning captions follow their own rule above).
TEST_P(LanguagePacks, TranslateEachEnglishTextOnce) {
  const Language& l = *GetParam();
  auto apart = [&](int i, int j) {
    for (const auto& [a, b] : l.apart) {
      if ((english_[a] == english_[i] && b == j) || (english_[a] == english_[j] && b == i)) return true;
    }
    return false;
  };
  for (int i = 0; i <= 560; ++i) {
    for (int j = i + 1; j <= 560; ++j) {
      if (!SetterAssignsEntry(i) || !SetterAssignsEntry(j)) continue;
      if (english_[i] == kWarning || english_[j] == kWarning) continue;
      if ((english_[i] == english_[j]) != (own_[i] == own_[j])) {
        EXPECT_TRUE(apart(i, j)) << l.name << " entries " << i << " and " << j << ": \"" << own_[i].toStdString()
                                 << "\" / \"" << own_[j].toStdString() << "\"";
      }
    }
  }
}

// The design-only kinds apply line widths where the others rout: an entry has a design
// wording in the language exactly where it has one in English.
TEST_P(LanguagePacks, WordTheDesignKindsAsEnglishDoes) {
  machinekind = 16;
  std::vector<String> en(MessageTableSize), own(MessageTableSize);
  FillEnglishMessageTable(en.data());
  GetParam()->fill(own.data());
  int worded = 0;
  for (int i = 0; i <= 562; ++i) {
    if (GetParam()->english.count(i)) continue;
    const bool english = en[i] != english_[i];
    EXPECT_EQ(own[i] != own_[i], english) << GetParam()->name << " entry " << i << ": \"" << own[i].toStdString()
                                          << "\"";
    if (english && own[i] != en[i]) ++worded;
    // What the design kinds do is not routing or machining.
    if (english) {
      for (const char* word : {"MACHIN", "achin", "TALLA", "Talla", "talla"})
        EXPECT_FALSE(own[i].contains(QString::fromUtf8(word))) << GetParam()->name << " entry " << i;
    }
  }
  EXPECT_GE(worded, 20) << "the design wordings are the language's own";
}

INSTANTIATE_TEST_SUITE_P(FrenchAndSpanish, LanguagePacks, ::testing::Values(&French(), &Spanish()),
                         [](const auto& info) { return std::string(info.param->name); });

}  // namespace
