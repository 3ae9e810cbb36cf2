/*
 * Packs the caller's pointers and ranges into one plan and lets RunInvestigation do the search.
 * Everything runs inside Guarded, so a failed Check ends the operation and its status becomes the
 * return value.
 */
#include <ombrel/mixture/investigation.h>
#include <ombrel/protocol.h>

using namespace ombrel;

int kernel::Investigate(TFileInfo* train, TFileInfo* test, TAStruct* astruct, TApx* apx,
                        TSubset* best, int featuresFrom, int featuresTo, int componentsFrom,
                        int componentsTo, int flags) {
  return Guarded([&] {
    const Protocol protocol(*this, flags);
    char modelFile[kPathCapacity];
    Check(BuildFileName(modelFile, train->fileName, 0, ".apx"));

    // Runs as the afterStep hook, once per finished fit. The braces widen the counts to long,
    // which picks the printlong overload.
    const auto reportError = [&](const InvestigationStep& step) {
      protocol.Report("Relative error: ", step.error, "%\tGood: ", long{step.result.good},
                      "\tBad: ", long{step.result.bad}, "\n");
    };
    Check(RunInvestigation(*this, {.train = *train,
                                   .test = *test,
                                   .work = *astruct,
                                   .apx = *apx,
                                   .best = *best,
                                   .features = {featuresFrom, featuresTo},
                                   .components = {componentsFrom, componentsTo},
                                   .flags = flags,
                                   .modelFile = modelFile,
                                   .afterStep = reportError}));
    // Reached only if the search succeeded, so the file named here holds the best mixture.
    protocol.Report("Best case APX saved to '", modelFile, "'.\n\n");
  });
}
