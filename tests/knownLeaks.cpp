// Keeps LeakSanitizer from blaming the game for what system libraries hold on to. Linked into every sanitized test
// program, so that one run by hand behaves as it does in CTest.

/// Fontconfig links its patterns by offsets, which the sanitizer cannot follow, so its live cache looks lost.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\nleak:_dri.so\nleak:libEGL_mesa\n"; }

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

/// The GL driver stays loaded: once unloaded, what it allocated has no owner and no name to be passed over by.
extern "C" int dlclose(void*) { return 0; }
