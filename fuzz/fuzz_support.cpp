/*
 * Writes the property's name to stderr before abort() ends the process.
 */
#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>

void fuzzCheck(bool holds, const char* property) {
    if (holds) return;
    std::fprintf(stderr, "fuzz property broken: %s\n", property);
    std::abort();
}
