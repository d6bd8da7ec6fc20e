// Linked into the programs of the sanitize preset, so that only our own leaks are reported.

extern "C" {

/// The sanitizer misjudges the size of a graphics driver's thread-local storage, and its leak check then crashes.
const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}

/// Fontconfig keeps its configuration until the program ends, and D-Bus its connection.
const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libdbus-1";
}

/// What a graphics driver still holds would look leaked once the driver is unloaded, so it stays loaded.
int dlclose(void* /*library*/)
{
    return 0;
}
}
