// SDL keeps the text of its last error in a per-thread block that it never frees on the main
// thread, and the first failed load makes it; speech-dispatcher's client library keeps a few
// bytes of GLib's when no daemon answers. The sanitizer build must not count either against the
// game.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libSDL2-2.0.so\nleak:libglib-2.0.so\n";
}
