#pragma once

#include <clocale>

namespace platform {

/// Puts the calling thread into the "C" locale while it lives. Qt sets the process's locale from
/// the environment, and a decimal comma must never reach a file or the console.
class ScopedCLocale {
 public:
  ScopedCLocale() : previous_(uselocale(CLocale())) {}
  ~ScopedCLocale() { uselocale(previous_); }
  ScopedCLocale(const ScopedCLocale&) = delete;
  ScopedCLocale& operator=(const ScopedCLocale&) = delete;

 private:
  static locale_t CLocale() {
    static const auto kLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    return kLocale;
  }

  locale_t previous_;
};

}  // namespace platform
