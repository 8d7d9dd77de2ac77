// Graphics, window and sound drivers keep memory until the process ends. This keeps the address sanitizer from
// reporting it, so that any leak it does report is the game's own.

#ifdef __SANITIZE_ADDRESS__

/// What an unloaded driver still pointed to would look leaked, and would have no name to be excused by.
extern "C" int dlclose(void*) noexcept { return 0; }

extern "C" const char* __lsan_default_suppressions() {
  return "leak:_dri.so\nleak:_mesa.so\nleak:libX11.so\nleak:libdbus-1.so\nleak:libasound.so\n";
}

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

#endif
