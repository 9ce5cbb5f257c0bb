// The language setters on the real windows: the texts that are fixed word for word, a round
// trip through the three languages, the prompt on the TIP line, start-up from
// "config.txt" and the unit-bearing Machine items.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QTemporaryDir>

#include "LanguageKit.h"
#include "core/Globals.h"
#include "input/LineParameters.h"
#include "input/PointParameters.h"
#include "render/ManualPageSetup.h"
#include "lang/WindowTexts.h"
#include "model/Conv.h"
#include "model/MachineKind.h"
#include "settings/ConfigFile.h"
#include "lang/Lang.h"

namespace {

// Selects which of the other fields of a Row are used, and where Actual reads the text on screen.
enum class Where { Entry, Menu, Main, Window };

// One expected text in one language. Only the fields that belong to "where" carry meaning; the
// builder functions below fill the rest with null, zero or an empty value.
struct Row {
  int language;
  Where where;
  int entry;  // message-table entry
  // Pointers to members, not to objects: the table names an item without needing the form, and
  // Actual applies them to Form_Zentova when a row is checked.
  TMenuItem* ZentovaMainControls::*item;
  TControl* ZentovaMainControls::*control;
  // Read only for Where::Window rows; the other builders leave it value-initialised, so it says
  // nothing about them.
  LangWindow window;
  const char* name;  // control of another window; nullptr for its title
  const char* text;
};

// Builds a message-table row. E(Fr, 301, "Nom") expects MessageTable[301] to read "Nom" after a
// switch to French.
Row E(int lang, int entry, const char* text) { return {lang, Where::Entry, entry, nullptr, nullptr, {}, nullptr, text}; }
// Builds a menu row. The entry number stays 0, so a failure message for such a row prints entry 0
// and has to be told apart by its text.
Row Mn(int lang, TMenuItem* ZentovaMainControls::*item, const char* text) {
  return {lang, Where::Menu, 0, item, nullptr, {}, nullptr, text};
}
// T is deduced from the member given, so labels and two-state buttons of the main form can be
// listed in the same way and kept in one field type.
template <class T>
Row C(int lang, T* ZentovaMainControls::*control, const char* text) {
  return {lang, Where::Main, 0, nullptr, reinterpret_cast<TControl* ZentovaMainControls::*>(control), {}, nullptr, text};
}
// Builds a row for another window. A null name asks for the title of the window, any other name
// for the control called that.
Row W(int lang, LangWindow w, const char* name, const char* text) {
  return {lang, Where::Window, 0, nullptr, nullptr, w, name, text};
}

using M = ZentovaMainControls;
// The numbers passed to languagefunc, and the ones the form must report in its language field
// afterwards.
constexpr int En = 0, Fr = 1, Es = 2;

// Texts given word for word, with centimetres, the lathe kind, snap off and the parabola
// from three points.
const std::vector<Row>& GivenTexts() {
  // Built once, on the first call. Texts are compared character for character, so doubled blanks,
  // uneven quotes and English wording in a French or Spanish row are part of what is expected:
  // Spanish entry 81 has two opening quotes and a trailing blank, and Spanish entry 504 stays
  // English.
  static const std::vector<Row> rows = {
      E(En, 0, "TIP : 'click to locate FIRST point of LINE'"),
      E(Fr, 0, "CONSEIL : 'cliquer pour placer le PREMIER point de la LIGNE'"),
      E(Es, 0, "CONSEJO : 'haga clic para ubicar el PRIMER punto de la LÍNEA'"),
      E(Fr, 41, "CONSEIL : 'Entrer les distances de TRANSLATION x et y dans la fenêtre Entrer des paramètres'"),
      E(Es, 52, "CONSEJO : 'meta ángulo de rotación en grados dentro de la Caja de Entrada de Parámetros [Sentido Horario +] [Sentido Antihorario -]'"),
      E(Fr, 70, "CONSEIL : 'cliquer pour placer le SECOND point qui définira la FENÊTRE DE MACHINAGE'"),
      E(Es, 73, "CONSEJO : 'haga clic para obtener PRIMER punto de VENTANILLA ROUT'"),
      E(Fr, 78, "CONSEIL : 'sélectionner une commande du MENU'"),
      E(Es, 78, "CONSEJO : 'seleccione una orden de MENÚ'"),
      E(Es, 81, "CONSEJO : ''seleccione una orden de MENÚ' "),
      E(Es, 57, "CONSEJO : 'haga clic sobre LÍNEA para REFLEJAR la VENTANILLA"),
      E(Es, 76, "CONSEJO : 'haga clic para ubicar punto INICIAL de TRASLACIÓN de OBJETO(s) "),
      E(Es, 82, "CONSEJO : 'haga clic sobre el próximo OBJETO para TALLAR"),
      E(Es, 122, "CONSEJO : 'haga clic para poner PRIMER punto de VENTANILLA DE TALLADO"),
      E(Es, 171, "CONSEJO : 'haga clic para poner PRIMER punto de VENTANILLA para MODIFICAR ATRIBUTOS"),
      E(Es, 172, "CONSEJO : 'haga clic para poner SEGUNDO punto para definir VENTANILLA y MODIFICAR ATRIBUTOS"),
      E(Es, 92, "CONSEJO : 'Archivo Corrupto!'"),
      E(Fr, 152, "CONSEIL : 'Entrer le diamètre de la mèche'"),
      E(Es, 152, "CONSEJO : 'entre tamaño de diámetro del taladro'"),
      E(Fr, 175, "CONSEIL : 'Aire de machinage à l'extérieur des limites permises ou entrée invalide.'"),
      E(Fr, 176, "CONSEIL : 'Attention!'"),
      E(Es, 176, " ¡Precaución!"),
      E(Fr, 186, "CONSEIL : 'cliquer pour  placer le PREMIER point de l'ARC'"),
      E(Es, 153, "CONSEJO : 'haga clic para poner PRIMER punto de VENTANILLA DE TALLADO'"),
      E(Fr, 179, "Configurez l'imprimante en premier. Aller dans Fichier->Configuration de l'impression"),
      E(Fr, 214, "Voulez-vous enregistrez le travail en cours? Oui pour Enregistrer, Non pour Quitter sans Enregistrer, Annuler pour Continuer."),
      E(Es, 214, "Le gustaría Salvar el Trabajo Actual? Oprima Sí para Salvar, No para Salir sin Salvar, o Cancelar para Volver."),
      E(En, 215, "      Warning !"),
      E(Fr, 215, "      Attention !"),
      E(Es, 215, "Precaución!"),
      E(Fr, 227, "Information sur la Version : Zentova® CAD-CAM version 1.1.74.6"),
      E(Es, 238, "Diámetro de Taladro fuera de límites permitidos o Entrada Inválida"),
      E(Fr, 249, "      Attention!"),
      E(Es, 261, "Archivo cost.txt no encontrado"),
      E(Fr, 267, "MÉTRIQUE [cm]: "),
      E(Es, 268, "IMPERIALES [pulg.]: "),
      E(Es, 269, "Plano : 40.6cmx30.5cm"),
      E(Fr, 301, "Nom"),
      E(Es, 301, "Apellido*"),
      E(Fr, 355, "Entrer format de papier désiré. Unités"),
      E(Es, 374, "Los diseños Enviaron, su tarjeta de crédito será cargada por la cantidad mostrado : "),
      E(Fr, 402, " + les frais de transports et manutentions + les taxes applicables. L'identification de votre commande est : "),
      E(Es, 404, "¡Precaución!"),
      E(Es, 409, "CONSEJO : haga clic para poner SEGUNDO punto para definir VENTANILLA de SALIENTE"),
      E(Fr, 417, "Grille = 0.05cm"),
      E(Es, 424, " Cuadrícula = 0.02\""),
      E(Es, 431, " Cuadrícula "),
      E(Fr, 432, "Mèche : Personnaliser "),
      E(Fr, 437, "Machiné"),
      E(Es, 465, "Profundidad del &Corte : A Medida"),
      E(Fr, 478, "La tranmission peut prendre du temps (jusqu'à quelque minutes). S.V.P. attendre que le programme retourne.\n\nImportant : Ne pas fermer le programme !"),
      E(Es, 495, "Merged Object at Beginning of Rout. Yes to merge before 1st rout, No to merge after last rout."),
      E(Fr, 501, "Fichier config.txt non trouvé !"),
      E(Es, 503, "3 PUNTOS"),
      E(Fr, 504, "Pronfondeur de Coupe Unique : "),
      E(Es, 504, "Depth of Single Cut : "),
      E(Fr, 510, "CONSEIL : 'cliquer à l'endroit où placer le PREMIER point de la FENÊTRE DE DÉCALAGE AUTOMATIQUE'"),
      E(Fr, 555, "TIP : 'click location to define initial rotation angle'"),
      E(Es, 532, "Version:1.1.74.6 Zentova Orvanel CNC Lathe"),
      Mn(Fr, &M::Options1, "&Option"),
      Mn(Es, &M::Options1, "&Opción"),
      Mn(Fr, &M::PrintSetup1, "Configuration de l'impression"),
      Mn(Es, &M::Import1, "&Import .DXF"),
      Mn(Fr, &M::Vertex1, "Sommet "),
      Mn(Es, &M::Tangent2pts1, "&Tangente + 2 Puntos"),
      Mn(Es, &M::Arc1, "&Círculo,Arco"),
      Mn(En, &M::Redo1, "R&edo : F9 [Rotation, Copy->Paste | Move, Protrusion]"),
      Mn(Es, &M::Redo1, "&Rhace : F9  [Rotación, Copiar-> Pegar | Mover, Saliente]"),
      Mn(Fr, &M::AutomaticContourOffseting1, "Décalage Automatique de Contour"),
      Mn(Es, &M::Zoom1, "&Agrandar"),
      Mn(Es, &M::x151, "&x2.0"),
      Mn(Es, &M::Unzoom1, "Enc&oger"),
      Mn(Fr, &M::Routs1, "&Machinage(s)"),
      Mn(Es, &M::InfoF11, "&Información  : F1"),
      Mn(Fr, &M::Tip1, "&Conseil   : F5"),
      Mn(Es, &M::Machine1, "&Maquinar"),
      Mn(Es, &M::ThreadHole1, "Agujero Roscado"),
      Mn(Fr, &M::Tap181, "Vis #18"),
      Mn(Es, &M::Tap11, "Llave #1"),
      Mn(Fr, &M::SmoothEdges1, "&Polir"),
      Mn(Es, &M::RoutSemiAutomatic1, "Tallar Semi-Au&tomáticamente"),
      Mn(Es, &M::Export2, "E&xportar '.rs' y G-Code '.nc' para CNC Torno"),
      Mn(Fr, &M::ExportDXF1, "Exporter .DXF"),
      Mn(Fr, &M::French1, "&Français"),
      Mn(Es, &M::English1, "&English"),
      Mn(En, &M::Spanish1, "&Español"),
      Mn(Es, &M::About1, "&A propósito de Zentova"),
      Mn(Fr, &M::Point2, "Point"),
      Mn(Es, &M::PropertiesF71, "&Opciones  : F7"),
      Mn(Es, &M::ImportGCode1, "Import &G-Code"),
      Mn(Fr, &M::Wizard1, "Assis&tant"),
      Mn(Es, &M::Wizard1, "Asis&tente"),
      Mn(Fr, &M::Fillet1, "Congé"),
      Mn(Es, &M::CalculateArea1, "Calcular Área"),
      Mn(Fr, &M::Pocket1, "Contour de révolution et opérations"),
      Mn(Fr, &M::SnapMenu, "Re&joindre  : F3"),
      Mn(Es, &M::CANCELMenu, "ESC         : CANCELAR"),
      Mn(Fr, &M::N3DRendering1, "Rendu 3D"),
      Mn(Fr, &M::Work12x16, "Aire de Machinage : 40.0cmx24.1cm"),
      Mn(Es, &M::DepthofCut500cm1, "&Profundidad de Corte : 0.40cm"),
      Mn(En, &M::BiteDremel181, "Drill Diameter : 0.3175cm"),
      Mn(Fr, &M::WorkCustom2, "Aire de travail sur mesure"),
      Mn(Es, &M::DepthofCut1, "&Profundidad de Corte : A Medida"),
      C(En, &M::StaticText3, "Snap (F3) : OFF                                  "),
      C(Fr, &M::StaticText3, "Rejoindre (F3) : OFF"),
      C(Es, &M::StaticText3, "Snap (F3) : APAGADO"),
      C(En, &M::StaticText5, "F1:INFO  F3:SNAP  F5:TIP  F7:OPTIONS  F9:REDO  ESC:CANCEL"),
      C(Fr, &M::StaticText5, "F1:INFO F3:REJOINDRE F5:CONSEIL F7:OPTIONS F9:RÉPÉTER ESC:ANNULER"),
      C(Es, &M::StaticText5, "F1:INFORMACIÓN  F3:SNAP F5:CONSEJO  F7:OPTIONES  F9:REPETIR  ESC:CANCELAR"),
      C(Fr, &M::Label3, "REJOINDRE"),
      C(Es, &M::Label3, "CIERRE"),
      C(Fr, &M::Label4, "SÉLECTIONNER"),
      C(Es, &M::Translation, "Traducción"),
      C(Es, &M::Intersection, "Cruce*"),
      C(Fr, &M::Label5, "3 POINTS"),
      C(Es, &M::Label5, "3 PUNTOS"),
      W(Fr, LangWindow::Line, nullptr, "Paramètres de la ligne"),
      W(Es, LangWindow::InputParameter, nullptr, "Entrar Parámetros"),
      W(Fr, LangWindow::PersoInfo, "LName", "Nom"),
      W(Es, LangWindow::PersoInfo, "LName", "Apellido*"),
      W(Fr, LangWindow::PersoInfo, nullptr, "Renseignements personnels"),
      W(Fr, LangWindow::Payment, "Button3", "Montant à payer: "),
      W(Es, LangWindow::Payment, "Button3", "Costo: "),
      W(Es, LangWindow::Review, "Button2", "Cancelar"),
      W(Fr, LangWindow::AdditionalInfo, nullptr, " Renseignements additionnels"),
      // Controls of windows still being built: checked once the window has them.
      W(Es, LangWindow::Line, "Label4", "Largo(cm)"),
      W(Fr, LangWindow::Point, "ChkBox_UseMouse", "Utiliser la souris "),
      W(Es, LangWindow::Circle, "ChkBox_UseMouse", " Utilizar Ratón"),
      W(Fr, LangWindow::PageSetup, "Style", "Dimensions réelles"),
      W(Fr, LangWindow::Colour, "Button5", "Beige"),
  };
  return rows;
}

// Reads what the program holds now for a row, so the row's language must have been switched to
// first. "present" turns false only for a named control that its window does not have.
String Actual(const Row& r, bool& present) {
  present = true;
  switch (r.where) {
    case Where::Entry: return MessageTable[r.entry];
    // The member pointer is applied to the current main form, then the item it yields is asked for
    // its caption.
    case Where::Menu: return (Form_Zentova->*r.item)->Caption();
    case Where::Main: {
      TControl* c = Form_Zentova->*r.control;
      // Only the two control types used by the main-form rows are read. Another type would give an
      // empty text and so fail against a row that expects words.
      if (auto* l = dynamic_cast<TLabel*>(c)) return l->Caption();
      if (auto* b = dynamic_cast<TTwoStateButton*>(c)) return b->Caption();
      return String();
    }
    case Where::Window:
      // A title has no control to look for, so "present" keeps the true set at the top.
      if (!r.name) return LanguageWindow(r.window)->Caption();
      // Looked up separately because WindowControlText returns an empty text both for a missing
      // control and for one with no caption; the caller reports the two differently.
      present = FindWindowControl(r.window, r.name) != nullptr;
      return WindowControlText(r.window, r.name);
  }
  // Each case above returns, so only a value outside the enum would get here.
  return String();
}

// Starts each test as a lathe in centimetres, the state the given texts are worded for, and offers
// Switch to change the language. Tests of another kind or unit overwrite these globals before they
// switch.
class LanguageSwitch : public LanguageTest {
 protected:
  void SetUp() override {
    // Comes first so that the snapshot restored in TearDown is taken before the test changes any
    // text.
    LanguageTest::SetUp();
    // The kind and the two feature switches go together: kind 6 with the lathe on and milling off.
    // Captions such as the Spanish "para CNC Torno" are expected under this setting.
    machinekind = 6;
    lathemode = 1;
    millingmode = 0;
    // The two unit flags are set as a pair, one on and the other off.
    Conv->unitmetric = 1;
    Conv->unitimperial = 0;
  }
  // Null until the first Switch. A test that touches the form earlier has to assign it from
  // Form_Zentova itself, as the export and status line tests do.
  TForm_Zentova* f = nullptr;
  void Switch(int language) {
    // Taken from the global at each switch, so f points to the form that the setters are about to
    // write.
    f = Form_Zentova;
    lang::languagefunc(*f, language);
  }
};

// Switches once per language and then checks all rows of that language, so a text that a later
// step of the same switch overwrites is seen in its final state.
TEST_F(LanguageSwitch, WritesTheGivenTexts) {
  for (int language : {En, Fr, Es}) {
    Switch(language);
    EXPECT_EQ(f->language, language);
    for (const Row& r : GivenTexts()) {
      // Rows of the three languages are mixed in the table; those of the other two wait for their
      // own pass.
      if (r.language != language) continue;
      bool present = true;
      const String actual = Actual(r, present);
      // A missing control is reported by name and the loop goes on, so one absent control does not
      // hide the result of the remaining rows.
      if (!present) {
        ADD_FAILURE() << "no control " << (r.name ? r.name : "") << " for language " << language;
        continue;
      }
      // The expected literals hold accented letters as UTF-8 and have to be converted before the
      // comparison.
      EXPECT_EQ(actual, QString::fromUtf8(r.text)) << "language " << language << ", entry " << r.entry << ", "
                                                   << (r.name ? r.name : "");
    }
  }
}

// Every control the setters write is there, in every window and language.
TEST_F(LanguageSwitch, FindsEveryControlTheSettersWrite) {
  // Goes through the packs themselves and needs no switch. Each name returned becomes a failure of
  // its own, so one run lists everything that is missing.
  for (const LanguagePack* pack : {&EnglishPack, &FrenchPack, &SpanishPack}) {
    for (const String& m : MissingWindowControls(*pack))
      ADD_FAILURE() << "language " << pack->language << ": " << m.toStdString();
  }
}

// Headings such as Label4 are translated, while the X and Y labels must read the same in French
// and Spanish. Label2 is checked in two windows because each form has its own control of that
// name.
TEST_F(LanguageSwitch, EntryWindowHeadingsChangeAndCoordinateLabelsStay) {
  Switch(Fr);
  EXPECT_EQ(Form_LineParameters->Lbl_Angle->Caption(), "Angle (deg)");
  // The blank before "(cm)" belongs to the French text; the Spanish "Largo(cm)" below has none.
  EXPECT_EQ(Form_LineParameters->Label4->Caption(), "Longueur (cm)");
  EXPECT_EQ(Form_LineParameters->Lbl_X->Caption(), "X(cm):");
  EXPECT_EQ(Form_LineParameters->Label2->Caption(), "Y(cm):");
  EXPECT_EQ(Form_PointParameters->Label2->Caption(), "X(cm):");
  Switch(Es);
  EXPECT_EQ(Form_LineParameters->Label4->Caption(), "Largo(cm)");
  EXPECT_EQ(Form_LineParameters->Lbl_Y->Caption(), "Y(cm):");
}

// English comes last in the loop, so its mark has to return after two other languages have held
// it. All three items are checked each time, which also catches an old mark that was not cleared.
TEST_F(LanguageSwitch, OnlyTheCurrentLanguageIsChecked) {
  for (int language : {Fr, Es, En}) {
    Switch(language);
    EXPECT_EQ(f->English1->Checked(), language == En);
    EXPECT_EQ(f->French1->Checked(), language == Fr);
    EXPECT_EQ(f->Spanish1->Checked(), language == Es);
  }
  // 3 is none of the three language codes; the form must still report English after it.
  lang::languagefunc(*f, 3);
  EXPECT_EQ(f->language, En);
}

// The export help boxes name the shortcut that the Machine menu's semi-automatic routing
// item shows, in every language and in both kinds that export.
TEST_F(LanguageSwitch, ExportHelpNamesTheShortcutTheRoutingItemShows) {
  // The shortcut is read from the menu action and then searched for in the help texts, which ties
  // the two together: changing one without the other fails here.
  const String shown = Form_Zentova->RoutSemiAutomatic1->Action()->shortcut().toString(QKeySequence::NativeText);
  // An ASSERT, since the searches below are built from this text and would mean nothing with
  // another shortcut.
  ASSERT_EQ(shown, "Ctrl+T");
  for (int language : {En, Fr, Es}) {
    Switch(language);
    // The pack tests list both entries among the texts that stay English in French and Spanish, so
    // the same words are expected after each switch.
    for (int entry : {497, 556}) {
      EXPECT_TRUE(MessageTable[entry].contains("(" + shown + ")")) << language << " " << entry;
      // Checked apart from the line above, because a text could name the right shortcut and still
      // mention the other one. Case is ignored to catch "Ctrl+R" as well.
      EXPECT_FALSE(MessageTable[entry].contains("CTRL+R", Qt::CaseInsensitive)) << language << " " << entry;
    }
  }
}

// The page setup shows the style it prints with, described in the language in force:
// what a drawing larger than the paper gives included.
TEST_F(LanguageSwitch, PageSetupDescribesItsStyleInEveryLanguage) {
  // The window is checked after each switch without being opened again, so the setters have to
  // refill its description themselves.
  TForm_ManualPageSetup* page = Form_ManualPageSetup;
  for (int language : {Fr, Es, En}) {
    Switch(language);
    // A language change must leave the first style selected.
    EXPECT_EQ(page->Style->ItemIndex(), 0) << language;
    TStrings* lines = page->StyleDescription->Items();
    ASSERT_EQ(lines->Count(), 3) << language;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(lines->Strings(i), MessageTable[365 + i]) << language;
    EXPECT_FALSE(lines->Strings(2).contains("not print")) << language;
  }
}

// English, French, Spanish, French, English: every text comes back; the same language
// twice changes nothing.
TEST_F(LanguageSwitch, RoundTripRestoresEveryText) {
  // Makes the reference come from the English setter and not from whatever texts the windows had
  // before the test.
  Switch(En);
  const TextSnapshot english = TextSnapshot::Take();
  Switch(En);
  EXPECT_TRUE(TextSnapshot::Take().Differences(english).empty());
  Switch(Fr);
  const TextSnapshot french = TextSnapshot::Take();
  // Without this check the comparisons below would also pass if the switch, or the snapshot, did
  // nothing.
  EXPECT_FALSE(french.Differences(english).empty());
  // Spanish is put between the two French states so that any text the French setter fails to write
  // stays Spanish and shows up as a difference.
  Switch(Es);
  Switch(Fr);
  // Each differing text is reported separately, so a failure names what did not come back.
  for (const QString& d : TextSnapshot::Take().Differences(french)) ADD_FAILURE() << d.toStdString();
  Switch(En);
  for (const QString& d : TextSnapshot::Take().Differences(english)) ADD_FAILURE() << d.toStdString();
}

// With "from" in force the line shows "shown"; after the switch to "to" it must show "expected".
struct TipCase {
  int from;
  const char* shown;
  int to;
  const char* expected;
};

// The prompt is found among the texts of the language in force and shown in the new one;
// the running command is left as it was.
TEST_F(LanguageSwitch, ShowsTheSamePromptInTheNewLanguage) {
  // The pairs cover more than plain translation. Spanish has two wordings, entries 73 and 153, for
  // one English prompt, and the first must still lead back to it. A menu prompt with a trailing
  // blank is found too, an empty line stays empty, and a question that is no prompt gives way to
  // the menu prompt.
  const TipCase cases[] = {
      {En, "TIP : 'click to locate FIRST point of ARC'", Fr, "CONSEIL : 'cliquer pour  placer le PREMIER point de l'ARC'"},
      {Fr, "CONSEIL : 'cliquer pour  placer le PREMIER point de l'ARC'", En, "TIP : 'click to locate FIRST point of ARC'"},
      {En, "TIP : 'click to place FIRST point of ROUT WINDOW'", Es, "CONSEJO : 'haga clic para poner PRIMER punto de VENTANILLA DE TALLADO'"},
      {Es, "CONSEJO : 'haga clic para obtener PRIMER punto de VENTANILLA ROUT'", En, "TIP : 'click to place FIRST point of ROUT WINDOW'"},
      {Es, "CONSEJO : ''seleccione una orden de MENÚ' ", En, "TIP : 'select a MENU Command'"},
      {Es, "CONSEJO : 'haga clic sobre el próximo OBJETO para TALLAR", Fr, "CONSEIL : 'cliquer sur l'OBJET SUIVANT à MACHINER'"},
      {En, "TIP : 'select a MENU Command' ", Fr, "CONSEIL : 'sélectionner une commande du MENU'"},
      {En, "TIP : 'click to place FIRST point of  ERASE WINDOW'", Fr, "CONSEIL : 'cliquer pour placer le PREMIER point de la  FENÊTRE D'EFFACEMENT'"},
      {En, "", Es, ""},
      {En, "Would you like to generate a report for the imported g-code file ? Yes to Generate Report, No to Discard Report.", Es, "CONSEJO : 'seleccione una orden de MENÚ'"},
      {Fr, "CONSEIL : 'cliquer à l'endroit où placer le PREMIER point de la FENÊTRE DE DÉCALAGE AUTOMATIQUE'", En, "TIP : 'click to place FIRST point of WINDOW to AUTOMATICALLY OFFSET OBJECTS'"},
      {Es, "CONSEJO : 'seleccione una orden de MENÚ'", Es, "CONSEJO : 'seleccione una orden de MENÚ'"},
      {Fr, "CONSEIL : 'cliquer pour placer la PREMIÈRE extrémité de la PARABOLE'", Es, "CONSEJO : 'haga clic para ubicar PRIMER punto final de PARÁBOLA'"},
  };
  for (const TipCase& c : cases) {
    Switch(c.from);
    // Set between the two switches, so the checks at the end show whether the second one cleared
    // them.
    f->drawarc = true;
    f->oriset = true;
    // Must follow the first switch, which may rewrite this line itself; the caption set here is
    // what the second switch has to recognise.
    f->StaticText4->SetCaption(QString::fromUtf8(c.shown));
    Switch(c.to);
    EXPECT_EQ(f->StaticText4->Caption(), QString::fromUtf8(c.expected)) << c.shown;
    // Changing the words of a prompt must not end the drawing that the prompt belongs to.
    EXPECT_TRUE(f->drawarc);
    EXPECT_TRUE(f->oriset);
  }
}

// Each machine kind has its words in every language: the design-only kinds apply line
// widths on a "System" menu, the torch cuts a kerf, the mill and lathe rout with a drill.
TEST_F(LanguageSwitch, EachKindHasItsWordsInEveryLanguage) {
  // "code" goes into machinekind and "toolword" into drillcaption. The tool word is English in
  // every language; the setters are expected to translate it.
  struct Kind {
    const char* name;
    int code;
    const char* toolword;
  };
  const Kind kinds[] = {{"lathe", 6, "Drill Diameter"}, {"plasma", 5, "Kerf Width"}, {"design", 16, "Line Width"}};
  // Local to this test, where it hides the Row of the given texts. "kind" is an index into kinds,
  // not a machine code: 2 means the design kind, whose code is 16.
  struct Row {
    int kind;  // index in kinds
    int language;
    const char *routs, *machine, *smooth, *rout, *tool;
  };
  // The empty third caption of the design rows is an expected value: the smoothing item must have
  // no text there.
  const Row rows[] = {
      {0, En, "&Rout(s)", "&Machine", "&Smooth Rough Edges and Clean", "&Rout Automatically", "Drill Diameter : 0.3175cm"},
      {0, Fr, "&Machinage(s)", "&Machinage", "&Polir", "&Machinage automatique", "Diamètre Mèche : 0.3175cm"},
      {0, Es, "&Tallado(s)", "&Maquinar", "&Alisar Orillas Ásperas y Limpiar", "&Tallar Automáticamente",
       "Diámetro de Taladro : 0.3175cm"},
      {1, En, "&Rout(s)", "&Machine", "&Smooth Rough Edges and Clean", "&Rout Automatically", "Kerf Width : 0.3175cm"},
      {1, Fr, "&Machinage(s)", "&Machinage", "&Polir", "&Machinage automatique", "Largeur de Saignée : 0.3175cm"},
      {1, Es, "&Tallado(s)", "&Maquinar", "&Alisar Orillas Ásperas y Limpiar", "&Tallar Automáticamente",
       "Ancho de Corte : 0.3175cm"},
      {2, En, "&Line Width(s)", "&System", "", "&Apply Line Width Automatically", "Line Width : 0.3175cm"},
      {2, Fr, "&Largeur(s) de ligne", "&Système", "", "&Appliquer largeur de ligne automatiquement",
       "Largeur de Ligne : 0.3175cm"},
      {2, Es, "&Ancho(s) de Línea", "&Sistema", "", "&Aplicar Ancho de Línea Automáticamente",
       "Ancho de Línea : 0.3175cm"},
  };
  for (const Row& r : rows) {
    const Kind& k = kinds[r.kind];
    const std::string what = std::string(k.name) + " in language " + std::to_string(r.language);
    // Kind and tool word are set before the switch because the captions are worked out while the
    // setters run. For {1, Fr} this means code 5 and "Kerf Width", and the tool item must then
    // read "Largeur de Saignée : 0.3175cm".
    machinekind = k.code;
    drillcaption = QString::fromUtf8(k.toolword);
    Switch(r.language);
    EXPECT_EQ(f->Routs1->Caption(), QString::fromUtf8(r.routs)) << what;
    EXPECT_EQ(f->Machine1->Caption(), QString::fromUtf8(r.machine)) << what;
    EXPECT_EQ(f->SmoothEdges1->Caption(), QString::fromUtf8(r.smooth)) << what;
    EXPECT_EQ(f->Rout1->Caption(), QString::fromUtf8(r.rout)) << what;
    EXPECT_EQ(f->BiteDremel181->Caption(), QString::fromUtf8(r.tool)) << what;
  }
  // The design kinds' work area is not a machining area.
  Switch(Fr);
  // The last rows of the loop left the design kind in force. The lathe shows "Aire de Machinage"
  // for the same item in the given texts.
  EXPECT_EQ(f->Work12x16->Caption(), QStringLiteral("Aire de Travail : 40.0cmx24.1cm"));
  EXPECT_EQ(f->WorkCustom2->Caption(), QStringLiteral("Aire de travail sur mesure"));
  machinekind = 16;
  drillcaption = QStringLiteral("Line Width");
  Switch(En);
  // Entry 70 is the second point of the routing window for the lathe; here it speaks of applying a
  // line width instead.
  EXPECT_EQ(MessageTable[70], QStringLiteral("TIP : 'click to place SECOND point to define APPLY LINE WIDTH WINDOW'"));
  Switch(Fr);
  // The same entry reads "Mèche : Personnaliser " for the lathe, so the word for the drill must be
  // gone.
  EXPECT_EQ(MessageTable[432], QStringLiteral("Largeur : Personnaliser "));
  Switch(Es);
  EXPECT_EQ(MessageTable[432], QStringLiteral("Ancho : A Medida "));
}

// The milling kind with the torch on names the kerf where it would name the drill, and
// exports for a plasma cut; with the torch off it drills and mills.
TEST_F(LanguageSwitch, ThePlasmaKindSaysKerfAndPlasma) {
  // One torch setting and language with four texts that depend on them: a menu caption and the
  // table entries 432, 434 and 152.
  struct Row {
    bool torch;
    int language;
    const char *exportitem, *customtool, *toolsize, *tip;
  };
  const Row rows[] = {
      {true, En, "&Export '.rs' and G-Code '.nc' for CNC Plasma", "Kerf : Custom ", "Kerf Width        : ",
       "TIP : 'Input Kerf Width size'"},
      {true, Fr, "&Exporter '.rs' et G-Code '.nc' pour CNC Plasma", "Saignée : Personnaliser ", "Largeur de Saignée : ",
       "CONSEIL : 'Entrer la largeur de saignée'"},
      {true, Es, "&Exportar '.rs' y G-Code '.nc' para CNC Plasma", "Corte : A Medida ", "Ancho de Corte: ",
       "CONSEJO : 'entre el ancho de corte'"},
      {false, En, "&Export '.rs' and G-Code '.nc' for CNC Milling", "Drill : Custom ", "Drill Size        : ",
       "TIP : 'Input Drill Diameter size'"},
      {false, Fr, "&Exporter '.rs' et G-Code '.nc' pour CNC Fraisage", "Mèche : Personnaliser ", "Taille de la Mèche : ",
       "CONSEIL : 'Entrer le diamètre de la mèche'"},
  };
  // Milling has to be switched on against the fixture's setting, since the caption of Export1 is
  // left alone while it is off.
  machinekind = 5;
  millingmode = 1;
  lathemode = 0;
  for (const Row& r : rows) {
    // Names the row in every failure of this pass; the comparisons below carry no message of their
    // own.
    SCOPED_TRACE(testing::Message() << (r.torch ? "torch" : "mill") << ", language " << r.language);
    // The torch flag and the tool word are changed together and before the switch, so both agree
    // when the setters read them.
    torchmode = r.torch;
    drillcaption = r.torch ? QStringLiteral("Kerf Width") : QStringLiteral("Drill Diameter");
    Switch(r.language);
    EXPECT_EQ(f->Export1->Caption(), QString::fromUtf8(r.exportitem));
    EXPECT_EQ(MessageTable[432], QString::fromUtf8(r.customtool));
    EXPECT_EQ(MessageTable[434], QString::fromUtf8(r.toolsize));
    EXPECT_EQ(MessageTable[152], QString::fromUtf8(r.tip));
  }
  // The fixture's SetUp does not set this flag, so the test leaves it off for those that follow.
  torchmode = 0;
}

// No menu item of a design-only kind keeps a machining word in French or Spanish.
TEST_F(LanguageSwitch, DesignMenusHoldNoMachiningWord) {
  machinekind = 16;
  lathemode = 0;
  drillcaption = QStringLiteral("Line Width");
  // Parts of words, matched with case: "achinage" finds both "Machinage" and "machinage", and
  // "Tall" finds "Tallar" and "Tallado".
  const std::pair<int, std::vector<const char*>> languages[] = {
      {Fr, {"achinage", "Mèche", "Polir", "Fraisage"}},
      {Es, {"Tall", "Taladro", "Maquinar", "Alisar", "Fresado"}},
  };
  for (const auto& [language, words] : languages) {
    Switch(language);
    const LanguagePack& pack = *PackOfLanguage(language);
    std::vector<TMenuItem*> items;
    // Takes the items from the pack's own table, so an item added to it later is checked without a
    // change here.
    for (size_t i = 0; i < pack.menucount; ++i) items.push_back(f->*pack.menu[i].item);
    // The items that show a tool size or a work area are added by hand. One that is also in the
    // pack's table would only be checked twice.
    for (TMenuItem* m : {f->BiteDremel181, f->DrillDiameter04763cm1, f->DrillCustom1, f->Work12x16, f->Work24x32,
                         f->WorkCustom2})
      items.push_back(m);
    // Each item is tested against each word, and the caption is printed because the item itself
    // has no name in the message.
    for (TMenuItem* m : items)
      for (const char* word : words)
        EXPECT_FALSE(m->Caption().contains(QString::fromUtf8(word)))
            << "language " << language << ": " << m->Caption().toStdString();
  }
}

// Export captions follow the feature switches; a closed switch leaves the caption alone.
TEST_F(LanguageSwitch, ExportCaptionsFollowTheFeatureSwitches) {
  // Assigned here because the caption is cleared before the first Switch, when f is still null.
  f = Form_Zentova;
  // An empty caption acts as the marker: if it is still empty after the switch, the setter did not
  // write it.
  f->Export1->SetCaption(String());
  millingmode = 0;
  Switch(Fr);
  EXPECT_EQ(f->Export1->Caption(), String());
  // The same language again, now with milling on, so only the feature switch can account for the
  // new caption.
  millingmode = 1;
  Switch(Fr);
  EXPECT_EQ(f->Export1->Caption(), QStringLiteral("&Exporter '.rs' et G-Code '.nc' pour CNC Fraisage"));
}

TEST_F(LanguageSwitch, StatusLineFollowsSnapAndParabolaMode) {
  f = Form_Zentova;
  // The opposite of the state behind the given texts, where snap is off and the parabola takes
  // three points.
  f->snapon = true;
  f->tangent2pts = true;
  // Any width other than 216 would do; it shows that the switch sets the width and does not just
  // find it right.
  f->StaticText3->SetWidth(100);
  Switch(Fr);
  EXPECT_EQ(f->StaticText3->Caption(), QStringLiteral("Rejoindre (F3) : ON"));
  EXPECT_EQ(f->StaticText3->Width(), 216);
  // The given texts expect "3 POINTS" on this label; the tangent mode must select the other
  // wording.
  EXPECT_EQ(f->Label5->Caption(), QStringLiteral("2PTS+TANGENT"));
  Switch(En);
  // English pads the caption with 34 blanks after its 14 characters, 48 in all, while the French
  // text above has no padding.
  EXPECT_EQ(f->StaticText3->Caption(), QStringLiteral("Snap (F3) : ON") + String(34, ' '));
  EXPECT_EQ(f->StaticText3->Width(), 216);
  EXPECT_EQ(f->metricprefix, QStringLiteral("METRIC [cm]: "));
  Switch(Es);
  // The imperial prefix is translated although centimetres are in force, so both prefixes have to
  // be written whatever the unit.
  EXPECT_EQ(f->imperialprefix, QStringLiteral("IMPERIALES [pulg.]: "));
}

}  // namespace
