// Keeps LeakSanitizer from blaming the game for what system libraries hold on to. Linked into every sanitized test
// program, so that one run by hand behaves as it does in CTest.

/// Fontconfig links its patterns by offsets, which the sanitizer cannot follow, so its live cache looks lost.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\nleak:_dri.so\nleak:libEGL_mesa\n"; }

/// The checker guesses how far a thread's block of thread-locals reaches when a library loaded later (the GL driver's
/// shader compiler) has it made on the heap: whenever the block starts 16 bytes past a page, it takes the heap's own
/// bookkeeping for a size and an address, and at exit it dies reading memory that is not there. Such a block is an
/// ordinary heap block and is searched like any other, so the guess is left out.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0:intercept_tls_get_addr=0"; }

/// The GL driver stays loaded: once unloaded, what it allocated has no owner and no name to be passed over by.
extern "C" int dlclose(void*) { return 0; }
