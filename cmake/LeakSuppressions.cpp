// GLib and fontconfig keep tables for the life of the process, which LeakSanitizer would report in every program.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libglib-2.0\nleak:libfontconfig\n";
}

extern "C" const char *__lsan_default_options()
{
    return "print_suppressions=0";
}
