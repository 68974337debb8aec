// SPDX-License-Identifier: GPL-3.0-or-later
// Micro-benchmarks of the conversion's hot paths: reading a GPX file as records, the table of
// lines, the waypoint filter's row step and the converted-file writer's row step. The input is a
// generated planner-style file: its usual mix (mostly track points), and one of routes only.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/Genereren.h"
#include "engine/Tekst.h"
#include "engine/stages/BepalenWayPoint.h"
#include "engine/stages/ExportRivamo.h"
#include "engine/stores/Gegevens.h"
#include "engine/stores/LineFile.h"
#include "engine/stores/Stores.h"
#include "platform/Platform.h"

namespace {

using namespace rivamo;

// Shows nothing: a duplicate waypoint name would be reported through it.
class StilPlatform : public Platform {
 public:
  // Toon answers every message with its default button, so a duplicate-name question during the
  // filter takes the default answer and never waits for a user.
  int Toon(const Bericht& bericht) override { return bericht.StandaardKnop; }
  void DraaiPass(Pass& pass, const PassTeksten&) override {
    // The pass is stepped until Volgende returns anything other than Verder.
    while (pass.Volgende() == Pass::Stap::Verder) {
    }
  }
  // The work runs at once, with no status shown.
  void ToonStatus(std::string_view, const std::function<void()>& werk) override { werk(); }
  void ToonOpties(const std::string&) override {}
  std::string KiesTaal() override { return "EN"; }
  std::string GeefNaam(const std::string&, const std::string&) override { return {}; }
};

// The process id keeps runs that share the folder apart: with no TMPDIR, pid 1234 and "routes.gpx"
// give "/tmp/rivamo-microbench-1234-routes.gpx".
std::string TijdelijkPad(const char* naam) {
  const char* map = std::getenv("TMPDIR");
  return std::string(map != nullptr ? map : "/tmp") + "/rivamo-microbench-" +
         std::to_string(::getpid()) + "-" + naam;
}

// A generated file on disk, removed at the end.
struct Bestand {
  std::string pad;
  std::uint64_t grootte = 0;
  Bestand(const char* naam, bench::GeneratorOpties opties) : pad(TijdelijkPad(naam)) {
    std::FILE* f = std::fopen(pad.c_str(), "wb");
    // grootte holds the byte count the generator returns, which LineReaderLezen uses as the bytes
    // read per iteration.
    grootte = bench::GenereerRoutebestand(opties, f);
    std::fclose(f);
  }
  // The static instances are removed at program exit.
  ~Bestand() { std::remove(pad.c_str()); }
};

bench::GeneratorOpties Opties(std::uint64_t mb, bool crLf, bool alleenRoutes) {
  bench::GeneratorOpties o;
  // Megabytes become bytes by a shift of 20: 16 gives 16777216.
  o.Bytes = mb << 20;
  o.CrLf = crLf;
  // A routes-only file gets 60 routes and no tracks; every other option keeps the generator's
  // value.
  if (alleenRoutes) {
    o.Routes = 60;
    o.Tracks = 0;
  }
  return o;
}

const Bestand& Gemengd(bool crLf) {
  // Function-local statics generate each file once, on first use outside the timed loops, and
  // every benchmark that asks shares it.
  static const Bestand crlf("mix-crlf.gpx", Opties(16, true, false));
  static const Bestand lf("mix-lf.gpx", Opties(16, false, false));
  return crLf ? crlf : lf;
}

const Bestand& Routes() {
  static const Bestand b("routes.gpx", Opties(4, true, true));
  return b;
}

// The rows the reader makes of a CR LF file.
std::vector<GegevensRij> Rijen(const Bestand& bestand) {
  std::vector<GegevensRij> rijen;
  LineReader lezer = LineReader::Import2();
  lezer.Open(bestand.pad);
  GegevensRij rij;
  bool doorEinde = false;
  while (lezer.Volgende(rij.Tekst, doorEinde)) {
    // Rows are numbered from 1 in the order read.
    rij.GegevensID = static_cast<std::uint32_t>(rijen.size() + 1);
    // The text is cut to the length ZonderBlanks gives, keeping its start.
    rij.Tekst.resize(ZonderBlanks(rij.Tekst).size());
    rijen.push_back(rij);
  }
  return rijen;
}

std::uint64_t Bytes(const std::vector<GegevensRij>& rijen) {
  std::uint64_t n = 0;
  for (const GegevensRij& r : rijen) {
    // The 2 counts each row's CR LF ending, so a row "abc" counts as 5 bytes.
    n += r.Tekst.size() + 2;
  }
  return n;
}

void LineReaderLezen(benchmark::State& state, bool crLf) {
  const Bestand& bestand = Gemengd(crLf);
  std::string_view tekst;
  std::uint64_t records = 0;
  // records adds up over all iterations, matching the per-iteration byte total; each iteration
  // opens the file anew.
  for (auto _ : state) {
    LineReader lezer = crLf ? LineReader::Import2() : LineReader::Import();
    lezer.Open(bestand.pad);
    bool doorEinde = false;
    while (lezer.Volgende(tekst, doorEinde)) {
      ++records;
    }
    // Keeping the last view's data observable stops the reading loop from being optimized away.
    benchmark::DoNotOptimize(tekst.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(bestand.grootte * state.iterations()));
  state.SetItemsProcessed(static_cast<std::int64_t>(records));
}
void BM_LineReader_Import2_CrLf(benchmark::State& state) {
  LineReaderLezen(state, true);
}
void BM_LineReader_Import_Lf(benchmark::State& state) {
  LineReaderLezen(state, false);
}
BENCHMARK(BM_LineReader_Import2_CrLf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineReader_Import_Lf)->Unit(benchmark::kMillisecond);

// The table of lines: adding every row, then a pass that reads them back.
void BM_Gegevens_Toevoegen_Lezen(benchmark::State& state) {
  const std::vector<GegevensRij> rijen = Rijen(Gemengd(true));
  const std::string werk = TijdelijkPad("Rivamo.tmp");
  RijZicht rij;
  for (auto _ : state) {
    // The previous iteration's table is removed first, so each iteration adds to an empty table.
    Gegevens::Verwijder(werk);
    Gegevens g(werk);
    g.Open(Gegevens::Modus::Toevoegen);
    for (const GegevensRij& r : rijen) {
      g.Voegtoe(r.Tekst, 0);
    }
    g.Close();
    // Reading back needs the table closed after adding and opened again in Lezen mode.
    g.Open(Gegevens::Modus::Lezen);
    while (g.Volgende(rij)) {
    }
    g.Close();
  }
  // The work file is removed once, after all iterations.
  Gegevens::Verwijder(werk);
  state.SetBytesProcessed(static_cast<std::int64_t>(Bytes(rijen) * state.iterations()));
  state.SetItemsProcessed(static_cast<std::int64_t>(rijen.size() * state.iterations()));
}
BENCHMARK(BM_Gegevens_Toevoegen_Lezen)->Unit(benchmark::kMillisecond);

// The filter's row step on each row where it lies, as the pass does.
void WaypointFilterStap(benchmark::State& state, const Bestand& bestand) {
  const std::vector<GegevensRij> rijen = Rijen(bestand);
  StilPlatform platform;
  Stores stores;
  RijZicht rij;
  for (auto _ : state) {
    // Both stores are emptied each iteration, so every run of the filter starts from the same
    // state as a fresh pass.
    stores.waypoint.Verwijder();
    stores.nietWeg.Verwijder();
    WaypointFilter filter(Indeling::CrLf, stores, platform);
    for (const GegevensRij& r : rijen) {
      // The view is rebuilt from the untouched row each time, with its removal mark at 0, since
      // the filter changes the view it is given.
      rij = RijZicht{r.GegevensID, r.Tekst, 0};
      filter(rij);
    }
    benchmark::DoNotOptimize(rij.Verwijderen);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(Bytes(rijen) * state.iterations()));
  state.SetItemsProcessed(static_cast<std::int64_t>(rijen.size() * state.iterations()));
}
void BM_WaypointFilter_Mix(benchmark::State& state) {
  WaypointFilterStap(state, Gemengd(true));
}
void BM_WaypointFilter_Routes(benchmark::State& state) {
  WaypointFilterStap(state, Routes());
}
BENCHMARK(BM_WaypointFilter_Mix)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WaypointFilter_Routes)->Unit(benchmark::kMillisecond);

// The writer's row step on the filtered rows where they lie, as the pass does.
void RivamoSchrijverStap(benchmark::State& state, const Bestand& bestand) {
  std::vector<GegevensRij> rijen = Rijen(bestand);
  StilPlatform platform;
  Stores stores;
  // The filter runs once, before timing, on the rows themselves, so each row's Verwijderen and
  // stores.nietWeg hold its results; only the writer is timed.
  WaypointFilter filter(Indeling::CrLf, stores, platform);
  for (GegevensRij& r : rijen) {
    filter(r);
  }
  RijZicht rij;
  std::uint64_t geschreven = 0;
  for (auto _ : state) {
    // A new writer each iteration, given the filter's nietWeg store, keeps iterations independent
    // of each other.
    RivamoSchrijver schrijver(false, stores.nietWeg);
    for (const GegevensRij& r : rijen) {
      rij = RijZicht{r.GegevensID, r.Tekst, r.Verwijderen};
      // geschreven counts the rows for which the writer returns true, and is kept observable after
      // the loop.
      geschreven += schrijver(rij) ? 1 : 0;
    }
  }
  benchmark::DoNotOptimize(geschreven);
  state.SetBytesProcessed(static_cast<std::int64_t>(Bytes(rijen) * state.iterations()));
  state.SetItemsProcessed(static_cast<std::int64_t>(rijen.size() * state.iterations()));
}
void BM_RivamoSchrijver_Mix(benchmark::State& state) {
  RivamoSchrijverStap(state, Gemengd(true));
}
void BM_RivamoSchrijver_Routes(benchmark::State& state) {
  RivamoSchrijverStap(state, Routes());
}
BENCHMARK(BM_RivamoSchrijver_Mix)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RivamoSchrijver_Routes)->Unit(benchmark::kMillisecond);

}  // namespace

// This supplies main, which runs every benchmark registered above.
BENCHMARK_MAIN();
