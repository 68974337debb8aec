/*
 * Holds the English help window's content as one table and hands it to HelpVenster, which shows
 * it. Text rows, pictures and clickable regions each carry a leading group number from 1 to 6, one
 * per help page, and each group's text opens with a Kop heading. Pages 1 to 5 each get one
 * screenshot; the Tips page, group 6, gets none. Instead it takes its command-line and via-point
 * lines from the shared catalogues, English halves only.
 */
#include "windows/frmHelpEN.h"

#include "platform/Teksten.h"
#include "windows/Pictogrammen.h"
#include "windows/Platformeigen.h"

namespace rivamo {

namespace {

// The function-local static is built once, on the first call, and lives to program end, so the
// reference handed to HelpVenster stays valid for every window made from it.
const HelpInhoud& Inhoud() {
  // Within a group, rows that share their third number and rise in the second make one line from
  // pieces of different styles. 'With the', bold 'add files' and 'button you will get…' sit at 35,
  // 64 and 98 on 175. On the Tips page the typed command is the bold piece at 54, between two
  // plain ones on 214. The catalogue rows below step by 9, from the heading at 226 to 280, just
  // above the 'Back to mainscreen' link at 290.
  static const HelpInhoud inhoud = {
      341,
      {
          {1, 23, 10, "Mainscreen", HelpStijl::Kop},
          {1, 85, 277, "On mouse over the red / green boxes offer some explanation.",
           HelpStijl::Gewoon},
          {1, 85, 288, "Click on red box for extended explanation.", HelpStijl::Gewoon},
          {1, 34, 290, "Click for tips", HelpStijl::Link},

          {2, 23, 10, "Multiple files", HelpStijl::Kop},
          {2, 35, 165, "The program has the possibility to convert multiple files.",
           HelpStijl::Gewoon},
          {2, 35, 175, "With the", HelpStijl::Gewoon},
          {2, 64, 175, "add files", HelpStijl::Vet},
          {2, 98, 175, "button you will get the 'file select' form,", HelpStijl::Gewoon},
          {2, 35, 185, "use the Shift or Control key to select multiple files.", HelpStijl::Gewoon},
          {2, 35, 199, "Attention!", HelpStijl::Vet10},
          {2, 35, 210,
           "When using this function there is no check if the new filenames already exist.",
           HelpStijl::Gewoon},
          {2, 35, 220, "If this is the case, the file(s) will be overwritten without a warning.",
           HelpStijl::Gewoon},
          {2, 25, 290, "Back to mainscreen", HelpStijl::Link},

          {3, 23, 10, "Settings", HelpStijl::Kop},
          {3, 35, 269, "Click on red box for extended explanation.", HelpStijl::Gewoon},
          {3, 35, 290, "Back to mainscreen", HelpStijl::Link},

          {4, 23, 10, "New file name", HelpStijl::Kop},
          {4, 35, 33, "You can let the program choose a name for the new file it is making.",
           HelpStijl::Gewoon},
          {4, 35, 44,
           "In case the filename already exists, and you have chosen \"no\" on \"overwrite\", ",
           HelpStijl::Gewoon},
          {4, 35, 55, "the program will automatically add a number, e.g.:", HelpStijl::Gewoon},
          {4, 72, 67, "route rivamoged.gpx", HelpStijl::Groen},
          {4, 72, 76, "route rivamoged_1.gpx", HelpStijl::Groen},
          {4, 72, 85, "route rivamoged_2.gpx", HelpStijl::Groen},
          {4, 72, 93, "etc.", HelpStijl::Groen},
          {4, 35, 121,
           "In case you have chosen to name the file yourself, the following screen will appear:",
           HelpStijl::Gewoon},
          {4, 35, 290, "Back to settings", HelpStijl::Link},

          {5, 23, 10, "Program name", HelpStijl::Kop},
          {5, 35, 37, "It is possible for you to name this program yourself!", HelpStijl::Gewoon},
          {5, 35, 52,
           "To do so, open the Rivamo.INI and alter the setting \"ProgramName\" ( 25 characters "
           "max).",
           HelpStijl::Gewoon},
          {5, 35, 290, "Back to mainscreen", HelpStijl::Link},

          {6, 23, 10, "Tips", HelpStijl::Kop},
          {6, 35, 40, "This program removes all unnecessary info on the shapingpoints that",
           HelpStijl::Gewoon},
          {6, 35, 50, "causes the many flags on your route.", HelpStijl::Gewoon},
          {6, 35, 60, "The waypoints, the start- and finishpoint remain unchanged.",
           HelpStijl::Gewoon},
          {6, 35, 85,
           "Be sure to make waypoints of all important points on your route you'd want to keep,",
           HelpStijl::Gewoon},
          {6, 35, 95,
           "like fuel stops, coffee breaks and the like. For the necessary points to make",
           HelpStijl::Gewoon},
          {6, 35, 105, "the route work smoothly, use shapingpoints. Also, use enough shapingpoints",
           HelpStijl::Gewoon},
          {6, 35, 115, "to be able to share your route with others.", HelpStijl::Gewoon},
          {6, 35, 130, "Save the file in mapsource as a gpx file and open it in this program.",
           HelpStijl::Gewoon},
          {6, 35, 140,
           "Send the converted file to your GPS. Alternatively, you can load your file in",
           HelpStijl::Gewoon},
          {6, 36, 150, "mapsource before sending it from mapsource to your GPS.",
           HelpStijl::Gewoon},
          {6, 35, 168, "Attention!", HelpStijl::Vet10},
          {6, 35, 180, "Don't forget to switch off the \"recalculate\" function.",
           HelpStijl::Gewoon},
          {6, 35, 205, HelpOpdrachtregel().inleiding.en.data(), HelpStijl::Gewoon},
          {6, 35, 214, HelpOpdrachtregel().typ.en.data(), HelpStijl::Gewoon},
          {6, 54, 214, HelpOpdrachtregel().opdracht.en.data(), HelpStijl::Vet},
          {6, 93, 214, HelpOpdrachtregel().waar.en.data(), HelpStijl::Gewoon},
          {6, 35, 226, teksten::kHelpViaKop.en.data(), HelpStijl::Vet},
          {6, 35, 235, teksten::kHelpVia[0].en.data(), HelpStijl::Gewoon},
          {6, 35, 244, teksten::kHelpVia[1].en.data(), HelpStijl::Gewoon},
          {6, 35, 253, teksten::kHelpVia[2].en.data(), HelpStijl::Gewoon},
          {6, 35, 262, teksten::kHelpVia[3].en.data(), HelpStijl::Gewoon},
          {6, 35, 271, teksten::kHelpVia[4].en.data(), HelpStijl::Gewoon},
          {6, 35, 280, teksten::kHelpVia[5].en.data(), HelpStijl::Gewoon},
          {6, 35, 290, "Back to mainscreen", HelpStijl::Link},
      },
      {
          {1, 16, 27, afbeelding::kMainEN},
          {2, 16, 27, afbeelding::kMultipleFiles},
          {3, 12, 26, afbeelding::kSettings},
          {4, 40, 135, afbeelding::kName},
          {5, 60, 69, afbeelding::kIni},
      },
      // The regions over the pictures frame their parts as tools/schermafdrukken renders them.
      {
          {1, "?PROGRAMMANAAM", 30, 30, 43, 11, HelpKader::Rood,
           "You may change the program name...", 5},
          {1, "?REGION16", 141, 58, 83, 13, HelpKader::Rood, nullptr, 2},
          {1, "?ZOEK", 250, 73, 22, 20, HelpKader::Groen, "Choose GPX file", 0},
          {1, "?TRACKS", 33, 169, 89, 12, HelpKader::Groen,
           "Do or do not copy the tracks into the new file", 0},
          {1, "?ROUTE", 33, 183, 112, 13, HelpKader::Groen,
           "Do or do not copy the original route into the new file", 0},
          {1, "?INSTELLINGEN", 33, 212, 78, 29, HelpKader::Rood, "Settings menu...", 3},
          {1, "?TIPS", 31, 288, 43, 13, HelpKader::Geen, nullptr, 6},
          {2, "?REGION17", 43, 55, 67, 15, HelpKader::Geen, nullptr, 1},
          {2, "?REGION15", 19, 288, 75, 13, HelpKader::Geen, nullptr, 1},
          {3, "?NAAM", 201, 120, 97, 30, HelpKader::Rood, "Click for more info...", 4},
          {3, "?REGION6", 33, 288, 67, 14, HelpKader::Geen, nullptr, 1},
          {4, "?REGION9", 33, 288, 57, 14, HelpKader::Geen, nullptr, 3},
          {5, "?REGION11", 61, 135, 87, 11, HelpKader::Groen, nullptr, 0},
          {5, "?REGION12", 32, 289, 72, 13, HelpKader::Geen, nullptr, 1},
          {6, "?REGION13", 33, 288, 69, 15, HelpKader::Geen, nullptr, 1},
      },
      "&About...",
      "&Close",
  };
  // Each region's last number matches the group its text points to. ?TIPS over 'Click for tips'
  // gives 6, the Tips group; ?PROGRAMMANAAM gives 5 and ?INSTELLINGEN gives 3. The frameless
  // regions over the back links give 1, or 3 on the New file name page, whose link reads 'Back to
  // settings'. All the green-framed regions carry 0.
  return inhoud;
}

}  // namespace

// Every frmHelpEN shares the one static table; only taal and the parent differ between windows.
frmHelpEN::frmHelpEN(const std::string& taal, QWidget* ouder) : HelpVenster(Inhoud(), taal, ouder) {
  // The object name lets Qt's findChild and style sheets tell this window apart from frmHelpNL,
  // which is built on the same HelpVenster class.
  setObjectName("frmHelpEN");
}

}  // namespace rivamo
