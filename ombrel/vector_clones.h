#pragma once

/// Compiles a function twice, with AVX2 and without, and lets the loader choose. Neither version
/// fuses multiplications with additions, so both give the same bits.
///
/// Clang clones only what is declared so everywhere, and ThreadSanitizer is not yet running when
/// the loader chooses; those builds get the plain version alone.
#if defined(__x86_64__) && !defined(__clang__) && !defined(__SANITIZE_THREAD__) && \
    !defined(OMBREL_NO_VECTOR_CLONES)
#define OMBREL_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define OMBREL_VECTOR_CLONES
#endif
