// Preloaded into the game by the desktop tests. The graphics driver keeps pointers in its globals;
// once it was unloaded, the leak checker would take what they point to for lost.
extern "C" [[gnu::visibility("default")]] int dlclose(void* /*library*/) { return 0; }
