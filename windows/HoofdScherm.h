#pragma once

#include <QDialog>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "engine/Glo.h"
#include "engine/stores/Stores.h"
#include "platform/Platform.h"
#include "shell/Ini.h"
#include "shell/Verslag.h"

class QCheckBox;
class QDragEnterEvent;
class QDropEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableWidget;

namespace rivamo {

class Opbouw;

// The main window: one GPX file or a list of them, the two conversion choices, the start of the
// conversion, and the settings. Closing it writes the settings file.
class HoofdScherm : public QDialog {
 public:
  // `ini` is the settings file the window writes to.
  HoofdScherm(Glo& glo, Stores& stores, Platform& platform, Ini ini, QWidget* ouder = nullptr);

  // Any way of closing runs the closing step once: every setting goes into the settings file.
  void done(int resultaat) override;

  // What an action threw that no message of the window covers; the window closed itself then,
  // and the caller throws it again. A store that could not be opened or made is told in a
  // message and the window stays.
  std::exception_ptr Fout() const { return fout_; }

  // Takes files as the page in view takes them from its file dialog, once the events in hand are
  // done (a drop, or the file "Open with" hands over): their questions come over the window.
  void NeemStraks(std::vector<std::string> paden);

  // Says in the strip below the controls what became of the files of a run (`lijst`: a list
  // run), in the window's language, now and after a change of language.
  void ToonUitkomst(std::vector<Gedaan> run, bool lijst);

  // Opens a folder in the desktop's file manager, false when nothing could; tests put their own
  // in its place.
  std::function<bool(const std::string&)> openMap;

 protected:
  bool eventFilter(QObject* object, QEvent* gebeurtenis) override;
  // On the list page the window grows: the list takes the room, the controls below it follow.
  void resizeEvent(QResizeEvent* gebeurtenis) override;
  // Escape does not close the main window: the list would be lost with it.
  void keyPressEvent(QKeyEvent* toets) override;
  // GPX files dropped from a file manager: on page 1 the first one is taken as if chosen in the
  // file dialog, on page 2 each one is added as if chosen with "add files".
  void dragEnterEvent(QDragEnterEvent* gebeurtenis) override;
  void dropEvent(QDropEvent* gebeurtenis) override;

 private:
  // The buttons the connections need, as built.
  struct Knoppen {
    QPushButton* toevoegen = nullptr;
    QPushButton* verwijderen = nullptr;
    QPushButton* alles = nullptr;
    QPushButton* start = nullptr;
    QPushButton* instellingen = nullptr;
    QPushButton* sluiten = nullptr;
    QPushButton* help = nullptr;
  };
  void BouwPaginas(Opbouw& opbouw, Knoppen& knoppen);
  void BouwEenBestand(Opbouw& opbouw, QWidget* pagina1);
  void BouwLijst(Opbouw& opbouw, QWidget* pagina2, Knoppen& knoppen);
  void BouwKeuzes(Opbouw& opbouw, Knoppen& knoppen);
  void BouwUitkomst(Opbouw& opbouw);
  void ZetTabVolgorde(const Knoppen& knoppen);
  void ZetBeginstand();
  void VerbindKeuzes();
  void VerbindKnoppen(const Knoppen& knoppen);
  void ZetAnkers();
  void Schik();
  // The list page may be made larger than the window's own size; the one-file page keeps it.
  void PasMaatAan();

  void ZetTaal();
  void ToonVelden();
  void ToonVerslag();
  void ToonLijst(const std::string& huidig);
  // The report window of `run`; of the list's row `rij` when that file was in the last list run
  // (false: it was not, nothing shown).
  void ToonRouteverslag(const std::vector<Gedaan>& run);
  bool ToonRijVerslag(int rij);
  // The path of the list's highlighted row; empty when none is.
  std::string HuidigPad() const;
  void NeemOver();
  void Modus(std::uint8_t aantal);
  void Zoek();
  // The lookup button's steps after its dialog, for the path chosen (empty: cancelled).
  void NeemBestand(std::string pad);
  void Toevoegen();
  // The "add files" steps after its dialog, for each path chosen.
  void NeemBestanden(std::vector<std::string> paden);
  void VoegToe(const std::string& pad);
  void Verwijderen();
  void AllesVerwijderen();
  void Start();
  void Instellingen();
  void Help();
  void Over();
  // Runs a button's action; a store's failure is told in its message, any other exception closes
  // the window instead of crossing the event loop.
  void Veilig(const std::function<void()>& actie);

  Glo& glo_;
  Stores& stores_;
  Platform& platform_;
  Ini ini_;
  BestandsDialoog enkel_;
  BestandsDialoog meerdere_;
  std::exception_ptr fout_;
  bool gesloten_ = false;

  QStackedWidget* sheet_;
  QLineEdit* import_;
  QPushButton* lookup_;
  QPlainTextEdit* export_;
  QTableWidget* lijst_;
  QRadioButton* eenBestand_;
  QRadioButton* meerBestanden_;
  QCheckBox* trackUit_;
  QCheckBox* beideRoutes_;
  QLabel* versie_;
  QWidget* over_;
  QLabel* uitkomst_;
  QPushButton* mapOpenen_;
  QPushButton* verslag_;
  std::vector<Gedaan> laatsteRun_;
  bool laatsteRunLijst_ = false;
  std::string verslagMap_;

  // How a control follows a larger window: the parts of the growth it moves by across and
  // down, and grows by in width and height.
  struct Anker {
    QWidget* w;
    QRect ontwerp;  // its place in the window of its own size
    double x, y, b, h;
  };
  std::vector<Anker> ankers_;
  QSize ontwerp_;    // the window's own size
  QSize lijstMaat_;  // the size the user gave the list page in this session
};

}  // namespace rivamo
