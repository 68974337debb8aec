/*
 * Checks LineReader, which splits a file into records under two rules: Import ends a record at a >
 * directly followed by LF and drops the >, and Import2 ends one at CR LF. Both expand tabs, stop
 * at Ctrl-Z and keep at most 3000 characters of a record, and both flag a final record that the
 * end of the file closed. Each file is read three ways, as copied strings, as string views and
 * through Kop, and all three must give the same records. Further tests cover the 256 KiB buffer
 * seam, SlaOverTot and missing files.
 */
#include "engine/stores/LineFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "../support/Bestanden.h"
#include "engine/stores/StoreFout.h"

namespace rivamo {
namespace {

using test::SchrijfBestand;
using test::TijdelijkeMap;

// One record and how it ended; operator== lets EXPECT_EQ on vectors compare both parts.
struct Regel {
  std::string tekst;
  bool doorEinde = false;  // closed by the end of the file, not by a record end
  bool operator==(const Regel& o) const { return tekst == o.tekst && doorEinde == o.doorEinde; }
};

// Records of 3000 characters are unreadable in a failure report: runs of one byte are shortened
// and control bytes shown as escapes.
std::string Kort(const std::string& s) {
  std::string uit;
  for (std::size_t i = 0; i < s.size();) {
    std::size_t j = i;
    while (j < s.size() && s[j] == s[i]) {
      ++j;
    }
    const unsigned char c = static_cast<unsigned char>(s[i]);
    std::string teken;
    // Bytes below 32, DEL and bytes above 127 are shown as \x followed by two uppercase hex
    // digits.
    if (c < 32 || c >= 127) {
      static const char* hex = "0123456789ABCDEF";
      teken = std::string("\\x") + hex[c >> 4] + hex[c & 15];
    } else {
      teken = std::string(1, static_cast<char>(c));
    }
    // A run longer than four is written once with its count, so "xxxxx" becomes "x{5}", while
    // "aaaa" stays as it is.
    uit += j - i > 4 ? teken + "{" + std::to_string(j - i) + "}" : [&] {
      std::string r;
      for (std::size_t k = i; k < j; ++k) {
        r += teken;
      }
      return r;
    }();
    i = j;
  }
  return uit;
}

// Googletest finds this in the same namespace and uses it to print a Regel in failure messages.
void PrintTo(const Regel& r, std::ostream* os) {
  *os << "\"" << Kort(r.tekst) << "\"" << (r.doorEinde ? " (end of file)" : "");
}

enum class Indeling { Import, Import2 };

// The same reader is opened three times, so Open must restart at the file's start even after a
// pass has reached the end.
std::vector<Regel> LeesAlles(LineReader lezer, const std::string& pad) {
  lezer.Open(pad);
  std::vector<Regel> regels;
  Regel r;
  while (lezer.Volgende(r.tekst, r.doorEinde)) {
    regels.push_back(r);
    // Caps a reader that never signals the end, so the test fails instead of hanging.
    if (regels.size() > 100000) {
      ADD_FAILURE() << "reader does not stop";
      break;
    }
  }
  // Once at the end the reader stays there.
  EXPECT_FALSE(lezer.Volgende(r.tekst, r.doorEinde));

  // Records handed out without a copy, and those of `Kop` (whose cut records leave their rest
  // to the next read), are the same records.
  lezer.Open(pad);
  std::string_view zicht;
  std::size_t i = 0;
  for (; lezer.Volgende(zicht, r.doorEinde); ++i) {
    // The bound check keeps a reader that yields extra records from indexing past regels; the
    // count is checked after the loop.
    if (i < regels.size()) {
      EXPECT_EQ(Regel({std::string(zicht), r.doorEinde}), regels[i]) << "view, record " << i;
    }
  }
  EXPECT_EQ(i, regels.size()) << "view";
  lezer.Open(pad);
  // Kop yields only the text, so doorEinde is not compared in this pass.
  for (i = 0; lezer.Kop(r.tekst); ++i) {
    if (i < regels.size()) {
      EXPECT_TRUE(r.tekst == regels[i].tekst) << "Kop, record " << i << ": " << Kort(r.tekst);
    }
  }
  EXPECT_EQ(i, regels.size()) << "Kop";
  lezer.Close();
  // Returns the records of the first pass, the one that read copied strings.
  return regels;
}

std::vector<Regel> LeesAlles(Indeling indeling, const std::string& pad) {
  return indeling == Indeling::Import ? LeesAlles(LineReader::Import(), pad)
                                      : LeesAlles(LineReader::Import2(), pad);
}

const std::string Z(1, '\x1A');  // Ctrl-Z
std::string N(std::size_t n, char c) {
  return std::string(n, c);
}
std::string Blanks(std::size_t n) {
  return std::string(n, ' ');
}

struct Geval {
  const char* naam;
  Indeling indeling;
  std::string invoer;
  std::vector<Regel> verwacht;
};

// In layout 1 only a > directly followed by LF ends a record: "a>b>\n>>\n" gives "a>b" and then
// ">", since the first > of ">>" is text. A record may begin with a byte of a repeated end:
// "<a>\n\nb>\n" gives "<a" and "\nb". A Ctrl-Z inside a record cuts it short and flags it as
// closed by the end of the file; right after a record end it adds no record.
TEST(LineReader, ReadsRecordsByTheRules) {
  const Indeling I1 = Indeling::Import;
  const Indeling I2 = Indeling::Import2;
  // A tab after c characters adds 8 - c % 8 blanks, so after "ab" it adds 6. Records keep their
  // first 3000 characters, counted after tab expansion. For example, 2990 'a' and a tab give 2
  // blanks, so only 8 of the 10 'b' fit. The rest up to the record end is skipped, and a Ctrl-Z
  // there still ends the file. A record end whose first byte is the 3000th or 3001st character
  // still ends the record.
  const std::vector<Geval> gevallen = {
      // Record ends.
      {"gt-lf ends a record and is not part of it", I1, "<gpx>\n<trk>\n", {{"<gpx"}, {"<trk"}}},
      {"cr-lf ends a record and is not part of it",
       I2,
       "<gpx>\r\n<trk>\r\n",
       {{"<gpx>"}, {"<trk>"}}},
      {"layout 1 keeps lone line feeds and cr-lf", I1, "<a\n b>\r\n<c>\n", {{"<a\n b>\r\n<c"}}},
      {"layout 1 keeps a > not followed by lf", I1, "a>b>\n>>\n", {{"a>b"}, {">"}}},
      {"layout 2 keeps lone cr, lone lf and >-lf", I2, "a\nb\rc>\nd\r\r\n", {{"a\nb\rc>\nd\r"}}},
      {"a record may start with the second byte of a record end",
       I1,
       "<a>\n\nb>\n",
       {{"<a"}, {"\nb"}}},
      {"a record may start with a line feed, cr-lf", I2, "a\r\n\nb\r\n", {{"a"}, {"\nb"}}},
      {"empty records", I1, ">\n>\n", {{""}, {""}}},
      {"empty records cr-lf", I2, "\r\n\r\nx\r\n", {{""}, {""}, {"x"}}},
      {"bytes above 127 pass unchanged",
       I2,
       "caf\xC3\xA9 \xFF\x80\r\n",
       {{"caf\xC3\xA9 \xFF\x80"}}},

      // Tabs: with c characters already in the record a tab gives 8 - c % 8 blanks.
      {"tab after one character", I2, "a\tb\r\n", {{"a" + Blanks(7) + "b"}}},
      {"tab as third character", I2, "ab\tc\r\n", {{"ab" + Blanks(6) + "c"}}},
      {"tab first", I2, "\tx\r\n", {{Blanks(8) + "x"}}},
      {"tab after seven and after eight",
       I2,
       "1234567\tx\r\n12345678\tx\r\n",
       {{"1234567 x"}, {"12345678" + Blanks(8) + "x"}}},
      {"two tabs", I2, "\t\ty\r\n", {{Blanks(16) + "y"}}},
      {"tab counts from the record start, not the file",
       I2,
       "abc\r\nd\te\r\n",
       {{"abc"}, {"d" + Blanks(7) + "e"}}},
      {"a line feed inside a layout-1 record is a character",
       I1,
       "ab\n\tc>\n",
       {{"ab\n" + Blanks(5) + "c"}}},
      {"a lone cr is a character", I2, "a\r\tb\r\n", {{"a\r" + Blanks(6) + "b"}}},
      {"layout 1 tab", I1, "<a\tb>\n", {{"<a" + Blanks(6) + "b"}}},

      // Ctrl-Z is the end of the file.
      {"ctrl-z mid record", I2, "a\r\nbc" + Z + "de\r\nf\r\n", {{"a"}, {"bc", true}}},
      {"ctrl-z right after a record end", I1, "<a>\n" + Z + "<b>\n", {{"<a"}}},
      {"ctrl-z as first byte", I2, Z + "abc\r\n", {}},
      {"ctrl-z between > and lf", I1, "<a>" + Z + "\n<b>\n", {{"<a>", true}}},

      // End of the file.
      {"final record without record end", I2, "a\r\nb", {{"a"}, {"b", true}}},
      {"final record without record end, layout 1",
       I1,
       "<gpx>\n</gpx",
       {{"<gpx"}, {"</gpx", true}}},
      {"final record ending in half a record end", I1, "<a>\n<b>", {{"<a"}, {"<b>", true}}},
      {"final record ending in cr", I2, "a\r", {{"a\r", true}}},
      {"nothing after the last record end", I1, "<a>\n<b>\n", {{"<a"}, {"<b"}}},
      {"empty file", I2, "", {}},
      {"empty file, layout 1", I1, "", {}},

      // Records longer than 3000 characters.
      {"3001 characters", I2, N(3000, 'x') + "y\r\nnext\r\n", {{N(3000, 'x')}, {"next"}}},
      {"3001 characters, layout 1", I1, N(3000, 'x') + "y>\nnext>\n", {{N(3000, 'x')}, {"next"}}},
      {"3500 characters", I1, N(3500, 'a') + ">\nz>\n", {{N(3000, 'a')}, {"z"}}},
      {"3500 characters, cr-lf", I2, N(3500, 'a') + "\r\nz\r\n", {{N(3000, 'a')}, {"z"}}},
      {"record end starts at the 3000th character",
       I1,
       N(2999, 'a') + ">\nz>\n",
       {{N(2999, 'a')}, {"z"}}},
      {"cr-lf starts at the 3000th character",
       I2,
       N(2999, 'a') + "\r\nz\r\n",
       {{N(2999, 'a')}, {"z"}}},
      {"record end starts at the 3001st character",
       I1,
       N(3000, 'a') + ">\nz>\n",
       {{N(3000, 'a')}, {"z"}}},
      {"a > that is text at the 3000th character stays",
       I1,
       N(2999, 'a') + ">b>\nz>\n",
       {{N(2999, 'a') + ">"}, {"z"}}},
      {"a > that is text just before a record end at 3001",
       I1,
       N(2999, 'a') + ">>\nz>\n",
       {{N(2999, 'a') + ">"}, {"z"}}},
      {"a cr that is text at the 3000th character stays",
       I2,
       N(2999, 'a') + "\r\r\nz\r\n",
       {{N(2999, 'a') + "\r"}, {"z"}}},
      {"tabs are expanded before the cut",
       I2,
       N(2990, 'a') + "\t" + N(10, 'b') + "\r\nz\r\n",
       {{N(2990, 'a') + Blanks(2) + N(8, 'b')}, {"z"}}},
      {"a tab across the cut", I2, N(2997, 'a') + "\tq\r\n", {{N(2997, 'a') + Blanks(3)}}},
      {"tabs and record-end bytes in the skipped part",
       I1,
       N(3000, 'a') + "\t>\r\n\t>x>\nz>\n",
       {{N(3000, 'a')}, {"z"}}},
      {"long final record without record end", I2, N(3100, 'a'), {{N(3000, 'a'), true}}},
      {"ctrl-z in the skipped part", I2, N(3100, 'a') + Z + "\r\nz\r\n", {{N(3000, 'a'), true}}},
  };

  TijdelijkeMap map;
  int nr = 0;
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    // Each case gets a file name of its own from the counter.
    const std::string pad = map.Pad("in" + std::to_string(nr++) + ".gpx");
    SchrijfBestand(pad, g.invoer);
    EXPECT_EQ(LeesAlles(g.indeling, pad), g.verwacht);
  }
}

// The reader fills a buffer of 256 KiB at a time; records and record ends that straddle the seam
// between two fills must come out as if the file were one piece.
TEST(LineReader, RecordsAcrossTheReadBuffer) {
  // The tail's first voor bytes end exactly at this offset.
  constexpr std::size_t kNaad = std::size_t{256} << 10;

  struct Naadgeval {
    const char* naam;
    Indeling indeling;
    std::size_t voor;  // bytes of `staart` that lie before the seam
    std::string staart;
    std::vector<Regel> verwacht;
  };
  const Indeling I1 = Indeling::Import;
  const Indeling I2 = Indeling::Import2;
  const std::vector<Naadgeval> gevallen = {
      {"> last byte of the first buffer, lf first of the next",
       I1,
       4,
       "abc>\nnext>\n",
       {{"abc"}, {"next"}}},
      {"cr last byte of the first buffer, lf first of the next",
       I2,
       4,
       "abc\r\nnext\r\n",
       {{"abc"}, {"next"}}},
      {"> at the seam that is text", I1, 3, "ab>c>\nnext>\n", {{"ab>c"}, {"next"}}},
      {"cr at the seam that is text", I2, 3, "ab\rc\r\nnext\r\n", {{"ab\rc"}, {"next"}}},
      {"a lone lf after the seam", I1, 2, "ab\nc>\n", {{"ab\nc"}}},
      {"tab column carried over the seam", I2, 3, "abc\tz\r\n", {{"abc" + Blanks(5) + "z"}}},
      {"a long record across the seam",
       I1,
       1000,
       N(3500, 'y') + ">\nafter>\n",
       {{N(3000, 'y')}, {"after"}}},
      {"a long record whose record end straddles the seam",
       I1,
       3501,
       N(3500, 'y') + ">\nafter>\n",
       {{N(3000, 'y')}, {"after"}}},
      {"a 3000th-character record end straddling the seam",
       I2,
       3000,
       N(2999, 'y') + "\r\nafter\r\n",
       {{N(2999, 'y')}, {"after"}}},
      {"the final record ends after the seam",
       I2,
       2,
       "ab" + N(10, 'c'),
       {{"ab" + N(10, 'c'), true}}},
      {"ctrl-z in the first buffer ends the file, not the buffer",
       I2,
       10,
       "ab" + Z + N(7, 'x') + "\r\nafter\r\n",
       {{"ab", true}}},
      {"ctrl-z just after the seam", I2, 2, "ab" + Z + "cd\r\n", {{"ab", true}}},
  };

  TijdelijkeMap map;
  int nr = 0;
  for (const Naadgeval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const std::string einde = g.indeling == Indeling::Import ? ">\n" : "\r\n";
    std::string bytes;
    std::vector<Regel> verwacht;
    // Filler records of differing lengths bring the tail to its place before the seam.
    const std::size_t doel = kNaad - g.voor;
    std::size_t lengte = 50;
    while (bytes.size() < doel) {
      const std::size_t rest = doel - bytes.size() - einde.size();
      // The last filler ends exactly at `doel`; none is longer than 3000 characters.
      const std::size_t n = rest <= 2000 ? rest : std::min(lengte, rest - 100);
      // Each filler starts with its own index, so a mismatch report shows which record went wrong.
      const std::string tekst =
          std::to_string(verwacht.size()) + N(n - std::to_string(verwacht.size()).size(), 'f');
      bytes += tekst + einde;
      verwacht.push_back({tekst});
      // lengte steps by 97 from 50 and wraps after passing 2900 (2863, 2960, then 157). No filler
      // reaches 3000 characters, and the records end at varying offsets.
      lengte = lengte % 2900 + 97;
    }
    ASSERT_EQ(bytes.size(), doel);
    bytes += g.staart;
    verwacht.insert(verwacht.end(), g.verwacht.begin(), g.verwacht.end());
    // The tail must reach past the seam, or the case would not test it.
    ASSERT_GT(bytes.size(), kNaad);

    const std::string pad = map.Pad("big" + std::to_string(nr++) + ".gpx");
    SchrijfBestand(pad, bytes);
    const std::vector<Regel> gelezen = LeesAlles(g.indeling, pad);
    // Checking the count first keeps the indexing below in range.
    ASSERT_EQ(gelezen.size(), verwacht.size());
    for (std::size_t i = 0; i < verwacht.size(); ++i) {
      ASSERT_EQ(gelezen[i], verwacht[i]) << "record " << i;
    }
  }
}

// A track that is left out is skipped in its bytes up to its end tag, also when the tag lies
// across the seam of the read buffer; the rest of that line is the next record. A Ctrl-Z before
// it ends the file.
TEST(LineReader, SkipsUpToTheRecordThatHoldsAMark) {
  constexpr std::size_t kNaad = std::size_t{256} << 10;
  struct Geval {
    const char* naam;
    Indeling indeling;
    std::string tekst;
    bool gevonden;
    std::vector<Regel> daarna;
  };
  // kNaad - 3 bytes put "</t" of the end tag before the seam and "rk>" after it.
  const std::string vulsel(kNaad - 3, 'x');
  // After the mark's closing >, the rest of its line becomes the next record: in "  </trk>  \r\n"
  // that rest is "  ". In layout 1 the LF after "</trk>" no longer follows a record-ending >, so
  // "\nb" is one record. Whitespace, CR LF included, may stand between "</trk" and >, and
  // "</trkseg>" does not count as a match. When the mark is not found, nothing is left to read.
  const std::vector<Geval> gevallen = {
      {"lf", Indeling::Import, "a\n</trk>\nb>\n", true, {{"\nb"}}},
      {"cr lf", Indeling::Import2, "a\r\n  </trk>  \r\nb\r\n", true, {{"  "}, {"b"}}},
      {"across the seam", Indeling::Import2, vulsel + "</trk>\r\nb\r\n", true, {{""}, {"b"}}},
      {"more on its line", Indeling::Import2, "</trk\r>\n</gpx>\r\n", true, {{"\n</gpx>"}}},
      {"blank before > across the seam",
       Indeling::Import2,
       std::string(kNaad - 5, 'x') + "</trk \r\n>\r\nb\r\n",
       true,
       {{""}, {"b"}}},
      {"a longer name first",
       Indeling::Import2,
       "</trkseg>\r\n</trk\r>\r\nb\r\n",
       true,
       {{""}, {"b"}}},
      {"Ctrl-Z first", Indeling::Import2, "a\x1A</trk>\r\nb\r\n", false, {}},
      {"no end", Indeling::Import2, "a\r\nb\r\n", false, {}},
  };
  TijdelijkeMap map;
  const std::string pad = map.Pad("r.gpx");
  for (const Geval& g : gevallen) {
    SchrijfBestand(pad, g.tekst);
    LineReader lezer =
        g.indeling == Indeling::Import ? LineReader::Import() : LineReader::Import2();
    lezer.Open(pad);
    // SlaOverTot is called straight after Open, before any record is read.
    EXPECT_EQ(lezer.SlaOverTot("</trk"), g.gevonden) << g.naam;
    std::vector<Regel> daarna;
    Regel r;
    while (lezer.Volgende(r.tekst, r.doorEinde)) {
      daarna.push_back(r);
    }
    EXPECT_EQ(daarna, g.daarna) << g.naam;
  }
}

TEST(LineReader, MissingFileIsFatalAndNotCreated) {
  TijdelijkeMap map;
  // A missing file and a missing folder must give the same error.
  for (const std::string& pad : {map.Pad("absent.gpx"), map.Pad("no folder/absent.gpx")}) {
    SCOPED_TRACE(pad);
    for (const Indeling indeling : {Indeling::Import, Indeling::Import2}) {
      try {
        LeesAlles(indeling, pad);
        ADD_FAILURE() << "no StoreFout";
      } catch (const StoreFout& fout) {
        EXPECT_EQ(fout.Melding().Titel, "Bestands toegang fout");
        // The window's message box says what its OK button does; the console has none.
        EXPECT_EQ(fout.Melding().Tekst + fout.Melding().OverKnoppen,
                  "Bestand (" + pad +
                      ") kon niet worden geopend.  Fout: bestand of map bestaat niet" +
                      ".  Press OK to end this application");
        // Checking the sum and OverKnoppen on its own fixes Tekst to end at "bestaat niet.", with
        // OverKnoppen beginning with two spaces.
        EXPECT_EQ(fout.Melding().OverKnoppen, "  Press OK to end this application");
      }
      // A failed open never creates the file it tried to read.
      EXPECT_FALSE(std::filesystem::exists(pad));
    }
  }
}

}  // namespace
}  // namespace rivamo
