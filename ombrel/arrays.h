#pragma once

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <span>

#include <ombrel/failure.h>
#include <ombrel/records.h>
#include <platform/core/memory.h>

namespace ombrel {

/// What kernel::SafeAlloc does.
void* AllocateBlock(long bytes);

/// Replaces an array of a record by a zeroed one with the product of `extents` elements. Fails with
/// kOutOfMemory, also for an extent of zero or less; the record then has no array.
template <class Element>
std::span<Element> Reallocate(Element*& array, std::initializer_list<long> extents) {
  Release(array);
  const std::size_t count = platform::CheckedCount<Element>(extents);
  array = static_cast<Element*>(AllocateBlock(static_cast<long>(count * sizeof(Element))));
  Require(array != nullptr, kOutOfMemory);
  std::uninitialized_value_construct_n(array, count);
  return {array, count};
}

/// Replaces an array of a record by a copy of `values`.
template <class Element, class Values>
void Assign(Element*& array, const Values& values) {
  std::ranges::copy(values, Reallocate(array, {std::ssize(values)}).begin());
}

/// Runs `work` like Guarded, and frees the arrays of `record` if it fails.
template <class Record, class Work>
int GuardedFilling(Record& record, Work&& work) {
  const int status = Guarded(work);
  if (status != kOk) ReleaseArrays(record);
  return status;
}

}  // namespace ombrel
