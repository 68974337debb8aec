#pragma once

#include <cstdint>

namespace rivamo {

// One stage's run over its input, one record per step. The stage opens its stores before the
// display runs the pass and runs its end steps after it, also after a cancel.
class Pass {
 public:
  enum class Stap { Verder, Stop, Einde };

  virtual ~Pass() = default;
  // Handles the next record. Einde: the input is exhausted and no record was handled.
  virtual Stap Volgende() = 0;
  // Amount of input in all and done so far, in the same unit, for the progress display.
  virtual std::uint64_t Totaal() const = 0;
  virtual std::uint64_t Gedaan() const = 0;
};

// Whole percentage of the pass done.
inline int Procent(const Pass& pass) {
  const std::uint64_t totaal = pass.Totaal();
  if (totaal == 0) {
    return 0;
  }
  const std::uint64_t gedaan = pass.Gedaan() < totaal ? pass.Gedaan() : totaal;
  return static_cast<int>(gedaan * 100 / totaal);
}

}  // namespace rivamo
