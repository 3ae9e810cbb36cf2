#pragma once

#include <new>
#include <stdexcept>
#include <type_traits>

#include <ombrel/codes.h>

// Inside the library a failure travels as an exception. Every public operation runs its work
// through Guarded, which turns it into a status.

namespace ombrel {

struct Failure {
  int status;
};

[[noreturn]] inline void Fail(int status) { throw Failure{status}; }

inline void Require(bool condition, Status otherwise) {
  if (!condition) Fail(otherwise);
}

/// Passes on the failure of another public operation.
inline void Check(int status) {
  if (status != kOk) Fail(status);
}

/// Runs `work`, which returns a status or nothing.
template <class Work>
int Guarded(Work&& work) {
  try {
    if constexpr (std::is_void_v<decltype(work())>) {
      work();
      return kOk;
    } else {
      return work();
    }
  } catch (const Failure& failure) {
    return failure.status;
  } catch (const std::bad_alloc&) {
    return kOutOfMemory;
  } catch (const std::length_error&) {
    return kOutOfMemory;
  }
}

}  // namespace ombrel
