#pragma once

#include <span>

#include <ombrel/protocol.h>

// The loops of all classifiers. What tells them apart is their Scorer.

namespace ombrel {

/// Scores patterns for every class of a model.
class Scorer {
 public:
  /// How the console and the report speak of the classifier, and how it breaks ties.
  struct Traits {
    const char* name;       ///< "Gaussian"
    const char* modelKind;  ///< "structure"
    const char* modelFile;
    int classes;
    bool tiesFavourTrueClass;  ///< otherwise the first of the best classes is the decision
    bool opensBeforeHeader;    ///< a file that cannot be opened then leaves the console empty
  };

  virtual ~Scorer() = default;
  virtual Traits Describe() const = 0;

  /// Does the work that all patterns share. Called once, before Score; may fail.
  virtual void Prepare() = 0;

  /// Fills `logScores` with the logarithm of each class's score. Scores themselves would underflow
  /// to zeros that tie.
  virtual void Score(std::span<const double> pattern, std::span<double> logScores) = 0;

  /// The features that a report shows of each pattern.
  virtual std::span<const int> ReportedFeatures() const = 0;
};

/// Classifies the located class ranges of `info` and prints the error rate. A pattern that has a
/// score that is no number, or no positive score for its true class, counts as wrong.
void ClassifyLabelled(const Protocol& protocol, const TFileInfo& info, Scorer& scorer,
                      TClassifierResult& result);

/// Classifies every pattern up to the file's end and prints the count of each class. `reportFile`
/// may be null.
void ClassifyUnlabelled(const Protocol& protocol, const TFileInfo& info, Scorer& scorer,
                        const char* reportFile);

}  // namespace ombrel
