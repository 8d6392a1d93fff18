// What libraries keep for the life of the process: GLib's and fontconfig's tables, and the software renderer's
// textures.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libglib-2.0\nleak:libfontconfig\nleak:QSGTexture::QSGTexture\n";
}

extern "C" const char *__lsan_default_options()
{
    return "print_suppressions=0";
}
