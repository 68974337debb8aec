/*
 * Checks that Herindeling rewrites a GPX source into one fixed output layout. That layout has an
 * XML declaration, CR LF line ends and two spaces of indentation per level, puts each element on
 * its own line, and gives namespaces its own prefixes. Each test opens a source and a destination,
 * calls Volgende until it returns false, then reads Goed, Parseerfout, Fout and Close. Volgende
 * works through one 256 KiB block of the source per call, and Positie and Grootte report the
 * progress. A source the parser rejects must report a line, a column and a reason; a file that
 * cannot be opened must raise StoreFout, and a failed write must surface its errno through Fout
 * and Close.
 */
#include "engine/stores/Herindeling.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "../support/Bestanden.h"
#include "engine/stores/StoreFout.h"

namespace rivamo {
namespace {

using test::LeesBestand;
using test::SchrijfBestand;
using test::TijdelijkeMap;

// The GPX namespace comes out as the default namespace and the Garmin namespace under the prefix
// gpxx, whatever prefixes the source used.
const std::string kGpx = "http://www.topografix.com/GPX/1/1";
const std::string kGarmin = "http://www.garmin.com/xmlschemas/GpxExtensions/v3";
// Every expected output begins with exactly these bytes, whatever declaration the source had, if
// any.
const std::string kDeclaratie = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\r\n";

// Holds the result of one run; regel, kolom and reden are filled in on success too, but are only
// checked when the run fails.
struct Uitkomst {
  bool goed = false;
  std::string uit;
  std::uint64_t regel = 0;
  std::uint64_t kolom = 0;
  std::string reden;
};

// Runs a whole conversion in a fresh temporary folder. A parse failure still closes with 0,
// because parse errors are reported through Parseerfout, not through Close.
Uitkomst Herindel(const std::string& bron) {
  TijdelijkeMap map;
  SchrijfBestand(map / "in.gpx", bron);
  // What the destination held before is gone.
  SchrijfBestand(map / "uit.gpx", std::string(100000, 'x'));
  Herindeling herindeling;
  herindeling.Open(map.Pad("in.gpx"), map.Pad("uit.gpx"));
  // The loop has an empty body because each Volgende call does one block of the work.
  while (herindeling.Volgende()) {
  }
  Uitkomst u;
  u.goed = herindeling.Goed();
  u.regel = herindeling.Parseerfout().Regel;
  u.kolom = herindeling.Parseerfout().Kolom;
  u.reden = herindeling.Parseerfout().Reden;
  // Close is called before the output is read back.
  EXPECT_EQ(herindeling.Close(), 0);
  u.uit = LeesBestand(map / "uit.gpx");
  return u;
}

// The planner's layout of `regels` (lines ended by "\n"): the declaration first, CR LF.
std::string Planner(const std::string& regels) {
  std::string uit = kDeclaratie;
  for (const char c : regels) {
    // A CR goes before each LF, so "a\nb\n" becomes "a\r\nb\r\n". The input must hold no CR LF
    // already, or that pair would become CR CR LF.
    if (c == '\n') {
      uit += '\r';
    }
    uit += c;
  }
  return uit;
}

// Drops every LF and the spaces that start a line, and keeps spaces inside a line: "  <a x>\n
// <b/>\n" becomes "<a x><b/>". Tabs are not removed.
std::string OpEenRegel(const std::string& regels) {
  std::string uit;
  bool regelBegin = true;
  for (const char c : regels) {
    if (c == '\n') {
      regelBegin = true;
    } else if (!(regelBegin && c == ' ')) {
      regelBegin = false;
      uit += c;
    }
  }
  return uit;
}

// The reference document in the output layout, but with bare LF line ends. Planner(kBasis) is
// therefore the exact expected output for every source in the first test. Its rtept lists lat
// before lon.
const std::string kBasis = "<gpx xmlns=\"" + kGpx + "\" xmlns:gpxx=\"" + kGarmin +
                           "\" creator=\"t\" version=\"1.1\">\n"
                           "  <wpt lat=\"52.1\" lon=\"5.1\">\n"
                           "    <name>Cafe</name>\n"
                           "  </wpt>\n"
                           "  <rte>\n"
                           "    <name>Trip</name>\n"
                           "    <extensions>\n"
                           "      <gpxx:RouteExtension>\n"
                           "        <gpxx:IsAutoNamed>true</gpxx:IsAutoNamed>\n"
                           "      </gpxx:RouteExtension>\n"
                           "    </extensions>\n"
                           "    <rtept lat=\"52.2\" lon=\"5.2\">\n"
                           "      <extensions>\n"
                           "        <gpxx:RoutePointExtension>\n"
                           "          <gpxx:rpt lat=\"52.21\" lon=\"5.21\"/>\n"
                           "        </gpxx:RoutePointExtension>\n"
                           "      </extensions>\n"
                           "    </rtept>\n"
                           "  </rte>\n"
                           "</gpx>\n";

// Each case holds the same document in different bytes, and every one must produce byte for byte
// the output of the already laid-out document.
TEST(Herindeling, EveryLayoutOfOneDocumentGivesThePlannersBytes) {
  struct Geval {
    const char* naam;
    std::string bron;
  };
  // The layout's own output with a UTF-8 BOM in front must come back unchanged, with the BOM gone.
  std::string crlfMetBom = "\xEF\xBB\xBF" + Planner(kBasis);
  std::string gemengd = kBasis;
  // n counts the LFs, and the first, third and so on get a CR, so line ends alternate between CR
  // LF and LF. After an insertion i points at the CR and i += 2 lands past the LF. Without one, i
  // += 2 skips the LF and the byte after it, which is never an LF because kBasis has no empty
  // line.
  for (std::size_t i = 0, n = 0; (i = gemengd.find('\n', i)) != std::string::npos; i += 2, ++n) {
    if (n % 2 == 0) {
      gemengd.insert(i, "\r");
    }
  }
  // UTF-16 little-endian: the FF FE BOM, then each character followed by a zero byte. This holds
  // only because every character of the declaration and of OpEenRegel(kBasis) is ASCII.
  std::string utf16 = "\xFF\xFE";
  for (const char c : "<?xml version=\"1.0\" encoding=\"UTF-16\"?>" + OpEenRegel(kBasis)) {
    utf16 += c;
    utf16 += '\0';
  }

  // The last case must join its pieces into the same text as kBasis: "&#116;" gives creator t,
  // "&trip;ip" gives Trip, the CDATA "Ca" plus "fe" gives Cafe, and "tr" and "ue" around a comment
  // give true. Comments, the processing instruction and the DOCTYPE are dropped. The prefix case
  // maps g to the default namespace and both garmin: and the default Garmin namespace to gpxx. The
  // rtept written lon first still comes out lat first.
  const std::vector<Geval> gevallen = {
      {"planner layout", Planner(kBasis)},
      {"LF", "<?xml version=\"1.0\"?>\n" + kBasis},
      {"CR LF with BOM", crlfMetBom},
      {"mixed line ends", gemengd},
      {"one line", OpEenRegel(kBasis)},
      {"UTF-16 with BOM", utf16},
      {"no indentation, several elements on a line, tabs",
       "<?xml version='1.0' encoding='utf-8'?>\n"
       "<gpx xmlns=\"" +
           kGpx + "\" xmlns:gpxx=\"" + kGarmin +
           "\" creator=\"t\" version=\"1.1\">\n"
           "<wpt\tlat=\"52.1\"\tlon=\"5.1\"><name>Cafe</name></wpt>\n"
           "<rte>\t<name>Trip</name>\n"
           "\t<extensions><gpxx:RouteExtension><gpxx:IsAutoNamed>true</gpxx:IsAutoNamed>\n"
           "\t</gpxx:RouteExtension></extensions>\n"
           "<rtept lat=\"52.2\" lon=\"5.2\"><extensions><gpxx:RoutePointExtension>"
           "<gpxx:rpt lat=\"52.21\" lon=\"5.21\" /></gpxx:RoutePointExtension>"
           "</extensions></rtept></rte></gpx>"},
      {"attributes on lines of their own, rtept lon before lat",
       "<gpx\n  xmlns=\"" + kGpx + "\"\n  xmlns:gpxx=\"" + kGarmin +
           "\"\n  creator=\"t\"\n  version=\"1.1\"\n>\n"
           "<wpt\n lat=\"52.1\"\n lon=\"5.1\"\n><name>Cafe</name></wpt>\n"
           "<rte><name>Trip</name><extensions><gpxx:RouteExtension>"
           "<gpxx:IsAutoNamed>true</gpxx:IsAutoNamed></gpxx:RouteExtension></extensions>\n"
           "<rtept\r\n lon=\"5.2\"\r\n lat=\"52.2\"><extensions><gpxx:RoutePointExtension>"
           "<gpxx:rpt lat=\"52.21\" lon=\"5.21\"></gpxx:rpt></gpxx:RoutePointExtension>"
           "</extensions></rtept></rte></gpx>"},
      {"Garmin namespace under another prefix, GPX under a prefix",
       "<g:gpx xmlns:g=\"" + kGpx + "\" xmlns:garmin=\"" + kGarmin +
           "\" creator=\"t\" version=\"1.1\">"
           "<g:wpt lat=\"52.1\" lon=\"5.1\"><g:name>Cafe</g:name></g:wpt>"
           "<g:rte><g:name>Trip</g:name><g:extensions><garmin:RouteExtension>"
           "<garmin:IsAutoNamed>true</garmin:IsAutoNamed></garmin:RouteExtension>"
           "</g:extensions><g:rtept lat=\"52.2\" lon=\"5.2\"><g:extensions>"
           "<RoutePointExtension xmlns=\"" +
           kGarmin +
           "\"><rpt lat=\"52.21\" lon=\"5.21\"/></RoutePointExtension>"
           "</g:extensions></g:rtept></g:rte></g:gpx>"},
      {"comment, processing instruction, DOCTYPE, CDATA, entities",
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
       "<!DOCTYPE gpx [<!ENTITY trip \"Tr\">]>\n"
       "<!-- made by hand -->\n"
       "<gpx xmlns=\"" +
           kGpx + "\" xmlns:gpxx=\"" + kGarmin +
           "\" creator=\"&#116;\" version=\"1.1\">\n"
           "<?pi data?><wpt lat=\"52.1\" lon=\"5.1\"><name><![CDATA[Ca]]>fe</name></wpt>\n"
           "<rte><!-- a comment between --><name>&trip;ip</name><extensions><gpxx:RouteExtension>"
           "<gpxx:IsAutoNamed>tr<!-- inside -->ue</gpxx:IsAutoNamed></gpxx:RouteExtension>"
           "</extensions>\n"
           "<rtept lat=\"52.2\" lon=\"5.2\"><extensions><gpxx:RoutePointExtension>"
           "<gpxx:rpt lat=\"52.21\" lon=\"5.21\"/></gpxx:RoutePointExtension>"
           "</extensions></rtept></rte></gpx>\n<!-- after -->\n"},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const Uitkomst u = Herindel(g.bron);
    // On failure, the message shows where the parser stopped and why.
    EXPECT_TRUE(u.goed) << u.reden << " at " << u.regel << ":" << u.kolom;
    EXPECT_EQ(u.uit, Planner(kBasis));
  }
}

TEST(Herindeling, TextAttributesAndNamespacesAreWrittenInTheOutputsOwnWay) {
  struct Geval {
    const char* naam;
    std::string bron;
    std::string verwacht;  // lines ended by "\n"
  };
  // In the namespace case, prefixes the source declares stay as they are (trp, xsi, x). gpxx is
  // kept for Garmin, so urn:y under gpxx becomes ns1 and the default urn:z becomes ns2. Inside f,
  // trp is bound again, to urn:w, which clashes with the root's trp and becomes ns3. The repeated
  // x declaration on f is dropped. xmlns="" on d is kept, and e inherits it.
  const std::string trp = "http://www.garmin.com/xmlschemas/TripExtensions/v1";
  // CR LF in text reaches the writer as one LF and is written as &#10;, a tab as &#9;. Quotes stay
  // literal in text, while > is written as &gt;. A literal LF inside an attribute becomes a space,
  // but &#10; written as a reference stays &#10;. Text that is only whitespace is dropped, so
  // <cmt> becomes <cmt/>. Text among child elements goes on lines of its own at the children's
  // indentation.
  const std::vector<Geval> gevallen = {
      {"text and attribute values keep every character on one line",
       "<gpx xmlns=\"" + kGpx +
           "\"><wpt lat=\"1\" lon=\"2\"><name>a &amp; b</name>"
           "<desc>line 1\r\nline 2\tx &lt;y&gt; \"q\" &#13;</desc>"
           "<link href=\"a&quot;b&#10;c&#9;d&#13;e'&lt;&amp;\nf\"><text> x </text></link>"
           "<cmt>  \n </cmt><sym/><type></type></wpt></gpx>",
       "<gpx xmlns=\"" + kGpx +
           "\">\n"
           "  <wpt lat=\"1\" lon=\"2\">\n"
           "    <name>a &amp; b</name>\n"
           "    <desc>line 1&#10;line 2&#9;x &lt;y&gt; \"q\" &#13;</desc>\n"
           "    <link href=\"a&quot;b&#10;c&#9;d&#13;e'&lt;&amp; f\">\n"
           "      <text> x </text>\n"
           "    </link>\n"
           "    <cmt/>\n"
           "    <sym/>\n"
           "    <type/>\n"
           "  </wpt>\n"
           "</gpx>\n"},
      {"text between children on lines of its own",
       "<gpx xmlns=\"" + kGpx + "\"><desc>\n  before<b>x</b> after <i/>\n </desc></gpx>",
       "<gpx xmlns=\"" + kGpx +
           "\">\n"
           "  <desc>\n"
           "    &#10;  before\n"
           "    <b>x</b>\n"
           "     after \n"
           "    <i/>\n"
           "  </desc>\n"
           "</gpx>\n"},
      {"route point: lat, lon, then the others in the source's order",
       "<gpx xmlns=\"" + kGpx +
           "\"><rte><rtept b=\"1\" lon=\"5\" a=\"2\" lat=\"52\"/></rte><wpt lon=\"5\" "
           "lat=\"52\"/></gpx>",
       "<gpx xmlns=\"" + kGpx +
           "\">\n"
           "  <rte>\n"
           "    <rtept lat=\"52\" lon=\"5\" b=\"1\" a=\"2\"/>\n"
           "  </rte>\n"
           "  <wpt lon=\"5\" lat=\"52\"/>\n"
           "</gpx>\n"},
      {"Garmin namespace as the default of an extension",
       "<gpx xmlns=\"" + kGpx + "\"><rte><extensions><RouteExtension xmlns=\"" + kGarmin +
           "\"><IsAutoNamed>true</IsAutoNamed></RouteExtension></extensions></rte></gpx>",
       "<gpx xmlns=\"" + kGpx +
           "\">\n"
           "  <rte>\n"
           "    <extensions>\n"
           "      <gpxx:RouteExtension xmlns:gpxx=\"" +
           kGarmin +
           "\">\n"
           "        <gpxx:IsAutoNamed>true</gpxx:IsAutoNamed>\n"
           "      </gpxx:RouteExtension>\n"
           "    </extensions>\n"
           "  </rte>\n"
           "</gpx>\n"},
      {"other namespaces keep a free prefix of the source, else ns1, ns2...",
       "<gpx xmlns=\"" + kGpx + "\" xmlns:trp=\"" + trp +
           "\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xsi:schemaLocation=\"a b\"><extensions><trp:Trip><trp:Mode>Car</trp:Mode>"
           "</trp:Trip><x:a xmlns:x=\"urn:x\" x:k=\"1\" xml:lang=\"nl\"/><gpxx:b "
           "xmlns:gpxx=\"urn:y\"/><c xmlns=\"urn:z\"/><d xmlns=\"\"><e/></d>"
           "<f xmlns:trp=\"urn:w\" xmlns:x=\"urn:x\"><trp:g/></f></extensions></gpx>",
       "<gpx xmlns=\"" + kGpx + "\" xmlns:trp=\"" + trp +
           "\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xsi:schemaLocation=\"a b\">\n"
           "  <extensions>\n"
           "    <trp:Trip>\n"
           "      <trp:Mode>Car</trp:Mode>\n"
           "    </trp:Trip>\n"
           "    <x:a xmlns:x=\"urn:x\" x:k=\"1\" xml:lang=\"nl\"/>\n"
           "    <ns1:b xmlns:ns1=\"urn:y\"/>\n"
           "    <ns2:c xmlns:ns2=\"urn:z\"/>\n"
           "    <d xmlns=\"\">\n"
           "      <e/>\n"
           "    </d>\n"
           "    <f>\n"
           "      <ns3:g xmlns:ns3=\"urn:w\"/>\n"
           "    </f>\n"
           "  </extensions>\n"
           "</gpx>\n"},
      {"windows-1252",
       "<?xml version=\"1.0\" encoding=\"Windows-1252\"?><gpx><name>\x80 caf\xE9 \x93q\x94</name>"
       "</gpx>",
       "<gpx>\n  <name>\xE2\x82\xAC caf\xC3\xA9 \xE2\x80\x9Cq\xE2\x80\x9D</name>\n</gpx>\n"},
      {"ISO-8859-1",
       "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><gpx><name>caf\xE9</name></gpx>",
       "<gpx>\n  <name>caf\xC3\xA9</name>\n</gpx>\n"},
      {"an empty root", "<gpx version=\"1.1\"></gpx>", "<gpx version=\"1.1\"/>\n"},
  };
  // Expected outputs are written with LF and passed through Planner.
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const Uitkomst u = Herindel(g.bron);
    EXPECT_TRUE(u.goed) << u.reden << " at " << u.regel << ":" << u.kolom;
    // The Windows-1252 and ISO-8859-1 sources must come out as UTF-8 under the UTF-8 declaration,
    // so a source byte above 127 becomes two or three output bytes.
    EXPECT_EQ(u.uit, Planner(g.verwacht));
  }
}

TEST(Herindeling, ASourceExpatRejectsSaysWhereAndWhy) {
  struct Geval {
    const char* naam;
    std::string bron;
    std::uint64_t regel;
    std::uint64_t kolom;
    std::string reden;
  };
  const std::vector<Geval> gevallen = {
      {"mismatched tag", "<gpx>\n  <wpt></rte>\n</gpx>\n", 2, 10, "mismatched tag"},
      {"ends after a tag", "<gpx>\r\n  <wpt>\r\n", 3, 1, "no element found"},
      {"ends inside a tag", "<gpx>\n  <wpt lat=\"5", 2, 3, "unclosed token"},
      {"empty", "", 1, 1, "no element found"},
      {"unbound prefix", "<gpx><gpxx:rpt/></gpx>", 1, 6, "unbound prefix"},
      {"unknown encoding", "<?xml version=\"1.0\" encoding=\"koi8-r\"?><gpx/>", 1, 31,
       "unknown encoding"},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const Uitkomst u = Herindel(g.bron);
    EXPECT_FALSE(u.goed);
    EXPECT_EQ(u.regel, g.regel);
    EXPECT_EQ(u.kolom, g.kolom);
    EXPECT_EQ(u.reden, g.reden);
  }
}

// More than one block, with a block's end inside a tag: the output does not show it.
TEST(Herindeling, ABlockEndInsideATagLeavesNoTrace) {
  // 262144 bytes, which is the Positie expected after the first Volgende call.
  constexpr std::size_t kBlok = std::size_t{256} << 10;
  const std::string kop = "<gpx xmlns=\"" + kGpx + "\"><rte><desc>";
  const std::string rtept = "<rtept lat=\"52.123456\" lon=\"5.123456\"><name>P</name></rtept>";
  // The first route point's tag begins just before the block's end.
  const std::string vulling(kBlok - 10 - kop.size() - std::string("</desc>").size(), 'v');
  std::string bron = kop + vulling + "</desc>";
  std::string verwacht =
      "<gpx xmlns=\"" + kGpx + "\">\n  <rte>\n    <desc>" + vulling + "</desc>\n";
  // The source is kBlok - 10 bytes long at this point, so the first "<rtept" tag starts 10 bytes
  // before the block's end and, being longer than that, straddles it.
  ASSERT_EQ(bron.size() + 10, kBlok);
  // Stopping at just over 300 KiB gives a second block but not a third, so exactly two calls do
  // all the work.
  while (bron.size() < (std::size_t{300} << 10)) {
    bron += rtept;
    verwacht +=
        "    <rtept lat=\"52.123456\" lon=\"5.123456\">\n      <name>P</name>\n    </rtept>\n";
  }
  bron += "</rte></gpx>";
  verwacht += "  </rte>\n</gpx>\n";

  TijdelijkeMap map;
  SchrijfBestand(map / "in.gpx", bron);
  Herindeling herindeling;
  herindeling.Open(map.Pad("in.gpx"), map.Pad("uit.gpx"));
  // Grootte is the source's size in bytes, and Positie starts at 0.
  EXPECT_EQ(herindeling.Grootte(), bron.size());
  EXPECT_EQ(herindeling.Positie(), 0u);
  // The first call ends exactly at the block boundary and returns true. The second reaches the end
  // of the source and returns false, and calls after that keep returning false.
  ASSERT_TRUE(herindeling.Volgende());
  EXPECT_EQ(herindeling.Positie(), kBlok);
  EXPECT_FALSE(herindeling.Volgende());
  EXPECT_EQ(herindeling.Positie(), bron.size());
  EXPECT_TRUE(herindeling.Goed());
  EXPECT_FALSE(herindeling.Volgende());
  EXPECT_EQ(herindeling.Close(), 0);
  EXPECT_EQ(LeesBestand(map / "uit.gpx"), Planner(verwacht));
}

TEST(Herindeling, FilesThatCannotBeOpenedOrCreatedAreFatal) {
  TijdelijkeMap map;
  SchrijfBestand(map / "in.gpx", "<gpx/>");
  Herindeling herindeling;
  try {
    herindeling.Open(map.Pad("missing.gpx"), map.Pad("uit.gpx"));
    ADD_FAILURE() << "no StoreFout";
  } catch (const StoreFout& fout) {
    EXPECT_EQ(fout.Melding().Titel, "Bestands toegang fout");
  }
  // A failed open of the source leaves no destination file behind.
  EXPECT_FALSE(std::filesystem::exists(map / "uit.gpx"));
  try {
    // A missing folder makes creating the destination fail, which gives a different title from a
    // source that cannot be read.
    herindeling.Open(map.Pad("in.gpx"), map.Pad("no folder/uit.gpx"));
    ADD_FAILURE() << "no StoreFout";
  } catch (const StoreFout& fout) {
    EXPECT_EQ(fout.Melding().Titel, "Bestands aanmaak fout");
  }
  // Close after two failed opens still returns 0.
  EXPECT_EQ(herindeling.Close(), 0);
}

TEST(Herindeling, AWriteErrorEndsTheWorkAndCloseReturnsIt) {
  RIVAMO_VEREIST_BESTANDSGRENS();
  TijdelijkeMap map;
  std::string bron = "<gpx>";
  // Each waypoint is 41 bytes, so the source is about 820000 bytes, spread over several blocks.
  for (int i = 0; i < 20000; ++i) {
    bron += "<wpt lat=\"1\" lon=\"2\"><name>W</name></wpt>";
  }
  SchrijfBestand(map / "in.gpx", bron + "</gpx>");
  Herindeling herindeling;
  {
    // The expectations require that, while grens lives, any write past 4096 bytes fails with
    // EFBIG.
    const test::BestandsGrens grens(4096);
    herindeling.Open(map.Pad("in.gpx"), map.Pad("uit.gpx"));
    // The loop stops at the first call that leaves a write error, or at the end of the source.
    while (herindeling.Volgende() && herindeling.Fout() == 0) {
    }
    // Fout and Close both report the same errno.
    EXPECT_EQ(herindeling.Fout(), EFBIG);
    EXPECT_EQ(herindeling.Close(), EFBIG);
  }
  // The output stops at the size limit.
  EXPECT_LE(std::filesystem::file_size(map / "uit.gpx"), 4096u);
}

}  // namespace
}  // namespace rivamo
