#pragma once

#include <ombrel/files/mixture_names.h>
#include <ombrel/mixture/fit.h>

namespace ombrel {

/// Runs `work(c)` for every class, announced on the console as the setting of `arrays` by `method`.
template <class Work>
void InitialiseClasses(const Fit& fit, const char* arrays, MixtureInit method, Work work) {
  fit.protocol.Report("Initializing ", arrays, " (", InitMethodName(fit.protocol.Host(), method),
                      " method) ... ");
  for (int c = 0; c < fit.Classes(); ++c) work(c);
  fit.protocol.Report("done.\n");
}

}  // namespace ombrel
