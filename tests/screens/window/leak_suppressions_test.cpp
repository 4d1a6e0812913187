// Sanitizer settings of the window tests, wherever they are run from. SDL, D-Bus and fontconfig
// keep memory to the end of the process; those leaks are suppressed by library (tests/lsan.supp),
// which needs complete allocation stacks.
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0:suppressions=" KESTRION_SOURCE_ASSETS "/../tests/lsan.supp";
}
