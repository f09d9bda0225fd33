// SDL keeps the text of its last error in a per-thread block that it never frees on the main
// thread, and the first failed load makes it; the sanitizer build must not count it against the
// game.
extern "C" const char* __lsan_default_suppressions() { return "leak:libSDL2-2.0.so\n"; }
