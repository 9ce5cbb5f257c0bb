/*
 * Keeps the help messages in a fixed table and builds one on request: the message picks the row,
 * the language the column, and the file's name is put into the text.
 */
#include "help/HelpTexts.h"

#include "core/Zentova1.h"
#include "platform/Trace.h"

namespace {

// One row per message: English, French, Spanish; "%1" is the file.
const char* const Texts[][3] = {
    {"The help file was not found:\n%1",
     "Le fichier d'aide est introuvable :\n%1",
     "No se encontró el archivo de ayuda:\n%1"},
    {"The help file could not be opened:\n%1",
     "Impossible d'ouvrir le fichier d'aide :\n%1",
     "No se pudo abrir el archivo de ayuda:\n%1"},
    {"No program on this computer opens the help file:\n%1\n\n"
     "Install one for it (a PDF reader for the manual, a web browser for the tutorials), then choose it again.",
     "Aucun programme de cet ordinateur n'ouvre le fichier d'aide :\n%1\n\n"
     "Installez-en un (un lecteur PDF pour le manuel, un navigateur web pour les tutoriels), puis choisissez-le "
     "à nouveau.",
     "Ningún programa de esta computadora abre el archivo de ayuda:\n%1\n\n"
     "Instale uno (un lector de PDF para el manual, un navegador web para los tutoriales) y elíjalo de nuevo."},
    {"The machine-control program was not found or cannot be run:\n%1",
     "Le programme de commande de la machine est introuvable ou ne peut pas être lancé :\n%1",
     "No se encontró el programa de control de la máquina o no se puede ejecutar:\n%1"},
    {"The machine-control program could not be started:\n%1",
     "Impossible de démarrer le programme de commande de la machine :\n%1",
     "No se pudo iniciar el programa de control de la máquina:\n%1"},
};

}  // namespace

String HelpText(HelpTextId id, const String& file, int32_t language) {
  TRACE("HelpText");
  // Codes 1 and 2 are already the French and Spanish columns. Others, such as 3 or -1, fall to
  // column 0, so an unknown code cannot index outside the row.
  const int lang = language == 1 || language == 2 ? language : 0;
  // The enumerator's value is the row number, so HelpTextId and Texts must keep the same order:
  // ControllerMissing is 3 and picks the fourth row.
  return String::fromUtf8(Texts[static_cast<int>(id)][lang]).arg(file);
}
