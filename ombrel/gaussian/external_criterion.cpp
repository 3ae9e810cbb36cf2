/*
 * Lets a separate program judge a feature subset. The subset goes out as the last command line
 * argument and the answer comes back through a file of fixed name, so calls that share a current
 * directory must not overlap. The exit status is not looked at: what counts is a number in the
 * file.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>

#include <ombrel/failure.h>
#include <ombrel/gaussian/external_criterion.h>
#include <platform/core/input_file.h>
#include <platform/core/numbers.h>
#include <platform/core/process.h>
#include <platform/core/text.h>

namespace ombrel {
namespace {

constexpr const char* kResultFile = "class.res";

std::string Mask(const FeatureChoice& choice) {
  std::string mask(std::max(choice.features, 0L), '0');
  for (const int feature : choice.subset) mask[feature] = '1';
  return mask;
}

}  // namespace

double AskExternalProgram(std::string_view callingSequence, const FeatureChoice& choice,
                          bool passIndexes) {
  std::vector<std::string> arguments = platform::SplitCommandLine(callingSequence);
  Require(!arguments.empty(), kExternalFailed);
  arguments.push_back("-p=" + (passIndexes ? platform::Joined(choice.subset, ".") : Mask(choice)));

  // Otherwise a program that crashes would answer with the previous subset's value.
  std::error_code error;
  // That no such file exists is not an error; one that cannot be deleted is.
  std::filesystem::remove(kResultFile, error);
  Require(!error, kExternalFailed);

  WProcess program;
  Require(program.Create(std::move(arguments)), kExternalFailed);
  program.Wait();

  platform::InputFile result(kResultFile);
  Require(result.IsOpen(), kExternalFailed);
  // An answer without a leading number becomes NaN, which the next check rejects.
  const double value = platform::LeadingDouble(result.ReadWord()).value_or(NAN);
  Require(!std::isnan(value), kExternalFailed);
  return value;
}

}  // namespace ombrel
