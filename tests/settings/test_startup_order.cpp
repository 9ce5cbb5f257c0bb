// Start-up applies the installation's machine kind, reads "config.txt", and applies the
// kind again when the file turns the torch on, before the unit captions are written.
#include <QFile>
#include <QTemporaryDir>

#include "SettingsFixture.h"
#include "core/Globals.h"
#include "model/MachineKind.h"
#include "platform/Trace.h"
#include "settings/ConfigFile.h"

namespace {

class StartupOrderTest : public SettingsTest {};

TEST_F(StartupOrderTest, TheTorchOfTheSettingsFileGivesTheMillingKindItsPlasmaWords) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  torchmode = 1;
  const std::string text = ConfigFileText(f);
  torchmode = 0;
  {
    QFile file(dir.filePath("config.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
  }
  for (const char* name : {"axis_lefthand_topleft.bmp", "cost.txt"})
    QFile::copy(BuildProgramFolder() + "/" + name, dir.filePath(name));
  f->programfolder = dir.path();
  services().settings->WriteString(registrytitle, "MachineKind", "5");
  boxes().okBoxesAnswerThemselves = true;
  f->Initialize(f);
  services().settings->WriteString(registrytitle, "MachineKind", "");
  EXPECT_EQ(machinekind, 5);
  EXPECT_EQ(torchmode, 1);
  EXPECT_EQ(millingmode, 1);
  EXPECT_EQ(lathemode, 0);
  EXPECT_TRUE(tracedisabled);
  EXPECT_EQ(drillcaption, "Kerf Width");
  EXPECT_EQ(f->BiteDremel181->Caption(), "Kerf Width : 0.3175cm");
  EXPECT_FALSE(w->TabSheet2->TabVisible());
  EXPECT_FALSE(f->DepthofCut1->Visible());
  for (const RecordedBox& b : boxes().boxes) EXPECT_NE(b.text, "File config.txt not found.");
}

}  // namespace
