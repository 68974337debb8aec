#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

// The XML content of a document as a small tree, and the comparison of two trees. Names are
// (namespace, local name), so prefixes and attribute order never count; comments, processing
// instructions and layout white space are not kept.
namespace rivamo::gezond {

inline constexpr std::string_view kGarmin = "http://www.garmin.com/xmlschemas/GpxExtensions/v3";
inline constexpr std::string_view kTrip = "http://www.garmin.com/xmlschemas/TripExtensions/v1";

// Collapses each run of blank, tab, CR and LF into one blank and trims both ends.
std::string Normaliseer(std::string_view tekst);

struct Knoop {
  std::string_view uri;   // empty without a namespace
  std::string_view naam;  // local name
  // Sorted by name: expat's "uri\x01local", or "local" for a name without namespace; values
  // normalised.
  std::vector<std::pair<std::string_view, std::string>> attributen;
  // The element's own character data as parsed; none for an element with child elements (GPX has
  // no mixed content).
  std::string tekst;
  std::string genormaliseerd;  // Normaliseer(tekst)
  std::vector<std::uint32_t> kinderen;

  // Null when the attribute (without namespace) is missing.
  const std::string* Attribuut(std::string_view sleutel) const;
};

class Document {
 public:
  // Parses with expat in namespace mode; a document expat rejects is not well-formed.
  static Document Lees(std::string_view xml);

  Document(Document&&) = default;
  Document& operator=(Document&&) = default;
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;

  bool Welgevormd() const { return fout_.empty(); }
  // "line 3, column 7: mismatched tag" when not well-formed.
  const std::string& Fout() const { return fout_; }

  const Knoop& Wortel() const { return knopen_.front(); }
  const Knoop& operator[](std::uint32_t index) const { return knopen_[index]; }
  std::uint32_t Index(const Knoop& knoop) const {
    return static_cast<std::uint32_t>(&knoop - knopen_.data());
  }

 private:
  friend class Lezer;
  Document() = default;
  std::string_view Intern(std::string_view tekst);

  std::string fout_;
  std::vector<Knoop> knopen_;  // in document order; the root first
  // Node-based, so views into its strings stay valid when the document moves.
  std::unordered_set<std::string> namen_;
};

// The reasons collected by a check, up to a limit; the rest are only counted.
class Fouten {
 public:
  explicit Fouten(std::size_t ruimte) : ruimte_(ruimte) {}
  void Voeg(std::string reden);
  bool Leeg() const { return redenen_.empty(); }
  bool Vol() const { return redenen_.size() >= ruimte_; }
  std::size_t Aantal() const { return redenen_.size() + meer_; }
  // The reasons, with a last line saying how many more there were.
  std::vector<std::string> Lijst() const;

 private:
  std::size_t ruimte_;
  std::size_t meer_ = 0;
  std::vector<std::string> redenen_;
};

// "rte 2" + "rtept 3" -> "rte 2, rtept 3".
std::string Plaats(const std::string& plaats, const std::string& deel);
// The start of a reason at this place: "rte 2: ", or nothing without a place.
std::string Waar(const std::string& plaats);

// Compares elements of a reference document `a` with those of `b` ("unchanged"): same name,
// attributes, normalised text and children in order. A Garmin IsAutoNamed "true" in `a` may be
// "false" in `b`.
class Vergelijker {
 public:
  Vergelijker(const Document& a, const Document& b, std::string naamA, std::string naamB)
      : a_(a), b_(b), naamA_(std::move(naamA)), naamB_(std::move(naamB)) {}

  bool Gelijk(const Knoop& a, const Knoop& b) const;
  // Name, attributes and text, not the children.
  bool GelijkeKnoop(const Knoop& a, const Knoop& b) const;
  bool GelijkeAttributen(const Knoop& a, const Knoop& b) const {
    return a.attributen == b.attributen;
  }

  // The differences between `a` and `b`, each named by its place below `plaats`.
  void Verschillen(const Knoop& a, const Knoop& b, const std::string& plaats, Fouten& fouten) const;
  // Only name and attributes.
  void AttribuutVerschillen(const Knoop& a, const Knoop& b, const std::string& plaats,
                            Fouten& fouten) const;
  // Name, attributes and text, not the children.
  void KnoopVerschillen(const Knoop& a, const Knoop& b, const std::string& plaats,
                        Fouten& fouten) const;

  // Labels of children: local name and number among the siblings of that name ("rtept 3").
  std::vector<std::string> Labels(const Knoop& ouder) const;

  const Document& A() const { return a_; }
  const Document& B() const { return b_; }
  const std::string& NaamA() const { return naamA_; }
  const std::string& NaamB() const { return naamB_; }

 private:
  const Document& a_;
  const Document& b_;
  std::string naamA_;
  std::string naamB_;
};

// An element's name for a reason: "rtept", "gpxx:rpt", "{urn:x}y".
std::string ToonNaam(const Knoop& knoop);
// A text for a reason, quoted and cut when long.
std::string Toon(std::string_view tekst);

}  // namespace rivamo::gezond
