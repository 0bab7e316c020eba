// Linked into every program of the sanitizer build.

/// Keeps the graphics driver loaded. Once it is unloaded, what its globals point to looks leaked, from an "unknown
/// module" that no suppression can name.
extern "C" int dlclose(void*) {
    return 0;
}
