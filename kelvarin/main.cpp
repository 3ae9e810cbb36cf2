/*
 * Runs the application and returns its result as exit code.
 */
#include <kelvarin/application.h>

int main(int /*argc*/, char** argv) { return ApplicationClass().EntryPoint(argv[0]); }
