/*
 * Writes a reproducible GPX route file of a chosen size: a fixed header, waypoints around one home
 * point, routes whose named points reuse those waypoints, and then tracks that fill the bytes
 * still left. Every random choice is drawn from one Toeval stream in the order of the calls below,
 * so the same seed and options give the same file. Schrijver buffers the output and keeps a
 * running count of the planner layout's size, and the track loop reads that count to decide when
 * to stop. Graad and Tijd turn the integer coordinates and seconds into text.
 */
#include "bench/Genereren.h"

#include <algorithm>
#include <cinttypes>
#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

namespace rivamo::bench {

namespace {

// splitmix64: small, fast and the same on every machine, unlike the standard distributions.
class Toeval {
 public:
  // Any seed, zero included, starts a full sequence; each Volgende call advances the state once.
  explicit Toeval(std::uint64_t zaad) : staat_(zaad) {}
  std::uint64_t Volgende() {
    std::uint64_t z = (staat_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // A number from 0 up to `n`, not included.
  std::uint64_t Onder(std::uint64_t n) { return Volgende() % n; }

 private:
  std::uint64_t staat_;
};

// Writes lines a megabyte at a time and counts the bytes. On one line it leaves out the
// indentation and line ends but still counts them: the sizes that decide how many track points
// follow are the planner layout's, so both layouts get the same content.
class Schrijver {
 public:
  Schrijver(std::FILE* uit, bool crLf, bool eenRegel)
      : uit_(uit), crLf_(crLf), eenRegel_(eenRegel) {
    // The buffer is flushed once it reaches kBuffer, so the last line appended may run past that
    // size; the extra room keeps that append from reallocating.
    buffer_.reserve(kBuffer + 4096);
  }

  // Appends one formatted line at `niveau` times two blanks. With eenRegel_ set, the blanks and
  // line end are left out of the buffer but still added to maat_. For example, level 2 with CR LF
  // adds 4 + text + 2 to maat_.
  void Regel(int niveau, const char* formaat, ...) __attribute__((format(printf, 3, 4))) {
    const std::size_t inspringen = static_cast<std::size_t>(niveau) * 2;
    const char* einde = crLf_ ? "\r\n" : "\n";
    char regel[2048];
    va_list args;
    va_start(args, formaat);
    const int n = std::vsnprintf(regel, sizeof regel, formaat, args);
    va_end(args);
    const std::size_t lengte = n < 0 ? 0 : static_cast<std::size_t>(n);
    if (!eenRegel_) {
      buffer_.append(inspringen, ' ');
    }
    buffer_.append(regel, lengte);
    if (!eenRegel_) {
      buffer_.append(einde);
    }
    maat_ += inspringen + lengte + std::strlen(einde);
    if (buffer_.size() >= kBuffer) {
      Leeg();
    }
  }
  // The planner layout's size so far, whichever layout is written.
  std::uint64_t Geschreven() const { return maat_; }
  // The bytes really produced. For a one-line file this is smaller than Geschreven by every blank
  // and line end left out.
  std::uint64_t Werkelijk() const { return geschreven_ + buffer_.size(); }
  // Once a write fails, fout_ stays set, so every later call also returns false. geschreven_ grows
  // even when the write failed.
  bool Leeg() {
    if (!buffer_.empty() &&
        std::fwrite(buffer_.data(), 1, buffer_.size(), uit_) != buffer_.size()) {
      fout_ = true;
    }
    geschreven_ += buffer_.size();
    buffer_.clear();
    return !fout_;
  }

 private:
  static constexpr std::size_t kBuffer = std::size_t{1} << 20;
  std::FILE* uit_;
  bool crLf_;
  bool eenRegel_;
  std::string buffer_;
  std::uint64_t geschreven_ = 0;
  // What the file would have with indentation and line ends. The track loop compares this count,
  // not the real one, with the size asked for.
  std::uint64_t maat_ = 0;
  bool fout_ = false;
};

// A coordinate as the planner writes it: 15 decimals. Kept in units of 1e-9 degree so the walk
// is exact integer arithmetic.
struct Punt {
  std::int64_t lat;  // 1e-9 degree
  std::int64_t lon;
};

// Gives nine digits from the integer and six random ones, fifteen decimals in all: 52090000000
// gives "52.090000000" followed by six digits from the stream. Each call draws one number.
std::string Graad(std::int64_t nano, Toeval& toeval) {
  const std::int64_t heel = nano / 1000000000;
  const std::int64_t deel = nano % 1000000000;
  char tekst[40];
  std::snprintf(tekst, sizeof tekst, "%" PRId64 ".%09" PRId64 "%06" PRIu64, heel, deel,
                toeval.Onder(1000000));
  return tekst;
}

// Seconds since 1970 as an ISO time in UTC, without the C library's time zone rules.
std::string Tijd(std::int64_t seconden) {
  // Splits the time into whole days and the seconds of the day, then works out a calendar date
  // from the day count with integer arithmetic only.
  std::int64_t dagen = seconden / 86400;
  const std::int64_t rest = seconden % 86400;
  dagen += 719468;
  const std::int64_t era = dagen / 146097;
  const std::int64_t doe = dagen - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  std::int64_t jaar = yoe + era * 400;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const std::int64_t dag = doy - (153 * mp + 2) / 5 + 1;
  const std::int64_t maand = mp < 10 ? mp + 3 : mp - 9;
  // Months are counted from March in the steps above, so January and February (maand 1 or 2)
  // belong to the next calendar year.
  jaar += maand <= 2 ? 1 : 0;
  char tekst[64];
  std::snprintf(tekst, sizeof tekst, "%04d-%02d-%02dT%02d:%02d:%02dZ", static_cast<int>(jaar),
                static_cast<int>(maand), static_cast<int>(dag), static_cast<int>(rest / 3600),
                static_cast<int>(rest / 60 % 60), static_cast<int>(rest % 60));
  return tekst;
}

const char* const kPlaatsen[] = {"Cafe de Zwaan", "Tankstation", "Uitzichtpunt", "Veerpont",
                                 "Kerk",          "Molen",       "Camping",      "Hotel",
                                 "Parkeerplaats", "Brug",        "Pas",          "Lunch"};
const char* const kSymbolen[] = {"Flag, Blue",  "Restaurant", "Scenic Area",
                                 "Gas Station", "Lodging",    "Parking Area"};
constexpr const char* kSubclass = "000000000000FFFFFFFFFFFFFFFFFFFFFFFF";
constexpr std::int64_t kBegin = 1210000000;  // May 2008

// Moves each coordinate by a uniform offset in [-grootte, grootte]. 300000000 is ±0.3 degree, and
// 400000 is ±0.0004 degree.
void Stap(Punt& p, Toeval& toeval, std::int64_t grootte) {
  p.lat += static_cast<std::int64_t>(toeval.Onder(2 * grootte + 1)) - grootte;
  p.lon += static_cast<std::int64_t>(toeval.Onder(2 * grootte + 1)) - grootte;
}

}  // namespace

std::uint64_t GenereerRoutebestand(const GeneratorOpties& opties, std::FILE* uit) {
  Toeval toeval(opties.Zaad);
  Schrijver s(uit, opties.CrLf, opties.EenRegel);
  // Scales routes and waypoints with the size. For 10 MiB, honderdMB is 0.1, so 20 × 0.1 + 0.5
  // gives 2 routes and 40 × 0.1 + 0.5 gives 4, raised to the minimum of 10 waypoints. For 100 MiB
  // the result is 20 and 40.
  const double honderdMB = static_cast<double>(opties.Bytes) / (100.0 * 1024 * 1024);
  const int routes =
      opties.Routes >= 0 ? opties.Routes : std::max(2, static_cast<int>(20 * honderdMB + 0.5));
  const int aantalWaypoints = opties.Waypoints >= 0
                                  ? opties.Waypoints
                                  : std::max(10, static_cast<int>(40 * honderdMB + 0.5));
  // 52.09 and 5.12 degrees. Waypoints and every track start from here.
  const Punt thuis{52090000000, 5120000000};  // 1e-9 degree

  s.Regel(0, "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>");
  s.Regel(0,
          "<gpx xmlns=\"http://www.topografix.com/GPX/1/1\" creator=\"MapSource 6.16.3\" "
          "version=\"1.1\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
          "xsi:schemaLocation=\"http://www.garmin.com/xmlschemas/GpxExtensions/v3 "
          "http://www.garmin.com/xmlschemas/GpxExtensionsv3.xsd "
          "http://www.topografix.com/GPX/1/1 http://www.topografix.com/GPX/1/1/gpx.xsd\" "
          "xmlns:gpxx=\"http://www.garmin.com/xmlschemas/GpxExtensions/v3\">");
  s.Regel(1, "<metadata>");
  s.Regel(2, "<link href=\"http://www.garmin.com\">");
  s.Regel(3, "<text>Garmin International</text>");
  s.Regel(2, "</link>");
  s.Regel(2, "<time>%s</time>", Tijd(kBegin).c_str());
  s.Regel(2,
          "<bounds maxlat=\"53.000000000000000\" maxlon=\"6.500000000000000\" "
          "minlat=\"51.000000000000000\" minlon=\"4.000000000000000\"/>");
  s.Regel(1, "</metadata>");

  // Waypoints: unique names, so a route point can be named after one.
  std::vector<std::string> namen;
  std::vector<Punt> plekken;
  for (int i = 0; i < aantalWaypoints; ++i) {
    Punt p = thuis;
    Stap(p, toeval, 300000000);
    // substr(1) drops the leading 1 to leave three zero-padded digits: i = 7 gives "1007", then
    // "007", then for example "WP007 Molen".
    const std::string naam =
        "WP" + std::to_string(1000 + i).substr(1) + " " + kPlaatsen[toeval.Onder(12)];
    namen.push_back(naam);
    plekken.push_back(p);
    s.Regel(1, "<wpt lat=\"%s\" lon=\"%s\">", Graad(p.lat, toeval).c_str(),
            Graad(p.lon, toeval).c_str());
    s.Regel(2, "<ele>%d.%06d</ele>", static_cast<int>(toeval.Onder(300)),
            static_cast<int>(toeval.Onder(1000000)));
    s.Regel(2, "<time>%s</time>", Tijd(kBegin + i * 60).c_str());
    s.Regel(2, "<name>%s</name>", naam.c_str());
    s.Regel(2, "<cmt>%s</cmt>", naam.c_str());
    s.Regel(2, "<desc>%s</desc>", naam.c_str());
    s.Regel(2, "<sym>%s</sym>", kSymbolen[toeval.Onder(6)]);
    s.Regel(2, "<extensions>");
    s.Regel(3, "<gpxx:WaypointExtension>");
    s.Regel(4, "<gpxx:DisplayMode>SymbolAndName</gpxx:DisplayMode>");
    s.Regel(3, "</gpxx:WaypointExtension>");
    s.Regel(2, "</extensions>");
    s.Regel(1, "</wpt>");
  }

  // Routes: the first point and some others are named like a waypoint (now and then in other
  // letters' case); the last point has no road after it, so its extension has no "gpxx:rpt".
  for (int r = 0; r < routes; ++r) {
    s.Regel(1, "<rte>");
    s.Regel(2, "<name>Route %d</name>", r + 1);
    s.Regel(2, "<extensions>");
    s.Regel(3, "<gpxx:RouteExtension>");
    s.Regel(4, "<gpxx:IsAutoNamed>%s</gpxx:IsAutoNamed>", toeval.Onder(4) == 0 ? "false" : "true");
    s.Regel(4, "<gpxx:DisplayColor>Magenta</gpxx:DisplayColor>");
    s.Regel(3, "</gpxx:RouteExtension>");
    s.Regel(2, "</extensions>");
    // The walk between named points starts at a random waypoint and jumps to a waypoint's location
    // whenever a point is named after one.
    Punt p = plekken[toeval.Onder(plekken.size())];
    for (int i = 0; i < opties.RoutePunten; ++i) {
      const bool eerste = i == 0;
      const bool laatste = i + 1 == opties.RoutePunten;
      // Inner points take a waypoint's name one time in eight, the last point one time in two, and
      // the first always does.
      const bool alsWaypoint = eerste || toeval.Onder(laatste ? 2 : 8) == 0;
      std::string naam;
      if (alsWaypoint) {
        // Route r always starts at waypoint r, wrapping round the list.
        const std::size_t w =
            eerste ? static_cast<std::size_t>(r) % namen.size() : toeval.Onder(namen.size());
        naam = namen[w];
        p = plekken[w];
        if (toeval.Onder(4) == 0) {
          for (char& c : naam) {
            // Subtracting 32 turns an ASCII lowercase letter into its capital. Digits, blanks and
            // other bytes stay as they are.
            c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
          }
        }
      } else {
        naam = "Via " + std::to_string(r + 1) + "-" + std::to_string(i);
      }
      s.Regel(2, "<rtept lat=\"%s\" lon=\"%s\">", Graad(p.lat, toeval).c_str(),
              Graad(p.lon, toeval).c_str());
      s.Regel(3, "<name>%s</name>", naam.c_str());
      s.Regel(3, "<sym>%s</sym>", alsWaypoint ? "Flag, Blue" : "Waypoint");
      s.Regel(3, "<extensions>");
      s.Regel(4, "<gpxx:RoutePointExtension>");
      s.Regel(5, "<gpxx:Subclass>%s</gpxx:Subclass>", kSubclass);
      // The route-following points walk on from the route point. The walk continues into the next
      // route point's position, unless a waypoint name resets it.
      for (int k = 0; !laatste && k < opties.VolgPunten; ++k) {
        Stap(p, toeval, 400000);
        s.Regel(5, "<gpxx:rpt lat=\"%s\" lon=\"%s\"/>", Graad(p.lat, toeval).c_str(),
                Graad(p.lon, toeval).c_str());
      }
      s.Regel(4, "</gpxx:RoutePointExtension>");
      s.Regel(3, "</extensions>");
      s.Regel(2, "</rtept>");
      Stap(p, toeval, 400000);
    }
    s.Regel(1, "</rte>");
  }

  // Tracks fill the rest, each an equal share.
  const std::uint64_t slot = opties.CrLf ? 8 : 7;  // "</gpx>" and its line end
  const std::uint64_t gedaan = s.Geschreven();
  // When the header, waypoints and routes already reach the size, rest is 0: each track then gets
  // only its opening and closing lines.
  const std::uint64_t rest = opties.Bytes > gedaan + slot ? opties.Bytes - gedaan - slot : 0;
  const int tracks = opties.Tracks > 0 ? opties.Tracks : 0;
  std::int64_t tijd = kBegin + 86400;
  for (int t = 0; t < tracks; ++t) {
    // Each track ends at its share of rest. With rest 90 MiB and 5 tracks, the boundaries lie 18,
    // 36, 54, 72 and 90 MiB past gedaan, so the last one ends exactly at Bytes less the closing
    // line.
    const std::uint64_t grens =
        gedaan + rest * static_cast<std::uint64_t>(t + 1) / static_cast<std::uint64_t>(tracks);
    s.Regel(1, "<trk>");
    s.Regel(2, "<name>ACTIVE LOG %03d</name>", t + 1);
    s.Regel(2, "<extensions>");
    s.Regel(3, "<gpxx:TrackExtension>");
    s.Regel(4, "<gpxx:DisplayColor>Transparent</gpxx:DisplayColor>");
    s.Regel(3, "</gpxx:TrackExtension>");
    s.Regel(2, "</extensions>");
    s.Regel(2, "<trkseg>");
    Punt p = thuis;
    const std::uint64_t afsluiting = opties.CrLf ? 30 : 27;  // "</trkseg>" and "</trk>"
    // The check comes before a point is written, so a track can pass its boundary by at most one
    // track point.
    while (s.Geschreven() + afsluiting < grens) {
      Stap(p, toeval, 200000);
      // Track times go on from one track into the next, 1 to 5 seconds apart, so they never go
      // back.
      tijd += 1 + static_cast<std::int64_t>(toeval.Onder(5));
      s.Regel(3, "<trkpt lat=\"%s\" lon=\"%s\">", Graad(p.lat, toeval).c_str(),
              Graad(p.lon, toeval).c_str());
      s.Regel(4, "<ele>%d.%06d</ele>", static_cast<int>(toeval.Onder(300)),
              static_cast<int>(toeval.Onder(1000000)));
      s.Regel(4, "<time>%s</time>", Tijd(tijd).c_str());
      s.Regel(3, "</trkpt>");
    }
    s.Regel(2, "</trkseg>");
    s.Regel(1, "</trk>");
  }
  s.Regel(0, "</gpx>");
  // The final flush writes what is still buffered. Werkelijk then counts the bytes that reached
  // the stream, and 0 means some write failed.
  return s.Leeg() ? s.Werkelijk() : 0;
}

}  // namespace rivamo::bench
