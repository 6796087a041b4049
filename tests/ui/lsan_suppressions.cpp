// fontconfig keeps part of its parsed configuration for the life of the process, and the
// toolkit cannot safely release it (FcFini while faces are cached); the sanitizer build must
// not count that as the program's leak. Nothing else is suppressed.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
