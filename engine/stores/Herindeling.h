#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/stores/Opruimen.h"
#include "engine/stores/Xml.h"

namespace rivamo {

// Lays a GPX file out anew as the planner writes it, so that the stages can read it line by line:
// one element per line, two blanks of indentation per level, CR LF. The source is parsed a block
// at a time (expat), so memory stays flat whatever its size; only the text of the innermost
// element is held until its end tag.
class Herindeling {
 public:
  // `viaPunten`: the planner's trip extensions get their own prefix ("trp"), under which the
  // stages find its via-point marks.
  explicit Herindeling(bool viaPunten = false);
  ~Herindeling();
  Herindeling(const Herindeling&) = delete;
  Herindeling& operator=(const Herindeling&) = delete;

  // Opens the source for reading (throws OpenFout when it cannot) and makes the destination anew,
  // replacing a file of the user's of that name (throws StoreFout when it cannot).
  void Open(const std::string& bron, const std::string& doel, Opruimen* opruimen = nullptr);
  // The same into the empty file open as `doel`, which stays the caller's: Close leaves it open.
  void Open(const std::string& bron, int doel);
  // Reads and lays out the next block of the source. False when there is nothing more to do: the
  // end of the source, or a parse error.
  bool Volgende();
  std::uint64_t Grootte() const;  // the source's size in bytes (0 if not a regular file)
  std::uint64_t Positie() const;  // bytes of the source read so far
  // After Volgende() returned false: whether the source was well-formed, else where and why.
  bool Goed() const;
  const XmlFout& Parseerfout() const;  // the place as in the source
  // The root element's name when it is not "gpx" (the source is then no GPX file); else empty.
  const std::string& GeenGpx() const;
  // The first write error so far (an errno value), 0 when none.
  int Fout() const;
  // Writes what is held back and closes both files. Returns the first write error (an errno
  // value), 0 when none.
  int Close();

 private:
  struct Staat;
  // Opens the source and readies the parser.
  void Begin(const std::string& bron);
  bool viaPunten_;
  std::unique_ptr<Staat> staat_;
};

}  // namespace rivamo
