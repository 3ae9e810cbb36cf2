#pragma once

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <span>

// The documents that the kernel and its callers exchange. Their arrays come from kernel::SafeAlloc
// and belong to whoever holds the record; null means that there is none.
//
// D is the number of features, C of classes, K of components per class. Indexes start at 0.

namespace ombrel {

// Sizes of the text fields, with the terminating zero.
inline constexpr std::size_t kPathCapacity = 4096;
inline constexpr std::size_t kTitleCapacity = 100;
inline constexpr std::size_t kElapsedCapacity = 32;

}  // namespace ombrel

/// One class of a data file, and the range of its patterns that operations use.
struct TClassRange {
  int size = 0;        ///< patterns in the class
  long classPos = 0;   ///< file offset of its first pattern, once located
  long rangePos = 0;   ///< file offset of pattern `rangeFirst`, once located
  int rangeFirst = 0;  ///< first pattern of the range, counted within the class
  int rangeCount = 0;  ///< patterns in the range
};

/// The description of a TRN data file.
struct TFileInfo {
  long dataStart = 0;             ///< file offset of the data section
  TClassRange* dstart = nullptr;  ///< C entries
  /// The file's path; for an external criterion, the program's calling sequence.
  char fileName[ombrel::kPathCapacity] = {};
  char title[ombrel::kTitleCapacity] = {};
  int features = 0;
  int classes = 0;        ///< 0 for unlabelled data
  int* pocprv = nullptr;  ///< C class sizes, from which the a priori probabilities follow
  int valid = 0;          ///< the header was read, with its classes
  int headerRead = 0;     ///< the header was read, perhaps without classes
};

/// A Gaussian model of every class, stored as a DST file.
struct TDataStructure {
  int features = 0;
  int classes = 0;
  int globalcov = 0;  ///< one covariance matrix serves all classes
  char fileName[ombrel::kPathCapacity] = {};
  char title[ombrel::kTitleCapacity] = {};
  double* mean = nullptr;  ///< C x D
  double* cov = nullptr;   ///< C x D x D, or D x D with `globalcov`
  double* Pw = nullptr;    ///< C a priori probabilities
  int valid = 0;
  int saved = 0;  ///< the model equals its file
};

/// A feature subset and how it was found.
struct TSubset {
  int size = 0;
  int* featureset = nullptr;  ///< `size` feature indexes, ascending
  /// The criterion value, negated while a search minimises; for a mixture, its log-likelihood.
  double value = 0;
  char elapsed[ombrel::kElapsedCapacity] = {};
  long enumerations = 0;  ///< criterion evaluations
};

/// The outcome of classifying labelled data.
struct TClassifierResult {
  double success = 0;  ///< percent classified correctly
  int good = 0;
  int bad = 0;
  char elapsed[ombrel::kElapsedCapacity] = {};
};

/// A mixture of diagonal Gaussian components for every class, stored as an APX file.
struct TApx {
  int features = 0;
  int classes = 0;
  int subsetSize = 2;  ///< setting: how many features a fit selects
  int components = 2;
  char fileName[ombrel::kPathCapacity] = {};
  char title[ombrel::kTitleCapacity] = {};
  int initMethod = 0;        ///< setting: an ombrel::MixtureInit
  int divergenceMethod = 0;  ///< setting: select by divergence rather than by approximation
  double epsilon = 0.5;      ///< setting: convergence limit, in percent of the log-likelihood
  int* fi = nullptr;         ///< D flags: 1 selected, 0 left to the common background
  double* Pw = nullptr;      ///< C a priori probabilities
  double* alfa = nullptr;    ///< C x K component weights
  double* par = nullptr;     ///< C x K x D pairs (mean, standard deviation)
  int valid = 0;
  int saved = 0;  ///< the model equals its file
};

/// The work arrays of one mixture fit. The caller provides the record, the kernel its contents.
struct TAStruct {
  std::FILE* dataFile = nullptr;  ///< the caller's; the kernel opens the training file by its name
  double* dalfa = nullptr;        ///< C x K weights of the other class's mixture, refitted
  double* dpar = nullptr;         ///< C x K x D pairs (mean, variance) of that refit
  int divergenceDone = 0;         ///< the divergence method has made its one reselection
  double* roz = nullptr;          ///< D pairs (minimum, maximum) over the training patterns
  double* vzorek = nullptr;       ///< D values of scratch: one pattern
  double* vzorkom = nullptr;      ///< K x D values of scratch
  double* pv = nullptr;           ///< K x n posterior weights of one class's n patterns
  double* par0 = nullptr;         ///< D pairs (mean, standard deviation) of the background
  double* Q = nullptr;            ///< D feature scores of the last reselection
  /// The training patterns, class after class; of a class's n patterns, D x n values.
  double* patterns = nullptr;
};

/// The LU factors of a matrix. The caller provides both arrays.
struct TLUMatrix {
  int n = 0;
  double* lu = nullptr;  ///< n x n: L without its unit diagonal below U
  int* indx = nullptr;   ///< row i of `lu` stems from row indx[i] of the matrix
  int parity = 1;        ///< the sign of that permutation
};

namespace ombrel {

/// Frees arrays that came from kernel::SafeAlloc and sets their pointers to null.
template <class... Element>
void Release(Element*&... arrays) {
  ((std::free(arrays), arrays = nullptr), ...);
}

inline void ReleaseArrays(TFileInfo& info) { Release(info.pocprv, info.dstart); }
inline void ReleaseArrays(TDataStructure& ds) { Release(ds.mean, ds.cov, ds.Pw); }
inline void ReleaseArrays(TSubset& subset) { Release(subset.featureset); }
inline void ReleaseArrays(TApx& apx) { Release(apx.fi, apx.Pw, apx.alfa, apx.par); }
inline void ReleaseArrays(TAStruct& work) {
  Release(work.dalfa, work.dpar, work.roz, work.vzorek, work.par0, work.Q, work.vzorkom, work.pv,
          work.patterns);
}

inline bool HasArrays(const TApx& apx) {
  return apx.fi != nullptr && apx.Pw != nullptr && apx.alfa != nullptr && apx.par != nullptr;
}

/// A record that frees its arrays, for holders other than the kernel.
template <class Record>
struct Owned : Record {
  Owned() = default;
  ~Owned() { ReleaseArrays(static_cast<Record&>(*this)); }
  Owned(const Owned&) = delete;
  Owned& operator=(const Owned&) = delete;
};

/// The classes of a data file; none if it is unlabelled or its header could not be read.
inline std::span<TClassRange> ClassRanges(const TFileInfo& info) {
  if (info.dstart == nullptr || info.classes <= 0) return {};
  return {info.dstart, static_cast<std::size_t>(info.classes)};
}

/// Whether the range, which may be empty, lies within its class.
constexpr bool LiesInClass(const TClassRange& range) {
  return range.rangeFirst >= 0 && range.rangeCount >= 0 &&
         long{range.rangeFirst} + range.rangeCount <= range.size;
}

enum class ClassPart { kWhole, kFirstHalf, kSecondHalf };

/// Of an odd number of patterns the second half gets the extra one.
constexpr void SelectRange(TClassRange& range, ClassPart part) {
  const int half = range.size / 2;
  range.rangeFirst = part == ClassPart::kSecondHalf ? half : 0;
  range.rangeCount = part == ClassPart::kFirstHalf ? half : range.size - range.rangeFirst;
}

inline void SelectRanges(TFileInfo& info, ClassPart part) {
  for (TClassRange& range : ClassRanges(info)) SelectRange(range, part);
}

}  // namespace ombrel
