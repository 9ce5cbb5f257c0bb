// The state held by the main window: document counts, view, settings, command and step
// flags and the working values kept between events. Every subsystem reads and writes
// these members directly; each member's default is written here, once. The main window
// is this state (it derives from it), and MainState points at it while it exists.
#pragma once

#include <cstdint>

#include "platform/Graphics.h"
#include "platform/Types.h"
#include "model/DesignAttributes.h"
#include "model/Material.h"
#include "model/OffsetChainState.h"

// In the lathe kind the finish depth of cut holds the number of finish passes; left
// linked to the material (a depth, 0.4 cm) it stands for one pass, the one the contour of
// revolution then makes.
constexpr double LatheLinkedFinishPasses = 1.0;

// The last mouse position in client pixels and the one before.
struct MousePosition {
  int32_t x = 0;
  int32_t y = 0;
  int32_t prevx = 0;
  int32_t prevy = 0;
};

// The view the drawing is drawn at: zoom, view origin, scale, the work area (cm and
// pixels) and whether the status line takes its rows from the drawing area. The kept
// layer of the drawing compares it whole.
struct DrawingViewState {
  double zoom = 1.0;
  double vieworiginx = 0;
  double vieworiginy = 0;
  double pixelspercm = 20.0;
  int32_t workwidthpixels = 0;
  int32_t workheightpixels = 0;
  double workwidth = 58.7;
  double workheight = 38.4;
  bool statuslineshown = true;

  bool operator==(const DrawingViewState&) const = default;
};

// What the pens, figures, routing arrows and grid read besides the view and the stores:
// the display settings, the command and step flags and picked objects that change an
// object's pen, and the depth levels of the last drawing pass (cm, level 1 deepest). The
// kept layer of the drawing compares it whole: a state the drawing reads belongs here.
struct DrawingMarksState {
  // Display settings.
  double tracewidthcanvas = 1.0;
  bool showtoolwidth = true;
  bool displaypointcross = true;
  bool showroutarrows = false;
  int32_t arrowlength = 8;
  int32_t firstroutlocation = 3;
  bool showgrid = false;
  int32_t gridstep = 10;
  int32_t printcolor = 0;
  // The Duplicate option: the selection of a copy or mirror shows whether the originals stay.
  bool duplicate = true;
  // Command and step flags, and the objects they picked.
  bool rotateseg = false;
  bool mergesel = false;
  bool winchk = false;
  bool copysegsel = false;
  bool breaksegsel = false;
  bool mirrorsegsel = false;
  bool semiautoappended = false;
  int32_t mirrorobj = -1;
  int32_t breakobj = 0;
  int32_t infoobj = -1;
  // The depth levels of the last drawing pass.
  double depthlevels[5] = {0.4, 0.4, 0.4, 0.4, 0.4};
  uint8_t depthlevelfound[5] = {};

  bool operator==(const DrawingMarksState&) const = default;
};

struct ZentovaMainState : DrawingViewState, DrawingMarksState {
  // Document counts and undo bookkeeping.
  int32_t objnum = 0;
  int32_t tracecnt = 0;
  int32_t undoobjnum[10] = {};
  int32_t undotracecnt[10] = {};
  int32_t undolevel = 0;
  int32_t lastobjnum = 0;
  bool capacitywarned90 = false;
  bool capacitywarned95 = false;
  bool capacitywarned99 = false;
  // The counts kept with backupobjects and backuprouts while the open and merge
  // dialogs preview files in the live stores.
  int32_t backupobjnum = 0;
  int32_t backuptracecnt = 0;
  // The merge hand-over: the counts before the merged or inserted records were added,
  // and how many rout elements were put in front of the existing ones (-1 none).
  int32_t mergebaseobjnum = 0;
  int32_t mergebasetracecnt = 0;
  int32_t mergefrontrouts = -1;
  String projectpath;
  String programfolder;

  // Command flags: one per interactive command.
  bool drawline = false;
  bool drawcircle = false;
  bool drawarc = false;
  bool drawspline = false;
  bool eraseseg = false;
  bool drawpoint = false;
  bool copyseg = false;
  bool breakseg = false;
  bool mirrorseg = false;
  bool routprof = false;
  bool routprofsemiauto = false;
  bool scalesel = false;
  bool modify = false;
  bool objprop = false;
  bool eraserout = false;
  bool protrusion = false;
  bool offsetauto = false;
  bool shiftallsel = false;  // the Input Parameters window takes the origin offset
  bool zoomwin = false;
  bool savedcmdflags[24] = {};

  // Step flags and selection mode.
  bool winoriset = false;
  bool oriset = false;
  bool pt2set = false;
  bool pasteseg = false;
  bool inputrotenter = false;
  bool inputtransenter = false;
  bool snapon = false;
  bool nothingselectedshown = false;
  bool shiftlatch = false;

  // Pointer, pick and rubber-band state.
  int32_t nearobj = 0;
  int32_t neardist = 0;
  int32_t nearobjinclrout = 0;
  int32_t neardistinclrout = 1000000;
  int32_t pickobj = 0;
  // The object clicked for the contour of revolution.
  int32_t revpickedobj = -1;
  int32_t pickedobj = 0;
  int32_t orix = 0;
  int32_t oriy = 0;
  int32_t rubberendx = 0;
  int32_t rubberendy = 0;
  int32_t winorix = 0;
  int32_t winoriy = 0;
  int32_t anchorscrollx = 0;
  int32_t anchorscrolly = 0;
  double rubberradius = 0;
  int32_t chaincount = 0;
  MousePosition lastmousepos;
  int32_t basex = 0;
  int32_t basey = 0;
  int32_t clickx = 0;
  int32_t clicky = 0;
  int32_t targetx = 0;
  int32_t targety = 0;
  // The click machine's points of an arc, circle or parabola under construction
  // (machine units), the client pixel of the second point, and the tangent points of
  // the last snapped second line point.
  int32_t firstpointx = 0;
  int32_t firstpointy = 0;
  int32_t secondpointx = 0;
  int32_t secondpointy = 0;
  int32_t thirdpointx = 0;
  int32_t thirdpointy = 0;
  int32_t secondpixx = 0;
  int32_t secondpixy = 0;
  int32_t tangentx = 0;
  int32_t tangenty = 0;
  int32_t parabolatangentx = 0;
  int32_t parabolatangenty = 0;
  // The area tool: segments of the polygon being collected (0 none), its first object,
  // the first temporary chord, the running totals (cm², cm³) and the first of the three
  // slots of the global centroid mark (-1 none yet).
  int32_t areasegcount = 0;
  int32_t areafirstobj = 0;
  int32_t areatempstart = 0;
  double areatotal = 0;
  double areamomentx = 0;
  double areamomenty = 0;
  int32_t areamarkerobj = -1;
  bool mergedragging = false;
  bool copydragging = false;
  bool rotatedragging = false;
  // The editing commands: where the pending copies or merged objects have been moved so
  // far (machine units), the angles of a clicked rotation (degrees), the first pending
  // copy of a window copy or rotation, and the source of a one-object rotation.
  int32_t dragx = 0;
  int32_t dragy = 0;
  double previewangle = 0;
  double initialangle = 0;
  int32_t previewstart = 0;
  int32_t rotateobj = 0;

  // View and display.
  int32_t zoomlevels = 0;
  double prezoom[3] = {1.0, 0.0, 0.0};
  double paintedzoom = 1.0;
  double paintedoriginx = 0;
  double paintedoriginy = 0;
  int32_t scrollx = 0;
  int32_t scrolly = 0;
  int32_t paintedscrollx = 0;
  int32_t paintedscrolly = 0;
  bool scrollpending = false;
  bool fullrefresh = false;
  bool firstpaintpending = true;
  double cmperpixel = 0.05;
  double markerpoints[4] = {-1, -1, -1, -1};
  int32_t griddiv[2] = {};
  bool optionspanelshown = true;
  TColor savedpencolor = clRed;
  int32_t lastpenwidth = 7;
  String zoomwintiptext;
  String blanktip;

  // Rendering passes: erase the figure at the view of the last paint, draw it at the
  // current view.
  uint8_t erasepass = 1;
  uint8_t drawpass = 1;
  // The circle preview's record, kept by the mouse-move processing.
  ObjectRecord rubbercircle = blankrecord;
  // Prefixes of the cursor readout in the current language.
  String metricprefix = "METRIC [cm]: ";
  String imperialprefix = "IMPERIAL [inchs] : ";
  // Printing: the printer's canvas and page size in printer pixels while a document is
  // printed, the printer pixels of one screen pixel and the fit ratio of the page.
  TCanvas* printercanvas = nullptr;
  int32_t printerpagewidth = 0;
  int32_t printerpageheight = 0;
  int32_t printerpenwidth = 1;
  double fitratio = 1.0;
  double printerscreenratio = 0;
  // Set by Done of the page setup window; printing refuses until then.
  uint8_t pagesetdone = 0;

  // Deferred repaint after a box or dialog, and its count.
  bool refreshrequest = false;
  int32_t refreshcount = 0;

  // Snap settings; the kinds remembered while Nearest, Grid or Intersection is chosen
  // exclusively (center, midpoint, endpoint, vertex, tangent, point).
  bool snapnearest = false;
  bool snapcenter = true;
  bool snapgrid = false;
  bool snapmidpoint = true;
  bool snapendpoint = true;
  bool snapvertex = false;
  bool snaptangent = false;
  bool snappoint = false;
  bool snapintersection = false;
  bool savedsnapkinds[6] = {true, true, true, false, false, false};

  // Options, typed entries and repeat.
  bool keepout = false;
  bool smoothedges = true;
  bool tangent2pts = false;
  bool horizontalparabola = false;
  bool inputrot = true;
  bool inputtrans = false;
  bool workcustomsel = false;
  bool drillcustomsel = false;
  bool depthofcutsel = false;
  double paramfactor = 0;
  double workcustomx = 0;
  double workcustomy = 0;
  double drillcustom = 0;
  double depthofcutcustom = 0;
  double singlecutcustom = 0;
  double filletradius = 1.0;
  int32_t tapnumber = 0;
  bool redopasteseg = false;
  bool redopastewin = false;
  bool redorotate = false;
  bool redoprotrudeseg = false;
  bool redoprotrudewin = false;
  double redofactor = 80.0;
  double redotoolstep = 0.222;

  // Work area, units and language.
  bool usedefaultwidth = true;
  bool usedefaultheight = true;
  bool lefthanded = true;
  int32_t workspaceorigin = 0;
  int32_t language = 0;

  // Machining settings.
  double drilldiameter = 0.3175;
  int32_t toolwidthpixels = 7;
  double depthofcut = 0.4;
  double depthofsinglecut = 0.4;
  double materialsinglecut[4] = {MaterialSingleCutDefaults[0], MaterialSingleCutDefaults[1],
                                MaterialSingleCutDefaults[2], MaterialSingleCutDefaults[3]};
  double finishdepth = 0.4;
  double finishsinglecut = 0.4;
  bool singlecutlinked = true;
  bool depthofcutlinked = true;
  bool finishsinglecutlinked = true;
  bool finishdepthlinked = true;
  double clearance = 0;
  double continuousroutingtolerance = 0.5;
  double zholddistance = 0.15875;
  int32_t torchoffdwell = 0;
  int32_t torchondwell = 0;

  // G-code settings.
  double rapidrate = -1;
  double cuttingrate = -1;
  double downcutrate = -1;
  int32_t invertxy = 0;
  int32_t issuefeedrate = 0;
  int32_t issueg61g64 = 1;
  int32_t gcodeshortstyle = 0;
  int32_t toolzorigin = 0;
  bool issuelinenumber = true;
  int32_t spindlerpm = 600;
  bool feedsameline = false;
  int32_t gcodeextension = 0;
  bool peckdrilling = false;
  double ellipsedeltadegree = 5.0;
  int32_t parabolaexportdeltax = 100;

  // Display and print settings.
  int32_t wheelscroll = 10;
  bool printfilename = true;
  int32_t canvasdrawcolor = 0;
  int32_t canvasbackcolor = 0;
  bool printpointcross = false;
  double tracewidthpaper = 1.0;

  // Geometry tolerances.
  double splinedisctolerance = 0.001;
  double arcdisctolerance = 100000.0;
  double intersectmargin = 10.0;
  double pointpickmargin = 600.0;
  int32_t arcendtolerance = 10;

  // Cost estimate.
  int32_t costsetting = -1;
  double costplasticrate = 0.00222;
  double costaluminiumrate = 0.00908;
  double costwoodrate = 0.00305;
  double costpersecond = 0.03;
  double costtapsmall = 1.5;
  double costtapmedium = 2.0;
  double costtaplarge = 2.5;
  double costcolourfactor = 1.2;
  double costburgundyfactor = 2.0;
  double costsmoothedges = 2.5;
  double costfixedcharge = 10.0;
  double costspare = 2.5;
  double costworkwidth = 0;
  double costworkheight = 0;
  double costthickness = 0;
  int32_t costmaterialkind = 0;
  int32_t costcolour = 0;
  double machiningtime = 0;
  double projectcost = 0;
  String transmittiptext;

  // The stock of the job, and the G-code export's once-per-run depth warning.
  DesignAttributes currentdesign;
  bool depthwarningshown = false;

  // The newest rout element is highlighted until the next mouse press; the notices the
  // input commands show once per run.
  bool justrouted = false;
  bool ellipsestepshown = false;
  bool finishnoticeshown = false;
  bool routdirectionshown = false;

  // Working state of the offset and wizard tools; one-time notice flags.
  OffsetChainState offsetchain;
  // Routing, offsets and pockets by click: the TIP saved while "Please Wait ..." shows,
  // the long-operation notices shown once per run, the reference point of the next call
  // of the segment offset (machine units) and whether the offset side is decided.
  String savedtip;
  bool autoroutnoticeshown = false;
  bool semiautonoticeshown = false;
  double offsetrefx = 0;
  double offsetrefy = 0;
  bool offsetsideset = false;
  bool onceflags[5] = {};

  // What the automatic-offset command does on its next clicks, as the wizards set it:
  // -1 automatic offset, 0 to 13 the wizards' tools, 15 background picture placement.
  int32_t WizardToolCode = -1;
  // The TIP the pocket wizard's tab, drilling, tapping and threading tools first ask
  // with; ESC asks with it again.
  String wizardfirsttip;
  // The background picture: loaded and waiting for placement, placed and shown, and its
  // top-left corner in client pixels plus the scroll offsets at placement.
  uint8_t bkgbitmaploaded = 0;
  uint8_t bkgbitmapshown = 0;
  int32_t bkgbitmapx = 0;
  int32_t bkgbitmapy = 0;

  // The canvas the drawing is painted on: the main window's, set by the window.
  TCanvas* maincanvas = nullptr;

  ZentovaMainState() = default;
  ZentovaMainState(const ZentovaMainState&) = default;
  ZentovaMainState& operator=(const ZentovaMainState&) = default;
  virtual ~ZentovaMainState();

#include "model/MainStateMembers.inc"
};

// The main window's state while the window exists, else null.
extern ZentovaMainState* MainState;
