#pragma once

#include <type_traits>
#include <utility>
#include "engine/stores/Gegevens.h"

#include "platform/Pass.h"

namespace rivamo {

// A pass over the table of lines in line order; `stap` does one row's work on the row as the
// table holds it.
template <typename RijStap>
class RijenPass : public Pass {
 public:
  RijenPass(Gegevens& gegevens, RijStap stap) : gegevens_(gegevens), stap_(std::move(stap)) {}

  Pass::Stap Volgende() override {
    if (!gegevens_.Volgende(rij_)) {
      return Pass::Stap::Einde;
    }
    // A step may end the pass by answering false.
    if constexpr (std::is_same_v<decltype(stap_(rij_)), bool>) {
      return stap_(rij_) ? Pass::Stap::Verder : Pass::Stap::Stop;
    } else {
      stap_(rij_);
      return Pass::Stap::Verder;
    }
  }
  std::uint64_t Totaal() const override { return gegevens_.Aantal(); }
  std::uint64_t Gedaan() const override { return gegevens_.Gelezen(); }

 private:
  Gegevens& gegevens_;
  RijStap stap_;
  RijZicht rij_;
};

}  // namespace rivamo
