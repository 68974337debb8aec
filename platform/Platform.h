#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Pass.h"

namespace rivamo {

struct Glo;
struct Stores;

enum class Pictogram { Informatie, Uitroepteken, Vraag, Stop, Geen };

// A message box. "|" in Tekst is a line break; Knoppen lists the buttons separated by "|", each
// with its "&" mnemonic.
struct Bericht {
  std::string Titel;
  std::string Tekst;
  Pictogram Icoon = Pictogram::Informatie;
  std::string Knoppen = "&OK";
  int StandaardKnop = 1;
  // Words after the text on what a button does ("Press OK to ..."): only a form that shows the
  // buttons says them; the console, which has none, leaves them out.
  std::string OverKnoppen = {};
};

// Texts of a progress window as its pass starts.
struct PassTeksten {
  std::string Titel;
  std::string Percentage;
  std::string Regel;
  std::string Annuleren;
};

// Texts of the "nothing to process" report of a pass whose input holds no record.
inline Bericht GeenRecordsBericht() {
  return {"Geen records",
          "Er zijn geen records beschikbaar om te verwerken.",
          Pictogram::Informatie,
          "&OK",
          1,
          ""};
}

// A file-open dialog: its title, the filter's name and pattern ("*.gpx"), and the folder it
// starts in.
struct BestandsDialoog {
  std::string Titel;
  std::string FilterNaam;
  std::string Patroon;
  std::string StartMap;
};

// The seam between the program and its surroundings: the desktop windows or the console.
class Platform {
 public:
  virtual ~Platform() = default;
  // Shows a message and returns the number of the button pressed, from 1.
  virtual int Toon(const Bericht& bericht) = 0;
  // Runs a pass to its end, a stop or a cancel, showing its progress.
  virtual void DraaiPass(Pass& pass, const PassTeksten& teksten) = 0;
  // Shows a one-line status window while `werk` runs, then closes it.
  virtual void ToonStatus(std::string_view tekst, const std::function<void()>& werk) = 0;
  // The command-line options window, in the language `taal`.
  virtual void ToonOpties(const std::string& taal) = 0;
  // The language window of the first start: "NL" or "EN".
  virtual std::string KiesTaal() = 0;
  // The name window: the name typed for the converted file (the window itself ensures ".gpx"
  // as `NaamMetGpx` does; the shell applies it to any platform's answer); empty
  // when no name can be asked for. `voorstel`: the name the entry starts with.
  virtual std::string GeefNaam(const std::string& taal, const std::string& voorstel) = 0;
  // Opens the main window and returns when it has closed; false when this platform has none.
  // `teOpenen`: a file the window takes as one chosen in its file dialog ("Open with"), or empty.
  virtual bool ToonHoofdScherm(Glo& /*glo*/, Stores& /*stores*/, const std::string& /*teOpenen*/) {
    return false;
  }
  // The file dialog choosing one file: its full path, empty when cancelled.
  virtual std::string KiesBestand(const BestandsDialoog& /*dialoog*/) { return {}; }
  // The file dialog choosing several files: their full paths, none when cancelled.
  virtual std::vector<std::string> KiesBestanden(const BestandsDialoog& /*dialoog*/) { return {}; }
  // The folder chooser showing `tekst`, starting in `startMap`: the chosen folder, empty when
  // cancelled.
  virtual std::string KiesMap(const std::string& /*tekst*/, const std::string& /*startMap*/) {
    return {};
  }
};

}  // namespace rivamo
