// English texts of the message table.
//
// The table is filled by the main window's constructor and again by the English language
// setter; both call FillEnglishMessageTable, so the two always hold the same texts. Texts
// that name the tool word, the depth word, the version or the edition title read those
// globals when the table is filled. Entries with two wordings depend on the machine kind:
// the machining kinds route objects, the design-only kinds (FirstDesignKind and above) apply line widths.
#include "core/MessageTexts.h"

#include "core/Globals.h"
#include "model/MachineKind.h"

// Placeholder contact data of whoever ships the program.
String MakerWebAddress() { return QStringLiteral("www.zentova.example"); }
// One of two contact values from which the longer contact texts are built. MakerContactLine and
// t[457] call it while a table is being filled, so a new number reaches t[167], t[457] and t[475]
// at the next fill; a table already filled keeps the old one.
String MakerTelephone() { return QStringLiteral("1-555-0100"); }
// Gives the contact as one line, web address first, with two spaces before the telephone label. It
// starts and ends without a space, so text put before it must bring its own: t[167] and t[475]
// both end their sentence with a blank for this reason.
String MakerContactLine() {
  return MakerWebAddress() + QStringLiteral("  Tel: ") + MakerTelephone();
}

// Reads both globals at the moment of the call and stores nothing. With versionstring "3.0" and
// editiontitle "CAD" the result is "Version:3.0 CAD"; there is no space after the colon. t[479]
// and t[532] both take their text from here, so within one fill they are equal.
String VersionLine() { return QStringLiteral("Version:") + versionstring + QStringLiteral(" ") + editiontitle; }

// Joins its four parts exactly as they are and adds no separators, so the caller's two texts must
// carry the spaces around producttext. For t[227], with producttext "CAD" and versionstring "3.0",
// the end of the line reads "CAD release 3.0". The edition title is not part of this text, unlike
// in VersionLine.
String VersionInformation(const String& prefix, const String& release) {
  return prefix + producttext + release + versionstring;
}

// Writes each text straight to its number. The pointer is neither tested for null nor bounded, so
// the caller must pass an array with room up to t[562], that is, at least 563 strings. A number
// that is not assigned here keeps what it held before. Texts are composed once, during the call: a
// later change of machinekind, drillcaption, depthcaption or the version globals shows only after
// another fill. Calling it again is harmless, since it just replaces the same entries.
void FillEnglishMessageTable(String* table) {
  // The pointer itself is constant, so t[n] means the same entry from the first assignment to the
  // last. The number is the contract with whoever reads the table: texts may be reworded freely,
  // but moving one to another number makes its readers show the wrong message.
  String* const t = table;
  // Taken once per fill, so that all entries with two wordings agree with each other. The test
  // relies on the order of the machine kinds: if FirstDesignKind had the value 3, kinds 0 to 2
  // would get the rout wording and 3 and above the line width wording. A new machining kind must
  // therefore be placed before FirstDesignKind.
  const bool machining = machinekind < FirstDesignKind;
  // Many prompts appear under several numbers with identical text; this one is also t[94] and
  // t[184]. Each number is assigned on its own, so a change of wording has to be repeated at each
  // of them, and a displayed text can't be traced back to a single number.
  t[0] = QStringLiteral("TIP : 'click to locate FIRST point of LINE'");
  t[1] = QStringLiteral("TIP : 'click to locate OTHER point of LINE'");
  t[2] = QStringLiteral("TIP : 'click to locate OTHER point of LINE'");
  // The numbers do not follow the order of the clicks: t[3], t[4] and t[5] ask for the second,
  // third and first point of an arc. The number for a drawing step therefore has to be looked up
  // and can't be worked out by adding the step to a base.
  t[3] = QStringLiteral("TIP : 'click to locate SECOND point of ARC'");
  t[4] = QStringLiteral("TIP : 'click to locate THIRD point of ARC'");
  t[5] = QStringLiteral("TIP : 'click to locate FIRST point of ARC'");
  t[6] = QStringLiteral("TIP : 'click to locate OTHER point of LINE'");
  t[7] = QStringLiteral("TIP : 'click to locate OTHER point of LINE'");
  t[8] = QStringLiteral("TIP : 'click to locate OTHER point of LINE'");
  // Begins a group of five: second circle point, circle center, then first, third and second arc
  // point. The same five texts in the same order return at t[14], t[19] and t[83], so the arc's
  // third point is t[12], t[17], t[22] and t[86].
  t[9] = QStringLiteral("TIP : 'click to locate SECOND point to define CIRCLE'");
  t[10] = QStringLiteral("TIP : 'click to locate CENTER of CIRCLE'");
  t[11] = QStringLiteral("TIP : 'click to locate FIRST point of ARC'");
  t[12] = QStringLiteral("TIP : 'click to locate THIRD point of ARC'");
  t[13] = QStringLiteral("TIP : 'click to locate SECOND point of ARC'");
  t[14] = QStringLiteral("TIP : 'click to locate SECOND point to define CIRCLE'");
  t[15] = QStringLiteral("TIP : 'click to locate CENTER of CIRCLE'");
  t[16] = QStringLiteral("TIP : 'click to locate FIRST point of ARC'");
  t[17] = QStringLiteral("TIP : 'click to locate THIRD point of ARC'");
  t[18] = QStringLiteral("TIP : 'click to locate SECOND point of ARC'");
  t[19] = QStringLiteral("TIP : 'click to locate SECOND point to define CIRCLE'");
  t[20] = QStringLiteral("TIP : 'click to locate CENTER of CIRCLE'");
  t[21] = QStringLiteral("TIP : 'click to locate FIRST point of ARC'");
  t[22] = QStringLiteral("TIP : 'click to locate THIRD point of ARC'");
  t[23] = QStringLiteral("TIP : 'click to locate SECOND point of ARC'");
  // Begins another group of five, repeated at t[29] and t[34]. The first two entries of a group
  // are the same; the third asks for an object that gives the tangent at the first endpoint, so it
  // is t[26], t[31] and t[36]. In each group the third point comes before the second.
  t[24] = QStringLiteral("TIP : 'click to locate FIRST point of PARABOLA'");
  t[25] = QStringLiteral("TIP : 'click to locate FIRST point of PARABOLA'");
  t[26] = QStringLiteral("TIP : 'click on OBJECT to define tangent of PARABOLA's FIRST endpoint'");
  t[27] = QStringLiteral("TIP : 'click to locate THIRD point of PARABOLA'");
  t[28] = QStringLiteral("TIP : 'click to locate SECOND point of PARABOLA'");
  t[29] = QStringLiteral("TIP : 'click to locate FIRST point of PARABOLA'");
  t[30] = QStringLiteral("TIP : 'click to locate FIRST point of PARABOLA'");
  t[31] = QStringLiteral("TIP : 'click on OBJECT to define tangent of PARABOLA's FIRST endpoint'");
  t[32] = QStringLiteral("TIP : 'click to locate THIRD point of PARABOLA'");
  t[33] = QStringLiteral("TIP : 'click to locate SECOND point of PARABOLA'");
  t[34] = QStringLiteral("TIP : 'click to locate FIRST point of PARABOLA'");
  t[35] = QStringLiteral("TIP : 'click to locate FIRST point of PARABOLA'");
  t[36] = QStringLiteral("TIP : 'click on OBJECT to define tangent of PARABOLA's FIRST endpoint'");
  t[37] = QStringLiteral("TIP : 'click to locate THIRD point of PARABOLA'");
  t[38] = QStringLiteral("TIP : 'click to locate SECOND point of PARABOLA'");
  t[39] = QStringLiteral("TIP : 'click to locate SECOND point to define CIRCLE'");
  t[40] = QStringLiteral("TIP : 'click to locate CENTER of CIRCLE'");
  // Translation has two forms of prompt: this one for typed x and y values, and t[42] for a start
  // point clicked in the drawing. The typed form is also held at t[75], t[150] and t[157].
  t[41] = QStringLiteral("TIP : 'Enter x and y TRANSLATION in Input Parameter Box'");
  t[42] = QStringLiteral("TIP : 'click to locate INITIAL TRANSLATION point for OBJECT'");
  t[43] = QStringLiteral("TIP : 'click to define FINAL location for MERGE OBJECT(s)'");
  t[44] = QStringLiteral("TIP : 'click location to PASTE WINDOW'");
  t[45] = QStringLiteral("TIP : 'click location to PASTE OBJECT'");
  t[46] = QStringLiteral("TIP : 'click on OBJECT to COPY'");
  t[47] = QStringLiteral("TIP : 'click on OBJECT to BREAK LINE'");
  t[48] = QStringLiteral("TIP : 'click on OBJECT to BREAK ARC'");
  t[49] = QStringLiteral("TIP : 'click on OBJECT to BREAK PARABOLA'");
  t[50] = QStringLiteral("TIP : 'click on OBJECT to BREAK PARABOLA'");
  t[51] = QStringLiteral("TIP : 'click on OBJECT to BREAK'");
  // This text fixes the sign for the user: a quarter turn clockwise is entered as 90, the same
  // turn counter clockwise as -90. That is the reverse of the usual mathematical direction, so the
  // code that applies the angle and this text must change together. t[55] carries the same
  // statement.
  t[52] = QStringLiteral("TIP : 'Enter rotation angle in degrees in Input Parameter Box [Clockwise +] [Counter Clockwise -]'");
  t[53] = QStringLiteral("TIP : 'click on LINE to ROTATE OBJECT'");
  t[54] = QStringLiteral("TIP : 'click on LINE to MIRROR OBJECT'");
  t[55] = QStringLiteral("TIP : 'Enter rotation angle in degrees in Input Parameter Box [Clockwise +] [Counter Clockwise -]'");
  t[56] = QStringLiteral("TIP : 'click on LINE to ROTATE WINDOW'");
  t[57] = QStringLiteral("TIP : 'click on LINE to MIRROR WINDOW'");
  t[58] = QStringLiteral("TIP : 'click to place FIRST point of ROTATE WINDOW'");
  t[59] = QStringLiteral("TIP : 'click to place FIRST point of MIRROR WINDOW'");
  t[60] = QStringLiteral("TIP : 'click on OBJECT to ROTATE'");
  t[61] = QStringLiteral("TIP : 'click on OBJECT to MIRROR'");
  t[62] = QStringLiteral("TIP : 'click to locate SECOND point of PARABOLA'");
  // A full message between prompts, without the TIP prefix or inner quotes; t[92] and t[167] are
  // others. The prefix is part of each text, so code can't treat this stretch of numbers as
  // prompts only, nor add the prefix itself.
  t[63] = QStringLiteral("Program must be restarted to send design again!");
  t[64] = QStringLiteral("TIP : 'click to locate THIRD point of PARABOLA'");
  t[65] = QStringLiteral("TIP : 'click to locate FIRST point of PARABOLA'");
  t[66] = QStringLiteral("TIP : 'click to place SECOND point to define COPY WINDOW'");
  t[67] = QStringLiteral("TIP : 'click to place SECOND point to define ERASE WINDOW'");
  t[68] = QStringLiteral("TIP : 'click to place SECOND point to define MIRROR WINDOW'");
  t[69] = QStringLiteral("TIP : 'click to place SECOND point to define ROTATE WINDOW'");
  // Second half of a two-click prompt whose first half is t[73]. Both choose their wording from
  // the same flag, so a user is not asked to start a rout window and then to finish a line width
  // window. QStringLiteral gives a QString in both branches, so the conditional has one type.
  t[70] = machining
            ? QStringLiteral("TIP : 'click to place SECOND point to define ROUT WINDOW'")
            : QStringLiteral("TIP : 'click to place SECOND point to define APPLY LINE WIDTH WINDOW'");
  t[71] = QStringLiteral("TIP : 'click to place SECOND point to define SCALE WINDOW'");
  t[72] = QStringLiteral("TIP : 'click to place FIRST point of  ERASE WINDOW'");
  // The same pair of wordings is repeated at t[122], t[137] and t[153]. A change to either branch
  // belongs in all four, or the prompt will vary with the number under which it was reached.
  t[73] = machining
            ? QStringLiteral("TIP : 'click to place FIRST point of ROUT WINDOW'")
            : QStringLiteral("TIP : 'click to place FIRST point of APPLY LINE WIDTH WINDOW'");
  t[74] = QStringLiteral("TIP : 'click to place FIRST point of  SCALE WINDOW'");
  t[75] = QStringLiteral("TIP : 'Enter x and y TRANSLATION in Input Parameter Box'");
  // The neutral prompt, also at t[81], t[91], t[121], t[156], t[162] and t[163]. The main window's
  // constructor writes the same words directly into StaticText4, because it sets that caption
  // before it fills the table; a new wording has to be made there too.
  t[76] = QStringLiteral("TIP : 'click to locate INITIAL TRANSLATION point for OBJECT(S)'");
  t[77] = QStringLiteral("TIP : 'click to place FIRST point of  COPY WINDOW'");
  t[78] = QStringLiteral("TIP : 'select a MENU Command'");
  t[79] = QStringLiteral("TIP : 'click to place SECOND point to define ZOOM WINDOW'");
  t[80] = QStringLiteral("TIP : 'click to place FIRST point of ZOOM WINDOW'");
  t[81] = QStringLiteral("TIP : 'select a MENU Command'");
  // The prompt for the objects after the first, repeated at t[130]. The one for the first object
  // is t[148] and t[154]. All four follow the machining flag, so a sequence of clicks keeps one
  // vocabulary.
  t[82] = machining
            ? QStringLiteral("TIP : 'click on next OBJECT to ROUT'")
            : QStringLiteral("TIP : 'click on next OBJECT to APPLY LINE WIDTH'");
  t[83] = QStringLiteral("TIP : 'click to locate SECOND point to define CIRCLE'");
  t[84] = QStringLiteral("TIP : 'click to locate CENTER of CIRCLE'");
  t[85] = QStringLiteral("TIP : 'click to locate FIRST point of ARC'");
  t[86] = QStringLiteral("TIP : 'click to locate THIRD point of ARC'");
  t[87] = QStringLiteral("TIP : 'click to locate SECOND point of ARC'");
  t[88] = QStringLiteral("TIP : 'click to locate FIRST point of PARABOLA'");
  t[89] = QStringLiteral("TIP : 'click to locate THIRD point of PARABOLA'");
  t[90] = QStringLiteral("TIP : 'click to locate SECOND point of PARABOLA'");
  t[91] = QStringLiteral("TIP : 'select a MENU Command'");
  t[92] = QStringLiteral("File Corrupted !");
  t[93] = QStringLiteral("TIP : 'move mouse to redraw contour!'");
  t[94] = QStringLiteral("TIP : 'click to locate FIRST point of LINE'");
  t[95] = QStringLiteral("TIP : 'click on OBJECT to COPY'");
  t[96] = QStringLiteral("TIP : 'click to place FIRST point of COPY WINDOW'");
  t[97] = QStringLiteral("TIP : 'click to place FIRST point of COPY WINDOW'");
  t[98] = QStringLiteral("TIP : 'click on OBJECT to ROTATE'");
  t[99] = QStringLiteral("TIP : 'click on OBJECT to MIRROR'");
  t[100] = QStringLiteral("TIP : 'click to place FIRST point of ROTATE WINDOW'");
  t[101] = QStringLiteral("TIP : 'click to place FIRST point of MIRROR WINDOW'");
  t[102] = QStringLiteral("TIP : 'click to place FIRST point of ROTATE WINDOW'");
  t[103] = QStringLiteral("TIP : 'click to place FIRST point of MIRROR WINDOW'");
  t[104] = QStringLiteral("TIP : 'click on OBJECT to BREAK'");
  t[105] = QStringLiteral("TIP : 'click on OBJECT to COPY'");
  t[106] = QStringLiteral("TIP : 'click to place FIRST point of COPY WINDOW'");
  t[107] = QStringLiteral("TIP : 'click to locate CENTER of CIRCLE'");
  t[108] = QStringLiteral("TIP : 'click to locate FIRST point of ARC'");
  t[109] = QStringLiteral("TIP : 'click to locate CENTER of CIRCLE'");
  t[110] = QStringLiteral("TIP : 'click to locate FIRST point of ARC'");
  t[111] = QStringLiteral("TIP : 'click to locate CENTER of CIRCLE'");
  t[112] = QStringLiteral("TIP : 'click to locate FIRST point of ARC'");
  t[113] = QStringLiteral("TIP : 'click to locate FIRST point of PARABOLA'");
  t[114] = QStringLiteral("TIP : 'click to locate FIRST point of PARABOLA'");
  t[115] = QStringLiteral("TIP : 'click to locate FIRST point of PARABOLA'");
  t[116] = QStringLiteral("TIP : 'click to locate FIRST point of ARC'");
  t[117] = QStringLiteral("TIP : 'click to locate FIRST point of ARC'");
  t[118] = QStringLiteral("TIP : 'click to locate CENTER of CIRCLE'");
  t[119] = QStringLiteral("TIP : 'click to locate FIRST point of PARABOLA'");
  t[120] = QStringLiteral("TIP : 'click to locate FIRST point of PARABOLA'");
  t[121] = QStringLiteral("TIP : 'select a MENU Command'");
  t[122] = machining
             ? QStringLiteral("TIP : 'click to place FIRST point of ROUT WINDOW'")
             : QStringLiteral("TIP : 'click to place FIRST point of APPLY LINE WIDTH WINDOW'");
  t[123] = QStringLiteral("TIP : 'click to place FIRST point of SCALE WINDOW'");
  t[124] = QStringLiteral("TIP : 'click to place FIRST point of ERASE WINDOW'");
  t[125] = QStringLiteral("TIP : 'click on OBJECT to ERASE'");
  t[126] = QStringLiteral("TIP : 'click on OBJECT to ERASE'");
  t[127] = QStringLiteral("TIP : 'click on OBJECT to COPY'");
  t[128] = QStringLiteral("TIP : 'click on OBJECT to MIRROR'");
  t[129] = QStringLiteral("TIP : 'click on OBJECT to ROTATE'");
  t[130] = machining
             ? QStringLiteral("TIP : 'click on next OBJECT to ROUT'")
             : QStringLiteral("TIP : 'click on next OBJECT to APPLY LINE WIDTH'");
  t[131] = QStringLiteral("TIP : 'click on OBJECT to SCALE'");
  t[132] = QStringLiteral("TIP : 'click on OBJECT to ROTATE'");
  t[133] = QStringLiteral("TIP : 'click on OBJECT to BREAK'");
  t[134] = QStringLiteral("TIP : 'click to place FIRST point of ERASE WINDOW'");
  t[135] = QStringLiteral("TIP : 'click to place FIRST point of COPY WINDOW'");
  t[136] = QStringLiteral("TIP : 'click to place FIRST point of  MIRROR WINDOW'");
  t[137] = machining
             ? QStringLiteral("TIP : 'click to place FIRST point of ROUT WINDOW'")
             : QStringLiteral("TIP : 'click to place FIRST point of APPLY LINE WIDTH WINDOW'");
  t[138] = QStringLiteral("TIP : 'click to place FIRST point of SCALE WINDOW'");
  t[139] = QStringLiteral("TIP : 'click to place FIRST point of  ROTATE WINDOW'");
  t[140] = QStringLiteral("TIP : 'click to place FIRST point of  ZOOM WINDOW'");
  t[141] = QStringLiteral("TIP : 'click to place FIRST point of COPY WINDOW'");
  t[142] = QStringLiteral("TIP : 'click on OBJECT to COPY'");
  t[143] = QStringLiteral("TIP : 'click to place FIRST point of  MIRROR WINDOW'");
  t[144] = QStringLiteral("TIP : 'click on OBJECT to MIRROR'");
  t[145] = QStringLiteral("TIP : 'click on OBJECT to BREAK'");
  t[146] = QStringLiteral("TIP : 'click to place FIRST point of ROTATE WINDOW'");
  t[147] = QStringLiteral("TIP : 'click on OBJECT to ROTATE'");
  t[148] = machining
             ? QStringLiteral("TIP : 'click on first OBJECT to ROUT'")
             : QStringLiteral("TIP : 'click on first OBJECT to APPLY LINE WIDTH'");
  t[149] = QStringLiteral("TIP : 'Enter x and y Work dimensions in Input Parameter Box'");
  t[150] = QStringLiteral("TIP : 'Enter x and y TRANSLATION in Input Parameter Box'");
  t[151] = QStringLiteral("TIP : 'click to define INITIAL location for MERGE objects'");
  // The tool word is set between two fragments, and the closing quote comes with the second. With
  // drillcaption "Drill" the entry reads TIP : 'Input Drill size'. The word is copied into the
  // text, so giving drillcaption a new value later leaves this entry as it was until the next
  // fill.
  t[152] = QStringLiteral("TIP : 'Input ") + drillcaption + QStringLiteral(" size'");
  t[153] = machining
             ? QStringLiteral("TIP : 'click to place FIRST point of ROUT WINDOW'")
             : QStringLiteral("TIP : 'click to place FIRST point of APPLY LINE WIDTH WINDOW'");
  t[154] = machining
             ? QStringLiteral("TIP : 'click on first OBJECT to ROUT'")
             : QStringLiteral("TIP : 'click on first OBJECT to APPLY LINE WIDTH'");
  // The factor is a percentage of the present size, not a multiplier: 200.0 doubles, 100.0 leaves
  // the size as it is and 50.0 halves it. The example uses a decimal point, which is the form the
  // program's number routines read in any locale.
  t[155] = QStringLiteral("TIP : 'Enter Scale Factor (%) in Input Parameter Box (example : Enter 200.0 to double the size)'");
  t[156] = QStringLiteral("TIP : 'select a MENU Command'");
  t[157] = QStringLiteral("TIP : 'Enter x and y TRANSLATION in Input Parameter Box'");
  t[158] = QStringLiteral("TIP : 'click point that's tangent to PARABOLA'S FIRST endpoint'");
  t[159] = QStringLiteral("TIP : 'click to locate THIRD point of PARABOLA'");
  t[160] = QStringLiteral("TIP : 'click to define  FIRST point of SCALE WINDOW'");
  t[161] = QStringLiteral("TIP : 'click on OBJECT to SCALE'");
  t[162] = QStringLiteral("TIP : 'select a MENU Command'");
  t[163] = QStringLiteral("TIP : 'select a MENU Command'");
  t[164] = QStringLiteral("TIP : 'click to locate ORIGIN of ROTATION'");
  t[165] = QStringLiteral("TIP : 'click to place FIRST point of ROTATE WINDOW'");
  t[166] = QStringLiteral("TIP : 'click on OBJECT to ROTATE'");
  // The blank after the exclamation mark is needed, because the contact line that follows starts
  // directly with the address.
  t[167] = QStringLiteral("Please contact us first to ensure your custom drill size is available! ") +
           MakerContactLine();
  t[168] = QStringLiteral("TIP : 'click to place FIRST point of COPY WINDOW'");
  t[169] = QStringLiteral("TIP : 'click on OBJECT to COPY'");
  t[170] = machining
             ? QStringLiteral("TIP : 'click on OBJECT to ERASE ROUT'")
             : QStringLiteral("TIP : 'click on OBJECT to ERASE LINE WIDTH'");
  t[171] = QStringLiteral("TIP : 'click to place FIRST point of  WINDOW to MODIFY ATTRIBUTES'");
  t[172] = QStringLiteral("TIP : 'click to place SECOND point to define WINDOW to MODIFY ATTRIBUTES'");
  // First and second click of the window that removes a rout or an applied width; t[174] is the
  // second. The single-object prompts for the same action are t[170] for the first object and
  // t[189] for the next ones. All of them follow the machining flag.
  t[173] = machining
             ? QStringLiteral("TIP : 'click to place FIRST point of  WINDOW to ERASE ROUT'")
             : QStringLiteral("TIP : 'click to place FIRST point of  WINDOW to ERASE LINE WIDTH'");
  t[174] = machining
             ? QStringLiteral("TIP : 'click to place SECOND point to define WINDOW to ERASE ROUT'")
             : QStringLiteral("TIP : 'click to place SECOND point to define WINDOW to ERASE LINE WIDTH'");
  // From here a message is often followed by its box title under the next number, here t[176]. A
  // message moved to a new number needs its title moved with it. The leading blanks in the title
  // are part of the text.
  t[175] = QStringLiteral("Work dimensions outside limits or Entry Invalid.");
  t[176] = QStringLiteral("      Warning !");
  // Names the first of two print styles; t[178] is the other. t[365] and t[368] hold the same
  // names with a colon as headings for the explanations, so a renamed style has to be changed in
  // both places.
  t[177] = QStringLiteral("Real Dimensions");
  t[178] = QStringLiteral("Fit to Page");
  t[179] = QStringLiteral("Setup printer in File->Print Setup first");
  t[180] = QStringLiteral("TIP : 'click to place FIRST point  of  ROTATE WINDOW'");
  t[181] = QStringLiteral("TIP : 'click on OBJECT to ROTATE'");
  t[182] = QStringLiteral("TIP : 'click to CREATE POINT'");
  t[183] = QStringLiteral("TIP : 'click on OBJECT to MODIFY ATTRIBUTES'");
  t[184] = QStringLiteral("TIP : 'click to locate FIRST point of LINE'");
  t[185] = QStringLiteral("TIP : 'no object selected! Click on OBJECT to MODIFY ATTRIBUTES'");
  t[186] = QStringLiteral("TIP : 'click to locate FIRST point of ARC'");
  t[187] = QStringLiteral("TIP : 'click to locate CENTER point of CIRCLE'");
  t[188] = QStringLiteral("TIP : 'click on NEXT OBJECT to MODIFY ATTRIBUTES'");
  t[189] = machining
             ? QStringLiteral("TIP : 'click on NEXT OBJECT to REMOVE ROUT'")
             : QStringLiteral("TIP : 'click on NEXT OBJECT to REMOVE LINE WIDTH'");
  // Three equal pairs of message and title start here, at t[192], t[194] and t[196]. In this
  // stretch the message has the even number and the title the odd one, but t[175] and t[176] show
  // that this is no rule for the whole table.
  t[190] = QStringLiteral("TIP : 'click to locate FIRST point of PARABOLA'");
  t[191] = QStringLiteral("TIP : 'Input DEPTH of CUT'");
  t[192] = QStringLiteral("Invalid parabola tangent or points.");
  t[193] = QStringLiteral("      Warning !");
  t[194] = QStringLiteral("Invalid parabola tangent or points.");
  t[195] = QStringLiteral("      Warning !");
  t[196] = QStringLiteral("Invalid parabola tangent or points.");
  t[197] = QStringLiteral("      Warning !");
  // In this pair and the next, the first entry holds the remedy and the second the reason, where
  // the neighbouring pairs have a plain warning title. Here t[199] speaks of a horizontal parabola
  // and t[201] of one that is already rotated; the remedy in t[198] and t[200] is the same.
  t[198] = QStringLiteral("Solution : draw a vertical parabola then apply rotate !");
  t[199] = QStringLiteral("A horizontal parabola can't be rotated.");
  t[200] = QStringLiteral("Solution : draw a vertical parabola then apply rotate !");
  t[201] = QStringLiteral("An already rotated parabola can't be re-rotated.");
  t[202] = QStringLiteral("Invalid circle points.");
  t[203] = QStringLiteral("      Warning !");
  t[204] = QStringLiteral("Invalid parabolic points.");
  t[205] = QStringLiteral("      Warning !");
  t[206] = QStringLiteral("File not saved.");
  t[207] = QStringLiteral("      Warning !");
  // The text explains three answers, so the box that shows it must offer Yes, No and Cancel with
  // these meanings. Here and in t[220], No throws the drawing away and goes on; in t[214] and
  // t[224], No leaves the program. Swapping the two kinds would mislead the user about the result
  // of No.
  t[208] = QStringLiteral("Would you like to Save the Current Workspace? Yes to Save, No to Discard, Cancel to Return.");
  t[209] = QStringLiteral("      Warning !");
  t[210] = QStringLiteral("File not saved.");
  t[211] = QStringLiteral("      Warning !");
  t[212] = QStringLiteral("File not open.");
  t[213] = QStringLiteral("      Warning !");
  t[214] = QStringLiteral("Would you like to Save the Current Workspace? Yes to Save, No to Exit without Save, Cancel to Return.");
  t[215] = QStringLiteral("      Warning !");
  t[216] = QStringLiteral("File not open.");
  t[217] = QStringLiteral("      Warning !");
  t[218] = QStringLiteral("File not saved.");
  t[219] = QStringLiteral("      Warning !");
  t[220] = QStringLiteral("Would you like to Save the Current Workspace? Yes to Save, No to Discard, Cancel to Return.");
  t[221] = QStringLiteral("      Warning !");
  t[222] = QStringLiteral("File not saved.");
  t[223] = QStringLiteral("      Warning !");
  t[224] = QStringLiteral("Would you like to Save the Current Workspace? Yes to Save, No to Exit without Save, Cancel to Return.");
  t[225] = QStringLiteral("      Warning !");
  t[226] = QStringLiteral(
      "Zentova® is a registered trademark and this software is the intellectual property of the Zentova "
      "developers, © 2026, all rights reserved.");
  // The first text ends with a blank and the second has one on both sides, since
  // VersionInformation adds none. Without them the product text and the version would run into the
  // words beside them.
  t[227] = VersionInformation(QStringLiteral("Version Information : Zentova® "), QStringLiteral(" release "));
  t[228] = QStringLiteral("Scale Factor outside allowable limits or Entry Invalid.");
  t[229] = QStringLiteral("      Warning !");
  t[230] = QStringLiteral("Rotation Angle outside limits or Entry Invalid.");
  t[231] = QStringLiteral("      Warning !");
  t[232] = QStringLiteral("Translation values outside limits or Entry Invalid.");
  t[233] = QStringLiteral("      Warning !");
  // The numbering jumps here from 233 to 238, and again from 241 to 244. The fill leaves the
  // numbers between untouched, so they keep their earlier contents. The tool word opens the
  // sentence, so its capital letter comes from drillcaption itself.
  t[238] = drillcaption + QStringLiteral(" outside limits or Entry Invalid.");
  t[239] = QStringLiteral("      Warning !");
  t[240] = QStringLiteral("Depth of Cut outside limits or Entry Invalid.");
  t[241] = QStringLiteral("      Warning !");
  t[244] = QStringLiteral("Point outside limits or Entry Invalid.");
  t[245] = QStringLiteral("      Warning !");
  t[246] = QStringLiteral("TIP : 'click to locate FIRST endpoint of PARABOLA'");
  t[247] = QStringLiteral("TIP : 'click to locate SECOND endpoint of PARABOLA'");
  t[248] = QStringLiteral("Line points outside limits or Entry Invalid.");
  t[249] = QStringLiteral("      Warning !");
  t[250] = QStringLiteral("Line points outside limits or Entry Invalid.");
  t[251] = QStringLiteral("      Warning !");
  // Names a menu path, and t[253] is the sentence that goes with it. The pair is repeated at
  // t[254] with t[255] and at t[460] with t[461]. The path is plain text with no link to the menu
  // items, so renaming the menu or the command calls for a change in each copy.
  t[252] = machining
             ? QStringLiteral("Menu | View -> Show Rout 'to view the machining rout'")
             : QStringLiteral("Menu | View -> Show Line Width 'to view the line width'");
  t[253] = machining
             ? QStringLiteral("Show Rout, allows to view the machining rout !")
             : QStringLiteral("Show Line Width, allows to view the line width !");
  t[254] = machining
             ? QStringLiteral("Menu | View -> Show Rout 'to view the machining rout'")
             : QStringLiteral("Menu | View -> Show Line Width 'to view the line width'");
  t[255] = machining
             ? QStringLiteral("Show Rout, allows to view the machining rout !")
             : QStringLiteral("Show Line Width, allows to view the line width !");
  t[256] = QStringLiteral("Circle points outside limits or Entry Invalid.");
  t[257] = QStringLiteral("      Warning !");
  t[258] = QStringLiteral("Circle points outside limits or Entry Invalid.");
  t[259] = QStringLiteral("      Warning !");
  t[260] = QStringLiteral("It is highly recommended to select the Menu item : |Machine|->|Smooth Rough Edges and Clean| to receive thoroughly cleaned part(s) with all undesired rough edges removed !");
  // The file name is only part of the sentence. If the program is made to look for another file,
  // this text must be changed by hand; the same holds for config.txt in t[501].
  t[261] = QStringLiteral("File cost.txt not found.");
  t[262] = QStringLiteral("Parabola points outside limits or Entry Invalid.");
  t[263] = QStringLiteral("      Warning !");
  // The state is written into the text: t[264] says ON, while t[265] and t[266] both say OFF. The
  // key named in the brackets also appears in the hint t[537], so moving snap to another key
  // touches all four entries.
  t[264] = QStringLiteral("Snap (F3) : ON");
  t[265] = QStringLiteral("Snap (F3) : OFF");
  t[266] = QStringLiteral("Snap (F3) : OFF");
  // A prefix for values that follow it: the unit is in the text and the final blank separates it
  // from what is appended. t[268] is the counterpart for inches. Trimming either would join the
  // colon to the first digit.
  t[267] = QStringLiteral("METRIC [cm]: ");
  t[268] = QStringLiteral("IMPERIAL [inchs] : ");
  // The sizes in t[269] to t[271] are fixed words in centimetres, not computed from the current
  // work area or unit. The drill of 0.3175 cm is an eighth of an inch, 0.125 x 2.54, and is also
  // the example diameter in t[539].
  t[269] = QStringLiteral("Work : 40.0cmx24.1cm");
  t[270] = QStringLiteral("Work : 60.6cmx40.3cm");
  t[271] = QStringLiteral("Drill : 0.3175cm");
  // The numbers jump from 271 to 300, where the labels of the order forms begin. A star at the end
  // of a label marks a required field, as t[391] tells the user. Adding or removing a star changes
  // only the label, so the check that demands the field has to be changed with it.
  t[300] = QStringLiteral("Personal Information");
  t[301] = QStringLiteral("Last Name*");
  t[302] = QStringLiteral("First Name*");
  t[303] = QStringLiteral("Business Name");
  t[304] = QStringLiteral("Address*");
  t[305] = QStringLiteral("Country*");
  t[306] = QStringLiteral("State or Province*");
  t[307] = QStringLiteral("City*");
  t[308] = QStringLiteral("Telephone Number");
  t[309] = QStringLiteral("Email");
  t[310] = QStringLiteral("Postal/Zip Code*");
  t[311] = QStringLiteral("Next");
  t[312] = QStringLiteral("Cancel");
  t[313] = QStringLiteral("Additional Information");
  t[314] = QStringLiteral("Enter any additional information below");
  t[315] = QStringLiteral("Back");
  t[316] = QStringLiteral("Card Type");
  t[317] = QStringLiteral("Card Holder Name");
  t[318] = QStringLiteral("Card Number");
  t[319] = QStringLiteral("Card Expiration Date");
  t[320] = QStringLiteral("Month");
  t[321] = QStringLiteral("Year");
  t[322] = QStringLiteral("Select CAD files");
  t[323] = QStringLiteral("Cost: ");
  t[324] = QStringLiteral("Add");
  t[325] = QStringLiteral("Send");
  t[326] = QStringLiteral("Material");
  t[327] = QStringLiteral("Plastic");
  t[328] = QStringLiteral("Aluminium");
  t[329] = QStringLiteral("Wood");
  t[330] = QStringLiteral("Options");
  t[331] = QStringLiteral("Type");
  t[332] = QStringLiteral("Select A Type");
  t[333] = QStringLiteral("Thickness");
  t[334] = QStringLiteral("Select A Thickness");
  t[335] = QStringLiteral("Colour");
  t[336] = QStringLiteral("Pick A Colour");
  t[337] = QStringLiteral("Done");
  t[338] = QStringLiteral("Reset");
  // Twelve colour names fill the numbers from 339 to 350. Putting a new colour between them would
  // push the later names along, and readers of those numbers would show the wrong colour; a new
  // name needs a number not yet in use.
  t[339] = QStringLiteral("Dark Blue");
  t[340] = QStringLiteral("Blue");
  t[341] = QStringLiteral("Red");
  t[342] = QStringLiteral("Burgundy");
  t[343] = QStringLiteral("Yellow");
  t[344] = QStringLiteral("Orange");
  t[345] = QStringLiteral("Green");
  t[346] = QStringLiteral("Beige");
  t[347] = QStringLiteral("Dark Grey");
  t[348] = QStringLiteral("Grey");
  t[349] = QStringLiteral("Black");
  t[350] = QStringLiteral("White");
  t[351] = QStringLiteral("Please re-enter the following information");
  t[352] = QStringLiteral("Select Paper Size");
  t[353] = QStringLiteral("Select A Size");
  t[354] = QStringLiteral("Please select a file to remove first");
  // One string serves as two labels: the long run of blanks pushes the last word to the right,
  // away from the first sentence. The gap is measured in characters, so its width on screen
  // changes with the font, and shortening it moves the second label.
  t[355] = QStringLiteral("Input Custom Paper Size.                          Units");
  t[356] = QStringLiteral("Please enter all payment information");
  t[357] = QStringLiteral("Width");
  t[358] = QStringLiteral("Height");
  t[359] = QStringLiteral("Print Style");
  t[360] = QStringLiteral("Credit Card Number is invalid");
  t[361] = QStringLiteral("Done");
  t[362] = QStringLiteral("Page Setup");
  t[363] = QStringLiteral("Enter digits only");
  t[364] = QStringLiteral("Missing Information");
  t[365] = QStringLiteral("Real Dimensions:");
  // Describes printing without scaling: a 30 cm line comes out 30 cm long, and what does not fit
  // on the paper is cut off, counted from the drawing's origin, as t[367] says. t[369] describes
  // the other style, which shrinks the whole workspace and not just the drawn part; this is why
  // t[370] advises against it for small drawings.
  t[366] = QStringLiteral("Print the current drawing with the exact measurements");
  t[367] = QStringLiteral("A drawing larger than the paper prints in part, from its origin");
  t[368] = QStringLiteral("Fit to Page:");
  t[369] = QStringLiteral("Shrink the total workspace to the paper size");
  t[370] = QStringLiteral("For small drawings, the Real Dimensions option is recommended");
  t[371] = QStringLiteral("Plywood");
  t[372] = QStringLiteral("Plastic material: Rigid PVC foam board");
  t[373] = QStringLiteral("Expiration Date is invalid");
  // The opening of a sentence that is completed at run time. t[402] is worded to follow the amount
  // and begins with a blank and a plus sign, then ends ready for the order number. The two are far
  // apart in the table but have to be edited as one sentence.
  t[374] = QStringLiteral("Designs Sent, your credit card will be charged by : ");
  t[375] = QStringLiteral("Cannot send design more than once");
  t[376] = QStringLiteral("Error: Memo exceeded 1000 words");
  t[378] = QStringLiteral("Invalid security code");
  // Tells the user to pad with a zero, so that July is entered as 07. The same text stands at
  // t[385]; t[380] and t[373] are the separate messages for a date that is not valid.
  t[379] = QStringLiteral("Expiration date must be 2 digits");
  t[380] = QStringLiteral("Invalid expiration date");
  t[381] = QStringLiteral("Transmission failed, please restart program and try again");
  t[382] = QStringLiteral("Corrupted file: ");
  t[383] = QStringLiteral("Remove");
  t[384] = QStringLiteral("Security code must be 3 OR 4 digits");
  t[385] = QStringLiteral("Expiration date must be 2 digits");
  t[386] = QStringLiteral("No file to be sent");
  t[387] = QStringLiteral("Customer profile not complete");
  // Two different failures of the telephone field have their own text: too few digits here, and
  // other characters in t[389]. The limit of seven is only stated here, so a changed check must be
  // matched by a changed sentence.
  t[388] = QStringLiteral("Telephone Number Error - Must be atleast 7 digits");
  t[389] = QStringLiteral("Telephone Number Error - Please enter digits only");
  t[390] = QStringLiteral("Security Code");
  t[391] = QStringLiteral("- - - Note: Required fields are marked with a * - - -");
  t[392] = QStringLiteral("Save profile");
  t[393] = QStringLiteral("Personal Information");
  t[394] = QStringLiteral("Payment Information");
  t[395] = QStringLiteral("Information Review");
  t[396] = QStringLiteral("Payment Information");
  t[397] = QStringLiteral("Total Cost");
  t[398] = QStringLiteral("- Versatile");
  t[399] = QStringLiteral("- Colourful");
  t[400] = QStringLiteral("- Fade-resistant");
  t[401] = QStringLiteral("Transmission failed, please restart program and try again");
  t[402] = QStringLiteral(" + shipping and handling charges + applicable taxes. Your order ID is : ");
  t[403] = QStringLiteral("File already exist. Yes to Overwrite, No to Exit without save.");
  t[404] = QStringLiteral("      Warning !");
  t[405] = QStringLiteral("TIP : 'click on first OBJECT to PROTRUDE'");
  t[406] = QStringLiteral("TIP : 'click on next OBJECT to PROTRUDE'");
  t[407] = QStringLiteral("TIP : 'click to locate FOCUS of PROTRUSION'");
  t[408] = QStringLiteral("TIP : 'click to place FIRST point of PROTRUDE WINDOW'");
  t[409] = QStringLiteral("TIP : 'click to place SECOND point to define PROTRUDE WINDOW'");
  t[410] = QStringLiteral("TIP : 'click on OBJECT to PROTRUDE'");
  // The first of three warnings that grow more urgent. The percentages are written into the words,
  // so the code that picks an entry has to use the same limits: at 96% full, past 95 but below 99,
  // the fitting text is t[414].
  t[413] = QStringLiteral("Project exceeded 90% memory capacity. Please save your work very soon, then start a new project.");
  t[414] = QStringLiteral("Project exceeded 95% memory capacity. Please save your work urgently ! ");
  t[415] = QStringLiteral("Project exceeded 99% memory capacity. Please save your work Immediately !");
  t[416] = QStringLiteral("Nothing to Redo !");
  // Seven metric grid steps, followed from t[424] by seven in inches in the same order, so the
  // inch text for a metric one is seven numbers further on. The steps are close but not equal:
  // 0.05 cm at t[417] faces 0.02 inch at t[424], which is 0.0508 cm, and 2.5 cm at t[423] faces
  // 1.0 inch at t[430], which is 2.54 cm.
  t[417] = QStringLiteral("Grid = 0.05cm");
  t[418] = QStringLiteral("Grid = 0.1cm");
  t[419] = QStringLiteral("Grid = 0.25cm");
  t[420] = QStringLiteral("Grid = 0.5cm");
  t[421] = QStringLiteral("Grid = 1.0cm");
  t[422] = QStringLiteral("Grid = 1.25cm");
  t[423] = QStringLiteral("Grid = 2.5cm");
  t[424] = QStringLiteral("Grid = 0.02\"");
  t[425] = QStringLiteral("Grid = 0.04\"");
  t[426] = QStringLiteral("Grid = 0.1\"");
  t[427] = QStringLiteral("Grid = 0.2\"");
  t[428] = QStringLiteral("Grid = 0.4\"");
  t[429] = QStringLiteral("Grid = 0.5\"");
  t[430] = QStringLiteral("Grid = 1.0\"");
  t[431] = QStringLiteral("Grid");
  // The torch cuts a kerf; the design-only kinds apply a width.
  const bool torch = PlasmaWording();
  // Three wordings from two flags, with machining tested first. The torch flag counts only for
  // machining kinds; for a design-only kind the text says Width whatever PlasmaWording returns.
  // The result is kept in a local, so this entry and t[434] can't disagree. The final blank leaves
  // room for a value to follow.
  t[432] = machining
             ? (torch ? QStringLiteral("Kerf : Custom ") : QStringLiteral("Drill : Custom "))
             : QStringLiteral("Width : Custom ");
  t[433] = QStringLiteral("Depth of Cut : Custom ");
  // The three labels are padded to the same length, so the colon stays in the same place whichever
  // one is chosen. A new wording should keep that length if the value after it is to stay in line
  // with before.
  t[434] = machining
             ? (torch ? QStringLiteral("Kerf Width        : ") : QStringLiteral("Drill Size        : "))
             : QStringLiteral("Line Width        : ");
  // A design-only kind has no depth to name, so the entry is filled with a row of stars instead.
  // It is not left empty, and it has no colon, so it does not read as a label waiting for a value.
  t[435] = machining
             ? QStringLiteral("Depth of Cut : ")
             : QStringLiteral("***************");
  t[436] = QStringLiteral("Thread type  : ");
  // Starts with a blank because it is an ending, made to be added after other text such as an
  // object's number. t[438] is used for the opposite state and is a complete sentence, so it has
  // no leading blank.
  t[437] = machining
             ? QStringLiteral(" routed")
             : QStringLiteral(" line width applied");
  t[438] = machining
             ? QStringLiteral("Object NOT routed !")
             : QStringLiteral("Object has NO applied width !");
  // The labels from here to t[445] end in a blank so that a number can be added directly. The
  // slope labels state that the angle is in degrees; a value computed in radians has to be
  // converted before it is joined to them, for example 0.7854 to 45.
  t[439] = QStringLiteral("Slope (deg.) = ");
  t[440] = QStringLiteral("Slope P1 (deg.) : ");
  t[441] = QStringLiteral("Slope P3 (deg.) : ");
  t[442] = QStringLiteral("Object # ");
  t[443] = QStringLiteral("theta = ");
  t[444] = QStringLiteral("Slope i (deg.) : ");
  t[445] = QStringLiteral("Slope f (deg.) : ");
  t[446] = QStringLiteral("Material Properties");
  t[447] = QStringLiteral("Type : ");
  t[448] = QStringLiteral("Thickness : ");
  t[449] = QStringLiteral("Colour : ");
  // Headings for the information on an object, one for each kind, ending just before the name of
  // the unit. The circle's heading is not with the others but at t[456], after the paper size.
  t[450] = QStringLiteral("Rotated Parabola : units ");
  t[451] = QStringLiteral("Parabola : units ");
  t[452] = QStringLiteral("Line : units ");
  t[453] = QStringLiteral("Point : units ");
  t[454] = QStringLiteral("N/A");
  // The inner quotes are inch marks and need the backslash to stay inside the literal. The sheet
  // of 8.5 by 11 inches measures 21.59 by 27.94 cm.
  t[455] = QStringLiteral("Letter 8.5\"X 11\"");
  t[456] = QStringLiteral("Circle : units ");
  // Uses the telephone and the address separately, not MakerContactLine, since the sentence sets
  // "or" between them. The newline at the start of the last fragment breaks the message after the
  // address.
  t[457] = QStringLiteral("Please contact us at ") + MakerTelephone() + QStringLiteral(" or ") +
           MakerWebAddress() +
           QStringLiteral("\nif you would like to use other types of materials.");
  t[458] = QStringLiteral("N/A");
  t[459] = QStringLiteral("Other");
  t[460] = machining
             ? QStringLiteral("Menu | View -> Show Rout 'to view the machining rout'")
             : QStringLiteral("Menu | View -> Show Line Width 'to view the line width'");
  t[461] = machining
             ? QStringLiteral("Show Rout, allows to view the machining rout !")
             : QStringLiteral("Show Line Width, allows to view the line width !");
  t[462] = QStringLiteral("Custom : ");
  t[463] = QStringLiteral("Work : Custom");
  t[464] = drillcaption + QStringLiteral(" : Custom");
  // In a Qt menu caption the ampersand marks the next letter as the access key and is not itself
  // displayed, so this form belongs on a menu item. t[433] holds the same words without it for
  // plain text.
  t[465] = QStringLiteral("Depth of &Cut : Custom");
  t[466] = QStringLiteral("Total Cost :");
  t[467] = QStringLiteral("Compute Cost Before Sending Design !");
  t[470] = QStringLiteral("Located at the back of the card, last 3 numbers.");
  // This sentence is split over two entries and ends in t[472]. Neither half makes sense alone, so
  // they have to be shown one after the other and reworded together.
  t[471] = QStringLiteral("Note: details are scrambled, not encrypted, when sent");
  t[472] = QStringLiteral("over a plain connection.");
  t[473] = QStringLiteral(" Payment And Send Files");
  t[474] = QStringLiteral("Threading is not possible for wood !");
  // The two literals form one string before the contact line is added. Each ends with a blank: the
  // first keeps its sentences apart, the second separates the exclamation mark from the address.
  t[475] = QStringLiteral("This sheet size is available in limited quantity. It is only for plastic white 3mm. "
                          "Please contact us first to ensure it is available ! ") +
           MakerContactLine();
  t[476] = QStringLiteral("Only use a single diameter drill size for one project file.");
  t[477] = QStringLiteral("If you want to transmit your current project. You must first save it before transmitting it !");
  t[478] = QStringLiteral("Transmission may take some time (up to a few minutes). Please wait until the program returns.\n\n"
                          "Important : Do not close the program !");
  t[479] = VersionLine();
  // Reports a change that has been made, it does not ask for one. If the chosen depth were 2.0 and
  // the greatest allowed 1.5, the value in force after this message would have to be 1.5 for the
  // text to be true.
  t[480] = QStringLiteral("Depth of cut exceeds maximum depth for material/drill combination selected. Depth of cut adjusted to maximum depth allowable for material/drill combination !");
  t[481] = QStringLiteral("Note:");
  // A material heading followed by its three properties; the second material has the same layout
  // from t[486] to t[489]. The short names at t[490] and t[491] repeat the alloy codes, so a
  // replaced alloy must be changed in both its heading and its short name.
  t[482] = QStringLiteral("Aluminum 6061-T6 : General Purpose Aluminum");
  t[483] = QStringLiteral("- Strong");
  t[484] = QStringLiteral("- Easy to Weld");
  t[485] = QStringLiteral("- Matte Finish");
  t[486] = QStringLiteral("Aluminum 2024-T3 : Aerospace Grade Aluminum");
  t[487] = QStringLiteral("- High Strength");
  t[488] = QStringLiteral("- Malleable");
  t[489] = QStringLiteral("- Shiny Finish");
  t[490] = QStringLiteral("Aluminum 6061-T6");
  t[491] = QStringLiteral("Aluminum 2024-T3");
  t[492] = QStringLiteral("The ") + drillcaption + QStringLiteral(" selected is too large for this thread size !");
  // A question as well as a warning: Yes overwrites the routs or widths that exist, so the caller
  // must offer a way to refuse before it starts. t[560] opens with the same warning about the time
  // but asks nothing, which suits a box with only one button.
  t[493] = machining
             ? QStringLiteral("Automatic routing can take a long time if you have a large number of objects.\n"
                              "Please wait until the command is completed.\n\n"
                              "Rout Automatically will overwrite all existing routs. Yes to proceed, No to Exit.")
             : QStringLiteral("Applying Line Width Automatically can take a long time if you have a large number of objects.\n"
                              "Please wait until the command is completed.\n\n"
                              "Apply Line Width Automatically will overwrite all existing line widths. Yes to proceed, No to Exit.");
  t[494] = QStringLiteral("Machining Time : ");
  // Yes and No choose between two orders of work here, and neither cancels: Yes puts the merged
  // object before the first rout, No after the last. This is why the title in t[496] speaks of an
  // option and not of a warning.
  t[495] = QStringLiteral("Merged Object at Beginning of Rout. Yes to merge before 1st rout, No to merge after last rout.");
  t[496] = QStringLiteral("      Option !");
  // The help keeps two depths apart. The depth of cut is stored with each object when it is made
  // and changes only through its attributes; the depth of single cut is read at export and sets
  // how deep each pass goes. An object 0.6 deep with passes of 0.2 needs three passes. If either
  // value came to be read at another moment, this explanation would be wrong. Its title is t[498].
  t[497] = QStringLiteral("Prior to creating your rout script and g-code files, you must rout your objects.\n\n"
                          "<First go to : Menu | Machine -> Rout Automatically or Rout Semi-Automatically (Ctrl+T)> then click on the objects that you would like have routed.\n\n"
                          "Each object is cut as deep as the depth of cut it was given when it was drawn, imported or offset (Menu | Machine -> Depth of Cut, chosen before drawing). "
                          "A depth chosen later does not change objects already drawn: to change theirs, choose the depth in Menu | Machine -> Depth of Cut, "
                          "then go to Menu | Edit -> Attributes (Ctrl+A) and click on each object (or Select -> Window for many); a routed object's rout takes the new depth too.\n\n"
                          "The depth of single cut, how deep each pass goes, is the one in force when you export: the second value of Menu | Machine -> Depth of Cut : Custom, "
                          "or the Configuration Panel.\n\n"
                          "<Then go to : Menu | Machine -> Export '.rs' and G-Code '.nc'>\n\n"
                          "note : If you omitted these steps just press 'Cancel' at the File Save Prompt.");
  t[498] = QStringLiteral("Rout your objects before exporting !");
  t[499] = QStringLiteral("Direction of routing matters when machining objects. Generally, for a clockwise turning spindle, it is preferable to rout :  {outer features}->{counter clockwise}  ,  {inner features}->{clockwise}.");
  t[500] = QStringLiteral("The direction of routing is important !");
  t[501] = QStringLiteral("File config.txt not found.");
  t[502] = QStringLiteral("2PTS+TANGENT");
  t[503] = QStringLiteral("3 POINTS");
  // The depth of one pass, not of the finished cut, which t[433] and t[435] name. The two labels
  // differ by one word, so mixing up the numbers would present a pass depth as the full depth.
  t[504] = QStringLiteral("Depth of Single Cut : ");
  t[505] = QStringLiteral("TIP : 'click to place FIRST point of AUTOMATIC OFFSET WINDOW'");
  // Completes the offset window begun with t[505]. A second pair for a window is at t[510] and
  // t[511] with longer wording, while t[507] to t[509] guide the offset of single objects,
  // including the case where a click finds nothing.
  t[506] = QStringLiteral("TIP : 'click to place SECOND point of AUTOMATIC OFFSET WINDOW'");
  t[507] = QStringLiteral("TIP : 'click on one of the sides of the NEXT OBJECT to be AUTOMATICALLY OFFSET'");
  t[508] = QStringLiteral("TIP : 'click on one of the sides of the FIRST OBJECT to be AUTOMATICALLY OFFSET'");
  t[509] = QStringLiteral("TIP : 'no object selected ! click near the OBJECT to be AUTOMATICALLY OFFSET'");
  t[510] = QStringLiteral("TIP : 'click to place FIRST point of WINDOW to AUTOMATICALLY OFFSET OBJECTS'");
  t[511] = QStringLiteral("TIP : 'click to place SECOND point to define WINDOW to AUTOMATICALLY OFFSET OBJECTS'");
  // In a DXF file the $MEASUREMENT header variable tells whether the drawing is metric or in
  // inches; this text is for a file without it. The depth and tool words are joined with no blank
  // between them, so depthcaption must end with its own separator: "Depth and " with "Drill" gives
  // "Depth and Drill".
  t[512] = QStringLiteral("There is no $MEASUREMENT header variable in your dxf file. The current Zentova Units have been used to import your dxf file. If your drawing is out of proportion; change the Zentova unit and try importing again. You may have to zoom out several times to put your drawing in focus. All dxf entities have been assigned the current Zentova ") + depthcaption + drillcaption + QStringLiteral(".");
  // The shorter note leaves out the part about the units and so suits a file that states its
  // measurement. It builds its ending from the same two globals as t[512] and depends in the same
  // way on the separator inside depthcaption.
  t[513] = QStringLiteral("You may have to zoom out several times to put drawing in focus. All dxf entities have been assigned the current Zentova ") + depthcaption + drillcaption + QStringLiteral(".");
  t[514] = QStringLiteral("      Warning !");
  // A curve at a constant distance from a parabola is not itself a parabola, so the result could
  // not be stored as one. The way round it in the text works because the DXF export writes the
  // curve as short lines, and lines can be offset. The blanks at the start of the continued lines
  // set them under the text of item 2.
  t[515] = QStringLiteral("A parabola can't be automatically offseted because; the curve produced by offseting all the points of the original parabola do not yield a parabola object.\n\n"
                          "There are 2 solutions :\n"
                          "1) Create the offseted parabola manually.\n"
                          "2) Export to .DXF your project, then Import back the .DXF (in .DXF a parabola \n"
                          "    is transformed into a serie of small connected lines).\n"
                          "    Finally, try offseting again.");
  t[516] = QStringLiteral("A rotated parabola can't be automatically offseted because; the curve produced by offseting all the points of the original rotated parabola do not yield a rotated parabola object. \n\n"
                          "There are 2 solutions :\n"
                          "1) Create the offseted rotated parabola manually.\n"
                          "2) Export to .DXF your project, then Import back the .DXF (in .DXF a rotated \n"
                          "    parabola is transformed into a serie of small connected lines).\n"
                          "    Finally, try offseting again.");
  t[517] = QStringLiteral("A point can't be automatically offseted because a point is not a curve.");
  t[518] = QStringLiteral("      Warning !");
  // Calls VersionLine again and does not copy t[479]; the two stay equal because the globals do
  // not change during the fill. The numbers from 519 to 531 are not written here.
  t[532] = VersionLine();
  t[533] = QStringLiteral("An object(s) outside of the Canvas area has been automatically deleted.");
  t[534] = QStringLiteral("Warning !");
  t[535] = QStringLiteral("An error in the integrity of the routed elements has been detected and automatically corrected. Please re-defined your routing sequence then proceed.");
  t[536] = QStringLiteral("Warning !");
  // A click that finds no object near enough is explained here, and t[538] is the title. The
  // advice about the cross-shaped cursor holds only while snap is on, which is why the key is
  // named.
  t[537] = QStringLiteral("Nothing was Selected !\n\n"
                          "Move the mouse closer to the desire element and click again.\n\n"
                          "By having the SNAP ON (F3) the cursor turn to a cross when it is in range of an element.");
  t[538] = QStringLiteral("Hint !");
  // The example traced: 0.3175 x 0.95 is 0.301625, 2.832 less that is 2.530375, and divided by
  // 2.832 and times 100 this gives 89.35. The 0.95 moves each pass by 95% of the diameter, so
  // neighbouring passes overlap by 5%. The two wordings differ only in what d stands for. The
  // percent signs are plain text: used as a pattern for QString::arg, "%100" would be read as
  // place marker 10 followed by a zero.
  t[539] = machining
             ? QStringLiteral("Note : Protrusion can be performed on the interior or exterior of a feature.\n\n"
                              "For the interior of a feature the protrusion factor is less than %100 and more than %100 for the exterior. The protrusion factor is calculated using the following formula:\n\n"
                              "factor in % = [(R-d*0.95)/R]*100\n"
                              "d = diameter of the drill\n"
                              "R = radius of the circle\n\n"
                              "For example to protrude the interior of a circle that has a R=2.832cm and d=0.3175cm, substituting in the formula we obtain:\n"
                              "Factor = [(2.832-0.3175*0.95)/2.832]*100=89.35%\n\n"
                              "After doing the first protrusion, press F9 to keep on repeating the protrusion until the entire desire area has been covered.")
             : QStringLiteral("Note : Protrusion can be performed on the interior or exterior of a feature.\n\n"
                              "For the interior of a feature the protrusion factor is less than %100 and more than %100 for the exterior. The protrusion factor is calculated using the following formula:\n\n"
                              "factor in % = [(R-d*0.95)/R]*100\n"
                              "d = distance between two circles\n"
                              "R = radius of the circle\n\n"
                              "For example to protrude the interior of a circle that has a R=2.832cm and d=0.3175cm, substituting in the formula we obtain:\n"
                              "Factor = [(2.832-0.3175*0.95)/2.832]*100=89.35%\n\n"
                              "After doing the first protrusion, press F9 to keep on repeating the protrusion until the entire desire area has been covered.");
  t[540] = QStringLiteral("Hint !");
  t[553] = QStringLiteral("Before defining the routing window, it is recommended to click 'Select Segment' and select the first object to be routed.\n\n"
                          "Semi-Automatic routing can take a long time if you have a large number of objects.\n\n"
                          "Please wait until the command is completed.");
  t[554] = QStringLiteral("Warning !");
  // A prompt among the late messages, with the usual prefix and quotes. It belongs to rotation by
  // clicking, where a first click sets the angle from which the turn is measured; the typed form
  // is prompted by t[52].
  t[555] = QStringLiteral("TIP : 'click location to define initial rotation angle'");
  // A shorter form of t[497] that names only the semi-automatic command and leaves out the part on
  // depths. Its title, t[557], has the same words as t[498]. A change to the export command's menu
  // path has to be made in both help texts.
  t[556] = QStringLiteral("Prior to creating your rout script and g-code files, you must rout your objects.\n\n"
                          "<First go to : Menu | Machine -> Rout Semi-Automatically (Ctrl+T)> then click on the objects that you would like have routed.\n\n"
                          "<Second go to : Menu | Machine -> Export '.rs' and G-Code '.nc'\n\n"
                          "note : If you omitted these steps just press 'Cancel' at the File Save Prompt.");
  t[557] = QStringLiteral("Rout your objects before exporting !");
  // Explains the rout vocabulary to someone who draws without machining. It is the same for all
  // machine kinds, and the substitutions it lists are those the entries with two wordings make, so
  // a new term in their design-only branch should be added here too. The backslashes keep the
  // quoted terms inside the literals.
  t[558] = QStringLiteral("The equivalent meaning for Zentova CAD is as follow : \n\n"
                          "\"Drill Diameter\" means \"Line Width\"\n\n"
                          "\"Rout\" means \"the action of applying a Width to an Object\" \n\n"
                          "\"Erase Rout\" means \"the action of erasing a Width from an Object\" \n\n"
                          "\"Edit Attributes\" means \"the action of changing an Object Line Width\" \n\n"
                          "\"Show Rout\" means \"to display the applied Line Width\"      ");
  t[559] = QStringLiteral("Some CAD-CAM menu items have a different meaning in CAD.");
  t[560] = machining
             ? QStringLiteral("Automatic routing can take a long time if you have a large number of objects.\n"
                              "Please wait until the command is completed.")
             : QStringLiteral("Applying Line Width Automatically can take a long time if you have a large number of objects.\n"
                              "Please wait until the command is completed.");
  // Only the report depends on the answer: the text speaks of a file already imported, so No drops
  // the report and leaves the import in place. Its title, t[562], is the highest number in the
  // table; adding a text beyond it requires a larger array in the caller.
  t[561] = QStringLiteral("Would you like to generate a report for the imported g-code file ? Yes to Generate Report, No to Discard Report.");
  t[562] = QStringLiteral("      Warning !");
}
