// The INI settings store: keys and values reach the file, and a second store on the
// same file (another run, or the program the values are shared with) sees them.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/Services.h"

namespace {

// Each test writes through one store and then opens a second on the same path while the first is
// still alive, so changes must be visible without waiting for the first to be destroyed.
// Backslashes in the key separate levels, and the tests check parents and children as well as the
// key itself. Every test has its own temporary directory, so no values carry over between them.
const String kHandoverKey = "SOFTWARE\\Zentova\\ztkey";

TEST(IniSettingsStore, ACreatedKeyIsInTheFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const String file = dir.filePath("settings.ini");
  auto store = MakeIniSettingsStore(file);
  EXPECT_FALSE(store->KeyExists(kHandoverKey));
  store->CreateKey(kHandoverKey);
  EXPECT_TRUE(store->KeyExists(kHandoverKey));
  // A key without any values must already be enough to bring the file into being.
  EXPECT_TRUE(QFile::exists(file));

  auto later = MakeIniSettingsStore(file);
  EXPECT_TRUE(later->KeyExists(kHandoverKey));
  EXPECT_TRUE(later->KeyExists("SOFTWARE\\Zentova")) << "a created key's parents exist";
  EXPECT_FALSE(later->KeyExists("SOFTWARE\\Zentova\\other"));
  EXPECT_FALSE(later->KeyExists("SOFTWARE\\Zentova\\ztkey\\deeper"));
  // Creating the key adds no values, and reading an absent one returns normally instead of
  // throwing.
  for (const char* name : {"kelpar1", "kelpar2", "kelpar3", "kelpar4"}) {
    EXPECT_FALSE(later->ValueExists(kHandoverKey, name)) << name;
    EXPECT_EQ(later->ReadString(kHandoverKey, name), "") << name;
  }
}

TEST(IniSettingsStore, ValuesOfACreatedKeyReadBackAndCreatingAgainKeepsThem) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const String file = dir.filePath("settings.ini");
  auto store = MakeIniSettingsStore(file);
  store->CreateKey(kHandoverKey);
  store->WriteString(kHandoverKey, "kelpar4", "/home/cnc/part 1.cad");
  store->WriteString(kHandoverKey, "kelpar3", "2");
  store->CreateKey(kHandoverKey);  // exists already

  auto later = MakeIniSettingsStore(file);
  // Creating the key through the second store must also leave the values written by the first
  // intact.
  later->CreateKey(kHandoverKey);
  EXPECT_EQ(later->ReadString(kHandoverKey, "kelpar4"), "/home/cnc/part 1.cad");
  EXPECT_EQ(later->ReadString(kHandoverKey, "kelpar3"), "2");
  EXPECT_FALSE(later->ValueExists(kHandoverKey, "kelpar1"));
}

// Several values written in one go reach the file together, next to those already there.
TEST(IniSettingsStore, ValuesWrittenTogetherAllReachTheFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const String file = dir.filePath("settings.ini");
  auto store = MakeIniSettingsStore(file);
  store->CreateKey(kHandoverKey);
  // This value is left out of the batch below, to show that writing several values does not
  // replace the whole key.
  store->WriteString(kHandoverKey, "kelpar4", "none");
  const String names[] = {"kelpar1", "kelpar2", "kelpar3"};
  const String values[] = {"12", "-3", "0x1c"};
  // Names and values are paired by index, so both arrays need the same length and order.
  store->WriteStrings(kHandoverKey, names, values);

  auto later = MakeIniSettingsStore(file);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(later->ReadString(kHandoverKey, names[i]), values[i]) << names[i].toStdString();
  EXPECT_EQ(later->ReadString(kHandoverKey, "kelpar4"), "none");
}

}  // namespace
