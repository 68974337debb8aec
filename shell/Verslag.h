#pragma once

#include <string>
#include <vector>

#include "engine/run/Converteren.h"

namespace rivamo {

// One file of a run of the main window: its source, the new file it was to become, and how it
// went.
struct Gedaan {
  std::string bron;
  std::string nieuw;
  Uitkomst uitkomst;
  std::string reden;  // why it failed, in the program's language; empty when it did not
  // What the run did to each route of the file.
  BestandsRapport rapport;
};

// What the main window says after a run, without a click: a heading, one line under it (the new
// file, the source that failed, the failed files of a list, or the one folder a list went to),
// every file of the run one per line for a tooltip, and the folder its "open folder" button opens
// (empty: there is none to open). All empty: nothing to say.
struct Verslag {
  std::string kop;
  std::string regel;
  std::string details;
  std::string map;
};

// One file's result as a list of results shows it, in `taal`: converted, nothing to convert
// (no route, or no route-point extension: the new file holds the routes as they were), not
// converted, skipped, cancelled.
std::string ResultaatTekst(const std::string& taal, const Gedaan& gedaan);

// What the run did to each route, one line per route in `taal`; a line saying so when the file
// holds no route, and one saying how to keep the via points the planner marked when some were
// folded. Empty for a file that was not converted.
std::vector<std::string> RouteRegels(const std::string& taal, const Gedaan& gedaan);

// A route's or a point's name as the report shows it: one without a name says so.
std::string NaamOfZonder(const std::string& taal, const std::string& naam);

// Why a file was not converted, or, for a converted one, what was folded into its route lines.
std::string RedenTekst(const std::string& taal, const Gedaan& gedaan);

// The report of one file's run (`lijst` false) or of a list run, in `taal` as the windows speak
// it. A one-file run that had no file to convert says nothing; its message said it.
Verslag VerslagVan(const std::string& taal, const std::vector<Gedaan>& runs, bool lijst);

// The lines of the report of `run` in `taal`: per file its source, its result (with the new file,
// or why not) and what the run did to each of its routes, as the shell words them; a blank line
// between files. A file the run had no source for is left out.
std::vector<std::string> VerslagRegels(const std::string& taal, const std::vector<Gedaan>& run);

}  // namespace rivamo
