#pragma once

#include <memory>

#include <ombrel/codes.h>
#include <ombrel/records.h>
#include <platform/core/object.h>
#include <platform/core/text.h>
#include <platform/core/threads.h>

namespace ombrel {
class PairDistances;
}

/// The documents and the statistical computation of Kelvarin.
///
/// An operation that can fail returns an ombrel::Status and never throws. `flags` is a set of
/// ombrel::OutputFlag. Matrices are n x n doubles, row by row. Indexes start at 0.
///
/// Operations run on the caller's thread, one at a time. Meanwhile other threads may use the stop
/// flag, the progress percentage and the progress text, and nothing else.
///
/// The virtual operations are the library's only way out. Their base versions print and draw
/// nothing, so a bare kernel computes silently.
class __attribute__((visibility("default"))) kernel : public WObject {
 public:
  static constexpr WClassInfo kClassInfo{"kernel", &WObject::kClassInfo};
  const WClassInfo* GetClassID() const override { return &kClassInfo; }

  kernel();
  ~kernel() override;
  kernel(const kernel&) = delete;
  kernel& operator=(const kernel&) = delete;

  // ---- What a front end overrides --------------------------------------------------------------

  /// Stores an ombrel::StopFlag. The kernel's own operations only read the flag.
  virtual void SetStopFlag(int value);

  /// Append to the console. Lines end in "\n".
  virtual void printint(int value);
  virtual void printlong(long value);
  virtual void printdouble(double value);
  virtual void printtext(const WString& text);

  /// The size of the buffer that scantext is given.
  static constexpr std::size_t kScanCapacity = 1 << 20;

  /// Read one answer from the console. Without an answer they leave their argument as it is.
  virtual void scantext(char* buffer);
  virtual void scanint(int* value);
  virtual void scanlong(long* value);
  virtual void scandouble(double* value);

  /// Stores the progress: 0 to 100, or -1 while a mixture is initialised.
  virtual void SetProcessFlag(int percent);

  /// Starts a drawing of the given data rectangle.
  virtual void AproxSetScreen(double xmin, double ymin, double xmax, double ymax);
  /// Draws a component of class `cls` by its means and standard deviations.
  virtual void AproxDrawEllipse(double x, double y, double rx, double ry, int cls);
  virtual void AproxDrawPoint(double x, double y, int cls);
  virtual void AproxClearScreen();
  virtual void AproxSetXAxis(WString caption);
  virtual void AproxSetYAxis(WString caption);

  /// Stores the progress text, unless it has 250 characters or more.
  virtual void SetProcessText(const char* text);

  /// Chooses the two features to draw. Returns 0 to be asked again after the drawing. The base
  /// version takes the first two selected features (one twice, if it is alone) and returns 1.
  virtual int AproxGetViewParams(TFileInfo* info, TApx* apx, int& x, int& y);

  // ---- Run state and errors --------------------------------------------------------------------

  int GetStopFlag();
  int GetProcessFlag();
  WString GetProcessText();

  /// Prints "ERROR <code>: <text>\n" and keeps that line in `errorText`.
  void PrintErrorMessage(int code);

  /// Does nothing.
  void PseudoMain();

  // ---- Data files and Gaussian models ----------------------------------------------------------

  /// Reads the header of the TRN file `info->fileName`. For unlabelled data the status is
  /// kNoClassCount with `headerRead` set. The class ranges start empty.
  int GetFileParams(TFileInfo* info);

  /// Checks the data section and finds the file offsets of every class and its range. Unless `mode`
  /// (an ombrel::LocateMode) is kPositionsOnly, also estimates `ds` from the ranges; marking it
  /// valid is left to the caller, and a failure leaves it without arrays. Polls the stop flag.
  int LocateClasses(TFileInfo* info, TDataStructure* ds, int mode, int flags);

  /// Asks on the console for the class ranges, locates them (estimating `dataStructure` if `mode`
  /// says so) and stores the range counts in `info->pocprv`.
  int GetDataRanges(TFileInfo* info, int mode);

  /// Derives the TRN file `target` from one or two sources, in a dialogue on the console.
  /// `operation` is an ombrel::Manipulation; any other makes an empty file. After each item of a
  /// list that is scanned item by item, a line feed on the standard input ends the list. A failure
  /// leaves an older target as it was.
  int Manipulate(TFileInfo* source1, TFileInfo* source2, char* target, int operation);

  /// Writes the DST file `ds->fileName`. A failure leaves an older file as it was.
  int SaveDataStructure(TDataStructure* ds, int overwrite);

  /// Reads the DST file `ds->fileName`, after DellocateSearch.
  int GetDataStructure(TDataStructure* ds);

  /// Frees the model's arrays and zeroes its counts, and empties `resultset`.
  void DellocateSearch(TDataStructure* ds);

  // ---- Class separability ----------------------------------------------------------------------

  // Distances between two normal densities, after Devijver and Kittler, "Pattern Recognition: A
  // Statistical Approach" (1982), chapter 7. With d = m1 - m2 and H = (C1 + C2) / 2. A matrix that
  // is not positive definite gives kSingularMatrix. `value` is written only on success.

  /// d' H^-1 d / 8 + ln(|H| / sqrt(|C1| |C2|)) / 2
  int Bhattacharyya(double& value, const double* m1, const double* m2, const double* C1,
                    const double* C2, int n);
  /// d' C^-1 d
  int Mahalanobis(double& value, const double* m1, const double* m2, const double* C, int n);
  /// d' (a C1 + b C2)^-1 d
  int GeneralMahalanobis(double& value, const double* m1, const double* m2, const double* C1,
                         const double* C2, double a, double b, int n);
  /// d' (C1^-1 + C2^-1) d / 2 + trace(C1^-1 C2 + C2^-1 C1 - 2 I) / 2
  int Divergence(double& value, const double* m1, const double* m2, const double* C1,
                 const double* C2, int n);
  /// The integral of the squared difference of the two densities.
  int PatrickFisher(double& value, const double* m1, const double* m2, const double* C1,
                    const double* C2, int n);

  /// Values the ascending `subset` by an ombrel::CriterionCode and an ombrel::MulticlassRule, and
  /// negates the value to `minimize`. `info` is read only for the external criterion.
  ///
  /// Bad indexes and singular matrices give kFailedValue (negated likewise) and kOk, or their
  /// status if `stopOnCriterionErrors` is set. The value depends on the subset alone, to the last
  /// bit and on every processor.
  int Criterion(double& value, int crit, TFileInfo* info, TDataStructure* ds, const int* subset,
                int multiclassRule, int minimize, int size);

  // ---- Feature subset search -------------------------------------------------------------------

  // A search looks for the `d` features of `ds` that maximise Criterion, and leaves them in `bset`.
  // Of equal candidates the first one wins, and a subset without a value loses against any other.
  //
  // With kOk, `bset` holds `d` different features, ascending, and what Criterion gives for them.
  // Refused arguments leave it as it was. The stop flag is polled about every three seconds; a
  // search that it or Criterion ends stores what it has, which need not be a subset yet.

  /// Runs an ombrel::SearchMethod, or nothing for an unknown code, and prints a summary of `bset`.
  /// The long form of the summary turns a minimised value in `bset` back into the true one. A model
  /// with a common covariance matrix allows only kMahalanobis.
  ///
  /// The methods below get the arguments of the same name, and:
  /// - AdaptiveFloatSearch `r` as rmax, `generalized` as b, `floatingDelta` as the step type, and
  ///   no time limit;
  /// - PlusLMinusR `r` as L and `delta` as R;
  /// - branch and bound `sensitivity` divided by kSensitivityScale.
  int SubsetSearch(TDataStructure* ds, TFileInfo* info, TSubset* bset, int method, int pred,
                   int crit, int multiclassRule, int minimize, int d, int flags, int repeatLimit,
                   long timeLimit, int r, int delta, int generalized, int sequentialDelta,
                   int floatingDelta, int exhaustiveDelta, int innerDelta, int relativeValues,
                   int strict, int initMode, int sensitivity, int reliability, int reserved,
                   int fatigue);

  /// Values every subset.
  int ExhaustiveSearch(int crit, TDataStructure* ds, int multiclassRule, int minimize,
                       TFileInfo* info, TSubset* bset, int d, int flags);

  /// Adds the best `r` features again and again; with a negative `r`, removes from the full set.
  int GSFBS(int crit, TDataStructure* ds, int multiclassRule, int minimize, TFileInfo* info,
            TSubset* bset, int d, int r, int flags);

  /// Like GSFBS, but takes steps back while they beat the best subset known of their size. It goes
  /// on past `d` as `delta` says, a number of sizes or an ombrel::FloatingDelta.
  int FloatSearch(int crit, TDataStructure* ds, int multiclassRule, int minimize, TFileInfo* info,
                  TSubset* bset, int d, int delta, int r, int flags);

  /// Adds `L` features and removes `R` in turn: one by one, or all at once if `generalized`.
  int PlusLMinusR(int crit, TDataStructure* ds, int multiclassRule, int minimize, TFileInfo* info,
                  TSubset* bset, int d, int L, int R, int generalized, int flags);

  /// Improves a first subset (`initMode`, an ombrel::OscillatingInit) by swinging to smaller and
  /// larger sizes and back. The three deltas limit the depth of each type of swing; with
  /// `relativeValues` they are percentages of max(d, features - d). `innerDelta` is the delta of
  /// floating swings. A `strict` search returns only from a swing that set a record.
  ///
  /// Random starts are repeated until `repeatLimit` in a row have brought nothing. A positive
  /// `timeLimit`, in seconds, cuts each run short once it has a subset; the status is then kOk.
  int OscillingSearch(int crit, TDataStructure* ds, int multiclassRule, int minimize,
                      TFileInfo* info, TSubset* bset, int d, int sequentialDelta, int floatingDelta,
                      int exhaustiveDelta, int innerDelta, int relativeValues, int strict,
                      int initMode, int repeatLimit, long timeLimit, int flags);

  /// A floating search, backward if `rmax` is negative, that repeats a fruitless step with more
  /// features: up to |rmax| within `b` sizes of `d`, and one less for each size further away.
  /// `stepType` is an ombrel::StepType. `relativeValues` applies to `rmax` and `b`; that and the
  /// other arguments are as in FloatSearch and OscillingSearch.
  int AdaptiveFloatSearch(int crit, TDataStructure* ds, int multiclassRule, int minimize,
                          TFileInfo* info, TSubset* bset, int d, int delta, int rmax, int b,
                          int stepType, int innerDelta, int relativeValues, long timeLimit,
                          int flags);

  /// Finds the best subset, if removing a feature never raises the value that is maximised. `d`
  /// must be below the number of features. An unknown `method` runs as kImprovedBranchBound.
  ///
  /// The methods that predict learn by `pred`, an ombrel::PredictionMode. They predict a feature's
  /// fall once they have seen it `reliability` times, and multiply it by `sensitivity` to test it
  /// against the bound. A positive `fatigue` makes averages forget. If they see the criterion grow
  /// by a removal, they return kNotMonotonic and leave `bset` as it was.
  int BranchBound(int crit, int pred, TDataStructure* ds, int multiclassRule, int minimize,
                  TFileInfo* info, TSubset* bset, int d, int method, double sensitivity,
                  int reliability, int fatigue, int reserved, int flags);

  /// BranchBound for the Bhattacharyya distance, whatever `crit` is, which updates a node's value
  /// from its parent's. It needs two classes, kPredictAverage, and a value for the full set
  /// (kSingularMatrix otherwise). `method` includes kRecursiveMethodOffset.
  int BranchBoundRBhatt(int crit, int pred, TDataStructure* ds, int multiclassRule, int minimize,
                        TFileInfo* info, TSubset* bset, int d, int method, double sensitivity,
                        int reliability, int fatigue, int reserved, int flags);

  /// Checks `n` feature marks: 2 if one lies outside -3 to 3, else 1 unless exactly `size` of them
  /// are positive, else 0.
  int DEBUGinvalidbin(const int* bin, int n, int size);

  // ---- Mixtures --------------------------------------------------------------------------------

  /// Writes the APX file `apx->fileName`. A failure leaves an older file as it was.
  int SaveAPXData(TApx* apx, int overwrite);

  /// Reads the APX file `apx->fileName`. The settings of `apx` stay as they are.
  int GetApxParams(TApx* apx);

  /// Fits `apx`, by its settings, to the located class ranges of `info` and selects features on the
  /// way: the others share one background density in all classes. `bset` gets the selected features
  /// and the log-likelihood. A failure leaves `apx` without a model. Polls the stop flag.
  int AproxMainLoop(TFileInfo* info, TAStruct* astruct, TApx* apx, TSubset* bset, int flags);

  /// Fits a mixture for every count of components and of features in the given ranges, and keeps
  /// the one that classifies `test` best in `apx` and its features in `best`. Writes the table of
  /// errors (".inv") and that mixture (".apx") beside the training file.
  int Investigate(TFileInfo* train, TFileInfo* test, TAStruct* astruct, TApx* apx, TSubset* best,
                  int featuresFrom, int featuresTo, int componentsFrom, int componentsTo,
                  int flags);

  // ---- The steps of a mixture fit --------------------------------------------------------------

  // AproxMainLoop runs these; a caller may do so too. They need the arrays of AllocateAprox, with
  // the ranges of `info` and the component count unchanged since. The first step that needs the
  // patterns reads them into `astruct`. An empty range, or a value or a result that is not finite,
  // gives kBadData. All but AproxDrawData may give up on the stop flag, leaving a partial result.

  /// Takes the arrays of both records, all or none, without freeing any that they held before.
  int AllocateAprox(TFileInfo* info, TAStruct* astruct, TApx* apx, int flag);

  /// These free the arrays and change nothing else.
  void DellocateAprox(TAStruct* astruct, TApx* apx);
  void DellocateAStruct(TAStruct* astruct);
  void DellocateApx(TApx* apx);

  /// Selects all features, sets the priors, and places the components by an ombrel::MixtureInit.
  int InitPar(TFileInfo* info, TAStruct* astruct, TApx* apx, int initMethod, int flags);

  /// Places the components only, by cutting each class into as many boxes.
  int InitDimensionCut(TFileInfo* info, TAStruct* astruct, TApx* apx, int flags);

  /// The mean log-likelihood of each class's patterns, weighted by the priors. Features that are
  /// not selected need the background of CountPar0.
  int L(double& L, TFileInfo* info, TAStruct* astruct, TApx* apx, int flags);

  /// One step of expectation and maximisation for every class. The selected features decide the
  /// posteriors; all features are estimated anew.
  int CountPar(TFileInfo* info, TAStruct* astruct, TApx* apx, int flags);

  /// Sets the background to the mean and deviation of the whole model.
  int CountPar0(TFileInfo* info, TAStruct* astruct, TApx* apx);

  /// Refits the other class's mixture to each class's patterns, into `dalfa` and `dpar`.
  int CountDiv(TFileInfo* info, TAStruct* astruct, TApx* apx, int flags);

  /// Scores the features, after CountPar0 or CountDiv as the method needs, and selects the best.
  /// The divergence method does so only while `divergenceDone` is 0.
  int RenewFi(int& changed, TFileInfo* info, TAStruct* astruct, TApx* apx);

  /// Draws the patterns and the components in each view that AproxGetViewParams asks for.
  int AproxDrawData(TFileInfo* info, TAStruct* astruct, TApx* apx);

  // ---- Classifiers -----------------------------------------------------------------------------

  // None of them polls the stop flag. Labelled data must have been located with the ranges to
  // classify. Unlabelled data are read to the file's end; `reportFile` may be null.

  /// exp(-(x - mean)' cov^-1 (x - mean) / 2) / sqrt(|cov|), the Gaussian classifiers' score.
  int TwoClassRisk(double& out, const double* x, const double* mean, const double* cov, int n);

  /// A null or empty `subset` stands for all features. A tie counts for the true class.
  int ClassifyGaussian(TFileInfo* info, TDataStructure* ds, const int* subset, int size,
                       TClassifierResult* result, int flags);
  int ClassifyGaussianUnknown(TFileInfo* info, TDataStructure* ds, const char* reportFile,
                              const int* subset, int size, int flags);

  /// A class's score is its prior times its mixture's density in the selected features, without the
  /// constant factor. The first of the best classes is the decision.
  int ClassifyPseudoBayes(TFileInfo* info, TApx* apx, TClassifierResult* result, int flags);
  int ClassifyPseudoBayesUnknown(TFileInfo* info, TApx* apx, const char* reportFile, int flags);

  // ---- Matrix algebra --------------------------------------------------------------------------

  // Crout's method with implicit pivoting. Only a row of zeros gives kSingularMatrix: a vanishing
  // pivot is replaced by kSmallBound.

  int LUdecomposition(TLUMatrix* m, const double* a, int n);
  int Determinant(double& det, const double* a, int n);
  /// Replaces `b` by the x for which a x = b.
  int SolveEquations(const double* a, double* b, int n);
  int InverseMatrix(double* inverse, const double* a, int n);
  /// `result` must be neither `a` nor `b`.
  int MultiplyMatrices(double* result, const double* a, const double* b, int n);

  // ---- Utilities -------------------------------------------------------------------------------

  double pow2(double x);

  /// Where the result would pass 2^1000 or 2^-1000, these give kLargeBound or kSmallBound instead.
  double safepow2(double x);
  double safediv(double a, double b);
  double safemul(double a, double b);

  /// A block for an array of a record, to be freed with ombrel::Release. Null if `size` is not
  /// positive or the memory is not to be had. The other arguments only document the call.
  void* SafeAlloc(long size, int flag, const char* variable, const char* function);

  /// 1 if the file can be opened for reading, else 0.
  int FileExists(const char* path);

  /// Writes to `out` (kPathCapacity characters) `base` up to the first point of the file's own
  /// name, then `ext`. With a `number` other than 0, the name is cut to five characters and gets
  /// the first three-digit number from `number` on that no file has yet.
  int BuildFileName(char* out, const char* base, int number, const char* ext);

  /// Writes "hh:mm:ss.cc" to `out` (kElapsedCapacity characters).
  void TimeString(char* out, long hundredths);

  // ---- Options, each 0 or 1 --------------------------------------------------------------------

  int stopOnCriterionErrors = 0;     ///< Criterion returns a status instead of kFailedValue
  int compactConsole = 0;            ///< searches print numbers without words
  int binaryIndexes = 0;             ///< subsets are printed as strings of 0 and 1
  int randomizeSeed = 0;             ///< random starts are seeded from the clock
  int singleResultOnly = 0;          ///< sequential and floating searches print no line per size
  int fullSubsetLists = 0;           ///< those lines include the subset
  int alternativeSubsetPassing = 0;  ///< an external criterion gets indexes instead of a mask
  int hideEllipses = 0;              ///< a mixture is drawn without its components
  int differentShapes = 0;           ///< for the front end: a marker shape per class

  // ---- Documents, whose arrays the kernel frees ------------------------------------------------

  /// By ombrel::MixtureInit.
  char initMethodNames[4][20] = {"Random", "Sunflower", "Dogs & Rabbits", "Dimension Cut"};
  char errorText[112] = {};  ///< the last line of PrintErrorMessage
  TFileInfo dataInfo;        ///< the training data
  TFileInfo testInfo;        ///< the test data, or an external criterion's calling sequence
  TSubset resultset;         ///< the result of the last search or fit
  TSubset initset;           ///< where the oscillating search may start
  TClassifierResult classifierResult;
  TApx apx;
  TAStruct astruct;
  TDataStructure dataStructure;

 protected:
  // Each value has its lock, and no two locks are ever held together.
  int stopFlag = ombrel::kRunning;
  WMutexSemaphore stopLock;
  int processFlag = 0;
  WMutexSemaphore processLock;
  char processText[252] = "-";
  WMutexSemaphore processTextLock;

 private:
  /// Kept between calls, so that Criterion allocates nothing.
  std::unique_ptr<ombrel::PairDistances> distances_;
};
