#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QStackedWidget;

namespace rivamo {

// What a line of a help page looks like.
enum class HelpStijl {
  Gewoon,  // window font, black
  Kop,     // the page's heading: 12 pt bold navy
  Vet,     // bold
  Vet10,   // 10 pt bold
  Groen,   // green
  Link,    // underlined navy; a region over it leads to another page
};

enum class HelpKader { Geen, Rood, Groen };

struct HelpRegel {
  int pagina;  // 1 to 6
  int x, y;    // in the window's dialog units
  const char* tekst;
  HelpStijl stijl;
};

struct HelpAfbeelding {
  int pagina;
  int x, y;
  const char* naam;  // a picture of afbeelding::
};

// A region over a page; one with a page to bring (`doel` 1 to 6) is clickable and shows the hand
// cursor, `doel` 0 is not.
struct HelpRegio {
  int pagina;
  const char* naam;
  int x, y, b, h;
  HelpKader kader;
  const char* tooltip;  // nullptr: none
  int doel;
};

struct HelpInhoud {
  int hoogte;  // in dialog units; the width is the same for both windows
  std::vector<HelpRegel> regels;
  std::vector<HelpAfbeelding> afbeeldingen;
  std::vector<HelpRegio> regios;
  const char* over;     // the About button
  const char* sluiten;  // the close button
};

// A help window: six pages without tab headers, reached only through the regions; its About
// button opens the About window over it in the language `taal`. On a screen too small for it, it
// takes what the screen has: the pages scroll and the buttons stay in view below them.
class HelpVenster : public QDialog {
 public:
  HelpVenster(const HelpInhoud& inhoud, const std::string& taal, QWidget* ouder);

  // The page in front, from 1.
  int Pagina() const;

 private:
  void ToonPagina(int pagina);
  void Over();

  std::string taal_;
  QStackedWidget* sheet_ = nullptr;
};

}  // namespace rivamo
