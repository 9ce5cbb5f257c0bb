// The machinist's jobs on the milling and plasma kinds, driven through the main window's
// real handlers: menu items clicked, mouse moves and clicks in the drawing area, the entry
// windows with their buttons, file dialogs and message boxes answered by the fakes (a box
// the story did not script fails the test).
//
// A job is a table of steps. A step that changes the drawing pushes one undo level; the
// runner keeps the stores as they stood before it, and UndoBackThrough() steps Edit > Undo
// back through the job, checking that each undo gives back exactly what that step found.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "model/ObjectRecord.h"
#include "platform/Vcl.h"
#include "support/ClickScript.h"
#include "support/Rs274.h"

namespace sweep {
class Region;
}

namespace jobs {

// One step of the story.
struct Step {
  const char* what;           // what the user does, in the user's words
  std::function<void()> run;  // the handlers it drives
  bool undoable = false;      // a drawing command: exactly one undo level
  std::function<void()> check = nullptr;
};

// The drawing and the toolpath with their links, as a save would see them.
struct Stores {
  int32_t objnum = 0, tracecnt = 0;
  std::vector<ObjectRecord> objects, routs;
  std::vector<uint8_t> routed;
  std::vector<int32_t> routindex;
  static Stores Take();
};
// Equal records and links; the first difference as a message.
std::string Difference(const Stores& a, const Stores& b);

class JobTest : public ClickScriptTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The machine kind as the installation sets it at start-up (kind, torch).
  static void MachineKind(int code, bool torch);
  // A menu item clicked.
  static void Menu(TMenuItem* item);
  // A move to the machine point, then the left button there.
  static void ClickAt(double x, double y);
  // The answers of the next message boxes, in order.
  static void Answers(std::initializer_list<int> buttons);
  // The file dialogs' next answers, in order.
  static void Paths(std::initializer_list<String> paths);
  // Configuration > Configuration Panel, quick settings: hard plastic, stepper motors and
  // the RS274/NGC controller; with the torch, its on and off dwells typed (ms); APPLY, close.
  static void QuickSettingsRs274(const String& torchon = String(), const String& torchoff = String());
  // The quick settings above for the RS274/NGC controller, as the story's first step.
  static Step QuickSettingsStep();
  // The drawing as stored, each member at the depth of cut (or kept out of routing), in
  // place of what was drawn; Zoom > Extent.
  static Step DrawingStep(std::vector<ObjectRecord> members, bool keptout = false);
  // The Input Parameters window's two fields typed and Continue pressed.
  static void TypeParameters(const String& first, const String& second);
  // Wizard > Hole | Pocket | Tab: the wizard's page chosen, its values typed by fill,
  // Create.
  static void Wizard(TTabSheet* page, const std::function<void()>& fill = nullptr);
  // The threading page's values: the length, the distance above the contact point and
  // the depth (cm), the pitch (mm).
  static std::function<void()> ThreadValues(const char* length, const char* above, const char* depth,
                                            const char* pitch);
  // The Contour of Revolution page's values: the roughing depth, the finishing depth and
  // the clearance (cm), the number of finishing passes.
  static std::function<void()> RevolutionValues(const char* rough, const char* finish, const char* clearance,
                                                const char* passes);
  // Draw > Line, two typed points (the user's coordinates, cm), Continue.
  static Step Line(double x1, double y1, double x2, double y2);
  // Draw > Circle, Arc: a typed centre and radius (cm), Continue.
  static Step Circle(double xc, double yc, double r);
  // Draw > Circle, Arc: three typed points, start, middle and end (cm), Continue.
  static Step Arc(double x1, double y1, double xm, double ym, double x2, double y2);

  // The machine kind's export item (Machine > Export, or the lathe's), its OK boxes
  // answered: the rout script and the program written into the folder as name.rs and
  // name.nc.
  struct Exported {
    std::string script, program;
  };
  static Exported Export(TMenuItem* item, const String& folder, const String& name);
  // The milling program exported (Machine > Export into the folder as name.rs and
  // name.nc), run by LinuxCNC's interpreter and checked against the part: some moves, no
  // cut into the part (outsideprotected: the part lies outside its border, a pocket or an
  // inside offset), no rapid at depth. Where ZENTOVA_WRITTEN_PLOTS names a folder, the
  // moves are drawn over the part there as name.png. Returns the moves.
  static std::vector<CanonMove> ExportChecked(const String& folder, const std::string& name, const sweep::Region& part,
                                              bool outsideprotected);
  // The job exported, then File > Save As into the folder, File > New, File > Open of the
  // saved file: no message, the stores as they were saved, field by field with their
  // links, the script and the program exported again the same byte for byte, and the
  // program run by LinuxCNC's interpreter. Returns its moves.
  static std::vector<CanonMove> ExpectReopensAsSaved(TMenuItem* exportitem, const String& folder, const String& name);

  // Runs the steps in order. After each, every scripted box and path has been used.
  void Run(const std::vector<Step>& steps);
  // Edit > Undo once per undoable step run, last first, each giving back the stores
  // that step found; then once more, which changes nothing (the import or the empty
  // drawing is the floor of the ring).
  void UndoBackThrough();

 private:
  std::vector<std::pair<const char*, Stores>> before_;
  // What a machine kind shows and hides, as it stood before the job: the other tests of
  // this binary start from it.
  struct Shown;
  std::shared_ptr<Shown> shown_;
};

// Reads a whole file.
std::string ReadText(const String& path);

}  // namespace jobs
